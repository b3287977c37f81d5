#include "snipvaletest.h"

#include "platform/background.h"

#include <QSemaphore>
#include <QThread>

#include <atomic>

// Work that reports back on the main thread. With futures that a worker finishes, Qt 6.4 runs a
// continuation attached at the same moment twice, the second time with a promise already moved away
// (a crash in QFutureInterfaceBase::reportStarted()); many short jobs make that moment likely.
class TestBackground : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void everyContinuationRunsOnceOnTheMainThread()
    {
        QObject context;
        constexpr int jobs = 50'000;
        int ran = 0;
        int elsewhere = 0;
        std::atomic<int> worked{0};
        for (int i = 0; i < jobs; ++i) {
            futureInBackground(nullptr, [&worked, i] {
                worked.fetch_add(1);
                return i;
            }).then(&context, [&](int) {
                ++ran;
                elsewhere += QThread::currentThread() != context.thread();
            });
            if (i % 256 == 0)
                QCoreApplication::processEvents();
        }
        QDeadlineTimer deadline(60'000);
        while (ran < jobs && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(worked.load(), jobs);
        QCOMPARE(ran, jobs);
        QCOMPARE(elsewhere, 0);
    }

    void reportsOnlyWhileTheContextLives()
    {
        int reported = 0;
        auto *context = new QObject;
        QSemaphore started;
        QSemaphore release;
        runInBackground(
            nullptr, context,
            [&] {
                started.release();
                release.acquire();
                return 1;
            },
            [&](int) { ++reported; });
        started.acquire();
        delete context;
        release.release();
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(reported, 0);

        QObject alive;
        bool voidReported = false;
        runInBackground(
            nullptr, &alive, [] {}, [&] { voidReported = true; });
        QTRY_VERIFY(voidReported);
    }
};

SNIPVALE_TEST_MAIN(TestBackground)
#include "tst_background.moc"
