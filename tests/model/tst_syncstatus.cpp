/*
 * Drives the sync status section with a scripted mirror and a real monitor, then reads the outcome
 * from child widgets found by object name and from the colour of the status dot. Account answers
 * and sync events enter at the mirror, pass through the monitor and end up as texts, hidden or
 * shown rows and a dot colour. The settings and clip count tests add real stores in temporary
 * folders, so that problems and counts come from working code. Objects are declared in the order
 * mirror, monitor, section, since each holds a pointer to the one before and must be destroyed
 * first.
 */
#include "snipvalewidgettest.h"

#include "library/librarystats.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/syncfolder.h"
#include "model/syncfolderkeyvaluestore.h"
#include "model/syncmonitor.h"
#include "model/ui/syncstatussection.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakecloudmirror.h"

#include <QDir>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

// Compared exactly with the dot. The tests expect orange while waiting or when something is wrong,
// blue while a transfer runs, and green once Syncthing answers and nothing is wrong.
const QColor kOrange(255, 149, 0);
const QColor kBlue(0, 122, 255);
const QColor kGreen(52, 199, 89);

// A label that is not found gives a marker text, so a renamed widget fails the comparison readably
// and does not crash the test.
QString text(QWidget *section, const char *name)
{
    auto *label = section->findChild<QLabel *>(QLatin1String(name));
    return label ? label->text() : QStringLiteral("<missing>");
}

// Asks isHidden() and not isVisible(), because isVisible() is also false while a parent is not on
// screen. A name that finds nothing counts as not shown.
bool shown(QWidget *section, const char *name)
{
    auto *widget = section->findChild<QWidget *>(QLatin1String(name));
    return widget && !widget->isHidden();
}

// An unfinished event keeps the default end date. That date, not the success flag, marks an event
// as still running: a started export is passed as not finished and not ok, yet must read as
// uploading and not as failed.
CloudMirrorEvent mirrorEvent(CloudMirrorEvent::Type type, bool finished, bool ok,
                             std::optional<CloudError> error = {})
{
    CloudMirrorEvent e;
    e.type = type;
    if (finished)
        e.endDate = QDateTime(QDate(2026, 6, 1), QTime(12, 30, 15), Qt::UTC);
    e.succeeded = ok;
    e.error = error;
    return e;
}

} // namespace

