#include "library/librarystore.h"

#include "library/searchscan.h"
#include "model/clipkind.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/storesaver.h"
#include "platform/clock.h"

#include <QFutureWatcher>
#include <QSet>
#include <QtConcurrent>

LibraryStore::LibraryStore(const LibrarySources &sources, const LibraryFilter &filter,
                           std::optional<qint64> pageSizeOverride, std::optional<PagingMode> modeOverride,
                           QObject *parent)
    : QObject(parent)
    , m_sources(sources)
    , m_filter(filter)
    , m_pageSizeOverride(pageSizeOverride)
    , m_modeOverride(modeOverride)
    , m_scan(&LibraryStore::defaultScan)
{
    if (!m_sources.clock)
        m_sources.clock = Clock::system();
    m_loaded = pageSize();
    m_reloadTimer = m_sources.clock->createTimer(this);
    m_reloadTimer->setSingleShot(true);
    m_reloadTimer->setInterval(kReloadDelayMs);
    connect(m_reloadTimer, &ClockTimer::timeout, this, &LibraryStore::onStoreChanged);
    m_searchTimer = m_sources.clock->createTimer(this);
    m_searchTimer->setSingleShot(true);
    m_searchTimer->setInterval(kSearchDelayMs);
    connect(m_searchTimer, &ClockTimer::timeout, this,
            [this] { startScan(m_generation, m_scanFlag, m_pendingQuery); });
    if (m_sources.revision) {
        // A burst of writes gives one reload, 80 ms after its last change.
        connect(m_sources.revision, &StoreSaver::revisionChanged, this, [this] { m_reloadTimer->start(); });
    }
    reload();
}

LibraryStore::LibraryStore(const LibraryFilter &filter, std::optional<qint64> pageSizeOverride,
                           std::optional<PagingMode> modeOverride, QObject *parent)
    : LibraryStore(LibrarySources::shared(), filter, pageSizeOverride, modeOverride, parent)
{ }

LibraryStore::~LibraryStore()
{
    // A scan still running stops at its next clip; its result has nowhere to go.
    if (m_scanFlag)
        m_scanFlag->cancel();
}

ClipQuery LibraryStore::fetchDescriptor(const LibraryFilter &filter,
                                        const std::optional<ClipDateRange> &range, bool includePinned)
{
    return fetchDescriptor(filter, range, includePinned, QDateTime::currentDateTime());
}

