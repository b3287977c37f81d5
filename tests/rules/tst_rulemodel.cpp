/*
 * Checks how automation rules are written to and read from JSON, and how older AutoRule records
 * turn into the newer AutomationRule. The tests build rules in memory or from small JSON literals,
 * pass them through toJson, fromJson and the list forms, and compare the results. Damaged input is
 * expected to fall back to defaults in the new format, while the legacy decoder refuses it. The
 * migration tests tie the two together: a legacy rule is decoded, migrated, and its conditions and
 * single action are inspected. No clip service or stored data is involved.
 */
#include "snipvaletest.h"

#include "rules/autorule.h"

#include <QJsonDocument>

class TestRuleModel : public QObject
{
    Q_OBJECT

private:
    // Malformed text gives a null document, whose object() is empty. A typo in a literal would
    // therefore read just like "{}" and could make a fallback check pass for the wrong reason.
    static QJsonObject parse(const char *json) { return QJsonDocument::fromJson(json).object(); }

private Q_SLOTS:
    void roundTripIsByteStable()
    {
        AutomationRule rule;
        rule.name = QStringLiteral("Links");
        rule.stopAfter = true;
        RuleCondition c;
        c.field = RuleField::Domain;
        c.op = RuleOp::MatchesDomain;
        c.value = QStringLiteral("example.com");
        // The rule's conditions member is itself a RuleGroup, so its own list is reached as
        // conditions.conditions. Appending copies c, so later edits to c would not reach the rule.
        rule.conditions.conditions.append(c);
        RuleGroup nested;
        // Set away from the default of true, so losing matchAll on the way through JSON would show
        // up in the comparison.
        nested.matchAll = false;
        RuleCondition t;
        t.field = RuleField::Type;
        t.op = RuleOp::IsOneOf;
        // IsOneOf uses the values list, while MatchesDomain above uses the single value. Between
        // them, both members take part in the round trip.
        t.values = {QStringLiteral("link"), QStringLiteral("text")};
        nested.conditions.append(t);
        rule.conditions.groups.append(nested);
        RuleAction hook = RuleAction::ofKind(RuleActionKind::Webhook);
        hook.url = QStringLiteral("https://hooks.example.com/x");
        hook.headerNames = {QStringLiteral("Authorization")};
        rule.actions = {hook, RuleAction::ofKind(RuleActionKind::Ignore)};

        // These bytes are the baseline. The list is read back and written again below, and the
        // second output must equal the first byte for byte, which also catches differences that
        // operator== might not look at.
        const QByteArray first =
            QJsonDocument(AutomationRule::listToJson({rule})).toJson(QJsonDocument::Compact);
        const auto back = AutomationRule::listFromJson(QJsonDocument::fromJson(first).array());
        QCOMPARE(back.size(), 1);
        QVERIFY(back.first() == rule);
        QCOMPARE(QJsonDocument(AutomationRule::listToJson(back)).toJson(QJsonDocument::Compact), first);
        // Upper-case UUIDs, every key written even at its default.
        QVERIFY(first.contains(rule.id.toString(QUuid::WithoutBraces).toUpper().toLatin1()));
        // The Ignore action was made by ofKind and not edited, so POST, 60 and trim are plain
        // defaults that this kind has no use for. They must be written all the same.
        const QJsonObject ignore = rule.actions.at(1).toJson();
        QCOMPARE(ignore.value(QLatin1String("method")).toString(), QStringLiteral("POST"));
        QCOMPARE(ignore.value(QLatin1String("minutes")).toInt(), 60);
        QCOMPARE(ignore.value(QLatin1String("transformRef")).toString(), QStringLiteral("trim"));
        // QJsonObject returns its keys sorted, so the expected list is alphabetical. A new key on
        // the rule has to be added here at its sorted place, because an extra or missing key fails
        // the comparison.
        QCOMPARE(
            rule.toJson().keys(),
            (QStringList{QStringLiteral("actions"), QStringLiteral("conditions"), QStringLiteral("enabled"),
                         QStringLiteral("id"), QStringLiteral("name"), QStringLiteral("stopAfter")}));
    }

