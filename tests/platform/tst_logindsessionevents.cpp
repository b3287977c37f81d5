#include "snipvaletest.h"

#include "platform/linux/logindsessionevents.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QSignalSpy>

// logind played on a private session bus: the manager's sleep signal reaches the events as sleep and wake.
class TestLogindSessionEvents : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void sleepAndWake()
    {
        QDBusConnection logind = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                               QStringLiteral("logind"));
        QVERIFY(logind.isConnected());
        QVERIFY(logind.registerService(QStringLiteral("org.freedesktop.login1")));
        LogindSessionEvents events(QDBusConnection::sessionBus());
        QSignalSpy asleep(&events, &SessionEvents::aboutToSleep);
        QSignalSpy awake(&events, &SessionEvents::wokeUp);
        QTest::qWait(100); // the match rules reach the bus
        for (bool sleeping : {true, false}) {
            QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                             QStringLiteral("org.freedesktop.login1.Manager"),
                                                             QStringLiteral("PrepareForSleep"));
            signal << sleeping;
            QVERIFY(logind.send(signal));
        }
        QTRY_COMPARE(asleep.size(), 1);
        QTRY_COMPARE(awake.size(), 1);
        QDBusConnection::disconnectFromBus(QStringLiteral("logind"));
    }

    void noBusStaysQuiet()
    {
        LogindSessionEvents events(QDBusConnection(QStringLiteral("nothing")));
        QSignalSpy asleep(&events, &SessionEvents::aboutToSleep);
        QTest::qWait(50);
        QCOMPARE(asleep.size(), 0);
    }
};

SNIPVALE_TEST_MAIN(TestLogindSessionEvents)
#include "tst_logindsessionevents.moc"
