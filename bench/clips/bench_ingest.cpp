// Ingest of 20,000 generated text clips (a tenth of them repeats) into a file store: clips per second, the
// median and 99th-percentile time per ingest, the longest main-thread stall, the store's size and the
// write-ahead log's: its largest size during the run (the file only shrinks when the log is cut back) and
// its size at the end.
#include "../support/benchsettings.h"
#include "clips/clipservice.h"
#include "clips/spotlightindex.h"
#include "model/defaults.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "platform/clock.h"
#include "platform/fake/fakesearchindex.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    // Declared before the service, so it is destroyed after it: the directory is removed once the
    // service that uses the store in it is gone.
    QTemporaryDir dir;
    BenchSettings bench(dir.path());
    // Unset, zero or non-numeric values all read as 0 and fall back to 5000; a negative one is
    // passed on.
    bench.setHistoryLimit(
        qEnvironmentVariableIntValue("BENCH_LIMIT") ? qEnvironmentVariableIntValue("BENCH_LIMIT") : 5000);
    FakeSearchIndex index;
    Spotlight::setIndex(&index);
    const QString path = dir.filePath(QStringLiteral("data/SnipvaleData.sqlite"));
    ClipService::Options options;
    options.store = ModelStore::openFile(path, nullptr);
    options.settings = &bench.settings;
    ClipService service(options);

    // The longest gap between ticks of a 1 ms timer is the longest time the main thread was busy.
    QElapsedTimer tick;
    qint64 longestStall = 0;
    QTimer heartbeat;
    heartbeat.setInterval(1);
    // restart() returns the milliseconds since the last tick and begins the next gap. Ticks arrive
    // only while events are processed, so building a clip's text between two ingests counts
    // towards a gap as well.
    QObject::connect(&heartbeat, &QTimer::timeout,
                     [&] { longestStall = std::max(longestStall, tick.restart()); });
    // Must run before the first tick, since restart() on a timer that was never started is
    // undefined.
    tick.start();
    heartbeat.start();

    const int kClips = qEnvironmentVariableIntValue("BENCH_CLIPS")
        ? qEnvironmentVariableIntValue("BENCH_CLIPS")
        : 20000;
    const QStringList words{"alpha",
                            "beta",
                            "gamma",
                            "delta",
                            "lorem",
                            "ipsum",
                            "dolor",
                            "sit",
                            "amet",
                            "quux",
                            "https://example.org/page?id=3",
                            "let x = 42;",
                            "#12A37F",
                            "person@example.org"};
    // The global generator is seeded differently in each process, so the texts vary from run to
    // run.
    auto *rng = QRandomGenerator::global();
    QStringList made;
    QList<double> times;
    times.reserve(kClips);
    const QString wal = path + QStringLiteral("-wal");
    qint64 largestLog = 0;
    QElapsedTimer total;
    total.start();
    for (int i = 0; i < kClips; ++i) {
        QString text;
        // Indexes 9, 19, 29 and so on reuse an earlier text: 2,000 of 20,000. Only new texts are
        // added to the list, so a repeat is drawn evenly from the distinct ones.
        if (i % 10 == 9 && !made.isEmpty()) {
            text = made.at(int(rng->bounded(qsizetype(made.size()))));
        } else {
            const int n = 2 + int(rng->bounded(30));
            for (int w = 0; w < n; ++w)
                text += words.at(int(rng->bounded(qsizetype(words.size())))) + QLatin1Char(' ');
            // The index at the end makes each new text unique even when the words match, as in
            // "sit amet 17" and "sit amet 18"; the repeats are then the only duplicates.
            text += QString::number(i);
            made << text;
        }
        CapturedClip clip;
        clip.text = text;
        clip.sourceApp = QStringLiteral("Bench");
        QElapsedTimer one;
        one.start();
        auto future = service.ingest(clip);
        // One ingest is in flight at a time, and its time runs until the loop sees it finished.
        // Processing events here is also what lets the heartbeat tick.
        while (!future.isFinished())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        times << one.nsecsElapsed() / 1e6;
        // Sampled outside the per-ingest time but inside the total. A peak between two samples can
        // be missed; a log that does not exist yet counts as 0.
        if (i % 50 == 0)
            largestLog = std::max(largestLog, QFileInfo(wal).size());
    }
    // Taken before the final save, so the rate leaves that save out but includes making the texts.
    const double seconds = total.nsecsElapsed() / 1e9;
    service.saveNow();
    // Measured while the store is still open, because SQLite normally deletes the log when the
    // last connection closes.
    const qint64 logAtEnd = QFileInfo(wal).size();
    largestLog = std::max(largestLog, logAtEnd);
    std::sort(times.begin(), times.end());
    // Adds up each file directly in the store's directory, so the log is part of the reported
    // size.
    qint64 storeBytes = 0;
    QDirIterator files(QFileInfo(path).absolutePath(), QDir::Files);
    while (files.hasNext())
        storeBytes += QFileInfo(files.next()).size();

    out << QString::asprintf("ingested %d clips in %.2f s: %.0f clips/s (target >= 2000)\n", kClips, seconds,
                             kClips / seconds);
    // Needs the sorted times. With 20,000 of them the median is at index 10,000 and the 99th
    // percentile at 19,800; multiplying before dividing keeps the integer division from giving 0.
    out << QString::asprintf(
        "per ingest: median %.3f ms, 99th percentile %.3f ms (target < 5 ms), max %.3f ms\n",
        times.at(times.size() / 2), times.at(times.size() * 99 / 100), times.last());
    out << QString::asprintf("longest main-thread stall: %lld ms\n", longestStall);
    out << QString::asprintf("store size: %.1f MB\n", storeBytes / 1e6);
    out << QString::asprintf("write-ahead log: largest %.1f MB, at the end %.1f MB\n", largestLog / 1e6,
                             logAtEnd / 1e6);
    out.flush();
    // The index is a local of main, so the pointer to it is withdrawn while the object still
    // exists.
    Spotlight::setIndex(nullptr);
    Defaults::setStandard(nullptr);
    return 0;
}
