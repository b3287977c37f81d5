#pragma once

#include "model/clipitem.h"
#include "model/clipquery.h"
#include "model/pinboard.h"
#include "model/snippet.h"
#include "model/usertransform.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QVariantList>

#include <functional>
#include <optional>

class ModelStore;

// The few columns that walks over the whole store need, without the texts and pictures of the clips.
struct ClipKey
{
    qint64 rowId = 0;
    QUuid id;
    QString contentHash;
    QDateTime createdAt;
};

// A connection plus an open transaction. Writes go into the transaction at once and this context's queries
// see them; save() commits, rollback() drops them. Other contexts see only what was saved.
//
// Every write since the last save is also remembered, so that a commit that fails (and may have taken the
// transaction down with it) is replayed and the changes are still there for the retry.
class ModelContext
{
public:
    ModelContext(const ModelStore *store, const QString &path);
    ~ModelContext();
    ModelContext(const ModelContext &) = delete;
    ModelContext &operator=(const ModelContext &) = delete;

    bool isOpen() const { return m_open; }
    // Ends the connection (what was not saved is dropped); every later call fails.
    void close();
    // A commit may fold the write-ahead log back into the file, which takes a while. A context on a thread
    // that must not wait leaves that to checkpoint() on another connection, or to its owner, who learns
    // from logBytes() when a fold is due.
    void leaveCheckpointsToOthers();
    // How long the write-ahead log was after this context's last commit (other connections' writes
    // included); zero before the first one, and for a context that folds at its commits.
    qint64 logBytes() const;
    // Hands back the pages of the connection's cache that no statement holds; they are read again from
    // the file when next needed.
    void releaseCache();
    // Makes a connection wait for another's write lock in short polls (for up to five seconds): the
    // writers of this process hold it for a few milliseconds at a time, and the engine's own wait sleeps
    // in steps up to 100 ms, far past the moment the lock is free.
    static void waitForLocksInShortPolls(QSqlDatabase &db);
    // Milliseconds since a context of this process last began or committed a write; background writers
    // that can wait leave the store to the others until it has been quiet for a moment.
    static qint64 msSinceLastWrite();
    // Which large fields a clip has stored, kept in its dataFlags column.
    enum DataFlag { RichFlag = 1, ImageFlag = 2, ThumbFlag = 4 };
    // The columns of a clip as lists read them (no large fields), in the order clipFromRow() reads them.
    static const QString &clipColumns();
    // A clip from a row of clipColumns(), through any row that gives integer(column) and text(column):
    // one reading for Qt's queries and for statements stepped directly, so that both agree on every field.
    template<typename Row> static ClipItem clipFromRow(const Row &row, bool withText);
    // Folds what it can of the write-ahead log into the file, without waiting for other connections.
    bool checkpoint();
    QString lastError() const { return m_lastError; }
    // True until the store's consistency check has passed or failed; a save now would wait for it.
    bool awaitsStoreCheck() const;

    // Clips. insert() gives the record its row.
    bool insert(ClipItem &clip);
    bool update(const ClipItem &clip);
    bool remove(const ClipItem &clip);
    // Removes every clip the condition selects; gives the number removed, or nothing on failure.
    std::optional<qint64> removeClips(const ClipQuery &query);
    std::optional<QList<ClipItem>> fetchClips(const ClipQuery &query);
    std::optional<QList<QUuid>> fetchClipIds(const ClipQuery &query);
    std::optional<qint64> countClips(const ClipQuery &query);
    bool removeClipRows(const QList<qint64> &rows);
    // In the query's order; without one, in row order, so that a walk can go on from the last row it saw.
    std::optional<QList<ClipKey>> fetchClipKeys(const ClipQuery &query);
    // Only the named columns of the clips the query selects, one list of values per clip in column order;
    // "rowid" names the record's row. A name that is no clip column fails the fetch.
    std::optional<QList<QVariantList>> fetchClipColumns(const QStringList &columns, const ClipQuery &query);
    // Reads the three large fields of a clip fetched without them.
    bool loadLargeData(ClipItem &clip);

    bool insert(Pinboard &board);
    bool update(const Pinboard &board);
    bool remove(const Pinboard &board);
    // In list order: sortOrder, then createdAt, both ascending.
    std::optional<QList<Pinboard>> fetchBoards(const QString &where = {}, const QVariantList &bindings = {});

    bool insert(UserTransform &transform);
    bool update(const UserTransform &transform);
    bool remove(const UserTransform &transform);
    std::optional<QList<UserTransform>> fetchTransforms(const QString &where = {},
                                                        const QVariantList &bindings = {});

    bool insert(Snippet &snippet);
    bool update(const Snippet &snippet);
    bool remove(const Snippet &snippet);
    std::optional<QList<Snippet>> fetchSnippets(const QString &where = {}, const QVariantList &bindings = {});

