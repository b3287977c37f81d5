#include "library/searchscan.h"

#include "library/librarystore.h"
#include "library/searchindexstatus.h"
#include "library/storeconnection.h"
#include "model/clipsearchindex.h"
#include "model/modelstore.h"
#include "model/uuidtext.h"
#include "platform/memorytrim.h"

#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <vector>

namespace {

// Half the machine's cores, at most eight: the rest of the machine, the main thread among it, needs cores
// too, and beyond that reading the store gains little.
const int kMaxSpans = std::clamp(QThread::idealThreadCount() / 2, 1, 8);

// The scan's spans run here, apart from the pool that runs the scans themselves, so that a scan waiting
// for its spans never waits for a thread that it holds.
Q_GLOBAL_STATIC(QThreadPool, g_spanPool)

// The span pool, set up at its first use, whichever part of a scan that is.
QThreadPool *spanPool()
{
    static QThreadPool *const pool = [] {
        QThreadPool *p = g_spanPool();
        p->setMaxThreadCount(kMaxSpans + 1);
        MemoryTrim::endIdleThreadsBeforeTrim(p);
        return p;
    }();
    return pool;
}

// The walk for the first page gives up after this many clips: matches are then rare, and the scan itself
// will not take long either.
constexpr qint64 kHeadVisitLimit = 20'000;
// With no more candidates than this, the first page is not looked for apart from the pass.
constexpr qsizetype kFewCandidates = 2'000;
// A span is worth a thread of its own from this many rows on.
constexpr qint64 kMinSpanRows = SearchScan::kBatch * 4;
// Reading the index for a span of rows is quicker than reading the rows: its spans are longer.
constexpr qint64 kMinIndexSpanRows = 10'000;
// A pass's threads take its rows in this many pieces each.
constexpr qsizetype kPiecesPerThread = 4;
// A pass's reader asks the cancel flag at every this many rows.
constexpr quint32 kRowsPerCancelCheck = 16;

// What the matcher reads, and the keys of the list order. The engine works out every column a statement
// names for each row it steps, so the board, flags and kind are named only when the search looks at them.
const QByteArray kColumns = "clips.rowid, lastUsedAt, id, text, title, ocrText, sourceApp";
const QByteArray kFlagColumns = ", pinboardID, isSensitive, language, kindRaw";

QByteArray columnsOf(const ParsedSearch &parsed)
{
    return parsed.readsOtherFields() ? kColumns + kFlagColumns : kColumns;
}

QByteArray whereOf(const ClipQuery &descriptor)
{
    return descriptor.where.isEmpty() ? QByteArray("1")
                                      : QByteArray("(").append(descriptor.where.toUtf8()).append(')');
}

// Reads the matcher's fields of the current row into a clip, all but the four searched texts (named by
// columnsOf() only when the search reads them).
void fillFlags(const StoreConnection::Statement &q, ClipItem &clip)
{
    clip.pinboardID = q.text(7);
    clip.isSensitive = q.integer(8) != 0;
    clip.language = q.text(9);
    clip.kindRaw = q.text(10);
}

// Reads the matcher's fields of the current row into a clip.
void fill(const StoreConnection::Statement &q, ClipItem &clip)
{
    clip.text = q.text(3);
    clip.title = q.text(4);
    clip.ocrText = q.text(5);
    clip.sourceApp = q.text(6);
}

SearchHit hitOf(const StoreConnection::Statement &q)
{
    const QByteArrayView idText = q.utf8(2);
    const qint64 row = q.integer(0);
    const qint64 lastUsedAt = q.integer(1);
    if (const auto key = ListKey::make(lastUsedAt, idText, row))
        return {*key, {}};
    auto odd = new SearchHitOddId;
    odd->text = idText.toByteArray();
    return {ListKey{lastUsedAt, 0, 0, row}, QExplicitlySharedDataPointer<const SearchHitOddId>(odd)};
}

QByteArray idBytes(const SearchHit &hit)
{
    if (hit.oddId)
        return hit.oddId->text;
    return uuidText(hit.key.id()).toLatin1();
}

// What one pass needs; shared by its threads, which only read it.
struct Pass
{
    const ModelStore *store;
    std::shared_ptr<ModelStore> owner;
    QString path;
    ClipQuery descriptor;
    QByteArray where;
    const ParsedSearch *parsed;
    const CancelFlag *flag;
    const SearchBudget *budget;
    bool fuzzy;
    // The fewest rows a span of the pass reads on a thread of its own.
    qint64 spanRows = kMinSpanRows;
};

using Hits = QList<SearchHit>;

// The searched fields of the current row, when all four are ASCII (most clips): then the texts need not be
// widened and folded one by one. The views last until the row's columns are read again in another form.
bool asciiFields(const StoreConnection::Statement &q, QByteArrayView (&fields)[4])
{
    for (int i = 0; i < 4; ++i) {
        const auto field = q.asciiText(3 + i);
        if (!field)
            return false;
        fields[i] = *field;
    }
    return true;
}

// One clip from the current row when the search takes it; a copy of a blank record is reused, since a new
// record draws a random id. folded is room the caller keeps from row to row.
bool takes(const Pass &pass, const StoreConnection::Statement &q, ClipItem &clip, AsciiFoldedText &folded)
{
    QByteArrayView fields[4];
    if (!pass.fuzzy && pass.parsed->takesAscii() && asciiFields(q, fields)) {
        // The texts are folded as the terms are looked for; the other fields are read when the search looks
        // at any (the record's own text and title are left as they are, unread). Text of ASCII reads
        // without the engine's conversion, which would move the bytes that fields points to.
        if (pass.parsed->readsOtherFields()) {
            clip.ocrText = q.text(5);
            clip.sourceApp = q.text(6);
            fillFlags(q, clip);
        }
        folded.reset(fields, 4);
        return pass.parsed->matchesAscii(clip, folded);
    }
    fill(q, clip);
    if (pass.parsed->readsOtherFields())
        fillFlags(q, clip);
    return pass.parsed->matches(clip, pass.fuzzy, pass.budget);
}

// The matcher's fields of the filter's clips, narrowed further by the given condition.
QByteArray selectOfPass(const Pass &pass, const char *condition)
{
    return QByteArray("SELECT ")
        .append(columnsOf(*pass.parsed))
        .append(" FROM clips WHERE ")
        .append(pass.where)
        .append(condition);
}

// Reads the matcher's fields of a pass's rows on one connection, in one snapshot, for as many runs of rows
// as it is given; used on the thread that made it.
class PassReader
{
public:
    explicit PassReader(const Pass &pass)
        : m_pass(pass)
        , m_connection(pass.path)
    {
        m_open = m_connection.begin();
    }

