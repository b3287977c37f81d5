#pragma once

#include "library/cancelflag.h"
#include "library/clipfetch.h"
#include "library/libraryfilter.h"
#include "library/listkey.h"
#include "library/parsedsearch.h"

#include <QDateTime>
#include <QList>
#include <QSharedData>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class ModelStore;

// One step of a scan: false when the flag is set (the scan must stop); otherwise the clip's id is appended
// to matches when the search accepts the clip.
bool searchScanStep(const ClipItem &clip, const CancelFlag &flag, const ParsedSearch &parsed,
                    QList<QUuid> &matches, bool fuzzy);

// The stored id text of a row whose id is not in the standard form.
struct SearchHitOddId : QSharedData
{
    QByteArray text;
};

// One clip a scan found, with where it stands in the list. Kept by the thousand for a common term, so it
// holds the id once, in its key, as 128 bits.
struct SearchHit
{
    ListKey key;
    // Set only when the stored id is not in the standard form: then key holds no id and the text orders.
    QExplicitlySharedDataPointer<const SearchHitOddId> oddId;

    // A hit known only by its clip's id (key holds that id and nothing else of its place).
    static SearchHit ofId(const QUuid &id) { return {ListKey::of(0, id, 0), {}}; }

    QUuid id() const { return oddId ? QUuid::fromString(QString::fromUtf8(oddId->text)) : key.id(); }
};

// SearchHit a is listed before b, exactly as the store orders the rows.
bool hitListedBefore(const SearchHit &a, const SearchHit &b);

struct SearchScanOptions
{
    // Off: every clip of the filter is read and matched, as without an index.
    bool useIndex = true;
    // When more than a few clips are to be matched, the first headSize matches in list order are handed to
    // onHead (on the scan's thread) as soon as they are known, before the whole scan ends.
    qsizetype headSize = 0;
    std::function<void(const QList<SearchHit> &)> onHead;
    // The time regular expressions may take over the whole scan.
    qint64 regexBudgetMs = SearchBudget::kScanMs;
    // Tests: says when that time is spent, in place of the clock.
    SearchBudget::Spent regexBudgetSpent;
    // Tests: the fewest rows a thread of the scan reads (0: as many as make a thread worth it), so that a
    // small store is read in several spans too.
    qint64 spanRows = 0;
};

struct SearchScanResult
{
    // In list order (most recently used first).
    QList<SearchHit> hits;
    // The result holds every change of the store up to this number of its change log (later ones may be in
    // it too); a list that follows the store goes on from here.
    qint64 changeSeq = 0;
    // The tolerant pass found these (the plain pass found nothing).
    bool tolerant = false;
    // The plain pass matched only the clips the candidate index named.
    bool usedIndex = false;
    // The regular expression's time ran out before every clip was matched: hits holds what was found by
    // then.
    bool cutShort = false;
};

namespace SearchScan {
// The unit of reading: a span of rows gets a thread of its own from four of these on.
constexpr qint64 kBatch = 400;
} // namespace SearchScan

// The clips of a filter and date range that a query matches, in list order (most recently used first).
// Plain matching first; a tolerant pass only when that found nothing and the query allows it. Terms of
// three characters or more are looked up in the candidate index first (when it is ready), and only the
// clips it names are matched (unless it names most clips: then every clip is read along the table); the
// matcher decides every clip, so the answer is the same either way.
// Blocks until done: call it off the main thread. It reads on a few threads at once, each on a connection
// of its own, and stops within a few clips (or inside a long match) once the flag is set. A regular
// expression that runs out of the scan's time ends the scan with what it found, marked as cut short.
// Nothing when cancelled or when the store failed.
std::optional<SearchScanResult> scanSearch(const std::shared_ptr<ModelStore> &store,
                                           const LibraryFilter &filter,
                                           const std::optional<ClipDateRange> &range, const QString &query,
                                           const CancelFlag &flag, const QDateTime &now,
                                           const SearchScanOptions &options = {});

// The ids of scanSearch's hits.
std::optional<QList<QUuid>> scanMatches(const std::shared_ptr<ModelStore> &store, const LibraryFilter &filter,
                                        const std::optional<ClipDateRange> &range, const QString &query,
                                        const CancelFlag &flag,
                                        const QDateTime &now = QDateTime::currentDateTime());

// What the scan makes of the rows that changed since a result was found: for each row of rows that still
// exists and now belongs in the result, its hit; the rest do not belong. Plain matching when fuzzy is
// false. Nothing when cancelled or failed.
std::optional<QList<SearchHit>> matchRows(const std::shared_ptr<ModelStore> &store,
                                          const LibraryFilter &filter,
                                          const std::optional<ClipDateRange> &range,
                                          const ParsedSearch &parsed, const QList<qint64> &rows, bool fuzzy,
                                          const CancelFlag &flag, const QDateTime &now);
