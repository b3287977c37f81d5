// Capture latency on a real X11 clipboard: from the moment xclip has the text until the clip is committed
// to the store file, over 50 copies (median and maximum); then the CPU time of an idle monitor over 60 s
// (BENCH_IDLE_SECONDS). Runs itself under the tests' private Xvfb when started without a display.
#include "capture/clipboardmonitor.h"
#include "clips/clipservice.h"
#include "clips/spotlightindex.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "model/storesaver.h"
#include "platform/clock.h"
#include "platform/fake/fakekeyvaluestore.h"
#include "platform/fake/fakesearchindex.h"
#include "platform/linux/x11pasteboard.h"
#include "platform/linux/x11workspace.h"

#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>

namespace {

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
        (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

void waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    while (!done() && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
}

} // namespace

int main(int argc, char *argv[])
{
    if (qEnvironmentVariableIsEmpty("DISPLAY") || qgetenv("QT_QPA_PLATFORM") == "offscreen") {
        if (qEnvironmentVariableIsSet("SNIPVALE_BENCH_X11"))
            return 1;
        qputenv("SNIPVALE_BENCH_X11", "1");
        qunsetenv("QT_QPA_PLATFORM");
        const QByteArray wrapper = SNIPVALE_WITH_X11;
        char *args[] = {const_cast<char *>(wrapper.constData()), argv[0], nullptr};
        execv(args[0], args);
        return 1;
    }
    qputenv("QT_QPA_PLATFORM", "xcb");
    QGuiApplication app(argc, argv);
    QTextStream out(stdout);
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("config")));
    Defaults::setStandard(&defaults);
    FakeKeyValueStore kvs;
    SettingsStore settings(&defaults, &kvs, Clock::system());
    SettingsStore::setShared(&settings);
    FakeSearchIndex index;
    Spotlight::setIndex(&index);
    const QString path = dir.filePath(QStringLiteral("data/SnipvaleData.sqlite"));
    ClipService::Options serviceOptions;
    serviceOptions.store = ModelStore::openFile(path, nullptr);
    serviceOptions.settings = &settings;
    ClipService service(serviceOptions);
    ClipService::setShared(&service);

    X11Pasteboard board;
    X11Workspace workspace;
    ClipboardMonitor::Options options;
    options.pasteboard = &board;
    options.workspace = &workspace;
    options.clock = Clock::system();
    options.settings = &settings;
    options.defaults = &defaults;
    options.didCopy = [](const ClipItem &) {
    };
    options.addToQueue = [](const ClipItem &) {
    };
    options.showMessage = [](const QString &, const QString &) {
    };
    ClipboardMonitor monitor(options);
    monitor.start();
    int stored = 0;
    QObject::connect(&monitor, &ClipboardMonitor::captureFinished, [&](const std::optional<ClipItem> &item) {
        if (item)
            ++stored;
    });

    const int kCopies = 50;
    QList<double> times;
    QList<QProcess *> owners;
    for (int i = 0; i < kCopies; ++i) {
        auto *copy = new QProcess;
        copy->start(QStringLiteral("xclip"),
                    {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i")});
        copy->waitForStarted();
        copy->write(QStringLiteral("capture latency sample %1").arg(i).toUtf8());
        QElapsedTimer latency;
        copy->closeWriteChannel();
        latency.start();
        owners << copy;
        const int before = stored;
        waitUntil(
            [&] {
                return stored > before && !service.saver()->savePending() &&
                    !service.mainContext()->hasChanges();
            },
            5000);
        times << latency.nsecsElapsed() / 1e6;
        QTimer::singleShot(20, &app,
                           &QCoreApplication::quit); // xclip settles before the next owner takes over
        app.exec();
    }
    std::sort(times.begin(), times.end());
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
    db.setDatabaseName(path);
    db.open();
    QSqlQuery count(db);
    count.exec(QStringLiteral("SELECT COUNT(*) FROM clips"));
    count.next();
    out << "capture latency over " << kCopies << " copies: median " << times[kCopies / 2] << " ms, max "
        << times.last() << " ms; clips in the store file: " << count.value(0).toInt()
        << " (target median < 30 ms)" << Qt::endl;

    const int idleSeconds = qEnvironmentVariableIsSet("BENCH_IDLE_SECONDS")
        ? qEnvironmentVariableIntValue("BENCH_IDLE_SECONDS")
        : 60;
    const double cpuBefore = cpuSeconds();
    QTimer::singleShot(idleSeconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    out << "idle CPU over " << idleSeconds << " s: " << (cpuSeconds() - cpuBefore)
        << " s (target < 0.3 s over 60 s)" << Qt::endl;
    for (QProcess *p : owners) {
        p->kill();
        p->waitForFinished();
        delete p;
    }
    return 0;
}
