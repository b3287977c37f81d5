/*
 * Turns pending changes into numbered segment files and folds those files into a snapshot once
 * they have grown. append() and compact() both work on a copy of m_state: they write the journal
 * file, then the manifest, and take the copy over only when both writes succeeded. The segments
 * from snapshotThrough + 1 to lastSeq are the ones no snapshot covers yet. compactIfDue() measures
 * that range and hands over to compact(), which reads the files twice, first to find each record's
 * latest change and then to copy it.
 */
#include "model/syncjournalwriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QSet>

namespace {

using Key = QPair<int, QUuid>;

// Adds to the set without clearing it, so one set gathers the blob names of every change a
// snapshot keeps.
void collectBlobs(const SyncChange &change, QSet<QString> *blobs)
{
    for (auto it = change.fields.constBegin(); it != change.fields.constEnd(); ++it) {
        if (it->isObject())
            blobs->insert(it->toObject().value(QStringLiteral("blob")).toString());
    }
}

QString unreadable()
{
    return QCoreApplication::translate(
        "SyncJournalWriter", "This computer's own files in the sync folder could not be read back.");
}

} // namespace

// The clock starts from the saved last stamp, so stamping goes on from the last run. The folder is
// not owned and must outlive the writer.
SyncJournalWriter::SyncJournalWriter(SyncFolder *folder, const QString &deviceName, const State &state)
    : m_folder(folder)
    , m_deviceName(deviceName)
    , m_state(state)
    , m_clock(state.lastStamp)
{ }

// Takes the state as an argument because callers pass the one they are about to adopt, while
// m_state still holds the old one.
bool SyncJournalWriter::writeManifest(const State &state, QString *error)
{
    SyncManifest manifest;
    manifest.device = m_folder->device();
    manifest.name = m_deviceName;
    manifest.lastSeq = state.lastSeq;
    manifest.snapshotGeneration = state.snapshotGeneration;
    manifest.snapshotThrough = state.snapshotThrough;
    manifest.written = QDateTime::currentDateTimeUtc();
    return m_folder->writeManifest(manifest, error);
}

bool SyncJournalWriter::append(const QList<Pending> &changes, qint64 wallMs, QString *error,
                               QList<HybridClock::Stamp> *stamps)
{
    if (changes.isEmpty())
        return true;
    // Stamps are drawn from a copy, so a failed write leaves m_clock where it was. With lastSeq 7,
    // a failure leaves it at 7 and the next attempt writes segment 8 again.
    HybridClock clock = m_clock;
    SyncJournalFile segment;
    segment.device = m_folder->device();
    segment.seq = m_state.lastSeq + 1;
    for (const Pending &pending : changes)
        segment.changes.append(
            {pending.type, pending.id, clock.next(wallMs), pending.deleted, pending.fields});
    State next = m_state;
    next.lastSeq = segment.seq;
    next.lastStamp = clock.last();
    // The segment first: a manifest never names a segment that is not whole on disk.
    if (!m_folder->writeJournal(segment, error) || !writeManifest(next, error))
        return false;
    m_state = next;
    m_clock = clock;
    // Reached only on success: a failed call, or one without changes, leaves the caller's list
    // untouched.
    if (stamps) {
        stamps->clear();
        for (const SyncChange &change : std::as_const(segment.changes))
            stamps->append(change.stamp);
    }
    return true;
}

qint64 SyncJournalWriter::journalBytes() const
{
    qint64 bytes = 0;
    for (qint64 seq = m_state.snapshotThrough + 1; seq <= m_state.lastSeq; ++seq) {
        // Sizes only: reading every segment back to measure it would cost what compaction saves.
        bytes += m_folder->segmentSize(m_folder->device(), seq);
    }
    return bytes;
}

bool SyncJournalWriter::compactIfDue(qint64 storeBytes, qint64 wallMs, QString *error)
{
    const qint64 bytes = journalBytes();
    // Both limits must be exceeded. A store of 40 MiB compacts above 10 MiB of segments; one of 8
    // MiB has a quarter of 2 MiB, so the fixed 4 MiB decides.
    if (bytes <= kCompactAfterBytes || bytes <= storeBytes / 4)
        return true;
    return compact(wallMs, error);
}

