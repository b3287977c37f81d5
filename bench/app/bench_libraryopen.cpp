// The Library opened by its hot key in the running application, at 10,000 and 100,000 clips: each start a
// fresh process under the tests' private Xvfb, left idle a few seconds after its launch, then Alt+Super+L
// pressed through xdotool; the time from the key's press reaching the application to the window mapped and
// to its first frame with cards drawn and on the screen (and, beside it, from xdotool's start). Starts in
// turns over the stores, so a busy moment of the machine falls on both alike; medians and ranges. Prints
// figures only.
//
// SNIPVALE_BENCH_ROUNDS: starts per store (5). SNIPVALE_BENCH_COMPARE=<another build of this benchmark>:
// each start of this build followed by one of that build's on the same store, figures of both.
// SNIPVALE_BENCH_PERF=<file>: perf records each start's process from just before the key to the painted frame
// (one round is then enough).
#include "app/appdelegate.h"
#include "app/launchapp.h"
#include "library/ui/clipgridview.h"
#include "model/clipitem.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "views/cliplistmodel.h"

#include "../../tests/support/privatehome.h"
#include "../support/appfiles.h"
#include "../support/procstatus.h"
#include "../support/underx11.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <xcb/xcb.h>

#include <csignal>
#include <unistd.h>

#include <algorithm>

namespace {

// Long enough for the launch's prune check, the panel made while idle and the first indexing to settle, and
// past the memory trim five seconds after the launch's work.
constexpr int kIdleBeforeKeyMs = 8000;

bool makeStore(const QString &home, int count)
{
    QString error;
    auto store = openAppStore(home, &error);
    if (!store)
        return false;
    auto context = store->newContext();
    const QStringList words{"alpha",   "report", "invoice", "https://example.org/page",
                            "deploy",  "notes",  "#12A37F", "someone@example.org",
                            "kitchen", "garden"};
    auto *rng = QRandomGenerator::global();
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < count; ++i) {
        ClipItem clip;
        const int length = 20 + int(rng->bounded(300));
        while (clip.text.size() < length)
            clip.text += words.at(int(rng->bounded(qsizetype(words.size())))) + u' ';
        clip.sourceApp = i % 3 ? QStringLiteral("Editor") : QStringLiteral("Browser");
        clip.lastUsedAt = clip.createdAt = now.addSecs(-qint64(rng->bounded(300 * 24 * 3600)));
        context->insert(clip);
        if ((i + 1) % 5000 == 0 && !context->save(&error))
            return false;
    }
    if (!context->save(&error))
        return false;
    context.reset();
    store->close(60'000);
    return writeAppSettings(home, true);
}

// Watches the whole application for the Library's window being exposed and for a paint of a card grid
// with clips in it; a zero timer queued during that paint runs once the frame went to the screen.
class OpenWatcher : public QObject, public QAbstractNativeEventFilter
{
public:
    // From the start of xdotool, and from the key's press reaching the application (xdotool's own start
    // left out).
    QElapsedTimer sinceXdotool;
    QElapsedTimer sinceKey;
    double mappedMs = -1;
    double paintedMs = -1;
    double fromXdotoolMs = -1;
    qint64 idleRssKiB = 0;
    std::function<void()> done;

protected:
    static bool isLibrary(QWindow *window)
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (widget->windowHandle() == window)
                return widget->findChild<ClipGridView *>() != nullptr;
        }
        return false;
    }

    bool nativeEventFilter(const QByteArray &eventType, void *message, qintptr *) override
    {
        if (sinceKey.isValid() || !sinceXdotool.isValid() || eventType != "xcb_generic_event_t")
            return false;
        if ((static_cast<xcb_generic_event_t *>(message)->response_type & ~0x80) == XCB_KEY_PRESS)
            sinceKey.start();
        return false;
    }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (paintedMs >= 0 || !sinceKey.isValid())
            return false;
        if (event->type() == QEvent::Expose && mappedMs < 0) {
            auto *window = qobject_cast<QWindow *>(watched);
            if (window && window->isExposed() && isLibrary(window))
                mappedMs = sinceKey.nsecsElapsed() / 1e6;
        } else if (event->type() == QEvent::Paint && !m_queued) {
            auto *viewport = qobject_cast<QWidget *>(watched);
            auto *grid = viewport ? qobject_cast<ClipGridView *>(viewport->parentWidget()) : nullptr;
            if (grid && grid->viewport() == viewport && grid->clipModel() &&
                grid->clipModel()->rowCount() > 0) {
                m_queued = true;
                QTimer::singleShot(0, this, [this] {
                    paintedMs = sinceKey.nsecsElapsed() / 1e6;
                    fromXdotoolMs = sinceXdotool.nsecsElapsed() / 1e6;
                    if (done)
                        done();
                });
            }
        }
        return false;
    }

