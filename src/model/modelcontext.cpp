/*
 * Runs the reads and writes of one SQLite connection and keeps unsaved writes in a log, m_pending,
 * until save() commits them. write() opens a transaction when none is open, runs the statement and
 * appends it to the log. When a statement or commit fails, or the store moves to another file,
 * m_needsReplay is set and replay() runs the log again from its start in a new transaction.
 * Records can get other rows in a replay, so m_moved leads from the row a caller still holds to
 * the present one. Reads share the connection and therefore see writes that are not yet saved.
 */
#include "model/modelcontext.h"

#include "model/modelstore.h"
#include "model/sqlitehandle.h"
#include "model/uuidtext.h"
#include "model/writeaheadlog.h"

#include <QElapsedTimer>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

#include <array>
#include <atomic>
#include <chrono>
#include <thread>

namespace {

// Qt registers connections by name and a second one of the same name replaces the first, so the
// number must be unique even when contexts are made on several threads at once.
std::atomic<qint64> g_connectionCounter{0};

// A monotonic clock that starts at the first call, so changes to the system time do not disturb
// the measured gaps.
QElapsedTimer &processClock()
{
    static QElapsedTimer clock = [] {
        QElapsedTimer c;
        c.start();
        return c;
    }();
    return clock;
}
// On processClock; far in the past until the first write.
std::atomic<qint64> g_lastWriteMs{-1'000'000};

// Relaxed order is enough: the time stands alone and no other data is published through it.
void noteWrite()
{
    g_lastWriteMs.store(processClock().elapsed(), std::memory_order_relaxed);
}

constexpr int kCacheKiB = 1024;
constexpr qint64 kLockWaitMs = 5000;

// SQLite calls this while another connection holds the lock it needs. A return of 1 makes it try
// again; 0 makes the statement fail as busy.
int pollForLock(void *, int attempt)
{
    // One connection waits on one thread at a time.
    thread_local QElapsedTimer waited;
    // Attempt 0 begins a new wait. Without the restart, time from an earlier wait on this thread
    // would count towards the limit.
    if (attempt == 0)
        waited.start();
    if (waited.elapsed() >= kLockWaitMs)
        return 0;
    using namespace std::chrono_literals;
    // Short locks are common, so the first 200 ms are polled closely, about every half
    // millisecond; after that a 5 ms pause spares the processor.
    std::this_thread::sleep_for(waited.elapsed() < 200 ? 500us : 5ms);
    return 1;
}

// The hook leaves the log as it is, unlike SQLite's own, which folds it in on the committing thread.
int noteLogLength(void *frames, sqlite3 *, const char *, int count)
{
    *static_cast<qint64 *>(frames) = count;
    // Any other code would make the committing statement report an error although its commit
    // stands.
    return SQLITE_OK;
}

// Columns are read by position, so the order here is part of the contract with the row readers.
// The rowid carries its table's name because fetchClips() may join clip_data, where a bare rowid
// would be ambiguous.
const QString kClipColumns = QStringLiteral("clips.rowid, id, createdAt, lastUsedAt, kindRaw, text, title, "
                                            "richType, imageWidth, imageHeight, ocrText, "
                                            "sourceApp, sourceBundleID, deviceName, pinboardID, useCount, "
                                            "contentHash, isSensitive, language, byteCount, "
                                            "fileCount, dataFlags");
// Must equal the number of names in kClipColumns. readClip() finds the joined large fields right
// behind them, at columns 22, 23 and 24.
constexpr int kClipColumnCount = 22;

// An invalid date is stored as 0 and so reads back as the start of 1970, a valid date.
qint64 toMs(const QDateTime &date)
{
    return date.isValid() ? date.toMSecsSinceEpoch() : 0;
}

QDateTime fromMs(const QVariant &value)
{
    return QDateTime::fromMSecsSinceEpoch(value.toLongLong(), Qt::UTC);
}

QUuid uuidFrom(const QVariant &value)
{
    return QUuid::fromString(value.toString());
}

// Keeps "absent" and "present but empty" apart in the database: the first is bound as NULL, the
// second as a blob of length zero.
QVariant blob(const std::optional<QByteArray> &data)
{
    if (!data)
        return QVariant(QMetaType(QMetaType::QByteArray));
    // An empty picture is still a picture: bound as a zero-length blob, not as NULL.
    return data->isNull() ? QVariant(QByteArray("")) : QVariant(*data);
}

// Stored in the clip's own row, so a reader learns which large fields exist without touching
// clip_data. An empty array counts as present, since the test is on the optional and not on its
// length.
int dataFlags(const ClipItem &clip)
{
    return (clip.richData ? ModelContext::RichFlag : 0) | (clip.imageData ? ModelContext::ImageFlag : 0) |
        (clip.thumbData ? ModelContext::ThumbFlag : 0);
}

QString orderClause(ClipQuery::Sort sort)
{
    // Equal dates are common (a batch import, a clock that did not move); the id and row keep every page
    // in one stable order.
    switch (sort) {
    case ClipQuery::Sort::None:
        return {};
    case ClipQuery::Sort::RecentFirst:
        return QStringLiteral(" ORDER BY lastUsedAt DESC, id DESC, clips.rowid DESC");
    case ClipQuery::Sort::OldestUseFirst:
        return QStringLiteral(" ORDER BY lastUsedAt ASC, id ASC, clips.rowid ASC");
    case ClipQuery::Sort::CreatedFirst:
        return QStringLiteral(" ORDER BY createdAt ASC, id ASC, clips.rowid ASC");
    case ClipQuery::Sort::CreatedLast:
        return QStringLiteral(" ORDER BY createdAt DESC, id DESC, clips.rowid DESC");
    // Leaves the id out on purpose: among equal dates the row decides, where the other created
    // orders would go by id first.
    case ClipQuery::Sort::CreatedInStoreOrder:
        return QStringLiteral(" ORDER BY createdAt ASC, clips.rowid ASC");
    }
    return {};
}

// SQLite accepts OFFSET only after a LIMIT, and a negative limit means no limit. A query with
// limit -1 and offset 40 becomes "LIMIT -1 OFFSET 40"; with offset 0 there is no clause at all.
QString limitClause(const ClipQuery &query)
{
    if (query.limit < 0 && query.offset <= 0)
        return {};
    return QStringLiteral(" LIMIT %1 OFFSET %2")
        .arg(query.limit < 0 ? -1 : query.limit)
        .arg(std::max<qint64>(0, query.offset));
}

QString whereClause(const QString &where)
{
    return where.isEmpty() ? QString() : QStringLiteral(" WHERE ") + where;
}

// Qt's query as a row of clip columns.
struct QueryRow
{
    // A reference to the live query, so a QueryRow is valid only while that query stands on the
    // row.
    const QSqlQuery &q;
    qint64 integer(int column) const { return q.value(column).toLongLong(); }
    QString text(int column) const { return q.value(column).toString(); }
};

// Expects the columns of kClipColumns first and, with withLargeData, the three joined fields after
// them. Without them largeDataLoaded stays false, which tells later writes to leave the stored
// fields alone.
ClipItem readClip(const QSqlQuery &q, bool withLargeData, bool withText)
{
    ClipItem c = ModelContext::clipFromRow(QueryRow{q}, withText);
    c.largeDataLoaded = withLargeData;
    if (withLargeData) {
        // The flags say whether a field is present; a zero-length blob reads back as a null array.
        auto field = [&](int column, bool present) -> std::optional<QByteArray> {
            if (!present)
                return std::nullopt;
            QByteArray bytes = q.value(column).toByteArray();
            return bytes.isNull() ? QByteArray("") : bytes;
        };
        c.richData = field(kClipColumnCount, c.storedHasRichData);
        c.imageData = field(kClipColumnCount + 1, c.storedHasImageData);
        c.thumbData = field(kClipColumnCount + 2, c.storedHasThumbData);
    }
    return c;
}

// The order must match both kClipValueColumns and kClipUpdateSet, since values are bound by
// position. dataFlags is missing because callers append it when they know the large fields.
QVariantList clipValues(const ClipItem &c)
{
    return {uuidText(c.id),
            toMs(c.createdAt),
            toMs(c.lastUsedAt),
            c.kindRaw,
            c.text,
            c.title,
            c.richType,
            c.imageWidth,
            c.imageHeight,
            c.ocrText,
            c.sourceApp,
            c.sourceBundleID,
            c.deviceName,
            c.pinboardID,
            c.useCount,
            c.contentHash,
            c.isSensitive ? 1 : 0,
            c.language,
            c.byteCount,
            c.fileCount};
}

// Where the text stands among the values of clipValues().
constexpr int kTextValue = 4;

// fetchClipColumns() splits this text at ", " to get the permitted names, so the separator must
// stay the same throughout.
const QString kClipValueColumns = QStringLiteral(
    "id, createdAt, lastUsedAt, kindRaw, text, title, richType, imageWidth, imageHeight, ocrText, sourceApp, "
    "sourceBundleID, deviceName, pinboardID, useCount, contentHash, isSensitive, language, byteCount, "
    "fileCount");
// update() cuts "text = ?, " out of this by a case-sensitive search. The capital T keeps "ocrText
// = ?, " from matching; a new column whose name ends in lower-case "text" would be cut too.
const QString kClipUpdateSet = QStringLiteral(
    "id = ?, createdAt = ?, lastUsedAt = ?, kindRaw = ?, text = ?, title = ?, richType = ?, imageWidth = ?, "
    "imageHeight = ?, ocrText = ?, sourceApp = ?, sourceBundleID = ?, deviceName = ?, pinboardID = ?, "
    "useCount = ?, contentHash = ?, isSensitive = ?, language = ?, byteCount = ?, fileCount = ?");

} // namespace

