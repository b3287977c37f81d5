#include "library/librarystats.h"

#include "library/clipfetch.h"
#include "library/librarysources.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/storesaver.h"
#include "model/uuidtext.h"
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
    QThreadPool *pool = g_statsPool();
    pool->setMaxThreadCount(1);
    pool->setThreadPriority(QThread::LowPriority);
    return pool;
}

// The runs of rows of one computation, apart from the pool that runs the computation itself.
Q_GLOBAL_STATIC(QThreadPool, g_statsSpanPool)

QThreadPool *spanPool()
{
    QThreadPool *pool = g_statsSpanPool();
    pool->setMaxThreadCount(LibraryStats::kMaxSpans);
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
    watcher->setFuture(
        QtConcurrent::run(statsPool(), [store = m_store, now] { return computeSnapshot(store, now); }));
}

namespace {

// The most recent use of each app decides its place in the list and the bundle id it shows.
struct AppSeen
{
    qint64 lastUsedAt = 0;
    QString idText;
    qint64 row = 0;
    QString bundleID;
    qint64 count = 0;

    // In list order (lastUsedAt, id, row, newest first), whether this use comes before the other.
    bool before(const AppSeen &o) const
    {
        if (lastUsedAt != o.lastUsedAt)
            return lastUsedAt > o.lastUsedAt;
        if (idText != o.idText)
            return idText > o.idText;
        return row > o.row;
    }
};

// What one run of rows adds up to; every count but the total.
struct Partial
{
    StatsSnapshot counts;
    QHash<QString, AppSeen> apps;
};

const QStringList kStatsColumns{
    QStringLiteral("rowid"),     QStringLiteral("lastUsedAt"), QStringLiteral("id"),
    QStringLiteral("kindRaw"),   QStringLiteral("pinboardID"), QStringLiteral("isSensitive"),
    QStringLiteral("language"),  QStringLiteral("sourceApp"),  QStringLiteral("sourceBundleID"),
    QStringLiteral("deviceName")};

// One walk over a run of rows in row order (the order the file keeps them in), a batch after the last row
// of the one before, reading only the columns counted. An error ends the walk and keeps what was counted.
void countSpan(ModelContext *context, ClipRowSpan span, qint64 startOfDay, Partial &out)
{
    static const QHash<QString, QString> groupOfKind = [] {
        QHash<QString, QString> map;
        for (ClipGroup group : ClipGroups::all()) {
            for (ClipKind kind : ClipGroups::kinds(group))
                map.insert(ClipKinds::raw(kind), ClipGroups::raw(group));
        }
        return map;
    }();
    const QString textGroup = ClipGroups::raw(ClipGroup::Text);
    StatsSnapshot &s = out.counts;
    qint64 after = span.first - 1;
    for (;;) {
        ClipQuery q;
        q.andWhere(QStringLiteral("clips.rowid > ? AND clips.rowid <= ?"), {after, span.last});
        q.limited(LibraryStats::kBatch);
        const auto rows = context->fetchClipColumns(kStatsColumns, q);
        if (!rows)
            return;
        for (const QVariantList &row : *rows) {
            const qint64 rowId = row.at(0).toLongLong();
            after = std::max(after, rowId);
            const qint64 used = row.at(1).toLongLong();
            if (used >= startOfDay)
                ++s.today;
            const QString board = row.at(4).toString();
            if (!board.isEmpty()) {
                ++s.pinned;
                ++s.boards[board];
            }
            if (row.at(5).toLongLong() != 0)
                ++s.sensitive;
            if (row.at(6).toString() == QLatin1String("screenshot"))
                ++s.screenshots;
            const QString group = groupOfKind.value(row.at(3).toString(), textGroup);
            if (group != textGroup)
                ++s.groups[group];
            const QString device = row.at(9).toString();
            if (!device.isEmpty())
                ++s.devices[device];
            const QString app = row.at(7).toString();
            if (app.isEmpty())
                continue;
            const AppSeen seen{used, row.at(2).toString(), rowId, row.at(8).toString(), 1};
            auto it = out.apps.find(app);
            if (it == out.apps.end()) {
                out.apps.insert(app, seen);
                continue;
            }
            ++it->count;
            if (seen.before(*it)) {
                const qint64 n = it->count;
                *it = seen;
                it->count = n;
            }
        }
        if (rows->size() < LibraryStats::kBatch)
            return;
    }
}

template<typename K> void addCounts(QHash<K, qint64> &into, const QHash<K, qint64> &from)
{
    for (auto it = from.cbegin(); it != from.cend(); ++it)
        into[it.key()] += it.value();
}

StatsSnapshot combine(qint64 total, const QList<Partial> &parts)
{
    StatsSnapshot s;
    s.total = total;
    QHash<QString, AppSeen> apps;
    for (const Partial &p : parts) {
        s.today += p.counts.today;
        s.pinned += p.counts.pinned;
        s.sensitive += p.counts.sensitive;
        s.screenshots += p.counts.screenshots;
        addCounts(s.groups, p.counts.groups);
        addCounts(s.boards, p.counts.boards);
        addCounts(s.devices, p.counts.devices);
        for (auto it = p.apps.cbegin(); it != p.apps.cend(); ++it) {
            auto mine = apps.find(it.key());
            if (mine == apps.end()) {
                apps.insert(it.key(), it.value());
                continue;
            }
            const qint64 n = mine->count + it->count;
            if (it->before(*mine))
                *mine = *it;
            mine->count = n;
        }
    }
    // Text is what is left over, so clips of kinds no group lists count as text.
    qint64 sum = 0;
    for (auto it = s.groups.cbegin(); it != s.groups.cend(); ++it)
        sum += it.value();
    if (s.total - sum > 0)
        s.groups.insert(ClipGroups::raw(ClipGroup::Text), s.total - sum);

    QList<std::pair<QString, AppSeen>> ordered;
    for (auto it = apps.cbegin(); it != apps.cend(); ++it)
        ordered.append({it.key(), it.value()});
    std::sort(ordered.begin(), ordered.end(),
              [](const auto &a, const auto &b) { return a.second.before(b.second); });
    for (const auto &[name, seen] : ordered)
        s.apps.append({name, seen.bundleID, seen.count});
    return s;
}

qint64 startOfDayMs(const QDateTime &now)
{
    return now.toLocalTime().date().startOfDay().toMSecsSinceEpoch();
}

} // namespace