    // Every clip of the filter in a run of rows (both ends included), read with one cursor so that no
    // row can be passed over; only those of the ascending list only, when it is given. The hits are
    // appended to hits; false when cancelled or failed.
    bool readRows(qint64 first, qint64 last, Hits &hits, const qint64 *only = nullptr,
                  qsizetype onlyCount = 0)
    {
        StoreConnection::Statement *statement = prepared(m_range, " AND clips.rowid BETWEEN ? AND ?");
        if (!statement)
            return false;
        StoreConnection::Statement &q = *statement;
        q.rewind();
        if (!q.bindInt(int(m_pass.descriptor.bindings.size()) + 1, first) ||
            !q.bindInt(int(m_pass.descriptor.bindings.size()) + 2, last))
            return false;
        bool failed = false;
        while (q.next(&failed)) {
            if (cancelled())
                return false;
            if (only && !std::binary_search(only, only + onlyCount, q.integer(0)))
                continue;
            if (takes(m_pass, q, m_clip, m_folded))
                hits.append(hitOf(q));
            // The scan's time is spent: what was found stands, and the rest would count as no match
            // anyway.
            if (m_pass.budget->ranOut())
                return true;
        }
        return !failed;
    }

    // The given rows (those of them that are still in the filter), one lookup each; as readRows.
    bool readListedRows(const qint64 *rows, qsizetype count, Hits &hits)
    {
        StoreConnection::Statement *statement = prepared(m_listed, " AND clips.rowid = ?");
        if (!statement)
            return false;
        StoreConnection::Statement &q = *statement;
        const int rowParameter = int(m_pass.descriptor.bindings.size()) + 1;
        for (qsizetype i = 0; i < count; ++i) {
            if (cancelled())
                return false;
            q.rewind();
            if (!q.bindInt(rowParameter, rows[i]))
                return false;
            bool failed = false;
            if (q.next(&failed)) {
                if (takes(m_pass, q, m_clip, m_folded))
                    hits.append(hitOf(q));
            } else if (failed) {
                return false;
            }
            if (m_pass.budget->ranOut())
                return true;
        }
        return true;
    }

private:
    // The flag is a lock that every thread of the pass shares: asked at every row, the threads spend more
    // on passing it between them than on a short clip. Asked at every few rows, a cancelled scan still
    // stops within microseconds, and its result is never shown anyway.
    bool cancelled()
    {
        return m_sinceAsked++ % kRowsPerCancelCheck == 0 && m_pass.flag->isCancelled();
    }

