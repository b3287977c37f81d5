#include "library/searchscan.h"

#include "library/librarystore.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/uuidtext.h"

#include <QThreadPool>
#include <QtConcurrent>

#include <algorithm>

namespace {

// The scan's spans run here, apart from the pool that runs the scans themselves, so that a scan waiting
// for its spans never waits for a thread that it holds.
Q_GLOBAL_STATIC(QThreadPool, g_spanPool)

// Reading does not get faster beyond a few threads (the SQLite allocator is shared), and the rest of the
// machine, the main thread among it, needs cores too.
const int kMaxSpans = std::clamp(QThread::idealThreadCount() / 2, 1, 4);

struct Hit
{
    qint64 lastUsedAt;
    QString idText;
    qint64 row;
    QUuid id;
};

// The list order of the descriptor: lastUsedAt, then id, then row, all newest first.
bool listOrder(const Hit &a, const Hit &b)
{
    if (a.lastUsedAt != b.lastUsedAt)
        return a.lastUsedAt > b.lastUsedAt;
    if (a.idText != b.idText)
        return a.idText > b.idText;
    return a.row > b.row;
}

using Span = ClipRowSpan;

// What the matcher reads, and the keys of the list order.
const QStringList kScanColumns{
    QStringLiteral("rowid"),     QStringLiteral("lastUsedAt"), QStringLiteral("id"),
    QStringLiteral("text"),      QStringLiteral("title"),      QStringLiteral("ocrText"),
    QStringLiteral("sourceApp"), QStringLiteral("pinboardID"), QStringLiteral("isSensitive"),
    QStringLiteral("language"),  QStringLiteral("kindRaw")};

// Reads one span of rows in row order, in batches, and gives its matches (unordered) or nothing when the
// flag stopped it or the store failed.
std::optional<QList<Hit>> scanSpan(const std::shared_ptr<ModelStore> &store, const ClipQuery &descriptor,
                                   const ParsedSearch &parsed, const CancelFlag &flag, bool fuzzy, Span span)
{
    auto context = store->newContext();
    if (!context->isOpen())
        return std::nullopt;
    QList<Hit> hits;
    // Copied rather than made afresh for each row: a new record draws a random id.
    const ClipItem blank;
    ClipItem clip = blank;
    qint64 after = span.first - 1;
    for (;;) {
        if (flag.isCancelled())
            return std::nullopt;
        ClipQuery batch = descriptor;
        batch.sort = ClipQuery::Sort::None;
        batch.andWhere(QStringLiteral("clips.rowid > ? AND clips.rowid <= ?"), {after, span.last});
        batch.limited(SearchScan::kBatch);
        const auto rows = context->fetchClipColumns(kScanColumns, batch);
        if (!rows)
            return std::nullopt;
        for (const QVariantList &row : *rows) {
            // The step of searchScanStep, with the id read only for a clip that matched.
            if (flag.isCancelled())
                return std::nullopt;
            const qint64 rowId = row.at(0).toLongLong();
            after = std::max(after, rowId);
            clip.text = row.at(3).toString();
            clip.title = row.at(4).toString();
            clip.ocrText = row.at(5).toString();
            clip.sourceApp = row.at(6).toString();
            clip.pinboardID = row.at(7).toString();
            clip.isSensitive = row.at(8).toLongLong() != 0;
            clip.language = row.at(9).toString();
            clip.kindRaw = row.at(10).toString();
            if (parsed.matches(clip, fuzzy)) {
                const QString idText = row.at(2).toString();
                hits.append({row.at(1).toLongLong(), idText, rowId, QUuid::fromString(idText)});
            }
        }
        if (rows->size() < SearchScan::kBatch)
            return hits;
    }
}

std::optional<QList<QUuid>> runPass(const std::shared_ptr<ModelStore> &store, const ClipQuery &descriptor,
                                    const ParsedSearch &parsed, const CancelFlag &flag, bool fuzzy,
                                    const QList<Span> &spans)
{
    QThreadPool *pool = g_spanPool();
    pool->setMaxThreadCount(kMaxSpans);
    QList<QFuture<std::optional<QList<Hit>>>> futures;
    for (const Span &span : spans)
        futures << QtConcurrent::run(
            pool, [&, span] { return scanSpan(store, descriptor, parsed, flag, fuzzy, span); });
    QList<Hit> hits;
    bool failed = false;
    for (auto &future : futures) {
        const auto part = future.result();
        if (!part)
            failed = true;
        else
            hits.append(*part);
    }
    if (failed)
        return std::nullopt;
    // The spans were read in row order; the result is in list order.
    std::sort(hits.begin(), hits.end(), listOrder);
    QList<QUuid> ids;
    ids.reserve(hits.size());
    for (const Hit &hit : std::as_const(hits))
        ids.append(hit.id);
    return ids;
}

} // namespace

bool searchScanStep(const ClipItem &clip, const CancelFlag &flag, const ParsedSearch &parsed,
                    QList<QUuid> &matches, bool fuzzy)
{
    if (flag.isCancelled())
        return false;
    if (parsed.matches(clip, fuzzy))
        matches.append(clip.id);
    return true;
}

std::optional<QList<QUuid>> scanMatches(const std::shared_ptr<ModelStore> &store, const LibraryFilter &filter,
                                        const std::optional<ClipDateRange> &range, const QString &query,
                                        const CancelFlag &flag, const QDateTime &now)
{
    if (!store)
        return std::nullopt;
    const ParsedSearch parsed = ParsedSearch::parse(query);
    const ClipQuery descriptor = LibraryStore::fetchDescriptor(filter, range, true, now);

    QList<Span> spans;
    {
        auto context = store->newContext();
        if (!context->isOpen())
            return std::nullopt;
        const auto cut = clipRowSpans(context.get(), kMaxSpans, SearchScan::kBatch * 4);
        if (!cut)
            return std::nullopt;
        if (cut->isEmpty())
            return QList<QUuid>();
        spans = *cut;
    }

    auto matches = runPass(store, descriptor, parsed, flag, false, spans);
    if (matches && matches->isEmpty() && parsed.wantsTolerantPass())
        matches = runPass(store, descriptor, parsed, flag, true, spans);
    return matches;
}
