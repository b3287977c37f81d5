#include "library/librarystats.h"

#include "library/librarysources.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/storesaver.h"
#include "model/uuidtext.h"
#include "platform/clock.h"

#include <QFutureWatcher>
#include <QPointer>
#include <QtConcurrent>

namespace {

// Counting is background work that nobody waits for: a low-priority thread of its own.
Q_GLOBAL_STATIC(QThreadPool, g_statsPool)

QThreadPool *statsPool()
{
    QThreadPool *pool = g_statsPool();
    pool->setMaxThreadCount(1);
    pool->setThreadPriority(QThread::LowPriority);
    return pool;
}

} // namespace

LibraryStats::LibraryStats(std::shared_ptr<ModelStore> store, StoreSaver *revision, Clock *clock, QObject *parent)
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
    if (revision)
        connect(revision, &StoreSaver::revisionChanged, this, &LibraryStats::onRevision);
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
    watcher->setFuture(QtConcurrent::run(statsPool(), [store = m_store, now] {
        auto context = store->newContext();
        return computeSnapshot(context.get(), now);
    }));
}

StatsSnapshot LibraryStats::computeSnapshot(ModelContext *context, const QDateTime &now)
{
    StatsSnapshot s;
    if (!context || !context->isOpen())
        return s;
    s.total = context->countClips(ClipQuery()).value_or(0);
    const qint64 startOfDay = now.toLocalTime().date().startOfDay().toMSecsSinceEpoch();

    QHash<QString, QString> groupOfKind;
    for (ClipGroup group : ClipGroups::all()) {
        for (ClipKind kind : ClipGroups::kinds(group))
            groupOfKind.insert(ClipKinds::raw(kind), ClipGroups::raw(group));
    }
    const QString textGroup = ClipGroups::raw(ClipGroup::Text);

    // The most recent use of each app decides its place in the list and the bundle id it shows.
    struct AppSeen
    {
        qint64 lastUsedAt;
        QString idText;
        qint64 row;
        QString bundleID;
        qint64 count;
    };
    QHash<QString, AppSeen> apps;

    // One walk over the rows in row order (the order the file keeps them in), a batch after the last row of
    // the one before, reading only the columns counted. An error ends the walk and keeps what was counted.
    const QStringList columns{QStringLiteral("rowid"), QStringLiteral("lastUsedAt"), QStringLiteral("id"),
                              QStringLiteral("kindRaw"), QStringLiteral("pinboardID"), QStringLiteral("isSensitive"),
                              QStringLiteral("language"), QStringLiteral("sourceApp"), QStringLiteral("sourceBundleID"),
                              QStringLiteral("deviceName")};
    qint64 after = std::numeric_limits<qint64>::min();
    for (;;) {
        ClipQuery q;
        q.andWhere(QStringLiteral("clips.rowid > ?"), {after});
        q.limited(kBatch);
        const auto rows = context->fetchClipColumns(columns, q);
        if (!rows)
            break;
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
            const QString idText = row.at(2).toString();
            auto it = apps.find(app);
            if (it == apps.end()) {
                apps.insert(app, {used, idText, rowId, row.at(8).toString(), 1});
                continue;
            }
            ++it->count;
            const bool newer = used != it->lastUsedAt ? used > it->lastUsedAt
                : idText != it->idText                ? idText > it->idText
                                                      : rowId > it->row;
            if (newer) {
                it->lastUsedAt = used;
                it->idText = idText;
                it->row = rowId;
                it->bundleID = row.at(8).toString();
            }
        }
        if (rows->size() < kBatch)
            break;
    }

    // Text is what is left over, so clips of kinds no group lists count as text.
    qint64 sum = 0;
    for (auto it = s.groups.cbegin(); it != s.groups.cend(); ++it)
        sum += it.value();
    if (s.total - sum > 0)
        s.groups.insert(textGroup, s.total - sum);

    QList<std::pair<QString, AppSeen>> ordered;
    for (auto it = apps.cbegin(); it != apps.cend(); ++it)
        ordered.append({it.key(), it.value()});
    std::sort(ordered.begin(), ordered.end(), [](const auto &a, const auto &b) {
        if (a.second.lastUsedAt != b.second.lastUsedAt)
            return a.second.lastUsedAt > b.second.lastUsedAt;
        if (a.second.idText != b.second.idText)
            return a.second.idText > b.second.idText;
        return a.second.row > b.second.row;
    });
    for (const auto &[name, seen] : ordered)
        s.apps.append({name, seen.bundleID, seen.count});
    return s;
}
