#include "model/modelstore.h"

#include "model/clipsearchindex.h"
#include "model/modelcontext.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <sqlite3.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

const char *const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS clips ("
    " rowid INTEGER PRIMARY KEY,"
    " id TEXT NOT NULL,"
    " createdAt INTEGER NOT NULL,"
    " lastUsedAt INTEGER NOT NULL,"
    " kindRaw TEXT NOT NULL DEFAULT 'text',"
    " text TEXT NOT NULL DEFAULT '',"
    " title TEXT NOT NULL DEFAULT '',"
    " richType TEXT NOT NULL DEFAULT '',"
    " imageWidth INTEGER NOT NULL DEFAULT 0,"
    " imageHeight INTEGER NOT NULL DEFAULT 0,"
    " ocrText TEXT NOT NULL DEFAULT '',"
    " sourceApp TEXT NOT NULL DEFAULT '',"
    " sourceBundleID TEXT NOT NULL DEFAULT '',"
    " deviceName TEXT NOT NULL DEFAULT '',"
    " pinboardID TEXT NOT NULL DEFAULT '',"
    " useCount INTEGER NOT NULL DEFAULT 0,"
    " contentHash TEXT NOT NULL DEFAULT '',"
    " isSensitive INTEGER NOT NULL DEFAULT 0,"
    " language TEXT NOT NULL DEFAULT '',"
    " byteCount INTEGER NOT NULL DEFAULT 0,"
    " fileCount INTEGER NOT NULL DEFAULT 0,"
    " dataFlags INTEGER NOT NULL DEFAULT 0)",
    // The pictures and rich data live apart, so that lists and searches never page them in.
    "CREATE TABLE IF NOT EXISTS clip_data ("
    " clip_row INTEGER PRIMARY KEY,"
    " richData BLOB,"
    " imageData BLOB,"
    " thumbData BLOB)",
    "CREATE TRIGGER IF NOT EXISTS clips_drop_data AFTER DELETE ON clips"
    " BEGIN DELETE FROM clip_data WHERE clip_row = old.rowid; END",
    "CREATE INDEX IF NOT EXISTS clips_last_used ON clips (lastUsedAt, id)",
    "CREATE INDEX IF NOT EXISTS clips_content_hash ON clips (contentHash)",
    "CREATE INDEX IF NOT EXISTS clips_id ON clips (id)",
    "CREATE INDEX IF NOT EXISTS clips_pinboard ON clips (pinboardID)",
    // The Library's filters list in recency order; these keep a filter change from reading every row. The
    // pinned and sensitive ones hold only the few rows they name, so a capture rarely touches them.
    "CREATE INDEX IF NOT EXISTS clips_kind ON clips (kindRaw, lastUsedAt, id)",
    "CREATE INDEX IF NOT EXISTS clips_app ON clips (sourceApp, lastUsedAt, id)",
    "CREATE INDEX IF NOT EXISTS clips_pinned ON clips (lastUsedAt, id) WHERE pinboardID <> ''",
    "CREATE INDEX IF NOT EXISTS clips_sensitive ON clips (lastUsedAt, id) WHERE isSensitive <> 0",
    "CREATE TABLE IF NOT EXISTS pinboards ("
    " rowid INTEGER PRIMARY KEY,"
    " id TEXT NOT NULL,"
    " name TEXT NOT NULL DEFAULT 'Board',"
    " symbol TEXT NOT NULL DEFAULT 'pin.fill',"
    " colorHex TEXT NOT NULL DEFAULT '#12A37F',"
    " sortOrder INTEGER NOT NULL DEFAULT 0,"
    " createdAt INTEGER NOT NULL)",
    "CREATE TABLE IF NOT EXISTS user_transforms ("
    " rowid INTEGER PRIMARY KEY,"
    " id TEXT NOT NULL,"
    " name TEXT NOT NULL DEFAULT 'My Transform',"
    " languageRaw TEXT NOT NULL DEFAULT 'javascript',"
    " code TEXT NOT NULL DEFAULT '',"
    " symbol TEXT NOT NULL DEFAULT 'wand.and.stars',"
    " createdAt INTEGER NOT NULL,"
    " sortOrder INTEGER NOT NULL DEFAULT 0)",
    "CREATE TABLE IF NOT EXISTS snippets ("
    " rowid INTEGER PRIMARY KEY,"
    " id TEXT NOT NULL,"
    " name TEXT NOT NULL DEFAULT 'New Snippet',"
    " body TEXT NOT NULL DEFAULT '',"
    " symbol TEXT NOT NULL DEFAULT 'text.badge.plus',"
    " sortOrder INTEGER NOT NULL DEFAULT 0,"
    " useCount INTEGER NOT NULL DEFAULT 0,"
    " createdAt INTEGER NOT NULL)",
};

QString tr(const char *text)
{
    return QCoreApplication::translate("ModelStore", text);
}

