#pragma once

#include "model/clipitem.h"
#include "model/clipquery.h"

#include <QDateTime>
#include <QList>
#include <QUuid>

#include <optional>
#include <utility>

class LibraryFilter;
class ModelContext;

// A closed range of dates; both ends are included.
using ClipDateRange = std::pair<QDateTime, QDateTime>;

namespace ClipFetch {
// At most this many ids stand in one query, so long id lists become several bounded fetches.
constexpr qsizetype kIdBatch = 400;
// The stand-ins for an absent date range: 0001-01-01 and 4001-01-01 UTC, in milliseconds since 1970.
constexpr qint64 kDistantPastMs = -62135596800000LL;
constexpr qint64 kDistantFutureMs = 64092211200000LL;
} // namespace ClipFetch

// The date window of every list: lastUsedAt within [lower, upper], and pinned clips only when asked for.
ClipQuery clipWindowPredicate(const QDateTime &lower, const QDateTime &upper, bool includePinned);

// The clips with the given ids, in the order of the list: an id given twice gives its clip twice, an id with
// no clip is skipped, and of several records that share an id one is given. A failed batch gives nothing
// for its ids. Runs on the thread of the context.
QList<ClipItem> fetchClipsByIDs(const QList<QUuid> &ids, ModelContext *context);

// A run of rows, both ends included.
struct ClipRowSpan
{
    qint64 first = 0;
    qint64 last = -1;
};

// The store's rows cut into at most maxSpans runs of about equal length, each of at least minRows rows
// (rows are handed out in sequence, so equal runs hold about equal numbers of clips). No runs for an empty
// store; nothing when the store failed.
std::optional<QList<ClipRowSpan>> clipRowSpans(ModelContext *context, int maxSpans, qint64 minRows);

// The number of clips of a filter and date range (pinned ones only when includePinned is on), counted in
// the context; nothing when the count failed. All clips without a date range are counted from the store's
// own number of rows, taking off the few outside the window, rather than by walking them.
std::optional<qint64> countClipsOf(ModelContext *context, const LibraryFilter &filter,
                                   const std::optional<ClipDateRange> &range, bool includePinned,
                                   const QDateTime &now);

// The list without the clips whose id already occurred earlier in it.
QList<ClipItem> uniqueByID(const QList<ClipItem> &clips);
