/*
 * Exports the store to a JSON backup and merges such a backup into a store. An export streams a
 * header and then the clips, either into a private temporary document or straight to a chosen
 * path. An import takes two passes: load checks the whole file but keeps only the header and a
 * clip count, and merge reads the file again and inserts what the store lacks, saving in batches.
 * The static functions do the work, each export or merge in a context of its own, and the members
 * that return futures run them in the background on a shared store.
 */
#include "backup/backupservice.h"

#include "backup/backupreader.h"
#include "backup/jsonstreamwriter.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/storesaver.h"
#include "model/uuidtext.h"
#include "platform/background.h"
#include "platform/privatetemp.h"

#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>
#include <QSet>
#include <QtConcurrent>

namespace {

// The fallback text for failures where the device gives no reason.
QString writeFailed()
{
    return BackupService::tr("The backup file couldn't be written.");
}

// Streams the store into out: the header, then each clip as it comes from the store, so that at most one
// clip's pictures are in memory at a time.
bool writeBackup(const ModelStore &store, bool includeImages, QIODevice &out, QString *error)
{
    auto fail = [&](const QString &message) {
        if (error)
            *error = message.isEmpty() ? writeFailed() : message;
        return false;
    };
    auto context = store.newContext();
    if (!context->isOpen())
        return fail(context->lastError());

    BackupService::Header header;
    header.created = QDateTime::currentDateTimeUtc();
    // A list that cannot be read is left empty rather than failing the whole backup.
    header.pinboards = context->fetchBoards().value_or(QList<Pinboard>());
    header.snippets = context->fetchSnippets().value_or(QList<Snippet>());
    header.transforms = context->fetchTransforms().value_or(QList<UserTransform>());

    const QByteArray opening = header.encodeOpen();
    if (out.write(opening) != opening.size())
        return fail(out.errorString());

    // Pages by position, not by offset: each page starts after the createdAt and rowid of the last
    // key. If a page ends at createdAt 5000, rowid 12, the next one takes rowid 13 at 5000 and
    // everything later than 5000. Clips that share a time are neither lost nor repeated, and a
    // deletion between pages shifts nothing. The query must keep this same order.
    bool first = true;
    bool started = false;
    qint64 lastCreated = 0;
    qint64 lastRow = 0;
    for (;;) {
        ClipQuery page = ClipQuery::all(ClipQuery::Sort::CreatedInStoreOrder);
        if (started)
            page.andWhere(QStringLiteral("createdAt > ? OR (createdAt = ? AND clips.rowid > ?)"),
                          {lastCreated, lastCreated, lastRow});
        page.limited(BackupService::kExportBatch);
        const auto keys = context->fetchClipKeys(page);
        if (!keys)
            return fail(context->lastError());
        for (const ClipKey &key : *keys) {
            // The page holds keys only; the large data is fetched here, for one clip at a time.
            ClipQuery one;
            one.where = QStringLiteral("clips.rowid = ?");
            one.bindings << key.rowId;
            one.includingLargeData();
            const auto clips = context->fetchClips(one);
            if (!clips)
                return fail(context->lastError());
            // A clip removed since its key was read is simply no longer part of the backup.
            if (clips->isEmpty())
                continue;
            if (!BackupService::writeClip(clips->first(), includeImages, out, &first, error))
                return false;
        }
        // A short page is the last one. When the count is an exact multiple of the batch, one more
        // query comes back empty and ends the loop.
        if (keys->size() < BackupService::kExportBatch)
            break;
        started = true;
        lastCreated = keys->back().createdAt.toMSecsSinceEpoch();
        lastRow = keys->back().rowId;
    }
    // Closes the clips array and the document, both left open by encodeOpen.
    if (out.write("]}", 2) != 2)
        return fail(out.errorString());
    return true;
}

QString saveFailure(const QString &error)
{
    return BackupService::tr("Your history couldn't be saved (%1).").arg(error);
}

} // namespace

// Builds the record in memory and writes it in one go, with the separating comma in front. The
// flag is cleared only after a complete write, so the caller passes the same one for every clip of
// a file.
bool BackupService::writeClip(const ClipItem &clip, bool includeImages, QIODevice &out, bool *first,
                              QString *error)
{
    QByteArray record;
    if (!*first)
        record.append(',');
    JsonStreamWriter writer(&record);
    BackupFile::encode(clip, writer, includeImages);
    if (out.write(record) != record.size()) {
        if (error)
            *error = out.errorString().isEmpty() ? writeFailed() : out.errorString();
        return false;
    }
    *first = false;
    return true;
}

