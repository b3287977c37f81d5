// The launch prune of a large history: 100,000 clips (BENCH_PRUNE_CLIPS) of which all but the newest 5,000
// (the default limit) go. Prints how long the main thread is busy at most while the prune runs, how long it
// takes in all, and how long a copy made meanwhile waits to be stored. The store's search index is built
// first, as the app builds it at launch, so that every delete also leaves the index.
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

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    BenchSettings bench(dir.path());
    FakeSearchIndex index;
    Spotlight::setIndex(&index);
    const int clips = qEnvironmentVariableIsSet("BENCH_PRUNE_CLIPS")
        ? qEnvironmentVariableIntValue("BENCH_PRUNE_CLIPS")
        : 100'000;
    auto store = ModelStore::openFile(dir.filePath(QStringLiteral("data/SnipvaleData.sqlite")), nullptr);
    {
        auto context = store->newContext();
        const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-30);
        for (int i = 0; i < clips; ++i) {
            ClipItem clip;
            clip.createdAt = clip.lastUsedAt = start.addSecs(i);
            clip.text = QStringLiteral("clip %1 with a few words of text in it, as copies have").arg(i);
            clip.contentHash = QString::number(i);
            if (i % 50 == 0)
                clip.thumbData = QByteArray(8 * 1024, 'x');
            context->insert(clip);
            if (i % 5000 == 4999)
                context->save();
        }
        context->save();
    }
    QElapsedTimer indexing;
    indexing.start();
    SearchIndexStatus::ensure(store);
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
    busy.start();
    service.prune();
    // A copy made while the prune runs, half a second in.
    qint64 copyWaitedMs = -1;
    QTimer::singleShot(500, &app, [&] {
        CapturedClip copy;
        copy.text = QStringLiteral("copied during the prune");
        QElapsedTimer waited;
        waited.start();
        service.ingest(copy).then(
            &app, [&copyWaitedMs, waited](std::optional<IngestResult>) { copyWaitedMs = waited.elapsed(); });
    });
    while (reader->countClips(ClipQuery()).value_or(0) > limit + 1 || copyWaitedMs < 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double longest = busy.stopMs();
    out << QStringLiteral(
               "prune of %1 clips to %2: main thread busy at most %3 ms (target: a moment); done in "
               "%4 ms; a copy made meanwhile stored in %5 ms; peak resident memory %6 MB")
               .arg(clips)
               .arg(limit)
               .arg(longest, 0, 'f', 1)
               .arg(elapsed.elapsed())
               .arg(copyWaitedMs)
               .arg(procStatusKiB("VmHWM:") / 1024.0, 0, 'f', 0)
        << Qt::endl;
    return 0;
}
