#include "library/librarystatscounts.h"

#include "library/storeconnection.h"
#include "model/clipkind.h"
#include "model/modelstore.h"

#include <QSet>

#include <algorithm>
#include <optional>

namespace {

enum Flag : quint8 {
    Sensitive = 1,
    Screenshot = 2,
    Pinned = 4,
    Gone = 8,
    // In the table by row number: a clip stands at this place.
    Present = 16,
};

// A row's device is kept in 16 bits; a store with more devices than that is counted anew each time.
constexpr quint32 kMaxDevices = 0xFFFF;
// The table by row number holds at most this many places per clip (and a little more for a small store);
// sparser rows are kept with their numbers, at 16 bytes a clip.
constexpr qint64 kPlacesPerClip = 2;
constexpr qint64 kSpareRows = 4096;
// Past this share of changed clips, counting them all again is the quicker way.
constexpr qsizetype kFollowAtMostOneIn = 2;

// The tables below are made on the counting thread, after the pool that runs it, so they would be destroyed at
// exit before the pool waits for a count still running; they are never destroyed instead.
const QList<ClipGroup> &groups()
{
    static const auto *all = new QList<ClipGroup>(ClipGroups::all());
    return *all;
}

// The group of a stored kind, as an index into groups(): the raw value compared exactly, any other kind is
// text.
quint8 groupOf(QByteArrayView kindRaw)
{
    static const auto *byKind = [] {
        auto *map = new QHash<QByteArray, quint8>;
        for (qsizetype g = 0; g < groups().size(); ++g) {
            for (ClipKind kind : ClipGroups::kinds(groups().at(g)))
                map->insert(ClipKinds::raw(kind).toUtf8(), quint8(g));
        }
        return map;
    }();
    static const quint8 text = quint8(groups().indexOf(ClipGroup::Text));
    return byKind->value(kindRaw.toByteArray(), text);
}

// Whether rows from first to last, both included, fit a table by row number for this many clips. Any two
// 64-bit row numbers, however far apart.
bool fitsTable(qint64 first, qint64 last, qint64 clips)
{
    const quint64 span = quint64(last) - quint64(first);
    return span < quint64(kPlacesPerClip * clips + kSpareRows);
}

QByteArray bytesOf(QByteArrayView utf8)
{
    return utf8.toByteArray();
}

} // namespace

quint32 LibraryStatsCounts::Keys::intern(const QByteArray &utf8, const QString &name)
{
    if (utf8.isEmpty())
        return 0;
    const auto it = index.constFind(utf8);
    if (it != index.constEnd())
        return *it;
    const quint32 at = quint32(names.size());
    names.append(name);
    counts.append(0);
    index.insert(utf8, at);
    return at;
}

LibraryStatsCounts::LibraryStatsCounts() = default;
LibraryStatsCounts::~LibraryStatsCounts() = default;

void LibraryStatsCounts::clear()
{
    m_seq = -1;
    m_dense = true;
    m_firstRow = 0;
    m_table.clear();
    m_table.shrink_to_fit();
    m_sparse.clear();
    m_sparse.shrink_to_fit();
    m_rowCount = 0;
    m_boardOf.clear();
    m_apps = Keys();
    m_devices = Keys();
    m_boards = Keys();
    m_groups = QList<qint64>(groups().size(), 0);
    m_sensitive = 0;
    m_screenshots = 0;
    m_newest.clear();
}

StatsSnapshot LibraryStatsCounts::update(const std::shared_ptr<ModelStore> &store, const QDateTime &now)
{
    if (!store)
        return {};
    const int generation = store->generation();
    const QString path = store->path();
    StoreConnection db(path);
    // Everything read below is of one saved state.
    if (!db.begin()) {
        clear();
        return {};
    }
    const bool sameFile = store.get() == m_store && generation == m_generation && path == m_path;
    m_lastFull = !sameFile || m_seq < 0 || !followChanges(db);
    if (m_lastFull) {
        m_store = store.get();
        m_generation = generation;
        m_path = path;
        if (!countEveryClip(db)) {
            clear();
            return {};
        }
    }
    return snapshot(db, now);
}

