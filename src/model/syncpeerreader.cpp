/*
 * Collects what the other devices in a sync folder have written since the positions the caller
 * holds. For each peer the manifest says how far the journal goes, a snapshot is taken first where
 * it covers unread segments, and the segments after it follow one by one. Peers are handled apart,
 * so a gap in one journal does not hold up the next. Nothing is stored here: the caller gets the
 * changes together with the position that is true once they are applied.
 */
#include "model/syncpeerreader.h"

#include <QJsonObject>

namespace {

// Used for the problem list. The number is padded to 16 hex digits, so 26 gives
// journal/000000000000001a.seg.
QString segmentName(qint64 seq)
{
    return QStringLiteral("journal/%1.seg").arg(quint64(seq), 16, 16, QLatin1Char('0'));
}

QString snapshotName(qint64 generation)
{
    return QStringLiteral("snapshot/%1.snap").arg(quint64(generation), 16, 16, QLatin1Char('0'));
}

} // namespace

bool SyncPeerReader::blobsArrived(const SyncFolder &folder, const QUuid &device, const SyncChange &change)
{
    // A field whose value is a JSON object is a blob reference; plain values need no file.
    for (auto it = change.fields.constBegin(); it != change.fields.constEnd(); ++it) {
        if (!it->isObject())
            continue;
        const QJsonObject ref = it->toObject();
        const QString sum = ref.value(QStringLiteral("blob")).toString();
        if (!folder.readBlob(device, sum))
            return false;
    }
    return true;
}

SyncPeerReader::Result SyncPeerReader::read(const SyncFolder &folder,
                                            const QHash<QUuid, SyncPeerPosition> &positions)
{
    Result result;
    for (const QUuid &peer : folder.devices()) {
        if (peer == folder.device())
            continue;
        SyncFileProblem problem = SyncFileProblem::None;
        const auto manifest = folder.readManifest(peer, &problem);
        if (!manifest) {
            // A peer that has written no manifest yet has nothing to read.
            if (problem != SyncFileProblem::Missing)
                result.problems.append({peer, QStringLiteral("manifest.json"), problem});
            continue;
        }
        SyncPeerBatch batch;
        batch.device = peer;
        batch.name = manifest->name;
        // An unknown peer gets {0, 0}, so its segments are read from 1.
        batch.position = positions.value(peer);
        auto complete = [&](const SyncJournalFile &file) {
            for (const SyncChange &change : file.changes) {
                if (!blobsArrived(folder, peer, change)) {
                    result.waitingForBlobs = true;
                    return false;
                }
            }
            return true;
        };
        bool blocked = false;
        // With position {1, 40} and a manifest of generation 2 through 60, the snapshot is read
        // and the loop goes on at 61. Had it gone through 35 only, just the generation would
        // change and the loop would start at 41.
        if (manifest->snapshotGeneration > batch.position.generation) {
            if (manifest->snapshotThrough > batch.position.seq) {
                // The peer compacted segments this device has not read: the snapshot stands for them.
                const auto snapshot = folder.readSnapshot(peer, manifest->snapshotGeneration, &problem);
                if (!snapshot || !complete(*snapshot)) {
                    if (!snapshot && problem != SyncFileProblem::Missing)
                        result.problems.append({peer, snapshotName(manifest->snapshotGeneration), problem});
                    // Reading on without the snapshot would step over the changes it stands for.
                    blocked = true;
                } else {
                    batch.changes += snapshot->changes;
                    batch.position = {manifest->snapshotGeneration, manifest->snapshotThrough};
                }
            } else {
                batch.position.generation = manifest->snapshotGeneration;
            }
        }
        for (qint64 seq = batch.position.seq + 1; !blocked && seq <= manifest->lastSeq; ++seq) {
            const auto segment = folder.readSegment(peer, seq, &problem);
            if (!segment || !complete(*segment)) {
                // Not there yet (the file or a blob it names) is the engine still bringing it; anything else
                // is shown until the file is whole.
                if (!segment && problem != SyncFileProblem::Missing)
                    result.problems.append({peer, segmentName(seq), problem});
                // With 43 absent the position stays at 42 even if 44 is there, and the next pass
                // tries 43 again.
                break;
            }
            batch.changes += segment->changes;
            batch.position.seq = seq;
        }
        // A position can move without changes, as with a new generation or an empty segment, and
        // is still handed back.
        if (batch.position != positions.value(peer) || !batch.changes.isEmpty())
            result.batches.append(batch);
    }
    return result;
}