StatsSnapshot LibraryStats::computeSnapshot(ModelContext *context, const QDateTime &now)
{
    if (!context || !context->isOpen())
        return {};
    const qint64 total = context->countClips(ClipQuery()).value_or(0);
    Partial part;
    countSpan(context, {std::numeric_limits<qint64>::min() + 1, std::numeric_limits<qint64>::max()},
              startOfDayMs(now), part);
    return combine(total, {part});
}

StatsSnapshot LibraryStats::computeSnapshot(const std::shared_ptr<ModelStore> &store, const QDateTime &now)
{
    if (!store)
        return {};
    auto context = store->newContext();
    if (!context->isOpen())
        return {};
    const qint64 total = context->countClips(ClipQuery()).value_or(0);
    const auto spans = clipRowSpans(context.get(), kMaxSpans, kBatch * 4);
    if (!spans)
        return combine(total, {});
    const qint64 startOfDay = startOfDayMs(now);
    QList<QFuture<Partial>> futures;
    for (const ClipRowSpan &span : *spans) {
        futures << QtConcurrent::run(spanPool(), [store, span, startOfDay] {
            Partial part;
            auto own = store->newContext();
            if (own->isOpen())
                countSpan(own.get(), span, startOfDay, part);
            return part;
        });
    }
    QList<Partial> parts;
    for (auto &future : futures)
        parts << future.result();
    return combine(total, parts);
}