const QString &ModelContext::clipColumns()
{
    return kClipColumns;
}

// The generation is taken before connecting, so a later move of the store shows up as a difference
// in followStore().
ModelContext::ModelContext(const ModelStore *store, const QString &path)
    : m_store(store)
    , m_connectionName(QStringLiteral("snipvale-context-%1").arg(g_connectionCounter.fetch_add(1)))
    , m_generation(store->generation())
{
    // A closed store takes no new contexts. m_counted then stays false, so close() does not report
    // the end of a context that was never counted.
    if (!m_store->contextOpened()) {
        m_lastError = QStringLiteral("The store is closed.");
        return;
    }
    m_counted = true;
    connectTo(path);
}

// Runs at construction and again after the store moved. Settings made here belong to the
// connection, not to the file, so a new connection needs them all again.
void ModelContext::connectTo(const QString &path)
{
    m_db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), m_connectionName);
    m_db.setDatabaseName(path);
    m_open = m_db.open();
    if (!m_open) {
        m_lastError = m_db.lastError().text();
        return;
    }
    QSqlQuery q(m_db);
    q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    // Every connection keeps a page cache of its own; most contexts live for one task, and the long-lived
    // one on the main thread reads little at a time. The default 2 MiB each adds up with the store's size.
    q.exec(QStringLiteral("PRAGMA cache_size = -%1").arg(kCacheKiB));
    WriteAheadLog::limitSize(sqliteHandle(m_db));
    // leaveCheckpointsToOthers() may have been called on the previous connection, whose hook went
    // away with it.
    if (m_foldsLater)
        watchLogLength();
    // A connection has one busy handler, so this takes the place of the timeout that Qt's driver
    // installs.
    waitForLocksInShortPolls(m_db);
}

