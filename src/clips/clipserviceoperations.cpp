/*
 * Changes and queries stored clips, boards and snippets on the user's behalf. Small deletions run
 * through the main context, while large ones move to a connection of their own, which deletes in
 * short transactions so that captures can still write in between. The two sides share the
 * BulkDeletions state: captures note ids they have seen again, and a running deletion spares them.
 * Work on another connection starts with saveNow, so it sees the pending changes and does not wait
 * on the main context's lock. Texts saved or merged into new clips go back through ingest.
 */
#include "clips/clipservice.h"

#include "clips/analysis.h"
#include "clips/clipservicedeletions.h"
#include "clips/spotlightindex.h"
#include "clips/striptracking.h"
#include "library/leavingclips.h"
#include "library/librarystore.h"
#include "model/defaultnames.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "platform/background.h"
#include "platform/clock.h"
#include "platform/memorytrim.h"

#include <QElapsedTimer>

#include <chrono>
#include <mutex>
#include <thread>

namespace {

ClipKind kindFromRaw(const QString &raw)
{
    return ClipKinds::fromRaw(raw).value_or(ClipKind::Text);
}

// What the background part of a large deletion hands to the main thread, which alone shows
// messages and updates the lists.
struct DeletionOutcome
{
    // Ids whose records are still there: the slice that failed and every one after it, or what a stop at
    // quit left.
    qsizetype left = 0;
    // Tells a stop at quit from a failure: both can leave ids behind, but only a failure is
    // reported to the user.
    bool stopped = false;
    // Ids captured again while their deletion ran, and so kept.
    QList<QUuid> recaptured;
    QString error;
};

} // namespace

// Operations ----------------------------------------------------------------------------------------------

QList<UserScript> ClipService::userScripts() const
{
    return userScripts(m_main.get());
}

// Takes the context as an argument, so scripts can also be read through a connection other than
// the main one. A failed read gives an empty list.
QList<UserScript> ClipService::userScripts(ModelContext *context)
{
    QList<UserScript> scripts;
    for (const UserTransform &t : context->fetchTransforms().value_or(QList<UserTransform>()))
        scripts << UserScript{t.id, DefaultNames::display(t.name), t.language(), t.code};
    return scripts;
}

// A count that fails reads as 0, so callers cannot tell it from an empty history.
qint64 ClipService::count(const LibraryFilter &filter, bool includePinned) const
{
    return countClipsOf(m_main.get(), filter, std::nullopt, includePinned, m_clock->now()).value_or(0);
}

// For callers to whom a failed query and no match mean the same; tryMatchingIDs keeps the two
// apart by returning no value on failure.
QFuture<QList<QUuid>> ClipService::matchingIDs(const LibraryFilter &filter,
                                               const std::optional<ClipDateRange> &range, bool includePinned)
{
    return tryMatchingIDs(filter, range, includePinned).then([](const std::optional<QList<QUuid>> &ids) {
        return ids.value_or(QList<QUuid>());
    });
}

QFuture<std::optional<QList<QUuid>>> ClipService::tryMatchingIDs(const LibraryFilter &filter,
                                                                 const std::optional<ClipDateRange> &range,
                                                                 bool includePinned)
{
    // The query runs on a new connection, which sees only what has been committed.
    saveNow();
    const ClipQuery query = LibraryStore::fetchDescriptor(filter, range, includePinned);
    const auto store = m_store;
    return futureInBackground(nullptr, [store, query] { return store->newContext()->fetchClipIds(query); });
}

// The use always counts, but the clip moves up by its last use only if the user's setting asks for
// it.
void ClipService::markUsed(ClipItem &clip)
{
    clip.useCount += 1;
    if (m_settings->prefs().bumpOnUse)
        clip.lastUsedAt = m_clock->now();
    updateItem(clip);
}

