/*
 * Reads the store file through a SQLite connection of its own and steps prepared statements over
 * it. Failures are kept as state: a failed open leaves m_db null, a failed prepare leaves
 * m_statement null, and begin(), bind() and next() then return false. A caller prepares a
 * Statement, binds its values and reads columns after each next() that returns true. Statements
 * that must see the same saved state run between one begin() and end().
 */
#include "library/storeconnection.h"

#include <QFile>

#include <sqlite3.h>

StoreConnection::StoreConnection(const QString &path)
{
    sqlite3 *db = nullptr;
    // Without the create flag a missing file is an error, not a new empty store. NOMUTEX leaves
    // out SQLite's own locking of the connection, so two threads must not use it at once.
    const int rc = sqlite3_open_v2(QFile::encodeName(path).constData(), &db,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        // A failed open can still hand back a handle that has to be closed; closing null does
        // nothing.
        sqlite3_close(db);
        return;
    }
    m_db = db;
    sqlite3_busy_timeout(m_db, 5000);
    sqlite3_exec(m_db, "PRAGMA query_only = 1", nullptr, nullptr, nullptr);
}

StoreConnection::~StoreConnection()
{
    end();
    // close_v2 puts off the real closing while statements are left, so a Statement destroyed after
    // its connection can still be finalized.
    if (m_db)
        sqlite3_close_v2(m_db);
}

bool StoreConnection::begin()
{
    if (!m_db)
        return false;
    // SQLite refuses a BEGIN inside a transaction, so a second begin() ends the first. BEGIN is
    // deferred: the first read after it fixes the snapshot.
    end();
    m_inTransaction = sqlite3_exec(m_db, "BEGIN", nullptr, nullptr, nullptr) == SQLITE_OK;
    return m_inTransaction;
}

void StoreConnection::end()
{
    if (m_inTransaction)
        sqlite3_exec(m_db, "COMMIT", nullptr, nullptr, nullptr);
    m_inTransaction = false;
}

std::optional<qint64> StoreConnection::newestChange()
{
    // max() over an empty table gives one row holding null, which ifnull turns into 0. So a
    // missing row means an error, not an empty log.
    Statement q(*this, "SELECT ifnull(max(seq), 0) FROM clip_changes");
    bool failed = false;
    if (!q.isValid() || !q.next(&failed))
        return std::nullopt;
    return q.integer(0);
}

StoreConnection::Statement::Statement(StoreConnection &connection, const QByteArray &sql)
{
    if (!connection.m_db ||
        sqlite3_prepare_v2(connection.m_db, sql.constData(), int(sql.size()), &m_statement, nullptr) !=
            SQLITE_OK) {
        sqlite3_finalize(m_statement);
        m_statement = nullptr;
    }
}

StoreConnection::Statement::~Statement()
{
    sqlite3_finalize(m_statement);
}

bool StoreConnection::Statement::bind(const QVariantList &values, int first)
{
    if (!m_statement)
        return false;
    for (int i = 0; i < values.size(); ++i) {
        const QVariant &v = values.at(i);
        // Parameters count from 1: with first = 3, two values go to 3 and 4.
        const int index = first + i;
        int rc = SQLITE_OK;
        switch (v.typeId()) {
        case QMetaType::Bool:
        case QMetaType::Int:
        case QMetaType::UInt:
        case QMetaType::LongLong:
        case QMetaType::ULongLong:
            rc = sqlite3_bind_int64(m_statement, index, v.toLongLong());
            break;
        case QMetaType::Double:
            rc = sqlite3_bind_double(m_statement, index, v.toDouble());
            break;
        case QMetaType::QByteArray: {
            const QByteArray bytes = v.toByteArray();
            rc = sqlite3_bind_blob64(m_statement, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                                     SQLITE_TRANSIENT);
            break;
        }
        default:
            if (v.isNull() && v.typeId() != QMetaType::QString) {
                rc = sqlite3_bind_null(m_statement, index);
            } else {
                // A null text is bound as the empty text, as the store's own writes do.
                const QString text = v.toString();
                // The length is in bytes, two for each UTF-16 unit: "abc" gives 6.
                // SQLITE_TRANSIENT makes SQLite copy the text, which ends with this block.
                rc = sqlite3_bind_text16(m_statement, index, text.utf16(), int(text.size() * 2),
                                         SQLITE_TRANSIENT);
            }
            break;
        }
        if (rc != SQLITE_OK)
            return false;
    }
    return true;
}