    // When the operator is missing or unreadable, the replacement depends on the field: type gives
    // isOneOf, sensitive gives isTrue, length gives equals and text gives contains. An unreadable
    // field becomes text.
    void conditionFallbacks_data()
    {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("op");
        QTest::newRow("only type") << QByteArray(R"({"field":"type"})") << QStringLiteral("type")
                                   << QStringLiteral("isOneOf");
        QTest::newRow("only sensitive") << QByteArray(R"({"field":"sensitive"})")
                                        << QStringLiteral("sensitive") << QStringLiteral("isTrue");
        QTest::newRow("empty") << QByteArray("{}") << QStringLiteral("text") << QStringLiteral("contains");
        QTest::newRow("misspelt field") << QByteArray(R"({"field":"txet","op":"contains"})")
                                        << QStringLiteral("text") << QStringLiteral("contains");
        QTest::newRow("length bad op") << QByteArray(R"({"field":"length","op":"bigger"})")
                                       << QStringLiteral("length") << QStringLiteral("equals");
        // A readable operator stays even where it is not the field's fallback: type with contains
        // is not turned into isOneOf.
        QTest::newRow("operator kept") << QByteArray(R"({"field":"type","op":"contains"})")
                                       << QStringLiteral("type") << QStringLiteral("contains");
        // Values of the wrong JSON type count as absent. The number 1 does not become the string
        // "1", and the string "x" does not become a one-element list; the shared checks below
        // expect both members empty.
        QTest::newRow("wrong types") << QByteArray(R"({"field":3,"op":null,"value":1,"values":"x"})")
                                     << QStringLiteral("text") << QStringLiteral("contains");
    }
    void conditionFallbacks()
    {
        QFETCH(QByteArray, json);
        QFETCH(QString, field);
        QFETCH(QString, op);
        const RuleCondition c = RuleCondition::fromJson(QJsonDocument::fromJson(json).object());
        QCOMPARE(RuleFields::raw(c.field), field);
        QCOMPARE(RuleOps::raw(c.op), op);
        QVERIFY(c.value.isEmpty());
        QVERIFY(c.values.isEmpty());
        // None of the rows supplies an id, so reading must create one. A null id here would leave
        // conditions that cannot be told apart.
        QVERIFY(!c.id.isNull());
    }

    void damagedRecordsReadAsThePartSays()
    {
        const RuleAction unknownKind = RuleAction::fromJson(
            parse(R"({"kind":"explode","transformRef":"upper"})"));
        // An unknown kind falls back to Transform, but the other keys are still read, so "upper"
        // survives instead of being replaced by the default trim.
        QCOMPARE(unknownKind.kind, RuleActionKind::Transform);
        QCOMPARE(unknownKind.transformRef, QStringLiteral("upper"));
        QCOMPARE(RuleAction::fromJson(parse("{}")).transformRef, QStringLiteral("trim"));
        // A fractional or absurd number of minutes is unreadable, not truncated or overflowed.
        QCOMPARE(RuleAction::fromJson(parse(R"({"minutes":1.5})")).minutes, 60);
        QCOMPARE(RuleAction::fromJson(parse(R"({"minutes":1e300})")).minutes, 60);

        const AutomationRule bare = AutomationRule::fromJson(parse("{}"));
        // The two default names differ on purpose of the caller: a record without a name reads as
        // "Rule", while a newly constructed rule is called "New Rule".
        QCOMPARE(bare.name, QStringLiteral("Rule"));
        QCOMPARE(AutomationRule().name, QStringLiteral("New Rule"));
        QVERIFY(bare.conditions.matchAll);
        QVERIFY(bare.conditions.conditions.isEmpty());
        QVERIFY(bare.enabled);

        // One element that is not an object empties the list it is in.
        const AutomationRule brokenActions = AutomationRule::fromJson(
            parse(R"({"actions":[{"kind":"ignore"},3]})"));
        QVERIFY(brokenActions.actions.isEmpty());
        QVERIFY(AutomationRule::listFromJson(QJsonDocument::fromJson(R"([{"name":"a"},null])").array())
                    .isEmpty());
        QVERIFY(
            AutomationRule::listFromJson(QJsonDocument::fromJson(R"([{"name":"a"},"x"])").array()).isEmpty());
        // An empty object is still an object, so it becomes a rule made of defaults and the list
        // keeps both elements. This separates an incomplete element from a wrong one.
        QCOMPARE(AutomationRule::listFromJson(QJsonDocument::fromJson(R"([{"name":"a"},{}])").array()).size(),
                 2);
    }

    void deeplyNestedGroupsRead()
    {
        // Each pass wraps the text in one more group, adding an object and an array. After 500
        // passes the JSON is 1001 levels deep, just under the 1024 levels Qt's parser accepts; a
        // higher count would yield a null document and a depth of 0.
        QByteArray json = "{}";
        for (int i = 0; i < 500; ++i)
            json = "{\"groups\":[" + json + "]}";
        RuleGroup g = RuleGroup::fromJson(QJsonDocument::fromJson(json).object());
        int depth = 0;
        while (!g.groups.isEmpty()) {
            // The explicit copy is needed because the first child lives inside g. Assigning
            // straight from it would read from an object that is being overwritten.
            g = RuleGroup(g.groups.first());
            ++depth;
        }
        QCOMPARE(depth, 500);
    }