    // The pass's query narrowed by the condition, made on first use and kept in slot with the filter's
    // values bound; nothing when it cannot be made.
    StoreConnection::Statement *prepared(std::optional<StoreConnection::Statement> &slot,
                                         const char *condition)
    {
        if (!m_open)
            return nullptr;
        if (!slot) {
            slot.emplace(m_connection, selectOfPass(m_pass, condition));
            if (!slot->bind(m_pass.descriptor.bindings)) {
                slot.reset();
                return nullptr;
            }
        }
        return &*slot;
    }

    const Pass &m_pass;
    StoreConnection m_connection;
    bool m_open = false;
    std::optional<StoreConnection::Statement> m_range;
    std::optional<StoreConnection::Statement> m_listed;
    // A copy of a blank record reused from row to row, since a new record draws a random id.
    ClipItem m_clip;
    AsciiFoldedText m_folded;
    quint32 m_sinceAsked = 0;
};

// The rows written past the index's mark (not indexed yet, so always candidates), ascending; read in the
// connection's snapshot. Nothing when the index cannot be used: it failed (then it is checked again), or
// too many rows wait past the mark (then they are indexed soon).
std::optional<std::vector<qint64>> waitingRows(StoreConnection &connection,
                                               const std::shared_ptr<ModelStore> &store)
{
    constexpr qsizetype kMaxWaiting = 5'000;
    StoreConnection::Statement through(connection,
                                       "SELECT value FROM clip_index_state WHERE name = 'indexedThrough'");
    if (!through.next()) {
        SearchIndexStatus::distrust(store);
        return std::nullopt;
    }
    StoreConnection::Statement waiting(connection, "SELECT rowid FROM clips WHERE rowid > ? LIMIT ?");
    if (!waiting.bindInt(1, through.integer(0)) || !waiting.bindInt(2, kMaxWaiting + 1)) {
        SearchIndexStatus::distrust(store);
        return std::nullopt;
    }
    std::vector<qint64> rows;
    bool failed = false;
    while (waiting.next(&failed))
        rows.push_back(waiting.integer(0));
    if (failed)
        return std::nullopt;
    if (!rows.empty())
        SearchIndexStatus::poke(store);
    if (qsizetype(rows.size()) > kMaxWaiting)
        return std::nullopt;
    return rows;
}

// The rows from first to last that the index names for an expression, ascending, appended to rows; false
// when the index failed (then it is checked again). With a limit, the reading stops after that many rows
// and *stoppedAt is the last of them (else it is left as it was).
bool appendMatchedRows(StoreConnection &connection, const QByteArray &expression,
                       const std::shared_ptr<ModelStore> &store, qint64 first, qint64 last,
                       std::vector<qint64> &rows, qsizetype limit = 0,
                       std::optional<qint64> *stoppedAt = nullptr)
{
    StoreConnection::Statement named(connection,
                                     "SELECT rowid FROM clip_search WHERE clip_search MATCH ? AND "
                                     "rowid BETWEEN ? AND ? ORDER BY rowid");
    if (!named.bindBytes(1, expression) || !named.bindInt(2, first) || !named.bindInt(3, last)) {
        SearchIndexStatus::distrust(store);
        return false;
    }
    bool failed = false;
    qsizetype read = 0;
    while (named.next(&failed)) {
        rows.push_back(named.integer(0));
        if (limit > 0 && ++read >= limit) {
            if (stoppedAt)
                *stoppedAt = rows.back();
            return true;
        }
    }
    if (failed) {
        SearchIndexStatus::distrust(store);
        return false;
    }
    return true;
}

// Sorted and without repeats.
void settle(std::vector<qint64> &rows)
{
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
}

// The rows the index names for an expression, with the rows waiting past its mark, ascending; read in the
// connection's snapshot. Nothing when the index cannot be used.
std::optional<std::vector<qint64>> namedRows(StoreConnection &connection, const QByteArray &expression,
                                             const std::shared_ptr<ModelStore> &store)
{
    auto rows = waitingRows(connection, store);
    if (!rows ||
        !appendMatchedRows(connection, expression, store, std::numeric_limits<qint64>::min(),
                           std::numeric_limits<qint64>::max(), *rows))
        return std::nullopt;
    settle(*rows);
    return rows;
}

// The first want matches in list order, walking the list from its top; nothing when they are not found
// within the walk's limit, when the walk was told to stop, or on failure.
std::optional<Hits> walkHead(const Pass &pass, qsizetype want, const std::atomic<bool> &stop,
                             const std::atomic<const std::vector<qint64> *> &candidates)
{
    StoreConnection connection(pass.path);
    if (!connection.begin())
        return std::nullopt;
    // The list order comes from an index alone; a clip is read only when it may match.
    StoreConnection::Statement order(connection,
                                     QByteArray("SELECT clips.rowid FROM clips WHERE ")
                                         .append(pass.where)
                                         .append(" ORDER BY lastUsedAt DESC, id DESC, clips.rowid DESC"));
    StoreConnection::Statement row(
        connection,
        QByteArray("SELECT ").append(columnsOf(*pass.parsed)).append(" FROM clips WHERE clips.rowid = ?"));
    if (!order.bind(pass.descriptor.bindings))
        return std::nullopt;
    // A phrase's piece across a word's edge is rare: until the index names the candidates, the clips that
    // hold that piece are the only ones read.
    std::vector<qint64> quick;
    bool haveQuick = false;
    // A tolerant match need not hold the piece.
    if (!pass.parsed->regex && !pass.fuzzy && SearchIndexStatus::isReady(*pass.store)) {
        QStringList terms;
        for (const QString &term : pass.parsed->foldedTerms()) {
            if (!term.contains(QLatin1Char('\n')))
                terms << term;
        }
        if (const auto expression = ClipSearchIndex::edgePieceExpression(terms)) {
            if (auto rows = namedRows(connection, *expression, pass.owner)) {
                quick = std::move(*rows);
                haveQuick = true;
            }
        }
    }
    Hits hits;
    ClipItem clip;
    AsciiFoldedText folded;
    qint64 read = 0;
    while (order.next()) {
        if (pass.flag->isCancelled() || stop.load(std::memory_order_relaxed))
            return std::nullopt;
        const qint64 rowId = order.integer(0);
        const std::vector<qint64> *named = candidates.load(std::memory_order_acquire);
        if (!named && haveQuick)
            named = &quick;
        if (named && !std::binary_search(named->begin(), named->end(), rowId))
            continue;
        if (++read > kHeadVisitLimit)
            return std::nullopt;
        row.rewind();
        if (!row.bindInt(1, rowId) || !row.next())
            continue;
        if (takes(pass, row, clip, folded)) {
            hits.append(hitOf(row));
            if (hits.size() >= want)
                return hits;
        }
        if (pass.budget->ranOut())
            return std::nullopt;
    }
    return std::nullopt;
}

// The walk for the first page on a thread of the span pool, which hands the page over unless told to stop
// by then; stopped and waited for at the latest when it goes.
class HeadWalk
{
public:
    std::atomic<bool> stop{false};

