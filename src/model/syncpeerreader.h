#pragma once

#include "model/syncfolder.h"

#include <QHash>
#include <QList>
#include <QUuid>

// How far this device has read one peer's journal: the snapshot generation it knows and the last segment it
// applied.
struct SyncPeerPosition
{
    qint64 generation = 0;
    qint64 seq = 0;

    bool operator==(const SyncPeerPosition &) const = default;
};

// A peer's file that could not be used this pass, for the sync status.
struct SyncPeerProblem
{
    QUuid device;
    QString file;
    SyncFileProblem problem = SyncFileProblem::None;
};

// What one pass found that is new of one peer: its changes in journal order, and where the peer's journal
// stands once they are applied.
struct SyncPeerBatch
{
    QUuid device;
    QString name;
    QList<SyncChange> changes;
    SyncPeerPosition position;
};

// Reads what is new in the peers' journals since the positions given. A peer's journal is read in order and
// only as far as it is complete: a segment that has not arrived, is cut off or damaged, or names a blob that
// has not arrived, ends that peer's pass there, so nothing is ever applied in part or skipped for good. A
// snapshot that covers only segments already applied is not read again. Any thread.
class SyncPeerReader
{
public:
    struct Result
    {
        QList<SyncPeerBatch> batches;
        QList<SyncPeerProblem> problems;
        // Some peer's journal stops at a change whose blob has not arrived yet. Blobs fill hundreds of
        // directories that nobody watches, so only a later look finds it.
        bool waitingForBlobs = false;
    };

    static Result read(const SyncFolder &folder, const QHash<QUuid, SyncPeerPosition> &positions);

    // Whether every blob a change names is there (whole and of its size) in the writer's directory.
    static bool blobsArrived(const SyncFolder &folder, const QUuid &device, const SyncChange &change);
};
