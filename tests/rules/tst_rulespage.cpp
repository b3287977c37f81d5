/*
 * Drives the rules page the way a user does, through menus, keys, clicks and drops, and checks the
 * outcome twice: in the stored rules and in what the page shows. Each test builds a fixture and a
 * page over the fixture's services, so both work on the same settings, secrets and log. Some tests
 * change the stored rules after the page exists, which checks that the page follows other writers.
 * Tests that check visibility or send input to the widgets show the page first.
 */
#include "snipvalewidgettest.h"

#include "ruleseditorfixture.h"

#include "model/defaultnames.h"
#include "rules/ui/ruleeditor.h"
#include "rules/ui/rulelistmodel.h"
#include "rules/ui/ruleliststore.h"
#include "rules/ui/rulelistview.h"
#include "rules/ui/rulerowdelegate.h"
#include "rules/ui/ruletemplates.h"

#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QToolButton>

namespace {

// Compares the full text and returns null when no entry has it, so a changed label makes the
// lookup fail instead of picking a similar entry.
QAction *menuAction(QMenu *menu, const QString &text)
{
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Keeps the list order, so one comparison checks both which rules are stored and how they are
// ordered.
QStringList names(const QList<AutomationRule> &rules)
{
    QStringList out;
    for (const AutomationRule &rule : rules)
        out.append(rule.name);
    return out;
}

} // namespace

class TestRulesPage : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this after each test function. One pass of the event loop handles posted
    // events and deferred deletions that a page left behind, before the next test builds its own.
    void cleanup() { QTest::qWait(0); }

    void emptyPageThenTheFirstBlankRule()
    {
        RulesEditorFixture f;
        RulesManagerView page(f.services());
        // A child widget reports isVisible() only while its window is shown, so the checks below
        // need the page on screen.
        QVERIFY(showActive(&page));
        QVERIFY(page.emptyLine()->isVisible());
        QVERIFY(!page.ruleList()->isVisible());
        QVERIFY(page.newRuleButton()->isVisible());
        QCOMPARE(page.logEmptyLine()->text(),
                 QStringLiteral("Nothing has run yet. What your rules do (and any problem) shows up here."));

        menuAction(page.newRuleMenu(), QStringLiteral("Blank rule"))->trigger();
        const QList<AutomationRule> rules = f.rules();
        QCOMPARE(rules.size(), 1);
        const AutomationRule &blank = rules.first();
        QCOMPARE(blank.name, QStringLiteral("New Rule"));
        QVERIFY(blank.enabled && !blank.stopAfter && blank.conditions.matchAll);
        QVERIFY(blank.conditions.conditions.isEmpty() && blank.conditions.groups.isEmpty());
        QVERIFY(blank.actions.isEmpty());
        QVERIFY(!page.emptyLine()->isVisible());
        QVERIFY(page.ruleList()->isVisible());
        QCOMPARE(page.editingID(), blank.id);
        QVERIFY(page.editor() && page.editor()->isVisible());
        const QModelIndex row = page.ruleList()->model()->index(0, 0);
        // A rule without conditions and actions is stored all the same, and its row is marked as
        // having problems.
        QVERIFY(row.data(RuleListModel::HasProblemsRole).toBool());
        QCOMPARE(row.data().toString(), DefaultNames::display(QStringLiteral("New Rule")));
    }

    void everyExampleIsAddedAndOpened_data()
    {
        QTest::addColumn<int>("example");
        // One row for each template, so a new example is covered without touching this test.
        for (int i = 0; i < RuleTemplates::all().size(); ++i)
            QTest::newRow(qPrintable(RuleTemplates::all().at(i).title)) << i;
    }
    void everyExampleIsAddedAndOpened()
    {
        QFETCH(int, example);
        RulesEditorFixture f;
        f.setRules({namedRule(QStringLiteral("Mine"))});
        RulesManagerView page(f.services());
        const QString title = RuleTemplates::all().at(example).title;
        QAction *item = menuAction(page.newRuleMenu(), title);
        QVERIFY(item);
        item->trigger();
        // Closing the editor with result 0 does not take the added rule back. The second trigger
        // then adds another rule from the same template, which must get an id of its own and
        // become the one being edited.
        page.editor()->done(0);
        item->trigger();
        const QList<AutomationRule> rules = f.rules();
        QCOMPARE(names(rules), (QStringList{QStringLiteral("Mine"), title, title}));
        QVERIFY(rules.at(1).id != rules.at(2).id);
        QVERIFY(rules.at(1).enabled && rules.at(2).enabled);
        QCOMPARE(page.editingID(), rules.at(2).id);
    }