    HeadWalk() = default;
    HeadWalk(const HeadWalk &) = delete;
    HeadWalk &operator=(const HeadWalk &) = delete;
    ~HeadWalk() { finish(); }

    void start(const Pass &pass, const SearchScanOptions &options,
               const std::atomic<const std::vector<qint64> *> &candidates)
    {
        m_walk = QtConcurrent::run(spanPool(), [this, &pass, &options, &candidates] {
            const auto found = walkHead(pass, options.headSize, stop, candidates);
            if (found && !stop.load())
                options.onHead(*found);
        });
    }

    void finish()
    {
        stop = true;
        if (m_walk.isValid())
            m_walk.waitForFinished();
    }

private:
    QFuture<void> m_walk;
};

struct Plan
{
    qint64 changeSeq = 0;
    // Set: only these rows (ascending) can match. Unset: every row from firstRow to lastRow is read.
    std::optional<std::vector<qint64>> candidates;
    qint64 firstRow = 0;
    qint64 lastRow = -1;
};

// The rows the index names for the terms, with the rows waiting past its mark; nothing when the index
// cannot be used for them (the pass then reads every row). Read in the plan's snapshot, but for a common
// term: the rest of its rows are read in spans on threads of their own, each in a snapshot begun after the
// plan's, and a row that changed since is one the result follows after the scan anyway.
std::optional<std::vector<qint64>> candidateRows(StoreConnection &connection, const ParsedSearch &parsed,
                                                 const std::shared_ptr<ModelStore> &store, qint64 firstRow,
                                                 qint64 lastRow, qint64 spanRows)
{
    if (parsed.regex || parsed.badRegex)
        return std::nullopt;
    // A term with a line break can reach across two fields; the index knows each field alone.
    QStringList terms;
    for (const QString &term : parsed.foldedTerms()) {
        if (!term.contains(QLatin1Char('\n')))
            terms << term;
    }
    const auto expression = ClipSearchIndex::candidateExpression(terms);
    if (!expression)
        return std::nullopt;
    if (!SearchIndexStatus::isReady(*store)) {
        SearchIndexStatus::ensure(store);
        return std::nullopt;
    }
    auto rows = waitingRows(connection, store);
    if (!rows)
        return std::nullopt;
    // Most terms name few rows, read here at once. A term that names more than that is common: the rest of
    // the index is read in spans of rows, each on a thread of its own.
    const qsizetype readAtOnce = qsizetype(spanRows / 2);
    constexpr qint64 kLowest = std::numeric_limits<qint64>::min();
    constexpr qint64 kHighest = std::numeric_limits<qint64>::max();
    std::optional<qint64> stoppedAt;
    if (!appendMatchedRows(connection, *expression, store, kLowest, kHighest, *rows, readAtOnce, &stoppedAt))
        return std::nullopt;
    if (stoppedAt && *stoppedAt == kHighest)
        stoppedAt.reset();
    // The index names most of the rows it has gone through so far: reading every row along the table
    // costs less than reading the rest of the index and then most rows anyway.
    if (stoppedAt && *stoppedAt - firstRow + 1 < 2 * qint64(readAtOnce))
        return std::nullopt;
    if (stoppedAt) {
        const qint64 from = *stoppedAt + 1;
        const qint64 total = std::max<qint64>(1, lastRow - from + 1);
        const qint64 spans = std::clamp<qint64>(total / spanRows, 1, kMaxSpans);
        const qint64 step = (total + spans - 1) / spans;
        // The last span reaches up to every row id, so that none is left out.
        QList<QFuture<std::optional<std::vector<qint64>>>> parts;
        const QString path = store->path();
        for (qint64 k = 0; k < spans; ++k) {
            const qint64 spanFrom = from + k * step;
            const qint64 spanTo = k == spans - 1 ? kHighest : from + (k + 1) * step - 1;
            parts << QtConcurrent::run(spanPool(), [&expression, &store, path, spanFrom, spanTo] {
                std::optional<std::vector<qint64>> found;
                StoreConnection spanConnection(path);
                std::vector<qint64> named;
                if (spanConnection.begin() &&
                    appendMatchedRows(spanConnection, *expression, store, spanFrom, spanTo, named))
                    found = std::move(named);
                return found;
            });
        }
        bool failed = false;
        for (auto &part : parts) {
            const auto found = part.result();
            if (!found)
                failed = true;
            else
                rows->insert(rows->end(), found->begin(), found->end());
        }
        if (failed)
            return std::nullopt;
    }
    settle(*rows);
    return rows;
}

std::optional<Plan> makePlan(const std::shared_ptr<ModelStore> &store, const ParsedSearch &parsed,
                             bool useIndex, qint64 indexSpanRows)
{
    StoreConnection connection(store->path());
    if (!connection.begin())
        return std::nullopt;
    Plan plan;
    const auto seq = connection.newestChange();
    if (!seq)
        return std::nullopt;
    plan.changeSeq = *seq;
    // Each end on its own: the engine finds a lone min() or max() of the row number at once, but both in
    // one query make it read through a whole index of the table.
    StoreConnection::Statement bounds(connection,
                                      "SELECT ifnull((SELECT min(rowid) FROM clips), 0), "
                                      "ifnull((SELECT max(rowid) FROM clips), -1)");
    if (!bounds.next())
        return std::nullopt;
    plan.firstRow = bounds.integer(0);
    plan.lastRow = bounds.integer(1);
    if (useIndex) {
        plan.candidates = candidateRows(connection, parsed, store, plan.firstRow, plan.lastRow,
                                        indexSpanRows);
    }
    return plan;
}

// A run of a pass's rows that one of its threads reads at a time: every row from first to last, or only
// the count candidates from listed on.
struct Piece
{
    qint64 first = 0;
    qint64 last = -1;
    const qint64 *listed = nullptr;
    qsizetype count = 0;
};

// The pieces a pass is cut into for the given number of threads. A thread that the busy machine holds back
// must not hold up the end of the pass: with several pieces a thread, the others take over what it has
// not begun.
std::vector<Piece> piecesOf(const Plan &plan, qsizetype threads)
{
    const qsizetype wanted = threads > 1 ? threads * kPiecesPerThread : 1;
    std::vector<Piece> pieces;
    if (plan.candidates) {
        const std::vector<qint64> &rows = *plan.candidates;
        const qsizetype total = qsizetype(rows.size());
        const qsizetype step = std::max<qsizetype>(1, (total + wanted - 1) / wanted);
        for (qsizetype from = 0; from < total; from += step) {
            const qsizetype count = std::min(step, total - from);
            const qint64 *listed = rows.data() + from;
            pieces.push_back({listed[0], listed[count - 1], listed, count});
        }
    } else if (plan.lastRow >= plan.firstRow) {
        const qint64 total = plan.lastRow - plan.firstRow + 1;
        const qint64 step = std::max<qint64>(1, (total + wanted - 1) / wanted);
        for (qint64 from = plan.firstRow; from <= plan.lastRow; from += step)
            pieces.push_back({from, std::min(plan.lastRow, from + step - 1), nullptr, 0});
    }
    return pieces;
}

// One thread of a pass: takes the next piece not yet taken until none is left, and gives its hits in list
// order.
std::optional<Hits> readPieces(const Pass &pass, const std::vector<Piece> &pieces,
                               std::atomic<std::size_t> &next)
{
    PassReader reader(pass);
    Hits hits;
    for (std::size_t i = next++; i < pieces.size(); i = next++) {
        const Piece &piece = pieces[i];
        bool read;
        if (!piece.listed) {
            read = reader.readRows(piece.first, piece.last, hits);
        } else if (piece.count * 2 > piece.last - piece.first + 1) {
            // Where the candidates are most of their rows, reading on along the rows costs less than
            // looking each of them up.
            read = reader.readRows(piece.first, piece.last, hits, piece.listed, piece.count);
        } else {
            read = reader.readListedRows(piece.listed, piece.count, hits);
        }
        if (!read)
            return std::nullopt;
        if (pass.budget->ranOut())
            break;
    }
    std::sort(hits.begin(), hits.end(), hitListedBefore);
    return hits;
}

std::optional<Hits> runPass(const Pass &pass, const Plan &plan)
{
    QThreadPool *pool = spanPool();

    const qint64 total = plan.candidates ? qint64(plan.candidates->size())
                                         : std::max<qint64>(0, plan.lastRow - plan.firstRow + 1);
    const qsizetype threads = std::clamp<qsizetype>(qsizetype(total / pass.spanRows), 1, kMaxSpans);
    const std::vector<Piece> pieces = piecesOf(plan, threads);
    std::atomic<std::size_t> next{0};
    QList<QFuture<std::optional<Hits>>> parts;
    if (!pieces.empty()) {
        for (qsizetype k = 0; k < std::min<qsizetype>(threads, qsizetype(pieces.size())); ++k)
            parts << QtConcurrent::run(pool,
                                       [&pass, &pieces, &next] { return readPieces(pass, pieces, next); });
    }

    Hits hits;
    // Where each part's run of sorted hits begins in hits.
    QList<qsizetype> runs;
    bool failed = false;
    for (auto &part : parts) {
        const auto found = part.result();
        if (!found) {
            failed = true;
        } else if (!found->isEmpty()) {
            runs << hits.size();
            hits.append(*found);
        }
    }
    if (failed)
        return std::nullopt;
    // Each part sorted its own hits on its thread; the runs are merged pairwise. No two hits share a
    // place in the order (rows differ), so this is the order one sort of them all gives.
    runs << hits.size();
    while (runs.size() > 2) {
        QList<qsizetype> merged;
        qsizetype i = 0;
        for (; i + 2 < runs.size(); i += 2) {
            std::inplace_merge(hits.begin() + runs.at(i), hits.begin() + runs.at(i + 1),
                               hits.begin() + runs.at(i + 2), hitListedBefore);
            merged << runs.at(i);
        }
        // A run left without a partner, and the end.
        for (; i < runs.size(); ++i)
            merged << runs.at(i);
        runs = merged;
    }
    return hits;
}

} // namespace

