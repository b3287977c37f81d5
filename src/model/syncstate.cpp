/*
 * Keeps the sync bookkeeping in the store's own database. Triggers put the type and id of each
 * inserted, changed or deleted record into sync_outbox; an export reads them with outbox and
 * removes them with clearOutbox. An import compares a change with the recorded winner through
 * beats, and holds the triggers off between quietOutbox and resumeOutbox. The writer's state and
 * the peers' positions lie in tables beside these. Functions that return an optional or a bool
 * report a failed query by it, and transactions are left to the caller.
 */
#include "model/syncstate.h"

#include "model/modelcontext.h"
#include "model/uuidtext.h"

#include <QSqlError>
#include <QSqlQuery>

namespace {

// Ties a record type's number, as stored in the outbox and in sync_records, to its table.
struct Table
{
    int type;
    const char *name;
};

// The order matters: tableOf uses the type as an index. The numbers are stored in rows, so
// changing one would make existing rows point to another table.
constexpr Table kTables[] = {{0, "clips"}, {1, "pinboards"}, {2, "user_transforms"}, {3, "snippets"}};

const char *const kTablesSql[] = {
    // seq moves on at every change of the record (the row is replaced), so that an export clears only what
    // it wrote and a change made meanwhile goes out with the next one.
    "CREATE TABLE IF NOT EXISTS sync_outbox (seq INTEGER PRIMARY KEY, type INTEGER NOT NULL, id TEXT NOT "
    "NULL,"
    " UNIQUE (type, id))",
    "CREATE TABLE IF NOT EXISTS sync_records (type INTEGER NOT NULL, id TEXT NOT NULL, stamp TEXT NOT NULL,"
    " device TEXT NOT NULL, deleted INTEGER NOT NULL DEFAULT 0, PRIMARY KEY (type, id)) WITHOUT ROWID",
    "CREATE TABLE IF NOT EXISTS sync_peers (device TEXT PRIMARY KEY, generation INTEGER NOT NULL,"
    " seq INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS sync_writer (key TEXT PRIMARY KEY, value TEXT NOT NULL)",
    // A row here, only ever inside the import's own transaction, keeps the import's writes out of the outbox;
    // other connections never see it.
    "CREATE TABLE IF NOT EXISTS sync_quiet (on_ INTEGER)",
};

// error may be null when the caller does not want the text.
bool run(QSqlQuery &q, const QString &sql, QString *error)
{
    if (q.exec(sql))
        return true;
    if (error)
        *error = q.lastError().text();
    return false;
}

// The UNIQUE (type, id) rule makes the insert replace a waiting row, so a record waits at most
// once and under a new seq. idExpr goes into the SQL as it stands and must be an expression such
// as new.id. The closing semicolon is there because the text becomes a statement in a trigger
// body.
QString outboxInsert(int type, const QString &idExpr)
{
    return QStringLiteral("INSERT OR REPLACE INTO sync_outbox (type, id) SELECT %1, %2"
                          " WHERE NOT EXISTS (SELECT 1 FROM sync_quiet);")
        .arg(type)
        .arg(idExpr);
}

// This row of sync_writer is moved by observeStamp, never simply overwritten.
const QString kStampKey = QStringLiteral("lastStamp");

} // namespace

