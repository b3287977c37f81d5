#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QVariantList>

#include <optional>

struct sqlite3;
struct sqlite3_stmt;

// A connection of the library's own to the store file, for reading what was saved: the search's candidate
// index, the change log and long scans, stepped row by row without copying every value twice. It never
// writes. Used and destroyed on the thread that opened it.
class StoreConnection
{
public:
    explicit StoreConnection(const QString &path);
    ~StoreConnection();
    StoreConnection(const StoreConnection &) = delete;
    StoreConnection &operator=(const StoreConnection &) = delete;

    bool isOpen() const { return m_db != nullptr; }
    sqlite3 *handle() const { return m_db; }

    // One read snapshot from here to end(): everything read in between sees the same saved state.
    bool begin();
    void end();

    // The number of the newest change in the change log, 0 when it holds none; nothing on failure.
    std::optional<qint64> newestChange();

    class Statement
    {
    public:
        Statement(StoreConnection &connection, const QByteArray &sql);
        ~Statement();
        Statement(const Statement &) = delete;
        Statement &operator=(const Statement &) = delete;

        bool isValid() const { return m_statement != nullptr; }
        // Binds the values from the first parameter on (numbers, texts, bytes, null).
        bool bind(const QVariantList &values, int first = 1);
        bool bindInt(int index, qint64 value);
        bool bindBytes(int index, const QByteArray &bytes);
        // True while there is a row; *failed is set when the statement ended with an error.
        bool next(bool *failed = nullptr);
        void reset();
        // Back to the start, keeping the values bound.
        void rewind();

        qint64 integer(int column) const;
        bool isNull(int column) const;
        // Read as the rest of the program reads the store: through the engine's UTF-16 form.
        QString text(int column) const;
        QByteArrayView utf8(int column) const;
        // The column's bytes when text() would give exactly those characters widened (a text of ASCII
        // only, or null as empty); nothing otherwise.
        std::optional<QByteArrayView> asciiText(int column) const;

    private:
        sqlite3_stmt *m_statement = nullptr;
    };

private:
    sqlite3 *m_db = nullptr;
    bool m_inTransaction = false;
};
