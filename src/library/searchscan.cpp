#include "library/searchscan.h"

#include "library/librarystore.h"
#include "model/modelcontext.h"
#include "model/uuidtext.h"

namespace {

enum class PassResult { Done, Stopped };

PassResult runPass(ModelContext *context, const ClipQuery &descriptor, const ParsedSearch &parsed,
                   const CancelFlag &flag, bool fuzzy, QList<QUuid> &matches)
{
    std::optional<ClipItem> last;
    for (;;) {
        if (flag.isCancelled())
            return PassResult::Stopped;
        ClipQuery batch = descriptor;
        // Each batch starts after the last clip of the one before, in the same order as the descriptor's
        // sort, so no clip is read twice and no offset has to be skipped over.
        if (last) {
            batch.andWhere(QStringLiteral("(lastUsedAt, id, clips.rowid) < (?, ?, ?)"),
                           {last->lastUsedAt.toMSecsSinceEpoch(), uuidText(last->id), last->rowId});
        }
        batch.limited(SearchScan::kBatch);
        const auto clips = context->fetchClips(batch);
        if (!clips)
            return PassResult::Stopped;
        for (const ClipItem &clip : *clips) {
            if (!searchScanStep(clip, flag, parsed, matches, fuzzy))
                return PassResult::Stopped;
        }
        if (clips->size() < SearchScan::kBatch)
            return PassResult::Done;
        last = clips->last();
    }
}

} // namespace

bool searchScanStep(const ClipItem &clip, const CancelFlag &flag, const ParsedSearch &parsed, QList<QUuid> &matches,
                    bool fuzzy)
{
    if (flag.isCancelled())
        return false;
    if (parsed.matches(clip, fuzzy))
        matches.append(clip.id);
    return true;
}

std::optional<QList<QUuid>> scanMatches(ModelContext *context, const LibraryFilter &filter,
                                        const std::optional<ClipDateRange> &range, const QString &query,
                                        const CancelFlag &flag, const QDateTime &now)
{
    if (!context || !context->isOpen())
        return std::nullopt;
    const ParsedSearch parsed = ParsedSearch::parse(query);
    const ClipQuery descriptor = LibraryStore::fetchDescriptor(filter, range, true, now);
    QList<QUuid> matches;
    if (runPass(context, descriptor, parsed, flag, false, matches) == PassResult::Stopped)
        return std::nullopt;
    if (matches.isEmpty() && parsed.wantsTolerantPass()) {
        if (runPass(context, descriptor, parsed, flag, true, matches) == PassResult::Stopped)
            return std::nullopt;
    }
    return matches;
}
