#pragma once

#include "library/statssnapshot.h"

#include <QByteArray>
#include <QDateTime>
#include <QHash>
#include <QList>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

class ModelStore;
class StoreConnection;

// The statistics' counts carried from one computation to the next. Beside the counts it keeps what each
// clip adds to them, by its row, so that a later computation reads only the clips the store's change log
// names since the last one, instead of stepping through every entry of the indexes again. Reads only what
// was saved, on a connection of its own (blocking; off the main thread); used by one computation at a time.
class LibraryStatsCounts
{
public:
    LibraryStatsCounts();
    ~LibraryStatsCounts();

    // The snapshot of what the store holds now. The first call counts every clip, and so does a call on
    // another store file or after the change log was cut past what was counted last; the others follow
    // the change log.
    StatsSnapshot update(const std::shared_ptr<ModelStore> &store, const QDateTime &now);

    // How the last update came to its counts: every clip counted, or only those changed since.
    bool lastCountedEveryClip() const { return m_lastFull; }

private:
    // What one clip adds to the counts.
    struct Row
    {
        quint32 app = 0;
        quint16 device = 0;
        quint8 group = 0;
        quint8 flags = 0;
    };
    // The names of one kind of key (apps, devices or boards), each with its clips; index 0 is the empty name.
    struct Keys
    {
        QList<QString> names{QString()};
        QList<qint64> counts{0};
        QHash<QByteArray, quint32> index;
        quint32 intern(const QByteArray &utf8, const QString &name);
    };
    // The most recently used clip of an app: the order of the app list and its bundle id.
    struct Newest
    {
        qint64 lastUsedAt = 0;
        QByteArray id;
        qint64 row = 0;
        QString bundleID;
    };

    bool countEveryClip(StoreConnection &db);
    // False when the log no longer reaches back to what was counted, or a read failed.
    bool followChanges(StoreConnection &db);
    bool readNewest(StoreConnection &db, quint32 app);
    void add(qint64 rowId, const Row &row, int sign);
    Row *find(qint64 rowId);
    // Every clip's record at once, from pairs of row and record in row order.
    void keepRows(std::vector<std::pair<qint64, Row>> rows);
    // Clips the store has added since, in row order; none of them kept already.
    void keepAddedRows(const std::vector<std::pair<qint64, Row>> &rows);
    // Lets go of the records marked as gone.
    void dropGoneRows();
    void toSparse();
    template<typename Apply> void forEachRow(Apply &&apply);
    StatsSnapshot snapshot(StoreConnection &db, const QDateTime &now) const;
    void clear();

    const ModelStore *m_store = nullptr;
    QString m_path;
    int m_generation = -1;
    qint64 m_seq = -1;
    bool m_lastFull = false;
    // Every clip's record, by its row. Row numbers are given out in turn, so they are dense: then the records
    // stand in a table by row number, which holds no row numbers (8 bytes a clip instead of 16); once
    // deletions left them too sparse for that, in row order with their numbers.
    bool m_dense = true;
    qint64 m_firstRow = 0;
    std::vector<Row> m_table;
    std::vector<std::pair<qint64, Row>> m_sparse;
    qint64 m_rowCount = 0;
    // Only a few clips are on boards: their board by row.
    QHash<qint64, quint32> m_boardOf;
    Keys m_apps;
    Keys m_devices;
    Keys m_boards;
    QList<qint64> m_groups;
    qint64 m_sensitive = 0;
    qint64 m_screenshots = 0;
    QHash<quint32, Newest> m_newest;
};
