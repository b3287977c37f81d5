#include "library/librarystore.h"

#include "library/leavingclips.h"

#include "library/searchindexstatus.h"
#include "library/storeconnection.h"
#include "model/clipkind.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/storesaver.h"
#include "platform/background.h"
#include "platform/clock.h"

#include <QCoreApplication>
#include <QPointer>
#include <QScopeGuard>
#include <QtConcurrent>

#include <algorithm>
#include <utility>

namespace {

// The kind groups as one expression, so that a group's clips are read in list order from one index (the
// store's clips_group index is made on the same expression; the texts must stay equal).
const QString kGroupExpression = QStringLiteral(
    "(CASE kindRaw WHEN 'text' THEN 'text' WHEN 'richText' THEN 'text' WHEN 'link' THEN 'links'"
    " WHEN 'image' THEN 'images' WHEN 'file' THEN 'files' WHEN 'code' THEN 'code' WHEN 'color' THEN 'colors'"
    " WHEN 'email' THEN 'contacts' WHEN 'phone' THEN 'contacts' END)");

QString placeholders(qsizetype n)
{
    QString marks;
    marks.reserve(n * 2);
    for (qsizetype i = 0; i < n; ++i)
        marks += i ? QStringLiteral(",?") : QStringLiteral("?");
    return marks;
}

// What tells one list's query from another's: the store, the statement and every value bound, each with
// its type.
QByteArray queryIdentity(const QString &path, const QByteArray &sql, const QVariantList &bindings)
{
    QByteArray identity = path.toUtf8();
    identity.append('\0').append(sql);
    for (const QVariant &value : bindings)
        identity.append('\0')
            .append(QByteArray::number(value.typeId()))
            .append(':')
            .append(value.toString().toUtf8());
    return identity;
}

QList<SearchHit> mergeHits(const QList<SearchHit> &kept, const QSet<qint64> &changed, QList<SearchHit> fresh)
{
    QList<SearchHit> out;
    out.reserve(kept.size() + fresh.size());
    QList<SearchHit> rest;
    rest.reserve(kept.size());
    for (const SearchHit &hit : kept) {
        if (!changed.contains(hit.key.row))
            rest.append(hit);
    }
    std::sort(fresh.begin(), fresh.end(), hitListedBefore);
    std::merge(rest.begin(), rest.end(), fresh.begin(), fresh.end(), std::back_inserter(out),
               hitListedBefore);
    return out;
}

QList<QUuid> idsOf(const QList<SearchHit> &hits)
{
    QList<QUuid> ids;
    ids.reserve(hits.size());
    for (const SearchHit &hit : hits)
        ids.append(hit.id());
    return ids;
}

// Past this many changes at once (a clear, a prune, an import) the list is read anew off the main thread:
// each change followed is one lookup on it, and ten thousand of them stall it for a frame or more.
constexpr qsizetype kMostChangesFollowed = 512;

} // namespace

LibraryStore::LibraryStore(const LibrarySources &sources, const LibraryFilter &filter,
                           std::optional<qint64> pageSizeOverride, std::optional<PagingMode> modeOverride,
                           QObject *parent)
    : QObject(parent)
    , m_sources(sources)
    , m_filter(filter)
    , m_pageSizeOverride(pageSizeOverride)
    , m_modeOverride(modeOverride)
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
    if (m_sources.leaving) {
        // Clips a deletion takes out leave the list at once, though their rows go a slice at a time.
        connect(m_sources.leaving, &LeavingClips::changed, this, &LibraryStore::reload);
    }
    if (m_sources.revision) {
        // A burst of writes gives one reload, 80 ms after its last change.
        connect(m_sources.revision, &StoreSaver::revisionChanged, this, [this] {
            if (m_watchesStore)
                m_reloadTimer->start();
            else
                m_missedChange = true;
            SearchIndexStatus::poke(m_sources.store);
        });
    }
    // The connection to the change log closes with the application, so that a clean quit leaves no
    // journal behind even while a view is still open.
    if (auto *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, [this] {
            m_clipQuery.reset();
            m_rowsQuery.reset();
            m_changesQuery.reset();
            m_log.reset();
        });
    reload();
    startListBuild();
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
    if (m_followFlag)
        m_followFlag->cancel();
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
    case LibraryFilter::Case::Group:
        // The same clips as "kindRaw is one of the group's kinds", in the form its index is made on.
        q.andWhere(kGroupExpression + QStringLiteral(" = ?"), {ClipGroups::raw(filter.clipGroup())});
        break;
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
        // Written out rather than bound, so that the store's index of screenshots serves it.
        q.andWhere(QStringLiteral("language = 'screenshot'"));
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
        return std::clamp<qint64>(*m_pageSizeOverride, 1, kMaxPageSize);
    const Defaults *defaults = m_sources.defaults ? m_sources.defaults : Defaults::standard();
    const qint64 stored = defaults->integer(QStringLiteral("libPageSize")).value_or(0);
    return stored < 1 ? kDefaultPageSize : std::min(stored, kMaxPageSize);
}