    void duplicateAppendsACopyWithNewActionIds()
    {
        RulesEditorFixture f;
        const RuleAction hook = webhookAction({QStringLiteral("Auth")});
        const QList<AutomationRule> three{namedRule(QStringLiteral("One")),
                                          namedRule(QStringLiteral("New Rule"), {hook}),
                                          namedRule(QStringLiteral("Three"))};
        f.setRules(three);
        f.storeSecret(hook.id, QStringLiteral("Auth"), QStringLiteral("v"));
        RulesManagerView page(f.services());
        // Copies go to the end of the list, so row 0 is still "One" for the second call. The
        // copies follow in the order they were made: "New Rule copy" at index 3, then the copy of
        // "One" at index 4.
        menuAction(page.rowMenu(1), QStringLiteral("Duplicate"))->trigger();
        menuAction(page.rowMenu(0), QStringLiteral("Duplicate"))->trigger();
        const QList<AutomationRule> rules = f.rules();
        QCOMPARE(
            names(rules),
            (QStringList{QStringLiteral("One"), QStringLiteral("New Rule"), QStringLiteral("Three"),
                         QStringLiteral("New Rule copy"), DefaultNames::copyName(QStringLiteral("One"))}));
        QCOMPARE(rules.at(3).actions.size(), 1);
        // Header values are found by action id and header name. With a shared action id, the copy
        // would use the source's values and lose them when the source is deleted.
        QVERIFY(rules.at(3).actions.first().id != hook.id);
        QCOMPARE(rules.at(3).actions.first().headerNames, hook.headerNames);
        // The group of conditions keeps its id; nothing is stored outside the rule under it in
        // this test, unlike for actions.
        QCOMPARE(rules.at(3).conditions.id, three.at(1).conditions.id);
        QVERIFY(!page.editingID());
        QCOMPARE(page.ruleList()->model()->index(3, 0).data().toString(),
                 DefaultNames::display(QStringLiteral("New Rule copy")));

        // The copy's header has no value; deleting the source keeps what the user gives the copy.
        const QUuid copyAction = rules.at(3).actions.first().id;
        f.storeSecret(copyAction, QStringLiteral("Auth"), QStringLiteral("w"));
        page.deleteRules({three.at(1).id});
        QTRY_VERIFY(!f.hasSecret(hook.id, QStringLiteral("Auth")));
        QVERIFY(f.hasSecret(copyAction, QStringLiteral("Auth")));
    }

    void movingAtTheEndsWritesNothing()
    {
        RulesEditorFixture f;
        const QList<AutomationRule> three{namedRule(QStringLiteral("A")), namedRule(QStringLiteral("B")),
                                          namedRule(QStringLiteral("C"))};
        f.setRules(three);
        RulesManagerView page(f.services());
        // Created after the rules are set and the page is built, so the expected count of 0 covers
        // only the calls below.
        QSignalSpy assigned(f.settings.get(), &SettingsStore::prefsChanged);
        menuAction(page.rowMenu(0), QStringLiteral("Move Up"))->trigger();
        menuAction(page.rowMenu(2), QStringLiteral("Move Down"))->trigger();
        page.moveRule(namedRule(QStringLiteral("not listed")), 1);
        // Offset 3 names no row in a list of three, and row 0 dropped into the gap before row 1 is
        // already there, so no new order results.
        page.moveAtOffsets({0, 3}, 1);
        page.deleteRules({QUuid::createUuid()});
        // Both offsets lie just outside the valid range of 0 to 2.
        page.deleteAtOffsets({-1, 3});
        QCOMPARE(assigned.size(), 0);

        // A move that is possible does write, which shows that the zero above does not come from
        // menu entries that do nothing.
        menuAction(page.rowMenu(0), QStringLiteral("Move Down"))->trigger();
        QCOMPARE(names(f.rules()), (QStringList{"B", "A", "C"}));
        QCOMPARE(page.ruleList()->model()->index(0, 0).data().toString(), QStringLiteral("B"));
    }