// The page size is read here because the hook reports frames only, and logBytes() needs both to
// give a size.
void ModelContext::watchLogLength()
{
    sqlite3 *connection = sqliteHandle(m_db);
    if (!connection)
        return;
    QSqlQuery q(m_db);
    if (q.exec(QStringLiteral("PRAGMA page_size")) && q.next())
        m_pageSize = q.value(0).toLongLong();
    // The engine's own folding at commits is a hook like this one, which takes its place.
    sqlite3_wal_hook(connection, &noteLogLength, &m_logFrames);
}

// The order matters: cached queries and m_db refer to the connection, and Qt can take a connection
// down properly only when nothing uses it any more. m_pending is left alone, so followStore() can
// carry it over.
void ModelContext::disconnect()
{
    if (m_inTransaction) {
        QSqlQuery q(m_db);
        q.exec(QStringLiteral("ROLLBACK"));
        m_inTransaction = false;
    }
    m_statements.clear();
    m_db.close();
    m_db = QSqlDatabase();
    QSqlDatabase::removeDatabase(m_connectionName);
}

// Moves this context to the file the store now uses and tells whether it did. The old connection's
// open transaction is rolled back, but its statements remain in the log.
bool ModelContext::followStore()
{
    // Generations only move once the store's file was found damaged and the store went elsewhere.
    if (!m_counted || m_store->generation() == m_generation)
        return false;
    const int generation = m_store->generation();
    const QString path = m_store->path();
    disconnect();
    m_generation = generation;
    connectTo(path);
    // What was not saved is written again in the new file. Rows of the old file are not there: changes to
    // them find nothing, as the old file is left alone.
    m_needsReplay = !m_pending.isEmpty();
    return true;
}

// Covers all contexts of the process. Before the first write the answer is above 1,000,000 ms, so
// a caller waiting for a quiet moment need not treat that case apart.
qint64 ModelContext::msSinceLastWrite()
{
    return processClock().elapsed() - g_lastWriteMs.load(std::memory_order_relaxed);
}

void ModelContext::waitForLocksInShortPolls(QSqlDatabase &db)
{
    if (sqlite3 *connection = sqliteHandle(db))
        sqlite3_busy_handler(connection, &pollForLock, nullptr);
}

ModelContext::~ModelContext()
{
    close();
}

// The wish is remembered even when the connection is not open, and connectTo() applies it to later
// connections.
void ModelContext::leaveCheckpointsToOthers()
{
    m_foldsLater = true;
    if (m_open)
        watchLogLength();
}

void ModelContext::releaseCache()
{
    if (sqlite3 *connection = m_open ? sqliteHandle(m_db) : nullptr)
        sqlite3_db_release_memory(connection);
}

// The size as of the last commit on this connection. With 1000 frames and pages of 4096 bytes it
// is 1000 × 4120 = 4,120,000 bytes; the log's own short file header is not counted.
qint64 ModelContext::logBytes() const
{
    // Each frame is a page behind a header of its own.
    constexpr qint64 kFrameHeader = 24;
    return m_logFrames * (m_pageSize + kFrameHeader);
}

// PASSIVE folds in what it can without waiting for readers or writers. True means that the
// statement ran, not that the whole log was folded.
bool ModelContext::checkpoint()
{
    return exec(QStringLiteral("PRAGMA wal_checkpoint(PASSIVE)"), {});
}

// May be called again without harm, as m_counted lets the store hear of it once. Writes that were
// not saved are rolled back and do not reach the file.
void ModelContext::close()
{
    if (!m_counted)
        return;
    disconnect();
    m_open = false;
    m_counted = false;
    m_lastError = QStringLiteral("The store is closed.");
    // Comes last, so the connection is already gone when the store hears that this context has
    // ended.
    m_store->contextClosed();
}

// Returns a cached statement with its values bound, or null with m_lastError set. The pointer
// belongs to the cache, which a later call may empty, so use it before preparing anything else.
QSqlQuery *ModelContext::prepare(const QString &sql, const QVariantList &bindings)
{
    // A statement in the middle of a write must not land before the replay of the ones ahead of it.
    if (followStore() && m_needsReplay) {
        m_lastError = QStringLiteral("The store moved to another file.");
        return nullptr;
    }
    if (!m_open) {
        if (m_lastError.isEmpty())
            m_lastError = QStringLiteral("The store is not open.");
        return nullptr;
    }
    auto it = m_statements.find(sql);
    if (it == m_statements.end()) {
        // SQL built from varying conditions could let the cache grow without end. Past 200 entries
        // it is emptied whole and fills up again.
        if (m_statements.size() > 200)
            m_statements.clear();
        QSqlQuery q(m_db);
        // Rows are read once from front to back, so Qt need not keep those already passed.
        q.setForwardOnly(true);
        if (!q.prepare(sql)) {
            m_lastError = q.lastError().text();
            return nullptr;
        }
        it = m_statements.insert(sql, q);
    }
    QSqlQuery *q = &it.value();
    // The last user may have left the statement in the middle of its rows; it has to be reset
    // before new values are bound.
    q->finish();
    for (int i = 0; i < bindings.size(); ++i) {
        const QVariant &value = bindings.at(i);
        // Qt binds a null text as NULL; the columns hold empty text instead.
        if (value.typeId() == QMetaType::QString && value.toString().isNull())
            q->bindValue(i, QString(QLatin1String("")));
        else
            q->bindValue(i, value);
    }
    return q;
}

// For statements whose rows nobody reads. It does not touch the log, which makes it right for
// BEGIN, COMMIT and for running logged statements again; changes by callers go through write().
bool ModelContext::exec(const QString &sql, const QVariantList &bindings)
{
    QSqlQuery *q = prepare(sql, bindings);
    if (!q)
        return false;
    const bool ok = q->exec();
    if (!ok)
        m_lastError = q->lastError().text();
    // A statement left active would hold its read open and could get in the way of a later commit
    // or checkpoint.
    q->finish();
    return ok;
}

