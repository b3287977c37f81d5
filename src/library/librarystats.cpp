#include "library/librarystats.h"

#include "library/librarysources.h"
#include "library/storeconnection.h"
#include "model/modelstore.h"
#include "model/storesaver.h"
#include "platform/clock.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent>

#include <algorithm>

#include <utility>

namespace {

// Counting is background work that nobody waits for: a low-priority thread of its own. Nothing waits for
// this pool at exit either, so a computation may end after the application object is gone; its result
// comes back through a watcher owned by the statistics, never through the application object.
Q_GLOBAL_STATIC(QThreadPool, g_statsPool)

QThreadPool *statsPool()
{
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
    watcher->setFuture(QtConcurrent::run(statsPool(), [store = m_store, now, previous = m_value] {
        return computeSnapshot(store, now, previous);
    }));
}

namespace {

// The first column of the first row, or 0 when the count failed.
qint64 countOf(StoreConnection &db, const QByteArray &sql, const QVariantList &bindings = {})
{
    StoreConnection::Statement q(db, sql);
    return q.bind(bindings) && q.next() ? q.integer(0) : 0;
}

// Rows of a key and its count, added into the map. An error ends the rows and keeps those read; false then.
bool addCountsByKey(StoreConnection &db, const QByteArray &sql, const QVariantList &bindings,
                    QHash<QString, qint64> &into)
{
    StoreConnection::Statement q(db, sql);
    if (!q.bind(bindings))
        return false;
    bool failed = false;
    while (q.next(&failed))
        into[q.text(0)] += q.integer(1);
    return !failed;
}

// Nearly every clip comes from this computer, so its device is not counted on the index but taken as the
// rest: all clips but those without a device and those of the others, which lie on either side of it.
// The device that held the most clips last time is the guess; a wrong one only costs the time it saves.
void countDevices(StoreConnection &db, const QString &largest, StatsSnapshot &s)
{
    if (largest.isEmpty()) {
        addCountsByKey(db, "SELECT deviceName, count(*) FROM clips WHERE deviceName > '' GROUP BY deviceName",
                       {}, s.devices);
        return;
    }
    const bool below = addCountsByKey(
        db,
        "SELECT deviceName, count(*) FROM clips WHERE deviceName > '' AND deviceName < ? GROUP BY deviceName",
        {largest}, s.devices);
    const bool above = addCountsByKey(
        db, "SELECT deviceName, count(*) FROM clips WHERE deviceName > ? GROUP BY deviceName", {largest},
        s.devices);
    StoreConnection::Statement none(db, "SELECT count(*) FROM clips WHERE deviceName = ''");
    if (!below || !above || !none.next())
        return;
    qint64 rest = s.total - none.integer(0);
    for (qint64 n : std::as_const(s.devices))
        rest -= n;
    if (rest > 0)
        s.devices.insert(largest, rest);
}

// Every group but text counted by its kinds, on the index of kinds: text, by far the most clips, is read
// not at all but taken as the rest, so that clips of kinds no group lists count as text too.
void countGroups(StoreConnection &db, StatsSnapshot &s)
{
    QHash<QString, QString> groupOfKind;
    QVariantList kinds;
    QByteArray marks;
    for (ClipGroup group : ClipGroups::all()) {
        if (group == ClipGroup::Text)
            continue;
        for (ClipKind kind : ClipGroups::kinds(group)) {
            groupOfKind.insert(ClipKinds::raw(kind), ClipGroups::raw(group));
            kinds << ClipKinds::raw(kind);
            marks.append(marks.isEmpty() ? "?" : ", ?");
        }
    }
    QHash<QString, qint64> byKind;
    addCountsByKey(db,
                   "SELECT kindRaw, count(*) FROM clips WHERE kindRaw IN (" + marks + ") GROUP BY kindRaw",
                   kinds, byKind);
    qint64 sum = 0;
    for (auto it = byKind.cbegin(); it != byKind.cend(); ++it) {
        s.groups[groupOfKind.value(it.key())] += it.value();
        sum += it.value();
    }
    if (s.total - sum > 0)
        s.groups.insert(ClipGroups::raw(ClipGroup::Text), s.total - sum);
}

// Each app's count from its index, then the bundle id of its most recently used clip, which also places
// the app in the list: one step into that index per app.
void countApps(StoreConnection &db, StatsSnapshot &s)
{
    StoreConnection::Statement q(
        db,
        "SELECT apps.sourceApp, apps.n, clips.sourceBundleID"
        " FROM (SELECT sourceApp, count(*) AS n FROM clips WHERE sourceApp > '' GROUP BY sourceApp) AS apps"
        " JOIN clips ON clips.rowid = (SELECT newest.rowid FROM clips AS newest"
        " WHERE newest.sourceApp = apps.sourceApp"
        " ORDER BY newest.lastUsedAt DESC, newest.id DESC, newest.rowid DESC LIMIT 1)"
        " ORDER BY clips.lastUsedAt DESC, clips.id DESC, clips.rowid DESC");
    while (q.next())
        s.apps.append({q.text(0), q.text(2), q.integer(1)});
}

QString largestKey(const QHash<QString, qint64> &counts)
{
    const auto it = std::max_element(counts.cbegin(), counts.cend());
    return it == counts.cend() ? QString() : it.key();
}

qint64 startOfDayMs(const QDateTime &now)
{
    return now.toLocalTime().date().startOfDay().toMSecsSinceEpoch();
}

} // namespace

StatsSnapshot LibraryStats::computeSnapshot(const std::shared_ptr<ModelStore> &store, const QDateTime &now,
                                            const StatsSnapshot &previous)
{
    if (!store)
        return {};
    // Counts on the store's indexes, all of one saved state; the texts and pictures are never read.
    StoreConnection db(store->path());
    if (!db.begin())
        return {};
    StatsSnapshot s;
    s.total = countOf(db, "SELECT count(*) FROM clips");
    s.today = countOf(db, "SELECT count(*) FROM clips WHERE lastUsedAt >= ?", {startOfDayMs(now)});
    // The conditions are the ones the partial indexes of these clips name, written out so that they serve.
    // A key "> ''" is any key but the empty one, asked as a range so that its index is entered past the
    // clips without one rather than read from the start.
    s.sensitive = countOf(db, "SELECT count(*) FROM clips WHERE isSensitive <> 0");
    s.screenshots = countOf(db, "SELECT count(*) FROM clips WHERE language = 'screenshot'");
    addCountsByKey(db, "SELECT pinboardID, count(*) FROM clips WHERE pinboardID > '' GROUP BY pinboardID", {},
                   s.boards);
    for (qint64 n : std::as_const(s.boards))
        s.pinned += n;
    countDevices(db, largestKey(previous.devices), s);
    countGroups(db, s);
    countApps(db, s);
    return s;
}