class TestSyncStatus : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void beforeAnyAnswer()
    {
        FakeCloudMirror mirror;
        mirror.production = false;
        // A healthy store: active, no status text, kept, no reason. The orange dot below therefore
        // comes only from the account answer that has not arrived.
        SyncMonitor monitor(&mirror, {true, std::nullopt, true, QString()});
        SyncStatusSection section(&monitor);
        section.resize(500, 400);
        section.show();
        // Grabbing renders the section, so its painting runs once in the state where nothing is
        // known yet.
        QVERIFY(!section.grab().isNull());
        QCOMPARE(text(&section, "account"), QStringLiteral("Checking…"));
        QCOMPARE(text(&section, "activity"), QStringLiteral("Waiting for the first sync…"));
        QCOMPARE(section.statusDotColor(), kOrange);
        QVERIFY(!shown(&section, "noCloud"));
        QVERIFY(!shown(&section, "notKept"));
        QVERIFY(!shown(&section, "lastSuccess"));
        QVERIFY(!shown(&section, "lastError"));
        QVERIFY(!shown(&section, "restart"));
        QVERIFY(!shown(&section, "spinner"));
        // The folder the store syncs through, whatever database environment the mirror reports.
        QCOMPARE(text(&section, "database"), QDir::toNativeSeparators(SyncFolder::defaultRoot()));
        // Showing the section asks for the account again.
        QVERIFY(mirror.accountChecks >= 2);
    }

    void storeRows_data()
    {
        QTest::addColumn<bool>("active");
        QTest::addColumn<QString>("statusText");
        QTest::addColumn<bool>("kept");
        QTest::addColumn<QString>("expectedNoCloud");
        // Qt Test stores a plain string literal as a QString, so these cells fit the QString
        // columns.
        QTest::newRow("switched off") << false << "Sync is switched off on this device." << true
                                      << "Sync is switched off on this device.";
        QTest::newRow("failed open") << false << "The sync folder is missing." << true
                                     << "The sync folder is missing.";
        // A null string stands for a store that gives no text at all. storeRows() turns it into
        // nullopt, and the section has to supply its own sentence.
        QTest::newRow("no text") << false << QString() << true << "Running without sync. Clips stay on this device.";
        QTest::newRow("not kept") << false << "The sync folder is missing." << false << "The sync folder is missing.";
    }

    void storeRows()
    {
        QFETCH(bool, active);
        QFETCH(QString, statusText);
        QFETCH(bool, kept);
        QFETCH(QString, expectedNoCloud);
        FakeCloudMirror mirror;
        // Tests for null, not empty, so only the "no text" row becomes nullopt. The reason is
        // filled in only when the clips are not kept, which is the one case where the notKept row
        // must appear and quote it.
        SyncMonitor::StoreState store{active,
                                      statusText.isNull() ? std::nullopt : std::optional<QString>(statusText),
                                      kept, kept ? QString() : QStringLiteral("The store is damaged.")};
        SyncMonitor monitor(&mirror, store);
        SyncStatusSection section(&monitor);
        section.show();
        // With the account available, the orange dot at the end can only come from the inactive
        // store.
        mirror.answerAccount(CloudAccountStatus::Available);
        // Runs the event loop before anything is read, so that updates delivered through it have
        // reached the labels.
        QCoreApplication::processEvents();
        QVERIFY(shown(&section, "noCloud"));
        QCOMPARE(text(&section, "noCloud"), expectedNoCloud);
        QCOMPARE(shown(&section, "notKept"), !kept);
        if (!kept)
            QVERIFY(text(&section, "notKept").contains(QStringLiteral("The store is damaged.")));
        QCOMPARE(section.statusDotColor(), kOrange);
    }

    void eventsAndAccount()
    {
        FakeCloudMirror mirror;
        SyncMonitor monitor(&mirror, {true, std::nullopt, true, QString()});
        int imports = 0;
        // Counts calls to the import handler. The finished import below must raise it to 1, and
        // the export before it and the setup after it must leave it alone.
        monitor.setImportHandler([&] { ++imports; });
        SyncStatusSection section(&monitor);
        section.setClipCount(12345);
        section.show();
        mirror.answerAccount(CloudAccountStatus::Available);
        QCoreApplication::processEvents();
        QCOMPARE(text(&section, "account"), QStringLiteral("Syncthing is running"));
        // The expected text comes from the same default locale, so the digit grouping (12,345 in
        // English) matches wherever the test runs.
        QCOMPARE(text(&section, "clipCount"), QLocale().toString(12345));
        QCOMPARE(section.statusDotColor(), kGreen);

        mirror.emitEvent(mirrorEvent(CloudMirrorEvent::Type::Export, false, false));
        QCoreApplication::processEvents();
        QCOMPARE(text(&section, "activity"), QStringLiteral("Uploading changes…"));
        QVERIFY(shown(&section, "spinner"));
        QCOMPARE(section.statusDotColor(), kBlue);

        // The export above never got its end event, yet a finished import is enough to stop the
        // spinner and reach "Up to date".
        mirror.emitEvent(mirrorEvent(CloudMirrorEvent::Type::Import, true, true));
        QCoreApplication::processEvents();
        QCOMPARE(text(&section, "activity"), QStringLiteral("Up to date"));
        QVERIFY(!shown(&section, "spinner"));
        QVERIFY(shown(&section, "lastSuccess"));
        QCOMPARE(imports, 1);

        mirror.emitEvent(mirrorEvent(CloudMirrorEvent::Type::Setup, true, true));
        QCoreApplication::processEvents();
        QCOMPARE(text(&section, "activity"), QStringLiteral("Connected to Syncthing"));
        QCOMPARE(imports, 1);

        mirror.emitEvent(
            mirrorEvent(CloudMirrorEvent::Type::Export, true, false, CloudError{QStringLiteral("Quota"), 2}));
        QCoreApplication::processEvents();
        QCOMPARE(text(&section, "lastError"), QStringLiteral("Uploading changes failed: Quota (code 2)"));
        // The message itself holds a place marker. Filling the sentence with one arg() call after
        // another would put the code into it, giving "Folder 28 is full", so the message has to
        // come through untouched.
        mirror.emitEvent(mirrorEvent(CloudMirrorEvent::Type::Export, true, false,
                                     CloudError{QStringLiteral("Folder %1 is full"), 28}));
        QCoreApplication::processEvents();
        QCOMPARE(text(&section, "lastError"), QStringLiteral("Uploading changes failed: Folder %1 is full (code 28)"));
        QCOMPARE(text(&section, "activity"), QStringLiteral("Sync problem"));
        QVERIFY(shown(&section, "restart"));
        QCOMPARE(section.statusDotColor(), kOrange);

        // A failure without an error object and of no particular kind still needs a full sentence,
        // with general words for both parts and no code.
        mirror.emitEvent(mirrorEvent(CloudMirrorEvent::Type::Other, true, false));
        QCoreApplication::processEvents();
        QCOMPARE(text(&section, "lastError"), QStringLiteral("Syncing failed: Unknown error"));

        // One successful export clears the error left by an event of another type, and the restart
        // button goes with it.
        mirror.emitEvent(mirrorEvent(CloudMirrorEvent::Type::Export, true, true));
        QCoreApplication::processEvents();
        QVERIFY(!shown(&section, "lastError"));
        QVERIFY(!shown(&section, "restart"));

        QTest::qWait(0);
        // The last event succeeded, so the orange dot below comes from the account answer alone.
        monitor.checkAccount();
        mirror.answerAccount(CloudAccountStatus::NoAccount);
        QCoreApplication::processEvents();
        QCOMPARE(text(&section, "account"),
                 QStringLiteral("Syncthing isn't set up on this computer. See below how to start it."));
        QCOMPARE(section.statusDotColor(), kOrange);
        monitor.checkAccount();
        mirror.answerAccount(CloudAccountStatus::CouldNotDetermine);
        QCoreApplication::processEvents();
        QCOMPARE(text(&section, "account"), QStringLiteral("Couldn't check Syncthing"));
    }

    // The settings' own store in the folder: what keeps it from the folder is shown beside the clips'
    // problems, and goes when it is mended.
    void settingsProblemIsShown()
    {
        // Declared first so that the folder is removed last, after the store that writes in it is
        // gone.
        QTemporaryDir dir;
        FakeClock clock(QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC));
        const QUuid device = QUuid::fromString(QStringLiteral("AAAAAAAA-0000-4000-8000-000000000001"));
        SyncFolderKeyValueStore settings(dir.path(), device, &clock, QString());
        FakeCloudMirror mirror;
        SyncMonitor monitor(&mirror, {true, std::nullopt, true, QString()});
        monitor.followSettings(&settings);
        SyncStatusSection section(&monitor);
        section.show();
        mirror.answerAccount(CloudAccountStatus::Available);
        QCoreApplication::processEvents();
        QVERIFY(!shown(&section, "settingsProblem"));
        QCOMPARE(section.statusDotColor(), kGreen);

        // The store writes by way of this directory. A plain file in its place makes writing fail
        // for every user, root included, which permission bits would not.
        const QString tmp = QFileInfo(settings.filePath()).absolutePath() + QStringLiteral("/tmp");
        QVERIFY(QDir(tmp).removeRecursively());
        QFile blocker(tmp);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        // No event loop runs between this call and the checks, so the problem must reach the
        // section before setValue() returns.
        settings.setValue(QStringLiteral("k"), QByteArray("v"));
        QVERIFY(shown(&section, "settingsProblem"));
        QCOMPARE(text(&section, "settingsProblem"),
                 QStringLiteral("Settings aren't syncing: %1").arg(settings.statusText()));
        // The comparison above takes its text from the store itself and would hold for any
        // wording. This one pins down the actual cause.
        QVERIFY(text(&section, "settingsProblem").contains(QStringLiteral("cannot be written")));
        QCOMPARE(section.statusDotColor(), kOrange);

        // Only the blocking file is removed. synchronize() has to manage without the directory
        // being put back for it, and its true result means the folder can be written again.
        QVERIFY(QFile::remove(tmp));
        QVERIFY(settings.synchronize());
        QVERIFY(!shown(&section, "settingsProblem"));
        QCOMPARE(section.statusDotColor(), kGreen);
    }

    void clipCountFollowsTheStatistics()
    {
        QTemporaryDir dir;
        auto store = ModelStore::openFile(dir.filePath(QStringLiteral("stats.sqlite")), nullptr);
        {
            auto ctx = store->newContext();
            // The clips stay empty because only their number matters. The context closes with the
            // block, after the save and before the statistics read the store.
            for (int i = 0; i < 3; ++i) {
                ClipItem clip;
                ctx->insert(clip);
            }
            QVERIFY(ctx->save());
        }
        FakeClock clock;
        LibraryStats stats(store, nullptr, &clock);
        FakeCloudMirror mirror;
        SyncMonitor monitor(&mirror, {});
        SyncStatusSection section(&monitor, &stats);
        // The count may arrive later through the event loop, so the next line polls for it.
        // Nothing calls setClipCount() here: the number can only come from the statistics passed
        // to the section.
        stats.recompute();
        QTRY_COMPARE(text(&section, "clipCount"), QLocale().toString(3));
    }

    // The application quits only once the shell that starts it again is running; otherwise it stays, and
    // the section says why nothing happened.
    void relaunchStartsAShellAndQuits_data()
    {
        QTest::addColumn<bool>("started");
        QTest::newRow("shell started") << true;
        QTest::newRow("shell not started") << false;
    }

    void relaunchStartsAShellAndQuits()
    {
        QFETCH(bool, started);
        FakeCloudMirror mirror;
        SyncMonitor monitor(&mirror, {});
        QString program;
        QStringList arguments;
        bool quit = false;
        // Stands in for starting a process: it records the command and reports the row's outcome.
        // With the quitter replaced too, the click neither starts a shell nor ends the test run.
        monitor.setLauncher([&](const QString &p, const QStringList &a) {
            program = p;
            arguments = a;
            return started;
        });
        monitor.setQuitter([&] { quit = true; });
        SyncStatusSection section(&monitor);
        section.show();
        // A failed export brings up the restart button and an error text. It goes straight to the
        // monitor, and the text is read right after, without the event loop.
        monitor.applyEvent(CloudMirrorEvent::Type::Export, QDateTime::currentDateTimeUtc(), false,
                           std::nullopt);
        const QString syncError = text(&section, "lastError");
        auto *restart = section.findChild<QPushButton *>(QStringLiteral("restart"));
        restart->click();
        QCOMPARE(program, QStringLiteral("/bin/sh"));
        QCOMPARE(arguments.value(0), QStringLiteral("-c"));
        // With -c, the shell takes the argument after the script as $0. The program's path thus
        // travels as its own argument, and a path with spaces, such as /opt/My App/run, needs no
        // escaping. exec replaces the shell, so none is left behind.
        QCOMPARE(arguments.value(1), QStringLiteral("sleep 1; exec \"$0\""));
        QCOMPARE(arguments.value(2), QCoreApplication::applicationFilePath());
        // Both outcomes hang on the launcher's result: started means quit and no problem text, not
        // started means no quit and a problem text.
        QCOMPARE(quit, started);
        QCOMPARE(monitor.relaunchProblem().isEmpty(), started);
        if (started) {
            QCOMPARE(text(&section, "lastError"), syncError);
            return;
        }
        // The relaunch problem goes on a line of its own below the sync error and does not replace
        // it.
        QVERIFY(text(&section, "lastError").startsWith(syncError + QLatin1Char('\n')));
        QVERIFY(text(&section, "lastError").endsWith(monitor.relaunchProblem()));
        // The sync problem stays, and so does the way to try again.
        QVERIFY(restart->isVisible());
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestSyncStatus)
#include "tst_syncstatus.moc"
