#pragma once

#include "model/syncjournal.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

// One device's view of the sync folder: it writes below its own directory only (segments, snapshots, blobs,
// its manifest), always whole files renamed into place, and reads the other devices' directories without
// ever changing them. Names that are not of the folder's layout (the engine's temporary files and conflict
// copies, anything being written) are never read. Any thread; one object per thread.
class SyncFolder
{
public:
    SyncFolder(const QString &root, const QUuid &device);

    QString root() const { return m_root; }
    QUuid device() const { return m_device; }

    // Makes the folder's marker (when there is none) and this device's directories. Newer or Foreign: the
    // folder is left alone; Missing: the folder is not there or not writable (error says which).
    SyncFileProblem prepare(QString *error);

    // Writing this device's files. Each is whole on disk before it has its name; false with the reason.
    // A blob is named by the SHA-256 of its bytes, which putBlob returns; writing one that is there is a
    // no-op.
    std::optional<QString> putBlob(const QByteArray &bytes, QString *error);
    bool writeJournal(const SyncJournalFile &file, QString *error);
    // The same for a file too large to hold at once: header gives its kind and numbers, next each change in
    // turn (true), then the end (false); a change next cannot give (nullopt, with error set by next) leaves
    // the file unwritten.
    bool writeJournalFrom(const SyncJournalFile &header,
                          const std::function<std::optional<bool>(SyncChange *)> &next, QString *error);
    bool writeManifest(const SyncManifest &manifest, QString *error);
    // Removes this device's segments up to through, its snapshots before generation, and its blobs that
    // keep is not naming.
    void removeCompacted(qint64 through, qint64 generation, const QSet<QString> &keepBlobs);
    QSet<QString> ownBlobs() const;

    // Reading any device's files, this one's included.
    QList<QUuid> devices() const;
    std::optional<SyncManifest> readManifest(const QUuid &device, SyncFileProblem *problem) const;
    std::optional<SyncJournalFile> readSegment(const QUuid &device, qint64 seq,
                                               SyncFileProblem *problem) const;
    std::optional<SyncJournalFile> readSnapshot(const QUuid &device, qint64 generation,
                                                SyncFileProblem *problem) const;
    // A segment or snapshot a change at a time, with where each change's line is (offset and size): the
    // file is checked as readSegment checks it, and false with the problem when it is not good (what each
    // was given is then not to be used). For a file too large to hold decoded.
    bool scanJournal(const QUuid &device, SyncJournalFile::Kind kind, qint64 number,
                     const std::function<void(const SyncChange &change, qint64 at, qint64 size)> &each,
                     SyncFileProblem *problem) const;
    // The change whose line scanJournal gave at that place.
    std::optional<SyncChange> readChangeAt(const QUuid &device, SyncJournalFile::Kind kind, qint64 number,
                                           qint64 at, qint64 size) const;
    // A segment's size on disk; 0 when it is not there.
    qint64 segmentSize(const QUuid &device, qint64 seq) const;
    // The bytes only when they are whole: their SHA-256 must be the name.
    std::optional<QByteArray> readBlob(const QUuid &device, const QString &sha256) const;

    // Where this user's folder is, unless a caller names another: below the app's data, private to the user.
    static QString defaultRoot();
    // This device's sync id for the store at storePath: made once and kept in a small file beside the store,
    // so that a new store (or a store moved to a new machine without it) starts as a new device. A null id
    // when the file can be neither read nor written.
    static QUuid deviceIdFor(const QString &storePath);

    static bool isBlobName(const QString &name);
    static QString sha256(const QByteArray &bytes);

    // Whether a watch on the folder hears of every file written into it. On a network or FUSE file system
    // the files another machine or a user-space daemon writes change nothing the kernel sees here, so the
    // folder must be looked at now and then instead.
    static bool watchSeesEveryWrite(const QString &root);
    // The same for a file system type as the mount table names it ("ext4", "nfs4", "fuse.sshfs" …).
    static bool watchSeesEveryWrite(const QByteArray &fileSystemType);

private:
    QString deviceDir(const QUuid &device) const;
    QString segmentPath(const QUuid &device, qint64 seq) const;
    QString snapshotPath(const QUuid &device, qint64 generation) const;
    QString blobPath(const QUuid &device, const QString &sha256) const;
    QString journalPath(const QUuid &device, SyncJournalFile::Kind kind, qint64 number) const;
    using Put = std::function<bool(QByteArrayView)>;
    bool writeWhole(const QString &path, const QByteArray &bytes, QString *error) const;
    // content writes the file through put, a piece at a time; false when it could not.
    bool writeWholeFrom(const QString &path, const std::function<bool(const Put &)> &content,
                        QString *error) const;

    QString m_root;
    QUuid m_device;
};