    void deletingARuleForgetsEveryHeaderValueOfIt()
    {
        RulesEditorFixture f;
        const RuleAction hook = webhookAction({QStringLiteral("Auth"), QStringLiteral("X-K")});
        // This action was a webhook before its kind changed, and it still carries its header name
        // and stored value. Deleting the rule has to go through the header names of every action,
        // whatever its kind, or "Old" would stay behind.
        RuleAction switched = webhookAction({QStringLiteral("Old")});
        switched.kind = RuleActionKind::Ignore;
        const AutomationRule rule = namedRule(QStringLiteral("R"), {hook, switched});
        f.setRules({rule, namedRule(QStringLiteral("Other"))});
        f.storeSecret(hook.id, QStringLiteral("Auth"), QStringLiteral("1"));
        f.storeSecret(hook.id, QStringLiteral("X-K"), QStringLiteral("2"));
        f.storeSecret(switched.id, QStringLiteral("Old"), QStringLiteral("3"));
        RulesManagerView page(f.services());
        QVERIFY(showActive(&page));
        // The Delete key acts on the list's current row, so a row has to be chosen before the key
        // is sent.
        page.ruleList()->setCurrentIndex(page.ruleList()->model()->index(0, 0));
        QTest::keyClick(page.ruleList(), Qt::Key_Delete);
        QCOMPARE(names(f.rules()), QStringList{QStringLiteral("Other")});
        // The rule is gone at once but its values follow later, hence the polling.
        QTRY_COMPARE(f.secrets.itemCount(), 0);
    }

