#pragma once

#include "platform/searchindex.h"

#include <QList>
#include <QSqlDatabase>
#include <QThreadPool>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>

// The desktop search index kept by us: the items live in a private SQLite file (0600), offered to the
// desktop's search through a search provider on the session bus. Nothing of it is held in memory.
//
// Changes are gathered for a moment and written in one transaction on a thread of their own, so a capture
// never waits for the file; every read first waits for the changes before it, so reads see all of them.
class LocalSearchIndex final : public SearchIndex
{
    Q_OBJECT
public:
    static constexpr int kCoalesceMs = 1000;

    // filePath is the index file; an index of an earlier version beside it ("SearchIndex.json") is taken
    // over into it once and removed.
    explicit LocalSearchIndex(const QString &filePath, QObject *parent = nullptr);
    ~LocalSearchIndex() override;

    void indexItems(const QList<SearchableItem> &items) override;
    void deleteItems(const QStringList &uniqueIds) override;
    void deleteDomain(const QString &domainId) override;
    QStringList itemIds(const QString &domainId) const override;

    // What the search provider asks: the items matching every term, newest first (or in the order of
    // within, restricted to it); at most limit of them when limit is not negative.
    QStringList search(const QStringList &terms, const QStringList &within = {}, int limit = -1) const;
    std::optional<SearchableItem> item(const QString &uniqueId) const;
    void activate(const QString &uniqueId) { Q_EMIT itemActivated(uniqueId); }

    // Writes every change made so far and waits for it; false when the file could not take them.
    bool flush() const;
    // Writes what is pending and closes the file (at quit); later calls open it again.
    void close();

    QString path() const { return m_path; }

private:
    struct Change
    {
        enum class Kind { Upsert, Delete, DeleteDomain };
        Kind kind;
        SearchableItem item;
        QString key;
    };

    void queue(QList<Change> changes);
    void submit() const;
    // The connection of the main thread; nothing when the file can't be opened.
    QSqlDatabase *reader() const;

    QString m_path;
    QString m_legacyPath;
    mutable QList<Change> m_queued;
    mutable QTimer m_timer;
    mutable QThreadPool m_writer;
    std::shared_ptr<std::atomic<bool>> m_lastWriteOk = std::make_shared<std::atomic<bool>>(true);
    mutable std::optional<QSqlDatabase> m_reader;
    QString m_readerName;
};
