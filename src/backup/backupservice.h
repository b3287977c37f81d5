#pragma once

#include "backup/backupdocument.h"
#include "backup/backupfile.h"

#include <QFuture>
#include <QObject>

#include <functional>
#include <memory>

class JsonStreamWriter;
class QIODevice;
struct ClipItem;
class ModelContext;
class ModelStore;
class StoreSaver;

// Writes the whole store to one backup file and merges such a file back without changing or removing
// anything already there. The blocking halves (export, load, merge) run on any thread with a context of
// their own; the service object lives on the main thread and runs them in the background.
class BackupService : public QObject
{
    Q_OBJECT
public:
    // The document without its clips: what the writer puts first and the reader collects.
    struct Header
    {
        qint64 version = 1;
        QString app = QStringLiteral("Snipvale");
        QDateTime created;
        QList<Pinboard> pinboards;
        QList<Snippet> snippets;
        QList<UserTransform> transforms;

        // The encoded header with its closing brace replaced by the opening of the clips member.
        QByteArray encodeOpen() const;
    };

    // A backup file that was read through and found sound; the merge reads its clips again from the file.
    struct LoadedBackup
    {
        QString path;
        Header header;
        qint64 clipCount = 0;
        qint64 fileSize = 0;
        QDateTime fileModified;
    };

    enum class LoadError { None, NotABackup, TooLarge };
    struct LoadResult
    {
        std::optional<LoadedBackup> backup;
        LoadError error = LoadError::None;
        // What to show when there is no backup.
        QString message;
    };

    struct ImportResult
    {
        // Clips and other records now in the store; after a failure, those saved before it.
        qint64 added = 0;
        qint64 skipped = 0;
        qint64 other = 0;
        // Empty when the merge went through; otherwise why it stopped.
        QString failure;

        bool ok() const { return failure.isEmpty(); }
    };

    struct ExportResult
    {
        BackupDocument document;
        QString error;
        bool ok() const { return error.isEmpty(); }
    };

    static constexpr int kExportBatch = 200;
    static constexpr int kScanBatch = 800;
    static constexpr int kSaveEvery = 50;
    static constexpr int kIdleSaveAfter = 400;

    explicit BackupService(std::shared_ptr<ModelStore> store, QObject *parent = nullptr);

    // What the import needs of the clip service: its pending changes saved before the merge reads the store,
    // and its revision moved afterwards so that every list reloads.
    void setStoreSaver(StoreSaver *saver);
    void setSaveNow(std::function<void()> saveNow);
    void setRevisionBump(std::function<void()> bump);
    // The one-time trust marking of the user scripts already there, run before anything is merged.
    void setTrustMigration(std::function<void()> migrate);

    std::shared_ptr<ModelStore> store() const { return m_store; }

    // Background forms of the calls below. Only the import has steps of its own on the main thread; attach
    // continuations with a context object to get back there.
    QFuture<ExportResult> exportBackup(bool includeImages);
    // Straight to the place the user picked (0600); the result is empty or the error's description. Use
    // this for large histories: the private temporary folder may be a small in-memory file system.
    QFuture<QString> saveBackup(bool includeImages, const QString &path);
    QFuture<LoadResult> loadBackup(const QString &path);
    QFuture<ImportResult> importBackup(const LoadedBackup &backup);

    // Writes the backup of store into a new private file (0600) named "snipvale-backup-<UUID>.json" in folder
    // (by default the private temporary folder), clip by clip in ascending createdAt. On failure no file is
    // left behind.
    static std::optional<BackupDocument> exportToDocument(const ModelStore &store, bool includeImages,
                                                          QString *error, const QString &folder = QString());
    // The same, straight to path (0600), replacing it only when the backup is complete.
    static bool exportToFile(const ModelStore &store, bool includeImages, const QString &path,
                             QString *error);
    // Appends one clip record to out, after a comma unless it is the first; clears first once written.
    static bool writeClip(const ClipItem &clip, bool includeImages, QIODevice &out, bool *first,
                          QString *error);
    // Reads the whole file once, checking every rule of the format, without holding its clips.
    static LoadResult load(const QString &path);
    // Adds every record of the backup the store does not have yet. prepare, when given, sees the merge's
    // context before it is used (tests make its saves fail through it).
    static ImportResult merge(const LoadedBackup &backup, const ModelStore &store,
                              const std::function<void(ModelContext &)> &prepare = {});

    // Texts for the user.
    static QString notABackupMessage();
    static QString tooLargeMessage();
    static QString resultText(const ImportResult &result);

private:
    std::shared_ptr<ModelStore> m_store;
    std::function<void()> m_saveNow;
    std::function<void()> m_bumpRevision;
    std::function<void()> m_migrateTrust;
};
