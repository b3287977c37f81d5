#pragma once

#include <QHash>

#include <limits>
#include <list>
#include <optional>
#include <utility>

// A cache that keeps at most countLimit entries whose costs add up to at most totalCostLimit, dropping the
// least recently used first. A limit of 0 or less is no limit. Unlike QCache it bounds both at once, and an
// entry that alone exceeds the cost limit is not kept. Not thread-safe: each instance belongs to one thread.
template<typename Key, typename Value> class LruCache
{
public:
    LruCache(qsizetype countLimit, qint64 totalCostLimit)
        : m_countLimit(countLimit)
        , m_costLimit(totalCostLimit)
    { }

    qsizetype countLimit() const { return m_countLimit; }
    qint64 totalCostLimit() const { return m_costLimit; }
    qsizetype count() const { return qsizetype(m_entries.size()); }
    qint64 totalCost() const { return m_totalCost; }
    bool contains(const Key &key) const { return m_index.contains(key); }

    void setCountLimit(qsizetype limit)
    {
        m_countLimit = limit;
        trim();
    }
    void setTotalCostLimit(qint64 limit)
    {
        m_costLimit = limit;
        trim();
    }

    // The entry, now the most recently used; nothing on a miss.
    std::optional<Value> object(const Key &key)
    {
        const auto found = m_index.constFind(key);
        if (found == m_index.constEnd())
            return std::nullopt;
        m_entries.splice(m_entries.begin(), m_entries, *found);
        return (*found)->value;
    }

    // The entry in place, now the most recently used; null on a miss. Valid until the cache next changes.
    Value *find(const Key &key)
    {
        const auto found = m_index.constFind(key);
        if (found == m_index.constEnd())
            return nullptr;
        m_entries.splice(m_entries.begin(), m_entries, *found);
        return &(*found)->value;
    }

    // Calls visit(key, value, cost) for each entry, the most recently used first.
    template<typename Visit> void forEach(Visit visit) const
    {
        for (const Entry &entry : m_entries)
            visit(entry.key, entry.value, entry.cost);
    }

    // Removes the entries for which drop(key, value) holds.
    template<typename Drop> void removeIf(Drop drop)
    {
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            if (drop(it->key, it->value)) {
                m_totalCost -= it->cost;
                m_index.remove(it->key);
                it = m_entries.erase(it);
            } else {
                ++it;
            }
        }
    }

    void insert(const Key &key, const Value &value, qint64 cost)
    {
        remove(key);
        m_entries.push_front({key, value, std::max<qint64>(0, cost)});
        m_index.insert(key, m_entries.begin());
        m_totalCost = saturatingAdd(m_totalCost, m_entries.front().cost);
        trim();
    }

    void remove(const Key &key)
    {
        const auto found = m_index.find(key);
        if (found == m_index.end())
            return;
        m_totalCost -= (*found)->cost;
        m_entries.erase(*found);
        m_index.erase(found);
    }

    void clear()
    {
        m_entries.clear();
        m_index.clear();
        m_totalCost = 0;
    }

private:
    struct Entry
    {
        Key key;
        Value value;
        qint64 cost;
    };

    static qint64 saturatingAdd(qint64 a, qint64 b)
    {
        return a > std::numeric_limits<qint64>::max() - b ? std::numeric_limits<qint64>::max() : a + b;
    }

    void trim()
    {
        while (!m_entries.empty() &&
               ((m_countLimit > 0 && count() > m_countLimit) ||
                (m_costLimit > 0 && m_totalCost > m_costLimit))) {
            m_totalCost -= m_entries.back().cost;
            m_index.remove(m_entries.back().key);
            m_entries.pop_back();
        }
    }

    std::list<Entry> m_entries; // most recently used first
    QHash<Key, typename std::list<Entry>::iterator> m_index;
    qsizetype m_countLimit;
    qint64 m_costLimit;
    qint64 m_totalCost = 0;
};
