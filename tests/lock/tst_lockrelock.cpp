#include "snipvaletest.h"

#include "../platform/fakelogind.h"

#include "lock/lockmanager.h"
#include "model/defaults.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeownerauth.h"
#include "platform/linux/logindsessionevents.h"

#include <QSignalSpy>
#include <QTemporaryDir>

// The relock through the real session backend: logind and the screen saver are played on the private bus.
class TestLockRelock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void eachSignalLocks_data()
    {
        QTest::addColumn<QString>("signal");
        QTest::newRow("PrepareForSleep(true)") << "sleep";
        QTest::newRow("Lock") << "Lock";
        QTest::newRow("LockedHint true") << "LockedHint";
        QTest::newRow("Active false") << "Active";
        QTest::newRow("ActiveChanged(true)") << "ScreenSaver";
    }

    void eachSignalLocks()
    {
        QFETCH(QString, signal);
        QTemporaryDir dir;
        Defaults defaults(dir.path());
        defaults.setValue(kLockHistoryKey, true);
        defaults.setValue(kLockSensitiveKey, true);
        defaults.setValue(QStringLiteral("lockGraceSeconds"), 0);
        FakeClock clock;
        FakeOwnerAuth auth;
        FakeLogind logind;
        QVERIFY(logind.start());
        LogindSessionEvents events(QDBusConnection::sessionBus(), QDBusConnection::sessionBus());
        QSignalSpy found(&events, &LogindSessionEvents::sessionFound);
        QTRY_COMPARE(found.size(), 1);

        LockManager::Options options;
        options.auth = &auth;
        options.sessionEvents = &events;
        options.defaults = &defaults;
        options.clock = &clock;
        LockManager lock(options);
        lock.authenticate(LockManager::sensitiveReason(), true, nullptr, {});
        auth.finish(OwnerAuth::Outcome::Success);
        QVERIFY(lock.isUnlocked() && lock.isSensitiveUnlocked());

        if (signal == "sleep")
            QVERIFY(logind.prepareForSleep(true));
        else if (signal == "Lock")
            QVERIFY(logind.sessionSignal(signal));
        else if (signal == "ScreenSaver")
            QVERIFY(logind.screenSaverActive(true));
        else
            QVERIFY(logind.sessionProperty(signal, signal == "LockedHint"));
        QTRY_VERIFY(!lock.isUnlocked());
        QVERIFY(!lock.isSensitiveUnlocked());
        QVERIFY(lock.isLocked(LockScope::History));
    }
};

SNIPVALE_TEST_MAIN(TestLockRelock)
#include "tst_lockrelock.moc"
