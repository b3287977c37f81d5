#include "clips/clipservice.h"

#include "clips/clipservicedeletions.h"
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
    auto take = [&](const QList<QUuid> &ids, PruneCandidate::Rule rule) {
        for (const QUuid &id : ids) {
            if (chosen.contains(id))
                continue;
            chosen.insert(id);
            candidates << PruneCandidate{id, rule};
        }
    };
    if (retentionDays > 0) {
        const QDateTime cutoff = now.addSecs(-86400 * retentionDays);
        take(context
                 ->fetchClipIds(
                     ClipQuery().andWhere(QStringLiteral("pinboardID = '' AND lastUsedAt < ?"), {ms(cutoff)}))
                 .value_or(QList<QUuid>()),
             PruneCandidate::Rule::Age);
    }
    if (sensitiveTTLMinutes > 0) {
        const QDateTime cutoff = now.addSecs(-60 * sensitiveTTLMinutes);
        take(context
                 ->fetchClipIds(ClipQuery().andWhere(
                     QStringLiteral("isSensitive = 1 AND pinboardID = '' AND createdAt < ?"), {ms(cutoff)}))
                 .value_or(QList<QUuid>()),
             PruneCandidate::Rule::SensitiveLifetime);
    }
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
    saveNow();
    dedupeIfDue();
    const QDateTime planned = m_clock->now();
    const auto store = m_store;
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
            if (m_pruneDeleting) {
                m_pruneAgain = true;
                return;
            }
            m_pruneDeleting = true;
            deletePruned(std::move(candidates), planned, planned.addSecs(-86400 * days),
                         planned.addSecs(-60 * minutes));
        });
}

void ClipService::deletePruned(QList<PruneCandidate> plan, const QDateTime &planned,
                               const QDateTime &ageCutoff, const QDateTime &ttlCutoff)
{
    // The deletion's connection would wait for the lock the main context holds until it saves.
    saveNow();
    const auto store = m_store;
    const auto deletions = m_deletions;
    runInBackground(
        deletionPool(), this,
        [this, store, deletions, plan, planned, ageCutoff, ttlCutoff] {
            static const QStringList columns{QStringLiteral("rowid"),      QStringLiteral("id"),
                                             QStringLiteral("pinboardID"), QStringLiteral("isSensitive"),
                                             QStringLiteral("lastUsedAt"), QStringLiteral("createdAt")};
            auto context = store->newContext();
            // Where each candidate is (one row per id), then the rows in the order the file keeps them.
            QHash<qint64, qsizetype> candidateAt;
            candidateAt.reserve(plan.size());
            for (qsizetype start = 0; start < plan.size(); start += ClipFetch::kIdBatch) {
                QHash<QUuid, qsizetype> indexOf;
                for (qsizetype i = start; i < std::min(plan.size(), start + ClipFetch::kIdBatch); ++i)
                    indexOf.insert(plan.at(i).id, i);
                const auto found = context->fetchClipColumns({QStringLiteral("rowid"), QStringLiteral("id")},
                                                             ClipQuery::withIds(indexOf.keys()));
                if (!found)
                    return false;
                for (const QVariantList &row : *found) {
                    const auto it = indexOf.find(QUuid::fromString(row.at(1).toString()));
                    if (it == indexOf.end())
                        continue;
                    candidateAt.insert(row.at(0).toLongLong(), *it);
                    indexOf.erase(it);
                }
            }
            std::vector<qint64> rows(candidateAt.keyBegin(), candidateAt.keyEnd());
            std::sort(rows.begin(), rows.end());
            QList<QUuid> gone;
            bool deleted = false;
            const auto outcome = deletions->deleteInSlices(
                *context, rows, columns, kPruneSliceMs,
                [&](const QList<QVariantList> &current) {
                    // The plan was made from a saved snapshot; a clip pinned or used again since then is no
                    // longer the plan's to delete, and a row whose clip is another one now stays.
                    QList<qint64> doomed;
                    for (const QVariantList &row : current) {
                        const auto it = candidateAt.constFind(row.at(0).toLongLong());
                        if (it == candidateAt.constEnd())
                            continue;
                        const PruneCandidate &c = plan.at(*it);
                        if (c.id != QUuid::fromString(row.at(1).toString()) ||
                            !row.at(2).toString().isEmpty())
                            continue;
                        const QDateTime lastUsedAt = QDateTime::fromMSecsSinceEpoch(row.at(4).toLongLong(),
                                                                                    Qt::UTC);
                        bool still = false;
                        switch (c.rule) {
                        case PruneCandidate::Rule::Age:
                            still = lastUsedAt < ageCutoff;
                            break;
                        case PruneCandidate::Rule::SensitiveLifetime:
                            still = row.at(3).toLongLong() != 0 &&
                                QDateTime::fromMSecsSinceEpoch(row.at(5).toLongLong(), Qt::UTC) < ttlCutoff;
                            break;
                        case PruneCandidate::Rule::Count:
                            still = lastUsedAt <= planned;
                            break;
                        }
                        if (still) {
                            doomed << row.at(0).toLongLong();
                            gone << c.id;
                        }
                    }
                    return doomed;
                },
                [&](qint64) {
                    if (gone.isEmpty())
                        return;
                    deleted = true;
                    // The desktop search's index lives on the main thread.
                    QMetaObject::invokeMethod(
                        this, [ids = std::exchange(gone, {})] { removeClipsFromSpotlight(ids); },
                        Qt::QueuedConnection);
                });
            if (outcome.left > 0 && !outcome.stopped)
                qWarning("Snipvale: pruning clips failed, %lld left for the next prune: %s",
                         qlonglong(outcome.left), qUtf8Printable(outcome.error));
            return deleted;
        },
        [this, deletions](bool deleted) {
            m_pruneDeleting = false;
            // After shutDown nothing goes through the service any more.
            if (deletions->stop)
                return;
            if (deleted) {
                markChanged(true);
                checkpointSoon();
            }
            if (std::exchange(m_pruneAgain, false))
                prune();
        });
}

void ClipService::dedupeIfDue()
{
    const QDateTime now = m_clock->now();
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
                    m_main->removeClipRows(rows->mid(start, end - start));
                },
                [this] { markChanged(true); });
        });
}

void ClipService::checkpointSoon()
{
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
    static const QStringList columns{QStringLiteral("rowid"),      QStringLiteral("id"),
                                     QStringLiteral("pinboardID"), QStringLiteral("isSensitive"),
                                     QStringLiteral("lastUsedAt"), QStringLiteral("createdAt")};
    QHash<QUuid, ClipState> states;
    for (qsizetype start = 0; start < ids.size(); start += ClipFetch::kIdBatch) {
        const auto rows = m_main->fetchClipColumns(columns,
                                                   ClipQuery::withIds(ids.mid(start, ClipFetch::kIdBatch)));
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

void ClipService::inSlices(qsizetype count, qsizetype slice, bool saveEachSlice,
                           std::function<void(qsizetype, qsizetype)> step, std::function<void()> done)
{
    auto next = std::make_shared<std::function<void(qsizetype)>>();
    QPointer<ClipService> self(this);
    *next = [self, count, slice, saveEachSlice, step = std::move(step), done = std::move(done),
             next](qsizetype start) {
        if (!self)
            return;
        const qsizetype end = std::min(count, start + slice);
        step(start, end);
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
