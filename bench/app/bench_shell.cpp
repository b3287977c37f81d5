// The application's start and its shell at 0, 10,000 and 100,000 clips, each in a fresh process under the
// tests' private Xvfb with trayer as the tray: the time from the start of the process to the tray icon, the
// longest stall of the main thread in the first 15 s after that, the resident memory 10 s after the start
// (the prune two seconds in included), opening the tray menu, and an accent switch with the Library and
// Settings windows open until both are drawn again. Then the start to the tray icon alone, a few times
// each, empty, at 100,000 clips and with a store of 1 GB of pictures, beside its target (at most 1.2 times
// the empty start's). Last, in English and with the German, Arabic and Japanese catalogues (or those
// SNIPVALE_BENCH_LANGUAGES names), in turns, beside English: the start to the tray icon in wall and processor
// time, the resident memory 5 s after the start (the panel made ready at idle included) split into the
// process's own pages and the files mapped in, and then the panel's first showing. The stores are made in
// temporary folders. Prints figures only.
#include "app/appdelegate.h"
#include "app/launchapp.h"
#include "app/statusmenucontroller.h"
#include "app/windowmanager.h"
#include "model/clipitem.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "model/uuidtext.h"

#include "panel/panelcontroller.h"

#include "../support/appfiles.h"
#include "../support/procstatus.h"
#include "../support/underx11.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QProcess>
#include <QRandomGenerator>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <tuple>
#include <vector>

namespace {

QElapsedTimer g_sinceStart;

double statusMB(const char *field)
{
    return std::max<qint64>(0, procStatusKiB(field)) / 1024.0;
}

double rssMB()
{
    return statusMB("VmRSS:");
}

// The processor time of the whole process since its exec, user and system, in ms. The same figures as
// /proc/self/stat's utime and stime, which count in ticks of 10 ms: too coarse for a start of a few hundred.
std::pair<double, double> processorMs()
{
    rusage usage{};
    if (getrusage(RUSAGE_SELF, &usage) != 0)
        return {0, 0};
    auto ms = [](const timeval &t) {
        return t.tv_sec * 1e3 + t.tv_usec / 1e3;
    };
    return {ms(usage.ru_utime), ms(usage.ru_stime)};
}

// Waits for the first paint inside the panel's content area (the cards or the empty state, whichever the
// showing makes) after the panel was asked to show, and hands the time over.
class FirstPanelPaint : public QObject
{
public:
    explicit FirstPanelPaint(std::function<void(double)> done)
        : m_done(std::move(done))
    {
        m_clock.start();
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint || !m_done)
            return false;
        PanelRootView *root = PanelController::shared()->rootView();
        auto *widget = qobject_cast<QWidget *>(watched);
        QWidget *area = root ? root->contentArea() : nullptr;
        if (widget && area && area->isAncestorOf(widget) && root->window()->isVisible()) {
            // After the paint itself, so that the whole frame is in the figure.
            QTimer::singleShot(0, this, [this, ms = m_clock.nsecsElapsed() / 1e6] {
                if (auto done = std::exchange(m_done, nullptr))
                    done(ms);
            });
        }
        return false;
    }

private:
    QElapsedTimer m_clock;
    std::function<void(double)> m_done;
};

// The resident pages of the font files mapped in, in MB: clean and shared with every other program that
// draws with the same fonts, but counted in the resident memory above, so a language's own fonts show.
double fontFilesMB()
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return 0;
    double kB = 0;
    bool font = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        if (!line.isEmpty() && std::isxdigit(static_cast<unsigned char>(line.at(0))) && line.contains('-'))
            font = line.contains("/fonts/");
        else if (font && line.startsWith("Rss:"))
            kB += line.mid(4).trimmed().split(' ').value(0).toDouble();
    }
    return kB / 1024.0;
}