// Later writes share this transaction until a save, a rollback or a failure ends it. The write is
// noted before the lock is asked for, so msSinceLastWrite() already reports activity while this
// waits.
bool ModelContext::ensureTransaction()
{
    if (m_inTransaction)
        return true;
    // IMMEDIATE takes the write lock now, so a later write in the same transaction never has to upgrade.
    noteWrite();
    if (!exec(QStringLiteral("BEGIN IMMEDIATE"), {}))
        return false;
    m_inTransaction = true;
    return true;
}

// Gives the caller the write lock before it reads, so what it reads cannot be changed by another
// process before its own writes. A due replay opens the transaction itself.
bool ModelContext::beginWrite()
{
    if (m_needsReplay)
        return replay();
    return ensureTransaction();
}

// Finds where a record stands now when the caller holds an older row. If a clip at row 12 moved to
// 15 because another process took 12, its id leads 12 to 15, while the other clip at 12 has a
// different id and keeps 12.
qint64 ModelContext::currentRow(const QString &table, qint64 rowId, const QUuid &id) const
{
    const auto moves = m_moved.constFind(table);
    if (moves == m_moved.constEnd())
        return rowId;
    const auto it = moves->constFind(rowId);
    return it != moves->constEnd() && it->id == id ? it->row : rowId;
}

// Builds a statement aimed at one record. rowBinding is the position of the row among the
// bindings, which lets replay() correct it when the record moves later.
ModelContext::Statement ModelContext::rowStatement(const QString &table, const QString &sql,
                                                   const QVariantList &bindings, int rowBinding,
                                                   const QUuid &id) const
{
    Statement s{sql, bindings, table, rowBinding, QString(), id};
    s.bindings[rowBinding] = currentRow(table, bindings.at(rowBinding).toLongLong(), id);
    return s;
}

bool ModelContext::runInsert(Statement &s)
{
    // The row comes from SQLite inside this transaction, which holds the write lock, so no other process
    // can take it before the commit. A replay asks for the row it had; when another process took it while
    // no lock was held, SQLite gives a new one and the record moves.
    const qint64 before = s.bindings.at(0).toLongLong();
    bool free = false;
    if (before > 0) {
        QSqlQuery *q = prepare(
            QStringLiteral("SELECT 1 FROM ") + s.rowTable + QStringLiteral(" WHERE rowid = ?"), {before});
        if (!q || !q->exec()) {
            if (q)
                m_lastError = q->lastError().text();
            return false;
        }
        free = !q->next();
        q->finish();
    }
    qint64 row = before;
    if (free) {
        if (!exec(s.sql, s.bindings))
            return false;
    } else {
        // The fresh form has no rowid column, so the first binding is dropped and SQLite picks the
        // row.
        QSqlQuery *q = prepare(s.freshSql, s.bindings.mid(1));
        if (!q)
            return false;
        if (!q->exec()) {
            m_lastError = q->lastError().text();
            q->finish();
            return false;
        }
        row = q->lastInsertId().toLongLong();
        q->finish();
    }
    if (row == before)
        return true;
    s.bindings[0] = row;
    // A first insert hands its row straight to the caller, so there is no older number to lead on
    // from.
    if (before != 0) {
        auto &moves = m_moved[s.rowTable];
        for (MovedRow &moved : moves) {
            if (moved.row == before && moved.id == s.id)
                moved.row = row;
        }
        moves.insert(before, MovedRow{row, s.id});
    }
    return true;
}

// False means "not written yet", not "dropped": the statement stays in the log and runs with the
// next replay, so the caller must not issue it again. The statement is changed in place, which is
// how insertRecord() learns the row.
bool ModelContext::write(Statement &s)
{
    const bool isInsert = !s.freshSql.isEmpty();
    auto postpone = [&] {
        // Kept for the replay; an insert that could not run holds a stand-in row until then.
        if (isInsert && s.bindings.at(0).toLongLong() == 0)
            s.bindings[0] = m_nextStandIn--;
        m_pending.append(s);
        m_needsReplay = true;
        return false;
    };
    // Earlier statements have to land first; running this one ahead of them could act on records
    // that do not exist yet.
    if (m_needsReplay && !replay())
        return postpone();
    if (!ensureTransaction())
        return postpone();
    if (!(isInsert ? runInsert(s) : exec(s.sql, s.bindings)))
        return postpone();
    // Appended after it ran, so the log holds the row that SQLite gave and a replay can ask for
    // the same one.
    m_pending.append(s);
    return true;
}

// Runs the whole log again in a new transaction. On failure the transaction is undone and the log
// kept, so a later write or save can try once more.
bool ModelContext::replay()
{
    // Without this, statements that already ran in the open transaction would take effect twice.
    if (m_inTransaction) {
        exec(QStringLiteral("ROLLBACK"), {});
        m_inTransaction = false;
    }
    if (!ensureTransaction())
        return false;
    // Rows that the inserts before a statement moved to; the statements after them follow.
    QHash<QString, QHash<qint64, qint64>> moved;
    // By reference, so that corrected rows stay in the log and the next replay starts from them.
    for (Statement &s : m_pending) {
        bool ok = false;
        if (!s.freshSql.isEmpty()) {
            const qint64 before = s.bindings.at(0).toLongLong();
            ok = runInsert(s);
            // For example, an insert waiting as -1 gets row 7; the clip_data statement behind it,
            // still bound to -1, is then sent to 7.
            if (ok && s.bindings.at(0).toLongLong() != before)
                moved[s.rowTable].insert(before, s.bindings.at(0).toLongLong());
        } else {
            // Statements without a row binding, such as a delete by condition, run again as they
            // are.
            if (s.rowBinding >= 0) {
                const auto table = moved.constFind(s.rowTable);
                if (table != moved.constEnd()) {
                    const auto it = table->constFind(s.bindings.at(s.rowBinding).toLongLong());
                    if (it != table->constEnd())
                        s.bindings[s.rowBinding] = *it;
                }
            }
            ok = exec(s.sql, s.bindings);
        }
        if (!ok) {
            exec(QStringLiteral("ROLLBACK"), {});
            m_inTransaction = false;
            m_needsReplay = true;
            return false;
        }
    }
    m_needsReplay = false;
    return true;
}

