#include "model/modelstore.h"

#include "model/clipsearchindex.h"
#include "model/modelcontext.h"
#include "model/sqlitehandle.h"
#include "model/syncstate.h"
#include "model/writeaheadlog.h"
#include "platform/privatetemp.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QThreadPool>
#include <QUuid>

#include <sqlite3.h>

#include <chrono>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// Step 1 is the base schema; it only creates what is missing, so it runs at every open and mends a store of
// an earlier build that lacks an index. Every later step brings the schema from the version before it to its
// own and runs once, when the file's version is below it; kSchemaVersion is the number of steps.
const char *const kBaseSchema[] = {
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

struct MigrationStep
{
    const char *const *statements;
    std::size_t count;
    // Work beyond plain statements, run after them in the step's transaction.
    bool (*prepare)(QSqlDatabase &db, QString *error) = nullptr;
    // The step only makes what is missing or was made differently, so it may run at every open.
    bool atEveryOpen = false;
};

// Step 2 adds the search's candidate index, the change log and the list indexes; it checks them at every
// open too, so that a part that went missing, or an index made by another splitter, is made again.
const MigrationStep kSteps[] = {
    {kBaseSchema, std::size(kBaseSchema), nullptr, true},
    {nullptr, 0, &ClipSearchIndex::prepareSchema, true},
    // Step 3 adds what the sync folder needs beside the records: the outbox its triggers fill, the winning
    // change of each record, the peers' positions and the writer's state.
    {nullptr, 0, &SyncState::prepareSchema, false},
};
static_assert(std::size(kSteps) == ModelStore::kSchemaVersion, "one migration step per schema version");

const QString kTemporaryPrefix = QStringLiteral("SnipvaleData-");
const QString kLockSuffix = QStringLiteral(".lock");

QString tr(const char *text)
{
    return QCoreApplication::translate("ModelStore", text);
}

void restrictFile(const QString &path)
{
    if (QFileInfo::exists(path))
        ::chmod(QFile::encodeName(path).constData(), 0600);
}

void removeStoreFiles(const QString &path)
{
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

} // namespace

ModelStore::~ModelStore()
{
    m_cancelCheck->store(true);
    if (m_temporary)
        removeTemporaryFiles();
}

void ModelStore::removeTemporaryFiles()
{
    removeStoreFiles(m_path);
    if (m_lockFd >= 0) {
        QFile::remove(m_path + kLockSuffix);
        ::close(m_lockFd);
        m_lockFd = -1;
    }
}

void ModelStore::removeStaleTemporaryStores(const QString &folder)
{
    if (folder.isEmpty())
        return;
    const QStringList stores = QDir(folder).entryList({kTemporaryPrefix + QStringLiteral("*.sqlite")},
                                                      QDir::Files | QDir::Hidden);
    for (const QString &name : stores) {
        const QString path = folder + QLatin1Char('/') + name;
        const QString lockPath = path + kLockSuffix;
        // A run that still uses its store holds the lock; a lock that can be taken belongs to nobody.
        const int fd = ::open(QFile::encodeName(lockPath).constData(), O_RDWR | O_CLOEXEC | O_NOFOLLOW);
        if (fd >= 0 && ::flock(fd, LOCK_EX | LOCK_NB) != 0) {
            ::close(fd);
            continue;
        }
        removeStoreFiles(path);
        if (fd >= 0) {
            QFile::remove(lockPath);
            ::close(fd);
        }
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

std::shared_ptr<ModelStore> ModelStore::openFile(const QString &path, QString *error, Check check,
                                                 const QString &fallbackFolder,
                                                 std::function<void(const QString &reason)> onDamaged)
{
    configureEngineOnce();
    const QFileInfo info(path);
    const QString folder = info.absolutePath();
    if (!makePrivateFolder(folder)) {
        if (error)
            *error = tr("Couldn't create the folder %1.").arg(folder);
        return nullptr;
    }
    // New folders are 0700 from the start; an older one may be wider.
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
    if (!store->initialise(error, check))
        return nullptr;
    if (store->m_integrity == Integrity::Checking)
        store->startBackgroundCheck(fallbackFolder, std::move(onDamaged));
    return store;
}

std::shared_ptr<ModelStore> ModelStore::openTemporary(const QString &folder, QString *error)
{
    configureEngineOnce();
    if (folder.isEmpty() || !makePrivateFolder(folder)) {
        if (error)
            *error = tr("There is no private folder for a temporary store.");
        return nullptr;
    }
    const QString path = folder + QLatin1Char('/') + kTemporaryPrefix +
        QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper() + QStringLiteral(".sqlite");
    // The lock comes first: from its creation on, a sweep by another start leaves the store alone.
    const int lockFd = ::open(QFile::encodeName(path + kLockSuffix).constData(),
                              O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (lockFd < 0 || ::flock(lockFd, LOCK_EX | LOCK_NB) != 0) {
        if (error)
            *error = tr("Couldn't create a temporary store in %1: %2")
                         .arg(folder, QString::fromLocal8Bit(strerror(errno)));
        if (lockFd >= 0) {
            QFile::remove(path + kLockSuffix);
            ::close(lockFd);
        }
        return nullptr;
    }
    auto store = openFile(path, error);
    if (!store) {
        removeStoreFiles(path);
        QFile::remove(path + kLockSuffix);
        ::close(lockFd);
        return nullptr;
    }
    store->m_temporary = true;
    store->m_lockFd = lockFd;
    return store;
}

namespace {
// Another connection holds the file: not checked or opened yet, never damaged.
bool isHeld(int rc)
{
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// How long an open waits, in all, for a file another process holds, and how often it tries again.
constexpr qint64 kOpenLockWaitMs = 20000;
constexpr int kOpenRetryMs = 250;
} // namespace

bool ModelStore::initialise(QString *error, Check check)
{
    const QString name = QStringLiteral("snipvale-setup-") + QUuid::createUuid().toString();
    bool ok = false;
    // Another process can hold the file past SQLite's own wait (one quitting folds its log into the file,
    // the first to open rebuilds the log's index), and a change of journal mode is refused at once while
    // another connection reads. Held is not damaged: the open is tried again for a while before it fails.
    QElapsedTimer held;
    held.start();
    for (;;) {
        QSqlError failure;
        auto noted = [&failure](const QSqlError &e) {
            failure = e;
            return e.text();
        };
        {
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(m_path);
            auto fail = [&](const QString &message) {
                if (error)
                    *error = message;
                return false;
            };
            auto damaged = [&](const QString &reason) {
                return fail(tr("The store %1 is damaged: %2").arg(m_path, reason));
            };
            auto run = [&]() -> bool {
                if (!db.open())
                    return fail(tr("Couldn't open the store %1: %2").arg(m_path, noted(db.lastError())));
                WriteAheadLog::limitSize(sqliteHandle(db));
                QSqlQuery q(db);
                // Every read up to the consistency check is one the open needs; a failed one means the file
                // can't be trusted with new clips. Nothing has been written to it up to there.
                if (!q.exec(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table'")))
                    return fail(tr("The store %1 is damaged or is not a Snipvale store: %2")
                                    .arg(m_path, noted(q.lastError())));
                QStringList tables;
                while (q.next())
                    tables << q.value(0).toString();
                if (!q.exec(QStringLiteral("PRAGMA user_version")) || !q.next())
                    return damaged(noted(q.lastError()));
                const int version = q.value(0).toInt();
                if (version > kSchemaVersion)
                    return fail(tr("The store %1 was written by a newer version of Snipvale.").arg(m_path));
                if (version == 0 && !tables.isEmpty() && !tables.contains(QStringLiteral("clips")))
                    return fail(tr("The file %1 is not a Snipvale store.").arg(m_path));
                if (!q.exec(QStringLiteral("PRAGMA journal_mode")) || !q.next())
                    return damaged(noted(q.lastError()));
                const bool inWal = q.value(0).toString().compare(QLatin1String("wal"), Qt::CaseInsensitive) ==
                    0;
                q.finish();
                // A store of this version already in WAL is not written by the steps below, so a damaged one
                // found later is still as it was; any other is checked first.
                if (check == Check::InBackground && version == kSchemaVersion && inWal) {
                    m_integrity = Integrity::Checking;
                } else if (!q.exec(QStringLiteral("PRAGMA quick_check"))) {
                    // A table damaged past its first page still lists and counts; only reading every page
                    // shows it.
                    return damaged(noted(q.lastError()));
                } else {
                    QStringList problems;
                    while (q.next())
                        problems << q.value(0).toString();
                    if (problems != QStringList{QStringLiteral("ok")})
                        return damaged(problems.isEmpty() ? noted(q.lastError()) : problems.first());
                    q.finish();
                }
                if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
                    return fail(tr("Couldn't prepare the store %1: %2").arg(m_path, noted(q.lastError())));
                for (int step = 1; step <= kSchemaVersion; ++step) {
                    const MigrationStep &migration = kSteps[step - 1];
                    if (!migration.atEveryOpen && step <= version)
                        continue;
                    bool stepOk = db.transaction();
                    for (std::size_t i = 0; stepOk && i < migration.count; ++i)
                        stepOk = q.exec(QString::fromLatin1(migration.statements[i]));
                    QString prepareError;
                    if (stepOk && migration.prepare)
                        stepOk = migration.prepare(db, &prepareError);
                    if (stepOk && step > version)
                        stepOk = q.exec(QStringLiteral("PRAGMA user_version = %1").arg(step));
                    if (!stepOk) {
                        const QString reason = prepareError.isEmpty() ? noted(q.lastError()) : prepareError;
                        db.rollback();
                        return fail(tr("Couldn't prepare the store %1: %2").arg(m_path, reason));
                    }
                    if (!db.commit())
                        return fail(
                            tr("Couldn't prepare the store %1: %2").arg(m_path, noted(db.lastError())));
                }
                return true;
            };
            ok = run();
            db.close();
        }
        QSqlDatabase::removeDatabase(name);
        if (ok || !isHeld(failure.nativeErrorCode().toInt()) || held.elapsed() > kOpenLockWaitMs)
            break;
        std::this_thread::sleep_for(std::chrono::milliseconds(kOpenRetryMs));
    }
    if (ok) {
        for (const char *suffix : {"", "-wal", "-shm"})
            restrictFile(m_path + QLatin1String(suffix));
    }
    return ok;
}

namespace {

int cancelled(void *flag)
{
    return static_cast<std::atomic<bool> *>(flag)->load() ? 1 : 0;
}

// Another connection may hold the file for a moment (one that opens first rebuilds the log's index, the
// last one to close folds the log into the file); the check waits that long for it.
constexpr int kCheckLockWaitMs = 1000;
// A file still held after that is checked again this much later, for as long as it stays held.
constexpr int kCheckRetryMs = 250;

struct CheckResult
{
    enum Outcome { Sound, Held, Damaged } outcome;
    QString problem;
};

// What the consistency check finds. A file another connection holds is not checked yet, never damaged.
CheckResult readEveryPage(const QString &path, std::atomic<bool> *cancel)
{
    // Opened as the store's own connections are: a read-only one can't make the shared-memory file that a
    // store in WAL needs while no other connection is open. The check itself writes nothing.
    sqlite3 *db = nullptr;
    int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc != SQLITE_OK) {
        const QString reason = QString::fromUtf8(db ? sqlite3_errmsg(db) : "out of memory");
        sqlite3_close(db);
        return {isHeld(rc) ? CheckResult::Held : CheckResult::Damaged, reason};
    }
    sqlite3_busy_timeout(db, kCheckLockWaitMs);
    WriteAheadLog::limitSize(db);
    sqlite3_progress_handler(db, 1000, &cancelled, cancel);
    QStringList problems;
    sqlite3_stmt *statement = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &statement, nullptr);
    while (rc == SQLITE_OK && (rc = sqlite3_step(statement)) == SQLITE_ROW)
        problems << QString::fromUtf8(reinterpret_cast<const char *>(sqlite3_column_text(statement, 0)));
    const bool held = isHeld(rc);
    if (rc != SQLITE_DONE && problems.isEmpty())
        problems << QString::fromUtf8(sqlite3_errmsg(db));
    sqlite3_finalize(statement);
    sqlite3_close(db);
    if (held)
        return {CheckResult::Held, problems.value(0)};
    if (problems == QStringList{QStringLiteral("ok")})
        return {CheckResult::Sound, {}};
    return {CheckResult::Damaged, problems.value(0)};
}

// False when the wait was cut short because nobody waits for the check any more.
bool waitUnlessCancelled(int ms, const std::atomic<bool> &cancel)
{
    using namespace std::chrono_literals;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!cancel.load()) {
        if (std::chrono::steady_clock::now() >= until)
            return true;
        std::this_thread::sleep_for(10ms);
    }
    return false;
}

} // namespace

void ModelStore::startBackgroundCheck(const QString &fallbackFolder,
                                      std::function<void(const QString &reason)> onDamaged)
{
    std::weak_ptr<ModelStore> weak = weak_from_this();
    std::shared_ptr<std::atomic<bool>> cancel = m_cancelCheck;
    const QString path = m_path;
    QThreadPool::globalInstance()->start([weak, cancel, path, fallbackFolder, onDamaged] {
        CheckResult result = readEveryPage(path, cancel.get());
        while (result.outcome == CheckResult::Held && waitUnlessCancelled(kCheckRetryMs, *cancel))
            result = readEveryPage(path, cancel.get());
        if (cancel->load())
            return;
        if (auto store = weak.lock())
            store->checkFinished(result.outcome == CheckResult::Sound ? QString() : result.problem,
                                 fallbackFolder, onDamaged);
    });
}

void ModelStore::checkFinished(const QString &problem, const QString &fallbackFolder,
                               const std::function<void(const QString &reason)> &onDamaged)
{
    if (problem.isEmpty()) {
        std::lock_guard lock(m_mutex);
        m_integrity = Integrity::Sound;
        m_verdict.notify_all();
        return;
    }
    QString reason = tr("The store %1 is damaged: %2").arg(m_path, problem);
    // The run goes on where it would have gone had the damage been seen at the open; nothing of this run
    // was committed to the damaged file, and what the contexts hold is replayed in the new one.
    QString error;
    std::shared_ptr<ModelStore> fallback = fallbackFolder.isEmpty() ? nullptr
                                                                    : openTemporary(fallbackFolder, &error);
    {
        std::lock_guard lock(m_mutex);
        if (fallback) {
            m_path = fallback->m_path;
            m_temporary = true;
            m_lockFd = fallback->m_lockFd;
            fallback->m_lockFd = -1;
            fallback->m_temporary = false;
            ++m_generation;
        }
        m_integrity = Integrity::Damaged;
        m_damage = reason;
        m_verdict.notify_all();
    }
    if (onDamaged) {
        if (QCoreApplication *app = QCoreApplication::instance())
            QMetaObject::invokeMethod(
                app, [onDamaged, reason] { onDamaged(reason); }, Qt::QueuedConnection);
    }
}

QString ModelStore::path() const
{
    std::lock_guard lock(m_mutex);
    return m_path;
}

bool ModelStore::isKept() const
{
    std::lock_guard lock(m_mutex);
    return !m_temporary;
}

ModelStore::Integrity ModelStore::integrity() const
{
    std::lock_guard lock(m_mutex);
    return m_integrity;
}

ModelStore::Integrity ModelStore::awaitVerdict() const
{
    std::unique_lock lock(m_mutex);
    m_verdict.wait(lock, [this] { return m_integrity != Integrity::Checking || m_closed; });
    return m_integrity;
}

QString ModelStore::damage() const
{
    std::lock_guard lock(m_mutex);
    return m_damage;
}

std::unique_ptr<ModelContext> ModelStore::newContext() const
{
    return std::make_unique<ModelContext>(this, path());
}

bool ModelStore::contextOpened() const
{
    std::lock_guard lock(m_mutex);
    if (m_closed)
        return false;
    ++m_openContexts;
    return true;
}

void ModelStore::contextClosed() const
{
    std::lock_guard lock(m_mutex);
    if (--m_openContexts == 0)
        m_allClosed.notify_all();
}

int ModelStore::openContexts() const
{
    std::lock_guard lock(m_mutex);
    return m_openContexts;
}

bool ModelStore::close(int timeoutMs)
{
    bool allClosed = false;
    {
        std::unique_lock lock(m_mutex);
        m_closed = true;
        m_verdict.notify_all();
        allClosed = m_allClosed.wait_for(lock, std::chrono::milliseconds(std::max(0, timeoutMs)),
                                         [this] { return m_openContexts == 0; });
    }
    m_cancelCheck->store(true);
    // A store still in use by a connection on another thread keeps its files until the store object goes.
    if (m_temporary && allClosed)
        removeTemporaryFiles();
    return allClosed;
}
