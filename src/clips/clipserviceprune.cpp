/*
 * Deletes clips that the retention rules give up and rows that repeat an id. Both jobs first read
 * on the utility pool through a context of their own, then delete on the main thread in batches
 * run by inSlices, which saves after each batch when there is more than one. Time passes between
 * the two steps, so prune looks up each batch again with statesOf and spares clips that no longer
 * fit the rule that chose them.
 */
#include "clips/clipservice.h"

#include "clips/spotlightindex.h"
#include "clips/striptracking.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "platform/background.h"
#include "platform/clock.h"
#include "platform/memorytrim.h"

#include <QPointer>

namespace {

// The time columns hold milliseconds since the epoch, so cutoffs are bound in that unit; statesOf
// turns them back into dates.
qint64 ms(const QDateTime &date)
{
    return date.toMSecsSinceEpoch();
}

} // namespace

// Pruning -------------------------------------------------------------------------------------------------

QList<ClipService::PruneCandidate> ClipService::pruneCandidates(const std::shared_ptr<ModelStore> &store,
                                                                qint64 retentionDays,
                                                                qint64 sensitiveTTLMinutes,
                                                                qint64 historyLimit, const QDateTime &now)
{
    // Only reads: the plan never takes the store's write lock, so captures and edits on the main thread go on
    // while it runs. A clip chosen by one rule is left out of the rules after it, as if it were gone already.
    QList<PruneCandidate> candidates;
    QSet<QUuid> chosen;
    auto context = store->newContext();
    // Each id is listed once, under the first rule that chose it, and prune checks it again by
    // that rule alone.
    auto take = [&](const QList<QUuid> &ids, PruneCandidate::Rule rule) {
        for (const QUuid &id : ids) {
            if (chosen.contains(id))
                continue;
            chosen.insert(id);
            candidates << PruneCandidate{id, rule};
        }
    };
    // Zero or less turns the rule off. With 30 days the cutoff lies 2,592,000 seconds before now,
    // and a clip last used exactly then stays, because the comparison is strict.
    if (retentionDays > 0) {
        const QDateTime cutoff = now.addSecs(-86400 * retentionDays);
        take(context
                 ->fetchClipIds(
                     ClipQuery().andWhere(QStringLiteral("pinboardID = '' AND lastUsedAt < ?"), {ms(cutoff)}))
                 .value_or(QList<QUuid>()),
             PruneCandidate::Rule::Age);
    }
    // Counted from createdAt, not lastUsedAt, so using a sensitive clip again does not lengthen
    // its life. Ten minutes put the cutoff 600 seconds back.
    if (sensitiveTTLMinutes > 0) {
        const QDateTime cutoff = now.addSecs(-60 * sensitiveTTLMinutes);
        take(context
                 ->fetchClipIds(ClipQuery().andWhere(
                     QStringLiteral("isSensitive = 1 AND pinboardID = '' AND createdAt < ?"), {ms(cutoff)}))
                 .value_or(QList<QUuid>()),
             PruneCandidate::Rule::SensitiveLifetime);
    }
    // Negative means no limit, which is what prune passes when the preferences give none. Zero is
    // a real limit and selects every unpinned clip.
    if (historyLimit < 0)
        return candidates;
    const ClipQuery unpinned = ClipQuery().andWhere(QStringLiteral("pinboardID = ''"));
    const auto total = context->countClips(unpinned);
    if (total && *total > historyLimit && chosen.isEmpty()) {
        // Nothing chosen yet: the clips beyond the limit are exactly those past the offset.
        take(context
                 ->fetchClipIds(
                     ClipQuery(unpinned).sorted(ClipQuery::Sort::RecentFirst).limited(-1, historyLimit))
                 .value_or(QList<QUuid>()),
             PruneCandidate::Rule::Count);
    } else if (total && *total > historyLimit) {
        const auto ordered = context->fetchClipIds(ClipQuery(unpinned).sorted(ClipQuery::Sort::RecentFirst));
        if (ordered) {
            // The total still includes clips chosen above, so they are taken out before counting.
            // With 105 unpinned clips, a limit of 100 and 3 already chosen, 102 remain and the 2
            // least recent go; with 6 chosen, 99 remain and none go.
            QList<QUuid> remaining;
            remaining.reserve(ordered->size());
            for (const QUuid &id : *ordered) {
                if (!chosen.contains(id))
                    remaining << id;
            }
            if (remaining.size() > historyLimit)
                take(remaining.mid(historyLimit), PruneCandidate::Rule::Count);
        }
    }
    return candidates;
}

