#pragma once

#include "platform/searchindex.h"

#include <QMap>

// A recording index: keeps the items by id and every call, so tests see both the result and the batching.
class FakeSearchIndex final : public SearchIndex
{
    Q_OBJECT
public:
    explicit FakeSearchIndex(QObject *parent = nullptr);
    ~FakeSearchIndex() override;

    void indexItems(const QList<SearchableItem> &items) override;
    void deleteItems(const QStringList &uniqueIds) override;
    void deleteDomain(const QString &domainId) override;
    QStringList itemIds(const QString &domainId) const override;

    QMap<QString, SearchableItem> items() const { return m_items; }
    bool contains(const QString &uniqueId) const { return m_items.contains(uniqueId); }
    // The size of each indexItems call, in order.
    QList<int> indexBatchSizes() const { return m_batchSizes; }
    // Every id passed to deleteItems, and every domain passed to deleteDomain, in order.
    QStringList deletedIds() const { return m_deletedIds; }
    QStringList deletedDomains() const { return m_deletedDomains; }

    // The user opens a search result.
    void activate(const QString &uniqueId) { Q_EMIT itemActivated(uniqueId); }

private:
    QMap<QString, SearchableItem> m_items;
    QList<int> m_batchSizes;
    QStringList m_deletedIds;
    QStringList m_deletedDomains;
};