    void rowsAreDroppedWhereTheyLand()
    {
        RulesEditorFixture f;
        f.setRules({namedRule(QStringLiteral("A")), namedRule(QStringLiteral("B")),
                    namedRule(QStringLiteral("C")), namedRule(QStringLiteral("D"))});
        RulesManagerView page(f.services());
        page.resize(600, 700);
        QVERIFY(showActive(&page));
        // The dragged rows are taken out and put back together, in their old order. Removing A and
        // C leaves B, D; the target 99 is past the end, so they land last: B, D, A, C.
        page.moveAtOffsets({0, 2}, 99);
        QCOMPARE(names(f.rules()), (QStringList{"B", "D", "A", "C"}));
        // The target is a gap in the list as it stands: C leaves the last row and goes in before
        // D, which gives B, C, D, A.
        page.moveAtOffsets({3}, 1);
        QCOMPARE(names(f.rules()), (QStringList{"B", "C", "D", "A"}));

        // A drop below the last row places the dragged rules last.
        RuleListView *list = page.ruleList();
        // mimeData() hands a new object to its caller, so the test owns it and must keep it alive
        // until both events are delivered. It describes row 0, which is B by now.
        std::unique_ptr<QMimeData> data(list->model()->mimeData({list->model()->index(0, 0)}));
        // visualRect() is in viewport coordinates, the same as the events sent to the viewport.
        // The page was made tall enough to leave empty space under the four rows.
        const QPoint below(10, list->visualRect(list->model()->index(3, 0)).bottom() + 20);
        // No real drag is running, so the events are sent by hand, in the order Qt delivers them:
        // the view must accept the drag before the drop.
        QDragEnterEvent enter(below, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(list->viewport(), &enter);
        QVERIFY(enter.isAccepted());
        QDropEvent drop(below, Qt::MoveAction, data.get(), Qt::LeftButton, Qt::NoModifier, QEvent::Drop);
        QApplication::sendEvent(list->viewport(), &drop);
        QCOMPARE(names(f.rules()), (QStringList{"C", "D", "A", "B"}));
        QCOMPARE(list->model()->index(3, 0).data().toString(), QStringLiteral("B"));
    }

    void theSwitchWritesThroughTheRuleAndNotForAGoneRule()
    {
        RulesEditorFixture f;
        const AutomationRule a = namedRule(QStringLiteral("A"));
        const AutomationRule b = namedRule(QStringLiteral("B"));
        f.setRules({a, b});
        RulesManagerView page(f.services());
        page.resize(600, 700);
        QVERIFY(showActive(&page));
        RuleListView *list = page.ruleList();
        const QRect row = list->visualRect(list->model()->index(1, 0));
        // The delegate paints the switch inside the row, so there is no widget to click; its place
        // is worked out from the row's rectangle.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, RuleRowDelegate::switchRect(row).center());
        QVERIFY(!f.rules().at(1).enabled);
        QVERIFY(!page.editingID()); // the switch does not open the rule
        // The middle of the row lies outside the switch, so this click opens the rule instead of
        // flipping it.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, QPoint(row.center().x(), row.center().y()));
        QCOMPARE(page.editingID(), b.id);
        page.editor()->done(0);
        QVERIFY(!page.editingID());

        // Deleted on another device just before the flip: the list stays as it came.
        f.receiveRemoteRules({b});
        // The rule is looked up by id at the moment of writing. As A is gone, nothing is written,
        // and A is not brought back by a stale copy.
        page.setRuleEnabled(a.id, false);
        QCOMPARE(f.rules().size(), 1);
        QCOMPARE(f.rules().first().id, b.id);
    }

    void theLogShowsTheTwelveNewest()
    {
        RulesEditorFixture f;
        RulesManagerView page(f.services());
        QVERIFY(showActive(&page));
        // Entries are numbered 0 to 14 and the page lists the newest first, so its twelve rows run
        // from Action 14 down to Action 3.
        for (int i = 0; i < 15; ++i)
            f.log.add(QStringLiteral("New Rule"), QStringLiteral("Action %1").arg(i), i % 2 == 0,
                      QStringLiteral("Message %1").arg(i));
        QCOMPARE(page.logRows().size(), 12);
        QCOMPARE(page.logRows().first().first,
                 DefaultNames::display(QStringLiteral("New Rule")) + QStringLiteral(": Action 14"));
        QCOMPARE(page.logRows().first().second, QStringLiteral("Message 14"));
        QVERIFY(!page.logEmptyLine()->isVisible());
        QTest::mouseClick(page.clearLogButton(), Qt::LeftButton);
        // The button empties the log itself and not just the rows on the page, and the empty line
        // comes back.
        QVERIFY(f.log.entries().isEmpty());
        QVERIFY(page.logEmptyLine()->isVisible());
        QVERIFY(page.logRows().isEmpty());
    }

    void damagedOrOddStoredRulesNeverBreakThePage()
    {
        RulesEditorFixture f;
        QJsonArray damaged = AutomationRule::listToJson({namedRule(QStringLiteral("A"))});
        // One element that is not an object makes the list unreadable as a whole, so the page
        // shows its empty state while the stored JSON stays as it was.
        damaged.append(QStringLiteral("not a rule"));
        f.setRulesJson(damaged);
        RulesManagerView page(f.services());
        // The page is not shown in this test, so isVisible() would be false in any case;
        // isHidden() tells whether the page itself hid the line.
        QVERIFY(!page.emptyLine()->isHidden());
        QCOMPARE(f.settings->prefs().rulesV2, damaged);

        // Odd operators, unknown kinds and non-numbers read with their fallbacks and open in the sheet.
        QJsonObject condition{{"field", "length"}, {"op", "matchesRegex"}, {"value", "many"}, {"values", 3}};
        QJsonObject group{{"matchAll", "yes"}, {"conditions", QJsonArray{condition}}, {"groups", 4}};
        QJsonObject action{{"kind", "teleport"}, {"minutes", "soon"}, {"headerNames", QJsonArray{1}}};
        // Here the element is an object, so the list does read, and each wrong value is replaced
        // on its own. The name is a number, and the row shows "Rule" in its place.
        QJsonObject rule{{"name", 5}, {"conditions", group}, {"actions", QJsonArray{action}}};
        f.setRulesJson({rule});
        QCOMPARE(page.ruleList()->model()->rowCount(), 1);
        // The rule is taken from the store, so the editor opens on the decoded form with its
        // fallbacks and not on the raw JSON.
        page.openEditor(page.store()->rules().first());
        QVERIFY(page.editor());
        QCOMPARE(page.ruleList()->model()->index(0, 0).data().toString(), QStringLiteral("Rule"));
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestRulesPage)
#include "tst_rulespage.moc"
