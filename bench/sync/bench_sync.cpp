// The store's mirror in the sync folder: what an export costs the main thread per capture, what importing a
// peer's 10,000 and 100,000 clips takes (time, peak resident memory, longest main-thread stall), and how big
// the folder is against the store once the journal was compacted. Each import runs in a process of its own,
// so that its peak memory is its own. Prints figures only; BENCH_SYNC_SIZES overrides the import sizes
// ("10000,100000").
#include "../support/benchsettings.h"
#include "../support/busymeter.h"
#include "../support/mirroreddevice.h"
#include "../support/procstatus.h"
#include "clips/clipservice.h"
#include "clips/spotlightindex.h"
#include "clips/syncfoldermirror.h"
#include "model/modelcontainer.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/syncexchange.h"
#include "model/syncfolder.h"
#include "platform/fake/fakesearchindex.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QFutureWatcher>
#include <QGuiApplication>
#include <QLocale>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

#include <time.h>

namespace {

QTextStream out(stdout);
const QLocale kC(QLocale::English);

void row(const QString &figure, qint64 clips, const QString &value, const QString &target)
{
    out << QStringLiteral("row: %1 | %2 clips | %3 | target %4\n")
               .arg(figure, kC.toString(clips), value, target);
    out.flush();
}

void settle(const std::function<bool()> &done, qint64 limitMs = 1'800'000)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < limitMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

qint64 bytesBelow(const QString &root)
{
    qint64 bytes = 0;
    QDirIterator it(root, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        it.next();
        bytes += it.fileInfo().size();
    }
    return bytes;
}

qint64 storeBytes(const QString &path)
{
    qint64 bytes = 0;
    for (const char *suffix : {"", "-wal"})
        bytes += QFileInfo(path + QLatin1String(suffix)).size();
    return bytes;
}

ClipItem clipNumber(int i, const QDateTime &start)
{
    ClipItem clip;
    clip.createdAt = clip.lastUsedAt = start.addSecs(i);
    clip.text = QStringLiteral("clip %1 with a few words of text in it, as copies have").arg(i);
    clip.contentHash = QString::number(i);
    clip.sourceApp = QStringLiteral("Editor");
    clip.deviceName = QStringLiteral("peer");
    // One in fifty has a picture's thumbnail, as a history of copies has.
    if (i % 50 == 0)
        clip.thumbData = QByteArray(8 * 1024, char('a' + i % 26));
    return clip;
}

// A peer's store of n clips, written out to the folder at root as the peer's mirror would.
QUuid writePeer(const QString &folder, const QString &root, int n)
{
    const QString path = folder + QStringLiteral("/peer/SnipvaleData.sqlite");
    auto store = ModelStore::openFile(path, nullptr);
    {
        auto context = store->newContext();
        const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-30);
        for (int i = 0; i < n; ++i) {
            ClipItem clip = clipNumber(i, start);
            context->insert(clip);
            if (i % 5000 == 4999)
                context->save();
        }
        context->save();
    }
    const QUuid device = SyncFolder::deviceIdFor(path);
    SyncFolder(root, device).prepare(nullptr);
    const auto result = SyncExchange::exportChanges(store, root, device, QStringLiteral("peer"),
                                                    QDateTime::currentMSecsSinceEpoch());
    if (!result.ok)
        qFatal("the peer's export failed: %s", qUtf8Printable(result.error));
    store->close(5000);
    return device;
}

using Device = MirroredDevice;