// Makes the logged writes permanent. On failure the changes are not lost: they stay in the log
// and, if the replay works, in a new open transaction, so calling save() again is enough.
bool ModelContext::save(QString *error)
{
    auto fail = [&](const QString &message) {
        m_lastError = message;
        if (error)
            *error = message;
        return false;
    };
    if (m_pending.isEmpty()) {
        // beginWrite() may have taken the lock with no write after it; the rollback lets other
        // connections write again.
        if (m_inTransaction) {
            exec(QStringLiteral("ROLLBACK"), {});
            m_inTransaction = false;
        }
        return true;
    }
    // Nothing is committed to a file before its consistency check passed.
    if (m_store->awaitVerdict() == ModelStore::Integrity::Checking)
        return fail(QStringLiteral("The store is closed."));
    // Waiting for the verdict can end with the store in another file, so the move is followed
    // before anything is committed.
    followStore();
    // Generation 0 with a damaged file means that the store found no other place to go, so there
    // is nowhere to commit.
    if (m_store->integrity() == ModelStore::Integrity::Damaged && m_store->generation() == 0)
        return fail(m_store->damage());
    if (m_needsReplay && !replay())
        return fail(m_lastError);
    if (m_injectedFailures > 0) {
        --m_injectedFailures;
        // As a commit that took the transaction down with it: the lock is let go, then the log replayed.
        exec(QStringLiteral("ROLLBACK"), {});
        m_inTransaction = false;
        m_needsReplay = true;
        // Called while no lock is held, so another connection can write in between and take rows
        // that the replay will ask for.
        if (m_whileDown)
            m_whileDown();
        // The result is not needed: if it fails, m_needsReplay stays set and the next write or
        // save tries again.
        replay();
        return fail(m_injectedMessage);
    }
    if (!exec(QStringLiteral("COMMIT"), {})) {
        const QString message = m_lastError;
        // A failed commit may or may not have ended the transaction; starting over from the log leaves
        // the changes in place either way.
        m_needsReplay = true;
        replay();
        return fail(message);
    }
    m_inTransaction = false;
    // The log is dropped only once the commit went through. m_moved stays, because callers may
    // still hold records with their older rows.
    m_pending.clear();
    noteWrite();
    return true;
}

// Drops all writes since the last save, including those waiting for a replay. Records inserted in
// that time keep the rowId they were given, though the row is gone.
void ModelContext::rollback()
{
    if (m_inTransaction)
        exec(QStringLiteral("ROLLBACK"), {});
    m_inTransaction = false;
    m_needsReplay = false;
    m_pending.clear();
}

void ModelContext::injectCommitFailures(int n, const QString &message, std::function<void()> whileDown)
{
    m_injectedFailures = n;
    m_injectedMessage = message;
    m_whileDown = std::move(whileDown);
}

