#pragma once

#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "platform/background.h"

#include <QObject>
#include <QThreadPool>

#include <functional>
#include <memory>

// Store reads for AI clients and the desktop's intents: each on a connection of its own, off the main
// thread, answered on the main thread. A connection sees only what was saved, so the caller saves the main
// context's changes first.
namespace BackgroundRead {

// Two threads at most: a burst of AI requests must not crowd out the app's own background work.
QThreadPool *pool();

// Runs work with a fresh context (nullptr when the store could not be opened) and hands its result to done
// on receiver's thread; nothing is handed on once receiver is gone.
template<typename T>
void run(const std::shared_ptr<ModelStore> &store, QObject *receiver, std::function<T(ModelContext *)> work,
         std::function<void(const T &)> done)
{
    runInBackground(
        pool(), receiver,
        [store, work = std::move(work)] {
            const std::unique_ptr<ModelContext> context = store ? store->newContext() : nullptr;
            return work(context && context->isOpen() ? context.get() : nullptr);
        },
        [done = std::move(done)](const T &result) { done(result); });
}

} // namespace BackgroundRead
