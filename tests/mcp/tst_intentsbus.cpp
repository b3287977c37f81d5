/*
 * Calls the intents through a separate gdbus process and compares its exit code and printed text.
 * The service answers from this same thread, so call() has to keep the event loop turning while
 * gdbus runs. One clip fixture, bus service and lock are set up once and shared by the tests, so a
 * test that changes the lock must put it back.
 */
#include "snipvaletest.h"

#include "clipfixture.h"
#include "fakehistorylock.h"

#include "mcp/clipintents.h"
#include "platform/linux/dbusintentservice.h"

#include <QProcess>

// The intents as a desktop script reaches them: gdbus on a private session bus.
class TestIntentsBus : public QObject
{
    Q_OBJECT

    std::unique_ptr<ClipFixture> f;
    std::unique_ptr<DBusIntentService> bus;
    std::unique_ptr<ClipIntents> intents;
    FakeHistoryLock lock;
    QStringList copied;

    struct Answer
    {
        int exitCode = -1;
        QString out;
        QString err;
    };

    // gdbus runs while this thread keeps serving the bus.
    Answer call(const QString &method, const QStringList &arguments = {})
    {
        QProcess gdbus;
        // No shell is involved: each list element reaches gdbus as one argument, so "from the bus"
        // needs no quoting.
        gdbus.start(QStringLiteral("gdbus"),
                    QStringList{"call", "--session", "--dest", DBusIntentService::kService, "--object-path",
                                DBusIntentService::kPath, "--method",
                                DBusIntentService::kInterface + QLatin1Char('.') + method} +
                        arguments);
        QDeadlineTimer deadline(20000);
        // A plain blocking wait would leave the request unserved, and gdbus would wait for a reply
        // from this very thread. Each round serves the bus, then gives the process up to 5 ms to
        // end, which also keeps the loop from spinning.
        while (gdbus.state() != QProcess::NotRunning && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            gdbus.waitForFinished(5);
        }
        return {gdbus.exitCode(), QString::fromUtf8(gdbus.readAllStandardOutput()).trimmed(),
                QString::fromUtf8(gdbus.readAllStandardError()).trimmed()};
    }

private Q_SLOTS:
    void initTestCase()
    {
        if (!QDBusConnection::sessionBus().isConnected())
            QSKIP("no session bus");
        f = std::make_unique<ClipFixture>();
        bus = std::make_unique<DBusIntentService>(QDBusConnection::sessionBus());
        intents = std::make_unique<ClipIntents>(f->service.get());
        intents->setHistoryLock(&lock);
        // Copies land in a list, so the test can see which clip was chosen.
        intents->setCopyClip([this](const ClipItem &clip) { copied << clip.text; });
        QVERIFY(intents->registerOn(bus.get()));
        f->seed(QStringLiteral("alpha beta"), 0);
        // The offset places this clip behind "alpha beta", which the tests expect as the latest.
        f->seed(QStringLiteral("alpha gamma"), 60'000);
    }
    void cleanupTestCase()
    {
        // Torn down in the reverse of the setup order, as intents was handed raw pointers to the
        // bus and to the fixture's service.
        intents.reset();
        bus.reset();
        f.reset();
    }

    void eachIntent()
    {
        Answer a = call(QStringLiteral("LatestClipIntent"));
        QCOMPARE(a.exitCode, 0);
        // gdbus prints the reply as a tuple; the comma marks a tuple of one.
        QCOMPARE(a.out, QStringLiteral("('alpha beta',)"));

        a = call(QStringLiteral("SearchClipsIntent"), {"alpha", "5"});
        QCOMPARE(a.out, QStringLiteral("(['alpha beta', 'alpha gamma'],)"));

        a = call(QStringLiteral("CopyClipIntent"), {"gamma"});
        QCOMPARE(a.out, QStringLiteral("('alpha gamma',)"));
        QCOMPARE(copied, QStringList{"alpha gamma"});

        // One minute later, the added text becomes the newest clip. This comes last because the
        // calls above count on "alpha beta" being the latest.
        f->clock.setNow(f->clock.now().addSecs(60));
        a = call(QStringLiteral("AddTextIntent"), {"from the bus"});
        QCOMPARE(a.exitCode, 0);
        QCOMPARE(a.out, QStringLiteral("()"));
        QCOMPARE(f->service->recent(1).first().text, QStringLiteral("from the bus"));
        QCOMPARE(f->service->recent(1).first().sourceApp, QStringLiteral("Shortcuts"));
    }

    void badInput()
    {
        Answer a = call(QStringLiteral("SearchClipsIntent"), {"alpha", "0"});
        QVERIFY(a.exitCode != 0);
        QVERIFY2(a.err.contains(QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs")), qPrintable(a.err));
        a = call(QStringLiteral("NoSuchIntent"));
        QVERIFY(a.exitCode != 0);
    }

    void introspection()
    {
        QProcess gdbus;
        gdbus.start(QStringLiteral("gdbus"),
                    {"introspect", "--session", "--dest", DBusIntentService::kService, "--object-path",
                     DBusIntentService::kPath});
        while (gdbus.state() != QProcess::NotRunning) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            gdbus.waitForFinished(5);
        }
        const QString xml = QString::fromUtf8(gdbus.readAllStandardOutput());
        // gdbus pads "in" to the width of "out", hence the two spaces.
        QVERIFY2(xml.contains(QStringLiteral("SearchClipsIntent(in  s query,")), qPrintable(xml));
        QVERIFY(xml.contains(QStringLiteral("out as result")));
    }

    void lockRefusal()
    {
        lock.locked = true;
        const Answer a = call(QStringLiteral("LatestClipIntent"));
        // Unlocked before the checks, since a failing QVERIFY leaves the function at once and
        // would keep later tests locked out.
        lock.locked = false;
        QVERIFY(a.exitCode != 0);
        QVERIFY2(a.err.contains(QStringLiteral(
                     "org.snipvale.Intents.Error.Blocked: Snipvale is locked. Unlock it first.")),
                 qPrintable(a.err));
    }
};

SNIPVALE_TEST_MAIN(TestIntentsBus)
#include "tst_intentsbus.moc"