bool StoreConnection::Statement::bindInt(int index, qint64 value)
{
    return m_statement && sqlite3_bind_int64(m_statement, index, value) == SQLITE_OK;
}

bool StoreConnection::Statement::bindBytes(int index, const QByteArray &bytes)
{
    return m_statement &&
        sqlite3_bind_blob64(m_statement, index, bytes.constData(), sqlite3_uint64(bytes.size()),
                            SQLITE_TRANSIENT) == SQLITE_OK;
}

bool StoreConnection::Statement::next(bool *failed)
{
    if (failed)
        *failed = false;
    if (!m_statement) {
        if (failed)
            *failed = true;
        return false;
    }
    const int rc = sqlite3_step(m_statement);
    if (rc == SQLITE_ROW)
        return true;
    // The end of the rows and an error both return false, so a caller that passes no flag can't
    // tell a broken read from a complete one.
    if (rc != SQLITE_DONE && failed)
        *failed = true;
    return false;
}

void StoreConnection::Statement::reset()
{
    if (m_statement) {
        sqlite3_reset(m_statement);
        // A reset alone keeps the bound values, as rewind() wants; clearing makes each parameter
        // null until it is bound again.
        sqlite3_clear_bindings(m_statement);
    }
}

void StoreConnection::Statement::rewind()
{
    if (m_statement)
        sqlite3_reset(m_statement);
}

qint64 StoreConnection::Statement::integer(int column) const
{
    return sqlite3_column_int64(m_statement, column);
}

bool StoreConnection::Statement::isNull(int column) const
{
    return sqlite3_column_type(m_statement, column) == SQLITE_NULL;
}

QString StoreConnection::Statement::text(int column) const
{
    // ASCII, the usual case, widens as it is, without the engine's conversion (which gives the same).
    if (sqlite3_column_type(m_statement, column) == SQLITE_TEXT) {
        // The text is fetched before its length, since fetching may convert the column and change
        // its byte count.
        const char *utf8 = reinterpret_cast<const char *>(sqlite3_column_text(m_statement, column));
        const int length = sqlite3_column_bytes(m_statement, column);
        if (utf8 && QtPrivate::isAscii(QLatin1StringView(utf8, length)))
            return length ? QString::fromLatin1(utf8, length) : QString(QLatin1String(""));
    }
    const void *data = sqlite3_column_text16(m_statement, column);
    const int bytes = sqlite3_column_bytes16(m_statement, column);
    if (!data || bytes <= 0)
        return QString(QLatin1String(""));
    return QString(static_cast<const QChar *>(data), bytes / 2);
}

std::optional<QByteArrayView> StoreConnection::Statement::asciiText(int column) const
{
    switch (sqlite3_column_type(m_statement, column)) {
    case SQLITE_NULL:
        return QByteArrayView("", 0);
    case SQLITE_TEXT: {
        const QByteArrayView bytes = utf8(column);
        if (QtPrivate::isAscii(QLatin1StringView(bytes.data(), bytes.size())))
            return bytes;
        return std::nullopt;
    }
    default:
        // Numbers and bytes read as text through another conversion.
        return std::nullopt;
    }
}

QByteArrayView StoreConnection::Statement::utf8(int column) const
{
    // The view points into SQLite's memory: the next step or reset ends it, and so may text() on
    // the same column, by converting it to UTF-16.
    const unsigned char *data = sqlite3_column_text(m_statement, column);
    const int bytes = sqlite3_column_bytes(m_statement, column);
    return data ? QByteArrayView(reinterpret_cast<const char *>(data), bytes) : QByteArrayView();
}
