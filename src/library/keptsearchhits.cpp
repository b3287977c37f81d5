/*
 * Holds search hits either as full keys or as positions in a shared key list, and switches between
 * the two. placeIn converts only when every hit is found, and unplace rebuilds the keys. While
 * m_list is set, m_places holds the hits and m_hits is empty.
 */
#include "library/keptsearchhits.h"

#include <limits>

KeptSearchHits::KeptSearchHits(QList<SearchHit> hits)
    : m_hits(std::move(hits))
{
}

qsizetype KeptSearchHits::size() const
{
    return m_list ? qsizetype(m_places.size()) : m_hits.size();
}

QList<QUuid> KeptSearchHits::ids(qsizetype from, qsizetype count) const
{
    from = std::clamp<qsizetype>(from, 0, size());
    // With 10 hits, from 8 and count 5 give the last 2.
    count = std::clamp<qsizetype>(count, 0, size() - from);
    QList<QUuid> ids;
    ids.reserve(count);
    for (qsizetype i = from; i < from + count; ++i)
        ids.append(m_list ? (*m_list)[m_places[size_t(i)]].id() : m_hits.at(i).id());
    return ids;
}

QList<SearchHit> KeptSearchHits::hits() const
{
    if (!m_list)
        return m_hits;
    QList<SearchHit> hits;
    hits.reserve(qsizetype(m_places.size()));
    for (quint32 place : m_places)
        hits.append(SearchHit{(*m_list)[place], {}});
    return hits;
}

void KeptSearchHits::placeIn(const std::shared_ptr<std::vector<ListKey>> &keys)
{
    if (m_list || !keys || keys.get() == m_notIn || keys->size() > std::numeric_limits<quint32>::max())
        return;
    // Walked once: a list that lacks a hit is not walked again for these hits.
    m_notIn = keys.get();
    std::vector<quint32> places;
    places.reserve(size_t(m_hits.size()));
    // Both run in list order: one walk through the list finds every hit, or shows that one is not there.
    size_t at = 0;
    for (const SearchHit &hit : std::as_const(m_hits)) {
        if (hit.oddId)
            return;
        // Hits C and H in the list A, C, F, H get places 1 and 3.
        while (at < keys->size() && listedBefore((*keys)[at], hit.key))
            ++at;
        if (at == keys->size() || (*keys)[at] != hit.key)
            return;
        places.push_back(quint32(at++));
    }
    m_places = std::move(places);
    m_list = keys;
    m_notIn = nullptr;
    m_hits = QList<SearchHit>();
}

void KeptSearchHits::unplace()
{
    if (!m_list)
        return;
    // Must come before the reset, as hits() reads the keys through m_list.
    m_hits = hits();
    m_list.reset();
    m_places = std::vector<quint32>();
}
