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
    auto count = [&](const QString &where, const QVariantList &values = {}) {
        ClipQuery q;
        if (!where.isEmpty())
            q.andWhere(where, values);
        return context->countClips(q).value_or(0);
    };
    const qint64 startOfDay = now.toLocalTime().date().startOfDay().toMSecsSinceEpoch();
    s.total = count({});
    s.today = count(QStringLiteral("lastUsedAt >= ?"), {startOfDay});
    s.pinned = count(QStringLiteral("pinboardID <> ''"));
    s.sensitive = count(QStringLiteral("isSensitive <> 0"));
    s.screenshots = count(QStringLiteral("language = ?"), {QStringLiteral("screenshot")});

    // Text is what is left over, so clips of kinds no group lists count as text.
    qint64 sum = 0;
    for (ClipGroup group : ClipGroups::all()) {
        if (group == ClipGroup::Text)
            continue;
        QStringList marks;
        QVariantList kinds;
        for (ClipKind kind : ClipGroups::kinds(group)) {
            marks << QStringLiteral("?");
            kinds << ClipKinds::raw(kind);
        }
        const qint64 n = count(QStringLiteral("kindRaw IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')'), kinds);
        if (n > 0)
            s.groups.insert(ClipGroups::raw(group), n);
        sum += n;
    }
    if (s.total - sum > 0)
        s.groups.insert(ClipGroups::raw(ClipGroup::Text), s.total - sum);

    // Both enumerations walk the list in order, each batch after the last row of the one before; an error
    // ends the walk and keeps what was counted.
    auto enumerate = [&](const QString &where, const QStringList &columns, auto &&visit) {
        const QStringList keyed = QStringList{QStringLiteral("lastUsedAt"), QStringLiteral("id"), QStringLiteral("rowid")}
            + columns;
        std::optional<QVariantList> last;
        for (;;) {
            ClipQuery q = ClipQuery::all(ClipQuery::Sort::RecentFirst);
            if (!where.isEmpty())
                q.andWhere(where);
            if (last)
                q.andWhere(QStringLiteral("(lastUsedAt, id, clips.rowid) < (?, ?, ?)"), {last->at(0), last->at(1), last->at(2)});
            q.limited(kBatch);
            const auto rows = context->fetchClipColumns(keyed, q);
            if (!rows)
                return;
            for (const QVariantList &row : *rows)
                visit(row);
            if (rows->size() < kBatch)
                return;
            last = rows->last();
        }
    };
    enumerate(QStringLiteral("pinboardID <> ''"), {QStringLiteral("pinboardID")},
              [&](const QVariantList &row) { ++s.boards[row.at(3).toString()]; });

    QHash<QString, qsizetype> appIndex;
    enumerate({}, {QStringLiteral("sourceApp"), QStringLiteral("sourceBundleID"), QStringLiteral("deviceName")},
              [&](const QVariantList &row) {
                  const QString app = row.at(3).toString();
                  const QString device = row.at(5).toString();
                  if (!device.isEmpty())
                      ++s.devices[device];
                  if (app.isEmpty())
                      return;
                  auto it = appIndex.constFind(app);
                  if (it == appIndex.constEnd()) {
                      it = appIndex.insert(app, s.apps.size());
                      s.apps.append({app, row.at(4).toString(), 0});
                  }
                  ++s.apps[*it].count;
              });
    return s;
}