// Gives the start of a document up to the open clips array. The caller must add the records,
// separated by commas, and then "]}".
QByteArray BackupService::Header::encodeOpen() const
{
    QByteArray out;
    JsonStreamWriter w(&out);
    w.beginObject();
    w.key("version"), w.integer(version);
    w.key("app"), w.string(app);
    w.key("created"), w.date(created);
    w.key("pinboards"), w.beginArray();
    for (const auto &b : pinboards)
        BackupFile::encode(b, w);
    w.endArray();
    w.key("snippets"), w.beginArray();
    for (const auto &s : snippets)
        BackupFile::encode(s, w);
    w.endArray();
    w.key("transforms"), w.beginArray();
    for (const auto &t : transforms)
        BackupFile::encode(t, w);
    w.endArray();
    w.endObject();
    // The object is closed properly and its last brace then taken off, so that text ending in
    // "transforms":[]} becomes "transforms":[],"clips":[ and the clips can be streamed after it.
    out.chop(1);
    out.append(",\"clips\":[");
    return out;
}

BackupService::BackupService(std::shared_ptr<ModelStore> store, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
{ }

// Sets both hooks from one saver, replacing any set singly. The saver is held as a plain pointer,
// so it must outlive its use here or be removed by passing null.
void BackupService::setStoreSaver(StoreSaver *saver)
{
    if (!saver) {
        m_saveNow = {};
        m_bumpRevision = {};
        return;
    }
    m_saveNow = [saver]() {
        saver->saveNow();
    };
    m_bumpRevision = [saver]() {
        saver->bumpRevision();
    };
}

void BackupService::setSaveNow(std::function<void()> saveNow)
{
    m_saveNow = std::move(saveNow);
}

void BackupService::setRevisionBump(std::function<void()> bump)
{
    m_bumpRevision = std::move(bump);
}

// The hook runs at the start of importBackup, before the pending save and the merge.
void BackupService::setTrustMigration(std::function<void()> migrate)
{
    m_migrateTrust = std::move(migrate);
}

QString BackupService::notABackupMessage()
{
    return tr("That file isn't a Snipvale backup.");
}

QString BackupService::tooLargeMessage()
{
    return tr("That backup holds an item larger than 1 GB, more than Snipvale can import.");
}

// The counts in the failure text are those of records that were really saved, so it stays true
// when an import ends halfway.
QString BackupService::resultText(const ImportResult &result)
{
    const QLocale locale;
    if (result.ok())
        return tr("Imported %1 (%2 already here) and %3.")
            .arg(tr("%Ln clips", nullptr, int(result.added)), locale.toString(result.skipped),
                 tr("%Ln other items", nullptr, int(result.other)));
    return tr("The import stopped: %1 %2 and %3 were imported before that.")
        .arg(result.failure, tr("%Ln clips", nullptr, int(result.added)),
             tr("%Ln other items", nullptr, int(result.other)));
}

std::optional<BackupDocument> BackupService::exportToDocument(const ModelStore &store, bool includeImages,
                                                              QString *error, const QString &folder)
{
    const QString dir = folder.isEmpty() ? privateTemporaryFolder() : folder;
    if (dir.isEmpty()) {
        if (error)
            *error = writeFailed();
        return std::nullopt;
    }
    const QString path = dir + QStringLiteral("/snipvale-backup-") + uuidText(QUuid::createUuid()) +
        QStringLiteral(".json");
    // NewOnly refuses a file that already exists, and the owner-only mode is given at creation, so
    // at no moment can others read the backup.
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly,
                   QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        if (error)
            *error = writeFailed();
        return std::nullopt;
    }
    // From here the document owns the file: dropping it on a failure removes the partial backup.
    BackupDocument document = BackupDocument::adopt(path);
    if (!writeBackup(store, includeImages, file, error))
        return std::nullopt;
    // Writes are buffered, so an error such as a full disk may show up only now. The flush and the
    // check after closing keep a truncated file from being handed out as a finished backup.
    if (!file.flush()) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        if (error)
            *error = file.errorString();
        return std::nullopt;
    }
    return document;
}