bool hitListedBefore(const SearchHit &a, const SearchHit &b)
{
    if (!a.oddId && !b.oddId)
        return listedBefore(a.key, b.key);
    if (a.key.lastUsedAt != b.key.lastUsedAt)
        return a.key.lastUsedAt > b.key.lastUsedAt;
    const QByteArray x = idBytes(a);
    const QByteArray y = idBytes(b);
    if (x != y)
        return x > y;
    return a.key.row > b.key.row;
}

bool searchScanStep(const ClipItem &clip, const CancelFlag &flag, const ParsedSearch &parsed,
                    QList<QUuid> &matches, bool fuzzy)
{
    if (flag.isCancelled())
        return false;
    if (parsed.matches(clip, fuzzy))
        matches.append(clip.id);
    return true;
}

std::optional<SearchScanResult> scanSearch(const std::shared_ptr<ModelStore> &store,
                                           const LibraryFilter &filter,
                                           const std::optional<ClipDateRange> &range, const QString &query,
                                           const CancelFlag &flag, const QDateTime &now,
                                           const SearchScanOptions &options)
{
    if (!store || flag.isCancelled())
        return std::nullopt;
    const ParsedSearch parsed = ParsedSearch::parse(query);
    const ClipQuery descriptor = LibraryStore::fetchDescriptor(filter, range, true, now);
    const SearchBudget budget = options.regexBudgetSpent ? SearchBudget(&flag, options.regexBudgetSpent)
                                                         : SearchBudget(&flag, options.regexBudgetMs);
    Pass pass{store.get(), store, store->path(), descriptor, whereOf(descriptor),
              &parsed,     &flag, &budget,       false};
    if (options.spanRows > 0)
        pass.spanRows = options.spanRows;

    // The first page, looked for along the top of the list from the start while the index is asked and
    // the pass reads everything: when matches are common it is known long before the pass ends.
    std::atomic<const std::vector<qint64> *> named{nullptr};
    HeadWalk head;
    if (options.onHead && options.headSize > 0 && !parsed.badRegex)
        head.start(pass, options, named);

    const auto plan = makePlan(store, parsed, options.useIndex,
                               options.spanRows > 0 ? options.spanRows : kMinIndexSpanRows);
    if (!plan)
        return std::nullopt;
    SearchScanResult result;
    result.changeSeq = plan->changeSeq;
    result.usedIndex = plan->candidates.has_value();
    if (plan->candidates) {
        named.store(&*plan->candidates, std::memory_order_release);
        // Few candidates: the pass itself ends about as soon as the walk could find a first page.
        if (qsizetype(plan->candidates->size()) <= kFewCandidates)
            head.stop = true;
    }
    // A refused expression matches nothing.
    if (parsed.badRegex)
        return result;

    auto hits = runPass(pass, *plan);
    head.stop = true;
    if (hits && hits->isEmpty() && parsed.wantsTolerantPass()) {
        // The plain walk found nothing either; it is over before the tolerant pass reads anything.
        head.finish();
        // Tolerant matching can take a clip in which no term occurs: every clip of the filter is read.
        Plan everything = *plan;
        everything.candidates.reset();
        Pass tolerant = pass;
        tolerant.fuzzy = true;
        // Tolerant matches are often many: the walk along the top of the list finds the first page of
        // them long before the pass ends.
        const std::atomic<const std::vector<qint64> *> noCandidates{nullptr};
        HeadWalk tolerantHead;
        if (options.onHead && options.headSize > 0)
            tolerantHead.start(tolerant, options, noCandidates);
        hits = runPass(tolerant, everything);
        result.tolerant = true;
    }
    if (!hits || flag.isCancelled())
        return std::nullopt;
    result.hits = *hits;
    result.cutShort = budget.ranOut();
    return result;
}