    void legacyMigration_data()
    {
        QTest::addColumn<QStringList>("bundleIDs");
        QTest::addColumn<QStringList>("kinds");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QStringList>("fields");
        QTest::addColumn<QStringList>("typeValues");
        QTest::newRow("nothing") << QStringList() << QStringList() << QString() << QStringList()
                                 << QStringList();
        // Rich text is folded into text, and repeats are dropped in order of first appearance:
        // richText, text, link, richText becomes text, link.
        QTest::newRow("kinds folded") << QStringList() << QStringList{"richText", "text", "link", "richText"}
                                      << QString() << QStringList{"type"} << QStringList{"text", "link"};
        // Two spaces are not an empty pattern, so a text condition is still made and the pattern
        // is not trimmed.
        QTest::newRow("blank pattern kept")
            << QStringList() << QStringList() << QStringLiteral("  ") << QStringList{"text"} << QStringList();
        // The conditions come out in the order app, type, text. Repeated bundle IDs and the
        // unknown kind are carried over unchanged, unlike the repeated kinds in the row above.
        QTest::newRow("all three") << QStringList{"b.app", "b.app"} << QStringList{"bogus"}
                                   << QStringLiteral("x+") << QStringList{"app", "type", "text"}
                                   << QStringList{"bogus"};
    }
    void legacyMigration()
    {
        QFETCH(QStringList, bundleIDs);
        QFETCH(QStringList, kinds);
        QFETCH(QString, pattern);
        QFETCH(QStringList, fields);
        QFETCH(QStringList, typeValues);
        AutoRule legacy;
        legacy.name = QStringLiteral("Old");
        legacy.enabled = false;
        legacy.bundleIDs = bundleIDs;
        legacy.kinds = kinds;
        legacy.pattern = pattern;
        legacy.transformRef = QStringLiteral("upper");
        // fromJson returns an optional-like result, so it is tested before it is dereferenced. A
        // legacy record must survive its own round trip before its migration means anything.
        const auto decoded = AutoRule::fromJson(legacy.toJson());
        QVERIFY(decoded && *decoded == legacy);

        const AutomationRule rule = migrateAutoRule(legacy);
        QCOMPARE(rule.id, legacy.id);
        QCOMPARE(rule.name, QStringLiteral("Old"));
        QVERIFY(!rule.enabled);
        QVERIFY(!rule.stopAfter);
        QVERIFY(rule.conditions.matchAll);
        // Collects the field names in the order of the migrated conditions, so the final
        // comparison covers both which conditions exist and their order.
        QStringList got;
        for (const RuleCondition &c : rule.conditions.conditions) {
            got.append(RuleFields::raw(c.field));
            if (c.field == RuleField::App)
                QCOMPARE(c.values, bundleIDs);
            if (c.field == RuleField::Type)
                QCOMPARE(c.values, typeValues);
            if (c.field == RuleField::Text) {
                // A legacy pattern becomes a case-sensitive regular expression. Losing the flag
                // would make old rules match more clips than before.
                QCOMPARE(c.op, RuleOp::MatchesRegex);
                QCOMPARE(c.value, pattern);
                QVERIFY(c.caseSensitive);
            }
        }
        QCOMPARE(got, fields);
        QCOMPARE(rule.actions.size(), 1);
        QCOMPARE(rule.actions.first().kind, RuleActionKind::Transform);
        QCOMPARE(rule.actions.first().transformRef, QStringLiteral("upper"));
        // Same legacy list twice: same rule ids.
        QCOMPARE(migrateAutoRule(legacy).id, rule.id);
    }

    void legacyDecodingIsStrict()
    {
        QJsonObject o = AutoRule().toJson();
        QVERIFY(AutoRule::fromJson(o));
        o.remove(QLatin1String("pattern"));
        QVERIFY(!AutoRule::fromJson(o));
        // A record the decoder refuses produces an empty result from the JSON migration too, not a
        // rule filled with defaults.
        QVERIFY(migrateAutoRuleJson(o).isEmpty());
        // Starts from a fresh object because o has already lost its pattern. That way the wrong
        // element type inside kinds is the sole reason for the refusal.
        QJsonObject wrong = AutoRule().toJson();
        wrong.insert(QLatin1String("kinds"), QJsonArray{1});
        QVERIFY(!AutoRule::fromJson(wrong));
    }
};

SNIPVALE_TEST_MAIN(TestRuleModel)
#include "tst_rulemodel.moc"
