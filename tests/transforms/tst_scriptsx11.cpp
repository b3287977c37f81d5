/*
 * One test runs a rule inside the capture path from end to end. It stores an upper-casing script,
 * saves a rule that refers to it by id, and gives the clip service a rule runner before capture
 * starts. A separate xclip process then supplies the text, and the test polls the service until
 * the changed clip appears. The service holds a plain pointer to the local rule runner, so it is
 * taken away again at the end.
 */
#include "scriptfixture.h"
#include "snipvaletest.h"
#include "x11capture.h"

#include "model/clipquery.h"
#include "platform/clock.h"
#include "rules/automationrule.h"
#include "rules/rulelog.h"
#include "rules/rulerunner.h"

#include <QApplication>
#include <QProcess>

// The whole road on a real X11 clipboard: another program copies, the capture stores the clip, and a rule's
// JavaScript transform has changed it on the way in.
class TestScriptsX11 : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void ruleScriptChangesWhatAnotherAppCopied()
    {
        ScriptFixture f([](ScriptRunner::Options &o) { o.clock = Clock::system(); });
        const UserTransform upper = f.storeTransform(QStringLiteral("Upper"), ScriptLanguage::JavaScript,
                                                     QStringLiteral("return input.toUpperCase()"));
        AutomationRule rule;
        rule.name = QStringLiteral("Shout");
        RuleAction action = RuleAction::ofKind(RuleActionKind::Transform);
        action.transformRef = upper.transformId();
        rule.actions = {action};
        SyncedPrefs prefs = f.settings->prefs();
        prefs.rulesV2 = AutomationRule::listToJson({rule});
        f.settings->setPrefs(prefs);

        RuleLog log(Clock::system());
        RuleRunner::Services services;
        services.clips = f.service.get();
        services.settings = f.settings.get();
        services.log = &log;
        services.clock = Clock::system();
        services.scripts = f.runner.get();
        RuleRunner rules(services);
        f.service->setCaptureRules(&rules);

        X11Capture capture(f);

        QProcess xclip;
        xclip.start(QStringLiteral("xclip"),
                    {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i")});
        QVERIFY(xclip.waitForStarted());
        xclip.write("hello");
        // xclip reads its input to the end before it offers the text, so the channel has to close.
        xclip.closeWriteChannel();

        // The count is awaited first because first() needs a list that is not empty.
        QTRY_COMPARE_WITH_TIMEOUT(f.service->recent(10).size(), 1, 10000);
        QTRY_COMPARE_WITH_TIMEOUT(f.service->recent(10).first().text, QStringLiteral("HELLO"), 10000);
        f.service->setCaptureRules(nullptr);
        xclip.kill();
        xclip.waitForFinished();
    }
};

SNIPVALE_TEST_MAIN_WITH(QApplication, TestScriptsX11)
#include "tst_scriptsx11.moc"
