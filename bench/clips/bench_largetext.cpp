// Copies of very long texts (50 MB and 200 MB, BENCH_LARGE_MB="50,200"): the longest time the main thread
// is busy while the ingest stores a new one and refreshes it when copied again, how long each takes, and
// the peak resident memory. The store keeps the whole text; the target is a main thread that never stops
// for more than a moment.
#include "../support/benchsettings.h"
#include "../support/busymeter.h"
#include "../support/procstatus.h"
#include "clips/clipservice.h"
#include "clips/spotlightindex.h"
#include "model/defaults.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "platform/clock.h"
#include "platform/fake/fakesearchindex.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <QTemporaryDir>
#include <QTextStream>

int main(int argc, char *argv[])
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    BenchSettings bench(dir.path());
    FakeSearchIndex index;
    Spotlight::setIndex(&index);
    ClipService::Options options;
    options.store = ModelStore::openFile(dir.filePath(QStringLiteral("data/SnipvaleData.sqlite")), nullptr);
    options.settings = &bench.settings;
    ClipService service(options);

    QList<int> sizes{50, 200};
    if (qEnvironmentVariableIsSet("BENCH_LARGE_MB")) {
        sizes.clear();
        for (const QString &n : qEnvironmentVariable("BENCH_LARGE_MB").split(QLatin1Char(',')))
            sizes << n.toInt();
    }
    for (int megabytes : sizes) {
        QString text = QStringLiteral(
                           "A long log line with a link https://example.org/?utm_source=x&id=1 and more\n")
                           .repeated(megabytes * 1024 * 1024 / 76);
        text += QString::number(megabytes);
        for (const char *pass : {"new", "copied again"}) {
            CapturedClip clip;
            clip.kind = ClipKind::Text;
            clip.text = text;
            BusyMeter busy;
            QElapsedTimer elapsed;
            elapsed.start();
            busy.start();
            auto future = service.ingest(clip);
            while (!future.isFinished())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
            // The save the ingest asked for runs on the next turn.
            QCoreApplication::processEvents();
            const double longest = busy.stopMs();
            out << QStringLiteral(
                       "%1 MB text, %2: main thread busy at most %3 ms (target: a moment, <= 50 ms); "
                       "done in %4 ms; peak resident memory %5 MB")
                       .arg(megabytes)
                       .arg(QLatin1String(pass))
                       .arg(longest, 0, 'f', 1)
                       .arg(elapsed.elapsed())
                       .arg(procStatusKiB("VmHWM:") / 1024.0, 0, 'f', 0)
                << Qt::endl;
        }
    }
    return 0;
}
