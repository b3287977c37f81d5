#include "model/syncexchange.h"

#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/syncrecords.h"
#include "model/uuidtext.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>

namespace SyncExchange {

namespace {

// Past this many changes from the peers, reading what the store knows of every record at once is cheaper than
// a look-up for each.
constexpr qsizetype kLookUpEach = 1000;

QString tr(const char *text)
{
    return QCoreApplication::translate("SyncExchange", text);
}

// The folder as it was set up: a folder that went away (removed, or a disk that is not mounted) is never
// made again here, so that nothing is written beside the user's real one.
bool folderThere(const QString &root, const QUuid &device, QString *error)
{
    if (QFileInfo(root + QStringLiteral("/snipvale.json")).isFile() &&
        QFileInfo(root + QStringLiteral("/devices/") + uuidText(device)).isDir())
        return true;
    *error =
        tr("The sync folder %1 is not there any more. Was it removed, or is its disk not mounted?").arg(root);
    return false;
}

// A connection for one pass, when the folder is there; none with the reason otherwise.
std::unique_ptr<ModelContext> openPass(const std::shared_ptr<ModelStore> &store, const QString &root,
                                       const QUuid &device, QString *error)
{
    if (!folderThere(root, device, error))
        return nullptr;
    auto context = store->newContext();
    if (!context || !context->isOpen()) {
        *error = context ? context->lastError() : tr("The store is closed.");
        return nullptr;
    }
    return context;
}

// Goes on after what this device's files say it wrote when the store did not note it (the run ended in
// between): its segments are not numbered again, and its next stamps come after theirs.
void catchUp(const SyncFolder &folder, SyncJournalWriter::State *state)
{
    SyncFileProblem problem = SyncFileProblem::None;
    const auto manifest = folder.readManifest(folder.device(), &problem);
    if (!manifest)
        return;
    // A file is read a change at a time (a snapshot can hold the whole store); one that is not good says
    // nothing of the stamps.
    auto observe = [&](SyncJournalFile::Kind kind, qint64 number) {
        HybridClock::Stamp greatest = state->lastStamp;
        if (folder.scanJournal(
                folder.device(), kind, number,
                [&](const SyncChange &change, qint64, qint64) {
                    greatest = std::max(greatest, change.stamp);
                },
                &problem))
            state->lastStamp = greatest;
    };
    if (manifest->snapshotGeneration > state->snapshotGeneration) {
        observe(SyncJournalFile::Kind::Snapshot, manifest->snapshotGeneration);
        state->snapshotGeneration = manifest->snapshotGeneration;
        state->snapshotThrough = manifest->snapshotThrough;
    }
    for (qint64 seq = std::max(state->lastSeq, state->snapshotThrough) + 1; seq <= manifest->lastSeq; ++seq)
        observe(SyncJournalFile::Kind::Segment, seq);
    state->lastSeq = std::max(state->lastSeq, manifest->lastSeq);
}

std::optional<QJsonObject> encodeRecord(ModelContext &context, const SyncState::Outgoing &row,
                                        const SyncRecords::PutBlob &put, bool *gone, QString *error)
{
    const QVariantList byId{uuidText(row.id)};
    const QString where = QStringLiteral("id = ?");
    *gone = false;
    auto first = [&](const auto &found) -> std::optional<QJsonObject> {
        if (!found) {
            *error = context.lastError();
            return std::nullopt;
        }
        if (found->isEmpty()) {
            *gone = true;
            return QJsonObject();
        }
        auto fields = SyncRecords::encode(found->first(), put);
        if (!fields)
            *error = tr("A picture could not be written to the sync folder.");
        return fields;
    };
    switch (row.type) {
    case SyncChange::Type::Clip:
        return first(context.fetchClips(ClipQuery::withId(row.id).includingLargeData().limited(1)));
    case SyncChange::Type::Board:
        return first(context.fetchBoards(where, byId));
    case SyncChange::Type::Transform:
        return first(context.fetchTransforms(where, byId));
    case SyncChange::Type::Snippet:
        return first(context.fetchSnippets(where, byId));
    }
    return std::nullopt;
}

} // namespace

QString problemText(const QString &peerName, const QString &file, SyncFileProblem problem)
{
    switch (problem) {
    case SyncFileProblem::Newer:
        return tr("A file from “%1” in the sync folder was written by a newer version of Snipvale and was "
                  "skipped: %2")
            .arg(peerName, file);
    case SyncFileProblem::Foreign:
        return tr("A file from “%1” in the sync folder was not written by Snipvale and was skipped: %2")
            .arg(peerName, file);
    case SyncFileProblem::Damaged:
    case SyncFileProblem::Missing:
    case SyncFileProblem::None:
        break;
    }
    return tr("A file from “%1” in the sync folder is damaged or incomplete and was skipped: %2")
        .arg(peerName, file);
}

ExportResult exportChanges(const std::shared_ptr<ModelStore> &store, const QString &root, const QUuid &device,
                           const QString &deviceName, qint64 wallMs)
{
    ExportResult result;
    auto fail = [&](const QString &error) {
        result.ok = false;
        result.error = error;
        return result;
    };
    QString error;
    auto context = openPass(store, root, device, &error);
    if (!context)
        return fail(error);
    auto state = SyncState::writerState(*context, device);
    if (!state)
        return fail(context->lastError());
    SyncFolder folder(root, device);
    catchUp(folder, &*state);
    SyncJournalWriter writer(&folder, deviceName, *state);
    const SyncRecords::PutBlob put = [&folder](const QByteArray &bytes) {
        return folder.putBlob(bytes, nullptr);
    };
    for (;;) {
        const auto rows = SyncState::outbox(*context, kExportBatch);
        if (!rows)
            return fail(context->lastError());
        if (rows->isEmpty())
            break;
        QList<SyncJournalWriter::Pending> pending;
        pending.reserve(rows->size());
        for (const SyncState::Outgoing &row : *rows) {
            // At quit: nothing of this batch is written yet, so it waits in the outbox with the rest.
            if (store->isClosing())
                return result;
            bool gone = false;
            const auto fields = encodeRecord(*context, row, put, &gone, &error);
            if (!fields)
                return fail(error);
            pending.append({row.type, row.id, gone, gone ? QJsonObject() : *fields});
        }
        QList<HybridClock::Stamp> stamps;
        if (!writer.append(pending, wallMs, &error, &stamps))
            return fail(error);
        // The segment is out; a run that ends before this commit is caught up with at the next one.
        bool ok = context->beginWrite();
        for (qsizetype i = 0; ok && i < pending.size(); ++i)
            ok = SyncState::setWinner(*context, pending[i].type, pending[i].id,
                                      {stamps.at(i), device, pending[i].deleted});
        ok = ok && SyncState::clearOutbox(*context, *rows) &&
            SyncState::saveWriterState(*context, device, writer.state()) && context->save(&error);
        if (!ok)
            return fail(error.isEmpty() ? context->lastError() : error);
        result.written += int(pending.size());
    }
    const qint64 storeBytes = QFileInfo(store->path()).size();
    if (result.written > 0) {
        const SyncJournalWriter::State before = writer.state();
        if (!writer.compactIfDue(storeBytes, wallMs, &error))
            return fail(error);
        if (writer.state() != before &&
            !(SyncState::saveWriterState(*context, device, writer.state()) && context->save(&error)))
            return fail(error.isEmpty() ? context->lastError() : error);
    }
    return result;
}

ImportPlan planImport(const std::shared_ptr<ModelStore> &store, const QString &root, const QUuid &device)
{
    ImportPlan plan;
    auto fail = [&](const QString &why) {
        plan.ok = false;
        plan.error = why;
        return plan;
    };
    QString error;
    auto context = openPass(store, root, device, &error);
    if (!context)
        return fail(error);
    const auto positions = SyncState::peerPositions(*context);
    if (!positions)
        return fail(context->lastError());
    context.reset();

    const SyncFolder folder(root, device);
    SyncPeerReader::Result read = SyncPeerReader::read(folder, *positions);
    if (store->isClosing())
        return fail(tr("The store is closed."));
    plan.waitingForBlobs = read.waitingForBlobs;
    // What this store knows of the records the peers changed. A rescan mostly finds nothing new, and then
    // the whole table is not read for it; a few changes are looked up one by one. Only the passes write the
    // table, and they never run at the same time, so it is what it was when the positions were read.
    qsizetype incoming = 0;
    for (const SyncPeerBatch &batch : std::as_const(read.batches))
        incoming += batch.changes.size();
    QHash<SyncState::Key, SyncState::Winner> known;
    if (incoming > 0) {
        context = openPass(store, root, device, &error);
        if (!context)
            return fail(error);
        if (incoming > kLookUpEach) {
            auto all = SyncState::winners(*context);
            if (!all)
                return fail(context->lastError());
            known = std::move(*all);
        } else {
            for (const SyncPeerBatch &batch : std::as_const(read.batches)) {
                for (const SyncChange &change : batch.changes) {
                    const SyncState::Key key{int(change.type), change.id};
                    if (known.contains(key))
                        continue;
                    if (const auto w = SyncState::winner(*context, change.type, change.id))
                        known.insert(key, *w);
                }
            }
        }
        context.reset();
    }
    QHash<QUuid, QString> names;
    for (const SyncPeerBatch &batch : read.batches)
        names.insert(batch.device, batch.name.isEmpty() ? uuidText(batch.device) : batch.name);
    auto nameOf = [&](const QUuid &peer) {
        if (!names.contains(peer)) {
            SyncFileProblem problem = SyncFileProblem::None;
            const auto manifest = folder.readManifest(peer, &problem);
            names.insert(peer, manifest && !manifest->name.isEmpty() ? manifest->name : uuidText(peer));
        }
        return names.value(peer);
    };
    for (const SyncPeerProblem &problem : read.problems)
        plan.skipped.append({problem.device, problem.file, problem.problem,
                             problemText(nameOf(problem.device), problem.file, problem.problem)});

    // Only the greatest change of each record counts; the others lose on every device anyway.
    struct Best
    {
        SyncChange *change;
        QUuid device;
    };
    QHash<SyncState::Key, qsizetype> index;
    QList<Best> best;
    for (SyncPeerBatch &batch : read.batches) {
        plan.positions.insert(batch.device, batch.position);
        for (SyncChange &change : batch.changes) {
            plan.greatest = std::max(plan.greatest, change.stamp);
            const SyncState::Key key{int(change.type), change.id};
            const auto at = index.constFind(key);
            std::optional<SyncState::Winner> current;
            if (at != index.constEnd())
                current = SyncState::Winner{best[*at].change->stamp, best[*at].device, false};
            else if (const auto it = known.constFind(key); it != known.constEnd())
                current = *it;
            if (!SyncState::beats(change.stamp, batch.device, current))
                continue;
            if (at != index.constEnd()) {
                best[*at] = {&change, batch.device};
            } else {
                index.insert(key, best.size());
                best.append({&change, batch.device});
            }
        }
    }

    plan.changes.reserve(best.size());
    for (const Best &b : std::as_const(best)) {
        SyncChange &change = *b.change;
        // A large import holds the peers' journals and their records at once only for one change at a time.
        const auto dropFields = qScopeGuard([&change] { change.fields = QJsonObject(); });
        SyncIncoming in{change.type, change.id, change.stamp, b.device, change.deleted, {}};
        if (!change.deleted) {
            const QUuid peer = b.device;
            const SyncRecords::GetBlob get = [&folder, peer](const QString &sum) {
                return folder.readBlob(peer, sum);
            };
            auto decodeInto = [&](auto record) {
                const bool ok = SyncRecords::decode(change.fields, get, &record) && record.id == change.id;
                if (ok)
                    in.record = std::move(record);
                return ok;
            };
            bool ok = false;
            switch (change.type) {
            case SyncChange::Type::Clip:
                ok = decodeInto(ClipItem());
                break;
            case SyncChange::Type::Board:
                ok = decodeInto(Pinboard());
                break;
            case SyncChange::Type::Transform:
                ok = decodeInto(UserTransform());
                break;
            case SyncChange::Type::Snippet:
                ok = decodeInto(Snippet());
                break;
            }
            if (!ok) {
                const QString what = SyncChange::typeName(change.type) + QLatin1Char(' ') +
                    uuidText(change.id);
                plan.skipped.append({peer, what, SyncFileProblem::Damaged,
                                     problemText(nameOf(peer), what, SyncFileProblem::Damaged)});
                continue;
            }
        }
        plan.changes.append(std::move(in));
    }
    return plan;
}

} // namespace SyncExchange
