/*
 * Keeps a sync folder in which each device writes only beneath devices/ and its own id, apart from
 * the marker at the root, and reads what any device wrote. Journal segments, snapshots, blobs and
 * the manifest all go out through writeWholeFrom, which fills a temporary file and renames it into
 * place. Reading takes a device id, so the same methods serve this device's files and a peer's,
 * and a file that fails its checks gives no result rather than part of one. prepare comes before
 * the first write, as it decides from the marker whether the folder may be used. removeCompacted
 * deletes only this device's files, once a snapshot has taken their place.
 */
#include "model/syncfolder.h"

#include "model/uuidtext.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>
#include <QStandardPaths>
#include <QSet>
#include <QStorageInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const QString kMarker = QStringLiteral("snipvale.json");

QString number(qint64 n)
{
    // Sixteen hex digits with leading zeros, so that names sort in number order: 26 becomes
    // 000000000000001a. removeCompacted matches exactly this form, so the two must change
    // together.
    return QStringLiteral("%1").arg(quint64(n), 16, 16, QLatin1Char('0'));
}

// Private folders: the clips are the user's alone on every device.
bool makePrivateDir(const QString &path)
{
    // mkpath also succeeds when the directory is there already, and takes its mode from the umask.
    // The chmod therefore runs every time and also closes a directory that was made wider earlier.
    if (!QDir().mkpath(path))
        return false;
    return ::chmod(QFile::encodeName(path).constData(), 0700) == 0;
}

// An open that fails for whatever reason counts as Missing. On success the problem is left as it
// was, so callers start it at None or let the decoder set it.
std::optional<QByteArray> readAll(const QString &path, SyncFileProblem *problem)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        if (problem)
            *problem = SyncFileProblem::Missing;
        return std::nullopt;
    }
    return file.readAll();
}

} // namespace

SyncFolder::SyncFolder(const QString &root, const QUuid &device)
    : m_root(QDir::cleanPath(root))
    , m_device(device)
{ }

QString SyncFolder::deviceDir(const QUuid &device) const
{
    return m_root + QStringLiteral("/devices/") + uuidText(device);
}

QString SyncFolder::segmentPath(const QUuid &device, qint64 seq) const
{
    return deviceDir(device) + QStringLiteral("/journal/") + number(seq) + QStringLiteral(".seg");
}

QString SyncFolder::snapshotPath(const QUuid &device, qint64 generation) const
{
    return deviceDir(device) + QStringLiteral("/snapshot/") + number(generation) + QStringLiteral(".snap");
}

QString SyncFolder::blobPath(const QUuid &device, const QString &sha256) const
{
    // The first two digits of the sum make a subdirectory, which keeps any one directory from
    // holding every blob: a sum starting with ab12 lies in blobs/ab/ under its full name.
    return deviceDir(device) + QStringLiteral("/blobs/") + sha256.left(2) + QLatin1Char('/') + sha256;
}

QString SyncFolder::defaultRoot()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QStringLiteral("/Sync");
}

QUuid SyncFolder::deviceIdFor(const QString &storePath)
{
    // The id is kept beside the store and not in the sync folder, so the store stays the same
    // device when the folder is replaced.
    const QString path = storePath + QStringLiteral("-sync-device");
    QFile existing(path);
    if (existing.open(QIODevice::ReadOnly)) {
        // Trimmed because the id is written with a line end. Text that does not parse gives a null
        // id, and a new one is then made and replaces the file.
        const QUuid id(QString::fromLatin1(existing.read(64).trimmed()));
        if (!id.isNull())
            return id;
    }
    const QUuid id = QUuid::createUuid();
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(uuidText(id).toLatin1() + '\n');
    // An id that could not be kept is not handed out: the next call would make another, and the
    // device would appear twice in the folder.
    return file.commit() ? id : QUuid();
}

QString SyncFolder::sha256(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex());
}

bool SyncFolder::watchSeesEveryWrite(const QString &root)
{
    // The folder may not be there yet: the file system it will be made on is the nearest existing parent's.
    QString path = QDir::cleanPath(QFileInfo(root).absoluteFilePath());
    // With only /mnt present, /mnt/a/b goes up to /mnt/a and then /mnt. The root directory is its
    // own parent, which is what ends the loop when nothing else does.
    while (!QFileInfo::exists(path) && path != QFileInfo(path).path())
        path = QFileInfo(path).path();
    const QStorageInfo storage(path);
    return storage.isValid() && watchSeesEveryWrite(storage.fileSystemType());
}

