// A copy on A until it is in B's store, through two real Syncthing daemons on loopback: A's clip service and
// mirror export it shortly after the save and ask their daemon to rescan through REST (as the application
// does), the daemons carry the files, B's mirror imports them through its clip service. Syncthing's scan is
// timed apart, since the target is what comes beyond it. Prints figures only.
#include "../support/mirroreddevice.h"
#include "clips/capturedclip.h"
#include "clips/spotlightindex.h"
#include "model/clipquery.h"
#include "model/modelcontext.h"
#include "platform/fake/fakesearchindex.h"
#include "syncthingpair.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

namespace {

const QString kFolder = QStringLiteral("snipvale");
constexpr int kRounds = 15;

QTextStream out(stdout);

void row(const QString &value)
{
    out << QStringLiteral("row: copy on A → visible on B | %1 | target ≤ 2 s beyond the scan\n").arg(value);
    out.flush();
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0 : values.at(values.size() / 2);
}

double slowest(const QList<double> &values)
{
    return values.isEmpty() ? 0 : *std::max_element(values.begin(), values.end());
}

// One computer: its store, clip service and mirror in the daemon's home, the folder where the application
// keeps it.
struct Computer : MirroredDevice
{
    explicit Computer(const QString &home)
        : MirroredDevice(home, makeRoot(home))
        , root(makeRoot(home))
    {
        mirror->start(service.get());
    }

    static QString makeRoot(const QString &home)
    {
        const QString root = home + QStringLiteral("/.local/share/snipvale/Sync");
        QDir().mkpath(root);
        return root;
    }

    bool holds(const QString &text) const
    {
        return service->mainContext()
                   ->countClips(ClipQuery::all().andWhere(QStringLiteral("text = ?"), {text}))
                   .value_or(0) > 0;
    }

    QString root;
};

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    FakeSearchIndex index;
    Spotlight::setIndex(&index);
    if (QStandardPaths::findExecutable(QStringLiteral("syncthing")).isEmpty()) {
        row(QStringLiteral("not measured: syncthing is not installed"));
        return 0;
    }
    QTemporaryDir dir;
    SyncthingPair pair;
    QString error = pair.start(dir.filePath(QStringLiteral("a")), dir.filePath(QStringLiteral("b")));
    Computer a(pair.a.home());
    Computer b(pair.b.home());
    if (error.isEmpty() && (!pair.shareFolder(kFolder, a.root, b.root) || !pair.waitInSync(kFolder)))
        error = QStringLiteral("the folder is not shared");
    if (!error.isEmpty()) {
        row(QStringLiteral("not measured: ") + error);
        return 1;
    }

    // A's export asks its daemon to look, as the application's wiring does; the call returns once the
    // daemon has scanned.
    QElapsedTimer round;
    double exportedAt = 0;
    QList<double> scanMs;
    QObject::connect(a.mirror.get(), &SyncFolderMirror::exported, [&] {
        exportedAt = round.nsecsElapsed() / 1e6;
        QElapsedTimer scan;
        scan.start();
        pair.a.scan(kFolder);
        scanMs << scan.nsecsElapsed() / 1e6;
    });

    QList<double> totalMs, exportMs, beyondMs;
    int lost = 0;
    for (int i = 0; i < kRounds; ++i) {
        CapturedClip clip;
        clip.text =
            QStringLiteral("copied on A, round %1 at %2").arg(i).arg(QDateTime::currentMSecsSinceEpoch());
        exportedAt = 0;
        round.start();
        a.service->ingest(clip);
        while (!b.holds(clip.text) && round.elapsed() < 30000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        if (!b.holds(clip.text) || exportedAt == 0) {
            ++lost;
            continue;
        }
        totalMs << round.nsecsElapsed() / 1e6;
        exportMs << exportedAt;
        beyondMs << totalMs.last() - scanMs.last();
        // The next copy comes after the import has settled, as copies a person makes do.
        QTest::qWait(1500);
    }
    row(QStringLiteral("%1 ms beyond the scan (median of %2; slowest %3 ms); the whole way %4 ms, of it the "
                       "export %5 ms after the copy (its wait for more saves included) and Syncthing's scan "
                       "%6 ms%7")
            .arg(median(beyondMs), 0, 'f', 0)
            .arg(beyondMs.size())
            .arg(slowest(beyondMs), 0, 'f', 0)
            .arg(median(totalMs), 0, 'f', 0)
            .arg(median(exportMs), 0, 'f', 0)
            .arg(median(scanMs), 0, 'f', 0)
            .arg(lost ? QStringLiteral("; %1 not seen within 30 s").arg(lost) : QString()));
    return 0;
}
