#pragma once

#include "model/clipitem.h"
#include "model/pinboard.h"
#include "model/snippet.h"
#include "model/syncpeerreader.h"
#include "model/syncstate.h"
#include "model/usertransform.h"

#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <variant>

class ModelStore;

// A peer's change that won against what this store knew when it was read, decoded into its record.
struct SyncIncoming
{
    SyncChange::Type type = SyncChange::Type::Clip;
    QUuid id;
    HybridClock::Stamp stamp;
    QUuid device;
    bool deleted = false;
    std::variant<std::monostate, ClipItem, Pinboard, UserTransform, Snippet> record;
};

// A peer's file that was skipped, with the text the sync status shows for it.
struct SyncSkipped
{
    QUuid device;
    QString file;
    SyncFileProblem problem = SyncFileProblem::None;
    QString text;
};

// The two halves of mirroring the store into the folder, each run on a thread of its own with a connection
// of its own. The owner runs one at a time: an import decides against the outbox, and an export stamps
// after everything the imports have seen.
namespace SyncExchange {

// Most records per segment, so that a first export of a large store does not hold it all at once.
inline constexpr int kExportBatch = 2000;

struct ExportResult
{
    bool ok = true;
    QString error;
    // Records written out.
    int written = 0;
};

// Writes the outbox's records (as they are now, or tombstones for the ones gone) to this device's journal,
// then clears what it wrote and keeps the writer's state with the store; compacts when the journal has
// grown. A run that was cut off after its segment reached the folder but before the store noted it goes on
// after that segment: the records go out again, later, and nothing is numbered twice.
ExportResult exportChanges(const std::shared_ptr<ModelStore> &store, const QString &root, const QUuid &device,
                           const QString &deviceName, qint64 wallMs);

struct ImportPlan
{
    bool ok = true;
    QString error;
    // One per record, the greatest change of this pass, in the order the peers' journals gave them.
    QList<SyncIncoming> changes;
    QHash<QUuid, SyncPeerPosition> positions;
    HybridClock::Stamp greatest;
    QList<SyncSkipped> skipped;
    // A peer's change waits for a blob that has not arrived (see SyncPeerReader::Result).
    bool waitingForBlobs = false;
};

// Reads what is new in the peers' journals and decodes the changes that would win, without writing.
ImportPlan planImport(const std::shared_ptr<ModelStore> &store, const QString &root, const QUuid &device);

QString problemText(const QString &peerName, const QString &file, SyncFileProblem problem);

} // namespace SyncExchange
