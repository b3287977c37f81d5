// Sentences that carry a name, a number or another text are one message each, so that a language can put the
// inserted words where its grammar wants them. In the pseudo-language every message is wrapped in ⟦…⟧: a
// whole message wraps the complete sentence (with the inserted texts inside), while a sentence glued from
// pieces shows as several wrapped runs side by side, or as a wrapped run with bare text around it.
#include "snipvalewidgettest.h"

#include "pseudowalk.h"

#include "../rules/awaitfuture.h"
#include "library/clearrequest.h"
#include "mcp/snipvaleshortcuts.h"
#include "model/clipitem.h"
#include "rules/rulechecks.h"
#include "rules/shortcutsrunner.h"
#include "rules/ui/conditioneditor.h"
#include "views/summaryline.h"

#include <QTemporaryDir>

namespace {

// Whether the bracket that opens text closes at its very end.
bool isOneMessage(const QString &text)
{
    // An empty text, or one that starts with bare words, fails here at once.
    if (!text.startsWith(u'⟦'))
        return false;
    // The depth allows for translated texts inserted into a translated sentence. "⟦a ⟦b⟧ c⟧" goes
    // 1, 2, 1, 0 and reaches 0 at its last character, so it is one message. "⟦a⟧ ⟦b⟧" reaches 0 at
    // index 2 of 0 to 6, so it is two runs side by side.
    int depth = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == u'⟦')
            ++depth;
        else if (text.at(i) == u'⟧' && --depth == 0)
            return i == text.size() - 1;
    }
    // Reached when the outer bracket never closes, as in a text that was cut short.
    return false;
}

RuleAction action(RuleActionKind kind)
{
    // Every parameter is filled in whatever the kind, so one helper serves all the rows; a row
    // that needs another value changes it afterwards, as the webhook problem does with the
    // address.
    RuleAction a = RuleAction::ofKind(kind);
    a.minutes = 90;
    a.typeToken = QStringLiteral("link");
    a.transformRef = QStringLiteral("no-such-transform");
    a.url = QStringLiteral("https://hooks.example.com/in");
    return a;
}

RuleCondition condition(RuleField field, RuleOp op, const QString &value, const QStringList &values = {})
{
    // An operator that takes one value reads value and IsOneOf reads values; the rows leave the
    // other empty, or both when the missing value is what they test.
    RuleCondition c;
    c.field = field;
    c.op = op;
    c.value = value;
    c.values = values;
    return c;
}

QString problemOf(const AutomationRule &rule)
{
    const QStringList problems = RuleChecks::problems(rule);
    // For a rule without problems the index is -1, and QList::value() then gives an empty string.
    // isOneMessage() rejects that, so a row whose rule unexpectedly passes fails the test instead
    // of slipping through.
    return problems.value(problems.size() - 1);
}

AutomationRule ruleWith(const RuleCondition &c, const RuleAction &a)
{
    AutomationRule rule;
    rule.conditions.conditions.append(c);
    rule.actions.append(a);
    return rule;
}

} // namespace

// Summaries, problems and prompts are composed by the application's own functions, and the
// finished strings are checked for a single enclosing pair of brackets. The data functions do the
// composing, which works because Qt Test runs initTestCase, and with it the pseudo-language,
// before them. The temporary directory is shared by the rows that run a script.
class TestWholeMessages : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;