    // Plain statements on the store's own tables beside the records (the sync bookkeeping): reads see this
    // context's transaction, writes go into it and are replayed with the record writes after a failed commit.
    std::optional<QList<QVariantList>> select(const QString &sql, const QVariantList &bindings = {});
    bool execute(const QString &sql, const QVariantList &bindings = {});

    // Takes the write lock now, ahead of the first write: what is read after it cannot be changed by another
    // connection before this context saves or rolls back. False when the lock could not be had.
    bool beginWrite();

    bool hasChanges() const { return !m_pending.isEmpty(); }
    // Commits. On failure the changes stay (and stay visible here) for the next attempt.
    bool save(QString *error = nullptr);
    void rollback();

    // The row a record inserted through this context holds now. A write that had to be replayed after a
    // failed commit may have found its row taken by another process in the meantime and moved; records
    // handed out before still name the old row, and every write through this context follows them.
    qint64 currentRow(const QString &table, qint64 rowId, const QUuid &id) const;

    // Makes the next n commits fail with the given message, as a full disk would: the transaction is
    // gone and replayed. whileDown runs in between, while no write lock is held.
    void injectCommitFailures(int n, const QString &message, std::function<void()> whileDown = {});

private:
    struct Statement
    {
        QString sql;
        QVariantList bindings;
        // The table whose row the binding at rowBinding names, when one does.
        QString rowTable;
        int rowBinding = -1;
        // An insert: sql names "rowid" as its first column, bound first; freshSql lets SQLite choose.
        QString freshSql;
        QUuid id;
    };
    struct MovedRow
    {
        qint64 row;
        QUuid id;
    };

    // Runs the statement in the open transaction (an insert then holds its row) and keeps it for a replay.
    bool write(Statement &statement);
    std::optional<qint64> insertRecord(const QString &table, const QString &columns,
                                       const QVariantList &values, const QUuid &id);
    bool runInsert(Statement &statement);
    bool ensureTransaction();
    bool exec(const QString &sql, const QVariantList &bindings);
    bool replay();
    bool writeClipData(const ClipItem &clip);
    Statement rowStatement(const QString &table, const QString &sql, const QVariantList &bindings,
                           int rowBinding, const QUuid &id) const;
    // A prepared statement for this text, bound to the values; nothing when it cannot be prepared.
    QSqlQuery *prepare(const QString &sql, const QVariantList &bindings);
    void connectTo(const QString &path);
    // Commits stop folding the log in and note its length instead.
    void watchLogLength();
    // Drops what was not committed from the connection (the replay log keeps it) and ends it.
    void disconnect();
    // Reconnects when the store moved to another file; true when it did.
    bool followStore();

    const ModelStore *m_store;
    QString m_connectionName;
    int m_generation = 0;
    QSqlDatabase m_db;
    bool m_open = false;
    bool m_counted = false;
    bool m_inTransaction = false;
    bool m_needsReplay = false;
    bool m_foldsLater = false;
    // Set by the engine at each commit while this context folds later.
    qint64 m_logFrames = 0;
    qint64 m_pageSize = 0;
    QList<Statement> m_pending;
    // Rows of records inserted here that now live elsewhere, by table and former row.
    QHash<QString, QHash<qint64, MovedRow>> m_moved;
    // Inserts that could not run at once get a stand-in row below zero until the replay places them.
    qint64 m_nextStandIn = -1;
    // Statements are parsed once per context: parsing costs more than running most of them.
    QHash<QString, QSqlQuery> m_statements;
    QString m_lastError;
    int m_injectedFailures = 0;
    QString m_injectedMessage;
    std::function<void()> m_whileDown;
};

template<typename Row> ClipItem ModelContext::clipFromRow(const Row &row, bool withText)
{
    ClipItem c;
    c.rowId = row.integer(0);
    c.id = QUuid::fromString(row.text(1));
    c.createdAt = QDateTime::fromMSecsSinceEpoch(row.integer(2), Qt::UTC);
    c.lastUsedAt = QDateTime::fromMSecsSinceEpoch(row.integer(3), Qt::UTC);
    c.kindRaw = row.text(4);
    c.text = row.text(5);
    c.title = row.text(6);
    c.richType = row.text(7);
    c.imageWidth = row.integer(8);
    c.imageHeight = row.integer(9);
    c.ocrText = row.text(10);
    c.sourceApp = row.text(11);
    c.sourceBundleID = row.text(12);
    c.deviceName = row.text(13);
    c.pinboardID = row.text(14);
    c.useCount = row.integer(15);
    c.contentHash = row.text(16);
    c.isSensitive = row.integer(17) != 0;
    c.language = row.text(18);
    c.byteCount = row.integer(19);
    c.fileCount = row.integer(20);
    const qint64 flags = row.integer(21);
    c.storedHasRichData = flags & RichFlag;
    c.storedHasImageData = flags & ImageFlag;
    c.storedHasThumbData = flags & ThumbFlag;
    c.largeDataLoaded = false;
    c.textLoaded = withText;
    return c;
}