// Picks a route by size: nothing to do for an empty list, the main context for up to kDeleteBatch
// ids, the background for more. The future finishes when the deletion is over, also when part of
// it failed.
QFuture<void> ClipService::deleteItems(const QList<QUuid> &ids)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    // Finished at once and without markChanged, so an empty request causes no refresh.
    if (ids.isEmpty()) {
        promise->finish();
        return promise->future();
    }
    if (ids.size() > kDeleteBatch) {
        deleteInBackground(ids, promise);
        return promise->future();
    }
    removeClipsFromSpotlight(ids);
    inSlices(
        ids.size(), kDeleteBatch, false,
        [this, ids](qsizetype start, qsizetype end) {
            const QList<QUuid> slice = ids.mid(start, end - start);
            // Deletion works by row, so ids are turned into rows first. An id that is no longer
            // stored has no state and is passed over.
            const QHash<QUuid, ClipState> states = statesOf(slice);
            QList<qint64> rows;
            rows.reserve(slice.size());
            for (const QUuid &id : slice) {
                const auto it = states.constFind(id);
                if (it != states.constEnd())
                    rows << it->row;
            }
            m_main->removeClipRows(rows);
        },
        [this, promise] {
            markChanged(true);
            promise->finish();
        });
    // A service gone before the end leaves the promise to its destructor, which cancels the future.
    return promise->future();
}

// Announces a large deletion before it starts: recaptures are recorded from here on, the lists
// hide the clips and the desktop search forgets them. Only then does startDeletion touch the
// store.
void ClipService::deleteInBackground(const QList<QUuid> &ids, std::shared_ptr<QPromise<void>> promise)
{
    const auto deletions = m_deletions;
    {
        // Raised before anything else, so a clip copied again during the preparations is already
        // noted. The end of startDeletion lowers it once in return.
        std::lock_guard lock(deletions->mutex);
        ++deletions->running;
    }
    // The lists stop showing the clips now; the progress counts the rows as they go.
    m_leaving->begin(ids);
    // The desktop search's index lives on the main thread, and a clear can name every clip of the store:
    // it hears of them a part per turn of the event loop, and the deletion begins after the last part.
    inSlices(
        ids.size(), kSpotlightRemovalPart, false,
        [ids](qsizetype start, qsizetype end) { removeClipsFromSpotlight(ids.mid(start, end - start)); },
        [this, ids, promise] { startDeletion(ids, promise); });
}

