// How long a change written on A takes to be readable on B through two real Syncthing daemons on loopback:
// A writes its segment and asks its daemon to rescan through REST (as the export does), B reads its peer's
// journal as its import does. Syncthing's own scan is timed apart, since the target is what comes beyond it.
// Prints figures only.
#include "model/clipitem.h"
#include "model/syncfolder.h"
#include "model/syncjournalwriter.h"
#include "model/syncpeerreader.h"
#include "model/syncrecords.h"
#include "syncthingpair.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

const QString kFolder = QStringLiteral("snipvale");
constexpr int kRounds = 20;

QTextStream out(stdout);

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

double maximum(const QList<double> &values)
{
    return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end());
}

QString syncRoot(const QString &home)
{
    return home + QStringLiteral("/.local/share/snipvale/Sync");
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (QStandardPaths::findExecutable(QStringLiteral("syncthing")).isEmpty()) {
        out << "row: copy on A → visible on B | not measured: syncthing is not installed | target ≤ 2 s "
               "beyond "
               "the scan\n";
        return 0;
    }
    QTemporaryDir root;
    SyncthingPair pair;
    const QString error = pair.start(root.filePath(QStringLiteral("a")), root.filePath(QStringLiteral("b")));
    if (!error.isEmpty() || !pair.shareFolder(kFolder, syncRoot(pair.a.home()), syncRoot(pair.b.home())) ||
        !pair.waitInSync(kFolder)) {
        out << "row: copy on A → visible on B | not measured: the daemons did not start (" << error
            << ") | target ≤ 2 s beyond the scan\n";
        return 1;
    }

    const QUuid deviceA = QUuid::createUuid();
    SyncFolder folderA(syncRoot(pair.a.home()), deviceA);
    SyncFolder folderB(syncRoot(pair.b.home()), QUuid::createUuid());
    QString problem;
    folderA.prepare(&problem);
    folderB.prepare(&problem);
    SyncJournalWriter writer(&folderA, QStringLiteral("A"), {});
    QHash<QUuid, SyncPeerPosition> positions;

    QList<double> exportMs, scanMs, totalMs, beyondMs;
    int lost = 0;
    for (int round = 0; round < kRounds; ++round) {
        ClipItem clip;
        clip.id = QUuid::createUuid();
        clip.createdAt = clip.lastUsedAt = QDateTime::currentDateTimeUtc();
        clip.kindRaw = QStringLiteral("text");
        clip.text = QStringLiteral("copied on A, round %1").arg(round);
        const auto fields = SyncRecords::encode(
            clip, [&](const QByteArray &bytes) { return folderA.putBlob(bytes, &problem); });

        QElapsedTimer total;
        total.start();
        if (!fields ||
            !writer.append({{SyncChange::Type::Clip, clip.id, false, *fields}},
                           QDateTime::currentMSecsSinceEpoch(), &problem)) {
            out << "export failed: " << problem << '\n';
            return 1;
        }
        exportMs << total.nsecsElapsed() / 1e6;
        QElapsedTimer scan;
        scan.start();
        pair.a.scan(kFolder); // returns once the daemon has scanned
        scanMs << scan.nsecsElapsed() / 1e6;

        bool seen = false;
        while (!seen && total.elapsed() < 30000) {
            const SyncPeerReader::Result read = SyncPeerReader::read(folderB, positions);
            for (const SyncPeerBatch &batch : read.batches) {
                positions.insert(batch.device, batch.position);
                for (const SyncChange &change : batch.changes)
                    seen = seen || change.id == clip.id;
            }
            if (!seen)
                QTest::qWait(5);
        }
        if (!seen) {
            ++lost;
            continue;
        }
        totalMs << total.nsecsElapsed() / 1e6;
        beyondMs << totalMs.last() - exportMs.last() - scanMs.last();
    }

    out << QString::asprintf(
        "row: copy on A → visible on B | median %.0f ms, slowest %.0f ms of %d (export "
        "%.1f ms, Syncthing's scan %.0f ms, beyond the scan median %.0f ms, slowest %.0f "
        "ms)%s | target ≤ 2 s beyond the scan\n",
        median(totalMs), maximum(totalMs), int(totalMs.size()), median(exportMs), median(scanMs),
        median(beyondMs), maximum(beyondMs),
        lost ? qPrintable(QStringLiteral(", %1 not seen within 30 s").arg(lost)) : "");
    return 0;
}
