/*
 * Checks the texts RuleChecks gives for automation rules: the problems that keep a rule from being
 * complete, its one-sentence summary, durations, and labels lower-cased for mid-sentence use. Each
 * test builds a rule in memory through the helpers below, or passes a bare value, and compares the
 * result with exact English wording, so a change to a message or to the order of messages fails
 * here. The default QLocale is shared state: it is set to English before the first test, and the
 * one test that changes it puts it back.
 */
#include "snipvaletest.h"

#include "rules/rulechecks.h"

namespace {

// Single-value operators read value and IsOneOf reads values, so a case fills one of them and
// leaves the other empty. Leaving out both gives a condition the user hasn't filled in yet.
RuleCondition cond(RuleField field, RuleOp op, const QString &value = QString(),
                   const QStringList &values = {})
{
    RuleCondition c;
    c.field = field;
    c.op = op;
    c.value = value;
    c.values = values;
    return c;
}

// The Ignore action is there so that "Add at least one action." stays out of the result, leaving
// just the problems that come from the condition.
AutomationRule withCondition(const RuleCondition &c)
{
    AutomationRule r;
    r.actions.append(RuleAction::ofKind(RuleActionKind::Ignore));
    r.conditions.conditions.append(c);
    return r;
}

} // namespace

class TestRuleChecks : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Qt Test runs this once before the other slots, so the expected English casing doesn't depend
    // on the machine's own locale.
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English)); }

    void newRule()
    {
        const AutomationRule rule;
        QCOMPARE(RuleChecks::problems(rule), QStringList{QStringLiteral("Add at least one action.")});
        QCOMPARE(RuleChecks::ruleSummary(rule, {}, {}), QStringLiteral("If Every clip: no actions yet"));
        // With both an action and a value missing, the action problem is expected first and the
        // condition problem after it.
        AutomationRule empty;
        empty.conditions.conditions.append(cond(RuleField::Text, RuleOp::Contains));
        QCOMPARE(RuleChecks::problems(empty),
                 (QStringList{QStringLiteral("Add at least one action."),
                              QStringLiteral("Text contains: enter a value.")}));
    }

    void conditionProblems_data()
    {
        QTest::addColumn<RuleCondition>("condition");
        QTest::addColumn<QStringList>("problems");
        // Two spaces count as no value. A blank length breaks two rules at once, so it reports the
        // missing value first and then the missing number.
        QTest::newRow("length blank") << cond(RuleField::Length, RuleOp::GreaterThan, "  ")
                                      << QStringList{"Text length (characters) is more than: enter a value.",
                                                     "Text length (characters): enter a number."};
        // A decimal comma is refused, while the rows below accept 1.5, -3 and 1e3: numbers are
        // read in C notation, with no unit after them.
        QTest::newRow("comma") << cond(RuleField::Length, RuleOp::Equals, "1,5")
                               << QStringList{"Text length (characters): enter a number."};
        QTest::newRow("unit") << cond(RuleField::SizeKB, RuleOp::Equals, "12 KB")
                              << QStringList{"Size (KB): enter a number."};
        QTest::newRow("1.5") << cond(RuleField::Length, RuleOp::Equals, "1.5") << QStringList{};
        QTest::newRow("-3") << cond(RuleField::Length, RuleOp::Equals, "-3") << QStringList{};
        QTest::newRow("1e3") << cond(RuleField::Length, RuleOp::Equals, "1e3") << QStringList{};
        QTest::newRow("bad pattern") << cond(RuleField::FileName, RuleOp::MatchesRegex, "(")
                                     << QStringList{QString::fromUtf8(
                                            "The pattern “(” is not a valid regular expression.")};
        // The same field words its problem by operator: IsOneOf asks for a choice from a list,
        // Contains asks for typed text.
        QTest::newRow("app isOneOf none")
            << cond(RuleField::App, RuleOp::IsOneOf) << QStringList{"Source app: choose at least one."};
        QTest::newRow("app contains empty")
            << cond(RuleField::App, RuleOp::Contains) << QStringList{"Source app contains: enter a value."};
        QTest::newRow("sensitive") << cond(RuleField::Sensitive, RuleOp::IsTrue) << QStringList{};
        // A yes/no field needs no value, so even an operator that normally requires one reports
        // nothing.
        QTest::newRow("sensitive odd op") << cond(RuleField::Sensitive, RuleOp::Contains) << QStringList{};
    }
    void conditionProblems()
    {
        QFETCH(RuleCondition, condition);
        QFETCH(QStringList, problems);
        QCOMPARE(RuleChecks::problems(withCondition(condition)), problems);
    }

    void actionProblems()
    {
        AutomationRule r;
        RuleAction board = RuleAction::ofKind(RuleActionKind::AddToBoard);
        // A name made up of a space and a tab counts as missing.
        board.boardName = QStringLiteral(" \t");
        RuleAction zero = RuleAction::ofKind(RuleActionKind::DeleteAfter);
        zero.minutes = 0;
        // One minute is the lowest accepted delay, so this action adds no message: five actions
        // give four problems, listed in the order of the actions.
        RuleAction one = RuleAction::ofKind(RuleActionKind::DeleteAfter);
        one.minutes = 1;
        RuleAction shortcut = RuleAction::ofKind(RuleActionKind::RunShortcut);
        RuleAction hook = RuleAction::ofKind(RuleActionKind::Webhook);
        hook.url = QStringLiteral("ftp://x.org");
        r.actions = {board, zero, one, shortcut, hook};
        QCOMPARE(RuleChecks::problems(r),
                 (QStringList{QStringLiteral("Add to a board: enter the board's name."),
                              QStringLiteral("Delete after: choose at least 1 minute."),
                              QStringLiteral("Run a Shortcut: choose the Shortcut."),
                              QStringLiteral("Webhook: The address must start with https://.")}));
    }

    void summaries()
    {
        AutomationRule r;
        r.conditions.conditions = {
            cond(RuleField::Text, RuleOp::Contains, "A"),
            cond(RuleField::Type, RuleOp::IsOneOf, {}, {"image", "screenshot", "odd"})};
        RuleGroup any;
        // With matchAll off, the group's two conditions are joined by "or" inside brackets, while
        // the top level keeps "and".
        any.matchAll = false;
        // Just com.x.editor is in the name map passed to ruleSummary, so it reads "Editor", and
        // org.y falls back to its identifier.
        any.conditions = {cond(RuleField::App, RuleOp::IsOneOf, {}, {"com.x.editor", "org.y"}),
                          cond(RuleField::Sensitive, RuleOp::IsTrue)};
        // A group without conditions restricts nothing and is summed up as "(anything)".
        r.conditions.groups = {any, RuleGroup()};
        RuleAction board = RuleAction::ofKind(RuleActionKind::AddToBoard);
        board.boardName = QStringLiteral("Code");
        RuleAction del = RuleAction::ofKind(RuleActionKind::DeleteAfter);
        del.minutes = 90;
        RuleAction hook = RuleAction::ofKind(RuleActionKind::Webhook);
        // The summary shows the host alone, so the scheme and the "/x" path are dropped.
        hook.url = QStringLiteral("https://hooks.example.com/x");
        RuleAction noHost = RuleAction::ofKind(RuleActionKind::Webhook);
        RuleAction type = RuleAction::ofKind(RuleActionKind::SetType);
        type.typeToken = QStringLiteral("code");
        // A Transform action with nothing further set reads as Trim. The first action follows the
        // colon and each later one is introduced by "then".
        r.actions = {RuleAction::ofKind(RuleActionKind::Transform), board, del, hook, noHost, type,
                     RuleAction::ofKind(RuleActionKind::Ignore)};
        QCOMPARE(RuleChecks::ruleSummary(r, {{QStringLiteral("com.x.editor"), QStringLiteral("Editor")}}, {}),
                 QString::fromUtf8(
                     "If text contains “A” and Type is any of image, screenshot, odd and "
                     "(Source app is any of Editor, org.y or Looks like a secret is yes) and (anything): "
                     "change the text: Trim, then add to board “Code”, then delete after 90 minutes, "
                     "then call webhook hooks.example.com, then call webhook , then set type to code, "
                     "then don't save it"));
    }

    void durations_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<QString>("text");
        QTest::newRow("60") << qint64(60) << "1 hours";
        // A larger unit is used only when it divides evenly: 90 minutes is an hour and a half and
        // stays in minutes, while 2880 = 2 × 1440 becomes 2 days.
        QTest::newRow("90") << qint64(90) << "90 minutes";
        QTest::newRow("2880") << qint64(2880) << "2 days";
        QTest::newRow("0") << qint64(0) << "0 days";
    }
    void durations()
    {
        QFETCH(qint64, minutes);
        QFETCH(QString, text);
        QCOMPARE(RuleChecks::durationText(minutes), text);
    }

    // Mid-sentence labels are lower-cased by the app's language, whatever the desktop's is: German keeps its
    // capitals, and the casing rules are the language's own.
    void sentenceCase_data()
    {
        QTest::addColumn<QLocale>("appLocale");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("expected");
        QTest::newRow("English") << QLocale(QLocale::English) << "Text"
                                 << "text";
        QTest::newRow("German") << QLocale(QLocale::German) << "Bild"
                                << "Bild";
        QTest::newRow("Turkish") << QLocale(QLocale::Turkish) << "Image" << QString::fromUtf8("ımage");
        // The app follows the desktop's locale (C here) while the desktop's own languages list German first.
        QTest::newRow("desktop lists German") << QLocale::system() << "Text"
                                              << "text";
    }
    void sentenceCase()
    {
        QFETCH(QLocale, appLocale);
        QFETCH(QString, label);
        QFETCH(QString, expected);
        // On a German desktop the system locale would rightly keep the capital, so the expected
        // "text" can't hold. The skip returns from the function, so it has to come before the
        // environment and the default locale are changed.
        if (QLocale::system().language() == QLocale::German &&
            QTest::currentDataTag() == QByteArray("desktop lists German"))
            QSKIP("the desktop's locale is German itself");
        const QByteArray languages = qgetenv("LANGUAGE");
        // On Unix desktops LANGUAGE feeds the system locale's list of interface languages, so
        // German comes first there while the locale itself stays as it was.
        qputenv("LANGUAGE", "de");
        QLocale::setDefault(appLocale);
        // The result is kept and compared only after the locale and LANGUAGE are put back, because
        // a failing QCOMPARE returns at once and would leave the changed settings to later rows.
        const QString shown = RuleChecks::lowercasedForSentence(label);
        QLocale::setDefault(QLocale(QLocale::English));
        qputenv("LANGUAGE", languages);
        QCOMPARE(shown, expected);
    }
};

// The moc include after this line is needed because the Q_OBJECT class is defined in a .cpp file;
// without it the class's meta-object code would be missing at link time.
SNIPVALE_TEST_MAIN(TestRuleChecks)
#include "tst_rulechecks.moc"
