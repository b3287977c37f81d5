/*
 * Keeps searchable items in one SQLite table and answers searches from it. Changes gather in
 * m_queued on the caller's thread; the timer or a read hands them to submit(), which writes them
 * as one transaction on the single thread of m_writer, over a connection opened and dropped per
 * batch. Reads use the long-lived connection from reader() and call flush() first, so they see the
 * changes queued before them. upsert() binds a row for both the legacy import and the batches.
 */
#include "platform/linux/localsearchindex.h"

#include "platform/privatetemp.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QUuid>

#include <atomic>
#include <memory>

#include <fcntl.h>
#include <unistd.h>

namespace {

// Atomic because connection names are made on the writer's thread as well as on the thread that
// builds the index.
std::atomic<int> g_connections{0};

// Keywords are names (kinds, apps); the unit separator never occurs in one.
constexpr QChar kKeywordSeparator = QChar(0x1f);

// Run at every open, so each statement must do nothing when its table or index exists. A column
// added here does not reach a file that already has the table.
const char *const kSchema[] = {
    "CREATE TABLE IF NOT EXISTS items ("
    " uniqueId TEXT PRIMARY KEY,"
    " domain TEXT NOT NULL,"
    " title TEXT NOT NULL DEFAULT '',"
    " description TEXT NOT NULL DEFAULT '',"
    " created INTEGER NOT NULL DEFAULT 0,"
    " expires INTEGER,"
    " contentType TEXT NOT NULL DEFAULT 'text',"
    " keywords TEXT NOT NULL DEFAULT '',"
    " kind TEXT NOT NULL DEFAULT '',"
    " creator TEXT NOT NULL DEFAULT '',"
    " thumbnail BLOB)",
    "CREATE INDEX IF NOT EXISTS items_domain ON items (domain)",
    "CREATE INDEX IF NOT EXISTS items_created ON items (created)",
};

// Qt keeps connections in one registry for the whole process, and adding a name again replaces the
// earlier connection. The number keeps them apart: a first reader ends in reader-0, a batch after
// it in writer-1.
QString connectionName(const char *role)
{
    return QStringLiteral("snipvale-searchindex-%1-%2")
        .arg(QLatin1String(role))
        .arg(g_connections.fetch_add(1));
}

void removeIndexFiles(const QString &path)
{
    // The side files go with the main one: a leftover -wal belongs to the removed database and
    // must not meet its successor.
    for (const char *suffix : {"", "-wal", "-shm", "-journal"})
        QFile::remove(path + QLatin1String(suffix));
}

bool prepareFile(const QString &path)
{
    if (!makePrivateFolder(QFileInfo(path).absolutePath()))
        return false;
    if (QFileInfo::exists(path))
        return true;
    // Created 0600 before SQLite would create it with the umask's wider mode; its journal files follow.
    const int fd = ::open(QFile::encodeName(path).constData(), O_CREAT | O_EXCL | O_RDWR | O_CLOEXEC, 0600);
    if (fd >= 0)
        ::close(fd);
    // Asks for the file rather than for fd: O_EXCL makes open() fail when the file was made since
    // the check above, and that file will do.
    return QFileInfo::exists(path);
}

// Nothing when the file is ready; otherwise the error.
std::optional<QSqlError> applySchema(QSqlDatabase &db)
{
    QSqlQuery q(db);
    // Waits up to 5000 ms for a lock held by another connection before a statement fails as busy.
    q.exec(QStringLiteral("PRAGMA busy_timeout = 5000"));
    // A negative size counts KiB, so each connection caches about 256 KiB of pages.
    q.exec(QStringLiteral("PRAGMA cache_size = -256"));
    // WAL lets the reader's connection read while the writer's commits. This is the first result
    // checked, so a file that is no database is reported from here.
    if (!q.exec(QStringLiteral("PRAGMA journal_mode=WAL")))
        return q.lastError();
    // In WAL mode, NORMAL can lose the latest commits in a power cut but keeps the file
    // consistent.
    q.exec(QStringLiteral("PRAGMA synchronous = NORMAL"));
    for (const char *statement : kSchema) {
        if (!q.exec(QString::fromLatin1(statement)))
            return q.lastError();
    }
    return std::nullopt;
}

// SQLITE_CORRUPT and SQLITE_NOTADB: the file holds no usable index. A busy or full disk is no reason to
// throw one away.
bool isDamaged(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == QLatin1String("11") || code == QLatin1String("26");
}

// Opens the index under the given connection name, making the file and its table when missing. The index
// only mirrors the clip store, so a file that is not a usable index is replaced by an empty one.
bool openIndex(const QString &path, const QString &name)
{
    // The second round serves a file just found damaged: attempt 0 removes it, attempt 1 starts
    // from an empty one, and a failure there is final.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!prepareFile(path))
            return false;
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setDatabaseName(path);
        std::optional<QSqlError> error = db.open() ? applySchema(db) : db.lastError();
        if (!error)
            return true;
        db.close();
        // removeDatabase() expects no handle on the connection to be left, so the local one is
        // emptied first.
        db = QSqlDatabase();
        QSqlDatabase::removeDatabase(name);
        if (attempt > 0 || !isDamaged(*error))
            return false;
        removeIndexFiles(path);
    }
    return false;
}