bool BackupService::exportToFile(const ModelStore &store, bool includeImages, const QString &path,
                                 QString *error)
{
    // QSaveFile writes to a temporary file beside the target and renames it on commit, so an
    // existing backup at this path survives a failed export.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    // Every clip is in the file, sensitive ones included: owner-only before the first byte is written.
    if (!file.open(QIODevice::WriteOnly) ||
        !file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    if (!writeBackup(store, includeImages, file, error)) {
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

// Checks the file from start to end before anything is imported. Clips are decoded, counted and
// dropped, so memory holds the header and one clip at a time. A file that cannot be opened or read
// gives the same message as one that is not a backup.
BackupService::LoadResult BackupService::load(const QString &path)
{
    LoadResult result;
    auto refuse = [&](LoadError error) {
        result.error = error;
        result.message = error == LoadError::TooLarge ? tooLargeMessage() : notABackupMessage();
        return result;
    };
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return refuse(LoadError::NotABackup);
    const QFileInfo info(path);
    LoadedBackup backup;
    backup.path = path;
    // Size and modification time are remembered so that merge can tell whether it is reading the
    // file that was checked here.
    backup.fileSize = info.size();
    backup.fileModified = info.lastModified();
    const auto status = BackupReader::read(&file, &backup.header, [&backup](ClipItem &) {
        ++backup.clipCount;
        return true;
    });
    if (status == BackupReader::Status::TooLarge)
        return refuse(LoadError::TooLarge);
    if (status != BackupReader::Status::Ok)
        return refuse(LoadError::NotABackup);
    result.backup = std::move(backup);
    return result;
}

// Adds the records the store lacks and changes none that it has. Boards, snippets and transforms
// come from the header already loaded, clips from a second pass over the file. The work is saved
// in steps, so a failure can leave part of the backup imported; the result then carries both the
// failure and the saved counts.
BackupService::ImportResult BackupService::merge(const LoadedBackup &backup, const ModelStore &store,
                                                 const std::function<void(ModelContext &)> &prepare)
{
    ImportResult result;
    auto context = store.newContext();
    if (!context->isOpen()) {
        result.failure = tr("Your history couldn't be opened (%1).").arg(context->lastError());
        return result;
    }
    // Runs on the new context before anything is read from it or inserted.
    if (prepare)
        prepare(*context);

    // What is already there. Without the full picture the merge would add records the store already
    // holds, so a failed read ends it before anything is added.
    QSet<QUuid> clipIds;
    // A clip counts as present if either its id or its content hash is known. Clips with an empty
    // hash are compared by id alone, otherwise they would all look like copies of one another.
    QSet<QString> clipHashes;
    qint64 lastRow = 0;
    for (;;) {
        ClipQuery page;
        page.where = QStringLiteral("clips.rowid > ?");
        page.bindings << lastRow;
        page.limited(kScanBatch);
        const auto keys = context->fetchClipKeys(page);
        if (!keys) {
            result.failure =
                tr("The clips already in your history couldn't be read (%1).").arg(context->lastError());
            return result;
        }
        for (const ClipKey &key : *keys) {
            clipIds.insert(key.id);
            if (!key.contentHash.isEmpty())
                clipHashes.insert(key.contentHash);
        }
        if (keys->size() < kScanBatch)
            break;
        lastRow = keys->back().rowId;
    }
    const auto boards = context->fetchBoards();
    const auto snippets = context->fetchSnippets();
    const auto transforms = context->fetchTransforms();
    if (!boards || !snippets || !transforms) {
        result.failure =
            tr("The boards, snippets and transforms already in your history couldn't be read (%1).")
                .arg(context->lastError());
        return result;
    }

    QFile file(backup.path);
    const QFileInfo info(backup.path);
    // The header in memory and the clips about to be read must come from the same file, so a
    // different size or time ends the import before the first insert.
    if (!file.open(QIODevice::ReadOnly) || info.size() != backup.fileSize ||
        info.lastModified() != backup.fileModified) {
        result.failure = tr("The backup file changed after it was read.");
        return result;
    }

    // These count what has been inserted, while the result holds what has been saved. With 300
    // clips inserted and 200 of them saved, an import that stops reports 200.
    qint64 added = 0;
    qint64 other = 0;
    qint64 skipped = 0;
    int failedSaves = 0;
    qint64 sinceSave = 0;
    QString lastSaveError;
    auto save = [&]() {
        // Reset even if the save fails, so a retry during a run of skipped clips waits for another
        // full interval.
        sinceSave = 0;
        QString error;
        if (context->save(&error)) {
            result.added = added;
            result.other = other;
            // Only failures in a row count. A success also writes out what earlier failed saves
            // left pending, and the totals above then cover it.
            failedSaves = 0;
            return true;
        }
        ++failedSaves;
        lastSaveError = error;
        return false;
    };

    QSet<QUuid> known;
    for (const Pinboard &b : *boards)
        known.insert(b.id);
    for (const auto &rec : backup.header.pinboards) {
        if (known.contains(rec.id))
            continue;
        Pinboard board(rec.name, rec.symbol, rec.colorHex, rec.sortOrder);
        // The id from the file is kept, so importing the same backup again recognises the board
        // and passes over it. Snippets and transforms follow the same rule.
        board.id = rec.id;
        board.createdAt = rec.createdAt;
        context->insert(board);
        ++other;
    }
    // The set is emptied between types, so an id is compared only with records of its own type.
    known.clear();
    for (const Snippet &s : *snippets)
        known.insert(s.id);
    for (const auto &rec : backup.header.snippets) {
        if (known.contains(rec.id))
            continue;
        Snippet snippet(rec.name, rec.body, rec.symbol, rec.sortOrder);
        snippet.id = rec.id;
        snippet.useCount = rec.useCount;
        snippet.createdAt = rec.createdAt;
        context->insert(snippet);
        ++other;
    }
    known.clear();
    for (const UserTransform &t : *transforms)
        known.insert(t.id);
    for (const auto &rec : backup.header.transforms) {
        if (known.contains(rec.id))
            continue;
        // A language this program does not know becomes JavaScript, and the transform is kept.
        UserTransform transform(rec.name,
                                ScriptLanguages::fromRaw(rec.languageRaw).value_or(ScriptLanguage::JavaScript),
                                rec.code, rec.symbol);
        transform.id = rec.id;
        transform.sortOrder = rec.sortOrder;
        transform.createdAt = rec.createdAt;
        context->insert(transform);
        ++other;
    }
    // Unsaved writes of this context hold the store's write lock, and the clip service must not wait on it
    // while the clips are read: the other records go in first, and a long run of clips that are already
    // there saves what is pending.
    if (other > 0)
        save();

    // The header is parsed again only because it shares the file with the clips; its contents are
    // not used.
    Header reread;
    const auto status = BackupReader::read(&file, &reread, [&](ClipItem &rec) {
        // Counts every clip read since the last attempt to save, skipped ones included.
        ++sinceSave;
        if (clipIds.contains(rec.id) ||
            (!rec.contentHash.isEmpty() && clipHashes.contains(rec.contentHash))) {
            ++skipped;
            // While clips are only being skipped, the periodic save below is not reached, so
            // pending records are saved from here. The import stops only if this save fails as the
            // second in a row.
            if (context->hasChanges() && sinceSave >= kIdleSaveAfter && !save() && failedSaves >= 2)
                return false;
            return true;
        }
        ClipItem clip = rec;
        context->insert(clip);
        // The sets grow with the import, so a clip that appears twice in the file is added once.
        clipIds.insert(rec.id);
        if (!rec.contentHash.isEmpty())
            clipHashes.insert(rec.contentHash);
        ++added;
        // One failed save is carried into the next; a second one in a row means the store takes no more
        // writes, and going on would only pile the file up in memory.
        if (added % kSaveEvery == 0 && !save() && failedSaves >= 2)
            return false;
        return true;
    });
    result.skipped = skipped;
    // The callback stops the walk only after two failed saves in a row. The rollback drops what is
    // still pending; batches saved earlier stay in the store and in the counts.
    if (status == BackupReader::Status::Stopped) {
        context->rollback();
        result.failure = saveFailure(lastSaveError);
        return result;
    }
    // The same file passed the check in load, so a read that fails now is reported as a change to
    // the file.
    if (status != BackupReader::Status::Ok) {
        context->rollback();
        result.failure = tr("The backup file changed after it was read.");
        return result;
    }
    // Saves what came after the last full batch and brings the counts up to date. No later save
    // could make up for this one, so a single failure is enough to end in an error.
    if (!save()) {
        context->rollback();
        result.failure = saveFailure(lastSaveError);
        return result;
    }
    return result;
}

QFuture<BackupService::ExportResult> BackupService::exportBackup(bool includeImages)
{
    // The task holds the store itself and not this object, so the store stays alive until the
    // export ends even if the service is gone.
    return futureInBackground(nullptr, [store = m_store, includeImages]() {
        ExportResult result;
        QString error;
        if (auto document = exportToDocument(*store, includeImages, &error))
            result.document = *document;
        else
            result.error = error;
        return result;
    });
}

// The future gives an empty text on success and the reason on failure.
QFuture<QString> BackupService::saveBackup(bool includeImages, const QString &path)
{
    return futureInBackground(nullptr, [store = m_store, includeImages, path]() {
        QString error;
        return exportToFile(*store, includeImages, path, &error) ? QString() : error;
    });
}

QFuture<BackupService::LoadResult> BackupService::loadBackup(const QString &path)
{
    return futureInBackground(nullptr, [path]() { return load(path); });
}

QFuture<BackupService::ImportResult> BackupService::importBackup(const LoadedBackup &backup)
{
    // Trust is marked before anything arrives, so scripts from a file never inherit it; and the clip
    // service's pending changes go in first, so that the merge sees them and skips what they hold.
    if (m_migrateTrust)
        m_migrateTrust();
    // Runs on the calling thread and returns before the background merge starts.
    if (m_saveNow)
        m_saveNow();
    return futureInBackground(nullptr, [store = m_store, backup]() { return merge(backup, *store); })
        .then(this, [this](ImportResult result) {
            // Runs back on this object's thread, and after a failed import too, since some batches
            // may already be in the store.
            if (m_bumpRevision)
                m_bumpRevision();
            return result;
        });
}
