/*
 * Items live in a map by unique id, while separate lists record the calls whether or not they
 * changed anything.
 */
#include "platform/fake/fakesearchindex.h"

FakeSearchIndex::FakeSearchIndex(QObject *parent)
    : SearchIndex(parent)
{ }

FakeSearchIndex::~FakeSearchIndex() = default;

void FakeSearchIndex::indexItems(const QList<SearchableItem> &items)
{
    m_batchSizes.append(int(items.size()));
    // A repeated id replaces the earlier item, so a batch of three with one duplicate records size
    // 3 but stores two.
    for (const SearchableItem &item : items)
        m_items.insert(item.uniqueId, item);
}

void FakeSearchIndex::deleteItems(const QStringList &uniqueIds)
{
    m_deletedIds.append(uniqueIds);
    for (const QString &id : uniqueIds)
        m_items.remove(id);
}

void FakeSearchIndex::deleteDomain(const QString &domainId)
{
    m_deletedDomains.append(domainId);
    m_items.removeIf([&](const auto &it) { return it.value().domainId == domainId; });
}

QStringList FakeSearchIndex::itemIds(const QString &domainId) const
{
    QStringList ids;
    // QMap iterates in key order, so the ids come out sorted, not in order of indexing.
    for (auto it = m_items.cbegin(); it != m_items.cend(); ++it) {
        if (it.value().domainId == domainId)
            ids << it.key();
    }
    return ids;
}
