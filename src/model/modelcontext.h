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
    QString lastError() const { return m_lastError; }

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

    bool hasChanges() const { return !m_pending.isEmpty(); }
    // Commits. On failure the changes stay (and stay visible here) for the next attempt.
    bool save(QString *error = nullptr);
    void rollback();

    // Makes the next n commits fail with the given message, as a full disk would.
    void injectCommitFailures(int n, const QString &message);

private:
    struct Statement
    {
        QString sql;
        QVariantList bindings;
    };

    bool write(const QString &sql, const QVariantList &bindings);
    bool ensureTransaction();
    bool exec(const QString &sql, const QVariantList &bindings);
    bool replay();
    bool writeClipData(const ClipItem &clip);
    // A prepared statement for this text, bound to the values; nothing when it cannot be prepared.
    QSqlQuery *prepare(const QString &sql, const QVariantList &bindings);

    const ModelStore *m_store;
    QString m_connectionName;
    QSqlDatabase m_db;
    bool m_open = false;
    bool m_inTransaction = false;
    bool m_needsReplay = false;
    QList<Statement> m_pending;
    // Statements are parsed once per context: parsing costs more than running most of them.
    QHash<QString, QSqlQuery> m_statements;
    QString m_lastError;
    int m_injectedFailures = 0;
    QString m_injectedMessage;
};