ClipQuery LibraryStore::fetchDescriptor(const LibraryFilter &filter,
                                        const std::optional<ClipDateRange> &range, bool includePinned,
                                        const QDateTime &now)
{
    ClipQuery q;
    switch (filter.filterCase()) {
    case LibraryFilter::Case::Group: {
        QStringList marks;
        QVariantList kinds;
        for (ClipKind kind : ClipGroups::kinds(filter.clipGroup())) {
            marks << QStringLiteral("?");
            kinds << ClipKinds::raw(kind);
        }
        q.andWhere(QStringLiteral("kindRaw IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')'), kinds);
        break;
    }
    case LibraryFilter::Case::App:
        q.andWhere(QStringLiteral("sourceApp = ?"), {filter.payload()});
        break;
    case LibraryFilter::Case::Device:
        q.andWhere(QStringLiteral("deviceName = ?"), {filter.payload()});
        break;
    case LibraryFilter::Case::Pinboard:
        q.andWhere(QStringLiteral("pinboardID = ?"), {filter.payload()});
        break;
    case LibraryFilter::Case::Today:
        q.andWhere(QStringLiteral("lastUsedAt >= ?"),
                   {now.toLocalTime().date().startOfDay().toMSecsSinceEpoch()});
        break;
    case LibraryFilter::Case::Pinned:
        q.andWhere(QStringLiteral("pinboardID <> ''"));
        break;
    case LibraryFilter::Case::Sensitive:
        q.andWhere(QStringLiteral("isSensitive <> 0"));
        break;
    case LibraryFilter::Case::Screenshots:
        q.andWhere(QStringLiteral("language = ?"), {QStringLiteral("screenshot")});
        break;
    case LibraryFilter::Case::All:
    case LibraryFilter::Case::Snippets:
        break;
    }
    const ClipQuery window = range ? clipWindowPredicate(range->first, range->second, includePinned)
                                   : clipWindowPredicate(QDateTime(), QDateTime(), includePinned);
    q.andWhere(window.where, window.bindings);
    // Equal dates are common; the store's order adds the id (and row) so pages never skip or repeat clips.
    q.sort = ClipQuery::Sort::RecentFirst;
    return q;
}

qint64 LibraryStore::pageSize() const
{
    if (m_pageSizeOverride)
        return std::max<qint64>(1, *m_pageSizeOverride);
    const Defaults *defaults = m_sources.defaults ? m_sources.defaults : Defaults::standard();
    const qint64 stored = defaults->integer(QStringLiteral("libPageSize")).value_or(0);
    return stored < 1 ? kDefaultPageSize : stored;
}

PagingMode LibraryStore::mode() const
{
    return m_modeOverride ? *m_modeOverride : PagingModes::current(m_sources.defaults);
}

qint64 LibraryStore::pageCount() const
{
    const qint64 size = pageSize();
    return std::max<qint64>(1, (m_total + size - 1) / size);
}

bool LibraryStore::canLoadMore() const
{
    return mode() == PagingMode::Scroll && m_items.size() < m_total;
}

qint64 LibraryStore::clampedPage(qint64 total, qint64 size) const
{
    const qint64 last = std::max<qint64>(0, (total - 1) / size);
    return std::min(last, m_page);
}

void LibraryStore::setTotal(qint64 total)
{
    if (m_total == total)
        return;
    m_total = total;
    Q_EMIT totalChanged(total);
}

void LibraryStore::setPage(qint64 page)
{
    if (m_page == page)
        return;
    m_page = page;
    Q_EMIT pageChanged(page);
}

void LibraryStore::setSearching(bool searching)
{
    if (m_searching == searching)
        return;
    m_searching = searching;
    Q_EMIT searchingChanged(searching);
}

void LibraryStore::reload()
{
    ModelContext *context = m_sources.mainContext;
    const qint64 size = pageSize();
    const bool pages = mode() == PagingMode::Pages;
    QList<ClipItem> items;
    qint64 total = 0;
    qint64 page = m_page;
    if (m_matchIDs) {
        total = m_matchIDs->size();
        qsizetype from = 0;
        qsizetype to = 0;
        if (pages) {
            page = clampedPage(total, size);
            from = qsizetype(std::min(page * size, total));
            to = qsizetype(std::min((page + 1) * size, total));
        } else {
            to = qsizetype(std::min(m_loaded, total));
        }
        items = uniqueByID(fetchClipsByIDs(m_matchIDs->mid(from, to - from), context));
    } else if (context) {
        ClipQuery q = fetchDescriptor(m_filter, m_dateRange, true, m_sources.clock->now());
        total = context->countClips(q).value_or(0);
        if (pages) {
            page = clampedPage(total, size);
            q.limited(size, page * size);
        } else {
            q.limited(std::max(m_loaded, size));
        }
        items = uniqueByID(context->fetchClips(q).value_or(QList<ClipItem>()));
    }
    setTotal(total);
    if (pages)
        setPage(page);
    m_items = items;
    Q_EMIT itemsChanged();
}

void LibraryStore::goToPage(qint64 index)
{
    qint64 p = std::min(index, pageCount() - 1);
    if (p <= 0)
        p = 0;
    if (p == m_page)
        return;
    setPage(p);
    reload();
}

void LibraryStore::loadMore()
{
    if (mode() != PagingMode::Scroll)
        return;
    if (m_items.size() >= m_total)
        return;
    if (m_searching)
        return;
    if (m_items.size() < m_loaded)
        return;
    const qint64 size = pageSize();
    m_loaded += size;
    if (m_matchIDs) {
        reload();
        return;
    }
    if (!m_sources.mainContext)
        return;
    ClipQuery q = fetchDescriptor(m_filter, m_dateRange, true, m_sources.clock->now());
    q.limited(size, m_items.size());
    const auto fetched = m_sources.mainContext->fetchClips(q);
    if (!fetched)
        return;
    QSet<QUuid> listed;
    for (const ClipItem &clip : std::as_const(m_items))
        listed.insert(clip.id);
    QList<ClipItem> fresh;
    for (const ClipItem &clip : *fetched) {
        if (!listed.contains(clip.id))
            fresh.append(clip);
    }
    m_items.append(uniqueByID(fresh));
    Q_EMIT itemsChanged();
}

void LibraryStore::setFilter(const LibraryFilter &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    restart();
}

void LibraryStore::setSearch(const QString &search)
{
    if (search == m_search)
        return;
    m_search = search;
    setPage(0);
    m_loaded = pageSize();
    runSearch(true, true);
}

void LibraryStore::setDateRange(const std::optional<ClipDateRange> &range)
{
    if (range == m_dateRange)
        return;
    m_dateRange = range;
    restart();
}

void LibraryStore::restart()
{
    setPage(0);
    m_loaded = pageSize();
    runSearch(false, true);
}

void LibraryStore::onStoreChanged()
{
    const bool hadResult = m_matchIDs.has_value();
    reload();
    if (hadResult)
        runSearch(false, false);
}

void LibraryStore::runSearch(bool debounce, bool markSearching)
{
    ++m_generation;
    m_searchTimer->stop();
    if (m_scanFlag)
        m_scanFlag->cancel();
    const QString query = m_search.trimmed();
    if (query.isEmpty()) {
        m_scanFlag.reset();
        m_matchIDs.reset();
        setSearching(false);
        reload();
        return;
    }
    if (markSearching)
        setSearching(true);
    m_scanFlag = std::make_shared<CancelFlag>();
    m_pendingQuery = query;
    if (debounce)
        m_searchTimer->start();
    else
        startScan(m_generation, m_scanFlag, query);
}

void LibraryStore::startScan(quint64 generation, std::shared_ptr<CancelFlag> flag, const QString &query)
{
    if (generation != m_generation || !flag || flag->isCancelled())
        return;
    ScanRequest request{m_sources.store, m_filter, m_dateRange, query, m_sources.clock->now()};
    ScanFunction scan = m_scan;
    // The watcher belongs to this store: when the store goes first, the result is never delivered.
    auto *watcher = new QFutureWatcher<std::optional<QList<QUuid>>>(this);
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, generation, flag] {
        const auto result = watcher->result();
        watcher->deleteLater();
        finishScan(generation, flag, result);
    });
    watcher->setFuture(QtConcurrent::run(
        [scan = std::move(scan), request = std::move(request), flag] { return scan(request, *flag); }));
}

void LibraryStore::finishScan(quint64 generation, const std::shared_ptr<CancelFlag> &flag,
                              const std::optional<QList<QUuid>> &result)
{
    // Only the newest search may show its result.
    if (generation != m_generation || flag->isCancelled())
        return;
    // A scan that failed for any other reason shows no clips until the next search or store change.
    m_matchIDs = result.value_or(QList<QUuid>());
    setSearching(false);
    reload();
}

std::optional<QList<QUuid>> LibraryStore::defaultScan(const ScanRequest &request, const CancelFlag &flag)
{
    return scanMatches(request.store, request.filter, request.range, request.query, flag, request.now);
}
