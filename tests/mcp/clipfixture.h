#pragma once

// A clip service on a store of its own, with a fake clock, for the tool and intent tests.

#include "clips/clipservice.h"
#include "clips/spotlightindex.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeyvaluestore.h"
#include "platform/fake/fakesearchindex.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFuture>
#include <QSemaphore>
#include <QTemporaryDir>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <optional>
#include <utility>

struct ClipFixture
{
    QTemporaryDir dir;
    std::unique_ptr<Defaults> defaults;
    FakeKeyValueStore kvs;
    FakeClock clock{QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC)};
    std::unique_ptr<SettingsStore> settings;
    std::shared_ptr<ModelStore> store;
    FakeSearchIndex index;
    std::unique_ptr<ClipService> service;

    ClipFixture()
    {
        defaults = std::make_unique<Defaults>(dir.filePath(QStringLiteral("config")));
        Defaults::setStandard(defaults.get());
        settings = std::make_unique<SettingsStore>(defaults.get(), &kvs, &clock);
        store = ModelStore::openFile(dir.filePath(QStringLiteral("data/SnipvaleData.sqlite")), nullptr);
        Spotlight::setIndex(&index);
        ClipService::Options options;
        options.store = store;
        options.settings = settings.get();
        options.clock = &clock;
        service = std::make_unique<ClipService>(options);
    }
    ~ClipFixture()
    {
        settle();
        service.reset();
        Spotlight::setIndex(nullptr);
        Defaults::setStandard(nullptr);
    }

    static void settle()
    {
        for (int i = 0; i < 10; ++i) {
            QThreadPool::globalInstance()->waitForDone(2000);
            ClipService::utilityPool()->waitForDone(2000);
            QCoreApplication::processEvents();
        }
    }

    // A clip last used ageMs before now; more fields through the callback.
    ClipItem seed(const QString &text, qint64 ageMs = 0, std::function<void(ClipItem &)> edit = {})
    {
        ClipItem clip;
        clip.text = text;
        clip.createdAt = clip.lastUsedAt = clock.now().addMSecs(-ageMs);
        if (edit)
            edit(clip);
        service->mainContext()->insert(clip);
        return clip;
    }
    Pinboard board(const QString &name, qint64 order)
    {
        Pinboard b(name, QStringLiteral("pin.fill"), QStringLiteral("#12A37F"), order);
        service->mainContext()->insert(b);
        return b;
    }
};

template<typename T> inline T awaitFuture(QFuture<T> future)
{
    QDeadlineTimer deadline(10000);
    while (!future.isFinished() && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return future.result();
}

// Waits for an answer that a callback puts into answer; stops the test run when none comes.
template<typename T> inline T awaitAnswer(const std::optional<T> &answer, const char *who)
{
    QDeadlineTimer deadline(20000);
    while (!answer && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    if (!answer)
        qFatal("%s never answered", who);
    return *answer;
}

// Holds every thread of a pool until opened (at the latest when the gate goes), so that work queued on the
// pool meanwhile waits: what a caller does before that work has run shows.
class PoolGate
{
public:
    explicit PoolGate(QThreadPool *pool)
        : m_threads(pool->maxThreadCount())
    {
        for (int i = 0; i < m_threads; ++i)
            pool->start([gate = m_gate] { gate->acquire(); });
    }
    ~PoolGate() { open(); }
    void open()
    {
        if (!std::exchange(m_open, true))
            m_gate->release(m_threads);
    }

private:
    // Shared with the held threads, which may still be leaving acquire() when the gate is gone.
    std::shared_ptr<QSemaphore> m_gate = std::make_shared<QSemaphore>();
    int m_threads;
    bool m_open = false;
};