bool SyncFolder::watchSeesEveryWrite(const QByteArray &fileSystemType)
{
    // Compared as prefixes, so nfs also covers nfs4, and fuse covers fuseblk and fuse.sshfs. On
    // these, another machine or the host can change files without the local kernel reporting it. A
    // type not listed counts as seen, an empty one as not seen.
    static const QByteArray kUnseen[] = {"nfs", "cifs", "smb", "9p", "fuse", "afs", "ceph", "gluster",
                                         "lustre", "gpfs", "davfs", "ncp", "vboxsf", "virtiofs", "vmhgfs"};
    if (fileSystemType.isEmpty())
        return false;
    for (const QByteArray &prefix : kUnseen) {
        if (fileSystemType.startsWith(prefix))
            return false;
    }
    return true;
}

bool SyncFolder::isBlobName(const QString &name)
{
    // Lower case only, the way sha256() writes a sum. A name with a slash or a dot never matches,
    // which matters in readBlob, where the sum comes from a peer's record and becomes part of a
    // path.
    static const QRegularExpression form(QStringLiteral("^[0-9a-f]{64}$"));
    return form.match(name).hasMatch();
}

SyncFileProblem SyncFolder::prepare(QString *error)
{
    const QFileInfo root(m_root);
    if (!root.isDir()) {
        if (error)
            *error =
                QCoreApplication::translate("SyncFolder", "The sync folder %1 is not there.").arg(m_root);
        return SyncFileProblem::Missing;
    }
    SyncFileProblem problem = SyncFileProblem::None;
    const auto marker = readAll(m_root + QLatin1Char('/') + kMarker, &problem);
    if (marker) {
        problem = SyncFolderMarker::check(*marker);
        // The marker is judged before anything is made, so a folder that is refused gets no
        // directories from this device. The error text stays untouched here; the returned problem
        // is the only reason given.
        if (problem != SyncFileProblem::None)
            return problem;
    } else if (!writeWhole(m_root + QLatin1Char('/') + kMarker, SyncFolderMarker::encode(), error)) {
        // writeWhole makes this device's tmp/ by itself, which is why the marker can be written
        // before the loop below has made the directories.
        return SyncFileProblem::Missing;
    }
    const QString own = deviceDir(m_device);
    for (const QString &sub : {QStringLiteral("/journal"), QStringLiteral("/snapshot"),
                               QStringLiteral("/blobs"), QStringLiteral("/tmp")}) {
        if (!makePrivateDir(own + sub)) {
            if (error)
                *error = QCoreApplication::translate("SyncFolder", "The sync folder %1 cannot be written.")
                             .arg(m_root);
            return SyncFileProblem::Missing;
        }
    }
    return SyncFileProblem::None;
}

bool SyncFolder::writeWhole(const QString &path, const QByteArray &bytes, QString *error) const
{
    return writeWholeFrom(
        path, [&bytes](const Put &put) { return put(bytes); }, error);
}

