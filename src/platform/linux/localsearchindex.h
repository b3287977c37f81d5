#pragma once

#include "platform/searchindex.h"

#include <QMap>

// The desktop search index kept by us: the items live in a private file (0600) and are offered to the
// desktop's search through a search provider on the session bus.
class LocalSearchIndex final : public SearchIndex
{
    Q_OBJECT
public:
    explicit LocalSearchIndex(const QString &filePath, QObject *parent = nullptr);
    ~LocalSearchIndex() override;

    void indexItems(const QList<SearchableItem> &items) override;
    void deleteItems(const QStringList &uniqueIds) override;
    void deleteDomain(const QString &domainId) override;
    QStringList itemIds(const QString &domainId) const override;

    // What the search provider asks.
    QStringList search(const QStringList &terms, const QStringList &within = {}) const;
    std::optional<SearchableItem> item(const QString &uniqueId) const;
    void activate(const QString &uniqueId) { Q_EMIT itemActivated(uniqueId); }

    bool flush();

private:
    void load();
    void scheduleWrite();

    QString m_path;
    QMap<QString, SearchableItem> m_items;
    bool m_writeScheduled = false;
    bool m_readOnly = false;
};
