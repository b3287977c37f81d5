#include "model/syncjournalwriter.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QFileInfo>
#include <QHash>
#include <QJsonObject>
#include <QSet>

namespace {

using Key = QPair<int, QUuid>;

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

SyncJournalWriter::SyncJournalWriter(SyncFolder *folder, const QString &deviceName, const State &state)
    : m_folder(folder)
    , m_deviceName(deviceName)
    , m_state(state)
    , m_clock(state.lastStamp)
{ }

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
    if (bytes <= kCompactAfterBytes || bytes <= storeBytes / 4)
        return true;
    return compact(wallMs, error);
}

bool SyncJournalWriter::compact(qint64 wallMs, QString *error)
{
    if (m_state.lastSeq == m_state.snapshotThrough)
        return true;
    const QUuid own = m_folder->device();
    QHash<Key, SyncChange> latest;
    QList<Key> order;
    auto fold = [&](const SyncJournalFile &file) {
        for (const SyncChange &change : file.changes) {
            const Key key{int(change.type), change.id};
            auto it = latest.find(key);
            if (it == latest.end()) {
                order.append(key);
                latest.insert(key, change);
            } else if (change.stamp > it->stamp) {
                *it = change;
            }
        }
    };
    SyncFileProblem problem = SyncFileProblem::None;
    if (m_state.snapshotGeneration > 0) {
        const auto snapshot = m_folder->readSnapshot(own, m_state.snapshotGeneration, &problem);
        if (!snapshot) {
            if (error)
                *error = unreadable();
            return false;
        }
        fold(*snapshot);
    }
    for (qint64 seq = m_state.snapshotThrough + 1; seq <= m_state.lastSeq; ++seq) {
        const auto segment = m_folder->readSegment(own, seq, &problem);
        if (!segment) {
            if (error)
                *error = unreadable();
            return false;
        }
        fold(*segment);
    }
    SyncJournalFile snapshot;
    snapshot.kind = SyncJournalFile::Kind::Snapshot;
    snapshot.device = own;
    snapshot.generation = m_state.snapshotGeneration + 1;
    snapshot.seq = m_state.lastSeq;
    QSet<QString> blobs;
    for (const Key &key : std::as_const(order)) {
        const SyncChange &change = latest[key];
        if (change.deleted && wallMs - change.stamp.wall > kTombstoneKeepMs)
            continue;
        snapshot.changes.append(change);
        collectBlobs(change, &blobs);
    }
    State next = m_state;
    next.snapshotGeneration = snapshot.generation;
    next.snapshotThrough = snapshot.seq;
    if (!m_folder->writeJournal(snapshot, error) || !writeManifest(next, error))
        return false;
    m_state = next;
    m_folder->removeCompacted(next.snapshotThrough, next.snapshotGeneration, blobs);
    return true;
}