// Calls content once with a put that appends to the temporary file. When content returns false, or
// a later step fails, the temporary file is removed and whatever was at the path stays as it was.
bool SyncFolder::writeWholeFrom(const QString &path, const std::function<bool(const Put &)> &content,
                                QString *error) const
{
    // Written in this device's own tmp/ and renamed: a reader, or the engine, sees the old file or the whole
    // new one, never part of it, also when the process dies halfway.
    const QString tmpDir = deviceDir(m_device) + QStringLiteral("/tmp");
    // The target's parent is made on demand, since a blob's two-digit subdirectory does not exist
    // before its first blob.
    if (!makePrivateDir(tmpDir) || !QDir().mkpath(QFileInfo(path).absolutePath())) {
        if (error)
            *error = QCoreApplication::translate("SyncFolder", "The sync folder %1 cannot be written.")
                         .arg(m_root);
        return false;
    }
    // mkstemp replaces the X's in this buffer, so afterwards it holds the real name that unlink
    // and rename need. The directory lies inside the sync folder because rename cannot move a file
    // to another file system.
    QByteArray tmpl = QFile::encodeName(tmpDir + QStringLiteral("/write-XXXXXX"));
    const int fd = ::mkstemp(tmpl.data());
    auto failed = [&](int code) {
        if (error)
            *error = QString::fromLocal8Bit(std::strerror(code));
        return false;
    };
    if (fd < 0)
        return failed(errno);
    int writeError = 0;
    const Put put = [&](QByteArrayView bytes) {
        qsizetype done = 0;
        // write may take fewer bytes than asked: if 4 of 10 go out, the next round starts at byte
        // 4 with 6 left. A call interrupted by a signal is simply repeated.
        while (done < bytes.size()) {
            const ssize_t n = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                // A write that takes nothing sets no errno, so it is reported as a full disk;
                // otherwise the loop would never end.
                writeError = n < 0 ? errno : ENOSPC;
                return false;
            }
            done += n;
        }
        return true;
    };
    if (!content(put)) {
        ::close(fd);
        ::unlink(tmpl.constData());
        // Content that could not be given has said why itself.
        return writeError ? failed(writeError) : false;
    }
    // The bytes are forced to disk before the rename. In the other order, a power cut could leave
    // the final name on a file whose content never arrived.
    if (::fchmod(fd, 0600) != 0 || ::fsync(fd) != 0) {
        // Saved at once, because close and unlink may overwrite errno.
        const int code = errno;
        ::close(fd);
        ::unlink(tmpl.constData());
        return failed(code);
    }
    ::close(fd);
    if (::rename(tmpl.constData(), QFile::encodeName(path).constData()) != 0) {
        const int code = errno;
        ::unlink(tmpl.constData());
        return failed(code);
    }
    return true;
}

// Blobs are named by their content, so the same picture used by several records is stored once per
// device. The returned sum is what a record keeps to find it again.
std::optional<QString> SyncFolder::putBlob(const QByteArray &bytes, QString *error)
{
    const QString sum = sha256(bytes);
    const QString path = blobPath(m_device, sum);
    // The name is only ever given to whole bytes, so a blob of that name and size is this one.
    if (const QFileInfo there(path); there.exists() && there.size() == bytes.size())
        return sum;
    if (!writeWhole(path, bytes, error))
        return std::nullopt;
    return sum;
}

bool SyncFolder::writeJournal(const SyncJournalFile &file, QString *error)
{
    return writeWhole(journalPath(m_device, file.kind, file.number()), file.encode(), error);
}

// For journals too large to hold at once. next fills in a change and returns true, returns false
// at the end, or returns no value when it failed; in that last case no file appears under the
// journal's name.
bool SyncFolder::writeJournalFrom(const SyncJournalFile &header,
                                  const std::function<std::optional<bool>(SyncChange *)> &next,
                                  QString *error)
{
    return writeWholeFrom(
        journalPath(m_device, header.kind, header.number()),
        [&](const Put &put) {
            // Written out a piece at a time; the checksum covers what went before the trailer.
            constexpr qsizetype kPiece = 1 << 20;
            QCryptographicHash sum(QCryptographicHash::Sha256);
            QByteArray piece = header.encodeHeader();
            qint64 count = 0;
            for (;;) {
                SyncChange change;
                const auto more = next(&change);
                if (!more)
                    return false;
                if (!*more)
                    break;
                piece += SyncJournalFile::encodeChangeLine(change);
                ++count;
                // Checked after a whole line was added, so a piece can exceed 1 MiB by up to one
                // line. Each piece is hashed before it is cleared.
                if (piece.size() >= kPiece) {
                    sum.addData(piece);
                    if (!put(piece))
                        return false;
                    piece.clear();
                }
            }
            // The rest is hashed before the trailer joins it, because scanJournal also sums the
            // header and the change lines only. A short journal passes here in one piece, header
            // included.
            sum.addData(piece);
            piece += SyncJournalFile::encodeTrailer(count, sum.result().toHex());
            return put(piece);
        },
        error);
}

bool SyncFolder::writeManifest(const SyncManifest &manifest, QString *error)
{
    return writeWhole(deviceDir(m_device) + QStringLiteral("/manifest.json"), manifest.encode(), error);
}