// One import of a peer's n clips, in this process: time, peak memory, longest stall.
int importChild(int n)
{
    QTemporaryDir dir;
    const QString root = dir.filePath(QStringLiteral("Sync"));
    QDir().mkpath(root);
    writePeer(dir.path(), root, n);
    Device device(dir.path(), root);
    // The peak from here on is the import's.
    QFile clear(QStringLiteral("/proc/self/clear_refs"));
    if (clear.open(QIODevice::WriteOnly))
        clear.write("5");
    clear.close();
    const qint64 rssBefore = procStatusKiB("VmRSS:");

    bool finished = false;
    QObject::connect(device.mirror.get(), &SyncFolderMirror::importFinished,
                     [&finished] { finished = true; });
    BusyMeter busy;
    QElapsedTimer elapsed;
    busy.start();
    elapsed.start();
    device.mirror->start(device.service.get());
    settle([&] { return finished; });
    const qint64 ms = elapsed.elapsed();
    const double stall = busy.stopMs();
    const qint64 peak = procStatusKiB("VmHWM:");
    const qint64 count = device.service->mainContext()->countClips(ClipQuery()).value_or(-1);
    if (count != n)
        qFatal("the import brought %lld clips of %d", count, n);
    row(QStringLiteral("import from a peer: time"), n, QStringLiteral("%1 ms").arg(kC.toString(ms)),
        QStringLiteral("printed"));
    row(QStringLiteral("import from a peer: peak resident memory"), n,
        QStringLiteral("%1 MiB (%2 MiB before)").arg(peak / 1024).arg(rssBefore / 1024),
        QStringLiteral("printed"));
    row(QStringLiteral("import from a peer: longest main-thread stall"), n,
        QStringLiteral("%1 ms (%2 turns over 16 ms)").arg(stall, 0, 'f', 1).arg(busy.overFrame()),
        QStringLiteral("16 ms"));
    return 0;
}

qint64 threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