void LibraryStatsCounts::add(qint64 rowId, const Row &row, int sign)
{
    m_groups[row.group] += sign;
    m_apps.counts[row.app] += sign;
    if (row.flags & Sensitive)
        m_sensitive += sign;
    if (row.flags & Screenshot)
        m_screenshots += sign;
    if (row.flags & Pinned)
        m_boards.counts[m_boardOf.value(rowId)] += sign;
}

LibraryStatsCounts::Row *LibraryStatsCounts::find(qint64 rowId)
{
    if (m_dense) {
        if (rowId < m_firstRow || rowId - m_firstRow >= qint64(m_table.size()))
            return nullptr;
        Row &row = m_table[size_t(rowId - m_firstRow)];
        return row.flags & Present ? &row : nullptr;
    }
    const auto it = std::lower_bound(m_sparse.begin(), m_sparse.end(), rowId,
                                     [](const std::pair<qint64, Row> &r, qint64 key) { return r.first < key; });
    return it != m_sparse.end() && it->first == rowId ? &it->second : nullptr;
}

template<typename Apply> void LibraryStatsCounts::forEachRow(Apply &&apply)
{
    if (m_dense) {
        for (size_t i = 0; i < m_table.size(); ++i) {
            if (m_table[i].flags & Present)
                apply(m_firstRow + qint64(i), m_table[i]);
        }
    } else {
        for (auto &[rowId, row] : m_sparse)
            apply(rowId, row);
    }
}

void LibraryStatsCounts::keepRows(std::vector<std::pair<qint64, Row>> rows)
{
    m_table.clear();
    m_table.shrink_to_fit();
    m_sparse.clear();
    m_sparse.shrink_to_fit();
    m_rowCount = qint64(rows.size());
    m_firstRow = rows.empty() ? 0 : rows.front().first;
    m_dense = rows.empty() || fitsTable(rows.front().first, rows.back().first, m_rowCount);
    if (!m_dense) {
        m_sparse = std::move(rows);
        return;
    }
    m_table.assign(rows.empty() ? 0 : size_t(rows.back().first - m_firstRow + 1), Row());
    for (auto &[rowId, row] : rows) {
        row.flags |= Present;
        m_table[size_t(rowId - m_firstRow)] = row;
    }
}

void LibraryStatsCounts::toSparse()
{
    std::vector<std::pair<qint64, Row>> rows;
    rows.reserve(size_t(m_rowCount));
    forEachRow([&](qint64 rowId, const Row &row) {
        Row kept = row;
        kept.flags &= quint8(~Present);
        rows.emplace_back(rowId, kept);
    });
    m_dense = false;
    m_table.clear();
    m_table.shrink_to_fit();
    m_sparse = std::move(rows);
}

void LibraryStatsCounts::keepAddedRows(const std::vector<std::pair<qint64, Row>> &rows)
{
    if (rows.empty())
        return;
    m_rowCount += qint64(rows.size());
    if (m_dense) {
        // A row below the first (the store gives out a lower number only once the higher ones are gone)
        // moves the table up; a row far from the others sends them all to the sparse form.
        const qint64 first = m_table.empty() ? rows.front().first : std::min(m_firstRow, rows.front().first);
        const qint64 last = m_table.empty() ? rows.back().first
                                            : std::max(m_firstRow + qint64(m_table.size()) - 1, rows.back().first);
        if (!fitsTable(first, last, m_rowCount))
            toSparse();
    }
    if (!m_dense) {
        const auto middle = m_sparse.insert(m_sparse.end(), rows.begin(), rows.end());
        if (middle != m_sparse.begin() && std::prev(middle)->first > rows.front().first)
            std::inplace_merge(m_sparse.begin(), middle, m_sparse.end(),
                               [](const auto &a, const auto &b) { return a.first < b.first; });
        return;
    }
    if (m_table.empty()) {
        m_firstRow = rows.front().first;
    } else if (rows.front().first < m_firstRow) {
        m_table.insert(m_table.begin(), size_t(m_firstRow - rows.front().first), Row());
        m_firstRow = rows.front().first;
    }
    const qint64 end = rows.back().first - m_firstRow + 1;
    if (end > qint64(m_table.size()))
        m_table.resize(size_t(end));
    for (const auto &[rowId, added] : rows) {
        Row &row = m_table[size_t(rowId - m_firstRow)];
        row = added;
        row.flags |= Present;
    }
}

