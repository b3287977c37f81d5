#pragma once

#include "library/cancelflag.h"
#include "library/clipfetch.h"
#include "library/libraryfilter.h"
#include "library/parsedsearch.h"

#include <QDateTime>
#include <QList>
#include <QUuid>

#include <optional>

class ModelContext;

// One step of a scan: false when the flag is set (the scan must stop); otherwise the clip's id is appended
// to matches when the search accepts the clip.
bool searchScanStep(const ClipItem &clip, const CancelFlag &flag, const ParsedSearch &parsed, QList<QUuid> &matches,
                    bool fuzzy);

namespace SearchScan {
// Clips are read in batches of this many.
constexpr qint64 kBatch = 400;
} // namespace SearchScan

// The ids of the clips of a filter and date range that a query matches, in list order (most recently used
// first). Plain matching first; a tolerant pass only when that found nothing and the query allows it. Runs
// on the thread of the context, which must be a context of that thread (never the main one: a scan can take
// a while). Nothing when cancelled or when the store failed.
std::optional<QList<QUuid>> scanMatches(ModelContext *context, const LibraryFilter &filter,
                                        const std::optional<ClipDateRange> &range, const QString &query,
                                        const CancelFlag &flag, const QDateTime &now = QDateTime::currentDateTime());