bool SyncJournalWriter::compact(qint64 wallMs, QString *error)
{
    if (m_state.lastSeq == m_state.snapshotThrough)
        return true;
    const QUuid own = m_folder->device();
    auto failed = [error] {
        if (error)
            *error = unreadable();
        return false;
    };
    // The journal can hold the whole store: the first pass keeps only where each record's last change is,
    // the second reads those changes back one at a time as the snapshot is written.
    struct Source
    {
        SyncJournalFile::Kind kind;
        qint64 number;
    };
    struct Latest
    {
        HybridClock::Stamp stamp;
        bool deleted = false;
        int source = 0;
        qint64 at = 0;
        qint64 size = 0;
    };
    QList<Source> sources;
    if (m_state.snapshotGeneration > 0)
        sources.append({SyncJournalFile::Kind::Snapshot, m_state.snapshotGeneration});
    for (qint64 seq = m_state.snapshotThrough + 1; seq <= m_state.lastSeq; ++seq)
        sources.append({SyncJournalFile::Kind::Segment, seq});
    // Keyed by type and id, so one id under two types counts as two records. The hash has no
    // dependable order; the list beside it keeps the order of first appearance, which the second
    // pass walks by index.
    QHash<Key, Latest> latest;
    QList<Key> order;
    for (int i = 0; i < sources.size(); ++i) {
        const bool read = m_folder->scanJournal(
            own, sources[i].kind, sources[i].number,
            [&](const SyncChange &change, qint64 at, qint64 size) {
                const Key key{int(change.type), change.id};
                const Latest here{change.stamp, change.deleted, i, at, size};
                // The stamp decides, not the file's position; on equal stamps the change seen
                // first stays.
                auto it = latest.find(key);
                if (it == latest.end()) {
                    order.append(key);
                    latest.insert(key, here);
                } else if (change.stamp > it->stamp) {
                    *it = here;
                }
            },
            nullptr);
        // One unreadable source ends the compaction before anything is written or removed.
        if (!read)
            return failed();
    }
    SyncJournalFile snapshot;
    snapshot.kind = SyncJournalFile::Kind::Snapshot;
    snapshot.device = own;
    snapshot.generation = m_state.snapshotGeneration + 1;
    snapshot.seq = m_state.lastSeq;
    QSet<QString> blobs;
    qsizetype next = 0;
    // Hands out one kept change per call: true with a change, false at the end, nullopt when a
    // read fails. The position is kept in next between calls.
    const auto give = [&](SyncChange *change) -> std::optional<bool> {
        for (; next < order.size(); ++next) {
            const Latest entry = latest.value(order.at(next));
            // A tombstone aged exactly 90 days is still kept. A dropped one does not bring an
            // older put back, since the first pass has already replaced that entry.
            if (entry.deleted && wallMs - entry.stamp.wall > kTombstoneKeepMs)
                continue;
            const Source &source = sources.at(entry.source);
            auto read = m_folder->readChangeAt(own, source.kind, source.number, entry.at, entry.size);
            // The files are this device's own; one that changed since the first pass is not compacted.
            if (!read || read->stamp != entry.stamp || Key{int(read->type), read->id} != order.at(next)) {
                failed();
                return std::nullopt;
            }
            // Must come before the move, which takes the fields out of the read change.
            collectBlobs(*read, &blobs);
            *change = std::move(*read);
            ++next;
            return true;
        }
        return false;
    };
    State after = m_state;
    after.snapshotGeneration = snapshot.generation;
    after.snapshotThrough = snapshot.seq;
    if (!m_folder->writeJournalFrom(snapshot, give, error) || !writeManifest(after, error))
        return false;
    m_state = after;
    // Old files go only after the manifest names the new snapshot; removed earlier, a failed write
    // would leave the manifest pointing at missing files. The blob set is complete by now because
    // the snapshot has been written to its end.
    m_folder->removeCompacted(after.snapshotThrough, after.snapshotGeneration, blobs);
    return true;
}