// Runs in three steps on the deletion pool: find each id's row, sort the rows, delete them in
// slices. The main thread then restores what was kept, reports failures and finishes the promise.
void ClipService::startDeletion(const QList<QUuid> &ids, std::shared_ptr<QPromise<void>> promise)
{
    // The deletion's connection would wait for the lock the main context holds until it saves.
    saveNow();
    const auto store = m_store;
    const auto deletions = m_deletions;
    LeavingClips *leaving = m_leaving;
    runInBackground(
        deletionPool(), this,
        [store, deletions, ids, leaving] {
            // The order matters: the code below reads the row number from position 0 and the id
            // from position 1.
            static const QStringList columns{QStringLiteral("rowid"), QStringLiteral("id")};
            DeletionOutcome outcome;
            QSet<QUuid> kept;
            auto context = store->newContext();
            // Where each clip is, then the rows in the order the file keeps them: a slice of neighbouring
            // rows writes few pages, where clips in a selection's order would touch a page each.
            QHash<qint64, QUuid> expected;
            expected.reserve(ids.size());
            // Ids are looked up in batches of kIdBatch; were that 500, 1200 ids would take three
            // queries, the last for 200.
            for (qsizetype start = 0; start < ids.size(); start += ClipFetch::kIdBatch) {
                const auto found = context->fetchClipColumns(
                    columns, ClipQuery::withIds(ids.mid(start, ClipFetch::kIdBatch)));
                // Nothing has been deleted at this point, so every id is reported as left.
                if (!found) {
                    outcome.error = context->lastError();
                    outcome.left = ids.size();
                    return outcome;
                }
                for (const QVariantList &row : *found)
                    expected.insert(row.at(0).toLongLong(), QUuid::fromString(row.at(1).toString()));
            }
            std::vector<qint64> rows(expected.keyBegin(), expected.keyEnd());
            // deleteInSlices takes the first and last row of a slice as the bounds of a range,
            // which holds only for rows in ascending order.
            std::sort(rows.begin(), rows.end());
            // Ids no longer stored are done already.
            const qint64 absent = ids.size() - qint64(rows.size());
            // With 100 ids and 97 rows found, 3 are reported as done, so the progress can still
            // reach its total. Queued because the object belongs to the main thread.
            if (absent > 0)
                QMetaObject::invokeMethod(
                    leaving, [leaving, absent] { leaving->noteDeleted(absent); }, Qt::QueuedConnection);
            const auto sliced = deletions->deleteInSlices(
                *context, rows, columns, kDeleteSliceMs,
                [&](const QList<QVariantList> &current) {
                    // A row whose clip is another one now (its row freed and taken again) stays.
                    QList<qint64> doomed;
                    std::lock_guard lock(deletions->mutex);
                    for (const QVariantList &row : current) {
                        const qint64 rowId = row.at(0).toLongLong();
                        const auto it = expected.constFind(rowId);
                        // Rows in the range that were never asked for are skipped here as well,
                        // since the range query returns them too.
                        if (it == expected.constEnd() || *it != QUuid::fromString(row.at(1).toString()))
                            continue;
                        if (deletions->recaptured.contains(*it))
                            kept.insert(*it);
                        else
                            doomed << rowId;
                    }
                    return doomed;
                },
                [leaving](qint64 done) {
                    QMetaObject::invokeMethod(
                        leaving, [leaving, done] { leaving->noteDeleted(done); }, Qt::QueuedConnection);
                });
            outcome.left = sliced.left;
            outcome.stopped = sliced.stopped;
            outcome.error = sliced.error;
            outcome.recaptured = kept.values();
            return outcome;
        },
        [this, deletions, promise, ids](DeletionOutcome outcome) {
            {
                // The noted ids are dropped only when the last deletion ends: with two running,
                // the first to finish takes the count to 1 and leaves the set for the other.
                std::lock_guard lock(deletions->mutex);
                if (--deletions->running == 0)
                    deletions->recaptured.clear();
            }
            // After shutDown nothing goes through the service any more.
            if (outcome.stopped || deletions->stop) {
                promise->finish();
                return;
            }
            // Every id left the desktop search as the deletion began; the clips kept come back.
            for (const QUuid &id : std::as_const(outcome.recaptured)) {
                const auto found = m_main->fetchClips(ClipQuery::withId(id).limited(1).includingLargeData());
                if (found && !found->isEmpty())
                    indexClipInSpotlight(found->first());
            }
            // Only failures get here, as a stop has returned above. What was deleted before the
            // failure stays deleted.
            if (outcome.left > 0) {
                qWarning("Snipvale: deleting clips failed, %lld left: %s", qlonglong(outcome.left),
                         qUtf8Printable(outcome.error));
                Q_EMIT failureToast(tr("Couldn't delete %Ln clips. They are still in the history.", nullptr,
                                       int(outcome.left)),
                                    QStringLiteral("exclamationmark.triangle.fill"));
            }
            markChanged(true);
            checkpointSoon();
            // What is still stored shows again; the rest has gone from the store by now.
            m_leaving->finish(ids);
            promise->finish();
        });
}

