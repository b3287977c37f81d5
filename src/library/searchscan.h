#pragma once

#include "library/cancelflag.h"
#include "library/clipfetch.h"
#include "library/libraryfilter.h"
#include "library/parsedsearch.h"

#include <QDateTime>
#include <QList>
#include <QUuid>

#include <memory>
#include <optional>

class ModelStore;

// One step of a scan: false when the flag is set (the scan must stop); otherwise the clip's id is appended
// to matches when the search accepts the clip.
bool searchScanStep(const ClipItem &clip, const CancelFlag &flag, const ParsedSearch &parsed,
                    QList<QUuid> &matches, bool fuzzy);

namespace SearchScan {
// Clips are read in batches of this many.
constexpr qint64 kBatch = 400;
} // namespace SearchScan

// The ids of the clips of a filter and date range that a query matches, in list order (most recently used
// first). Plain matching first; a tolerant pass only when that found nothing and the query allows it.
// Blocks until done: call it off the main thread. It reads the store in a few spans at once, each on a
// thread and a context of its own, and stops at the next clip once the flag is set. Nothing when cancelled
// or when the store failed.
std::optional<QList<QUuid>> scanMatches(const std::shared_ptr<ModelStore> &store, const LibraryFilter &filter,
                                        const std::optional<ClipDateRange> &range, const QString &query,
                                        const CancelFlag &flag,
                                        const QDateTime &now = QDateTime::currentDateTime());
