/*
 * Plays sleep, lock and session signals from a FakeLogind over the bus and checks what
 * LogindSessionEvents makes of them. Each test with a fake starts it before creating the events
 * object, then waits for sessionFound before it sends anything, since earlier signals could be
 * missed. Spies count what comes out, and the waits run the event loop that delivers it.
 */
#include "snipvaletest.h"

#include "fakelogind.h"

#include "platform/linux/logindsessionevents.h"

#include <QDBusConnection>
#include <QSignalSpy>

// logind and the screen saver played on a private session bus.
class TestLogindSessionEvents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sleepAndWake()
    {
        FakeLogind logind;
        QVERIFY(logind.start());
        LogindSessionEvents events(QDBusConnection::sessionBus());
        QSignalSpy asleep(&events, &SessionEvents::aboutToSleep);
        QSignalSpy awake(&events, &SessionEvents::wokeUp);
        // The spy is attached after construction, so this relies on sessionFound being emitted
        // later from the event loop, not from the constructor.
        QSignalSpy found(&events, &LogindSessionEvents::sessionFound);
        QTRY_COMPARE(found.size(), 1); // the match rules are on the bus by then
        // True announces the sleep and false the return from it; each must lead to one signal of
        // its own.
        QVERIFY(logind.prepareForSleep(true));
        QVERIFY(logind.prepareForSleep(false));
        QTRY_COMPARE(asleep.size(), 1);
        QTRY_COMPARE(awake.size(), 1);
    }

    // Our own process's session first; an app the user's service manager started is in none, so then the
    // session named by XDG_SESSION_ID, and last logind's "auto".
    void findsItsSession_data()
    {
        QTest::addColumn<QString>("sessionOfPid");
        QTest::addColumn<QString>("xdgSessionId");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("calls");
        const QString pid = QStringLiteral("GetSessionByPID ") +
            QString::number(QCoreApplication::applicationPid());
        // XDG_SESSION_ID is set here as well, but the lookup by pid succeeds, so GetSession is not
        // called.
        QTest::newRow("by pid") << FakeLogind::kSessionPath << "4" << FakeLogind::kSessionPath
                                << QStringList{pid};
        // In the object path the id is escaped: the digit 4 has the code 0x34 and becomes _34.
        QTest::newRow("XDG_SESSION_ID")
            << ""
            << "4"
            << "/org/freedesktop/login1/session/_34" << QStringList{pid, "GetSession 4"};
        // The fake knows only "4" and "auto", so the lookup of 9 fails and the search goes on.
        QTest::newRow("unknown XDG_SESSION_ID, then auto")
            << ""
            << "9"
            << "/org/freedesktop/login1/session/auto" << QStringList{pid, "GetSession 9", "GetSession auto"};
        QTest::newRow("no XDG_SESSION_ID: auto")
            << ""
            << ""
            << "/org/freedesktop/login1/session/auto" << QStringList{pid, "GetSession auto"};
    }

    void findsItsSession()
    {
        QFETCH(QString, sessionOfPid);
        QFETCH(QString, xdgSessionId);
        QFETCH(QString, path);
        QFETCH(QStringList, calls);
        FakeLogind logind;
        logind.sessionOfPid = sessionOfPid;
        logind.sessions = {{QStringLiteral("4"), QStringLiteral("/org/freedesktop/login1/session/_34")},
                           {QStringLiteral("auto"), QStringLiteral("/org/freedesktop/login1/session/auto")}};
        QVERIFY(logind.start());
        // The variable is set only while the object is constructed, so it has to be read there. An
        // empty value counts as none: the last row expects no GetSession call for it.
        qputenv("XDG_SESSION_ID", xdgSessionId.toUtf8());
        LogindSessionEvents events(QDBusConnection::sessionBus());
        qunsetenv("XDG_SESSION_ID");
        QSignalSpy found(&events, &LogindSessionEvents::sessionFound);
        QTRY_COMPARE(found.size(), 1);
        QCOMPARE(events.sessionPath(), path);
        // Compares order as well as content, so a needless or repeated lookup fails too.
        QCOMPARE(logind.calls, calls);

        // Only that session's lock reaches us.
        QSignalSpy locked(&events, &SessionEvents::screenLocked);
        QSignalSpy unlocked(&events, &SessionEvents::screenUnlocked);
        QVERIFY(logind.sessionSignal(QStringLiteral("Lock"),
                                     QStringLiteral("/org/freedesktop/login1/session/_99")));
        QVERIFY(logind.sessionSignal(QStringLiteral("Lock"), path));
        QVERIFY(logind.sessionSignal(QStringLiteral("Unlock"), path));
        QTRY_COMPARE(unlocked.size(), 1); // one sender's signals arrive in order
        // Two Lock signals were sent before the Unlock; a count of one shows that the one for _99
        // was dropped.
        QCOMPARE(locked.size(), 1);
    }

    // What only unlocks or wakes is never heard as a lock.
    void offSignalsAreNoLock()
    {
        FakeLogind logind;
        QVERIFY(logind.start());
        // The second connection is passed because this test also sends a screen saver signal; here
        // both are the same private bus.
        LogindSessionEvents events(QDBusConnection::sessionBus(), QDBusConnection::sessionBus());
        QSignalSpy found(&events, &LogindSessionEvents::sessionFound);
        QTRY_COMPARE(found.size(), 1);
        QSignalSpy locked(&events, &SessionEvents::screenLocked);
        QSignalSpy unlocked(&events, &SessionEvents::screenUnlocked);
        QSignalSpy back(&events, &SessionEvents::sessionBecameActive);
        QVERIFY(logind.sessionProperty(QStringLiteral("LockedHint"), false));
        QVERIFY(logind.screenSaverActive(false));
        QVERIFY(logind.sessionSignal(QStringLiteral("Unlock")));
        QVERIFY(logind.sessionProperty(QStringLiteral("Active"), true));
        QTRY_COMPARE(unlocked.size(), 1);
        // Active is sent last. Waiting for its effect before checking for locks matters: a count
        // of zero would prove nothing while the signals were still on their way.
        QTRY_COMPARE(back.size(), 1);
        QCOMPARE(locked.size(), 0);
    }

    void noBusStaysQuiet()
    {
        // No connection of this name was ever made, so the object gets a disconnected bus and must
        // cope without one.
        LogindSessionEvents events(QDBusConnection(QStringLiteral("nothing")));
        QSignalSpy asleep(&events, &SessionEvents::aboutToSleep);
        // Gives the event loop time to deliver anything the constructor might have queued.
        QTest::qWait(50);
        QCOMPARE(asleep.size(), 0);
    }
};

SNIPVALE_TEST_MAIN(TestLogindSessionEvents)
#include "tst_logindsessionevents.moc"