// Also fits after a failed openIndex(): the name is then unknown, the handle invalid, and there is
// nothing to close. The false keeps database() from opening the connection, and the inner block
// ends the handle before the name is removed.
void closeIndex(const QString &name)
{
    {
        QSqlDatabase db = QSqlDatabase::database(name, false);
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
}

// An invalid date becomes a typed null, stored as SQL NULL, which keeps "no expiry" apart from an
// expiry at 0 ms.
QVariant optionalDate(const QDateTime &date)
{
    return date.isValid() ? QVariant(date.toMSecsSinceEpoch()) : QVariant(QMetaType(QMetaType::LongLong));
}

// Binds by position, so the column lists in the import and in submit() must keep this order: 0 is
// uniqueId, 4 created, 10 thumbnail. Whether an existing row is replaced or kept depends on the
// statement q was prepared with.
bool upsert(QSqlQuery &q, const SearchableItem &item)
{
    q.bindValue(0, item.uniqueId);
    q.bindValue(1, item.domainId);
    // A null QString binds as SQL NULL, and this column is NOT NULL, so an empty text stands in.
    q.bindValue(2, item.title.isNull() ? QStringLiteral("") : item.title);
    q.bindValue(3, item.contentDescription.isNull() ? QStringLiteral("") : item.contentDescription);
    // A missing creation date is stored as 0, which sorts the item behind those dated after 1970
    // in search().
    q.bindValue(4, item.contentCreationDate.isValid() ? item.contentCreationDate.toMSecsSinceEpoch() : 0);
    q.bindValue(5, optionalDate(item.expirationDate));
    q.bindValue(6, item.contentType);
    q.bindValue(7, item.keywords.join(kKeywordSeparator));
    q.bindValue(8, item.kind.isNull() ? QStringLiteral("") : item.kind);
    q.bindValue(9, item.creator.isNull() ? QStringLiteral("") : item.creator);
    q.bindValue(10,
                item.thumbnailData.isEmpty() ? QVariant(QMetaType(QMetaType::QByteArray))
                                             : QVariant(item.thumbnailData));
    return q.exec();
}

SearchableItem legacyItem(const QJsonObject &o)
{
    SearchableItem item;
    item.uniqueId = o.value(QLatin1String("id")).toString();
    item.domainId = o.value(QLatin1String("domain")).toString();
    item.title = o.value(QLatin1String("title")).toString();
    item.contentDescription = o.value(QLatin1String("description")).toString();
    // JSON numbers are read as doubles, which hold whole milliseconds exactly up to 2^53, far past
    // present dates.
    item.contentCreationDate = QDateTime::fromMSecsSinceEpoch(
        qint64(o.value(QLatin1String("created")).toDouble()), Qt::UTC);
    for (const QJsonValue &k : o.value(QLatin1String("keywords")).toArray())
        item.keywords << k.toString();
    item.kind = o.value(QLatin1String("kind")).toString();
    item.creator = o.value(QLatin1String("creator")).toString();
    item.thumbnailData = QByteArray::fromBase64(o.value(QLatin1String("thumbnail")).toString().toLatin1());
    return item;
}

// The items of the index file of an earlier version; none when it is missing or unreadable.
QList<SearchableItem> readLegacyIndex(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QJsonDocument doc = QJsonDocument::fromJson(file.readAll());
    QList<SearchableItem> items;
    for (const QJsonValue &v : doc.array()) {
        SearchableItem item = legacyItem(v.toObject());
        // Rows are replaced, deleted and looked up by uniqueId, so an entry without one is
        // dropped; indexItems() does the same.
        if (!item.uniqueId.isEmpty())
            items << item;
    }
    return items;
}

// Every term must be found, each in whichever field has it. Title and description match on a part,
// a keyword only as a whole: "ima" finds the title "Image" but not the keyword "image". An empty
// list of terms matches everything.
bool matchesTerms(const QStringList &terms, const QString &title, const QString &description,
                  const QStringList &keywords)
{
    for (const QString &term : terms) {
        if (!title.contains(term, Qt::CaseInsensitive) && !description.contains(term, Qt::CaseInsensitive) &&
            !keywords.contains(term, Qt::CaseInsensitive))
            return false;
    }
    return true;
}

// Undoes the join in upsert(). Splitting an empty string would give one empty keyword, so that
// case returns an empty list.
QStringList keywordsFrom(const QVariant &value)
{
    const QString joined = value.toString();
    return joined.isEmpty() ? QStringList() : joined.split(kKeywordSeparator);
}

} // namespace

