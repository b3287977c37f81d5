// Resident memory of the application as a user has it: the release executable started in a home of its own
// on the private Xvfb of the tests, with a seeded store (history limit above the count), driven from outside
// with xdotool. Each run reads the figure from /proc once the launch work (backfills, index rebuild,
// statistics) is over (idle), two seconds after the panel hot key (after the panel shows), and after the
// panel is scrolled and searched four times, and the Library opened, scrolled and searched four times
// (after use, once it settled). Two stores: text clips (0, 10,000 and 100,000) and one with a tenth pictures
// (10,000 and 100,000). Prints each run, then one `row:` line per figure with its target (make bench
// gathers them).
//
// BENCH_MEMORY_SIZES picks the sizes ("0,10000"), BENCH_MEMORY_STORES the stores ("text,pictures"),
// BENCH_MEMORY_SETTLE_MS the time given to the launch (15 s), BENCH_MEMORY_SMAPS=N lists the N largest
// mappings after use, BENCH_MEMORY_SHOTS a folder for pictures of the screen at each step, BENCH_MEMORY_APP
// other executables to measure as well (an older build: several, separated by colons, alternately with the
// built one), BENCH_MEMORY_ROUNDS how many turns (1), BENCH_MEMORY_TRIM=1 the allocator's statistics after
// use, the store engine's share of the heap and the figure once it handed back what it could (through gdb),
// BENCH_MEMORY_SYNC=0 the sync mirror turned off in the seeded settings.
#include "../../tests/support/privatehome.h"
#include "../support/procstatus.h"
#include "../support/underx11.h"
#include "model/clipitem.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "platform/clock.h"
#include "platform/fake/fakekeyvaluestore.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QImage>
#include <QLocale>
#include <QMap>
#include <QProcess>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QThread>

#include <csignal>
#include <unistd.h>

namespace {

const QStringList kWords = QStringLiteral(
                               "the of and to in is that for it as was with be by on not he this are or his "
                               "from at which but have an they you were her she there been one all we "
                               "their has would when if so no what up out who about more can time meeting "
                               "invoice budget project draft review release build ticket deploy server")
                               .split(QLatin1Char(' '));

QString words(QRandomGenerator &random, int count)
{
    QStringList out;
    out.reserve(count);
    for (int i = 0; i < count; ++i)
        out << kWords.at(random.bounded(int(kWords.size())));
    return out.join(QLatin1Char(' '));
}

// A picture that compresses as a screenshot does (flat areas and a few edges), so that ten thousand of them
// make a store of a realistic size; each clip's differs.
QByteArray picture(int seedValue, int width, int height, const char *format)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor::fromHsv(seedValue % 360, 90, 230));
    for (int y = 0; y < height; y += 12)
        for (int x = (seedValue / 7) % 40; x < width; x += 40)
            image.setPixel(x, y, 0xff202020u);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

