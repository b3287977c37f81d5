#pragma once

#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "platform/background.h"

#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

// Reads the store on a thread of its own through a short-lived connection, one read at a time, for an owner
// on the main thread. A read asked for while one runs is asked again once that one ends (its own answer is
// then dropped: it is older), and a read the owner overtook with one of its own on the main thread is
// dropped too.
template<typename Result> class BackgroundStoreRead
{
public:
    BackgroundStoreRead() { m_pool.setMaxThreadCount(1); }

    bool isRunning() const { return m_running; }
    // The owner read the store itself: whatever a read on its way brings back is older.
    void overtake() { ++m_generation; }

    // done gets the answer (none when the connection or the read failed) on context's thread, unless the
    // read was overtaken; again is called in its place when another read was asked for meanwhile.
    void start(QObject *context, std::shared_ptr<ModelStore> store,
               std::function<std::optional<Result>(ModelContext *)> read,
               std::function<void(std::optional<Result>)> done, std::function<void()> again)
    {
        if (m_running) {
            m_again = true;
            return;
        }
        m_running = true;
        const quint64 generation = ++m_generation;
        runInBackground(
            &m_pool, context,
            [store = std::move(store), read = std::move(read)]() -> std::optional<Result> {
                // A connection for each read: a lasting one would hold the store open when it is closed.
                const std::unique_ptr<ModelContext> connection = store->newContext();
                if (!connection || !connection->isOpen())
                    return std::nullopt;
                return read(connection.get());
            },
            [this, generation, done = std::move(done),
             again = std::move(again)](std::optional<Result> answer) {
                m_running = false;
                if (std::exchange(m_again, false)) {
                    again();
                    return;
                }
                if (generation == m_generation)
                    done(std::move(answer));
            });
    }

private:
    QThreadPool m_pool;
    quint64 m_generation = 0;
    bool m_running = false;
    bool m_again = false;
};
