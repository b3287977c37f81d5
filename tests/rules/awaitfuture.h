#pragma once

#include "platform/fake/fakeclock.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFuture>

// Spins the event loop until a future is done, so that continuations on the main thread run; a future that
// never finishes ends the test. With a fake clock, time moves on while waiting.
template<typename T> T awaitFuture(QFuture<T> future, FakeClock *advance = nullptr, int timeoutMs = 20000)
{
    QDeadlineTimer deadline(timeoutMs);
    while (!future.isFinished() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (advance)
            advance->advance(500);
    }
    if (!future.isFinished())
        qFatal("a future never finished");
    return future.result();
}