// About 1 GB: 1,000 pictures of 1 MiB that do not compress, each with a small thumbnail.
bool addPictures(ModelContext *context, QString *error)
{
    auto *rng = QRandomGenerator::global();
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < 1000; ++i) {
        QByteArray picture(1 << 20, Qt::Uninitialized);
        rng->fillRange(reinterpret_cast<quint32 *>(picture.data()), picture.size() / 4);
        ClipItem clip;
        clip.kindRaw = QStringLiteral("image");
        clip.imageData = picture;
        clip.thumbData = picture.left(16 * 1024);
        clip.imageWidth = 1024;
        clip.imageHeight = 256;
        clip.byteCount = picture.size();
        clip.contentHash = QString::number(i);
        clip.lastUsedAt = clip.createdAt = now.addSecs(-qint64(i) * 60);
        context->insert(clip);
        if ((i + 1) % 50 == 0 && !context->save(error))
            return false;
    }
    return context->save(error);
}

bool generate(const QString &home, int count, bool keepAll, bool pictures = false)
{
    QString error;
    auto store = openAppStore(home, &error);
    if (!store)
        return false;
    auto context = store->newContext();
    const QStringList words{"alpha",   "report",  "invoice", "meeting", "https://example.org/page",
                            "deploy",  "release", "notes",   "#12A37F", "someone@example.org",
                            "kitchen", "garden"};
    auto *rng = QRandomGenerator::global();
    const QDateTime now = QDateTime::currentDateTime();
    const QString board = uuidText(QUuid::createUuid());
    for (int i = 0; i < count; ++i) {
        ClipItem clip;
        QString text;
        const int length = 20 + int(rng->bounded(400));
        while (text.size() < length)
            text += words.at(int(rng->bounded(qsizetype(words.size())))) + u' ';
        clip.text = text;
        clip.lastUsedAt = clip.createdAt = now.addSecs(-qint64(rng->bounded(300 * 24 * 3600)));
        if (i % 40 == 0)
            clip.pinboardID = board;
        context->insert(clip);
        if ((i + 1) % 2000 == 0 && !context->save(&error))
            return false;
    }
    if (!context->save(&error))
        return false;
    if (pictures && !addPictures(context.get(), &error))
        return false;
    context.reset();
    // Closed as the app leaves it at quit: the log folded into the file, so that the start reads the file.
    store->close(60'000);
    return writeAppSettings(home, keepAll);
}

// One measured run inside the application's own process.
int runApplication(int argc, char **argv)
{
    QTextStream out(stdout);
    LaunchHooks hooks;
    hooks.launched = [&out](AppDelegate *delegate) {
        const double toTray = g_sinceStart.nsecsElapsed() / 1e6;
        out << QString::asprintf("  start to tray icon:        %8.1f ms (icon %s)\n", toTray,
                                 delegate->statusMenu()->isInstalled() ? "installed" : "missing");
        out.flush();
        if (qEnvironmentVariableIsSet("SNIPVALE_BENCH_LANGUAGE_FIGURES")) {
            const auto [userMs, systemMs] = processorMs();
            // The memory once the launch's follow-up work (the panel made at idle, the prune) is done.
            QTimer::singleShot(std::max<qint64>(0, 5'000 - g_sinceStart.elapsed()), delegate, [=] {
                auto figures = std::make_shared<QByteArray>();
                auto add = [figures](const char *name, double value) {
                    *figures += QByteArray(name) + ' ' + QByteArray::number(value) + '\n';
                };
                add("tray", toTray);
                add("user", userMs);
                add("system", systemMs);
                // The resident memory before the font pages: reading the memory map grows the heap.
                add("resident", rssMB());
                add("anonymous", statusMB("RssAnon:"));
                add("file", statusMB("RssFile:"));
                add("shared", statusMB("RssShmem:"));
                add("fonts", fontFilesMB());
                auto finish = [figures] {
                    QFile figure(qEnvironmentVariable("SNIPVALE_BENCH_LANGUAGE_FIGURES"));
                    if (figure.open(QIODevice::WriteOnly))
                        figure.write(*figures);
                    QCoreApplication::quit();
                };
                new FirstPanelPaint([add, finish](double ms) {
                    add("panel", ms);
                    add("residentShown", rssMB());
                    add("anonymousShown", statusMB("RssAnon:"));
                    finish();
                });
                // A panel that never paints leaves its figure out rather than the run.
                QTimer::singleShot(5'000, delegate, finish);
                PanelController::shared()->showPanel();
            });
            return;
        }
        if (qEnvironmentVariableIsSet("SNIPVALE_BENCH_TRAY_ONLY")) {
            QFile figure(qEnvironmentVariable("SNIPVALE_BENCH_TRAY_ONLY"));
            if (figure.open(QIODevice::WriteOnly))
                figure.write(QByteArray::number(toTray));
            // Quits once the launch's own follow-up work had its turn, as the full runs do later.
            QTimer::singleShot(1500, delegate, [] { QCoreApplication::quit(); });
            return;
        }
        // The longest gap between two turns of a 5 ms timer, less the 5 ms, over the next 15 s.
        auto *tick = new QTimer(delegate);
        tick->setTimerType(Qt::PreciseTimer);
        tick->setInterval(5);
        auto *clock = new QElapsedTimer;
        clock->start();
        auto last = std::make_shared<qint64>(0);
        auto longest = std::make_shared<qint64>(0);
        auto longestAt = std::make_shared<qint64>(0);
        QObject::connect(tick, &QTimer::timeout, [clock, last, longest, longestAt] {
            const qint64 now = clock->nsecsElapsed();
            if (now - *last - 5'000'000 > *longest) {
                *longest = now - *last - 5'000'000;
                *longestAt = g_sinceStart.elapsed();
            }
            *last = now;
        });
        tick->start();
        QTimer::singleShot(std::max<qint64>(0, 10'000 - g_sinceStart.elapsed()), delegate, [&out] {
            out << QString::asprintf("  resident memory at 10 s:   %8.1f MB\n", rssMB());
            out.flush();
        });
        QTimer::singleShot(15'000, delegate, [&out, delegate, tick, longest, longestAt] {
            tick->stop();
            out << QString::asprintf(
                "  longest stall, first 15 s: %8.1f ms (ending %.1f s after the start)\n", *longest / 1e6,
                *longestAt / 1000.0);

            StatusMenuController *menu = delegate->statusMenu();
            QList<double> opens;
            for (int i = 0; i < 20; ++i) {
                QElapsedTimer t;
                t.start();
                menu->popUpMenu();
                QCoreApplication::processEvents();
                menu->menu()->repaint();
                opens << t.nsecsElapsed() / 1e6;
                menu->menu()->hide();
                QCoreApplication::processEvents();
            }
            out << "  opens (ms):";
            for (double o : opens)
                out << QString::asprintf(" %.1f", o);
            out << "\n";
            std::sort(opens.begin(), opens.end());
            out << QString::asprintf("  opening the tray menu:     %8.1f ms median, %.1f ms max\n", opens[10],
                                     opens.last());

            WindowManager *windows = WindowManager::shared();
            windows->showLibrary();
            windows->showSettings();
            for (int i = 0; i < 20; ++i)
                QCoreApplication::processEvents();
            SettingsStore *settings = SettingsStore::shared();
            QList<double> switches;
            const QList<AccentPalette> accents{AccentPalette::Ocean, AccentPalette::Rose,
                                               AccentPalette::System, AccentPalette::Vale};
            for (int i = 0; i < 12; ++i) {
                SyncedPrefs prefs = settings->prefs();
                prefs.accent = accents[i % accents.size()];
                QElapsedTimer t;
                t.start();
                settings->setPrefs(prefs);
                QCoreApplication::processEvents();
                windows->libraryWindow()->repaint();
                windows->settingsWindow()->repaint();
                switches << t.nsecsElapsed() / 1e6;
            }
            std::sort(switches.begin(), switches.end());
            out << QString::asprintf("  accent switch, 2 windows:  %8.1f ms median, %.1f ms max\n",
                                     switches[switches.size() / 2], switches.last());
            out.flush();
            QCoreApplication::quit();
        });
    };
    return launchApp(argc, argv, hooks);
}

QProcessEnvironment privateEnvironment(const QString &home)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("HOME"), home);
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CACHE_HOME"), home + QStringLiteral("/.cache"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), home + QStringLiteral("/runtime"));
    const QString runtime = home + QStringLiteral("/runtime");
    QDir().mkpath(runtime);
    QFile::setPermissions(runtime, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return env;
}