// Texts of a few words to a few lines and some links; with pictures, every tenth clip is one.
void seed(const QString &storePath, int count, bool pictures)
{
    auto store = ModelStore::openFile(storePath, nullptr);
    auto context = store->newContext();
    QRandomGenerator random(42);
    const QDateTime start = QDateTime::currentDateTimeUtc().addDays(-20);
    QHash<int, std::pair<QByteArray, QByteArray>> images;
    for (int i = 0; i < count; ++i) {
        ClipItem clip;
        clip.createdAt = clip.lastUsedAt = start.addSecs(i * 15);
        clip.sourceApp = i % 3 ? QStringLiteral("Editor") : QStringLiteral("Browser");
        clip.deviceName = QStringLiteral("bench");
        if (pictures && i % 10 == 7) {
            clip.kindRaw = QStringLiteral("image");
            // Encoding takes longer than the rest of the seeding: a few dozen looks, shared out.
            const int look = (i / 10) % 64;
            if (!images.contains(look))
                images.insert(look,
                              {picture(look * 37, 640, 400, "png"), picture(look * 37, 320, 200, "jpeg")});
            clip.imageData = images.value(look).first;
            clip.thumbData = images.value(look).second;
            clip.imageWidth = 640;
            clip.imageHeight = 400;
            clip.byteCount = clip.imageData->size();
        } else if (i % 10 == 3) {
            clip.kindRaw = QStringLiteral("link");
            clip.text =
                QStringLiteral("https://example.org/%1/%2").arg(i).arg(words(random, 2).replace(u' ', u'-'));
        } else {
            clip.text = QStringLiteral("%1 %2").arg(i).arg(words(random, 4 + random.bounded(60)));
        }
        clip.contentHash = QStringLiteral("%1").arg(i, 64, 10, QLatin1Char('0'));
        clip.byteCount = clip.byteCount ? clip.byteCount : clip.text.toUtf8().size();
        context->insert(clip);
        if (i % 5000 == 4999)
            context->save();
    }
    context->save();
    context.reset();
    // Closed as the app leaves it at quit: the log folded into the file.
    store->close(60'000);
}

void prepareHome(const QString &home, int clips, bool pictures)
{
    for (const char *sub : {"/.config", "/.local/share", "/.cache"})
        QDir().mkpath(home + QLatin1String(sub));
    // The settings are written where the application reads them: its own config folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(home + QStringLiteral("/.config")));
    Defaults defaults(home + QStringLiteral("/.config/snipvale"));
    FakeKeyValueStore kvs;
    SettingsStore settings(&defaults, &kvs, Clock::system());
    SyncedPrefs prefs = settings.prefs();
    prefs.historyLimit = clips + 10'000;
    settings.setPrefs(prefs);
    settings.flushPendingPersist();
    defaults.setValue(QStringLiteral("onboarded"), true);
    // The mirror's first export of a large store lasts minutes and dwarfs what the rest of the app holds:
    // BENCH_MEMORY_SYNC=0 measures the app without it.
    if (qEnvironmentVariable("BENCH_MEMORY_SYNC") == QLatin1String("0"))
        defaults.setValue(QStringLiteral("iCloudSync"), false);
    defaults.sync();
    seed(home + QStringLiteral("/.local/share/snipvale/SnipvaleData.sqlite"), clips, pictures);
}

// Each run starts from the same files: a copy of the seeded home (the application changes its store).
bool copyFolder(const QString &from, const QString &to)
{
    QDir source(from);
    if (!QDir().mkpath(to))
        return false;
    QFile::setPermissions(to, QFile::permissions(from));
    for (const QFileInfo &entry :
         source.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)) {
        const QString target = to + QLatin1Char('/') + entry.fileName();
        if (entry.isDir() ? !copyFolder(entry.filePath(), target) : !QFile::copy(entry.filePath(), target))
            return false;
    }
    return true;
}

// The resident figure split by kind: private anonymous pages (heap, stacks, written data of libraries),
// file-backed pages (library code and read-only data, mapped files) and shared memory (X11 pictures).
QString residentSplit(qint64 pid)
{
    return QStringLiteral("anon %1, file %2, shmem %3 MB")
        .arg(procStatusKiB("RssAnon:", pid) / 1024.0, 0, 'f', 1)
        .arg(procStatusKiB("RssFile:", pid) / 1024.0, 0, 'f', 1)
        .arg(procStatusKiB("RssShmem:", pid) / 1024.0, 0, 'f', 1);
}

// The resident pages per mapped file (anonymous mappings as "[anon]"), largest first, with the part of
// them that is private anonymous memory (a library's written data, the heap): BENCH_MEMORY_SMAPS=N prints
// the N largest.
QStringList residentByMapping(qint64 pid, int count)
{
    QFile smaps(QStringLiteral("/proc/%1/smaps").arg(pid));
    if (count <= 0 || !smaps.open(QIODevice::ReadOnly))
        return {};
    static const QRegularExpression header(QStringLiteral("^[0-9a-f]+-[0-9a-f]+ "));
    QMap<QString, qint64> rss;
    QMap<QString, qint64> anonymous;
    QString current;
    for (const QByteArray &raw : smaps.readAll().split('\n')) {
        const QString line = QString::fromLocal8Bit(raw);
        if (header.match(line).hasMatch()) {
            // Address range, permissions, offset, device, inode, path.
            const QStringList parts = line.simplified().split(QLatin1Char(' '));
            current = parts.size() >= 6 ? QFileInfo(parts.at(5)).fileName() : QStringLiteral("[anon]");
            continue;
        }
        const QStringList parts = line.simplified().split(QLatin1Char(' '));
        if (parts.size() < 2)
            continue;
        if (parts.at(0) == QLatin1String("Rss:"))
            rss[current] += parts.at(1).toLongLong();
        else if (parts.at(0) == QLatin1String("Anonymous:"))
            anonymous[current] += parts.at(1).toLongLong();
    }
    QList<std::pair<qint64, QString>> sorted;
    for (auto it = rss.cbegin(); it != rss.cend(); ++it)
        sorted.append({it.value(), it.key()});
    std::sort(sorted.begin(), sorted.end(), std::greater<>());
    QStringList out;
    for (qsizetype i = 0; i < sorted.size() && i < count; ++i)
        out << QStringLiteral("  %1 KiB (anon %2) %3")
                   .arg(sorted.at(i).first, 7)
                   .arg(anonymous.value(sorted.at(i).second), 6)
                   .arg(sorted.at(i).second);
    return out;
}

