#include "clips/clipservice.h"

#include "clips/clipservicedeletions.h"
#include "clips/spotlightindex.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/storesaver.h"
#include "model/uuidtext.h"
#include "platform/background.h"

#include <QElapsedTimer>

#include <chrono>
#include <thread>

namespace {

// What the desktop search has to learn of one slice; told on the main thread.
struct SearchWork
{
    QList<ClipItem> indexed;
    QList<QUuid> removed;
};

// Writes a board, user transform or snippet over the stored one of its id, or adds it.
template<typename R, typename Fetch> bool putRecord(ModelContext &context, R record, Fetch fetch)
{
    const auto stored = fetch(QStringLiteral("id = ?"), QVariantList{uuidText(record.id)});
    if (!stored)
        return false;
    if (stored->isEmpty())
        return context.insert(record);
    bool ok = true;
    for (const R &old : *stored) {
        record.rowId = old.rowId;
        ok = context.update(record) && ok;
    }
    return ok;
}

template<typename R, typename Fetch> bool removeRecord(ModelContext &context, const QUuid &id, Fetch fetch)
{
    const auto stored = fetch(QStringLiteral("id = ?"), QVariantList{uuidText(id)});
    if (!stored)
        return false;
    bool ok = true;
    for (const R &record : *stored)
        ok = context.remove(record) && ok;
    return ok;
}

// One change, checked again under the write lock against what the store knows now; taken counts it when it
// went into the store. False when the store could not be written.
bool applyChange(ModelContext &context, const SyncIncoming &change, int *taken, bool *clipAdded,
                 SearchWork *search)
{
    // A change made here and not yet written out is stamped after everything this pass has seen, so it
    // wins on every device; overwriting it now would lose it.
    if (SyncState::isWaiting(context, change.type, change.id))
        return true;
    if (!SyncState::beats(change.stamp, change.device, SyncState::winner(context, change.type, change.id)))
        return true;
    bool ok = true;
    switch (change.type) {
    case SyncChange::Type::Clip: {
        if (change.deleted) {
            ok = context.removeClips(ClipQuery::withId(change.id)).has_value();
            search->removed << change.id;
            break;
        }
        ClipItem clip = std::get<ClipItem>(change.record);
        const auto stored = context.fetchClipKeys(ClipQuery::withId(change.id));
        if (!stored) {
            ok = false;
        } else if (stored->isEmpty()) {
            ok = context.insert(clip);
            *clipAdded = true;
        } else {
            // Repeated records of one id are one record to the mirror; the clean-up after the import keeps
            // the first.
            for (const ClipKey &key : *stored) {
                clip.rowId = key.rowId;
                ok = context.update(clip) && ok;
            }
        }
        search->indexed << clip;
        break;
    }
    case SyncChange::Type::Board: {
        auto fetch = [&](const QString &w, const QVariantList &b) {
            return context.fetchBoards(w, b);
        };
        ok = change.deleted ? removeRecord<Pinboard>(context, change.id, fetch)
                            : putRecord(context, std::get<Pinboard>(change.record), fetch);
        break;
    }
    case SyncChange::Type::Transform: {
        auto fetch = [&](const QString &w, const QVariantList &b) {
            return context.fetchTransforms(w, b);
        };
        ok = change.deleted ? removeRecord<UserTransform>(context, change.id, fetch)
                            : putRecord(context, std::get<UserTransform>(change.record), fetch);
        break;
    }
    case SyncChange::Type::Snippet: {
        auto fetch = [&](const QString &w, const QVariantList &b) {
            return context.fetchSnippets(w, b);
        };
        ok = change.deleted ? removeRecord<Snippet>(context, change.id, fetch)
                            : putRecord(context, std::get<Snippet>(change.record), fetch);
        break;
    }
    }
    ++*taken;
    return ok &&
        SyncState::setWinner(context, change.type, change.id, {change.stamp, change.device, change.deleted});
}

} // namespace

void ClipService::applySyncChanges(std::shared_ptr<const QList<SyncIncoming>> changes,
                                   const QHash<QUuid, SyncPeerPosition> &positions,
                                   const HybridClock::Stamp &greatest,
                                   std::function<void(std::optional<int>)> done)
{
    struct Outcome
    {
        std::optional<int> applied;
        bool clipAdded = false;
    };
    // A pass that found nothing new in the peers' files (most of them) leaves the store as it is: a write
    // would move the revision, and every view and count would read the store again for nothing.
    if (changes->isEmpty() && positions.isEmpty()) {
        QMetaObject::invokeMethod(
            this, [done = std::move(done)] { done(0); }, Qt::QueuedConnection);
        return;
    }
    // The import's connection would wait for the lock the main context holds until it saves.
    saveNow();
    const auto store = m_store;
    const auto deletions = m_deletions;
    runInBackground(
        deletionPool(), this,
        [this, store, deletions, changes, positions, greatest] {
            using namespace std::chrono_literals;
            Outcome outcome;
            int applied = 0;
            auto context = store->newContext();
            QElapsedTimer sinceRevision;
            sinceRevision.start();
            for (qsizetype next = 0; next <= changes->size();) {
                if (deletions->stop)
                    return outcome;
                // The main thread's writers poll for the lock every half millisecond; this lets them in
                // between two slices.
                if (next > 0)
                    std::this_thread::sleep_for(2ms);
                QElapsedTimer held;
                held.start();
                SearchWork search;
                // Under the write lock from the outbox's check to the commit, and with the import's own
                // writes kept out of the outbox.
                bool ok = context->beginWrite() && SyncState::quietOutbox(*context);
                const qsizetype first = next;
                while (ok && next < changes->size() && (next == first || held.elapsed() < kSyncSliceMs)) {
                    ok = applyChange(*context, changes->at(next), &applied, &outcome.clipAdded, &search);
                    ++next;
                }
                const bool last = next >= changes->size();
                if (ok && last) {
                    for (auto it = positions.constBegin(); ok && it != positions.constEnd(); ++it)
                        ok = SyncState::setPeerPosition(*context, it.key(), it.value());
                    ok = ok && SyncState::observeStamp(*context, greatest);
                }
                ok = ok && SyncState::resumeOutbox(*context) && context->save();
                if (!ok) {
                    // Nothing of the slice stays; the peers' positions did not move, so the next pass reads
                    // the changes again.
                    context->rollback();
                    return outcome;
                }
                const bool moveRevision = last || sinceRevision.elapsed() >= kSyncRevisionMs;
                if (moveRevision)
                    sinceRevision.restart();
                QMetaObject::invokeMethod(
                    this,
                    [this, search = std::move(search), moveRevision] {
                        for (const ClipItem &clip : search.indexed)
                            indexClipInSpotlight(clip);
                        removeClipsFromSpotlight(search.removed);
                        if (moveRevision)
                            m_saver->bumpRevision();
                    },
                    Qt::QueuedConnection);
                if (last)
                    break;
            }
            outcome.applied = applied;
            return outcome;
        },
        [this, done = std::move(done)](Outcome outcome) {
            if (outcome.clipAdded)
                dedupe();
            checkpointSoon();
            done(outcome.applied);
        });
    // Freeing a large import's records takes a while: the last reference goes on the pool.
    changes.reset();
}