namespace SyncState {

// The type must be one of the four in kTables, as the index is not checked.
QString tableOf(SyncChange::Type type)
{
    return QString::fromLatin1(kTables[int(type)].name);
}

// The record tables and clip_data must exist already, because triggers are put on them. The sync
// tables come first, since the fill at the end of each round writes to sync_outbox.
bool prepareSchema(QSqlDatabase &db, QString *error)
{
    QSqlQuery q(db);
    for (const char *sql : kTablesSql) {
        if (!run(q, QString::fromLatin1(sql), error))
            return false;
    }
    for (const Table &table : kTables) {
        const QString name = QString::fromLatin1(table.name);
        const QString prefix = QStringLiteral("CREATE TRIGGER IF NOT EXISTS sync_out_%1_").arg(name);
        // An update that changes the id queues the old id as well, so that the record's
        // disappearance under it goes out too. After a delete the outbox names an id its table no
        // longer has. The last statement queues the records already there, and OR IGNORE leaves
        // those waiting under their present seq.
        const QString statements[] = {
            prefix + QStringLiteral("insert AFTER INSERT ON %1 BEGIN ").arg(name) +
                outboxInsert(table.type, QStringLiteral("new.id")) + QStringLiteral(" END"),
            prefix + QStringLiteral("update AFTER UPDATE ON %1 BEGIN ").arg(name) +
                outboxInsert(table.type, QStringLiteral("new.id")) +
                QStringLiteral(" INSERT OR REPLACE INTO sync_outbox (type, id) SELECT %1, old.id"
                               " WHERE old.id IS NOT new.id AND NOT EXISTS (SELECT 1 FROM sync_quiet); END")
                    .arg(table.type),
            prefix + QStringLiteral("delete AFTER DELETE ON %1 BEGIN ").arg(name) +
                outboxInsert(table.type, QStringLiteral("old.id")) + QStringLiteral(" END"),
            QStringLiteral("INSERT OR IGNORE INTO sync_outbox (type, id) SELECT DISTINCT %1, id FROM %2")
                .arg(table.type)
                .arg(name),
        };
        for (const QString &sql : statements) {
            if (!run(q, sql, error))
                return false;
        }
    }
    // A clip's pictures and rich data change in a table of their own.
    for (const char *event : {"INSERT", "UPDATE"}) {
        // clip_row is the rowid of the clip, and 0 is the type of clips in kTables. If no clip has
        // that rowid yet, nothing is queued here; the clip's own insert does it.
        const QString sql =
            QStringLiteral("CREATE TRIGGER IF NOT EXISTS sync_out_clip_data_%1 AFTER %2 ON clip_data BEGIN"
                           " INSERT OR REPLACE INTO sync_outbox (type, id) SELECT 0, id FROM clips"
                           " WHERE rowid = new.clip_row AND NOT EXISTS (SELECT 1 FROM sync_quiet); END")
                .arg(QString::fromLatin1(event).toLower(), QString::fromLatin1(event));
        if (!run(q, sql, error))
            return false;
    }
    return true;
}

std::optional<SyncJournalWriter::State> writerState(ModelContext &context, const QUuid &device)
{
    const auto rows = context.select(QStringLiteral("SELECT key, value FROM sync_writer"));
    if (!rows)
        return std::nullopt;
    QHash<QString, QString> values;
    for (const QVariantList &row : *rows)
        values.insert(row.at(0).toString(), row.at(1).toString());
    SyncJournalWriter::State state;
    // Read before the device check, so the clock goes on from the old value even when the journal
    // starts anew. Missing or unreadable text gives a default stamp.
    state.lastStamp = HybridClock::Stamp::parse(values.value(kStampKey)).value_or(HybridClock::Stamp{});
    // A store with no device row has never had its state saved, and prepareSchema has already
    // filled its outbox. The new id is not stored here but by saveWriterState; until then each
    // call fills the outbox again, where OR IGNORE spares the rows already waiting.
    if (values.value(QStringLiteral("device")) != uuidText(device)) {
        // Another device's journal is not this one's to go on with; every record goes out under the new id.
        if (values.contains(QStringLiteral("device"))) {
            for (const Table &table : kTables) {
                if (!context.execute(
                        QStringLiteral(
                            "INSERT OR IGNORE INTO sync_outbox (type, id) SELECT DISTINCT %1, id FROM %2")
                            .arg(table.type)
                            .arg(QString::fromLatin1(table.name))))
                    return std::nullopt;
            }
        }
        return state;
    }
    state.lastSeq = values.value(QStringLiteral("lastSeq")).toLongLong();
    state.snapshotGeneration = values.value(QStringLiteral("snapshotGeneration")).toLongLong();
    state.snapshotThrough = values.value(QStringLiteral("snapshotThrough")).toLongLong();
    return state;
}

// The rows belong together. If a later one failed after the device row was kept, the next
// writerState would take the old numbers for this device's, so they need one transaction.
bool saveWriterState(ModelContext &context, const QUuid &device, const SyncJournalWriter::State &state)
{
    const QString sql = QStringLiteral("INSERT OR REPLACE INTO sync_writer (key, value) VALUES (?, ?)");
    return context.execute(sql, {QStringLiteral("device"), uuidText(device)}) &&
        context.execute(sql, {QStringLiteral("lastSeq"), QString::number(state.lastSeq)}) &&
        context.execute(sql,
                        {QStringLiteral("snapshotGeneration"), QString::number(state.snapshotGeneration)}) &&
        context.execute(sql, {QStringLiteral("snapshotThrough"), QString::number(state.snapshotThrough)}) &&
        observeStamp(context, state.lastStamp);
}

// An older stamp leaves the stored one as it is, so calls may come in any order.
bool observeStamp(ModelContext &context, const HybridClock::Stamp &stamp)
{
    // Stamps compare as text.
    return context.execute(
        QStringLiteral("INSERT INTO sync_writer (key, value) VALUES (?, ?) ON CONFLICT (key)"
                       " DO UPDATE SET value = max(value, excluded.value)"),
        {kStampKey, stamp.text()});
}

// Oldest change first. Skipped rows count towards limit, so a shorter list does not prove that
// nothing else waits.
std::optional<QList<Outgoing>> outbox(ModelContext &context, int limit)
{
    const auto rows = context.select(
        QStringLiteral("SELECT seq, type, id FROM sync_outbox ORDER BY seq LIMIT ?"), {limit});
    if (!rows)
        return std::nullopt;
    QList<Outgoing> result;
    result.reserve(rows->size());
    for (const QVariantList &row : *rows) {
        const int type = row.at(1).toInt();
        const QUuid id = QUuid::fromString(row.at(2).toString());
        // Checked before the cast, so that the type is fit for tableOf.
        if (type < 0 || type > 3 || id.isNull())
            continue;
        result.append({row.at(0).toLongLong(), SyncChange::Type(type), id});
    }
    return result;
}

// Deletes by seq, not by id. If a record was read at seq 7 and then changed, its row now has a
// higher seq; deleting 7 finds nothing and the newer change stays queued.
bool clearOutbox(ModelContext &context, const QList<Outgoing> &sent)
{
    for (const Outgoing &row : sent) {
        if (!context.execute(QStringLiteral("DELETE FROM sync_outbox WHERE seq = ?"), {row.seq}))
            return false;
    }
    return true;
}

bool isWaiting(ModelContext &context, SyncChange::Type type, const QUuid &id)
{
    const auto rows = context.select(QStringLiteral("SELECT 1 FROM sync_outbox WHERE type = ? AND id = ?"),
                                     {int(type), uuidText(id)});
    // When the outbox cannot be read, the record is taken as changed here: nothing local is overwritten.
    return !rows || !rows->isEmpty();
}

namespace {

// first is the column of the stamp, with device and deleted after it: 2 in the query of winners, 0
// in that of winner.
std::optional<Winner> winnerOf(const QVariantList &row, int first)
{
    const auto stamp = HybridClock::Stamp::parse(row.at(first).toString());
    if (!stamp)
        return std::nullopt;
    return Winner{*stamp, QUuid::fromString(row.at(first + 1).toString()), row.at(first + 2).toBool()};
}

} // namespace

std::optional<QHash<Key, Winner>> winners(ModelContext &context)
{
    const auto rows = context.select(
        QStringLiteral("SELECT type, id, stamp, device, deleted FROM sync_records"));
    if (!rows)
        return std::nullopt;
    QHash<Key, Winner> result;
    result.reserve(rows->size());
    for (const QVariantList &row : *rows) {
        // A row whose stamp does not parse is left out, so beats lets any change win over it.
        if (const auto w = winnerOf(row, 2))
            result.insert({row.at(0).toInt(), QUuid::fromString(row.at(1).toString())}, *w);
    }
    return result;
}

// None stands for no row, an unreadable stamp and a failed query alike, whereas winners reports a
// failed query apart.
std::optional<Winner> winner(ModelContext &context, SyncChange::Type type, const QUuid &id)
{
    const auto rows = context.select(
        QStringLiteral("SELECT stamp, device, deleted FROM sync_records WHERE type = ? AND id = ?"),
        {int(type), uuidText(id)});
    if (!rows || rows->isEmpty())
        return std::nullopt;
    return winnerOf(rows->first(), 0);
}

// Replaces without comparing, so beats has to be asked first. A deletion is kept as a row with its
// stamp, which lets beats turn down an older change that would bring the record back.
bool setWinner(ModelContext &context, SyncChange::Type type, const QUuid &id, const Winner &winner)
{
    return context.execute(
        QStringLiteral("INSERT OR REPLACE INTO sync_records (type, id, stamp, device, deleted)"
                       " VALUES (?, ?, ?, ?, ?)"),
        {int(type), uuidText(id), winner.stamp.text(), uuidText(winner.device), winner.deleted ? 1 : 0});
}

bool beats(const HybridClock::Stamp &stamp, const QUuid &device, const std::optional<Winner> &known)
{
    if (!known)
        return true;
    if (stamp != known->stamp)
        return stamp > known->stamp;
    // Equal stamps are settled by the device id, so the order in which changes arrive does not
    // matter. The same stamp from the same device gives false, so a change read twice does not win
    // twice.
    return uuidText(device) > uuidText(known->device);
}

// None is a failed query, an empty hash a store that has read no peer. Taking one for the other
// would make SyncPeerReader::read begin every journal from the start.
std::optional<QHash<QUuid, SyncPeerPosition>> peerPositions(ModelContext &context)
{
    const auto rows = context.select(QStringLiteral("SELECT device, generation, seq FROM sync_peers"));
    if (!rows)
        return std::nullopt;
    QHash<QUuid, SyncPeerPosition> result;
    for (const QVariantList &row : *rows)
        result.insert(QUuid::fromString(row.at(0).toString()),
                      {row.at(1).toLongLong(), row.at(2).toLongLong()});
    return result;
}

// Belongs in one transaction with the batch's changes: a position kept without them would make the
// next pass step over them.
bool setPeerPosition(ModelContext &context, const QUuid &peer, const SyncPeerPosition &position)
{
    return context.execute(
        QStringLiteral("INSERT OR REPLACE INTO sync_peers (device, generation, seq) VALUES (?, ?, ?)"),
        {uuidText(peer), position.generation, position.seq});
}

// The triggers only ask whether the table has a row, so its value plays no part.
bool quietOutbox(ModelContext &context)
{
    return context.execute(QStringLiteral("INSERT INTO sync_quiet (on_) VALUES (1)"));
}

// Removes every row, so one call ends any number of quietOutbox calls. It has to run before the
// commit, or the row would become visible to other connections and their changes would not be
// queued.
bool resumeOutbox(ModelContext &context)
{
    return context.execute(QStringLiteral("DELETE FROM sync_quiet"));
}

} // namespace SyncState
