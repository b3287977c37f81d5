/*
 * Reads a backup from a device in one forward pass, passing clips to a callback while the smaller
 * lists collect in the header. A bit is noted for each known top-level member, and the walk counts
 * as good only when all of them were seen and nothing follows the document. Since clips go out
 * before the end has been checked, a caller must be ready to discard what it was given if the
 * final status is not Ok.
 */
#include "backup/backupreader.h"

#include "backup/jsonstreamreader.h"

namespace {

// The list is emptied first, so a repeated member replaces the earlier list and does not add to
// it.
template<typename Record> bool readList(JsonStreamReader &r, QList<Record> *list)
{
    list->clear();
    if (!r.enterArray())
        return false;
    while (r.nextElement()) {
        Record record;
        if (!BackupFile::decode(r, &record))
            return false;
        list->append(std::move(record));
    }
    return !r.failed();
}

// Only size and device errors have a status of their own; any other reader error means the content
// is not a backup.
BackupReader::Status failureOf(const JsonStreamReader &r)
{
    switch (r.error()) {
    case JsonStreamReader::Error::TooLarge:
        return BackupReader::Status::TooLarge;
    case JsonStreamReader::Error::Read:
        return BackupReader::Status::Unreadable;
    default:
        return BackupReader::Status::NotABackup;
    }
}

} // namespace

BackupReader::Status BackupReader::read(QIODevice *device, BackupService::Header *header,
                                        const std::function<bool(ClipItem &)> &onClip)
{
    JsonStreamReader r(device, kMaxValueBytes);
    enum Member {
        Version = 1,
        App = 2,
        Created = 4,
        Boards = 8,
        Snippets = 16,
        Transforms = 32,
        Clips = 64,
        All = 127
    };
    // One bit for each member found. If only transforms is missing, the sum is 127 - 32 = 95,
    // which is not All, and the document is refused.
    int seen = 0;
    bool stopped = false;
    auto walk = [&]() -> bool {
        if (!r.enterObject())
            return false;
        QByteArray name;
        while (r.nextMember(&name)) {
            bool ok = true;
            if (name == "version") {
                QByteArray token;
                std::optional<qint64> value;
                ok = r.readNumber(&token) && (value = BackupFile::parseInteger(token)).has_value();
                if (ok)
                    header->version = *value;
                seen |= Version;
            } else if (name == "app") {
                QByteArray text;
                ok = r.readString(&text);
                header->app = QString::fromUtf8(text);
                seen |= App;
            } else if (name == "created") {
                QByteArray text;
                std::optional<QDateTime> date;
                ok = r.readString(&text) && (date = BackupFile::parseDate(text)).has_value();
                if (ok)
                    header->created = *date;
                seen |= Created;
            } else if (name == "pinboards") {
                ok = readList(r, &header->pinboards);
                seen |= Boards;
            } else if (name == "snippets") {
                ok = readList(r, &header->snippets);
                seen |= Snippets;
            } else if (name == "transforms") {
                ok = readList(r, &header->transforms);
                seen |= Transforms;
            } else if (name == "clips") {
                // A second clips member would hand the same records over twice.
                if (seen & Clips)
                    return false;
                seen |= Clips;
                ok = r.enterArray();
                while (ok && r.nextElement()) {
                    ClipItem clip;
                    if (!BackupFile::decode(r, &clip))
                        return false;
                    // The flag records that the caller ended the walk, since the false returned
                    // here looks the same as a format error.
                    if (!onClip(clip)) {
                        stopped = true;
                        return false;
                    }
                }
                ok = ok && !r.failed();
            } else {
                ok = r.skipValue();
            }
            if (!ok)
                return false;
        }
        // The end check refuses a document with anything after its closing brace.
        return !r.failed() && r.atEnd();
    };
    if (walk() && seen == All)
        return Status::Ok;
    // Asked before the reader's own error, because after a stop by the caller the reader itself
    // has not failed.
    if (stopped)
        return Status::Stopped;
    return r.failed() ? failureOf(r) : Status::NotABackup;
}