void ClipService::prune()
{
    const SyncedPrefs prefs = m_settings->prefs();
    const qint64 limit = prefs.countRuleLimit().value_or(-1);
    const qint64 days = prefs.effectiveRetentionDays();
    const qint64 minutes = prefs.effectiveSensitiveTTLMinutes();
    // The plan reads through another context, which sees only what has been saved.
    saveNow();
    dedupeIfDue();
    // One instant serves both the plan and the later check, so the cutoffs do not drift while the
    // batches run.
    const QDateTime planned = m_clock->now();
    const auto store = m_store;
    // A plan still queued on the pool makes this call return. The flag is cleared as the job
    // starts, before it reads, so a call made during the reading queues a new plan.
    if (m_prunePlanWaiting->exchange(true))
        return;
    runInBackground(
        utilityPool(), this,
        [store, days, minutes, limit, planned, waiting = m_prunePlanWaiting] {
            waiting->store(false);
            return pruneCandidates(store, days, minutes, limit, planned);
        },
        [this, planned, days, minutes](QList<PruneCandidate> candidates) {
            if (candidates.isEmpty())
                return;
            // The slices run over several turns of the event loop, after this callback has
            // returned, so the plan and the flag are shared with them.
            auto plan = std::make_shared<QList<PruneCandidate>>(std::move(candidates));
            auto deleted = std::make_shared<bool>(false);
            const QDateTime ageCutoff = planned.addSecs(-86400 * days);
            const QDateTime ttlCutoff = planned.addSecs(-60 * minutes);
            inSlices(
                plan->size(), kDeleteBatch, plan->size() > kDeleteBatch,
                [this, plan, deleted, planned, ageCutoff, ttlCutoff](qsizetype start, qsizetype end) {
                    // The plan was made on another thread from a saved snapshot; a clip pinned or used again
                    // since then is no longer the plan's to delete. Only the key columns are read for it.
                    QList<QUuid> ids;
                    ids.reserve(end - start);
                    for (qsizetype i = start; i < end; ++i)
                        ids << plan->at(i).id;
                    const QHash<QUuid, ClipState> states = statesOf(ids);
                    QList<QUuid> doomedIds;
                    QList<qint64> rows;
                    for (qsizetype i = start; i < end; ++i) {
                        const PruneCandidate &c = plan->at(i);
                        const auto it = states.constFind(c.id);
                        // An id without a state was deleted meanwhile or could not be read; either
                        // way it is left alone.
                        if (it == states.constEnd() || it->pinned)
                            continue;
                        bool still = false;
                        switch (c.rule) {
                        case PruneCandidate::Rule::Age:
                            still = it->lastUsedAt < ageCutoff;
                            break;
                        case PruneCandidate::Rule::SensitiveLifetime:
                            still = it->sensitive && it->createdAt < ttlCutoff;
                            break;
                        case PruneCandidate::Rule::Count:
                            // The clip's rank is not worked out again. One used after the plan was
                            // made has become recent, so it stays.
                            still = it->lastUsedAt <= planned;
                            break;
                        }
                        if (still) {
                            doomedIds << c.id;
                            rows << it->row;
                        }
                    }
                    if (rows.isEmpty())
                        return;
                    removeClipsFromSpotlight(doomedIds);
                    m_main->removeClipRows(rows);
                    *deleted = true;
                },
                [this, deleted] {
                    // If the check spared every clip, nothing is announced.
                    if (*deleted)
                        markChanged(true);
                });
        });
}

void ClipService::dedupeIfDue()
{
    const QDateTime now = m_clock->now();
    // Runs only when more than the interval has passed. A direct call to dedupe does not move
    // m_lastDedupe, so it does not put off the next timed one.
    if (m_lastDedupe.msecsTo(now) <= kDedupeIntervalMs)
        return;
    m_lastDedupe = now;
    dedupe();
}

