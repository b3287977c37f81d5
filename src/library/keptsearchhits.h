#pragma once

#include "library/listkey.h"
#include "library/searchscan.h"

#include <QList>
#include <QUuid>

#include <memory>
#include <vector>

// The hits of a search result, kept to turn its pages and to follow the store's changes. A common term
// finds most of a large store, so while the list of every clip of the filter stands at the result's change,
// each hit is kept as its place in that list: 4 bytes instead of a key's 40.
class KeptSearchHits
{
public:
    KeptSearchHits() = default;
    explicit KeptSearchHits(QList<SearchHit> hits);

    qsizetype size() const;
    // The ids of count hits from the one at from, in list order.
    QList<QUuid> ids(qsizetype from, qsizetype count) const;
    // Every hit with its key.
    QList<SearchHit> hits() const;

    // Keeps the hits as their places in keys (a list in list order) when every one of them stands there;
    // otherwise they stay as they are. The list is held as long as the places are, never changed.
    void placeIn(const std::shared_ptr<std::vector<ListKey>> &keys);
    // Whether the hits are kept as places in that list.
    bool placedIn(const std::vector<ListKey> *keys) const { return m_list && m_list.get() == keys; }
    bool placed() const { return bool(m_list); }
    // The hits hold keys of their own again and let the list go, so that it can change or be dropped
    // without being copied for them.
    void unplace();

private:
    QList<SearchHit> m_hits;
    std::shared_ptr<const std::vector<ListKey>> m_list;
    std::vector<quint32> m_places;
    // The last list found to lack one of the hits; only compared, never read.
    const void *m_notIn = nullptr;
};
