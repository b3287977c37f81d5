/*
 * Builds the clip window query, fetches clips by id, counts the clips of a filter and cuts the
 * store's rows into spans. All store access goes through the ModelContext passed in, and a null
 * context gives an empty list or nothing. The counting shortcut and the window query share the
 * same two distant bounds, so that both agree on which clips are outside.
 */
#include "library/clipfetch.h"

#include "library/libraryfilter.h"
#include "library/librarystore.h"
#include "model/modelcontext.h"

#include <QHash>
#include <QSet>

namespace {

qint64 msOrFallback(const QDateTime &date, qint64 fallback)
{
    return date.isValid() ? date.toMSecsSinceEpoch() : fallback;
}

} // namespace

ClipQuery clipWindowPredicate(const QDateTime &lower, const QDateTime &upper, bool includePinned)
{
    ClipQuery q;
    q.andWhere(QStringLiteral("lastUsedAt >= ?"), {msOrFallback(lower, ClipFetch::kDistantPastMs)});
    q.andWhere(QStringLiteral("lastUsedAt <= ?"), {msOrFallback(upper, ClipFetch::kDistantFutureMs)});
    if (!includePinned)
        q.andWhere(QStringLiteral("pinboardID = ''"));
    return q;
}

QList<ClipItem> fetchClipsByIDs(const QList<QUuid> &ids, ModelContext *context)
{
    if (ids.isEmpty() || !context)
        return {};
    // Batches may answer in any order; looking each id up here restores the order of the list. For
    // a shared id the record inserted last replaces the earlier ones.
    QHash<QUuid, ClipItem> byId;
    // 1000 ids are fetched as 400, 400 and 200.
    for (qsizetype start = 0; start < ids.size(); start += ClipFetch::kIdBatch) {
        const auto chunk = ids.mid(start, ClipFetch::kIdBatch);
        const auto fetched = context->fetchClips(ClipQuery::withIds(chunk));
        if (!fetched)
            continue;
        for (const ClipItem &clip : *fetched)
            byId.insert(clip.id, clip);
    }
    QList<ClipItem> result;
    result.reserve(ids.size());
    for (const QUuid &id : ids) {
        const auto it = byId.constFind(id);
        if (it != byId.constEnd())
            result.append(*it);
    }
    return result;
}

std::optional<qint64> countClipsOf(ModelContext *context, const LibraryFilter &filter,
                                   const std::optional<ClipDateRange> &range, bool includePinned,
                                   const QDateTime &now)
{
    if (!context)
        return std::nullopt;
    // Snippets takes the same shortcut as All, so without a range both give the same number.
    const bool everything = filter.filterCase() == LibraryFilter::Case::All ||
        filter.filterCase() == LibraryFilter::Case::Snippets;
    if (!everything || range)
        return context->countClips(LibraryStore::fetchDescriptor(filter, range, includePinned, now));
    const auto rows = context->countClips(ClipQuery());
    ClipQuery outside;
    outside.andWhere(QStringLiteral("lastUsedAt < ? OR lastUsedAt > ?"),
                     {ClipFetch::kDistantPastMs, ClipFetch::kDistantFutureMs});
    // Pinned clips are all taken off below, so here only unpinned ones may count; a pinned clip
    // outside the window would otherwise be subtracted twice. With 100 rows, 10 pinned and 2
    // unpinned outside, the result is 88.
    if (!includePinned)
        outside.andWhere(QStringLiteral("pinboardID = ''"));
    const auto outsideCount = context->countClips(outside);
    std::optional<qint64> pinned = 0;
    if (!includePinned)
        pinned = context->countClips(ClipQuery().andWhere(QStringLiteral("pinboardID <> ''")));
    if (!rows || !outsideCount || !pinned)
        return std::nullopt;
    return *rows - *outsideCount - *pinned;
}

QList<ClipItem> uniqueByID(const QList<ClipItem> &clips)
{
    QSet<QUuid> seen;
    QList<ClipItem> result;
    result.reserve(clips.size());
    for (const ClipItem &clip : clips) {
        if (seen.contains(clip.id))
            continue;
        seen.insert(clip.id);
        result.append(clip);
    }
    return result;
}

namespace {

std::optional<qint64> rowBound(ModelContext *context, const QString &aggregate)
{
    ClipQuery q;
    // The aggregate becomes part of the SQL text, so it has to be a function name fixed in the
    // code, never input.
    q.where = QStringLiteral("clips.rowid = (SELECT ") + aggregate + QStringLiteral("(rowid) FROM clips)");
    const auto rows = context->fetchClipColumns({QStringLiteral("rowid")}, q);
    if (!rows)
        return std::nullopt;
    // In an empty table the aggregate is NULL and matches no row; -1 tells that apart from a
    // failed fetch, and clipRowSpans turns it into an empty list.
    return rows->isEmpty() ? std::optional<qint64>(-1) : rows->first().first().toLongLong();
}

} // namespace

std::optional<QList<ClipRowSpan>> clipRowSpans(ModelContext *context, int maxSpans, qint64 minRows)
{
    if (!context)
        return std::nullopt;
    const auto first = rowBound(context, QStringLiteral("min"));
    const auto last = rowBound(context, QStringLiteral("max"));
    if (!first || !last)
        return std::nullopt;
    QList<ClipRowSpan> spans;
    if (*first < 0 || *last < *first)
        return spans;
    const qint64 rows = *last - *first + 1;
    const qint64 count = std::clamp<qint64>(rows / std::max<qint64>(1, minRows), 1, std::max(1, maxSpans));
    // Rounded up, so that count steps reach the last row. Rows 1 to 1000 with maxSpans 4 and
    // minRows 300 give count 3 and step 334: 1–334, 335–668 and 669–1000, the last cut short by
    // the min below.
    const qint64 step = (rows + count - 1) / count;
    for (qint64 from = *first; from <= *last; from += step)
        spans.append({from, std::min(*last, from + step - 1)});
    return spans;
}