void ClipService::dedupe()
{
    const auto store = m_store;
    runInBackground(
        utilityPool(), this,
        [store] {
            QList<qint64> duplicates;
            auto context = store->newContext();
            // The order decides which row survives: the first of each id stays and later ones go.
            // For rows 4 (A), 7 (B) and 9 (A), only row 9 is listed.
            const auto keys = context->fetchClipKeys(ClipQuery::all(ClipQuery::Sort::CreatedInStoreOrder));
            if (!keys)
                return duplicates;
            QSet<QUuid> seen;
            for (const ClipKey &key : *keys) {
                if (seen.contains(key.id))
                    duplicates << key.rowId;
                else
                    seen.insert(key.id);
            }
            return duplicates;
        },
        [this](QList<qint64> duplicates) {
            if (duplicates.isEmpty())
                return;
            auto rows = std::make_shared<QList<qint64>>(std::move(duplicates));
            inSlices(
                rows->size(), kDeleteBatch, rows->size() > kDeleteBatch,
                [this, rows](qsizetype start, qsizetype end) {
                    // Removed by row, since the id alone would also match the row that stays. The
                    // search index is left untouched because the id lives on.
                    m_main->removeClipRows(rows->mid(start, end - start));
                },
                [this] { markChanged(true); });
        });
}

void ClipService::checkpointSoon()
{
    // Batches may save in quick succession; requests made while a checkpoint is queued or running
    // are dropped instead of piling up.
    if (m_checkpointPending)
        return;
    m_checkpointPending = true;
    const auto store = m_store;
    runInBackground(
        utilityPool(), this, [store] { store->newContext()->checkpoint(); },
        [this] { m_checkpointPending = false; });
}

QHash<QUuid, ClipService::ClipState> ClipService::statesOf(const QList<QUuid> &ids) const
{
    // The row.at() positions below follow this order, so a column added or moved here must be
    // changed there too.
    static const QStringList columns{QStringLiteral("rowid"),      QStringLiteral("id"),
                                     QStringLiteral("pinboardID"), QStringLiteral("isSensitive"),
                                     QStringLiteral("lastUsedAt"), QStringLiteral("createdAt")};
    QHash<QUuid, ClipState> states;
    for (qsizetype start = 0; start < ids.size(); start += ClipFetch::kIdBatch) {
        const auto rows = m_main->fetchClipColumns(columns,
                                                   ClipQuery::withIds(ids.mid(start, ClipFetch::kIdBatch)));
        // Ids of a failed batch are missing from the result, which prune takes as a reason not to
        // delete them.
        if (!rows)
            continue;
        for (const QVariantList &row : *rows) {
            ClipState state;
            state.row = row.at(0).toLongLong();
            state.pinned = !row.at(2).toString().isEmpty();
            state.sensitive = row.at(3).toLongLong() != 0;
            state.lastUsedAt = QDateTime::fromMSecsSinceEpoch(row.at(4).toLongLong(), Qt::UTC);
            state.createdAt = QDateTime::fromMSecsSinceEpoch(row.at(5).toLongLong(), Qt::UTC);
            states.insert(QUuid::fromString(row.at(1).toString()), state);
        }
    }
    return states;
}

// Calls step with half-open ranges, then done once. For a count of 250 and a slice of 100 these
// are 0 to 100, 100 to 200 and 200 to 250. The first slice runs before this method returns, the
// others from the event loop. A count of 0 would still call step once with an empty range; the
// callers here return before that.
void ClipService::inSlices(qsizetype count, qsizetype slice, bool saveEachSlice,
                           std::function<void(qsizetype, qsizetype)> step, std::function<void()> done)
{
    // The function must outlive this call to queue its own next run, so it sits behind a shared
    // pointer that it also captures.
    auto next = std::make_shared<std::function<void(qsizetype)>>();
    QPointer<ClipService> self(this);
    *next = [self, count, slice, saveEachSlice, step = std::move(step), done = std::move(done),
             next](qsizetype start) {
        if (!self)
            return;
        const qsizetype end = std::min(count, start + slice);
        step(start, end);
        // Saving per slice keeps each write short. With a single slice the save is left to what
        // done sets off, and a failed save asks for no checkpoint.
        if (saveEachSlice && self->m_main->save())
            self->checkpointSoon();
        if (end >= count) {
            done();
            // The chain holds itself until here.
            *next = nullptr;
            return;
        }
        // Other work of the main thread, captures included, runs between slices.
        QMetaObject::invokeMethod(
            self.data(),
            [next, end] {
                if (*next)
                    (*next)(end);
            },
            Qt::QueuedConnection);
    };
    (*next)(0);
}