void LibraryStatsCounts::dropGoneRows()
{
    if (!m_dense) {
        std::erase_if(m_sparse, [](const auto &r) { return r.second.flags & Gone; });
        m_rowCount = qint64(m_sparse.size());
        // A prune leaves a fraction of the rows: the room of the others goes back.
        if (m_sparse.capacity() > 2 * m_sparse.size() + 4096)
            m_sparse.shrink_to_fit();
        return;
    }
    // A prune takes the oldest clips, the lowest rows: the table starts at the first row left.
    const auto present = [](const Row &r) { return (r.flags & Present) != 0; };
    const size_t last = size_t(std::find_if(m_table.rbegin(), m_table.rend(), present).base() - m_table.begin());
    const size_t first = size_t(std::find_if(m_table.begin(), m_table.begin() + qsizetype(last), present) -
                                m_table.begin());
    m_table.erase(m_table.begin() + qsizetype(last), m_table.end());
    m_table.erase(m_table.begin(), m_table.begin() + qsizetype(first));
    m_firstRow = m_table.empty() ? 0 : m_firstRow + qint64(first);
    if (!m_table.empty() && !fitsTable(m_firstRow, m_firstRow + qint64(m_table.size()) - 1, m_rowCount)) {
        // Deletions all over the list: the records go to the sparse form with their rows.
        toSparse();
        return;
    }
    if (m_table.capacity() > 2 * m_table.size() + 4096)
        m_table.shrink_to_fit();
}

