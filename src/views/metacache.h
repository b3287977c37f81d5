#pragma once

#include "model/clipitem.h"
#include "views/lrucache.h"

#include <QString>
#include <QUuid>

// The character and line counts of clips' texts, kept per clip id and counted again only when the clip's
// content hash changes, so that drawing a card costs a look-up instead of a scan. At most 2,000 clips.
// Main thread.
class MetaCache
{
public:
    struct Entry
    {
        QString hash;
        // User-perceived characters.
        qint64 chars = 0;
        // 0 for an empty text, else 1 plus the number of line feeds.
        qint64 lines = 0;
    };

    static constexpr qsizetype kCountLimit = 2000;

    static MetaCache &shared();

    Entry entry(const ClipItem &clip);
    static Entry count(const ClipItem &clip);

    qsizetype size() const { return m_entries.count(); }
    void clear() { m_entries.clear(); }

private:
    MetaCache();
    LruCache<QUuid, Entry> m_entries;
};
