#pragma once

#include "model/syncjournalwriter.h"
#include "model/syncpeerreader.h"

#include <QHash>
#include <QList>
#include <QSqlDatabase>
#include <QUuid>

#include <optional>

class ModelContext;

// What the store keeps for the sync folder beside its records: the outbox of records changed here and not
// yet written out, the winning change of every record it knows, how far it has read each peer and its own
// writer's state. Triggers on the four record tables fill the outbox, so that no writer of the store can
// forget it; the import switches them off for its own writes. Functions on a context of any thread.
namespace SyncState {

using Key = QPair<int, QUuid>;

struct Winner
{
    HybridClock::Stamp stamp;
    QUuid device;
    bool deleted = false;
};

// A record waiting in the outbox; seq moves each time the record changes again.
struct Outgoing
{
    qint64 seq = 0;
    SyncChange::Type type = SyncChange::Type::Clip;
    QUuid id;
};

// The migration step that adds the tables and triggers, and puts every record there is into the outbox.
bool prepareSchema(QSqlDatabase &db, QString *error);

// The writer's state kept for device; a store that was written by another device id (a copy of the file)
// starts that device's journal anew and sends every record again.
std::optional<SyncJournalWriter::State> writerState(ModelContext &context, const QUuid &device);
bool saveWriterState(ModelContext &context, const QUuid &device, const SyncJournalWriter::State &state);
// The clock only ever moves forward, whoever writes it.
bool observeStamp(ModelContext &context, const HybridClock::Stamp &stamp);

std::optional<QList<Outgoing>> outbox(ModelContext &context, int limit);
// Takes the rows out that did not change again since they were read.
bool clearOutbox(ModelContext &context, const QList<Outgoing> &sent);
bool isWaiting(ModelContext &context, SyncChange::Type type, const QUuid &id);

std::optional<QHash<Key, Winner>> winners(ModelContext &context);
std::optional<Winner> winner(ModelContext &context, SyncChange::Type type, const QUuid &id);
bool setWinner(ModelContext &context, SyncChange::Type type, const QUuid &id, const Winner &winner);
// Whether (stamp, device) comes after the winner: greater stamp, or the same stamp from a greater device.
bool beats(const HybridClock::Stamp &stamp, const QUuid &device, const std::optional<Winner> &known);

std::optional<QHash<QUuid, SyncPeerPosition>> peerPositions(ModelContext &context);
bool setPeerPosition(ModelContext &context, const QUuid &peer, const SyncPeerPosition &position);

// While an import writes, its own writes stay out of the outbox; both run in the import's transaction.
bool quietOutbox(ModelContext &context);
bool resumeOutbox(ModelContext &context);

QString tableOf(SyncChange::Type type);

} // namespace SyncState