// One measured start in env; what it wrote to figureFile, empty when it wrote nothing.
QByteArray measuredRun(const QProcessEnvironment &env, const QString &figureFile)
{
    QFile::remove(figureFile);
    QProcess run;
    run.setProcessEnvironment(env);
    run.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--run")});
    if (!run.waitForFinished(120'000))
        run.kill();
    QFile figure(figureFile);
    return figure.open(QIODevice::ReadOnly) ? figure.readAll() : QByteArray();
}

// The slowest and fastest of the figures, as "a–b".
QString rangeText(QList<double> values)
{
    if (values.isEmpty())
        return QStringLiteral("no figure");
    std::sort(values.begin(), values.end());
    return QString::asprintf("%.1f–%.1f", values.first(), values.last());
}

// The start to the tray icon alone, in turns over the stores so that a busy moment of the machine falls on
// all of them alike; the median of each.
void startToTray(QTextStream &out)
{
    struct Store
    {
        const char *name = "";
        int clips = 0;
        bool pictures = false;
        std::unique_ptr<QTemporaryDir> home = std::make_unique<QTemporaryDir>();
        QList<double> figures;
    };
    std::vector<Store> stores;
    for (const auto &[name, clips, pictures] : {std::tuple{"empty", 0, false},
                                                {"10,000 clips", 10'000, false},
                                                {"100,000 clips", 100'000, false},
                                                {"1 GB of pictures", 0, true}}) {
        Store store;
        store.name = name;
        store.clips = clips;
        store.pictures = pictures;
        stores.push_back(std::move(store));
    }
    for (Store &store : stores) {
        if (!generate(store.home->path(), store.clips, true, store.pictures)) {
            out << "cannot generate the store " << store.name << "\n";
            return;
        }
    }
    const QString figureFile = stores.front().home->filePath(QStringLiteral("tray-ms"));
    bool given = false;
    const int rounds = qEnvironmentVariableIntValue("SNIPVALE_BENCH_ROUNDS", &given);
    for (int round = 0; round < (given && rounds > 0 ? rounds : 5); ++round) {
        for (Store &store : stores) {
            // A start right after another meets a warm disk cache, as one after a log-in mostly does too.
            QProcessEnvironment env = privateEnvironment(store.home->path());
            env.insert(QStringLiteral("SNIPVALE_BENCH_TRAY_ONLY"), figureFile);
            const QByteArray figure = measuredRun(env, figureFile);
            if (!figure.isEmpty())
                store.figures << figure.toDouble();
        }
    }
    out << "== start to tray icon (median of " << stores.front().figures.size() << " starts)\n";
    auto median = [](QList<double> values) {
        std::sort(values.begin(), values.end());
        return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
    };
    const double empty = median(stores.front().figures);
    for (const Store &store : stores) {
        const double ms = median(store.figures);
        out << QString::asprintf("  start -> tray icon, %-17s %7.1f ms  %.2fx empty  (target <= 1.2x empty, "
                                 "%.0f ms)\n",
                                 (QString::fromLatin1(store.name) + QLatin1Char(':')).toLatin1().constData(),
                                 ms, empty > 0 ? ms / empty : 0.0, 1.2 * empty);
    }
    for (const Store &store : stores) {
        const QString clips = store.pictures
            ? QStringLiteral("1 GB of pictures")
            : QLocale(QLocale::English).toString(store.clips) + QStringLiteral(" clips");
        out << QString::asprintf(
            "row: start -> tray icon | %s | %.1f ms (%.2fx empty) | target <= 1.2x empty (%.0f ms)\n",
            qPrintable(clips), median(store.figures), empty > 0 ? median(store.figures) / empty : 0.0,
            1.2 * empty);
    }
    out.flush();
}

// The start to the tray icon and the memory 5 s in, with each catalogue beside English: one store per
// language (empty, or of SNIPVALE_BENCH_LANGUAGE_CLIPS clips, where the panel shows cards rather than its
// empty state), its settings asking for that language on an English desktop, started in turns, each round
// beginning one language further on, so that a busy moment of the machine or a start right after a
// language's first falls on all alike; medians and ranges.
// SNIPVALE_BENCH_LANGUAGES ("ja,ko,zh_Hans") sets the catalogues to start with; English always comes first.
void startWithCatalogues(QTextStream &out)
{
    struct Language
    {
        QString code;
        std::unique_ptr<QTemporaryDir> home = std::make_unique<QTemporaryDir>();
        std::map<QByteArray, QList<double>> figures;
        QList<double> values(const char *name) const
        {
            const auto found = figures.find(name);
            return found == figures.end() ? QList<double>() : found->second;
        }
    };
    QStringList codes{QStringLiteral("de"), QStringLiteral("ar"), QStringLiteral("ja")};
    if (qEnvironmentVariableIsSet("SNIPVALE_BENCH_LANGUAGES"))
        codes = qEnvironmentVariable("SNIPVALE_BENCH_LANGUAGES").split(u',', Qt::SkipEmptyParts);
    codes.removeAll(QStringLiteral("en"));
    codes.prepend(QStringLiteral("en"));
    const int clips = std::max(0, qEnvironmentVariableIntValue("SNIPVALE_BENCH_LANGUAGE_CLIPS"));
    const QString storeName =
        clips ? QLocale(QLocale::English).toString(clips) + QStringLiteral(" clips") : QStringLiteral("empty store");
    std::vector<Language> languages;
    for (const QString &code : std::as_const(codes)) {
        Language language;
        language.code = code.trimmed();
        if (!generate(language.home->path(), clips, true)) {
            out << "cannot generate the store\n";
            return;
        }
        QFile settings(
            language.home->filePath(QStringLiteral(".config/snipvale/com.quillmark.snipvale.json")));
        if (!settings.open(QIODevice::WriteOnly) ||
            settings.write("{\"onboarded\": true, \"AppleLanguages\": [\"" + language.code.toLatin1() +
                           "\"]}") <= 0) {
            out << "cannot write the settings\n";
            return;
        }
        languages.push_back(std::move(language));
    }
    bool given = false;
    const int rounds = qEnvironmentVariableIntValue("SNIPVALE_BENCH_ROUNDS", &given);
    const int count = int(languages.size());
    for (int round = 0; round < (given && rounds > 0 ? rounds : 7); ++round) {
        for (int turn = 0; turn < count; ++turn) {
            Language &language = languages[(round + turn) % count];
            const QString figureFile = language.home->filePath(QStringLiteral("figures"));
            QProcessEnvironment env = privateEnvironment(language.home->path());
            env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
            env.remove(QStringLiteral("LANGUAGE"));
            env.remove(QStringLiteral("LC_ALL"));
            env.remove(QStringLiteral("LC_MESSAGES"));
            env.insert(QStringLiteral("SNIPVALE_BENCH_LANGUAGE_FIGURES"), figureFile);
            std::map<QByteArray, double> run;
            for (const QByteArray &line : measuredRun(env, figureFile).split('\n')) {
                const QList<QByteArray> pair = line.split(' ');
                if (pair.size() == 2)
                    run[pair.at(0)] = pair.at(1).toDouble();
            }
            if (run.count("user") && run.count("system"))
                run["processor"] = run["user"] + run["system"];
            for (const auto &[name, value] : run)
                language.figures[name] << value;
        }
    }
    auto median = [](QList<double> values) {
        std::sort(values.begin(), values.end());
        return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
    };
    // "median (slowest–fastest)".
    auto figure = [&median](const Language &language, const char *name) {
        const QList<double> values = language.values(name);
        return QString::asprintf("%.1f (%s)", median(values), qPrintable(rangeText(values)));
    };
    const Language &english = languages.front();
    auto percent = [&median, &english](const Language &language, const char *name) {
        const double base = median(english.values(name));
        return base > 0 ? (median(language.values(name)) / base - 1) * 100 : 0.0;
    };
    out << "== with a catalogue beside English, " << storeName << " (median and range of "
        << english.values("tray").size() << " starts each)\n";
    for (const Language &language : languages) {
        out << QString::asprintf(
            "  %-7s start -> tray: wall %s ms, processor %s ms (user %.1f, system %.1f)\n"
            "          resident at 5 s %s MB = anonymous %s MB + file-backed %s MB (of it font files %.1f MB, "
            "shared memory %.1f MB)\n"
            "          first showing of the panel %s ms, then resident %.1f MB, anonymous %.1f MB\n",
            qPrintable(language.code), qPrintable(figure(language, "tray")),
            qPrintable(figure(language, "processor")), median(language.values("user")),
            median(language.values("system")), qPrintable(figure(language, "resident")),
            qPrintable(figure(language, "anonymous")), qPrintable(figure(language, "file")),
            median(language.values("fonts")), median(language.values("shared")),
            qPrintable(figure(language, "panel")), median(language.values("residentShown")),
            median(language.values("anonymousShown")));
    }
    for (const Language &language : languages) {
        if (&language == &english)
            continue;
        const QByteArray code = language.code.toUtf8();
        out << QString::asprintf(
            "row: start-up with a catalogue (%s) | %s | wall %.1f ms (%+.1f %% of English, %.1f ms), "
            "processor %.1f ms (%+.1f %% of English, %.1f ms) | target within 5 %% of English\n",
            code.constData(), qPrintable(storeName), median(language.values("tray")), percent(language, "tray"),
            median(english.values("tray")), median(language.values("processor")),
            percent(language, "processor"), median(english.values("processor")));
        out << QString::asprintf(
            "row: resident memory with a catalogue (%s) | %s, 5 s after the start | %.1f MB "
            "(%+.1f %% of English, %.1f MB): anonymous %.1f MB (%+.1f %%), file-backed %.1f MB (%+.1f %%) | "
            "target within 5 %% of English\n",
            code.constData(), qPrintable(storeName), median(language.values("resident")),
            percent(language, "resident"),
            median(english.values("resident")), median(language.values("anonymous")),
            percent(language, "anonymous"), median(language.values("file")), percent(language, "file"));
    }
    out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    g_sinceStart.start();
    if (argc >= 2 && qstrcmp(argv[1], "--run") == 0)
        return runApplication(1, argv);
    // --make-home <folder> <clips>: a home as the start-up figures use it, kept, for measuring by hand.
    if (argc >= 4 && qstrcmp(argv[1], "--make-home") == 0) {
        QCoreApplication app(argc, argv);
        const bool pictures = qstrcmp(argv[3], "pictures") == 0;
        return generate(QString::fromLocal8Bit(argv[2]), pictures ? 0 : atoi(argv[3]), true, pictures) ? 0 : 1;
    }

    if (!runUnderX11(SNIPVALE_WITH_X11, argv[0]))
        return 1;

    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QProcess tray;
    tray.start(QStringLiteral("trayer"),
               {"--edge", "top", "--align", "right", "--widthtype", "request", "--height", "32",
                "--SetDockType", "true", "--expand", "false"});
    tray.waitForStarted();
    struct Run
    {
        int clips;
        bool keepAll;
    };
    const QList<Run> runs{{0, false}, {10'000, false}, {100'000, false}, {10'000, true}, {100'000, true}};
    // SNIPVALE_BENCH_STARTUP_ONLY: the start to the tray icon and nothing else.
    const bool startupOnly = qEnvironmentVariableIsSet("SNIPVALE_BENCH_STARTUP_ONLY");
    // SNIPVALE_BENCH_RUN=<index> measures one of the runs only (for a profiler); the index after the last
    // measures the languages only.
    bool onlyOne = false;
    const int only = qEnvironmentVariableIntValue("SNIPVALE_BENCH_RUN", &onlyOne);
    for (int i = 0; i < runs.size(); ++i) {
        if ((onlyOne && i != only) || startupOnly)
            continue;
        const Run r = runs[i];
        QTemporaryDir home;
        QElapsedTimer made;
        made.start();
        if (!generate(home.path(), r.clips, r.keepAll)) {
            out << "cannot generate the store\n";
            return 1;
        }
        out << "== " << r.clips << " clips"
            << (r.keepAll ? ", history limit above them (nothing to prune)" : "") << " (store made in "
            << made.elapsed() / 1000.0 << " s)\n";
        out.flush();
        QProcess run;
        run.setProcessEnvironment(privateEnvironment(home.path()));
        run.setProcessChannelMode(QProcess::ForwardedChannels);
        run.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--run")});
        if (!run.waitForFinished(120'000)) {
            run.kill();
            out << "  the run did not finish\n";
        }
    }
    if (!onlyOne)
        startToTray(out);
    if (!onlyOne || only == int(runs.size()))
        startWithCatalogues(out);
    tray.kill();
    tray.waitForFinished();
    return 0;
}