PagingMode LibraryStore::mode() const
{
    return m_modeOverride ? *m_modeOverride : PagingModes::current(m_sources.defaults);
}

std::optional<QList<QUuid>> LibraryStore::matchIDs() const
{
    if (!m_result)
        return std::nullopt;
    return m_result->hits ? m_result->hits->ids(0, m_result->hits->size()) : m_result->ids;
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

bool LibraryStore::anyLeaving() const
{
    return m_sources.leaving && !m_sources.leaving->isEmpty();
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

qint64 LibraryStore::dayStart() const
{
    if (m_filter.filterCase() != LibraryFilter::Case::Today)
        return 0;
    return m_sources.clock->now().toLocalTime().date().startOfDay().toMSecsSinceEpoch();
}

// Following the store -------------------------------------------------------------------------------------

StoreConnection *LibraryStore::logConnection()
{
    if (!m_log && m_sources.store)
        m_log = std::make_unique<StoreConnection>(m_sources.store->path());
    return m_log && m_log->isOpen() ? m_log.get() : nullptr;
}

std::optional<LibraryStore::Changes> LibraryStore::changesSince(qint64 seq)
{
    // The log is read on a connection of its own, which sees only what was saved: with changes of the
    // main context still unsaved it would tell too little.
    if (!m_sources.mainContext || m_sources.mainContext->hasChanges())
        return std::nullopt;
    StoreConnection *connection = logConnection();
    if (!connection)
        return std::nullopt;
    if (!m_changesQuery || !m_changesQuery->isValid())
        m_changesQuery = std::make_unique<StoreConnection::Statement>(
            *connection, "SELECT seq, clip_row FROM clip_changes WHERE seq > ? ORDER BY seq");
    StoreConnection::Statement &q = *m_changesQuery;
    // A statement left part-way holds its read snapshot, and the log could no longer be folded into the file.
    const auto rewind = qScopeGuard([&q] { q.rewind(); });
    if (!q.bindInt(1, seq))
        return std::nullopt;
    Changes changes;
    changes.newest = seq;
    bool failed = false;
    while (q.next(&failed)) {
        if (changes.rows.size() == kMostChangesFollowed)
            return std::nullopt;
        const qint64 number = q.integer(0);
        // The numbers have no gaps; a gap means the log was cut past what this list last saw.
        if (number != changes.newest + 1)
            return std::nullopt;
        changes.newest = number;
        changes.rows.append(q.integer(1));
    }
    if (failed)
        return std::nullopt;
    std::sort(changes.rows.begin(), changes.rows.end());
    changes.rows.erase(std::unique(changes.rows.begin(), changes.rows.end()), changes.rows.end());
    return changes;
}

StoreConnection::Statement *LibraryStore::changedRowsQuery(const ClipQuery &descriptor)
{
    StoreConnection *connection = logConnection();
    if (!connection)
        return nullptr;
    // The filter's condition is a column, so that one lookup of a row tells both its id (which any view of
    // the clip may show) and whether the list holds it.
    const QByteArray sql = QByteArray("SELECT clips.rowid, lastUsedAt, id, (")
                               .append(descriptor.where.isEmpty() ? QByteArray("1")
                                                                  : descriptor.where.toUtf8())
                               .append(") FROM clips WHERE clips.rowid = ?");
    if (!m_rowsQuery || !m_rowsQuery->isValid() || m_rowsQuerySql != sql) {
        m_rowsQuery = std::make_unique<StoreConnection::Statement>(*connection, sql);
        m_rowsQuerySql = sql;
    }
    return m_rowsQuery->isValid() ? m_rowsQuery.get() : nullptr;
}

void LibraryStore::dropList()
{
    unplaceHits();
    ++m_listGeneration;
    m_list.reset();
    m_itemsFromList = false;
    m_itemIds.clear();
    m_itemKeys.clear();
    m_staleRows.clear();
    m_idCache.clear();
}

void LibraryStore::startListBuild()
{
    if (!m_sources.store)
        return;
    dropList();
    const quint64 generation = m_listGeneration;
    const auto store = m_sources.store;
    const LibraryFilter filter = m_filter;
    const auto range = m_dateRange;
    const QDateTime now = m_sources.clock->now();
    const qint64 day = dayStart();
    m_listBuilding = true;
    auto done = [this, generation](const std::optional<KeyList> &list) {
        if (generation != m_listGeneration)
            return;
        m_listBuilding = false;
        if (!list)
            return;
        m_list = *list;
        shareList();
        placeHits();
        // From now on the clips shown are taken from the kept list (and reused at the next change).
        if (!m_result) {
            adoptShownClips();
            reload();
        }
        Q_EMIT listReady();
    };
    runInBackground(
        nullptr, this,
        [store, filter, range, now, day]() -> std::optional<KeyList> {
            StoreConnection connection(store->path());
            if (!connection.begin())
                return std::nullopt;
            KeyList list;
            list.dayStart = day;
            const auto seq = connection.newestChange();
            if (!seq)
                return std::nullopt;
            list.changeSeq = *seq;
            const ClipQuery descriptor = fetchDescriptor(filter, range, true, now);
            const QByteArray sql = QByteArray("SELECT clips.rowid, lastUsedAt, id FROM clips WHERE ")
                                       .append(descriptor.where.isEmpty() ? QByteArray("1")
                                                                          : descriptor.where.toUtf8())
                                       .append(" ORDER BY lastUsedAt DESC, id DESC, clips.rowid DESC");
            StoreConnection::Statement q(connection, sql);
            if (!q.bind(descriptor.bindings))
                return std::nullopt;
            list.query = queryIdentity(store->path(), sql, descriptor.bindings);
            list.keys = std::make_shared<std::vector<ListKey>>();
            bool failed = false;
            while (q.next(&failed)) {
                const auto key = ListKey::make(q.integer(1), q.utf8(2), q.integer(0));
                if (!key)
                    return std::nullopt; // an id not in the standard form: the store is read afresh instead
                list.keys->push_back(*key);
            }
            if (failed)
                return std::nullopt;
            return list;
        },
        done);
}

bool LibraryStore::syncList()
{
    if (!m_list || !m_sources.mainContext)
        return false;
    if (m_list->dayStart != dayStart()) {
        // A new day: "today" means other clips now.
        startListBuild();
        return false;
    }
    const auto changes = changesSince(m_list->changeSeq);
    if (!changes) {
        if (!m_sources.mainContext->hasChanges())
            startListBuild();
        return false;
    }
    if (!changes->rows.isEmpty()) {
        // Sorted, each row once.
        const QList<qint64> &changedRows = changes->rows;
        const ClipQuery descriptor = fetchDescriptor(m_filter, m_dateRange, true, m_sources.clock->now());
        std::vector<ListKey> entering;
        QSet<QUuid> changedIds;
        StoreConnection::Statement *q = changedRowsQuery(descriptor);
        if (!q) {
            startListBuild();
            return false;
        }
        // Row by row on one prepared statement: mostly one or two rows, and every row is one lookup by key.
        const int rowIndex = int(descriptor.bindings.size()) + 1;
        for (qint64 row : changedRows) {
            if (!q->bind(descriptor.bindings) || !q->bindInt(rowIndex, row)) {
                startListBuild();
                return false;
            }
            bool failed = false;
            const bool found = q->next(&failed);
            std::optional<ListKey> key;
            bool listed = false;
            if (found) {
                changedIds.insert(QUuid::fromString(q->text(2)));
                listed = q->integer(3) != 0;
                if (listed)
                    key = ListKey::make(q->integer(1), q->utf8(2), q->integer(0));
            }
            q->rewind();
            if (failed) {
                startListBuild();
                return false;
            }
            if (listed && !key) {
                dropList();
                return false;
            }
            if (key)
                entering.push_back(*key);
        }
        unplaceHits();
        if (m_list->keys.use_count() > 1)
            m_list->keys = std::make_shared<std::vector<ListKey>>(*m_list->keys);
        std::vector<ListKey> &keys = *m_list->keys;
        // Every key is looked at, mostly for one or two changed rows: the sorted rows beat a hash per key.
        const auto changed = [&changedRows](qint64 row) {
            return std::binary_search(changedRows.cbegin(), changedRows.cend(), row);
        };
        keys.erase(std::remove_if(keys.begin(), keys.end(), [&](const ListKey &k) { return changed(k.row); }),
                   keys.end());
        std::sort(entering.begin(), entering.end(), listedBefore);
        if (entering.size() <= 16) {
            // A copy or two: each goes in at its place.
            for (const ListKey &key : entering)
                keys.insert(std::lower_bound(keys.begin(), keys.end(), key, listedBefore), key);
        } else {
            std::vector<ListKey> merged;
            merged.reserve(keys.size() + entering.size());
            std::merge(keys.begin(), keys.end(), entering.begin(), entering.end(), std::back_inserter(merged),
                       listedBefore);
            keys.swap(merged);
        }
        for (qint64 row : changes->rows)
            m_staleRows.insert(row);
        for (auto it = m_idCache.begin(); it != m_idCache.end();) {
            if (changed(it->rowId) || changedIds.contains(it.key()))
                it = m_idCache.erase(it);
            else
                ++it;
        }
    }
    if (m_list->changeSeq != changes->newest) {
        m_list->changeSeq = changes->newest;
        shareList();
    }
    placeHits();
    return true;
}

void LibraryStore::shareList()
{
    // On the main thread only, as the stores themselves.
    static QHash<std::pair<QByteArray, qint64>, std::weak_ptr<std::vector<ListKey>>> kept;
    for (auto it = kept.begin(); it != kept.end();)
        it = it->expired() ? kept.erase(it) : std::next(it);
    if (!m_list || m_list->query.isEmpty())
        return;
    const std::pair<QByteArray, qint64> identity{m_list->query, m_list->changeSeq};
    const auto found = kept.constFind(identity);
    if (found == kept.cend()) {
        kept.insert(identity, m_list->keys);
        return;
    }
    if (auto other = found->lock(); other && other != m_list->keys && other->size() == m_list->keys->size()) {
        unplaceHits();
        m_list->keys = std::move(other);
    }
}

void LibraryStore::placeHits()
{
    if (m_result && m_result->hits && m_list && m_list->changeSeq == m_result->changeSeq &&
        !m_result->hits->placedIn(m_list->keys.get())) {
        m_result->hits->unplace();
        m_result->hits->placeIn(m_list->keys);
    }
}

void LibraryStore::unplaceHits()
{
    if (m_result && m_result->hits)
        m_result->hits->unplace();
}

QList<ClipItem> LibraryStore::fetchRows(const QList<qint64> &rows)
{
    // With nothing unsaved the log's connection sees what the main one sees; it read the log just now, and
    // a row or two of a copy costs a lookup each there instead of a query through the main connection.
    std::optional<QHash<qint64, ClipItem>> read;
    if (!m_sources.mainContext->hasChanges() && rows.size() <= ClipFetch::kIdBatch)
        read = readRows(rows);
    QHash<qint64, ClipItem> found = read.value_or(QHash<qint64, ClipItem>());
    if (!read) {
        for (qsizetype start = 0; start < rows.size(); start += ClipFetch::kIdBatch) {
            const QList<qint64> chunk = rows.mid(start, ClipFetch::kIdBatch);
            ClipQuery q;
            q.andWhere(QStringLiteral("clips.rowid IN (") + placeholders(chunk.size()) + QLatin1Char(')'),
                       QVariantList(chunk.begin(), chunk.end()));
            for (const ClipItem &clip : m_sources.mainContext->fetchClips(q).value_or(QList<ClipItem>()))
                found.insert(clip.rowId, clip);
        }
    }
    QList<ClipItem> clips;
    clips.reserve(rows.size());
    for (qint64 row : rows) {
        const auto it = found.constFind(row);
        if (it != found.constEnd())
            clips.append(*it);
    }
    return clips;
}

std::optional<QHash<qint64, ClipItem>> LibraryStore::readRows(const QList<qint64> &rows)
{
    StoreConnection *connection = logConnection();
    if (!connection)
        return std::nullopt;
    if (!m_clipQuery || !m_clipQuery->isValid())
        m_clipQuery = std::make_unique<StoreConnection::Statement>(
            *connection,
            (QStringLiteral("SELECT ") + ModelContext::clipColumns() +
             QStringLiteral(" FROM clips WHERE clips.rowid = ?"))
                .toUtf8());
    StoreConnection::Statement &q = *m_clipQuery;
    QHash<qint64, ClipItem> found;
    for (qint64 row : rows) {
        const auto rewind = qScopeGuard([&q] { q.rewind(); });
        bool failed = false;
        if (!q.bindInt(1, row))
            return std::nullopt;
        if (!q.next(&failed)) {
            if (failed)
                return std::nullopt;
            continue;
        }
        const ClipItem c = ModelContext::clipFromRow(q, true);
        found.insert(c.rowId, c);
    }
    return found;
}

void LibraryStore::adoptShownClips()
{
    // The page shown first was read by a query of its own while the list was built; read at the same change,
    // its records are the list's, and reading them again would hold the main thread for a page of clips.
    const std::optional<qint64> readAt = std::exchange(m_itemsChangeSeq, std::nullopt);
    if (m_itemsFromList || !m_list || !readAt || *readAt != m_list->changeSeq ||
        (m_sources.mainContext && m_sources.mainContext->hasChanges()))
        return;
    std::vector<ListKey> keys;
    keys.reserve(size_t(m_items.size()));
    QSet<QUuid> ids;
    for (const ClipItem &clip : std::as_const(m_items)) {
        const auto key = ListKey::make(clip.lastUsedAt.toMSecsSinceEpoch(),
                                       clip.id.toString(QUuid::WithoutBraces).toUpper().toLatin1(),
                                       clip.rowId);
        if (!key || clip.rowId <= 0)
            return;
        keys.push_back(*key);
        ids.insert(clip.id);
    }
    m_itemKeys = std::move(keys);
    m_itemIds = std::move(ids);
    m_staleRows.clear();
    m_itemsFromList = true;
}

QList<ClipItem> LibraryStore::clipsOfKeys(const ListKey *keys, qsizetype count)
{
    // Both lists run in list order, and a row keeps its place unless it changed: one walk tells which
    // clips shown already stay and which rows are to be read.
    const bool reuse = m_itemsFromList && qsizetype(m_itemKeys.size()) == m_items.size();
    QList<ClipItem> clips = reuse ? std::move(m_items) : QList<ClipItem>();
    std::vector<ListKey> clipKeys = reuse ? std::move(m_itemKeys) : std::vector<ListKey>();
    QSet<QUuid> ids = reuse ? std::move(m_itemIds) : QSet<QUuid>();
    m_items = QList<ClipItem>();
    m_itemKeys.clear();
    m_itemIds.clear();

    std::vector<qsizetype> dropped; // old positions, ascending
    std::vector<qsizetype> wanted; // new positions of rows to read, ascending
    qsizetype p = 0;
    const qsizetype old = clips.size();
    for (qsizetype i = 0; i < count; ++i) {
        const ListKey &want = keys[i];
        while (p < old &&
               (m_staleRows.contains(clipKeys[size_t(p)].row) || listedBefore(clipKeys[size_t(p)], want)))
            dropped.push_back(p++);
        if (p < old && clipKeys[size_t(p)].row == want.row)
            ++p;
        else
            wanted.push_back(i);
    }
    for (; p < old; ++p)
        dropped.push_back(p);

    // A copy, a delete or an edit moves a few clips: the list is edited in place. Otherwise (or when
    // someone else holds the list) it is made anew from the clips kept.
    static const ClipItem blank; // a new record would draw a random id
    const bool inPlace = clips.isDetached() && dropped.size() + wanted.size() <= 8;
    if (inPlace) {
        for (auto it = dropped.rbegin(); it != dropped.rend(); ++it) {
            ids.remove(clips.at(*it).id);
            clips.removeAt(*it);
            clipKeys.erase(clipKeys.begin() + *it);
        }
        for (qsizetype at : wanted) {
            clips.insert(at, blank);
            clipKeys.insert(clipKeys.begin() + at, keys[at]);
        }
    } else {
        // Room before the first clip, so that the next copies go in at the top without moving the rest.
        constexpr qsizetype kRoomAtTop = 16;
        QList<ClipItem> fresh;
        fresh.reserve(kRoomAtTop + count);
        fresh.insert(0, kRoomAtTop, blank);
        std::vector<ListKey> freshKeys;
        freshKeys.reserve(size_t(count));
        size_t d = 0;
        size_t w = 0;
        qsizetype q = 0;
        for (qsizetype i = 0; i < count; ++i) {
            if (w < wanted.size() && wanted[w] == i) {
                fresh.append(blank);
                ++w;
            } else {
                while (d < dropped.size() && dropped[d] == q) {
                    ids.remove(clips.at(q).id);
                    ++d;
                    ++q;
                }
                fresh.append(clips.isDetached() ? std::move(clips[q]) : clips.at(q));
                ++q;
            }
            freshKeys.push_back(keys[i]);
        }
        for (; d < dropped.size(); ++d)
            ids.remove(clips.at(dropped[d]).id);
        fresh.remove(0, kRoomAtTop);
        clips = std::move(fresh);
        clipKeys = std::move(freshKeys);
    }

    bool unique = true;
    if (!wanted.empty()) {
        QList<qint64> rows;
        rows.reserve(qsizetype(wanted.size()));
        for (qsizetype at : wanted)
            rows.append(keys[at].row);
        QHash<qint64, ClipItem> found;
        for (const ClipItem &clip : fetchRows(rows))
            found.insert(clip.rowId, clip);
        for (auto it = wanted.rbegin(); it != wanted.rend(); ++it) {
            const auto clip = found.constFind(keys[*it].row);
            if (clip == found.constEnd()) {
                // Gone since the list was read: left out, as a fresh read leaves it out.
                clips.removeAt(*it);
                clipKeys.erase(clipKeys.begin() + *it);
                continue;
            }
            clips[*it] = *clip;
            if (ids.contains(clip->id))
                unique = false;
            ids.insert(clip->id);
        }
    }
    if (!unique) {
        // Two rows of one id: the later one is left out, as a fresh read leaves it out.
        clips = uniqueByID(clips);
        ids.clear();
        clipKeys.clear();
        for (const ClipItem &clip : std::as_const(clips)) {
            ids.insert(clip.id);
            clipKeys.push_back(ListKey::of(clip.lastUsedAt.toMSecsSinceEpoch(), clip.id, clip.rowId));
        }
    }
    m_itemIds = std::move(ids);
    m_itemKeys = std::move(clipKeys);
    m_staleRows.clear();
    return clips;
}

QList<ClipItem> LibraryStore::fetchIds(const QList<QUuid> &ids)
{
    QList<QUuid> missing;
    QSet<QUuid> asked;
    for (const QUuid &id : ids) {
        if (!m_idCache.contains(id) && !asked.contains(id)) {
            missing.append(id);
            asked.insert(id);
        }
    }
    // The clip of an id is the one the fetch by ids gives, as when nothing is kept.
    for (const ClipItem &clip : fetchClipsByIDs(missing, m_sources.mainContext))
        m_idCache.insert(clip.id, clip);
    QList<ClipItem> clips;
    clips.reserve(ids.size());
    for (const QUuid &id : ids) {
        const auto it = m_idCache.constFind(id);
        if (it != m_idCache.constEnd())
            clips.append(*it);
    }
    return clips;
}

// Loading --------------------------------------------------------------------------------------------------

void LibraryStore::reload()
{
    ModelContext *context = m_sources.mainContext;
    const qint64 size = pageSize();
    const bool pages = mode() == PagingMode::Pages;
    QList<ClipItem> items;
    qint64 total = 0;
    qint64 page = m_page;
    bool fromList = false;
    std::optional<qint64> readAt;
    if (m_result) {
        // Without a list in step, what is kept by id may be out of date.
        if (!syncList())
            m_idCache.clear();
        // Ids are made only for the clips shown, unless some are leaving: then of all, to leave them out.
        const KeptSearchHits *hits = m_result->hits && !anyLeaving() ? &*m_result->hits : nullptr;
        QList<QUuid> ids;
        if (!hits) {
            ids = *matchIDs();
            if (anyLeaving())
                ids.removeIf([this](const QUuid &id) { return m_sources.leaving->contains(id); });
        }
        total = hits ? hits->size() : ids.size();
        qsizetype from = 0;
        qsizetype to = 0;
        if (pages) {
            page = clampedPage(total, size);
            from = qsizetype(std::min(page * size, total));
            to = qsizetype(std::min((page + 1) * size, total));
        } else {
            to = qsizetype(std::min(m_loaded, total));
        }
        const QList<QUuid> slice = hits ? hits->ids(from, to - from) : ids.mid(from, to - from);
        items = uniqueByID(fetchIds(slice));
        // Only the clips shown are kept.
        QSet<QUuid> shown(slice.begin(), slice.end());
        for (auto it = m_idCache.begin(); it != m_idCache.end();)
            it = shown.contains(it.key()) ? std::next(it) : m_idCache.erase(it);
    } else if (syncList()) {
        std::vector<ListKey> staying;
        if (anyLeaving()) {
            staying.reserve(m_list->keys->size());
            for (const ListKey &key : *m_list->keys) {
                if (!m_sources.leaving->contains(key.id()))
                    staying.push_back(key);
            }
        }
        const std::vector<ListKey> &keys = anyLeaving() ? staying : *m_list->keys;
        total = qint64(keys.size());
        qint64 from = 0;
        qint64 to = 0;
        if (pages) {
            page = clampedPage(total, size);
            from = std::min(page * size, total);
            to = std::min((page + 1) * size, total);
        } else {
            to = std::min(std::max(m_loaded, size), total);
        }
        items = clipsOfKeys(keys.data() + from, to - from);
        fromList = true;
    } else if (context) {
        m_idCache.clear();
        const QDateTime now = m_sources.clock->now();
        ClipQuery q = fetchDescriptor(m_filter, m_dateRange, true, now);
        // The count of a long filtered list walks an index; while nothing changed it is the one known.
        std::optional<qint64> newest;
        if (!context->hasChanges() && logConnection())
            newest = logConnection()->newestChange();
        if (newest && m_counted && m_counted->generation == m_listGeneration &&
            m_counted->changeSeq == *newest && m_counted->dayStart == dayStart()) {
            total = m_counted->total;
        } else {
            const auto counted = countClipsOf(context, m_filter, m_dateRange, true, now);
            total = counted.value_or(0);
            m_counted.reset();
            if (newest && counted)
                m_counted = Counted{m_listGeneration, *newest, dayStart(), total};
        }
        if (pages) {
            page = clampedPage(total, size);
            q.limited(size, page * size);
        } else {
            q.limited(std::max(m_loaded, size));
        }
        const auto fetched = context->fetchClips(q);
        items = uniqueByID(fetched.value_or(QList<ClipItem>()));
        readAt = fetched ? newest : std::nullopt;
        if (anyLeaving()) {
            // Which of the clips leaving this view holds is known only to the kept list, read meanwhile;
            // until it is there the count leaves out as many as can be.
            const qsizetype before = items.size();
            items.removeIf([this](const ClipItem &clip) { return m_sources.leaving->contains(clip.id); });
            total = std::max(qint64(items.size()),
                             total -
                                 std::max(qint64(before - items.size()), qint64(m_sources.leaving->size())));
            readAt.reset();
        }
    }
    m_itemsChangeSeq = readAt;
    setTotal(total);
    if (pages)
        setPage(page);
    m_items = items;
    m_itemsFromList = fromList;
    if (!fromList) {
        m_itemIds.clear();
        m_itemKeys.clear();
        m_staleRows.clear();
    }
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
    if (m_result) {
        reload();
        return;
    }
    if (!m_sources.mainContext)
        return;
    if (syncList()) {
        // The kept list gives the longer head at once; the clips shown already are reused.
        reload();
        return;
    }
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
        if (!listed.contains(clip.id) && !(anyLeaving() && m_sources.leaving->contains(clip.id)))
            fresh.append(clip);
    }
    m_items.append(uniqueByID(fresh));
    m_itemsFromList = false;
    m_itemsChangeSeq.reset();
    m_itemIds.clear();
    m_itemKeys.clear();
    Q_EMIT itemsChanged();
}

void LibraryStore::setFilter(const LibraryFilter &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    dropList();
    restart();
    startListBuild();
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
    dropList();
    restart();
    startListBuild();
}

void LibraryStore::restart()
{
    setPage(0);
    m_loaded = pageSize();
    runSearch(false, true);
}

void LibraryStore::setWatchesStore(bool watches)
{
    if (watches == m_watchesStore)
        return;
    m_watchesStore = watches;
    if (!watches) {
        // A reload already due is put off with the rest.
        if (m_reloadTimer->isActive()) {
            m_reloadTimer->stop();
            m_missedChange = true;
        }
        return;
    }
    if (std::exchange(m_missedChange, false))
        onStoreChanged();
}

void LibraryStore::onStoreChanged()
{
    const bool hadResult = m_result.has_value();
    reload();
    if (!hadResult || m_result->partial)
        return; // a scan under way catches up with the change when it ends
    if (m_result->hits && !m_customScan)
        followResult();
    else {
        ++m_rescans;
        runSearch(false, false);
    }
}

// Searching ------------------------------------------------------------------------------------------------

void LibraryStore::runSearch(bool debounce, bool markSearching)
{
    ++m_generation;
    m_searchTimer->stop();
    if (m_scanFlag)
        m_scanFlag->cancel();
    if (m_followFlag)
        m_followFlag->cancel();
    m_followFlag.reset();
    m_following = false;
    m_followAgain = false;
    const QString query = m_search.trimmed();
    if (query.isEmpty()) {
        m_scanFlag.reset();
        m_result.reset();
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
    // When the store goes first, the result is never delivered.
    auto done = [this, generation, flag](const std::pair<std::optional<SearchScanResult>, bool> &outcome) {
        finishScan(generation, flag, outcome.first, outcome.second);
    };
    if (m_customScan) {
        ScanFunction scan = m_customScan;
        runInBackground(
            nullptr, this,
            [scan = std::move(scan), request = std::move(request), flag] {
                const auto ids = scan(request, *flag);
                std::optional<SearchScanResult> result;
                if (ids) {
                    result.emplace();
                    for (const QUuid &id : *ids)
                        result->hits.append(SearchHit::ofId(id));
                }
                return std::make_pair(result, false);
            },
            done);
        return;
    }
    SearchScanOptions options;
    options.regexBudgetSpent = m_regexBudgetSpent;
    // A search the user is waiting for shows its first page as soon as it is known.
    if (m_searching) {
        options.headSize = mode() == PagingMode::Pages ? pageSize() : std::max(m_loaded, pageSize());
        const QPointer<LibraryStore> self(this);
        options.onHead = [self, generation, flag](const QList<SearchHit> &head) {
            QMetaObject::invokeMethod(
                QCoreApplication::instance(),
                [self, generation, flag, head] {
                    if (self)
                        self->showHead(generation, flag, head);
                },
                Qt::QueuedConnection);
        };
    }
    runInBackground(
        nullptr, this,
        [request = std::move(request), flag, options] {
            return std::make_pair(scanSearch(request.store, request.filter, request.range, request.query,
                                             *flag, request.now, options),
                                  true);
        },
        done);
}

void LibraryStore::showHead(quint64 generation, const std::shared_ptr<CancelFlag> &flag,
                            const QList<SearchHit> &head)
{
    if (generation != m_generation || flag->isCancelled() || !m_searching)
        return;
    Result result;
    result.query = m_pendingQuery;
    result.ids = idsOf(head);
    result.partial = true;
    m_result = result;
    reload();
}

void LibraryStore::finishScan(quint64 generation, const std::shared_ptr<CancelFlag> &flag,
                              const std::optional<SearchScanResult> &scan, bool keyed)
{
    // Only the newest search may show its result.
    if (generation != m_generation || flag->isCancelled())
        return;
    // A scan that failed for any other reason shows no clips until the next search or store change.
    Result result;
    result.query = m_pendingQuery;
    result.now = m_sources.clock->now();
    if (scan) {
        result.changeSeq = scan->changeSeq;
        result.tolerant = scan->tolerant;
        result.cutShort = scan->cutShort;
        const bool allKeyed = std::all_of(scan->hits.begin(), scan->hits.end(),
                                          [](const SearchHit &h) { return !h.oddId; });
        if (keyed && allKeyed)
            result.hits = KeptSearchHits(scan->hits);
        else
            result.ids = idsOf(scan->hits);
    }
    m_result = result;
    setSearching(false);
    // The reload brings the list in step and places the hits in it.
    reload();
    // Whatever changed while the scan ran is matched now.
    if (m_result->hits)
        followResult();
}

void LibraryStore::followResult()
{
    if (m_following) {
        m_followAgain = true;
        return;
    }
    if (!m_result || !m_result->hits || !m_sources.store)
        return;
    m_following = true;
    m_followAgain = false;
    m_followFlag = std::make_shared<CancelFlag>();
    const auto flag = m_followFlag;
    const quint64 generation = m_generation;
    const auto store = m_sources.store;
    const LibraryFilter filter = m_filter;
    const auto range = m_dateRange;
    const QString query = m_result->query;
    const QDateTime now = m_result->now;
    const qint64 from = m_result->changeSeq;
    const bool tolerant = m_result->tolerant;

    struct Outcome
    {
        bool known = false;
        qint64 newest = 0;
        QList<qint64> rows;
        QList<SearchHit> plain;
        QList<SearchHit> fuzzy;
    };
    auto done = [this, generation, flag](const std::optional<Outcome> &outcome) {
        if (generation != m_generation || flag->isCancelled() || !m_result || !m_result->hits)
            return;
        m_following = false;
        const ParsedSearch parsed = ParsedSearch::parse(m_result->query);
        // A new day changes what "today" holds; then, and when the log cannot tell, the search runs again.
        const bool sameDay = m_filter.filterCase() != LibraryFilter::Case::Today ||
            m_result->now.toLocalTime().date() == m_sources.clock->now().toLocalTime().date();
        if (!outcome || !outcome->known || !sameDay) {
            ++m_rescans;
            runSearch(false, false);
            return;
        }
        if (!outcome->rows.isEmpty()) {
            const QSet<qint64> changed(outcome->rows.begin(), outcome->rows.end());
            QList<SearchHit> hits;
            bool tolerantNow = m_result->tolerant;
            if (!m_result->tolerant) {
                hits = mergeHits(m_result->hits->hits(), changed, outcome->plain);
                // With no plain match left, the search would try tolerant matching over everything.
                if (hits.isEmpty() && parsed.wantsTolerantPass()) {
                    ++m_rescans;
                    runSearch(false, false);
                    return;
                }
            } else if (!outcome->plain.isEmpty()) {
                // A plain match now exists: the tolerant result gives way to it.
                hits = mergeHits({}, changed, outcome->plain);
                tolerantNow = false;
            } else {
                hits = mergeHits(m_result->hits->hits(), changed, outcome->fuzzy);
            }
            for (auto it = m_idCache.begin(); it != m_idCache.end();)
                it = changed.contains(it->rowId) ? m_idCache.erase(it) : std::next(it);
            m_result->hits = KeptSearchHits(hits);
            m_result->tolerant = tolerantNow;
        }
        m_result->changeSeq = outcome->newest;
        placeHits();
        if (!outcome->rows.isEmpty())
            reload();
        Q_EMIT resultFollowed();
        if (m_followAgain)
            followResult();
    };
    runInBackground(
        nullptr, this,
        [=]() -> std::optional<Outcome> {
            Outcome outcome;
            {
                StoreConnection connection(store->path());
                StoreConnection::Statement q(
                    connection, "SELECT seq, clip_row FROM clip_changes WHERE seq > ? ORDER BY seq");
                if (!q.bindInt(1, from))
                    return std::nullopt;
                outcome.newest = from;
                bool failed = false;
                while (q.next(&failed)) {
                    if (q.integer(0) != outcome.newest + 1)
                        return outcome; // cut past what the result saw: not known
                    outcome.newest = q.integer(0);
                    outcome.rows.append(q.integer(1));
                }
                if (failed)
                    return std::nullopt;
            }
            outcome.known = true;
            if (outcome.rows.isEmpty())
                return outcome;
            std::sort(outcome.rows.begin(), outcome.rows.end());
            outcome.rows.erase(std::unique(outcome.rows.begin(), outcome.rows.end()), outcome.rows.end());
            const ParsedSearch parsed = ParsedSearch::parse(query);
            const auto plain = matchRows(store, filter, range, parsed, outcome.rows, false, *flag, now);
            if (!plain)
                return std::nullopt;
            outcome.plain = *plain;
            if (tolerant && plain->isEmpty()) {
                const auto fuzzy = matchRows(store, filter, range, parsed, outcome.rows, true, *flag, now);
                if (!fuzzy)
                    return std::nullopt;
                outcome.fuzzy = *fuzzy;
            }
            return outcome;
        },
        done);
}

std::optional<QList<QUuid>> LibraryStore::defaultScan(const ScanRequest &request, const CancelFlag &flag)
{
    return scanMatches(request.store, request.filter, request.range, request.query, flag, request.now);
}