// Works through the rows slice by slice, each in its own transaction, so a failure or stop loses
// at most the slice in hand. It expects rows in ascending order and calls pick and sliceDone on
// its own thread.
ClipService::BulkDeletions::Outcome ClipService::BulkDeletions::deleteInSlices(
    ModelContext &context, const std::vector<qint64> &rows, const QStringList &columns, qint64 sliceMs,
    const std::function<QList<qint64>(const QList<QVariantList> &)> &pick,
    const std::function<void(qint64)> &sliceDone)
{
    using namespace std::chrono_literals;
    Outcome outcome;
    size_t slice = kDeleteBatch;
    for (size_t at = 0; at < rows.size();) {
        // Looked at only between slices, so a transaction that has begun is carried through to its
        // commit or rollback.
        if (stop) {
            outcome.stopped = true;
            outcome.left = qsizetype(rows.size() - at);
            break;
        }
        // The main thread's writers poll for the lock every half millisecond; this lets them in between two
        // slices.
        if (at > 0)
            std::this_thread::sleep_for(2ms);
        // The last slice may be shorter. The range can cover rows nobody listed: for 3, 7 and 9 it
        // runs from 3 to 9 and would also return a stored row 5, so pick has to filter.
        const size_t end = std::min(rows.size(), at + slice);
        QElapsedTimer held;
        held.start();
        // Under the write lock from here to the commit: the records read are the ones deleted.
        std::optional<QList<QVariantList>> current;
        if (context.beginWrite())
            current = context.fetchClipColumns(
                columns,
                ClipQuery().andWhere(QStringLiteral("clips.rowid BETWEEN ? AND ?"),
                                     {rows[at], rows[end - 1]}));
        const QList<qint64> doomed = current ? pick(*current) : QList<qint64>();
        // Any failed step ends the whole run. The rollback frees the lock and drops the half-done
        // slice, which is why the count left starts at this slice and not after it.
        if (!current || !context.removeClipRows(doomed) || !context.save()) {
            outcome.error = context.lastError();
            context.rollback();
            outcome.left = qsizetype(rows.size() - at);
            break;
        }
        // Counts all rows of the slice, including those pick spared, since they are dealt with as
        // well. Reported only after the commit.
        sliceDone(qint64(end - at));
        // A slice holds the lock others wait for: as many rows as take about sliceMs.
        const qint64 ms = held.elapsed();
        // With sliceMs at 40, a slice of 15 ms doubles the next one, 50 ms halves it, and 20 to 40
        // ms leaves it alone; that gap keeps the size from swinging. The time includes waiting for
        // the lock.
        if (ms * 2 < sliceMs)
            slice = std::min<size_t>(slice * 2, kMaxDeleteBatch);
        else if (ms > sliceMs)
            slice = std::max<size_t>(slice / 2, kMinDeleteBatch);
        at = end;
    }
    return outcome;
}

// Takes clips off their boards; the boards and the clips themselves remain.
void ClipService::unpinAll()
{
    for (ClipItem clip : m_main->fetchClips(ClipQuery().andWhere(QStringLiteral("pinboardID != ''")))
                             .value_or(QList<ClipItem>())) {
        clip.pinboardID.clear();
        m_main->update(clip);
    }
    markChanged(true);
}

// Replaces a clip's text and everything derived from it: kind, language, size, hash and search
// entry. Changing the text without these would leave the clip unfindable by its hash.
void ClipService::updateText(ClipItem &clip, const QString &text)
{
    if (!clip.largeDataLoaded)
        m_main->loadLargeData(clip);
    clip.text = text;
    clip.richData.reset();
    const Analysis analysis = Analysis::analyze(text, m_settings->prefs().detectSensitive);
    clip.kindRaw = analysis.kindRaw;
    clip.language = analysis.language;
    // Editing can make a clip sensitive but never clears the mark, which a rule or the user may
    // have set.
    clip.isSensitive = clip.isSensitive || analysis.sensitive;
    clip.byteCount = text.toUtf8().size();
    // Hashed by the same function as a capture, so copying this text later finds the edited clip
    // instead of adding a second one.
    CapturedClip captured;
    captured.kind = kindFromRaw(analysis.kindRaw);
    captured.text = text;
    clip.contentHash = computeContentHash(captured);
    // A sensitive clip must not remain in the desktop search, where an earlier version of its text
    // may still be listed.
    if (clip.isSensitive)
        removeClipsFromSpotlight({clip.id});
    else
        indexClipInSpotlight(clip);
    updateItem(clip);
}

