#pragma once

#include "model/hybridclock.h"

#include <QByteArray>
#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

// One change of one record as the sync folder carries it: the record as it is after the change (every
// stored field) or a tombstone, with the stamp it was made at. Plain value.
struct SyncChange
{
    enum class Type { Clip, Board, Transform, Snippet };

    Type type = Type::Clip;
    QUuid id;
    HybridClock::Stamp stamp;
    bool deleted = false;
    // With a put: every stored field under its stored name; a large one as {"blob": sha256, "size": bytes}.
    QJsonObject fields;

    static QString typeName(Type type);
    static std::optional<Type> typeFromName(const QString &name);

    bool operator==(const SyncChange &) const = default;
};

// What the folder's files say of themselves when they cannot be used.
enum class SyncFileProblem {
    None,
    // Not there (yet): the engine has not brought it, or it was removed.
    Missing,
    // Cut off, changed, not what its name says, or not JSON of ours: skipped whole.
    Damaged,
    // Another program's file under one of our names.
    Foreign,
    // Written by a newer version of the format than this one reads.
    Newer,
};

// A closed journal segment or a snapshot: a header line, one line per change and a trailer with the number
// of changes and the SHA-256 of everything before it. Either the whole file is good or none of it is used.
struct SyncJournalFile
{
    static constexpr int kVersion = 1;

    enum class Kind { Segment, Snapshot };
    Kind kind = Kind::Segment;
    QUuid device;
    // A segment's number; for a snapshot, the last segment it covers.
    qint64 seq = 0;
    // A snapshot's generation; 0 for a segment.
    qint64 generation = 0;
    QList<SyncChange> changes;

    // The number its name gives: seq for a segment, generation for a snapshot.
    qint64 number() const { return kind == Kind::Segment ? seq : generation; }

    QByteArray encode() const;
    // The file must be of the kind, the device and the number (seq for a segment, generation for a
    // snapshot) that its name gives.
    static SyncJournalFile decode(const QByteArray &bytes, Kind kind, const QUuid &device, qint64 number,
                                  SyncFileProblem *problem);

    // The same file a line at a time, for one too large to hold at once: the header (of this file's kind,
    // device, seq and generation), each change, and the trailer over the SHA-256 (hex) of the lines before
    // it. Every line ends with its newline.
    QByteArray encodeHeader() const;
    static QByteArray encodeChangeLine(const SyncChange &change);
    static QByteArray encodeTrailer(qint64 count, const QByteArray &sha256Hex);
    // A header line (without its newline) of a file of the kind, device and number; None when it is one,
    // with the seq the header gives.
    static SyncFileProblem checkHeader(QByteArrayView line, Kind kind, const QUuid &device, qint64 number,
                                       qint64 *seq = nullptr);
    static std::optional<SyncChange> decodeChangeLine(QByteArrayView line);
    // True when the trailer line (without its newline) gives count and sum.
    static bool checkTrailer(QByteArrayView line, qint64 count, const QByteArray &sha256Hex);
};

// A device's small state file: how far its journal goes and which snapshot stands for its start.
struct SyncManifest
{
    static constexpr int kVersion = 1;

    QUuid device;
    // The device's name, as its clips' deviceName shows it.
    QString name;
    // The last closed segment; 0 when none was written yet.
    qint64 lastSeq = 0;
    // The newest snapshot and the last segment it covers; 0 and 0 when there is none.
    qint64 snapshotGeneration = 0;
    qint64 snapshotThrough = 0;
    QDateTime written;

    QByteArray encode() const;
    static std::optional<SyncManifest> decode(const QByteArray &bytes, const QUuid &device,
                                              SyncFileProblem *problem);

    bool operator==(const SyncManifest &) const = default;
};

// The folder's marker: which format the folder holds.
namespace SyncFolderMarker {
inline constexpr int kVersion = 1;
QByteArray encode();
// None: a marker of ours this version reads; else why the folder is left alone.
SyncFileProblem check(const QByteArray &bytes);
} // namespace SyncFolderMarker
