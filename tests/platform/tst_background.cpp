#include "snipvaletest.h"

#include "platform/background.h"

#include <QProcess>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <thread>

namespace {

// The child run of droppedAnswersAtExitRunNoContinuation: work whose answer comes after the application is
// gone, its future continued on a receiver that goes with the application.
int exitWhileWorking(int argc, char *argv[])
{
    QSemaphore release;
    // The application's end waits for the pool: the last answers come while it waits, with no application.
    std::thread later([&release] {
        QThread::msleep(300);
        release.release(4);
    });
    {
        QCoreApplication app(argc, argv);
        QObject receiver;
        for (int i = 0; i < 8; ++i) {
            futureInBackground(nullptr, [&release] {
                release.acquire();
                return 1;
            }).then(&receiver, [](int) { std::abort(); });
        }
        // These answers are posted and dropped with the event loop.
        release.release(4);
        QThread::msleep(100);
    }
    later.join();
    return 0;
}

} // namespace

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

    void droppedAnswersAtExitRunNoContinuation()
    {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--exit-while-working")});
        QVERIFY(child.waitForFinished(60'000));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);
    }
};

int main(int argc, char *argv[])
{
    if (argc == 2 && qstrcmp(argv[1], "--exit-while-working") == 0)
        return exitWhileWorking(argc, argv);
    SNIPVALE_TEST_RUN(QGuiApplication, TestBackground)
}
#include "tst_background.moc"
