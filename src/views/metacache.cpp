/*
 * Serves a clip's stored counts while its content hash still matches, and counts its text again
 * otherwise.
 */
#include "views/metacache.h"

#include "model/graphemes.h"

MetaCache::MetaCache()
    : m_entries(kCountLimit, 0)
{ }

MetaCache &MetaCache::shared()
{
    static MetaCache cache;
    return cache;
}

MetaCache::Entry MetaCache::count(const ClipItem &clip)
{
    Entry entry;
    entry.hash = clip.contentHash;
    entry.chars = Graphemes::count(clip.text);
    entry.lines = clip.text.isEmpty() ? 0 : 1 + clip.text.count(QLatin1Char('\n'));
    return entry;
}

MetaCache::Entry MetaCache::entry(const ClipItem &clip)
{
    if (const auto hit = m_entries.object(clip.id); hit && hit->hash == clip.contentHash)
        return *hit;
    const Entry fresh = count(clip);
    // Replaces any entry with an outdated hash. The cost is 0 because only the number of clips is
    // limited.
    m_entries.insert(clip.id, fresh, 0);
    return fresh;
}
