#include "library/clipfetch.h"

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
    QHash<QUuid, ClipItem> byId;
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