void restrictFile(const QString &path)
{
    if (QFileInfo::exists(path))
        ::chmod(QFile::encodeName(path).constData(), 0600);
}

} // namespace

ModelStore::~ModelStore()
{
    if (m_temporary) {
        for (const char *suffix : {"", "-wal", "-shm"})
            QFile::remove(m_path + QLatin1String(suffix));
    }
}

namespace {

// SQLite keeps memory statistics behind one process-wide lock that every allocation takes, and scans on
// several threads then mostly wait for each other. Nothing here reads those statistics. The setting only
// takes before the engine's first connection; later it is refused and changes nothing.
void configureEngineOnce()
{
    static const bool done = [] {
        sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
        ClipSearchIndex::registerWithEngine();
        return true;
    }();
    Q_UNUSED(done);
}

} // namespace

std::shared_ptr<ModelStore> ModelStore::openFile(const QString &path, QString *error)
{
    configureEngineOnce();
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!QDir().mkpath(folder)) {
        if (error)
            *error = tr("Couldn't create the folder %1.").arg(folder);
        return nullptr;
    }
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    if (!info.exists()) {
        // Created here with 0600, before SQLite would create it with the umask's wider mode.
        const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC,
                              0600);
        if (fd < 0) {
            if (error)
                *error = tr("Couldn't create the store file %1: %2")
                             .arg(path, QString::fromLocal8Bit(strerror(errno)));
            return nullptr;
        }
        ::close(fd);
    } else if (!info.isFile() || !info.isReadable() || !info.isWritable()) {
        if (error)
            *error = tr("The store file %1 can't be read and written.").arg(path);
        return nullptr;
    }
    std::shared_ptr<ModelStore> store(new ModelStore);
    store->m_path = info.absoluteFilePath();
    if (!store->initialise(error))
        return nullptr;
    return store;
}

std::shared_ptr<ModelStore> ModelStore::openTemporary(const QString &folder, QString *error)
{
    configureEngineOnce();
    if (folder.isEmpty()) {
        if (error)
            *error = tr("There is no private folder for a temporary store.");
        return nullptr;
    }
    const QString path = folder + QStringLiteral("/SnipvaleData-") +
        QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".sqlite");
    auto store = openFile(path, error);
    if (store)
        store->m_temporary = true;
    else
        QFile::remove(path);
    return store;
}

bool ModelStore::initialise(QString *error)
{
    const QString name = QStringLiteral("snipvale-setup-") + QUuid::createUuid().toString();
    bool ok = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(m_path);
        auto fail = [&](const QString &message) {
            if (error)
                *error = message;
            return false;
        };
        auto run = [&]() -> bool {
            if (!db.open())
                return fail(tr("Couldn't open the store %1: %2").arg(m_path, db.lastError().text()));
            QSqlQuery q(db);
            // Reading the schema is the first thing that fails on a file that is not a database; nothing
            // has been written to it up to here.
            if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
                return fail(tr("The store %1 is damaged or is not a Snipvale store: %2")
                                .arg(m_path, q.lastError().text()));
            QStringList tables;
            while (q.next())
                tables << q.value(0).toString();
            if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
                return fail(tr("The store %1 is damaged: %2").arg(m_path, q.lastError().text()));
            const int version = q.value(0).toInt();
            if (version > kSchemaVersion)
                return fail(tr("The store %1 was written by a newer version of Snipvale.").arg(m_path));
            if (version == 0 && !tables.isEmpty() && !tables.contains(QStringLiteral("clips")))
                return fail(tr("The file %1 is not a Snipvale store.").arg(m_path));
            if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
                return fail(tr("Couldn't prepare the store %1: %2").arg(m_path, q.lastError().text()));
            for (const char *statement : kSchema) {
                if (!q.exec(QString::fromLatin1(statement)))
                    return fail(tr("Couldn't prepare the store %1: %2").arg(m_path, q.lastError().text()));
            }
            // Version 2: the search's candidate index, the change log and the list indexes.
            QString indexError;
            if (!ClipSearchIndex::prepareSchema(db, &indexError))
                return fail(tr("Couldn't prepare the store %1: %2").arg(m_path, indexError));
            if (!q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion)))
                return fail(tr("Couldn't prepare the store %1: %2").arg(m_path, q.lastError().text()));
            qint64 maxRow = 0;
            for (const char *table : {"clips", "pinboards", "user_transforms", "snippets"}) {
                if (q.exec(QStringLiteral("SELECT max(rowid) FROM ") + QLatin1String(table)) && q.next())
                    maxRow = std::max(maxRow, q.value(0).toLongLong());
            }
            m_nextRowId = maxRow + 1;
            return true;
        };
        ok = run();
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    if (ok) {
        for (const char *suffix : {"", "-wal", "-shm"})
            restrictFile(m_path + QLatin1String(suffix));
    }
    return ok;
}

std::unique_ptr<ModelContext> ModelStore::newContext() const
{
    return std::make_unique<ModelContext>(this, m_path);
}