// Captures on two stores side by side, one mirrored and one not, in turns (which goes first alternates),
// each turn once the mirrored store's export has ended: the capture's latency either way, and the main
// thread's own time from a capture's end to its export's end (the timer, the hand-over to the pass's thread
// and the answer), which the main thread spends waiting otherwise.
void exportCost(const QString &folder)
{
    const int captures = 100;
    // Shorter than the app's, so that the benchmark does not take minutes; the export's work is the same.
    const int exportDelayMs = 100;
    auto make = [&](const QString &name) {
        const QString root = folder + QLatin1Char('/') + name + QStringLiteral("-Sync");
        QDir().mkpath(root);
        return std::make_unique<Device>(folder + QLatin1Char('/') + name, root);
    };
    auto mirrored = make(QStringLiteral("mirrored"));
    auto plain = make(QStringLiteral("plain"));
    // The plain store has no outbox triggers either: the store's own part of an export is counted too.
    ModelContext &context = *plain->service->mainContext();
    for (const char *table : {"clips", "pinboards", "user_transforms", "snippets"}) {
        for (const char *event : {"insert", "update", "delete"})
            context.execute(QStringLiteral("DROP TRIGGER sync_out_%1_%2").arg(table, event));
    }
    for (const char *event : {"insert", "update"})
        context.execute(QStringLiteral("DROP TRIGGER sync_out_clip_data_%1").arg(event));
    context.save();
    mirrored->mirror->setExportDelay(exportDelayMs);
    mirrored->mirror->start(mirrored->service.get());
    settle([&] { return mirrored->mirror->isIdle(); }, 10'000);

    auto capture = [](Device &device, int i) {
        CapturedClip clip;
        clip.kind = ClipKind::Text;
        clip.text = QStringLiteral("capture %1 of the export's cost").arg(i);
        QElapsedTimer t;
        t.start();
        QFuture<std::optional<IngestResult>> ingest = device.service->ingest(clip);
        QEventLoop loop;
        QFutureWatcher<std::optional<IngestResult>> watcher;
        QObject::connect(&watcher, &QFutureWatcherBase::finished, &loop, &QEventLoop::quit);
        watcher.setFuture(ingest);
        if (!ingest.isFinished())
            loop.exec();
        device.service->saveNow();
        return t.nsecsElapsed() / 1e6;
    };
    QList<double> without;
    QList<double> with;
    double exportCpuMs = 0;
    for (int i = 0; i < captures; ++i) {
        if (i % 2 == 0) {
            without << capture(*plain, i);
            with << capture(*mirrored, i);
        } else {
            with << capture(*mirrored, i);
            without << capture(*plain, i);
        }
        // The main thread sleeps in the loop until the export has ended; what it spends is the export's.
        const qint64 cpu = threadCpuNs();
        QEventLoop wait;
        QObject::connect(mirrored->mirror.get(), &SyncFolderMirror::exportFinished, &wait, &QEventLoop::quit);
        QTimer::singleShot(10'000, &wait, &QEventLoop::quit);
        wait.exec();
        exportCpuMs += (threadCpuNs() - cpu) / 1e6;
    }
    auto median = [](QList<double> values) {
        std::sort(values.begin(), values.end());
        return values.at(values.size() / 2);
    };
    row(QStringLiteral("capture latency without the mirror (median)"), captures,
        QStringLiteral("%1 ms").arg(median(without), 0, 'f', 2), QStringLiteral("printed"));
    row(QStringLiteral("capture latency with the mirror (median)"), captures,
        QStringLiteral("%1 ms").arg(median(with), 0, 'f', 2), QStringLiteral("unchanged within noise"));
    row(QStringLiteral("export: main-thread cost per capture"), captures,
        QStringLiteral("%1 ms").arg(exportCpuMs / captures, 0, 'f', 3), QStringLiteral("1 ms"));
}

// The folder against the store after every clip was edited twice and the journal compacted.
void folderSize(const QString &folder, int n)
{
    const QString root = folder + QStringLiteral("/size-Sync");
    QDir().mkpath(root);
    const QString path = folder + QStringLiteral("/size/SnipvaleData.sqlite");
    auto store = ModelStore::openFile(path, nullptr);
    const QUuid device = SyncFolder::deviceIdFor(path);
    SyncFolder(root, device).prepare(nullptr);
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-30);
    qint64 wall = QDateTime::currentMSecsSinceEpoch();
    auto context = store->newContext();
    for (int i = 0; i < n; ++i) {
        ClipItem clip = clipNumber(i, start);
        context->insert(clip);
    }
    context->save();
    for (int round = 0; round < 3; ++round) {
        if (round > 0) {
            const auto clips = context->fetchClips(ClipQuery::all()).value_or(QList<ClipItem>());
            for (ClipItem clip : clips) {
                clip.useCount += 1;
                context->update(clip);
            }
            context->save();
        }
        const auto result = SyncExchange::exportChanges(store, root, device, QStringLiteral("bench"), ++wall);
        if (!result.ok)
            qFatal("the export failed: %s", qUtf8Printable(result.error));
    }
    context->checkpoint();
    const double storeMiB = storeBytes(path) / 1048576.0;
    const double folderMiB = bytesBelow(root) / 1048576.0;
    row(QStringLiteral("folder size after compaction (store %1 MiB)").arg(storeMiB, 0, 'f', 1), n,
        QStringLiteral("%1 MiB, %2 × the store")
            .arg(folderMiB, 0, 'f', 1)
            .arg(folderMiB / storeMiB, 0, 'f', 2),
        QStringLiteral("about 2 × the store"));
    context.reset();
    store->close(5000);
}

} // namespace

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    FakeSearchIndex index;
    Spotlight::setIndex(&index);
    const QStringList args = app.arguments();
    if (args.size() == 3 && args.at(1) == QLatin1String("--import"))
        return importChild(args.at(2).toInt());

    out << QStringLiteral("== the store's mirror in the sync folder\n");
    {
        QTemporaryDir dir;
        exportCost(dir.path());
    }
    const QString sizes = qEnvironmentVariable("BENCH_SYNC_SIZES", QStringLiteral("10000,100000"));
    for (const QString &size : sizes.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedChannels);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--import"), size.trimmed()});
        child.waitForFinished(-1);
        if (child.exitCode() != 0)
            out << QStringLiteral("  the import of %1 clips failed\n").arg(size);
    }
    {
        QTemporaryDir dir;
        folderSize(dir.path(), sizes.split(QLatin1Char(',')).last().trimmed().toInt());
    }
    return 0;
}
