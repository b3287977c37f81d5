#pragma once

#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <utility>

// Runs fn in a later turn of the event loop, as the real backends answer, unless owner is destroyed first
// or a context was given and is destroyed first. The fakes use it so that callers cannot come to rely on
// answers that arrive inside the call.
template<typename Fn> void runLater(QObject *owner, QObject *context, Fn &&fn)
{
    QMetaObject::invokeMethod(
        owner,
        [context = QPointer<QObject>(context), hadContext = context != nullptr,
         fn = std::forward<Fn>(fn)]() mutable {
            if (hadContext && !context)
                return;
            fn();
        },
        Qt::QueuedConnection);
}