std::optional<QList<QUuid>> scanMatches(const std::shared_ptr<ModelStore> &store, const LibraryFilter &filter,
                                        const std::optional<ClipDateRange> &range, const QString &query,
                                        const CancelFlag &flag, const QDateTime &now)
{
    const auto result = scanSearch(store, filter, range, query, flag, now);
    if (!result)
        return std::nullopt;
    QList<QUuid> ids;
    ids.reserve(result->hits.size());
    for (const SearchHit &hit : result->hits)
        ids.append(hit.id());
    return ids;
}

std::optional<QList<SearchHit>> matchRows(const std::shared_ptr<ModelStore> &store,
                                          const LibraryFilter &filter,
                                          const std::optional<ClipDateRange> &range,
                                          const ParsedSearch &parsed, const QList<qint64> &rows, bool fuzzy,
                                          const CancelFlag &flag, const QDateTime &now)
{
    if (!store)
        return std::nullopt;
    const ClipQuery descriptor = LibraryStore::fetchDescriptor(filter, range, true, now);
    const SearchBudget budget(&flag);
    const Pass pass{store.get(), store, store->path(), descriptor, whereOf(descriptor),
                    &parsed,     &flag, &budget,       fuzzy};
    std::vector<qint64> sorted(rows.begin(), rows.end());
    std::sort(sorted.begin(), sorted.end());
    sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
    PassReader reader(pass);
    Hits hits;
    // Rows left unmatched cannot be told from rows that left the result.
    if (!reader.readListedRows(sorted.data(), qsizetype(sorted.size()), hits) || flag.isCancelled() ||
        budget.ranOut())
        return std::nullopt;
    std::sort(hits.begin(), hits.end(), hitListedBefore);
    return hits;
}
