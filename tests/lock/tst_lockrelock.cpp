/*
 * Opens both deadlines of a LockManager that listens to a LogindSessionEvents, lets FakeLogind
 * send one signal per row, and waits until both are closed again.
 */
#include "snipvaletest.h"

#include "../platform/fakelogind.h"
#include "lockfixture.h"

#include "platform/linux/logindsessionevents.h"

#include <QSignalSpy>

// The relock through the real session backend: logind and the screen saver are played on the private bus.
class TestLockRelock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void eachSignalLocks_data()
    {
        // "sleep" and "ScreenSaver" only select a branch below; the other values are also passed
        // on to FakeLogind as names.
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
        FakeLogind logind;
        QVERIFY(logind.start());
        LogindSessionEvents events(QDBusConnection::sessionBus(), QDBusConnection::sessionBus());
        QSignalSpy found(&events, &LogindSessionEvents::sessionFound);
        QTRY_COMPARE(found.size(), 1);

        // The manager is given a pointer to events, which is declared before f and so outlives it.
        LockFixture f([&events](LockManager::Options &options) { options.sessionEvents = &events; });
        f.switchOn({"history", "sensitive"});
        // With a grace of 0 no deadline runs out, so a relock can only come from the signal.
        f.defaults.setValue(QStringLiteral("lockGraceSeconds"), 0);
        f.lock->authenticate(LockManager::sensitiveReason(), true, nullptr, {});
        f.auth.finish(OwnerAuth::Outcome::Success);
        QVERIFY(f.lock->isUnlocked() && f.lock->isSensitiveUnlocked());

        if (signal == "sleep")
            QVERIFY(logind.prepareForSleep(true));
        else if (signal == "Lock")
            QVERIFY(logind.sessionSignal(signal));
        else if (signal == "ScreenSaver")
            QVERIFY(logind.screenSaverActive(true));
        else
            QVERIFY(logind.sessionProperty(signal, signal == "LockedHint"));
        // The signal travels over the bus and needs the event loop to arrive, hence the wait; the
        // sensitive deadline must have closed by the same moment.
        QTRY_VERIFY(!f.lock->isUnlocked());
        QVERIFY(!f.lock->isSensitiveUnlocked());
        QVERIFY(f.lock->isLocked(LockScope::History));
    }
};

SNIPVALE_TEST_MAIN(TestLockRelock)
#include "tst_lockrelock.moc"
