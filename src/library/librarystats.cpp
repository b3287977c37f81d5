#include "library/librarystats.h"

#include "library/librarysources.h"
#include "library/librarystatscounts.h"
#include "model/modelstore.h"
#include "model/storesaver.h"
#include "platform/clock.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent>

#include <utility>

namespace {

// Counting is background work that nobody waits for: a low-priority thread of its own. Nothing waits for
// this pool at exit either, so a computation may end after the application object is gone; its result
// comes back through a watcher owned by the statistics, never through the application object.
Q_GLOBAL_STATIC(QThreadPool, g_statsPool)

QThreadPool *statsPool()
{
    static const bool waitsAtExit = [] {
        // A count still running when the application object goes must end before anything it reads is torn
        // down.
        qAddPostRoutine([] {
            if (g_statsPool.exists())
                g_statsPool()->waitForDone();
        });
        return true;
    }();
    Q_UNUSED(waitsAtExit);
    QThreadPool *pool = g_statsPool();
    pool->setMaxThreadCount(1);
    pool->setThreadPriority(QThread::LowPriority);
    return pool;
}

} // namespace

LibraryStats::LibraryStats(std::shared_ptr<ModelStore> store, StoreSaver *revision, Clock *clock,
                           QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
    , m_clock(clock ? clock : Clock::system())
    , m_counts(std::make_shared<LibraryStatsCounts>())
{
    m_throttle = m_clock->createTimer(this);
    m_throttle->setSingleShot(true);
    m_throttle->setInterval(kThrottleMs);
    connect(m_throttle, &ClockTimer::timeout, this, [this] {
        // The end of an interval: the changes that came during it give one delivery, which opens the next.
        if (!m_pendingTrigger)
            return;
        m_pendingTrigger = false;
        m_throttle->start();
        recompute();
    });
    m_saver = revision;
    if (revision) {
        connect(revision, &StoreSaver::revisionChanged, this, &LibraryStats::onRevision);
        connect(revision, &StoreSaver::saveFailed, this, [this] { m_saveFailed = true; });
        connect(revision, &StoreSaver::saved, this, [this] {
            if (std::exchange(m_saveFailed, false))
                trigger();
        });
    }
    recompute();
}

LibraryStats::~LibraryStats() = default;

LibraryStats *LibraryStats::shared()
{
    static QPointer<LibraryStats> instance;
    if (!instance) {
        const LibrarySources &s = LibrarySources::shared();
        instance = new LibraryStats(s.store, s.revision, s.clock, QCoreApplication::instance());
    }
    return instance;
}

void LibraryStats::onRevision()
{
    // The counts read a connection of their own, which sees only what the main context has committed. A
    // change marked for saving is saved on a later turn of the event loop, queued before the revision moved:
    // a call queued now comes after that save.
    if (m_saver && m_saver->savePending()) {
        if (!std::exchange(m_waitingForSave, true)) {
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_waitingForSave = false;
                    trigger();
                },
                Qt::QueuedConnection);
        }
        return;
    }
    trigger();
}

void LibraryStats::trigger()
{
    if (m_throttle->isActive()) {
        m_pendingTrigger = true;
        return;
    }
    m_throttle->start();
    recompute();
}

qint64 LibraryStats::groupCount(ClipGroup group, const QHash<QString, qint64> &groups)
{
    return groups.value(ClipGroups::raw(group), 0);
}

void LibraryStats::recompute()
{
    if (m_running) {
        m_dirty = true;
        return;
    }
    if (!m_store)
        return;
    m_running = true;
    const QDateTime now = m_clock->now();
    auto *watcher = new QFutureWatcher<StatsSnapshot>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher] {
        m_value = watcher->result();
        watcher->deleteLater();
        m_running = false;
        ++m_computations;
        Q_EMIT valueChanged();
        if (m_dirty) {
            m_dirty = false;
            recompute();
        }
    });
    watcher->setFuture(QtConcurrent::run(
        statsPool(), [store = m_store, now, counts = m_counts] { return counts->update(store, now); }));
}

StatsSnapshot LibraryStats::computeSnapshot(const std::shared_ptr<ModelStore> &store, const QDateTime &now)
{
    LibraryStatsCounts counts;
    return counts.update(store, now);
}