LocalSearchIndex::LocalSearchIndex(const QString &filePath, QObject *parent)
    : SearchIndex(parent)
    , m_path(filePath)
    , m_legacyPath(QFileInfo(filePath).absolutePath() + QStringLiteral("/SearchIndex.json"))
    , m_readerName(connectionName("reader"))
{
    // One thread runs the jobs in the order they were started, so a later delete can't overtake an
    // earlier insert.
    m_writer.setMaxThreadCount(1);
    m_timer.setSingleShot(true);
    m_timer.setInterval(kCoalesceMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { submit(); });
    // Changes still waiting for the timer at quit are written here, without depending on the
    // destructor being run.
    if (QCoreApplication *app = QCoreApplication::instance())
        connect(app, &QCoreApplication::aboutToQuit, this, &LocalSearchIndex::close);
    if (QFileInfo::exists(m_legacyPath) && m_legacyPath != m_path) {
        // Taken over on the writer's thread; the old file held clip texts, so it goes once they are in.
        const QString path = m_path;
        const QString legacy = m_legacyPath;
        // Started before any submit() is possible, so the old rows are in ahead of the first batch
        // and a delete queued later reaches them too.
        m_writer.start([path, legacy] {
            const QList<SearchableItem> items = readLegacyIndex(legacy);
            const QString name = connectionName("import");
            bool ok = openIndex(path, name);
            if (ok) {
                QSqlDatabase db = QSqlDatabase::database(name, false);
                ok = db.transaction();
                QSqlQuery q(db);
                // OR IGNORE keeps a row whose uniqueId is already in the table, so a repeated
                // import can't overwrite newer content.
                ok = ok &&
                    q.prepare(
                        QStringLiteral("INSERT OR IGNORE INTO items (uniqueId, domain, title, description, "
                                       "created, expires, contentType, keywords, kind, creator, thumbnail) "
                                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
                for (const SearchableItem &item : items) {
                    if (!ok)
                        break;
                    ok = upsert(q, item);
                }
                q.finish();
                // One failed row undoes the whole import and the legacy file stays, so the next
                // start tries again.
                ok = ok ? db.commit() : (db.rollback(), false);
            }
            closeIndex(name);
            if (ok)
                QFile::remove(legacy);
        });
    }
}

LocalSearchIndex::~LocalSearchIndex()
{
    close();
}

// A running timer is left alone: the wait counts from the first change, so a steady stream of
// changes is still written about every 1000 ms instead of being put off again and again.
void LocalSearchIndex::queue(QList<Change> changes)
{
    m_queued.append(std::move(changes));
    if (!m_timer.isActive())
        m_timer.start();
}

void LocalSearchIndex::indexItems(const QList<SearchableItem> &items)
{
    QList<Change> changes;
    changes.reserve(items.size());
    for (const SearchableItem &item : items) {
        if (!item.uniqueId.isEmpty())
            changes.append({Change::Kind::Upsert, item, QString()});
    }
    queue(std::move(changes));
}

void LocalSearchIndex::deleteItems(const QStringList &uniqueIds)
{
    QList<Change> changes;
    changes.reserve(uniqueIds.size());
    for (const QString &id : uniqueIds)
        changes.append({Change::Kind::Delete, SearchableItem(), id});
    queue(std::move(changes));
}

// Takes its place in the queue like any other change: items of the domain indexed before this call
// go, those indexed after it stay.
void LocalSearchIndex::deleteDomain(const QString &domainId)
{
    queue({{Change::Kind::DeleteDomain, SearchableItem(), domainId}});
}

// Const because the reads reach it through flush(); the queue, timer and pool are mutable for that
// reason.
void LocalSearchIndex::submit() const
{
    m_timer.stop();
    if (m_queued.isEmpty())
        return;
    // Empties the queue while taking it. The worker gets copies and a shared result flag instead
    // of this, so it touches no member that the calling thread may be changing.
    const QList<Change> batch = std::exchange(m_queued, {});
    const QString path = m_path;
    const auto lastWriteOk = m_lastWriteOk;
    m_writer.start([path, batch, lastWriteOk] {
        const QString name = connectionName("writer");
        bool ok = openIndex(path, name);
        if (ok) {
            QSqlDatabase db = QSqlDatabase::database(name, false);
            ok = db.transaction();
            QSqlQuery put(db);
            QSqlQuery drop(db);
            QSqlQuery dropDomain(db);
            ok = ok &&
                put.prepare(
                    QStringLiteral("INSERT OR REPLACE INTO items (uniqueId, domain, title, description, "
                                   "created, expires, contentType, keywords, kind, creator, thumbnail) "
                                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)")) &&
                drop.prepare(QStringLiteral("DELETE FROM items WHERE uniqueId = ?")) &&
                dropDomain.prepare(QStringLiteral("DELETE FROM items WHERE domain = ?"));
            // Applied in the order they were queued: an upsert followed by a delete of the same id
            // leaves no row, the reverse leaves one.
            for (const Change &change : batch) {
                if (!ok)
                    break;
                switch (change.kind) {
                case Change::Kind::Upsert:
                    ok = upsert(put, change.item);
                    break;
                case Change::Kind::Delete:
                    drop.bindValue(0, change.key);
                    ok = drop.exec();
                    break;
                case Change::Kind::DeleteDomain:
                    dropDomain.bindValue(0, change.key);
                    ok = dropDomain.exec();
                    break;
                }
            }
            // The statements are reset before the transaction ends, and the block destroys them
            // and db before closeIndex() removes the connection.
            put.finish();
            drop.finish();
            dropDomain.finish();
            // Either the whole batch goes in or none of it.
            ok = ok ? db.commit() : (db.rollback(), false);
        }
        closeIndex(name);
        // The index is a mirror of the store: what failed here comes back with the next rebuild.
        lastWriteOk->store(ok);
    });
}

// Waits for the legacy import too, if it is still running, and blocks the calling thread
// meanwhile. With nothing queued, the result is that of the latest batch, or true when there has
// been none.
bool LocalSearchIndex::flush() const
{
    submit();
    m_writer.waitForDone();
    return m_lastWriteOk->load();
}

// Can run more than once, at quit and again from the destructor; the second time there is usually
// nothing left to write or close. The handle is reset before its connection is removed.
void LocalSearchIndex::close()
{
    flush();
    if (m_reader) {
        m_reader->close();
        m_reader.reset();
        QSqlDatabase::removeDatabase(m_readerName);
    }
}

// Opened at the first read and then kept. A failed open stores nothing, so the next read tries
// again. Qt ties a connection to the thread that opened it, so the reads must all stay on one
// thread.
QSqlDatabase *LocalSearchIndex::reader() const
{
    if (!m_reader) {
        if (!openIndex(m_path, m_readerName))
            return nullptr;
        m_reader = QSqlDatabase::database(m_readerName, false);
    }
    return m_reader->isOpen() ? &*m_reader : nullptr;
}

QStringList LocalSearchIndex::itemIds(const QString &domainId) const
{
    flush();
    QSqlDatabase *db = reader();
    if (!db)
        return {};
    QSqlQuery q(*db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT uniqueId FROM items WHERE domain = ? ORDER BY uniqueId"));
    q.bindValue(0, domainId);
    QStringList ids;
    if (q.exec()) {
        while (q.next())
            ids << q.value(0).toString();
    }
    return ids;
}

QStringList LocalSearchIndex::search(const QStringList &terms, const QStringList &within, int limit) const
{
    flush();
    QSqlDatabase *db = reader();
    // A limit of 0 asks for nothing, while a negative one means no limit.
    if (!db || limit == 0)
        return {};
    QStringList result;
    QSqlQuery q(*db);
    q.setForwardOnly(true);
    if (!within.isEmpty()) {
        q.prepare(QStringLiteral("SELECT title, description, keywords FROM items WHERE uniqueId = ?"));
        // Looks the ids up one by one, so the result keeps their order; an id no longer in the
        // index is skipped, and one given twice can appear twice.
        for (const QString &id : within) {
            q.bindValue(0, id);
            if (q.exec() && q.next() &&
                matchesTerms(terms, q.value(0).toString(), q.value(1).toString(), keywordsFrom(q.value(2)))) {
                result << id;
                if (limit > 0 && result.size() >= limit)
                    break;
            }
            q.finish();
        }
        return result;
    }
    // Rows come newest first, so stopping at the limit leaves the newest matches. The terms are
    // compared here because SQLite's LIKE folds case for ASCII letters only by default.
    if (!q.exec(QStringLiteral("SELECT uniqueId, title, description, keywords FROM items "
                               "ORDER BY created DESC, uniqueId")))
        return {};
    while (q.next()) {
        if (matchesTerms(terms, q.value(1).toString(), q.value(2).toString(), keywordsFrom(q.value(3)))) {
            result << q.value(0).toString();
            if (limit > 0 && result.size() >= limit)
                break;
        }
    }
    return result;
}

std::optional<SearchableItem> LocalSearchIndex::item(const QString &uniqueId) const
{
    flush();
    QSqlDatabase *db = reader();
    if (!db)
        return std::nullopt;
    QSqlQuery q(*db);
    q.setForwardOnly(true);
    q.prepare(QStringLiteral("SELECT uniqueId, domain, title, description, created, expires, contentType, "
                             "keywords, kind, creator, thumbnail FROM items WHERE uniqueId = ?"));
    q.bindValue(0, uniqueId);
    if (!q.exec() || !q.next())
        return std::nullopt;
    SearchableItem item;
    item.uniqueId = q.value(0).toString();
    item.domainId = q.value(1).toString();
    item.title = q.value(2).toString();
    item.contentDescription = q.value(3).toString();
    item.contentCreationDate = QDateTime::fromMSecsSinceEpoch(q.value(4).toLongLong(), Qt::UTC);
    // A NULL in expires leaves expirationDate unset, the counterpart of optionalDate().
    if (!q.value(5).isNull())
        item.expirationDate = QDateTime::fromMSecsSinceEpoch(q.value(5).toLongLong(), Qt::UTC);
    item.contentType = q.value(6).toString();
    item.keywords = keywordsFrom(q.value(7));
    item.kind = q.value(8).toString();
    item.creator = q.value(9).toString();
    item.thumbnailData = q.value(10).toByteArray();
    return item;
}
