#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <sqlite3.h>

// How the store's write-ahead log is kept short.
namespace WriteAheadLog {

// A connection that leaves folding the log to its owner folds it once the log is this long: each fold syncs
// both files, so folding after every write costs more than the write itself.
constexpr qint64 kFoldBytes = 2 * 1024 * 1024;
// The log's file never shrinks on its own: a reader holding an older view keeps a fold from finishing, and
// the log grows past it for as long as that lasts. Whenever the log starts over, the connection that writes
// first cuts the file back to this size.
constexpr qint64 kSizeLimit = 2 * kFoldBytes;

// Every connection on the store applies the limit: SQLite keeps it per connection, and any of them can be
// the one that writes first after a fold.
inline void limitSize(sqlite3 *db)
{
    static const QByteArray pragma = "PRAGMA journal_size_limit = " + QByteArray::number(kSizeLimit);
    if (db)
        sqlite3_exec(db, pragma.constData(), nullptr, nullptr, nullptr);
}

} // namespace WriteAheadLog