// Prepares two forms of the insert: one that names the row, for replays, and one that lets SQLite
// choose. It needs at least one value, as the list of marks starts with one; three values give "?,
// ?, ?".
std::optional<qint64> ModelContext::insertRecord(const QString &table, const QString &columns,
                                                 const QVariantList &values, const QUuid &id)
{
    QString marks = QStringLiteral("?");
    marks += QStringLiteral(", ?").repeated(values.size() - 1);
    Statement s;
    s.sql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (rowid, ") + columns +
        QStringLiteral(") VALUES (?, ") + marks + QLatin1Char(')');
    s.freshSql = QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + columns +
        QStringLiteral(") VALUES (") + marks + QLatin1Char(')');
    s.bindings = QVariantList{qint64(0)} + values;
    s.rowTable = table;
    s.rowBinding = 0;
    s.id = id;
    const bool ok = write(s);
    // Even when the write waits for a replay, the record is known by its stand-in row from now on.
    const qint64 row = s.bindings.at(0).toLongLong();
    if (!ok)
        return row < 0 ? std::optional<qint64>(row) : std::nullopt;
    return row;
}

// Large fields that were not loaded are left as stored. When all three are absent the row is
// deleted rather than kept with three NULLs. The binding is tied to the clips table, because
// clip_row holds the clip's row and has to follow when the clip moves.
bool ModelContext::writeClipData(const ClipItem &clip)
{
    if (!clip.largeDataLoaded)
        return true;
    Statement s = dataFlags(clip) == 0
        ? rowStatement(QStringLiteral("clips"), QStringLiteral("DELETE FROM clip_data WHERE clip_row = ?"),
                       {clip.rowId}, 0, clip.id)
        : rowStatement(QStringLiteral("clips"),
                       QStringLiteral("INSERT OR REPLACE INTO clip_data (clip_row, richData, imageData, "
                                      "thumbData) VALUES (?, ?, ?, ?)"),
                       {clip.rowId, blob(clip.richData), blob(clip.imageData), blob(clip.thumbData)}, 0,
                       clip.id);
    return write(s);
}

bool ModelContext::insert(ClipItem &clip)
{
    QVariantList values = clipValues(clip);
    values << (clip.largeDataLoaded ? dataFlags(clip) : 0);
    const auto row = insertRecord(QStringLiteral("clips"), kClipValueColumns + QStringLiteral(", dataFlags"),
                                  values, clip.id);
    if (!row)
        return false;
    // Set before the large fields are written, since clip_row is taken from it.
    clip.rowId = *row;
    clip.largeDataLoaded = true;
    const bool dataOk = writeClipData(clip);
    return *row > 0 && dataOk;
}

// Writes back what was loaded and leaves the rest as stored, so a clip fetched without its text or
// large fields can be changed without wiping them.
bool ModelContext::update(const ClipItem &clip)
{
    if (clip.rowId == 0) {
        m_lastError = QStringLiteral("The clip is not in the store.");
        return false;
    }
    QVariantList values = clipValues(clip);
    static const QString setWithoutText = QString(kClipUpdateSet).remove(QStringLiteral("text = ?, "));
    QString sql = QStringLiteral("UPDATE clips SET ") + (clip.textLoaded ? kClipUpdateSet : setWithoutText);
    // Text is the fifth value, index 4. It must go together with its "text = ?", or the values
    // after it would be bound one column off.
    if (!clip.textLoaded)
        values.removeAt(kTextValue);
    // Without the fields in hand the flags would come out as 0 and hide data that is still stored.
    if (clip.largeDataLoaded) {
        sql += QStringLiteral(", dataFlags = ?");
        values << dataFlags(clip);
    }
    sql += QStringLiteral(" WHERE rowid = ?");
    values << clip.rowId;
    // The row is the last binding. With text and large fields loaded there are 20 values, the
    // flags and the row, 22 in all, so its index is 21.
    Statement s = rowStatement(QStringLiteral("clips"), sql, values, int(values.size()) - 1, clip.id);
    return write(s) && writeClipData(clip);
}

bool ModelContext::remove(const ClipItem &clip)
{
    Statement s = rowStatement(QStringLiteral("clips"), QStringLiteral("DELETE FROM clips WHERE rowid = ?"),
                               {clip.rowId}, 0, clip.id);
    return write(s);
}

std::optional<qint64> ModelContext::removeClips(const ClipQuery &query)
{
    auto count = countClips(query);
    if (!count)
        return std::nullopt;
    // Returning here avoids opening a transaction and taking the write lock for nothing.
    if (*count == 0)
        return 0;
    Statement s;
    s.sql = QStringLiteral("DELETE FROM clips") + whereClause(query.where);
    s.bindings = query.bindings;
    if (!write(s))
        return std::nullopt;
    return count;
}

namespace {

// Runs one read of clip rows and turns each row into a value.
template<typename Row, typename Reader>
std::optional<QList<Row>> selectRows(QSqlQuery *statement, QString *lastError, Reader read)
{
    // prepare() has already left the reason in m_lastError.
    if (!statement)
        return std::nullopt;
    QSqlQuery &q = *statement;
    if (!q.exec()) {
        *lastError = q.lastError().text();
        // Callers can tell a failed read, which has no value, from one that found no rows, which
        // is an empty list.
        return std::nullopt;
    }
    QList<Row> result;
    while (q.next())
        result.append(read(q));
    // Ends the read at once; a cached statement left open would hold on to its view of the log and
    // keep a checkpoint from finishing.
    q.finish();
    return result;
}

} // namespace

// For queries that have no fetch method of their own. The column count is taken from the result,
// so any SELECT will do.
std::optional<QList<QVariantList>> ModelContext::select(const QString &sql, const QVariantList &bindings)
{
    return selectRows<QVariantList>(prepare(sql, bindings), &m_lastError, [](const QSqlQuery &q) {
        QVariantList row;
        const int n = q.record().count();
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << q.value(i);
        return row;
    });
}

// The change joins the log and waits for save() like the others. It carries no table or row, so a
// row number within its bindings does not follow a record that moves.
bool ModelContext::execute(const QString &sql, const QVariantList &bindings)
{
    Statement s;
    s.sql = sql;
    s.bindings = bindings;
    return write(s);
}

// When the text is not wanted an empty literal takes its place, which keeps the later columns at
// their positions. The LEFT JOIN keeps clips that have no row in clip_data.
std::optional<QList<ClipItem>> ModelContext::fetchClips(const ClipQuery &query)
{
    static const QString withoutText =
        QString(kClipColumns).replace(QStringLiteral(" text,"), QStringLiteral(" '',"));
    QString sql = QStringLiteral("SELECT ") + (query.withText ? kClipColumns : withoutText);
    if (query.withLargeData)
        sql += QStringLiteral(", d.richData, d.imageData, d.thumbData FROM clips LEFT JOIN clip_data d ON "
                              "d.clip_row = clips.rowid");
    else
        sql += QStringLiteral(" FROM clips");
    sql += whereClause(query.where) + orderClause(query.sort) + limitClause(query);
    return selectRows<ClipItem>(prepare(sql, query.bindings), &m_lastError, [&query](const QSqlQuery &q) {
        return readClip(q, query.withLargeData, query.withText);
    });
}

// Reads one column, so a long list costs far less than whole clips. An id that does not parse
// comes back as a null QUuid and keeps its place in the list.
std::optional<QList<QUuid>> ModelContext::fetchClipIds(const ClipQuery &query)
{
    const QString sql = QStringLiteral("SELECT id FROM clips") + whereClause(query.where) +
        orderClause(query.sort) + limitClause(query);
    return selectRows<QUuid>(prepare(sql, query.bindings), &m_lastError,
                             [](const QSqlQuery &q) { return uuidFrom(q.value(0)); });
}

std::optional<QList<ClipKey>> ModelContext::fetchClipKeys(const ClipQuery &query)
{
    // Unlike the other fetches, an unsorted query is ordered by row here, so reading with limit
    // and offset meets the clips in a steady order.
    const QString order = query.sort == ClipQuery::Sort::None ? QStringLiteral(" ORDER BY clips.rowid ASC")
                                                              : orderClause(query.sort);
    const QString sql = QStringLiteral("SELECT clips.rowid, id, contentHash, createdAt FROM clips") +
        whereClause(query.where) + order + limitClause(query);
    return selectRows<ClipKey>(prepare(sql, query.bindings), &m_lastError, [](const QSqlQuery &q) {
        return ClipKey{q.value(0).toLongLong(), uuidFrom(q.value(1)), q.value(2).toString(),
                       fromMs(q.value(3))};
    });
}

// Column names cannot be bound as values and become part of the SQL, so each must be "rowid" or
// one of the known names. dataFlags is not among them and is refused.
std::optional<QList<QVariantList>> ModelContext::fetchClipColumns(const QStringList &columns,
                                                                  const ClipQuery &query)
{
    static const QStringList known = kClipValueColumns.split(QStringLiteral(", "));
    QStringList names;
    for (const QString &column : columns) {
        if (column == QLatin1String("rowid")) {
            names << QStringLiteral("clips.rowid");
        } else if (known.contains(column)) {
            names << column;
        } else {
            m_lastError = QStringLiteral("No such clip column: %1").arg(column);
            return std::nullopt;
        }
    }
    if (names.isEmpty()) {
        m_lastError = QStringLiteral("No columns asked for.");
        return std::nullopt;
    }
    const QString sql = QStringLiteral("SELECT ") + names.join(QStringLiteral(", ")) +
        QStringLiteral(" FROM clips") + whereClause(query.where) + orderClause(query.sort) +
        limitClause(query);
    const int n = int(names.size());
    return selectRows<QVariantList>(prepare(sql, query.bindings), &m_lastError, [n](const QSqlQuery &q) {
        QVariantList row;
        row.reserve(n);
        for (int i = 0; i < n; ++i)
            row << q.value(i);
        return row;
    });
}

// A LIMIT beside count(*) would apply to the single result row, so the limited rows are counted
// through a subquery. With 500 matches, limit 100 and offset 450 the answer is 50.
std::optional<qint64> ModelContext::countClips(const ClipQuery &query)
{
    QString sql;
    if (query.limit >= 0 || query.offset > 0)
        sql = QStringLiteral("SELECT count(*) FROM (SELECT 1 FROM clips") + whereClause(query.where) +
            limitClause(query) + QLatin1Char(')');
    else
        sql = QStringLiteral("SELECT count(*) FROM clips") + whereClause(query.where);
    QSqlQuery *statement = prepare(sql, query.bindings);
    if (!statement)
        return std::nullopt;
    QSqlQuery &q = *statement;
    if (!q.exec() || !q.next()) {
        m_lastError = q.lastError().text();
        return std::nullopt;
    }
    const qint64 count = q.value(0).toLongLong();
    q.finish();
    return count;
}

// There are no ids to go with the rows, so currentRow() cannot lead from an older row to a newer
// one; pass rows that were read recently. At the first failure it stops, and the deletes before it
// stay in the log.
bool ModelContext::removeClipRows(const QList<qint64> &rows)
{
    for (qint64 row : rows) {
        Statement s = rowStatement(QStringLiteral("clips"),
                                   QStringLiteral("DELETE FROM clips WHERE rowid = ?"), {row}, 0, QUuid());
        if (!write(s))
            return false;
    }
    return true;
}

bool ModelContext::loadLargeData(ClipItem &clip)
{
    // Returning early also protects fields the caller has changed but not yet written.
    if (clip.largeDataLoaded)
        return true;
    const auto rows = selectRows<std::array<QVariant, 3>>(
        prepare(QStringLiteral("SELECT richData, imageData, thumbData FROM clip_data WHERE clip_row = ?"),
                {clip.rowId}),
        &m_lastError, [](const QSqlQuery &q) {
            return std::array<QVariant, 3>{q.value(0), q.value(1), q.value(2)};
        });
    if (!rows)
        return false;
    // The flags say whether a field is present; a zero-length blob reads back as a null array.
    auto field = [&](int column, bool present) -> std::optional<QByteArray> {
        // A clip without a clip_data row gets no value here, whatever its flags say.
        if (!present || rows->isEmpty())
            return std::nullopt;
        QByteArray bytes = rows->first().at(column).toByteArray();
        return bytes.isNull() ? QByteArray("") : bytes;
    };
    clip.richData = field(0, clip.storedHasRichData);
    clip.imageData = field(1, clip.storedHasImageData);
    clip.thumbData = field(2, clip.storedHasThumbData);
    // From here on update() writes these fields and their flags back along with the rest.
    clip.largeDataLoaded = true;
    return true;
}

// Boards, transforms and snippets -------------------------------------------------------------------------

namespace {

// Boards, snippets and transforms list in their order; equal sort keys keep the order they were stored in.
QString recordQuery(const QString &table, const QString &columns, const QString &where)
{
    // The row comes first, so in the fetch methods below the listed columns start at index 1.
    return QStringLiteral("SELECT rowid, ") + columns + QStringLiteral(" FROM ") + table +
        whereClause(where) + QStringLiteral(" ORDER BY sortOrder ASC, createdAt ASC, rowid ASC");
}

// These lists fix the order for the values in insert() and the indexes in the fetch methods. A
// change here has to be made there too; the UPDATE texts spell out their own columns.
const QString kBoardColumns = QStringLiteral("id, name, symbol, colorHex, sortOrder, createdAt");
// createdAt stands before sortOrder here, the reverse of the other two lists.
const QString kTransformColumns = QStringLiteral("id, name, languageRaw, code, symbol, createdAt, sortOrder");
const QString kSnippetColumns = QStringLiteral("id, name, body, symbol, sortOrder, useCount, createdAt");

} // namespace

// On a postponed write the board gets a negative rowId and the result is false; the board is then
// in the log and must not be inserted again.
bool ModelContext::insert(Pinboard &b)
{
    const auto row = insertRecord(
        QStringLiteral("pinboards"), kBoardColumns,
        {uuidText(b.id), b.name, b.symbol, b.colorHex, b.sortOrder, toMs(b.createdAt)}, b.id);
    if (!row)
        return false;
    b.rowId = *row;
    return *row > 0;
}

// The row is bound last, here at index 6 of 7 values, where rowStatement() swaps in the present
// row if the board has moved.
bool ModelContext::update(const Pinboard &b)
{
    const QVariantList values{uuidText(b.id),    b.name, b.symbol, b.colorHex, b.sortOrder,
                              toMs(b.createdAt), b.rowId};
    Statement statement = rowStatement(
        QStringLiteral("pinboards"),
        QStringLiteral("UPDATE pinboards SET id = ?, name = ?, symbol = ?, colorHex = ?, sortOrder = ?, "
                       "createdAt = ? WHERE rowid = ?"),
        values, int(values.size()) - 1, b.id);
    return write(statement);
}

// A board that is already gone is no error, since a DELETE that matches nothing succeeds.
bool ModelContext::remove(const Pinboard &b)
{
    Statement statement = rowStatement(QStringLiteral("pinboards"),
                                       QStringLiteral("DELETE FROM pinboards WHERE rowid = ?"), {b.rowId}, 0,
                                       b.id);
    return write(statement);
}

// The condition goes into the SQL as written, with its values in bindings; an empty one lists all
// boards.
std::optional<QList<Pinboard>> ModelContext::fetchBoards(const QString &where, const QVariantList &bindings)
{
    return selectRows<Pinboard>(
        prepare(recordQuery(QStringLiteral("pinboards"), kBoardColumns, where), bindings), &m_lastError,
        [](const QSqlQuery &q) {
            Pinboard b;
            b.rowId = q.value(0).toLongLong();
            b.id = uuidFrom(q.value(1));
            b.name = q.value(2).toString();
            b.symbol = q.value(3).toString();
            b.colorHex = q.value(4).toString();
            b.sortOrder = q.value(5).toLongLong();
            b.createdAt = fromMs(q.value(6));
            return b;
        });
}

bool ModelContext::insert(UserTransform &t)
{
    const auto row = insertRecord(
        QStringLiteral("user_transforms"), kTransformColumns,
        {uuidText(t.id), t.name, t.languageRaw, t.code, t.symbol, toMs(t.createdAt), t.sortOrder}, t.id);
    if (!row)
        return false;
    t.rowId = *row;
    return *row > 0;
}

// Values follow the SET list, with the row last at index 7. An UPDATE that finds no such row still
// returns true.
bool ModelContext::update(const UserTransform &t)
{
    const QVariantList values{uuidText(t.id),    t.name,      t.languageRaw, t.code, t.symbol,
                              toMs(t.createdAt), t.sortOrder, t.rowId};
    Statement statement = rowStatement(
        QStringLiteral("user_transforms"),
        QStringLiteral("UPDATE user_transforms SET id = ?, name = ?, languageRaw = ?, code = ?, symbol = ?, "
                       "createdAt = ?, sortOrder = ? WHERE rowid = ?"),
        values, int(values.size()) - 1, t.id);
    return write(statement);
}

bool ModelContext::remove(const UserTransform &t)
{
    Statement statement = rowStatement(QStringLiteral("user_transforms"),
                                       QStringLiteral("DELETE FROM user_transforms WHERE rowid = ?"),
                                       {t.rowId}, 0, t.id);
    return write(statement);
}

std::optional<QList<UserTransform>> ModelContext::fetchTransforms(const QString &where,
                                                                  const QVariantList &bindings)
{
    return selectRows<UserTransform>(
        prepare(recordQuery(QStringLiteral("user_transforms"), kTransformColumns, where), bindings),
        &m_lastError, [](const QSqlQuery &q) {
            // The indexes follow kTransformColumns, so createdAt is read at 6 and sortOrder at 7.
            UserTransform t;
            t.rowId = q.value(0).toLongLong();
            t.id = uuidFrom(q.value(1));
            t.name = q.value(2).toString();
            t.languageRaw = q.value(3).toString();
            t.code = q.value(4).toString();
            t.symbol = q.value(5).toString();
            t.createdAt = fromMs(q.value(6));
            t.sortOrder = q.value(7).toLongLong();
            return t;
        });
}

bool ModelContext::insert(Snippet &s)
{
    const auto row = insertRecord(
        QStringLiteral("snippets"), kSnippetColumns,
        {uuidText(s.id), s.name, s.body, s.symbol, s.sortOrder, s.useCount, toMs(s.createdAt)}, s.id);
    if (!row)
        return false;
    s.rowId = *row;
    return *row > 0;
}

// Writes all columns, useCount included, so a snippet read long ago puts its older count back.
bool ModelContext::update(const Snippet &s)
{
    const QVariantList values{uuidText(s.id),    s.name, s.body, s.symbol, s.sortOrder, s.useCount,
                              toMs(s.createdAt), s.rowId};
    Statement statement = rowStatement(
        QStringLiteral("snippets"),
        QStringLiteral("UPDATE snippets SET id = ?, name = ?, body = ?, symbol = ?, sortOrder = ?, "
                       "useCount = ?, createdAt = ? WHERE rowid = ?"),
        values, int(values.size()) - 1, s.id);
    return write(statement);
}

bool ModelContext::remove(const Snippet &s)
{
    Statement statement = rowStatement(QStringLiteral("snippets"),
                                       QStringLiteral("DELETE FROM snippets WHERE rowid = ?"), {s.rowId}, 0,
                                       s.id);
    return write(statement);
}

std::optional<QList<Snippet>> ModelContext::fetchSnippets(const QString &where, const QVariantList &bindings)
{
    return selectRows<Snippet>(
        prepare(recordQuery(QStringLiteral("snippets"), kSnippetColumns, where), bindings), &m_lastError,
        [](const QSqlQuery &q) {
            // The indexes follow kSnippetColumns, shifted by one for the row in front.
            Snippet s;
            s.rowId = q.value(0).toLongLong();
            s.id = uuidFrom(q.value(1));
            s.name = q.value(2).toString();
            s.body = q.value(3).toString();
            s.symbol = q.value(4).toString();
            s.sortOrder = q.value(5).toLongLong();
            s.useCount = q.value(6).toLongLong();
            s.createdAt = fromMs(q.value(7));
            return s;
        });
}

// While this is true, save() has to wait for the verdict on the file, so a caller that must not
// block can put its save off.
bool ModelContext::awaitsStoreCheck() const
{
    return m_store->integrity() == ModelStore::Integrity::Checking;
}
