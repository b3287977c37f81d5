/*
 * These tests join the script runner to the clip actions and the capture rules, with a fake
 * pasteboard behind them. Wired takes the fixture's service and script runner, adds a writer,
 * toasts and a rule runner, publishes them through process-wide setters and withdraws them when it
 * is destroyed. One test follows a transform from a stored clip to the pasteboard and the toast.
 * The other ingests text under a rule and compares the stored clip and the rule log. Because the
 * setters are process-wide, only one Wired may be alive at a time.
 */
#include "scriptfixture.h"
#include "snipvaletest.h"

#include "capture/clipactions.h"
#include "capture/pasteboardwriter.h"
#include "capture/toastcenter.h"
#include "platform/fake/fakepasteboard.h"
#include "rules/automationrule.h"
#include "rules/rulelog.h"
#include "rules/rulerunner.h"
#include "transforms/installscriptrunner.h"

// The script runner where the rest of the program meets it: the clip actions' transform and the rules'
// transform action.
class TestScriptWiring : public QObject
{
    Q_OBJECT

    struct Wired : ScriptFixture
    {
        FakePasteboard board;
        std::unique_ptr<PasteboardWriter> writer;
        std::unique_ptr<ToastCenter> toasts;
        RuleLog log{&clock};
        std::unique_ptr<RuleRunner> rules;

        Wired()
        {
            ClipService::setShared(service.get());
            writer = std::make_unique<PasteboardWriter>(&board, nullptr, &clock);
            writer->setOwnChangeRecorder([] {});
            PasteboardWriter::setShared(writer.get());
            toasts = std::make_unique<ToastCenter>(&clock);
            ToastCenter::setShared(toasts.get());
            ScriptRunner::setShared(runner.get());
            RuleRunner::Services s;
            s.clips = service.get();
            s.settings = settings.get();
            s.log = &log;
            s.clock = &clock;
            s.scripts = runner.get();
            rules = std::make_unique<RuleRunner>(s);
            service->setCaptureRules(rules.get());
        }
        ~Wired()
        {
            // Events already queued run while the objects they may use are still published. The
            // pointers are then cleared before the members and the fixture are destroyed.
            QCoreApplication::processEvents();
            service->setCaptureRules(nullptr);
            // The empty runner removes what a test may have hooked in, so it can't reach into the
            // next one.
            ClipActions::setTransformRunner({});
            ScriptRunner::setShared(nullptr);
            ToastCenter::setShared(nullptr);
            PasteboardWriter::setShared(nullptr);
            ClipService::setShared(nullptr);
        }

        // Waits for the service's result, so a capture rule has had its say by then. The clip is
        // read back by id to show what the store kept. If nothing was stored, the whole run ends,
        // as there is no clip to hand back.
        ClipItem ingest(const QString &text)
        {
            CapturedClip clip;
            clip.kind = ClipKind::Text;
            clip.text = text;
            const auto result = waitFor(service->ingest(clip));
            if (!result)
                qFatal("nothing stored");
            return *service->item(result->item.id);
        }
        // Replaces the saved rules with this single one. The transform has to be stored first
        // because its id is the reference.
        void transformRule(const QString &transformId)
        {
            AutomationRule rule;
            rule.name = QStringLiteral("Scripted");
            RuleAction action = RuleAction::ofKind(RuleActionKind::Transform);
            action.transformRef = transformId;
            rule.actions = {action};
            SyncedPrefs prefs = settings->prefs();
            prefs.rulesV2 = AutomationRule::listToJson({rule});
            settings->setPrefs(prefs);
        }
        QStringList messages() const
        {
            QStringList out;
            for (const RuleLogEntry &entry : log.entries())
                out << entry.message;
            return out;
        }
    };

private Q_SLOTS:
    void installingWiresTheClipActions()
    {
        Wired f;
        // Stored ahead of the install, because the trust checked below covers scripts that were
        // already there.
        const UserTransform stored = f.storeTransform(QStringLiteral("Old shell"), ScriptLanguage::Shell,
                                                      QStringLiteral("echo old"));
        QCOMPARE(installScriptRunner(&f.approval), f.runner.get());
        // The scripts stored before the first launch are trusted.
        QVERIFY(f.runner->isTrusted(ScriptLanguage::Shell, stored.code));

        const UserTransform shout = f.storeTransform(QStringLiteral("Shout"), ScriptLanguage::JavaScript,
                                                     QStringLiteral("return input.toUpperCase()"));
        // No rule is saved here, so the clip keeps its lower-case text and the upper case must
        // come from the clip action.
        const ClipItem clip = f.ingest(QStringLiteral("hello"));
        ClipActions::runTransformOnClip(clip, shout.transformId(), false);
        QTRY_COMPARE(f.toasts->messageText(), QStringLiteral("Shout copied"));
        QCOMPARE(QString::fromUtf8(*f.board.data(PasteboardType::string)), QStringLiteral("HELLO"));

        // A fresh id has the form of a user transform but matches none in the store.
        ClipActions::runTransformOnClip(clip, QStringLiteral("user:") + uuidText(QUuid::createUuid()), false);
        QTRY_COMPARE(f.toasts->messageText(), QStringLiteral("That transform no longer exists"));
        QVERIFY(f.toasts->isError());
    }

    void rulesRunBuiltinsAndJavaScriptOnly_data()
    {
        QTest::addColumn<ScriptLanguage>("language");
        QTest::addColumn<bool>("runaway");
        QTest::addColumn<QString>("stored");
        QTest::addColumn<QStringList>("logged");
        QTest::newRow("javascript") << ScriptLanguage::JavaScript << false << QStringLiteral("HELLO THERE")
                                    << QStringList{QStringLiteral("Text changed.")};
        QTest::newRow("javascript that ran away")
            << ScriptLanguage::JavaScript << true << QStringLiteral("hello there")
            << QStringList{QStringLiteral("Skipped: this script ran too long before. Edit it to try again.")};
        // Python leaves the text alone and logs nothing, unlike the runaway script, which is
        // skipped with a message.
        QTest::newRow("python") << ScriptLanguage::Python << false << QStringLiteral("hello there")
                                << QStringList();
    }
    void rulesRunBuiltinsAndJavaScriptOnly()
    {
        QFETCH(ScriptLanguage, language);
        QFETCH(bool, runaway);
        QFETCH(QString, stored);
        QFETCH(QStringList, logged);
        Wired f;
        const QString code = language == ScriptLanguage::JavaScript
            ? QStringLiteral("return input.toUpperCase()")
            : QStringLiteral("print('CHANGED')");
        const UserTransform transform = f.storeTransform(QStringLiteral("Upper"), language, code);
        // Trust is given in each row, so Python is held back by its language and not by a missing
        // approval.
        f.runner->trust(language, code);
        if (runaway)
            f.runner->markRunaway(code);
        f.transformRule(transform.transformId());
        QCOMPARE(f.ingest(QStringLiteral("hello there")).text, stored);
        QCOMPARE(f.messages(), logged);
        QVERIFY(f.approval.asked.isEmpty());
    }
};

SNIPVALE_TEST_MAIN(TestScriptWiring)
#include "tst_scriptwiring.moc"
