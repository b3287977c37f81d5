#pragma once

#include <QCoreApplication>
#include <QFuture>
#include <QFutureWatcher>
#include <QPointer>
#include <QPromise>
#include <QThreadPool>
#include <QtConcurrent>

#include <QMutex>

#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

// Background work that reports back on the main thread.
//
// Qt 6.4 can run a continuation attached with then(context, …) twice when another thread finishes the
// future while the main thread attaches it; the second run finds its promise moved away and crashes in
// QFutureInterfaceBase::reportStarted(). Work started here never finishes a future on another thread.

// Runs work on the pool (the global one when null); done(result) runs on the main thread afterwards, unless
// context is gone by then.
template<typename Work, typename Done>
void runInBackground(QThreadPool *pool, QObject *context, Work work, Done done)
{
    using Result = std::invoke_result_t<Work>;
    if (!pool)
        pool = QThreadPool::globalInstance();
    QPointer<QObject> guard(context);
    pool->start([guard, work = std::move(work), done = std::move(done)]() mutable {
        QCoreApplication *app = QCoreApplication::instance();
        if constexpr (std::is_void_v<Result>) {
            work();
            if (app)
                QMetaObject::invokeMethod(
                    app,
                    [guard, done]() mutable {
                        if (guard)
                            done();
                    },
                    Qt::QueuedConnection);
        } else {
            auto result = std::make_shared<std::optional<Result>>(work());
            if (app)
                QMetaObject::invokeMethod(
                    app,
                    [guard, done, result]() mutable {
                        if (guard)
                            done(std::move(**result));
                    },
                    Qt::QueuedConnection);
        }
    });
}

// The same as a future, finished on the main thread: every then() attached on the main thread is safe on
// it. The result arrives through the main event loop, so the main thread must not block on the future
// (result(), waitForFinished()); it continues it instead.
template<typename Work>
auto futureInBackground(QThreadPool *pool, Work work) -> QFuture<std::invoke_result_t<Work>>
{
    using Result = std::invoke_result_t<Work>;
    if (!QCoreApplication::instance())
        return QtConcurrent::run(pool ? pool : QThreadPool::globalInstance(), std::move(work));
    auto promise = std::shared_ptr<QPromise<Result>>(new QPromise<Result>, [](QPromise<Result> *dropped) {
        // An answer still undelivered when the application is gone was dropped with its event loop. Finishing
        // the promise now would run continuations whose receivers are gone (a debug build of Qt 6.4 asserts
        // on them), so it is kept, unfinished, until the process ends.
        if (!QCoreApplication::instance() && !dropped->future().isFinished()) {
            static QMutex lock;
            static auto *kept = new std::vector<void *>;
            const QMutexLocker locked(&lock);
            kept->push_back(dropped);
            return;
        }
        delete dropped;
    });
    promise->start();
    QFuture<Result> future = promise->future();
    if constexpr (std::is_void_v<Result>) {
        runInBackground(pool, QCoreApplication::instance(), std::move(work),
                        [promise] { promise->finish(); });
    } else {
        runInBackground(pool, QCoreApplication::instance(), std::move(work), [promise](Result result) {
            promise->addResult(std::move(result));
            promise->finish();
        });
    }
    return future;
}

// done(future) runs on the main thread once future has finished (with a result, or cancelled because its
// promise was dropped), unless context is gone by then. For futures that may outlive their receiver: Qt 6.4's
// then(context, …) still runs when context was destroyed first, and asserts on it in a debug build.
template<typename T, typename Done>
void whenFinished(QObject *context, const QFuture<T> &future, Done done)
{
    auto *watcher = new QFutureWatcher<T>(context);
    QObject::connect(watcher, &QFutureWatcherBase::finished, context,
                     [watcher, done = std::move(done)]() mutable {
                         watcher->deleteLater();
                         done(watcher->future());
                     });
    watcher->setFuture(future);
}
