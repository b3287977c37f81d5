/*
 * Tests the layer under the rules editor's widgets: element bindings, name and symbol lookups, the
 * rule list store and the example rules. The store tests seed the stored JSON through a fixture,
 * build a RuleListStore over the same settings, and compare three things after an edit: the JSON,
 * the signals and the header values kept in the secret store. Signal spies are created after the
 * seeding, so their counts start at the edits under test. The example tests build rules from the
 * templates and need no settings at all.
 */
#include "snipvalewidgettest.h"

#include "ruleseditorfixture.h"

#include "model/defaultnames.h"
#include "rules/rulechecks.h"
#include "rules/ruleengine.h"
#include "rules/ui/elementbinding.h"
#include "rules/ui/ruleeditenv.h"
#include "rules/ui/ruleliststore.h"
#include "rules/ui/ruletemplates.h"
#include "style/symbols.h"

#include <QJsonObject>

// The pieces every view of the rules editor stands on: the by-id binding, the lookups, the stored list
// that writes one rule at a time, the settings hook that forgets removed header values, and the examples.
class TestRulesEditing : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void elementBindingKeepsTheLastKnownCopyOnceTheElementIsGone()
    {
        // The binding finds its element by id, so this relies on two default-constructed
        // conditions getting different ids. With equal ids the edit could land on the first one
        // and the checks on index 1 would fail.
        QList<RuleCondition> list{RuleCondition{}, RuleCondition{}};
        int writes = 0;
        // A binding is a getter and a setter over the whole list. Counting the setter calls shows
        // whether an element edit reached the list or only the fallback copy.
        const Binding<QList<RuleCondition>> whole{[&list]() { return list; },
                                                  [&list, &writes](const QList<RuleCondition> &value) {
                                                      list = value;
                                                      ++writes;
                                                  }};
        const QUuid id = list.at(1).id;
        // The holder starts as a copy of the element and is what the binding reads and changes
        // once the id is no longer in the list.
        auto holder = lastKnown(list.at(1));
        const Binding<RuleCondition> one = elementBinding(whole, id, holder);

        one.modify([](RuleCondition &c) { c.value = QStringLiteral("a"); });
        QCOMPARE(list.at(1).value, QStringLiteral("a"));
        QCOMPARE(list.size(), 2);
        QCOMPARE(writes, 1);

        // The element is removed behind the binding's back, without the setter, so the count stays
        // at 1. From here get() answers "a" from the holder, and the second modify turns that copy
        // into "b" without putting the element back in the list.
        list.removeAt(1);
        QCOMPARE(one.get().value, QStringLiteral("a"));
        one.modify([](RuleCondition &c) { c.value = QStringLiteral("b"); });
        QCOMPARE(writes, 1);
        QCOMPARE(list.size(), 1);
        QCOMPARE(one.get().value, QStringLiteral("b"));
    }

    void appNamesTakeTheFirstNameOfAnIdentifier()
    {
        // Two entries share one identifier and one has none. Four entries therefore give two
        // names: the earlier "Editor" wins over "Editor 2", and the entry with the empty
        // identifier is left out, so a lookup with an empty key finds nothing.
        const QList<AppEntry> apps{{QStringLiteral("Editor"), QStringLiteral("org.edit"), 3},
                                   {QStringLiteral("No id"), QString(), 9},
                                   {QStringLiteral("Editor 2"), QStringLiteral("org.edit"), 1},
                                   {QStringLiteral("Term"), QStringLiteral("org.term"), 1}};
        const QHash<QString, QString> names = appNamesByBundleID(apps);
        QCOMPARE(names.size(), 2);
        QCOMPARE(names.value(QStringLiteral("org.edit")), QStringLiteral("Editor"));
        QVERIFY(!names.contains(QString()));
    }

    void everyActionKindHasAKnownSymbol()
    {
        QSet<QString> seen;
        for (RuleActionKind kind : RuleActionKinds::all()) {
            const QString symbol = RuleActionKinds::symbol(kind);
            QVERIFY2(!Symbols::iconName(symbol).isEmpty(), qPrintable(symbol));
            seen.insert(symbol);
        }
        // The set drops duplicates, so equal sizes mean that no two action kinds share a symbol.
        QCOMPARE(seen.size(), RuleActionKinds::all().size());
    }

    void anEditWritesOnlyItsRuleAndTheStoreFollowsOtherWriters()
    {
        RulesEditorFixture f;
        const QList<AutomationRule> three{namedRule(QStringLiteral("A")), namedRule(QStringLiteral("B")),
                                          namedRule(QStringLiteral("C"))};
        f.setRules(three);
        QJsonArray stored = f.settings->prefs().rulesV2;
        // An element the decoder would change when it is written again (an unknown kind) stays as stored
        // while another rule is edited.
        QJsonObject odd = stored.at(2).toObject();
        odd.insert(QLatin1String("extra"), QStringLiteral("kept"));
        // Qt's JSON values are copies, so the changed object has to be put back into the array,
        // and the array into the settings, before it counts as stored.
        stored.replace(2, odd);
        f.setRulesJson(stored);

        RuleListStore store(f.settings.get());
        QSignalSpy changed(&store, &RuleListStore::rulesChanged);
        QSignalSpy assigned(f.settings.get(), &SettingsStore::prefsChanged);
        AutomationRule b = three.at(1);
        b.name = QStringLiteral("B2");
        QVERIFY(store.replace(b.id, b));
        QCOMPARE(assigned.size(), 2); // the assignment and its stamp
        QCOMPARE(changed.size(), 1);
        // The signal carries the ids of the changed rules and a flag that is true when the list
        // itself changed shape. Renaming B reports only B's id and false.
        QCOMPARE(changed.first().at(0).value<QList<QUuid>>(), QList<QUuid>{b.id});
        QCOMPARE(changed.first().at(1).toBool(), false);
        const QJsonArray after = f.settings->prefs().rulesV2;
        QCOMPARE(after.at(2).toObject().value(QLatin1String("extra")).toString(), QStringLiteral("kept"));
        QCOMPARE(f.rules().at(1).name, QStringLiteral("B2"));

        // Writing what is stored writes nothing; a rule that is gone is not written.
        QVERIFY(store.replace(b.id, b));
        // Replacing a rule with an equal one still returns true, so the result means "the rule
        // exists", not "something was written". The spy staying at 2 shows that no write took
        // place.
        QCOMPARE(assigned.size(), 2);
        QVERIFY(!store.replace(QUuid::createUuid(), b));

        // Another writer: the store tells which rule changed, and that the list changed shape.
        QList<AutomationRule> now = f.rules();
        now[0].enabled = false;
        f.setRules(now);
        // The whole list is written here, yet only the first rule differs from what the store
        // held, so only its id is reported.
        QCOMPARE(changed.last().at(0).value<QList<QUuid>>(), QList<QUuid>{three.at(0).id});
        now.removeLast();
        f.setRules(now);
        QCOMPARE(changed.last().at(1).toBool(), true);
        QCOMPARE(store.size(), 2);
    }

    void aListThatDoesNotReadShowsNoRulesAndStaysUntilChanged()
    {
        RulesEditorFixture f;
        QJsonArray damaged = AutomationRule::listToJson({namedRule(QStringLiteral("A"))});
        // A number is not a rule, and one such element makes the whole list unreadable. The store
        // then shows 0 rules, although the first element alone would decode.
        damaged.append(QJsonValue(7));
        f.setRulesJson(damaged);
        RuleListStore store(f.settings.get());
        QCOMPARE(store.size(), 0);
        // Reordering an empty list changes nothing and so must not write; a write here would
        // replace the damaged JSON with an empty array and lose it.
        store.reorder({});
        QCOMPARE(f.settings->prefs().rulesV2, damaged);

        // Appending starts from the empty list the store shows. The damaged array is replaced as a
        // whole, so the result is one rule, "New", and "A" does not come back.
        store.append(namedRule(QStringLiteral("New")));
        QCOMPARE(f.rules().size(), 1);
        QCOMPARE(f.rules().first().name, QStringLiteral("New"));
    }

    void removedHeadersAndActionsLoseTheirValuesAKindChangeKeepsThem()
    {
        RulesEditorFixture f;
        const RuleAction hook = webhookAction({QStringLiteral("Auth"), QStringLiteral("X-K")});
        const RuleAction other = webhookAction({QStringLiteral("Token")});
        AutomationRule rule = namedRule(QStringLiteral("R"), {hook, other});
        f.setRules({rule, namedRule(QStringLiteral("Plain"))});
        // A header value is stored under the action's id together with the header name, which is
        // why the fixture needs both to find it again.
        f.storeSecret(hook.id, QStringLiteral("Auth"), QStringLiteral("1"));
        f.storeSecret(hook.id, QStringLiteral("X-K"), QStringLiteral("2"));
        f.storeSecret(other.id, QStringLiteral("Token"), QStringLiteral("3"));
        RuleListStore store(f.settings.get());

        // A kind change keeps the names in the action, so it keeps their values.
        rule.actions[0].kind = RuleActionKind::AddToBoard;
        store.replace(rule.id, rule);
        // Values are removed some time after the rule is written. That something does not happen
        // cannot be polled for, so the test gives the removal time to run before it counts.
        QTest::qWait(10);
        QCOMPARE(f.secrets.itemCount(), 3);

        // A removed header, and then a removed action, lose theirs.
        rule.actions[0].headerNames = {QStringLiteral("Auth")};
        store.replace(rule.id, rule);
        QTRY_VERIFY(!f.hasSecret(hook.id, QStringLiteral("X-K")));
        QVERIFY(f.hasSecret(hook.id, QStringLiteral("Auth")));
        rule.actions.removeAt(1);
        store.replace(rule.id, rule);
        QTRY_VERIFY(!f.hasSecret(other.id, QStringLiteral("Token")));

        // Deleted on another device: the values on this one go too.
        f.receiveRemoteRules({namedRule(QStringLiteral("Plain"))});
        QTRY_COMPARE(f.secrets.itemCount(), 0);
    }

    // Each row spells a rule as text. A condition reads "field op value [values]", with the value
    // left out when it is empty, and an action reads its kind followed by the one detail that
    // matters for it. The day in "deleteAfter 1440" is 24 * 60 minutes.
    void theExamples_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("action");
        QTest::newRow("tracking") << "Clean tracking from links"
                                  << "type isOneOf [link]"
                                  << "transform strip-tracking";
        QTest::newRow("screenshots") << "Delete screenshots after a day"
                                     << "type isOneOf [screenshot]"
                                     << "deleteAfter 1440";
        QTest::newRow("secrets") << "Delete secrets after 5 minutes"
                                 << "sensitive isTrue []"
                                 << "deleteAfter 5";
        QTest::newRow("app") << "Don't save copies from an app"
                             << "app isOneOf []"
                             << "ignore";
        QTest::newRow("long text") << "Don't save very long text"
                                   << "length greaterThan 100000 []"
                                   << "ignore";
        QTest::newRow("code") << "Collect code in a board"
                              << "type isOneOf [code]"
                              << "addToBoard Code";
        QTest::newRow("site") << "Links from a site go to a board"
                              << "domain matchesDomain github.com []"
                              << "addToBoard GitHub";
        QTest::newRow("webhook") << "Send links to a webhook"
                                 << "type isOneOf [link]"
                                 << "webhook POST";
    }
    void theExamples()
    {
        QFETCH(QString, title);
        QFETCH(QString, condition);
        QFETCH(QString, action);
        const QList<RuleTemplates::Template> &all = RuleTemplates::all();
        // This equals the number of data rows, so a template added without a row of its own fails
        // here.
        QCOMPARE(all.size(), 8);
        const auto found = std::find_if(all.cbegin(), all.cend(), [&title](const RuleTemplates::Template &t) {
            return t.title == title;
        });
        QVERIFY(found != all.cend());
        const AutomationRule a = found->make();
        const AutomationRule b = found->make();
        QCOMPARE(a.name, title);
        QCOMPARE(DefaultNames::display(a.name), found->title);
        QVERIFY(a.enabled);
        QVERIFY(!a.stopAfter);
        QVERIFY(a.conditions.matchAll);
        QVERIFY(a.conditions.groups.isEmpty());
        QCOMPARE(a.conditions.conditions.size(), 1);
        QCOMPARE(a.actions.size(), 1);
        const RuleCondition &c = a.conditions.conditions.first();
        QVERIFY(!c.caseSensitive);
        // For the long text example this builds "length greaterThan", then " 100000", then " []"
        // because the list of values is empty.
        QString shown = RuleFields::raw(c.field) + QLatin1Char(' ') + RuleOps::raw(c.op);
        if (!c.value.isEmpty())
            shown += QLatin1Char(' ') + c.value;
        shown += QStringLiteral(" [") + c.values.join(QLatin1Char(',')) + QLatin1Char(']');
        QCOMPARE(shown, condition);
        const RuleAction &x = a.actions.first();
        const QString kind = RuleActionKinds::raw(x.kind);
        // Kinds without a detail, such as Ignore, give an empty string, and then the kind alone is
        // compared.
        const QString detail = x.kind == RuleActionKind::Transform ? x.transformRef
            : x.kind == RuleActionKind::DeleteAfter                ? QString::number(x.minutes)
            : x.kind == RuleActionKind::AddToBoard                 ? x.boardName
            : x.kind == RuleActionKind::Webhook                    ? x.method
                                                                   : QString();
        QCOMPARE(detail.isEmpty() ? kind : kind + QLatin1Char(' ') + detail, action);
        // Everything else stands at the values of a new action.
        RuleAction standard = RuleAction::ofKind(x.kind);
        standard.id = x.id;
        standard.transformRef = x.transformRef;
        standard.minutes = x.minutes;
        standard.boardName = x.boardName;
        QCOMPARE(x, standard);
        // Fresh ids at every call.
        QVERIFY(a.id != b.id);
        QVERIFY(a.conditions.id != b.conditions.id);
        QVERIFY(a.conditions.conditions.first().id != b.conditions.conditions.first().id);
        QVERIFY(a.actions.first().id != b.actions.first().id);
    }

    void longTextExampleComparesCharacters()
    {
        // The template is picked by position, so this relies on the long text example being the
        // fifth; reordering the templates would put another rule under test.
        const AutomationRule rule = RuleTemplates::all().at(4).make();
        RuleContext context;
        // The limit is exclusive: exactly 100,000 characters do not match, and one more does.
        context.text = QString(100'000, QLatin1Char('x'));
        QCOMPARE(RuleEngine::evaluateGroup(rule.conditions, context), Tri::No);
        context.text.append(QLatin1Char('x'));
        QCOMPARE(RuleEngine::evaluateGroup(rule.conditions, context), Tri::Yes);
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestRulesEditing)
#include "tst_rulesediting.moc"
