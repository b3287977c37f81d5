// The launch prune of a large history: 10,000 and 100,000 clips (BENCH_PRUNE_CLIPS, comma-separated) of which
// all but the newest 5,000 (the default limit) go. Prints how long the main thread is busy at most while the
// prune runs, how long it takes in all, and how long the copies made meanwhile, one every quarter second,
// wait to be stored. The store's search index is built first, as the app builds it at launch, so that every
// delete also leaves the index.
#include "../support/benchsettings.h"
#include "../support/busymeter.h"
#include "../support/procstatus.h"
#include "clips/clipservice.h"
#include "clips/spotlightindex.h"
#include "library/searchindexstatus.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "platform/clock.h"
#include "platform/fake/fakesearchindex.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

namespace {

// Only printed beside the measured figures: a slower copy fails nothing.
constexpr qint64 kTargetCopyMs = 50;

// Fills a fresh store, builds its index, starts the prune and then turns the event loop by hand
// until the count has come down and each copy has been answered. The store lives in a temporary
// folder, so sizes share no clips.
void runSize(int clips, QCoreApplication &app, QTextStream &out)
{
    QTemporaryDir dir;
    BenchSettings bench(dir.path());
    auto store = ModelStore::openFile(dir.filePath(QStringLiteral("data/SnipvaleData.sqlite")), nullptr);
    {
        auto context = store->newContext();
        const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-30);
        for (int i = 0; i < clips; ++i) {
            ClipItem clip;
            // Clip i was last used i seconds after a point 30 days back, so a higher number is a
            // newer clip. Even 100,000 clips span less than 28 hours, which leaves all of them
            // older than the copies made during the prune.
            clip.createdAt = clip.lastUsedAt = start.addSecs(i);
            clip.text = QStringLiteral("clip %1 with a few words of text in it, as copies have").arg(i);
            // The running number gives each generated clip a hash of its own.
            clip.contentHash = QString::number(i);
            // One clip in fifty carries an 8 KiB thumbnail: 200 of 10,000 clips, 2,000 of 100,000.
            if (i % 50 == 0)
                clip.thumbData = QByteArray(8 * 1024, 'x');
            context->insert(clip);
            if (i % 5000 == 4999)
                context->save();
        }
        // Stores the rest when the size is no multiple of 5,000; 12,000 clips leave 2,000 for this
        // save.
        context->save();
    }
    QElapsedTimer indexing;
    indexing.start();
    SearchIndexStatus::ensure(store);
    // Waits ten minutes at most. The run goes on either way, so the printed line must be read to
    // know whether the deletes had a finished index to work on.
    SearchIndexStatus::waitForIdle(600'000);
    out << QStringLiteral("search index %1 in %2 s\n")
               .arg(SearchIndexStatus::isReady(*store) ? QStringLiteral("built")
                                                       : QStringLiteral("NOT built"))
               .arg(indexing.elapsed() / 1000.0, 0, 'f', 1);
    out.flush();
    ClipService::Options options;
    options.store = store;
    options.settings = &bench.settings;
    ClipService service(options);
    auto reader = store->newContext();
    const qint64 limit = bench.settings.prefs().historyLimit;

    BusyMeter busy;
    QElapsedTimer elapsed;
    elapsed.start();
    // Started before the prune is called, so that the part of it that runs inside the call counts
    // too.
    busy.start();
    service.prune();
    // Copies made while the prune runs, one every quarter second from a tenth of a second in.
    QList<double> copies;
    int pending = 0;
    bool pruned = false;
    QTimer copier;
    copier.setInterval(250);
    int made = 0;
    auto copy = [&] {
        // The timer still ticks while the last copies are awaited; a new copy then would only
        // prolong the wait.
        if (pruned)
            return;
        CapturedClip clip;
        clip.text = QStringLiteral("copied during the prune %1").arg(++made);
        // Shared with the continuation, which runs after this function has returned.
        auto waited = std::make_shared<QElapsedTimer>();
        waited->start();
        ++pending;
        // Naming the application as context runs the continuation on the main thread, so the list
        // and the counter need no lock. Both are captured by reference, which holds because the
        // loop below does not end while a copy is pending.
        service.ingest(clip).then(&app, [&copies, &pending, waited](std::optional<IngestResult>) {
            copies << waited->nsecsElapsed() / 1e6;
            --pending;
        });
    };
    QObject::connect(&copier, &QTimer::timeout, &app, copy);
    QTimer::singleShot(100, &app, [&] {
        copy();
        copier.start();
    });
    while (!pruned || pending > 0 || copies.isEmpty()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // One clip above the limit is let pass, so 5,001 is enough for a limit of 5,000. Once set,
        // the flag stays set, and the count is not read again.
        pruned = pruned || reader->countClips(ClipQuery()).value_or(0) <= limit + 1;
    }
    copier.stop();
    const double longest = busy.stopMs();
    // Sorted for the two figures below: the middle element is the median (the upper one of an even
    // number) and the last is the worst.
    std::sort(copies.begin(), copies.end());
    out << QStringLiteral(
               "prune of %1 clips to %2: main thread busy at most %3 ms (target: a moment); done in "
               "%4 ms; %5 copies made meanwhile stored in %6 ms median, %7 ms at worst; peak resident "
               "memory %8 MB")
               .arg(clips)
               .arg(limit)
               .arg(longest, 0, 'f', 1)
               .arg(elapsed.elapsed())
               .arg(copies.size())
               .arg(copies.at(copies.size() / 2), 0, 'f', 1)
               .arg(copies.last(), 0, 'f', 1)
               .arg(procStatusKiB("VmHWM:") / 1024.0, 0, 'f', 0)
        << Qt::endl;
    out << QStringLiteral(
               "row: a copy during the launch prune to %1 | %2 clips | %3 ms at worst (median %4 ms, "
               "%5 copies) | target <= %6 ms")
               .arg(QLocale(QLocale::English).toString(limit), QLocale(QLocale::English).toString(clips))
               .arg(copies.last(), 0, 'f', 1)
               .arg(copies.at(copies.size() / 2), 0, 'f', 1)
               .arg(copies.size())
               .arg(kTargetCopyMs)
        << Qt::endl;
}

} // namespace

int main(int argc, char *argv[])
{
    // Must be set before the application object is made, which picks its platform plugin then; no
    // display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    FakeSearchIndex index;
    Spotlight::setIndex(&index);
    const QString sizes = qEnvironmentVariable("BENCH_PRUNE_CLIPS", QStringLiteral("10000,100000"));
    // The sizes run in one process, and the peak memory printed is the process's, so a later size
    // also carries the peak of the earlier ones.
    for (const QString &size : sizes.split(QLatin1Char(','), Qt::SkipEmptyParts))
        runSize(size.trimmed().toInt(), app, out);
    // The index is a local of this function, so the global pointer to it is cleared before it
    // goes.
    Spotlight::setIndex(nullptr);
    return 0;
}