// Goes through ingest like any capture, so rules and clean-up apply, and text already stored
// yields the existing clip. Blank text gives no result.
QFuture<std::optional<IngestResult>> ClipService::saveTextAsClip(const QString &text,
                                                                 const std::optional<ClipItem> &source)
{
    CapturedClip captured;
    captured.kind = ClipKind::Text;
    captured.text = text;
    if (source) {
        captured.sourceApp = source->sourceApp;
        captured.sourceBundleID = source->sourceBundleID;
    }
    const bool sensitiveSource = source && source->isSensitive;
    return ingest(captured).then(this, [this, sensitiveSource](std::optional<IngestResult> result) {
        // Ingest judges by the text alone, so the source's mark is carried over afterwards. The
        // clip is taken out of the desktop search again, as storing it may have put it there.
        if (result && sensitiveSource && !result->item.isSensitive) {
            if (auto record = itemAtRow(result->item.rowId, result->item.id)) {
                record->isSensitive = true;
                removeClipsFromSpotlight({record->id});
                updateItem(*record);
                result->item = *record;
            }
        }
        return result;
    });
}

// Joins the texts from oldest to newest, whatever order the clips were selected in, and saves them
// as one new clip; the originals are left as they are.
QFuture<std::optional<IngestResult>> ClipService::mergeClips(const QList<ClipItem> &clips,
                                                             const QString &separator)
{
    QList<ClipItem> sorted = clips;
    // Stable, so clips with the same creation time keep the order in which they were passed.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ClipItem &a, const ClipItem &b) { return a.createdAt < b.createdAt; });
    QStringList texts;
    std::optional<ClipItem> source;
    for (const ClipItem &clip : sorted) {
        if (clip.kindRaw != QLatin1String("image") && clip.kindRaw != QLatin1String("file"))
            texts << clip.text;
        // The first sensitive clip becomes the source, so the merged text inherits its mark and
        // app. Without one, the new clip has no source.
        if (!source && clip.isSensitive)
            source = clip;
    }
    const QString joined = texts.join(separator);
    if (joined.isEmpty())
        return QtFuture::makeReadyFuture(std::optional<IngestResult>());
    return saveTextAsClip(joined, source);
}

Pinboard ClipService::createBoard(const QString &name, const QString &symbol, const QString &colorHex)
{
    // The boards already stored are counted for the new one: the first gets 0, the fourth 3. A
    // failed read counts as 0.
    const qint64 count = m_main->fetchBoards().value_or(QList<Pinboard>()).size();
    Pinboard board(name, symbol, colorHex, count);
    board.createdAt = m_clock->now();
    m_main->insert(board);
    markChanged(true);
    return board;
}

// Clips are taken off the board before it is removed, so none is left pointing at a board that no
// longer exists. They stay in the history.
void ClipService::deleteBoard(const Pinboard &board)
{
    const QString idText = board.idText();
    for (ClipItem clip : m_main->fetchClips(ClipQuery().andWhere(QStringLiteral("pinboardID = ?"), {idText}))
                             .value_or(QList<ClipItem>())) {
        clip.pinboardID.clear();
        m_main->update(clip);
    }
    m_main->remove(board);
    markChanged(true);
}

void ClipService::createSnippet(const QString &name, const QString &body, const QString &symbol)
{
    // Numbered in the same way as boards, by how many exist before the insert.
    const qint64 count = m_main->fetchSnippets().value_or(QList<Snippet>()).size();
    Snippet snippet(name, body, symbol, count);
    snippet.createdAt = m_clock->now();
    m_main->insert(snippet);
    markChanged(true);
}

// Raises the count in the caller's own object too, so what it holds matches what is stored.
void ClipService::recordSnippetUse(Snippet &snippet)
{
    snippet.useCount += 1;
    m_main->update(snippet);
    markChanged(true);
}