private Q_SLOTS:
    void initTestCase()
    {
        // Numbers inside the messages are formatted by the default locale, so it is fixed to keep
        // the machine's own from changing them.
        QLocale::setDefault(QLocale(QLocale::English));
        Pseudo::install();
    }

    void sentences_data()
    {
        QTest::addColumn<QString>("shown");
        // An empty string stands for no such text: contains() is true for it, so only the bracket
        // check counts in those rows.
        QTest::addColumn<QString>("inserted"); // a text the message must hold, where one is put in

        AutomationRule rule = ruleWith(
            condition(RuleField::Text, RuleOp::Contains, QStringLiteral("invoice")),
            action(RuleActionKind::SetType));
        // A second action makes the summary join one condition and two actions, where gluing
        // pieces together would show as separate runs.
        rule.actions.append(action(RuleActionKind::DeleteAfter));
        QTest::newRow("rule summary") << RuleChecks::ruleSummary(rule, {}, {}) << QString();
        QTest::newRow("change the text")
            << RuleChecks::actionSummary(action(RuleActionKind::Transform), {}) << QString();
        QTest::newRow("set type") << RuleChecks::actionSummary(action(RuleActionKind::SetType), {})
                                  << QString();
        QTest::newRow("delete after")
            << RuleChecks::actionSummary(action(RuleActionKind::DeleteAfter), {}) << QString();
        QTest::newRow("call webhook") << RuleChecks::actionSummary(action(RuleActionKind::Webhook), {})
                                      << QStringLiteral("hooks.example.com");
        QTest::newRow("chosen values")
            << RuleChecks::conditionSummary(condition(RuleField::Type, RuleOp::IsOneOf, {},
                                                      {QStringLiteral("link"), QStringLiteral("image")}),
                                            {})
            << QString();
        QTest::newRow("typed value") << RuleChecks::conditionSummary(
                                            condition(RuleField::Text, RuleOp::Contains, QStringLiteral("x")),
                                            {})
                                     << QStringLiteral("x");

        RuleAction plainHook = action(RuleActionKind::Webhook);
        // The helper's https address is replaced by a plain http one, which is what gives this
        // rule a problem to report. Its condition needs no value, so it adds none of its own.
        plainHook.url = QStringLiteral("http://hooks.example.com/in");
        QTest::newRow("webhook problem")
            << problemOf(ruleWith(condition(RuleField::Sensitive, RuleOp::IsTrue, {}), plainHook))
            << QString();
        // In this row and the next the condition lacks what its operator needs: no values for
        // IsOneOf, no text for Contains. The Ignore action takes no parameters, which leaves the
        // condition as the source of the problem.
        QTest::newRow("no values chosen")
            << problemOf(
                   ruleWith(condition(RuleField::Type, RuleOp::IsOneOf, {}), action(RuleActionKind::Ignore)))
            << QString();
        QTest::newRow("no value typed")
            << problemOf(
                   ruleWith(condition(RuleField::Text, RuleOp::Contains, {}), action(RuleActionKind::Ignore)))
            << QString();
        // A length is compared as a number, and "x" is not one.
        QTest::newRow("not a number")
            << problemOf(ruleWith(condition(RuleField::Length, RuleOp::Equals, QStringLiteral("x")),
                                  action(RuleActionKind::Ignore)))
            << QString();

        for (const AppShortcut &shortcut : SnipvaleShortcuts::appShortcuts()) {
            for (const QString &phrase : shortcut.phrases)
                QTest::newRow(qPrintable(shortcut.intentId))
                    << phrase.arg(QStringLiteral("Snipvale")) << QStringLiteral("Snipvale");
        }
        QTest::newRow("two chosen names")
            << ConditionEditor::menuSummary({"Mail", "Notes"}, {}) << QStringLiteral("Notes");
        // With three names only the second is required to appear, so the summary is free to sum up
        // the third.
        QTest::newRow("names and more")
            << ConditionEditor::menuSummary({"Mail", "Notes", "Files"}, {}) << QStringLiteral("Notes");
        QTest::newRow("clear, pinned kept")
            << ClearRequest::make(LibraryFilter::all(), QStringLiteral("Work"), false, 2).message()
            << QString();

        ClipItem lines;
        lines.kindRaw = QStringLiteral("text");
        // Seven characters, the line break included, on two lines: both counts have to fit into
        // one message.
        lines.text = QStringLiteral("one\ntwo");
        QTest::newRow("characters and lines") << summaryLine(lines) << QString();
        ClipItem picture;
        picture.kindRaw = QStringLiteral("image");
        picture.imageWidth = 1920;
        picture.imageHeight = 1080;
        // The recognised text is set so that the summary has to mention it beside the 1920 by 1080
        // size, still in one message.
        picture.ocrText = QStringLiteral("words");
        QTest::newRow("image size, text found") << summaryLine(picture) << QString();
    }
    void sentences()
    {
        QFETCH(QString, shown);
        QFETCH(QString, inserted);
        // The brackets are checked first. On failure both checks print the text itself, which
        // shows where it was glued.
        QVERIFY2(isOneMessage(shown), qPrintable(shown));
        QVERIFY2(shown.contains(inserted), qPrintable(shown));
    }

    // The outcomes of a Shortcut's run are worded outside any class, and still come from the catalogue.
    void shortcutOutcomes_data()
    {
        QTest::addColumn<QString>("script");
        // The exit code is all that differs between the rows: 0 for a run that succeeds, 3 for one
        // that fails, so both wordings are read.
        QTest::newRow("ran") << "exit 0";
        QTest::newRow("stopped") << "exit 3";
    }
    void shortcutOutcomes()
    {
        QFETCH(QString, script);
        QVERIFY(m_dir.isValid());
        // A small shell script takes the place of the real tool, so the outcome depends only on
        // the row's exit code. Both rows write to this path, and Truncate clears what the first
        // one left.
        const QString tool = m_dir.filePath(QStringLiteral("shortcuts"));
        QFile file(tool);
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("#!/bin/sh\n" + script.toUtf8() + "\n");
        // The script is closed before it is started, so that its content is written out and the
        // system does not refuse to execute a file still open for writing.
        file.close();
        // A newly written file is not executable, and the runner could not start it without the
        // owner's execute permission.
        QFile::setPermissions(tool, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        ShortcutsRunner::Options options;
        options.tool = tool;
        options.temporaryBase = m_dir.path();
        RuleClip clip;
        clip.kind = QStringLiteral("text");
        clip.text = QStringLiteral("hello");
        // The run is asynchronous; the test waits for its future before it reads the outcome's
        // text.
        const RuleOutcome outcome = awaitFuture(
            ShortcutsRunner::runShortcut(QStringLiteral("Mail"), clip, options));
        QVERIFY2(isOneMessage(outcome.text), qPrintable(outcome.text));
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestWholeMessages)
#include "tst_wholemessages.moc"
