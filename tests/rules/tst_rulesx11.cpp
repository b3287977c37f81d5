/*
 * Builds a rule by clicking through the real rule sheet, then checks that it decides the fate of
 * text another process puts on the X11 clipboard. The finished rule travels from the sheet into
 * the settings, from where the RuleRunner installed in the clip service applies it to captures.
 * The page and the runner share one settings store and one log, so the refusal written by the
 * runner can be read on the page. Most of the work is asynchronous, so each stage is awaited
 * before the next one starts.
 */
#include "snipvaletest.h"

#include "../transforms/x11capture.h"
#include "ruleseditorfixture.h"

#include "rules/autodeletescheduler.h"
#include "rules/rulerunner.h"
#include "rules/ui/actioneditor.h"
#include "rules/ui/conditioneditor.h"
#include "rules/ui/ruleeditor.h"
#include "rules/ui/rulegroupeditor.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QScopeGuard>
#include <QToolButton>

namespace {

// Another program owns the clipboard with this text until the next copy.
struct Copy
{
    QProcess owner;
    explicit Copy(const QByteArray &text)
    {
        owner.start(QStringLiteral("xclip"),
                    {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i")});
        // The constructor cannot report a failed start. Without xclip the clipboard stays
        // unchanged and the waiting comparison in the test times out.
        if (owner.waitForStarted()) {
            owner.write(text);
            // xclip reads its input to the end before it offers the text, so without closing the
            // channel it would wait forever.
            owner.closeWriteChannel();
        }
    }
    ~Copy()
    {
        owner.kill();
        // Waiting after the kill reaps the process, so the QProcess member is not destroyed while
        // its process still runs.
        owner.waitForFinished();
    }
};

// Asks for up to ten clips, so a comparison with a one-element list also proves that nothing else
// was stored beside the expected text.
QStringList storedTexts(ClipService *service)
{
    QStringList texts;
    for (const ClipItem &clip : service->recent(10))
        texts.append(clip.text);
    return texts;
}

} // namespace

// A rule built in the sheet acts on the next copy of another program on the real X11 clipboard.
class TestRulesX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void aRuleBuiltInTheSheetKeepsAMatchingCopyOut()
    {
        ScriptFixture clips;
        RuleLog log(&clips.clock);
        AutoDeleteScheduler scheduler(clips.defaults.get(), &clips.clock,
                                      AutoDeleteScheduler::accessFor(clips.service.get()), &log);
        RuleRunner::Services rules;
        rules.clips = clips.service.get();
        rules.settings = clips.settings.get();
        rules.scheduler = &scheduler;
        rules.log = &log;
        rules.clock = &clips.clock;
        RuleRunner runner(rules);
        clips.service->setCaptureRules(&runner);
        // Declared after the runner, so it runs before the runner is destroyed, also when a failed
        // check returns early. Work under way is settled first, and then the service lets go of
        // the pointer.
        const auto unhook = qScopeGuard([&clips] {
            clips.settle();
            clips.service->setCaptureRules(nullptr);
        });

        // Declared after the guard, so it is destroyed before the guard settles the service and
        // removes the runner.
        X11Capture capture(clips);

        // The rule, as the user builds it: a blank rule, "Text contains secret-token", "Don't save this
        // clip".
        FakeSecretStore secrets;
        WebhookSender webhooks(&secrets, &clips.clock);
        FakeRuleEditSources sources;
        RulesManagerView page(RulesManagerView::Services{clips.settings.get(), &log, &sources,
                                                         RuleEditServices{&webhooks, &clips.clock}});
        page.resize(760, 700);
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        page.newRuleMenu()->actions().first()->trigger(); // "Blank rule"
        RuleEditor *sheet = page.editor();
        QVERIFY(sheet);
        QTRY_VERIFY(sheet->isVisible());
        QTest::mouseClick(sheet->groupEditor()->addConditionButton(), Qt::LeftButton);
        QTRY_COMPARE(sheet->groupEditor()->conditionEditors().size(), 1);
        QLineEdit *value = sheet->groupEditor()->conditionEditors().first()->textField();
        QTRY_VERIFY(value->isVisible());
        value->setFocus();
        QTest::keyClicks(value, QStringLiteral("secret-token"));
        QMenu *kinds = sheet->addActionButton()->menu();
        QVERIFY(kinds);
        kinds->actions().first()->trigger(); // "Don't save this clip"
        QTest::mouseClick(sheet->doneButton(), Qt::LeftButton);
        // The page gives no editor once the sheet has closed, so the sheet pointer must not be
        // used from here on.
        QTRY_VERIFY(!page.editor());

        // The rule is read back from the stored JSON and not from the widgets, which proves that
        // Done saved it.
        const AutomationRule stored = AutomationRule::listFromJson(clips.settings->prefs().rulesV2).first();
        QCOMPARE(stored.conditions.conditions.first().value, QStringLiteral("secret-token"));
        QCOMPARE(stored.conditions.conditions.first().field, RuleField::Text);
        QCOMPARE(stored.conditions.conditions.first().op, RuleOp::Contains);
        QCOMPARE(stored.actions.first().kind, RuleActionKind::Ignore);

        {
            Copy secret("my secret-token 1");
            // A refused copy leaves nothing in the store to wait for, so the log entry is the sign
            // that the rule has run.
            QTRY_COMPARE_WITH_TIMEOUT(log.entries().size(), 1, 10000);
        }
        QCOMPARE(log.entries().first().message, QStringLiteral("Not saved."));
        {
            Copy plain("plain");
            QTRY_COMPARE_WITH_TIMEOUT(storedTexts(clips.service.get()), QStringList{QStringLiteral("plain")},
                                      10000);
        }
        // Several polls later the secret is still not stored, and the page shows the log line.
        QTest::qWait(1000);
        QCOMPARE(storedTexts(clips.service.get()), QStringList{QStringLiteral("plain")});
        // Still one row: the plain copy was stored without adding a log entry.
        QCOMPARE(page.logRows().size(), 1);
        QCOMPARE(page.logRows().first().second, QStringLiteral("Not saved."));
    }
};

SNIPVALE_TEST_MAIN_WITH(QApplication, TestRulesX11)
#include "tst_rulesx11.moc"