private:
    bool m_queued = false;
};

int runApplication(int argc, char **argv)
{
    LaunchHooks hooks;
    hooks.launched = [](AppDelegate *delegate) {
        QTimer::singleShot(kIdleBeforeKeyMs, delegate, [delegate] {
            auto *watcher = new OpenWatcher;
            watcher->idleRssKiB = procStatusKiB("VmRSS:");
            qApp->installEventFilter(watcher);
            qApp->installNativeEventFilter(watcher);
            auto *perf = new QProcess(delegate);
            const QString perfFile = qEnvironmentVariable("SNIPVALE_BENCH_PERF");
            if (!perfFile.isEmpty()) {
                perf->start(QStringLiteral("perf"),
                            {QStringLiteral("record"), QStringLiteral("--call-graph=dwarf"),
                             QStringLiteral("-F"), QStringLiteral("4000"), QStringLiteral("-o"), perfFile,
                             QStringLiteral("-t"), QString::number(getpid())});
                perf->waitForStarted();
                QThread::msleep(800);
            }
            watcher->done = [watcher, perf] {
                if (perf->state() != QProcess::NotRunning) {
                    ::kill(pid_t(perf->processId()), SIGINT);
                    perf->waitForFinished(30'000);
                }
                QFile figure(qEnvironmentVariable("SNIPVALE_BENCH_FIGURE"));
                if (figure.open(QIODevice::WriteOnly))
                    figure.write(QByteArray::number(watcher->mappedMs) + ' ' +
                                 QByteArray::number(watcher->paintedMs) + ' ' +
                                 QByteArray::number(watcher->fromXdotoolMs) + ' ' +
                                 QByteArray::number(watcher->idleRssKiB));
                QCoreApplication::quit();
            };
            watcher->sinceXdotool.start();
            QProcess::startDetached(QStringLiteral("xdotool"),
                                    {QStringLiteral("key"), QStringLiteral("alt+super+l")});
            QTimer::singleShot(30'000, [] { QCoreApplication::quit(); });
        });
    };
    return launchApp(argc, argv, hooks);
}

struct Figures
{
    QList<double> mapped;
    QList<double> painted;
    QList<double> fromXdotool;
    QList<double> idleMiB;
};

QString medianAndRange(QList<double> values)
{
    if (values.isEmpty())
        return QStringLiteral("none");
    std::sort(values.begin(), values.end());
    return QString::asprintf("%.1f ms (%.1f–%.1f)", values.at(values.size() / 2), values.first(),
                             values.last());
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc >= 2 && qstrcmp(argv[1], "--run") == 0)
        return runApplication(1, argv);
    // Made in a process of its own, so that nothing of it stays open while the application starts on it.
    if (argc == 4 && qstrcmp(argv[1], "--make") == 0) {
        QCoreApplication app(argc, argv);
        return makeStore(QString::fromLocal8Bit(argv[2]), atoi(argv[3])) ? 0 : 1;
    }
    if (!runUnderX11(SNIPVALE_WITH_X11, argv[0]))
        return 1;

    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    const QList<int> sizes{10'000, 100'000};
    QList<std::shared_ptr<QTemporaryDir>> homes;
    for (int count : sizes) {
        homes << std::make_shared<QTemporaryDir>();
        if (QProcess::execute(QCoreApplication::applicationFilePath(),
                              {QStringLiteral("--make"), homes.last()->path(), QString::number(count)}) !=
            0) {
            out << "cannot make the store of " << count << " clips\n";
            return 1;
        }
    }
    bool given = false;
    const int rounds = qEnvironmentVariableIntValue("SNIPVALE_BENCH_ROUNDS", &given);
    const QString perfFile = qEnvironmentVariable("SNIPVALE_BENCH_PERF");
    QStringList builds{QCoreApplication::applicationFilePath()};
    if (qEnvironmentVariableIsSet("SNIPVALE_BENCH_COMPARE"))
        builds << qEnvironmentVariable("SNIPVALE_BENCH_COMPARE");
    QList<QList<Figures>> figuresOf(builds.size(), QList<Figures>(sizes.size()));
    for (int round = 0; round < (given && rounds > 0 ? rounds : 5); ++round) {
        for (int b = 0; b < builds.size(); ++b)
            for (int i = 0; i < sizes.size(); ++i) {
                QList<Figures> &figures = figuresOf[b];
                const QString figureFile = homes[i]->filePath(QStringLiteral("figure"));
                QFile::remove(figureFile);
                QProcessEnvironment env = privateHomeEnvironment(homes[i]->path());
                env.insert(QStringLiteral("SNIPVALE_BENCH_FIGURE"), figureFile);
                if (!perfFile.isEmpty())
                    env.insert(QStringLiteral("SNIPVALE_BENCH_PERF"),
                               perfFile + u'.' + QString::number(sizes[i]));
                QProcess run;
                run.setProcessEnvironment(env);
                run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
                run.start(builds[b], {QStringLiteral("--run")});
                if (!run.waitForFinished(120'000))
                    run.kill();
                QFile figure(figureFile);
                if (!figure.open(QIODevice::ReadOnly))
                    continue;
                const QList<QByteArray> parts = figure.readAll().split(' ');
                if (parts.size() == 4 && parts[1].toDouble() >= 0) {
                    figures[i].idleMiB << parts[3].toDouble() / 1024;
                    figures[i].mapped << parts[0].toDouble();
                    figures[i].painted << parts[1].toDouble();
                    figures[i].fromXdotool << parts[2].toDouble();
                }
            }
    }
    for (int b = 0; b < builds.size(); ++b)
        for (int i = 0; i < sizes.size(); ++i) {
            const QList<Figures> &figures = figuresOf[b];
            const QString clips = QLocale(QLocale::English).toString(sizes[i]);
            out << "== " << clips << " clips, " << figures[i].painted.size() << " starts";
            if (b > 0)
                out << " of " << builds[b];
            out << "\n";
            out << "  hot key → window mapped:  " << medianAndRange(figures[i].mapped) << "\n";
            out << "  hot key → window painted: " << medianAndRange(figures[i].painted) << "\n";
            out << "  xdotool started → painted: " << medianAndRange(figures[i].fromXdotool) << "\n";
            QList<double> idle = figures[i].idleMiB;
            std::sort(idle.begin(), idle.end());
            if (!idle.isEmpty())
                out << QString::asprintf("  resident before the key:   %.1f MiB median\n",
                                         idle.at(idle.size() / 2));
        }
    for (int i = 0; i < sizes.size(); ++i) {
        QList<double> painted = figuresOf[0][i].painted;
        std::sort(painted.begin(), painted.end());
        out << QStringLiteral("row: Library at 100,000: hot key → window painted | %1 clips | %2 | target "
                              "150 ms\n")
                   .arg(QLocale(QLocale::English).toString(sizes[i]),
                        painted.isEmpty() ? QStringLiteral("none")
                                          : QString::asprintf("%.1f ms", painted.at(painted.size() / 2)));
    }
    return 0;
}
