// Capture latency on a real X11 clipboard: from the moment xclip has set the selection until the clip is
// committed to the store file, over 50 copies (BENCH_CAPTURE_COPIES), median and maximum, with 0, 5,000,
// 10,000 and 100,000 clips already stored (BENCH_CAPTURE_SIZES, comma-separated) and the history at its
// limit, and the main thread's processor time per capture, from the clipboard's change report to the end of
// the work it set going (the prune of every tenth capture included); then the CPU time of an idle monitor
// over 60 s (BENCH_IDLE_SECONDS). Each store size runs in a child process with a home of its own, so that the
// store, the search index and the settings are those a real run at that size has. Runs itself under the
// tests' private Xvfb when started without a display.
#include "capture/clipboardmonitor.h"
#include "clips/clipservice.h"
#include "clips/spotlightindex.h"
#include "model/clipitem.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "model/storesaver.h"
#include "platform/clock.h"
#include "platform/fake/fakekeyvaluestore.h"
#include "platform/linux/x11pasteboard.h"
#include "platform/linux/x11workspace.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QGuiApplication>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <sqlite3.h>
#include <xcb/xcb.h>
#include <xcb/xfixes.h>

#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <ctime>
#include <thread>

namespace {

constexpr double kTargetMedianMs = 10;
constexpr double kTargetMaxMs = 30;
constexpr double kTargetMainThreadMs = 2;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
        (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop until done() holds or the time is up, sleeping while there is nothing to do.
void waitUntil(const std::function<bool()> &done, int timeoutMs)
{
    QElapsedTimer waited;
    waited.start();
    QTimer deadline;
    deadline.setSingleShot(true);
    deadline.start(timeoutMs);
    while (!done() && waited.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void sleepFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

qint64 threadCpuNs()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return qint64(t.tv_sec) * 1'000'000'000 + t.tv_nsec;
}

qint64 nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Notes the moment a new clip's row is in the store file, as another reader of the file sees it.
class RowWatch
{
public:
    explicit RowWatch(const QString &path)
    {
        if (sqlite3_open_v2(path.toUtf8().constData(), &m_db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK)
            return;
        m_thread = std::thread([this] {
            sqlite3_stmt *query = nullptr;
            sqlite3_prepare_v2(m_db, "SELECT max(rowid) FROM clips", -1, &query, nullptr);
            while (!m_stop.load()) {
                if (query && sqlite3_step(query) == SQLITE_ROW) {
                    const qint64 row = sqlite3_column_int64(query, 0);
                    if (row > m_lastRow.load()) {
                        m_lastRowAt.store(nowNs());
                        m_lastRow.store(row);
                    }
                }
                sqlite3_reset(query);
                std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            sqlite3_finalize(query);
        });
    }
    ~RowWatch()
    {
        m_stop.store(true);
        if (m_thread.joinable())
            m_thread.join();
        sqlite3_close(m_db);
    }
    qint64 lastRow() const { return m_lastRow.load(); }
    qint64 lastRowNs() const { return m_lastRowAt.load(); }

private:
    sqlite3 *m_db = nullptr;
    std::atomic_bool m_stop{false};
    std::atomic<qint64> m_lastRow{0};
    std::atomic<qint64> m_lastRowAt{0};
    std::thread m_thread;
};

// Notes the moment each new owner takes the clipboard, on an X connection and a thread of its own, so that
// the latency starts when xclip has really set the selection, not when it was started.
class OwnerWatch
{
public:
    OwnerWatch()
    {
        m_connection = xcb_connect(nullptr, nullptr);
        const xcb_query_extension_reply_t *xfixes = xcb_get_extension_data(m_connection, &xcb_xfixes_id);
        if (!xfixes || !xfixes->present)
            return;
        m_event = xfixes->first_event + XCB_XFIXES_SELECTION_NOTIFY;
        free(xcb_xfixes_query_version_reply(m_connection, xcb_xfixes_query_version(m_connection, 5, 0),
                                            nullptr));
        const xcb_screen_t *screen = xcb_setup_roots_iterator(xcb_get_setup(m_connection)).data;
        const xcb_window_t window = xcb_generate_id(m_connection);
        xcb_create_window(m_connection, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                          XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
        auto *atom = xcb_intern_atom_reply(m_connection, xcb_intern_atom(m_connection, 0, 9, "CLIPBOARD"),
                                           nullptr);
        xcb_xfixes_select_selection_input(m_connection, window, atom->atom,
                                          XCB_XFIXES_SELECTION_EVENT_MASK_SET_SELECTION_OWNER);
        free(atom);
        xcb_flush(m_connection);
        m_thread = std::thread([this] {
            while (xcb_generic_event_t *event = xcb_wait_for_event(m_connection)) {
                if ((event->response_type & 0x7f) == m_event) {
                    m_lastChange.store(nowNs());
                    m_changes.fetch_add(1);
                }
                free(event);
            }
        });
    }
    ~OwnerWatch()
    {
        // Shutting the socket down ends the wait above; only then may the connection go.
        shutdown(xcb_get_file_descriptor(m_connection), SHUT_RDWR);
        if (m_thread.joinable())
            m_thread.join();
        xcb_disconnect(m_connection);
    }
    int changes() const { return m_changes.load(); }
    qint64 lastChangeNs() const { return m_lastChange.load(); }

private:
    xcb_connection_t *m_connection = nullptr;
    quint8 m_event = 0;
    std::atomic<qint64> m_lastChange{0};
    std::atomic<int> m_changes{0};
    std::thread m_thread;
};

// Clips like a year of ordinary use: short texts and links, every fiftieth with a small picture.
bool seed(ModelStore &store, int clips, QTextStream &err)
{
    const QStringList words{"alpha",
                            "beta",
                            "gamma",
                            "delta",
                            "epsilon",
                            "https://example.org/page",
                            "function f(x) { return x * 2; }",
                            "#12A37F",
                            "someone@example.org"};
    auto *rng = QRandomGenerator::global();
    auto context = store.newContext();
    const QDateTime base = QDateTime::currentDateTimeUtc().addDays(-365);
    for (int i = 0; i < clips; ++i) {
        ClipItem clip;
        QString text;
        const int n = 3 + int(rng->bounded(40));
        for (int w = 0; w < n; ++w)
            text += words.at(int(rng->bounded(qsizetype(words.size())))) + QLatin1Char(' ');
        clip.text = text + QString::number(i);
        clip.kindRaw = i % 7 == 0 ? QStringLiteral("link") : QStringLiteral("text");
        clip.lastUsedAt = base.addSecs(rng->bounded(365 * 24 * 3600));
        clip.createdAt = clip.lastUsedAt;
        clip.byteCount = clip.text.toUtf8().size();
        clip.contentHash = QString::number(i, 16).rightJustified(64, QLatin1Char('0'));
        if (i % 50 == 0)
            clip.imageData = QByteArray(8 * 1024, char(i));
        context->insert(clip);
        QString error;
        if (((i + 1) % 1000 == 0 || i + 1 == clips) && !context->save(&error)) {
            err << "seeding failed: " << error << Qt::endl;
            return false;
        }
    }
    return true;
}

// One store size: seeds the store, starts the capture as the app does, copies with xclip and prints
// "latency <median> <max> <stored>" (and "idle <cpu seconds>" when asked).
int runChild(int clips, int copies, int idleSeconds)
{
    QTextStream out(stdout);
    QTextStream err(stderr);
    Defaults defaults(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation));
    Defaults::setStandard(&defaults);
    FakeKeyValueStore kvs;
    SettingsStore settings(&defaults, &kvs, Clock::system());
    SettingsStore::setShared(&settings);
    SyncedPrefs prefs = settings.prefs();
    // A history used for long is full: at its limit, every tenth capture prunes, as the app's captures do.
    prefs.historyLimit = clips > 0 ? clips : copies + 1000;
    settings.setPrefs(prefs);
    const QString path = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) +
        QStringLiteral("/SnipvaleData.sqlite");
    {
        auto store = ModelStore::openFile(path, nullptr);
        if (!store || !seed(*store, clips, err))
            return 1;
    }
    ClipService::Options serviceOptions;
    serviceOptions.store = ModelStore::openFile(path, nullptr);
    serviceOptions.settings = &settings;
    ClipService service(serviceOptions);
    ClipService::setShared(&service);
    // The search index as the app keeps it: the newest clips are in it before the first copy.
    QFuture<void> rebuilt = rebuildSpotlightIndex(service.container());
    waitUntil([&] { return rebuilt.isFinished(); }, 600'000);
    sleepFor(500);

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

    auto owners = std::make_unique<OwnerWatch>();
    auto rows = std::make_unique<RowWatch>(path);
    // Where the time goes: until the board has read the new owner's types, then until the row is in the file.
    qint64 seenAt = 0;
    qint64 seenCpu = 0;
    QObject::connect(&board, &Pasteboard::changed, [&] {
        seenAt = nowNs();
        seenCpu = threadCpuNs();
    });
    QList<double> mainThread;
    QList<double> times;
    QList<double> reads;
    QList<double> stores;
    QList<QProcess *> copiers;
    int inFile = 0;
    for (int i = 0; i < copies; ++i) {
        auto *copy = new QProcess;
        copy->start(QStringLiteral("xclip"),
                    {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i")});
        copy->waitForStarted();
        copy->write(QStringLiteral("capture latency sample %1").arg(i).toUtf8());
        copy->closeWriteChannel();
        copiers << copy;
        const int before = stored;
        const int changesBefore = owners->changes();
        const qint64 rowBefore = rows->lastRow();
        waitUntil([&] { return owners->changes() > changesBefore && rows->lastRow() > rowBefore; }, 10'000);
        if (rows->lastRow() > rowBefore) {
            ++inFile;
            times << (rows->lastRowNs() - owners->lastChangeNs()) / 1e6;
            reads << (seenAt - owners->lastChangeNs()) / 1e6;
            stores << (rows->lastRowNs() - seenAt) / 1e6;
        }
        // The rest of the capture (enrichment, its save) ends before the next copy, as between real copies.
        waitUntil(
            [&] {
                return stored > before && !service.saver()->savePending() &&
                    !service.mainContext()->hasChanges();
            },
            10'000);
        sleepFor(20); // xclip settles before the next owner takes over
        if (seenCpu > 0)
            mainThread << (threadCpuNs() - seenCpu) / 1e6;
        seenCpu = 0;
    }
    // The watches poll; they stop before the monitor is measured idle.
    rows.reset();
    owners.reset();
    if (times.isEmpty())
        return 1;
    if (mainThread.isEmpty())
        mainThread << 0;
    double mainThreadMean = 0;
    for (double ms : std::as_const(mainThread))
        mainThreadMean += ms / mainThread.size();
    for (QList<double> *list : {&times, &reads, &stores, &mainThread})
        std::sort(list->begin(), list->end());
    const qsizetype mid = times.size() / 2;
    out << "latency " << times[mid] << ' ' << times.last() << ' ' << inFile << ' ' << reads[mid] << ' '
        << stores[mid] << ' ' << mainThreadMean << ' ' << mainThread[mainThread.size() / 2] << ' '
        << mainThread.last() << Qt::endl;

    if (idleSeconds > 0) {
        const double cpuBefore = cpuSeconds();
        sleepFor(idleSeconds * 1000);
        out << "idle " << (cpuSeconds() - cpuBefore) << Qt::endl;
    }
    for (QProcess *p : copiers) {
        p->kill();
        p->waitForFinished();
        delete p;
    }
    return 0;
}

QList<int> sizes()
{
    QList<int> list;
    const QString given = qEnvironmentVariable("BENCH_CAPTURE_SIZES", QStringLiteral("0,5000,10000,100000"));
    for (const QString &part : given.split(QLatin1Char(','), Qt::SkipEmptyParts))
        list << part.trimmed().toInt();
    return list;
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
    app.setApplicationName(QStringLiteral("snipvale"));
    const QStringList args = app.arguments();
    const int copies = qEnvironmentVariableIsSet("BENCH_CAPTURE_COPIES")
        ? std::max(1, qEnvironmentVariableIntValue("BENCH_CAPTURE_COPIES"))
        : 50;
    if (args.value(1) == QLatin1String("--child"))
        return runChild(args.value(2).toInt(), copies, args.value(3).toInt());

    QTextStream out(stdout);
    const int idleSeconds = qEnvironmentVariableIsSet("BENCH_IDLE_SECONDS")
        ? qEnvironmentVariableIntValue("BENCH_IDLE_SECONDS")
        : 60;
    out << "capture latency, xclip set -> row in the store file, " << copies
        << " copies at each size:" << Qt::endl;
    std::optional<double> idleCpu;
    const QList<int> storeSizes = sizes();
    for (int clips : storeSizes) {
        QTemporaryDir home;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), home.path());
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral(".config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral(".local/share")));
        env.insert(QStringLiteral("XDG_CACHE_HOME"), home.filePath(QStringLiteral(".cache")));
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const bool measureIdle = clips == storeSizes.first();
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--child"), QString::number(clips),
                     QString::number(measureIdle ? idleSeconds : 0)});
        child.waitForFinished(-1);
        const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
        QStringList latency;
        for (const QString &line : lines) {
            if (line.startsWith(QLatin1String("latency ")))
                latency = line.split(QLatin1Char(' '));
            else if (line.startsWith(QLatin1String("idle ")))
                idleCpu = line.section(QLatin1Char(' '), 1).toDouble();
        }
        const QString size = QLocale(QLocale::English).toString(clips).rightJustified(7);
        if (latency.size() < 4) {
            out << "  " << size << " clips: no figure (the run failed, exit status " << child.exitCode()
                << ")" << Qt::endl;
            continue;
        }
        const double median = latency.at(1).toDouble();
        const double max = latency.at(2).toDouble();
        out << "  " << size << " clips: median " << QString::number(median, 'f', 1)
            << " ms (target <= " << kTargetMedianMs << " ms"
            << (median <= kTargetMedianMs ? ", met" : ", NOT met") << "), max "
            << QString::number(max, 'f', 1) << " ms (target <= " << kTargetMaxMs << " ms"
            << (max <= kTargetMaxMs ? ", met" : ", NOT met") << "); " << latency.at(3) << " of " << copies
            << " copies in the store file" << Qt::endl;
        if (latency.size() >= 6)
            out << "           medians of its parts: clipboard read "
                << QString::number(latency.at(4).toDouble(), 'f', 1) << " ms, capture, ingest and commit "
                << QString::number(latency.at(5).toDouble(), 'f', 1) << " ms" << Qt::endl;
        if (latency.size() >= 9)
            out << "row: main thread per capture | " << QLocale(QLocale::English).toString(clips)
                << " clips | " << QString::number(latency.at(6).toDouble(), 'f', 2) << " ms mean (median "
                << QString::number(latency.at(7).toDouble(), 'f', 2) << ", max "
                << QString::number(latency.at(8).toDouble(), 'f', 2)
                << ") | target <= " << kTargetMainThreadMs << " ms" << Qt::endl;
    }
    if (idleCpu)
        out << "idle CPU over " << idleSeconds << " s: " << *idleCpu << " s (target < 0.3 s over 60 s)"
            << Qt::endl;
    return 0;
}