QByteArray xdotool(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xdotool"), arguments);
    if (!process.waitForFinished(30'000))
        process.kill();
    return process.readAllStandardOutput();
}

void key(const QString &keys, int repeat = 1, int delayMs = 12)
{
    xdotool({QStringLiteral("key"), QStringLiteral("--clearmodifiers"), QStringLiteral("--repeat"),
             QString::number(repeat), QStringLiteral("--delay"), QString::number(delayMs), keys});
}

void type(const QString &text)
{
    xdotool({QStringLiteral("type"), QStringLiteral("--delay"), QStringLiteral("60"), text});
}

// The first visible window whose title matches, waiting for it up to timeoutMs; empty when none came.
QString waitForWindow(const QString &title, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    do {
        const QString id = QString::fromLatin1(
            xdotool(
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--name"), title})
                .split('\n')
                .value(0)
                .trimmed());
        if (!id.isEmpty())
            return id;
        QThread::msleep(200);
    } while (waited.elapsed() < timeoutMs);
    return {};
}

// Where a window's client area lies on the screen: the mouse goes to its corner to learn it.
QPoint windowOrigin(const QString &id)
{
    xdotool({QStringLiteral("mousemove"), QStringLiteral("--window"), id, QStringLiteral("0"),
             QStringLiteral("0")});
    int x = 0;
    int y = 0;
    for (const QByteArray &line :
         xdotool({QStringLiteral("getmouselocation"), QStringLiteral("--shell")}).split('\n')) {
        if (line.startsWith("X="))
            x = line.mid(2).toInt();
        else if (line.startsWith("Y="))
            y = line.mid(2).toInt();
    }
    return {x, y};
}

void click(const QPoint &at)
{
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
             QStringLiteral("click"), QStringLiteral("1")});
}

// BENCH_MEMORY_SHOTS=<folder>: a picture of the screen at each step, to see that the keys reached the app.
void shot(const QString &name)
{
    const QString folder = qEnvironmentVariable("BENCH_MEMORY_SHOTS");
    if (folder.isEmpty())
        return;
    QDir().mkpath(folder);
    QProcess::execute(QStringLiteral("import"),
                      {QStringLiteral("-window"), QStringLiteral("root"),
                       folder + QLatin1Char('/') + name + QStringLiteral(".png")});
}

// The median of a few readings of the resident figure, in MiB.
double residentMiB(qint64 pid)
{
    QList<qint64> readings;
    for (int i = 0; i < 5; ++i) {
        if (i)
            QThread::msleep(400);
        readings << procStatusKiB("VmRSS:", pid);
    }
    std::sort(readings.begin(), readings.end());
    return readings.at(readings.size() / 2) / 1024.0;
}

struct Run
{
    double idle = -1;
    double panel = -1;
    double used = -1;
    double peak = -1;
    QString split;
    QStringList mappings;
    QString trouble;
};

// The searches typed: words that most clips hold, a pair, rarer pieces, a link's part and a misspelling.
const QStringList kPanelSearches{QStringLiteral("invoice"), QStringLiteral("meeting budget"),
                                 QStringLiteral("deploy serv"), QStringLiteral("exmaple")};
const QStringList kLibrarySearches{QStringLiteral("review"), QStringLiteral("release build"),
                                   QStringLiteral("ticket draft project"), QStringLiteral("buget")};

Run measure(const QString &executable, const QString &seeded, int settleMs, int smaps)
{
    Run run;
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/snipvale-bench-memory-XXXXXX"));
    if (!copyFolder(seeded, home.path())) {
        run.trouble = QStringLiteral("could not copy the store");
        return run;
    }
    const QProcessEnvironment env = privateHomeEnvironment(home.path());
    QProcess snipvale;
    snipvale.setProcessEnvironment(env);
    snipvale.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    snipvale.start(executable, {});
    if (!snipvale.waitForStarted(10'000)) {
        run.trouble = QStringLiteral("could not start ") + executable;
        return run;
    }
    const qint64 pid = snipvale.processId();
    // The launch work ends within seconds.
    QThread::msleep(settleMs);
    run.idle = residentMiB(pid);

    // The panel hot key; the first showing makes the window, its content and its store.
    key(QStringLiteral("shift+super+v"));
    QThread::msleep(2000);
    run.panel = residentMiB(pid);
    shot(QStringLiteral("1-panel"));
    // Through 300 cards, the list paging as the last ones come into view; then four searches, each given
    // time for its pause and its scan, and the query cleared.
    key(QStringLiteral("Down"), 300);
    QThread::msleep(1000);
    shot(QStringLiteral("1-panel-scrolled"));
    for (const QString &search : kPanelSearches) {
        type(search);
        QThread::msleep(2000);
        shot(QStringLiteral("2-panel-") + search);
        key(QStringLiteral("Escape"));
        QThread::msleep(500);
    }
    key(QStringLiteral("Escape"));
    QThread::msleep(500);

    // The Library hot key, down through its cards, and four searches.
    key(QStringLiteral("super+alt+l"));
    const QString library = waitForWindow(QStringLiteral("^All Clips — "), 20'000);
    if (library.isEmpty()) {
        run.trouble = QStringLiteral("the Library did not open");
    } else {
        QThread::msleep(1500);
        xdotool({QStringLiteral("windowactivate"), QStringLiteral("--sync"), library});
        const QPoint origin = windowOrigin(library);
        click(origin + QPoint(230 + 120, 160));
        key(QStringLiteral("Next"), 40, 40);
        QThread::msleep(1000);
        shot(QStringLiteral("3-library-scrolled"));
        click(origin + QPoint(230 + 120, 37));
        for (const QString &search : kLibrarySearches) {
            key(QStringLiteral("ctrl+a"));
            type(search);
            QThread::msleep(2500);
            shot(QStringLiteral("3-library-") + search);
        }
    }
    // Settled: the application hands back what the work freed a few seconds after the last input.
    QThread::msleep(7000);
    run.used = residentMiB(pid);
    run.peak = procStatusKiB("VmHWM:", pid) / 1024.0;
    run.split = residentSplit(pid);
    run.mappings = residentByMapping(pid, smaps);
    if (qEnvironmentVariableIsSet("BENCH_MEMORY_TRIM")) {
        // What the allocator holds free: its statistics on the application's error output, and the figure
        // once it has handed back what it can.
        QProcess::execute(QStringLiteral("gdb"),
                          {QStringLiteral("-p"), QString::number(pid), QStringLiteral("-batch"),
                           QStringLiteral("-ex"), QStringLiteral("call (void)malloc_stats()"),
                           // The part of the heap that the store's engine holds: page caches, statements.
                           QStringLiteral("-ex"),
                           QStringLiteral("print ((long long (*)(void))sqlite3_memory_used)()"),
                           QStringLiteral("-ex"), QStringLiteral("call (int)malloc_trim(0)")});
        run.trouble += QStringLiteral("trimmed: %1 MiB").arg(residentMiB(pid), 0, 'f', 1);
    }
    ::kill(pid_t(pid), SIGTERM);
    if (!snipvale.waitForFinished(20'000))
        snipvale.kill();
    return run;
}

struct Figures
{
    QList<double> idle;
    QList<double> panel;
    QList<double> used;
};

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? -1 : values.at(values.size() / 2);
}

QString spread(QList<double> values)
{
    std::sort(values.begin(), values.end());
    if (values.isEmpty())
        return QStringLiteral("-");
    if (values.size() == 1)
        return QString::number(values.first(), 'f', 1);
    return QStringLiteral("%1 (%2–%3)")
        .arg(median(values), 0, 'f', 1)
        .arg(values.first(), 0, 'f', 1)
        .arg(values.last(), 0, 'f', 1);
}

QString clipCount(int clips)
{
    return QLocale(QLocale::English).toString(clips);
}

} // namespace

int main(int argc, char *argv[])
{
    if (!runUnderX11(SNIPVALE_WITH_X11, argv[0]))
        return 1;
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);
    QList<int> sizes{0, 10'000, 100'000};
    if (qEnvironmentVariableIsSet("BENCH_MEMORY_SIZES")) {
        sizes.clear();
        for (const QString &n : qEnvironmentVariable("BENCH_MEMORY_SIZES").split(QLatin1Char(',')))
            sizes << n.toInt();
    }
    const QStringList stores =
        qEnvironmentVariable("BENCH_MEMORY_STORES", QStringLiteral("text,pictures")).split(QLatin1Char(','));
    const int settleMs = qEnvironmentVariableIsSet("BENCH_MEMORY_SETTLE_MS")
        ? qEnvironmentVariableIntValue("BENCH_MEMORY_SETTLE_MS")
        : 15'000;
    const int rounds = std::max(1, qEnvironmentVariableIntValue("BENCH_MEMORY_ROUNDS"));
    const int smaps = qEnvironmentVariableIntValue("BENCH_MEMORY_SMAPS");
    QStringList executables{QStringLiteral(SNIPVALE_EXECUTABLE)};
    executables += qEnvironmentVariable("BENCH_MEMORY_APP").split(QLatin1Char(':'), Qt::SkipEmptyParts);

    struct Scenario
    {
        bool pictures;
        int clips;
        QMap<QString, Figures> figures;
    };
    QList<Scenario> scenarios;
    for (const bool pictures : {false, true}) {
        if (!stores.contains(pictures ? QStringLiteral("pictures") : QStringLiteral("text")))
            continue;
        for (int clips : sizes) {
            // An empty store with pictures is the empty one.
            if (!pictures || clips > 0)
                scenarios.append({pictures, clips, {}});
        }
    }
    for (Scenario &scenario : scenarios) {
        const QString kind = scenario.pictures ? QStringLiteral("a tenth pictures")
                                               : QStringLiteral("text clips");
        QTemporaryDir seeded(QDir::tempPath() + QStringLiteral("/snipvale-bench-memory-seed-XXXXXX"));
        QElapsedTimer made;
        made.start();
        prepareHome(seeded.path(), scenario.clips, scenario.pictures);
        out << "== " << clipCount(scenario.clips) << " clips, " << kind << " (store made in "
            << QString::number(made.elapsed() / 1000.0, 'f', 1) << " s)" << Qt::endl;
        for (int round = 0; round < rounds; ++round) {
            for (const QString &executable : executables) {
                const Run run = measure(executable, seeded.path(), settleMs, smaps);
                out << "  " << executable << ": idle " << QString::number(run.idle, 'f', 1)
                    << " MiB, after the panel shows " << QString::number(run.panel, 'f', 1)
                    << " MiB, after use " << QString::number(run.used, 'f', 1) << " MiB (" << run.split
                    << "; peak " << QString::number(run.peak, 'f', 1) << " MiB)"
                    << (run.trouble.isEmpty() ? QString() : QStringLiteral("; ") + run.trouble) << Qt::endl;
                for (const QString &line : run.mappings)
                    out << line << Qt::endl;
                Figures &figures = scenario.figures[executable];
                figures.idle << run.idle;
                figures.panel << run.panel;
                figures.used << run.used;
            }
        }
    }

    if (rounds > 1 || executables.size() > 1) {
        out << "== medians and ranges (MiB): idle / after the panel shows / after use" << Qt::endl;
        for (const Scenario &scenario : scenarios) {
            for (const QString &executable : executables) {
                const Figures &f = scenario.figures[executable];
                out << "  " << clipCount(scenario.clips) << (scenario.pictures ? " pictures " : " text ")
                    << executable << ": " << spread(f.idle) << " / " << spread(f.panel) << " / "
                    << spread(f.used) << Qt::endl;
            }
        }
    }

    // The built executable's rows. After use, the target is 1.3 times the empty application's figure.
    const QString built = executables.first();
    double empty = -1;
    for (const Scenario &scenario : scenarios) {
        if (!scenario.pictures && scenario.clips == 0)
            empty = median(scenario.figures[built].used);
    }
    for (const Scenario &scenario : scenarios) {
        const Figures &f = scenario.figures[built];
        const QString clips = clipCount(scenario.clips);
        if (scenario.pictures) {
            out << "row: resident memory idle (a tenth pictures) | " << clips << " clips | "
                << QString::number(median(f.idle), 'f', 1) << " MiB | target <= 80 MiB" << Qt::endl;
            out << "row: resident memory after the panel shows (a tenth pictures) | " << clips << " clips | "
                << QString::number(median(f.panel), 'f', 1) << " MiB | target <= 90 MiB" << Qt::endl;
        } else {
            const QString target = empty > 0
                ? QStringLiteral("<= 1.3x empty (%1 MiB)").arg(1.3 * empty, 0, 'f', 1)
                : QStringLiteral("<= 1.3x empty (not measured)");
            out << "row: resident memory after panel, Library, scrolling and 8 searches (text clips) | "
                << clips << " clips | " << QString::number(median(f.used), 'f', 1) << " MiB";
            if (empty > 0 && scenario.clips > 0)
                out << " (" << QString::number(median(f.used) / empty, 'f', 2) << "x)";
            out << " | target " << target << Qt::endl;
        }
    }
    return 0;
}