// Segments up to and including through go, but only snapshots below generation: with through 5 and
// generation 2, segments 1 to 5 and snapshot 1 are removed while snapshot 2 stays. That snapshot
// must be in the folder before the call, and keepBlobs must name every blob that the remaining
// files still use, as all others are deleted.
void SyncFolder::removeCompacted(qint64 through, qint64 generation, const QSet<QString> &keepBlobs)
{
    static const QRegularExpression segment(QStringLiteral("^([0-9a-f]{16})\\.seg$"));
    static const QRegularExpression snapshot(QStringLiteral("^([0-9a-f]{16})\\.snap$"));
    const QString own = deviceDir(m_device);
    for (const QString &name : QDir(own + QStringLiteral("/journal")).entryList(QDir::Files)) {
        const auto match = segment.match(name);
        // Names of another form are left alone. The digits are read as hex, the reverse of
        // number().
        if (match.hasMatch() && qint64(match.captured(1).toULongLong(nullptr, 16)) <= through)
            QFile::remove(own + QStringLiteral("/journal/") + name);
    }
    for (const QString &name : QDir(own + QStringLiteral("/snapshot")).entryList(QDir::Files)) {
        const auto match = snapshot.match(name);
        if (match.hasMatch() && qint64(match.captured(1).toULongLong(nullptr, 16)) < generation)
            QFile::remove(own + QStringLiteral("/snapshot/") + name);
    }
    for (const QString &sum : ownBlobs()) {
        if (!keepBlobs.contains(sum))
            QFile::remove(blobPath(m_device, sum));
    }
}

QSet<QString> SyncFolder::ownBlobs() const
{
    QSet<QString> found;
    const QString blobs = deviceDir(m_device) + QStringLiteral("/blobs");
    for (const QString &prefix : QDir(blobs).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        for (const QString &name : QDir(blobs + QLatin1Char('/') + prefix).entryList(QDir::Files)) {
            // A blob counts only in the subdirectory its name calls for, since removeCompacted
            // rebuilds the path from the sum alone and would otherwise aim at a different file.
            if (isBlobName(name) && name.startsWith(prefix))
                found.insert(name);
        }
    }
    return found;
}

