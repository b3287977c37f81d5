#pragma once

#include "model/syncfolder.h"

#include <QList>
#include <QString>

#include <optional>

// This device's side of the sync folder: numbers its segments without gaps, stamps every change with the
// device's hybrid clock, and compacts its own journal into a snapshot once the segments have grown. The
// owner keeps state() with the store, so that a start goes on where the last run ended. Any thread; one
// object at a time per device.
class SyncJournalWriter
{
public:
    // What the owner keeps between runs.
    struct State
    {
        HybridClock::Stamp lastStamp;
        qint64 lastSeq = 0;
        qint64 snapshotGeneration = 0;
        qint64 snapshotThrough = 0;

        bool operator==(const State &) const = default;
    };

    // A change as the store hands it over: the fields are encoded already, the stamp is given here.
    struct Pending
    {
        SyncChange::Type type = SyncChange::Type::Clip;
        QUuid id;
        bool deleted = false;
        QJsonObject fields;
    };

    // Segments together larger than this (and than a quarter of the store) are compacted.
    static constexpr qint64 kCompactAfterBytes = 4 * 1024 * 1024;
    // Tombstones older than this leave the snapshot: every peer has had them long enough.
    static constexpr qint64 kTombstoneKeepMs = 90LL * 24 * 3600 * 1000;

    SyncJournalWriter(SyncFolder *folder, const QString &deviceName, const State &state);

    State state() const { return m_state; }
    HybridClock &clock() { return m_clock; }

    // Writes one segment with the changes, stamped at wallMs, then the manifest. False with the reason; the
    // state then stays as it was, so the same changes go out again with the next attempt. stamps, when
    // given, gets the stamp of each change in order.
    bool append(const QList<Pending> &changes, qint64 wallMs, QString *error,
                QList<HybridClock::Stamp> *stamps = nullptr);

    // The bytes of this device's segments since its snapshot.
    qint64 journalBytes() const;
    // Compacts when the segments have outgrown both limits for a store of storeBytes.
    bool compactIfDue(qint64 storeBytes, qint64 wallMs, QString *error);
    // Folds the snapshot and every segment into a new snapshot: the last change of each record, tombstones
    // younger than kTombstoneKeepMs; then removes what it covers and the blobs nothing names any more.
    bool compact(qint64 wallMs, QString *error);

private:
    bool writeManifest(const State &state, QString *error);

    SyncFolder *m_folder;
    QString m_deviceName;
    State m_state;
    HybridClock m_clock;
};