bool LibraryStatsCounts::countEveryClip(StoreConnection &db)
{
    clear();
    {
        StoreConnection::Statement q(db, "SELECT ifnull(max(seq), 0) FROM clip_changes");
        if (!q.next())
            return false;
        m_seq = q.integer(0);
    }
    // Each pass steps through one index that holds the key with the row, never through the clips
    // themselves, whose texts would all be read. The kinds' index holds every clip.
    bool failed = false;
    {
        StoreConnection::Statement q(db, "SELECT rowid, kindRaw FROM clips");
        QByteArray kind;
        quint8 group = groupOf({});
        std::vector<std::pair<qint64, Row>> rows;
        while (q.next(&failed)) {
            const QByteArrayView raw = q.utf8(1);
            if (raw != kind) {
                kind = bytesOf(raw);
                group = groupOf(raw);
            }
            rows.emplace_back(q.integer(0), Row{0, 0, group, 0});
        }
        if (failed)
            return false;
        std::sort(rows.begin(), rows.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
        keepRows(std::move(rows));
    }
    // The keys of the rows, from the index of each; a run of equal keys is named once.
    auto pass = [&](const QByteArray &sql, Keys *keys, auto &&apply) {
        StoreConnection::Statement q(db, sql);
        QByteArray key;
        quint32 index = 0;
        while (q.next(&failed)) {
            if (keys) {
                const QByteArrayView utf8 = q.utf8(1);
                if (utf8 != key) {
                    key = bytesOf(utf8);
                    index = keys->intern(key, q.text(1));
                }
            }
            const qint64 rowId = q.integer(0);
            if (Row *row = find(rowId))
                apply(rowId, *row, index);
        }
        return !failed;
    };
    const bool read = pass("SELECT rowid, sourceApp FROM clips WHERE sourceApp > ''", &m_apps,
                           [](qint64, Row &row, quint32 app) { row.app = app; }) &&
        pass("SELECT rowid, deviceName FROM clips WHERE deviceName > ''", &m_devices,
             [this](qint64, Row &row, quint32 device) {
                 ++m_devices.counts[device];
                 row.device = quint16(std::min(device, kMaxDevices));
             }) &&
        pass("SELECT rowid, pinboardID FROM clips WHERE pinboardID > ''", &m_boards,
             [this](qint64 rowId, Row &row, quint32 board) {
                 row.flags |= Pinned;
                 m_boardOf.insert(rowId, board);
             }) &&
        pass("SELECT rowid FROM clips WHERE isSensitive <> 0", nullptr,
             [](qint64, Row &row, quint32) { row.flags |= Sensitive; }) &&
        pass("SELECT rowid FROM clips WHERE language = 'screenshot'", nullptr,
             [](qint64, Row &row, quint32) { row.flags |= Screenshot; });
    if (!read)
        return false;
    forEachRow([this](qint64 rowId, const Row &row) { add(rowId, row, 1); });
    // Each app's newest clip: one step into the apps' index for each.
    for (quint32 app = 1; app < quint32(m_apps.names.size()); ++app) {
        if (!readNewest(db, app))
            return false;
    }
    // A store with more devices than a row can name is counted again at every update.
    if (quint32(m_devices.names.size()) > kMaxDevices)
        m_seq = -1;
    return true;
}

bool LibraryStatsCounts::followChanges(StoreConnection &db)
{
    std::vector<qint64> changed;
    qint64 newest = m_seq;
    {
        StoreConnection::Statement q(db, "SELECT seq, clip_row FROM clip_changes WHERE seq > ? ORDER BY seq");
        if (!q.bindInt(1, m_seq))
            return false;
        bool failed = false;
        while (q.next(&failed)) {
            // The numbers have no gaps; a gap means the log was cut past what was counted.
            if (q.integer(0) != newest + 1)
                return false;
            newest = q.integer(0);
            changed.push_back(q.integer(1));
        }
        if (failed)
            return false;
    }
    if (changed.empty()) {
        // A log that ends before what was counted is another store's.
        StoreConnection::Statement q(db, "SELECT ifnull(max(seq), 0) FROM clip_changes");
        return q.next() && q.integer(0) == m_seq;
    }
    std::sort(changed.begin(), changed.end());
    changed.erase(std::unique(changed.begin(), changed.end()), changed.end());
    if (qsizetype(changed.size()) * kFollowAtMostOneIn > m_rowCount && changed.size() > 64)
        return false;

    // Read as the counts read them: the same comparisons, made by the engine.
    StoreConnection::Statement q(db,
                                 "SELECT kindRaw, pinboardID, deviceName, sourceApp, isSensitive <> 0,"
                                 " language = 'screenshot' FROM clips WHERE rowid = ?");
    QSet<quint32> touchedApps;
    std::vector<std::pair<qint64, Row>> added;
    bool removed = false;
    for (qint64 rowId : changed) {
        q.rewind();
        if (!q.bindInt(1, rowId))
            return false;
        bool failed = false;
        std::optional<Row> now;
        quint32 board = 0;
        if (q.next(&failed)) {
            Row r{0, 0, groupOf(q.utf8(0)), 0};
            const quint32 device = m_devices.intern(bytesOf(q.utf8(2)), q.text(2));
            if (device >= kMaxDevices)
                return false;
            r.device = quint16(device);
            r.app = m_apps.intern(bytesOf(q.utf8(3)), q.text(3));
            if (q.integer(4) != 0)
                r.flags |= Sensitive;
            if (q.integer(5) != 0)
                r.flags |= Screenshot;
            board = m_boards.intern(bytesOf(q.utf8(1)), q.text(1));
            if (board != 0)
                r.flags |= Pinned;
            now = r;
            touchedApps.insert(r.app);
        } else if (failed) {
            return false;
        }
        Row *before = find(rowId);
        if (before) {
            touchedApps.insert(before->app);
            add(rowId, *before, -1);
            --m_devices.counts[before->device];
            m_boardOf.remove(rowId);
        }
        if (now) {
            if (board != 0)
                m_boardOf.insert(rowId, board);
            add(rowId, *now, 1);
            ++m_devices.counts[now->device];
        }
        if (before && now) {
            *before = *now;
            if (m_dense)
                before->flags |= Present;
        } else if (before) {
            if (m_dense) {
                *before = Row();
                --m_rowCount;
            } else {
                before->flags |= Gone;
            }
            removed = true;
        } else if (now) {
            added.emplace_back(rowId, *now);
        }
    }
    if (removed)
        dropGoneRows();
    keepAddedRows(added);
    touchedApps.remove(0);
    for (quint32 app : std::as_const(touchedApps)) {
        if (!readNewest(db, app))
            return false;
    }
    m_seq = newest;
    return true;
}

bool LibraryStatsCounts::readNewest(StoreConnection &db, quint32 app)
{
    if (m_apps.counts.at(app) <= 0) {
        m_newest.remove(app);
        return true;
    }
    StoreConnection::Statement q(db,
                                 "SELECT lastUsedAt, id, rowid, sourceBundleID FROM clips WHERE sourceApp = ?"
                                 " ORDER BY lastUsedAt DESC, id DESC, rowid DESC LIMIT 1");
    if (!q.bind({m_apps.names.at(app)}) || !q.next())
        return false;
    m_newest.insert(app, Newest{q.integer(0), bytesOf(q.utf8(1)), q.integer(2), q.text(3)});
    return true;
}

StatsSnapshot LibraryStatsCounts::snapshot(StoreConnection &db, const QDateTime &now) const
{
    StatsSnapshot s;
    s.total = m_rowCount;
    {
        // Only today's clips are stepped through, on the index of uses.
        StoreConnection::Statement q(db, "SELECT count(*) FROM clips WHERE lastUsedAt >= ?");
        const qint64 startOfDay = now.toLocalTime().date().startOfDay().toMSecsSinceEpoch();
        s.today = q.bindInt(1, startOfDay) && q.next() ? q.integer(0) : 0;
    }
    s.sensitive = m_sensitive;
    s.screenshots = m_screenshots;
    for (qsizetype g = 0; g < groups().size(); ++g) {
        if (m_groups.at(g) > 0)
            s.groups.insert(ClipGroups::raw(groups().at(g)), m_groups.at(g));
    }
    for (qsizetype i = 1; i < m_boards.names.size(); ++i) {
        if (m_boards.counts.at(i) > 0) {
            s.boards.insert(m_boards.names.at(i), m_boards.counts.at(i));
            s.pinned += m_boards.counts.at(i);
        }
    }
    for (qsizetype i = 1; i < m_devices.names.size(); ++i) {
        if (m_devices.counts.at(i) > 0)
            s.devices.insert(m_devices.names.at(i), m_devices.counts.at(i));
    }
    QList<quint32> apps;
    for (qsizetype i = 1; i < m_apps.names.size(); ++i) {
        if (m_apps.counts.at(i) > 0 && m_newest.contains(quint32(i)))
            apps.append(quint32(i));
    }
    std::sort(apps.begin(), apps.end(), [this](quint32 a, quint32 b) {
        const Newest &x = m_newest.find(a).value();
        const Newest &y = m_newest.find(b).value();
        if (x.lastUsedAt != y.lastUsedAt)
            return x.lastUsedAt > y.lastUsedAt;
        if (x.id != y.id)
            return x.id > y.id;
        return x.row > y.row;
    });
    for (quint32 app : std::as_const(apps))
        s.apps.append({m_apps.names.at(app), m_newest.value(app).bundleID, m_apps.counts.at(app)});
    return s;
}