// Upper-case ids only; directories with other names are passed over. This device's own directory
// is listed too, so a caller that wants peers has to leave it out.
QList<QUuid> SyncFolder::devices() const
{
    static const QRegularExpression form(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    QList<QUuid> found;
    for (const QString &name :
         QDir(m_root + QStringLiteral("/devices")).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (form.match(name).hasMatch())
            found.append(QUuid::fromString(name));
    }
    return found;
}

std::optional<SyncManifest> SyncFolder::readManifest(const QUuid &device, SyncFileProblem *problem) const
{
    const auto bytes = readAll(deviceDir(device) + QStringLiteral("/manifest.json"), problem);
    if (!bytes)
        return std::nullopt;
    return SyncManifest::decode(*bytes, device, problem);
}

std::optional<SyncJournalFile> SyncFolder::readSegment(const QUuid &device, qint64 seq,
                                                       SyncFileProblem *problem) const
{
    const auto bytes = readAll(segmentPath(device, seq), problem);
    if (!bytes)
        return std::nullopt;
    // A local problem, because the caller's pointer may be null while the outcome still decides
    // whether the file is returned. The whole segment is in memory here, unlike in scanJournal.
    SyncFileProblem why = SyncFileProblem::None;
    SyncJournalFile file = SyncJournalFile::decode(*bytes, SyncJournalFile::Kind::Segment, device, seq, &why);
    if (problem)
        *problem = why;
    if (why != SyncFileProblem::None)
        return std::nullopt;
    return file;
}

std::optional<SyncJournalFile> SyncFolder::readSnapshot(const QUuid &device, qint64 generation,
                                                        SyncFileProblem *problem) const
{
    const auto bytes = readAll(snapshotPath(device, generation), problem);
    if (!bytes)
        return std::nullopt;
    SyncFileProblem why = SyncFileProblem::None;
    SyncJournalFile file = SyncJournalFile::decode(*bytes, SyncJournalFile::Kind::Snapshot, device,
                                                   generation, &why);
    if (problem)
        *problem = why;
    if (why != SyncFileProblem::None)
        return std::nullopt;
    return file;
}

QString SyncFolder::journalPath(const QUuid &device, SyncJournalFile::Kind kind, qint64 number) const
{
    return kind == SyncJournalFile::Kind::Segment ? segmentPath(device, number)
                                                  : snapshotPath(device, number);
}

// Hands out each change with its offset and length while reading, before the trailer has been
// checked. What each gathers counts only once this returns true, as in catchUp, which keeps its
// greatest stamp aside until then.
bool SyncFolder::scanJournal(const QUuid &device, SyncJournalFile::Kind kind, qint64 number,
                             const std::function<void(const SyncChange &, qint64, qint64)> &each,
                             SyncFileProblem *problem) const
{
    auto fail = [problem](SyncFileProblem why) {
        if (problem)
            *problem = why;
        return false;
    };
    QFile file(journalPath(device, kind, number));
    if (!file.open(QIODevice::ReadOnly))
        return fail(SyncFileProblem::Missing);
    // readLine keeps the line end, so a header without one was cut off.
    const QByteArray header = file.readLine();
    if (!header.endsWith('\n'))
        return fail(SyncFileProblem::Damaged);
    if (const SyncFileProblem why = SyncJournalFile::checkHeader(QByteArrayView(header).chopped(1), kind,
                                                                 device, number);
        why != SyncFileProblem::None)
        return fail(why);
    QCryptographicHash sum(QCryptographicHash::Sha256);
    sum.addData(header);
    qint64 at = header.size();
    // A line is a change once another follows it: the last one is the trailer.
    QByteArray held;
    qint64 heldAt = 0;
    qint64 count = 0;
    for (;;) {
        const QByteArray line = file.readLine();
        if (line.isEmpty())
            break;
        // With lines A, B and the trailer, reading B hands out A, reading the trailer hands out B,
        // and the trailer is left in held when the loop ends. It is thus neither counted nor
        // summed.
        if (!held.isEmpty()) {
            const auto change = held.endsWith('\n')
                ? SyncJournalFile::decodeChangeLine(QByteArrayView(held).chopped(1))
                : std::nullopt;
            if (!change)
                return fail(SyncFileProblem::Damaged);
            each(*change, heldAt, held.size());
            sum.addData(held);
            ++count;
        }
        held = line;
        // Offsets are from the start of the file and sizes include the line end: after a header of
        // 40 bytes, a first change of 100 is given as 40 and 100, and the next starts at 140.
        heldAt = at;
        at += line.size();
    }
    // A file with nothing after its header leaves held empty and fails here, while a header and a
    // trailer with count 0 can pass.
    if (file.error() != QFileDevice::NoError || !held.endsWith('\n') ||
        !SyncJournalFile::checkTrailer(QByteArrayView(held).chopped(1), count, sum.result().toHex()))
        return fail(SyncFileProblem::Damaged);
    if (problem)
        *problem = SyncFileProblem::None;
    return true;
}

// Takes the offset and size that scanJournal gave for a change, to fetch it again without reading
// the rest. The checksum is not computed here; a short read or a missing line end gives nothing,
// as when the file was replaced by a shorter one.
std::optional<SyncChange> SyncFolder::readChangeAt(const QUuid &device, SyncJournalFile::Kind kind,
                                                   qint64 number, qint64 at, qint64 size) const
{
    QFile file(journalPath(device, kind, number));
    if (!file.open(QIODevice::ReadOnly) || !file.seek(at))
        return std::nullopt;
    const QByteArray line = file.read(size);
    if (line.size() != size || !line.endsWith('\n'))
        return std::nullopt;
    return SyncJournalFile::decodeChangeLine(QByteArrayView(line).chopped(1));
}

qint64 SyncFolder::segmentSize(const QUuid &device, qint64 seq) const
{
    // Zero when the segment is not there.
    return QFileInfo(segmentPath(device, seq)).size();
}

std::optional<QByteArray> SyncFolder::readBlob(const QUuid &device, const QString &sum) const
{
    if (!isBlobName(sum))
        return std::nullopt;
    const auto bytes = readAll(blobPath(device, sum), nullptr);
    // Hashed again on every read, so a blob that arrived in part or was altered gives the same
    // answer as one that is absent.
    if (!bytes || sha256(*bytes) != sum)
        return std::nullopt;
    return bytes;
}
