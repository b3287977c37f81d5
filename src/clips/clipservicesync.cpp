#include "clips/clipservice.h"

#include "clips/spotlightindex.h"
#include "model/modelcontext.h"
#include "model/uuidtext.h"

#include <QElapsedTimer>
#include <QPointer>

namespace {

// Writes a board, user transform or snippet over the stored one of its id, or adds it.
template<typename R, typename Fetch>
bool putRecord(ModelContext &context, R record, Fetch fetch)
{
    const auto stored = fetch(QStringLiteral("id = ?"), QVariantList{uuidText(record.id)});
    if (!stored)
        return false;
    if (stored->isEmpty())
        return context.insert(record);
    bool ok = true;
    for (qsizetype i = 0; i < stored->size(); ++i) {
        record.rowId = stored->at(i).rowId;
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

} // namespace

bool ClipService::applySyncChange(const SyncIncoming &change, bool *clipAdded)
{
    ModelContext &context = *m_main;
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
            removeClipsFromSpotlight({change.id});
            ok = context.removeClips(ClipQuery::withId(change.id)).has_value();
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
        if (ok)
            indexClipInSpotlight(clip);
        break;
    }
    case SyncChange::Type::Board: {
        auto fetch = [&](const QString &w, const QVariantList &b) { return context.fetchBoards(w, b); };
        ok = change.deleted ? removeRecord<Pinboard>(context, change.id, fetch)
                            : putRecord(context, std::get<Pinboard>(change.record), fetch);
        break;
    }
    case SyncChange::Type::Transform: {
        auto fetch = [&](const QString &w, const QVariantList &b) { return context.fetchTransforms(w, b); };
        ok = change.deleted ? removeRecord<UserTransform>(context, change.id, fetch)
                            : putRecord(context, std::get<UserTransform>(change.record), fetch);
        break;
    }
    case SyncChange::Type::Snippet: {
        auto fetch = [&](const QString &w, const QVariantList &b) { return context.fetchSnippets(w, b); };
        ok = change.deleted ? removeRecord<Snippet>(context, change.id, fetch)
                            : putRecord(context, std::get<Snippet>(change.record), fetch);
        break;
    }
    }
    return ok &&
        SyncState::setWinner(context, change.type, change.id, {change.stamp, change.device, change.deleted});
}

void ClipService::applySyncChanges(std::shared_ptr<const QList<SyncIncoming>> changes,
                                   const QHash<QUuid, SyncPeerPosition> &positions,
                                   const HybridClock::Stamp &greatest,
                                   std::function<void(std::optional<int>)> done)
{
    struct Run
    {
        qsizetype next = 0;
        int applied = 0;
        bool clipAdded = false;
        bool ok = true;
        std::function<void(std::optional<int>)> done;
        std::shared_ptr<const QList<SyncIncoming>> changes;
        // The views reload at each move of the revision: a large import moves it now and then, not at
        // every slice.
        QElapsedTimer sinceRevision;
    };
    auto run = std::make_shared<Run>();
    run->done = std::move(done);
    run->changes = std::move(changes);
    run->sinceRevision.start();
    auto slice = std::make_shared<std::function<void()>>();
    QPointer<ClipService> self(this);
    *slice = [self, run, slice, positions, greatest] {
        if (!self) {
            *slice = nullptr;
            return;
        }
        ModelContext &context = *self->m_main;
        const QList<SyncIncoming> &changes = *run->changes;
        QElapsedTimer timer;
        timer.start();
        // The import's own writes stay out of the outbox; both ends are in this turn of the event loop, so no
        // local edit falls in between.
        run->ok = SyncState::quietOutbox(context) && run->ok;
        const qsizetype before = run->next;
        while (run->next < changes.size() && (run->next == before || timer.elapsed() < kSyncSliceMs)) {
            if (self->applySyncChange(changes.at(run->next), &run->clipAdded))
                ++run->applied;
            else
                run->ok = false;
            ++run->next;
        }
        const bool last = run->next >= changes.size();
        if (last) {
            for (auto it = positions.constBegin(); it != positions.constEnd(); ++it)
                run->ok = SyncState::setPeerPosition(context, it.key(), it.value()) && run->ok;
            run->ok = SyncState::observeStamp(context, greatest) && run->ok;
        }
        run->ok = SyncState::resumeOutbox(context) && run->ok;
        const bool saved = context.save();
        if (last || run->sinceRevision.elapsed() >= kSyncRevisionMs) {
            self->markChanged(false);
            run->sinceRevision.restart();
        }
        if (!last) {
            QMetaObject::invokeMethod(
                self.data(),
                [slice] {
                    if (*slice)
                        (*slice)();
                },
                Qt::QueuedConnection);
            return;
        }
        if (run->clipAdded)
            self->dedupe();
        self->checkpointSoon();
        const std::optional<int> result = run->ok && saved ? std::optional<int>(run->applied) : std::nullopt;
        auto finish = std::move(run->done);
        // Freeing a large import's records takes a while; the pool does it.
        utilityPool()->start([dropped = std::move(run->changes)]() mutable { dropped.reset(); });
        // The chain holds itself until here; nothing it captured is used after.
        *slice = nullptr;
        finish(result);
    };
    (*slice)();
}
