#include "library/librarystore.h"

#include "model/clipkind.h"

ClipQuery LibraryStore::fetchDescriptor(const LibraryFilter &filter, const std::optional<ClipDateRange> &range,
                                        bool includePinned)
{
    return fetchDescriptor(filter, range, includePinned, QDateTime::currentDateTime());
}

ClipQuery LibraryStore::fetchDescriptor(const LibraryFilter &filter, const std::optional<ClipDateRange> &range,
                                        bool includePinned, const QDateTime &now)
{
    ClipQuery q;
    switch (filter.filterCase()) {
    case LibraryFilter::Case::Group: {
        QStringList marks;
        QVariantList kinds;
        for (ClipKind kind : ClipGroups::kinds(filter.clipGroup())) {
            marks << QStringLiteral("?");
            kinds << ClipKinds::raw(kind);
        }
        q.andWhere(QStringLiteral("kindRaw IN (") + marks.join(QLatin1Char(',')) + QLatin1Char(')'), kinds);
        break;
    }
    case LibraryFilter::Case::App:
        q.andWhere(QStringLiteral("sourceApp = ?"), {filter.payload()});
        break;
    case LibraryFilter::Case::Device:
        q.andWhere(QStringLiteral("deviceName = ?"), {filter.payload()});
        break;
    case LibraryFilter::Case::Pinboard:
        q.andWhere(QStringLiteral("pinboardID = ?"), {filter.payload()});
        break;
    case LibraryFilter::Case::Today:
        q.andWhere(QStringLiteral("lastUsedAt >= ?"), {now.toLocalTime().date().startOfDay().toMSecsSinceEpoch()});
        break;
    case LibraryFilter::Case::Pinned:
        q.andWhere(QStringLiteral("pinboardID <> ''"));
        break;
    case LibraryFilter::Case::Sensitive:
        q.andWhere(QStringLiteral("isSensitive <> 0"));
        break;
    case LibraryFilter::Case::Screenshots:
        q.andWhere(QStringLiteral("language = ?"), {QStringLiteral("screenshot")});
        break;
    case LibraryFilter::Case::All:
    case LibraryFilter::Case::Snippets:
        break;
    }
    const ClipQuery window = range ? clipWindowPredicate(range->first, range->second, includePinned)
                                   : clipWindowPredicate(QDateTime(), QDateTime(), includePinned);
    q.andWhere(window.where, window.bindings);
    // Equal dates are common; the store's order adds the id (and row) so pages never skip or repeat clips.
    q.sort = ClipQuery::Sort::RecentFirst;
    return q;
}
