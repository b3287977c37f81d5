/*
 * Checks that the fake clock fires single shots and repeating timers only as advance() moves its
 * time, and drops a callback whose context is gone.
 */
#include "snipvaletest.h"

#include "platform/fake/fakeclock.h"

class TestFakeClock : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void timersFireInDueOrder()
    {
        FakeClock clock;
        QObject owner;
        QStringList fired;
        clock.singleShot(300, &owner, [&] { fired << QStringLiteral("b"); });
        clock.singleShot(100, &owner, [&] { fired << QStringLiteral("a"); });
        ClockTimer *repeat = clock.createTimer(&owner);
        int ticks = 0;
        connect(repeat, &ClockTimer::timeout, &owner, [&] { ++ticks; });
        repeat->start(250);
        clock.advance(99);
        QVERIFY(fired.isEmpty());
        // Time now reaches 1099: the single shots are due at 100 and 300, against the order they
        // were set, and the repeating timer at 250, 500, 750 and 1000.
        clock.advance(1000);
        QCOMPARE(fired, (QStringList{QStringLiteral("a"), QStringLiteral("b")}));
        QCOMPARE(ticks, 4);
    }

    void destroyedContextCancels()
    {
        FakeClock clock;
        bool fired = false;
        {
            QObject owner;
            clock.singleShot(10, &owner, [&] { fired = true; });
        }
        clock.advance(100);
        QVERIFY(!fired);
    }
};

SNIPVALE_TEST_MAIN(TestFakeClock)
#include "tst_fakeclock.moc"
