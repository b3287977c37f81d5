// The AI tools at 50,000 clips, asked through the socket as a client would: median and longest time of
// search_clips (words, and a regular expression that matches nothing, so that the scan reads up to its
// bound), list_clips and overview, and the longest stretch the main thread was busy meanwhile. Prints
// figures only.
#include "clips/clipservice.h"
#include "mcp/aiaccess.h"
#include "mcp/mcpservice.h"
#include "mcp/mcpsocketserver.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "platform/clock.h"
#include "platform/fake/fakeintentservice.h"
#include "platform/fake/fakekeyvaluestore.h"
#include "platform/fake/fakepeercheck.h"

#include "../support/busymeter.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>

#include <algorithm>
#include <thread>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

QTextStream out(stdout);
constexpr int kClips = 50'000;
// 56 calls in all: within the host's 60 calls a minute.
constexpr int kRounds = 14;

// A blocking client on its own thread: one request, one answer line.
class Client
{
public:
    // Connects at once and ends the program on failure, so a constructed Client always has a
    // connected socket for ask and tell.
    explicit Client(const QString &path)
    {
        m_fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        const QByteArray p = path.toLocal8Bit();
        // The copy stops one byte short of the array, and the address was zero-filled above, so
        // the path stays terminated. A longer path would be cut and name another socket.
        std::strncpy(address.sun_path, p.constData(), sizeof(address.sun_path) - 1);
        if (::connect(m_fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) != 0)
            qFatal("cannot connect to %s", p.constData());
    }
    ~Client() { ::close(m_fd); }
    // Returns the next line received without comparing its id to the request. Answers therefore
    // pair with requests by order alone: keep one request outstanding at a time.
    QByteArray ask(const QByteArray &line)
    {
        const QByteArray data = line + '\n';
        if (::send(m_fd, data.constData(), data.size(), MSG_NOSIGNAL) != data.size())
            qFatal("send failed");
        while (true) {
            // The buffer is searched before reading, since an earlier read may already have
            // brought a whole line. Reading first could then block for data that never comes.
            const qsizetype end = m_buffer.indexOf('\n');
            if (end >= 0) {
                const QByteArray answer = m_buffer.left(end);
                // Bytes after the line end stay in the buffer for the next call; one read may hold
                // more than one line or only part of one.
                m_buffer.remove(0, end + 1);
                return answer;
            }
            char chunk[65536];
            const ssize_t n = ::read(m_fd, chunk, sizeof(chunk));
            if (n <= 0)
                qFatal("connection ended");
            m_buffer.append(chunk, n);
        }
    }
    // For notifications, which get no answer in JSON-RPC; sending one through ask would leave it
    // waiting in read.
    void tell(const QByteArray &line)
    {
        const QByteArray data = line + '\n';
        [[maybe_unused]] const ssize_t sent = ::send(m_fd, data.constData(), data.size(), MSG_NOSIGNAL);
    }

private:
    int m_fd = -1;
    QByteArray m_buffer;
};

struct Figures
{
    QList<double> ms;
    double median() const
    {
        // Sorts a copy, so the measurements keep their call order. With an even count the upper
        // middle value is taken: of 14 values, index 7, the eighth smallest.
        QList<double> sorted = ms;
        std::sort(sorted.begin(), sorted.end());
        return sorted.isEmpty() ? 0 : sorted.at(sorted.size() / 2);
    }
    double longest() const { return ms.isEmpty() ? 0 : *std::max_element(ms.begin(), ms.end()); }
};

} // namespace

int main(int argc, char *argv[])
{
    // Declared first and so destroyed last, after the store and settings that keep files in it.
    QTemporaryDir dir;
    // Set before the application object and the services exist, so that whatever looks up the home
    // folder later finds the temporary one.
    qputenv("HOME", dir.path().toLocal8Bit());
    QCoreApplication app(argc, argv);

    Defaults defaults(dir.filePath(QStringLiteral("config")));
    Defaults::setStandard(&defaults);
    defaults.setValue(MCPService::kEnabledKey, true);
    defaults.setValue(MCPService::kAskKey, false);
    defaults.setValue(MCPService::kWindowDaysKey, 0);
    FakeKeyValueStore kvs;
    SettingsStore settings(&defaults, &kvs, Clock::system());
    QString error;
    auto store = ModelStore::openFile(dir.filePath(QStringLiteral("SnipvaleData.sqlite")), &error);
    if (!store)
        qFatal("no store: %s", qPrintable(error));

    ClipService::Options options;
    options.store = store;
    options.settings = &settings;
    options.clock = Clock::system();
    ClipService service(options);

    QElapsedTimer seeding;
    seeding.start();
    static const QStringList words{"invoice", "meeting", "kitten", "deploy", "budget", "server", "coffee",
                                   "report",  "travel",  "garden", "music",  "python", "rocket", "window"};
    static const QStringList apps{"Firefox", "Terminal", "Editor",  "Mail",  "Chat",   "Notes",
                                  "Files",   "Office",   "Browser", "Music", "Photos", "Calendar"};
    // A fixed seed gives the same words, applications and sensitive marks on each run, which keeps
    // runs comparable; only the dates move with the clock.
    QRandomGenerator random(7);
    const QDateTime now = QDateTime::currentDateTimeUtc();
    for (int i = 0; i < kClips; ++i) {
        ClipItem clip;
        QStringList text;
        // The bound is drawn again on each pass: six words are certain, 35 the most possible, and
        // long texts are rarer than a single draw would make them. Changing this also shifts every
        // later random value.
        for (int w = 0; w < 6 + int(random.bounded(30)); ++w)
            text << words.at(random.bounded(words.size()));
        // The index makes each text unique, even where the random words coincide.
        text << QString::number(i);
        clip.text = text.join(QLatin1Char(' '));
        clip.sourceApp = apps.at(random.bounded(apps.size()));
        clip.isSensitive = random.bounded(50) == 0;
        // Clips lie 30 seconds apart going back from now, the first inserted being the newest; the
        // last, at index 49,999, is about 17 days old.
        clip.createdAt = clip.lastUsedAt = now.addSecs(-qint64(i) * 30);
        service.mainContext()->insert(clip);
        if ((i + 1) % 5000 == 0)
            service.mainContext()->save();
    }
    // Covers a remainder when the count is not a multiple of 5,000; at 50,000 the loop has already
    // saved the last batch.
    service.mainContext()->save();
    out << QString::asprintf("seeded %d clips in %.1f s\n", kClips, seeding.elapsed() / 1000.0);
    out.flush();

    FakePeerCheck peers;
    peers.setOwnUid(::getuid());
    // The process number here must match the one given to addProcess below, so that the faked peer
    // leads to a known executable.
    peers.setAnyPeer(PeerCheck::Credentials{4242, ::getuid(), ::getgid()});
    peers.addProcess(4242, 1, QStringLiteral("/usr/bin/snipvale"));
    MCPService mcp(&defaults, Clock::system(), &peers, MCPSocketServer::socketPath());
    FakeIntentService intents;
    installAIAccess(&service, &mcp, &intents);
    mcp.start();
    if (!mcp.isRunning())
        qFatal("AI access did not start: %s", qPrintable(mcp.lastError()));

    // Each entry pairs a printed label with the complete params object of a call, so two entries
    // can use the same tool. A target of 0 prints none. In the regular expression, the raw string
    // keeps both backslashes and JSON decoding leaves one; "zebra" is not among the seeded words.
    const struct
    {
        const char *name;
        QByteArray arguments;
        double target;
    } tools[] = {
        {"search_clips", R"({"name":"search_clips","arguments":{"query":"kitten rocket 4999"}})", 150},
        // No target of its own: what counts is that the main thread stays free meanwhile.
        {"search re:", R"({"name":"search_clips","arguments":{"query":"re:(kit+en|rocket)\\s+zebra"}})", 0},
        {"list_clips", R"({"name":"list_clips","arguments":{"limit":50}})", 20},
        {"overview", R"({"name":"overview","arguments":{}})", 300},
    };
    constexpr int kTools = int(std::size(tools));
    // Sized before the thread starts: the client thread fills the entries by index, and the main
    // thread reads them only after the join.
    QList<Figures> figures(kTools);

    // The same measure with nothing asked first: on a busy machine the main thread waits for a processor now
    // and then, and that floor is part of every figure below.
    BusyMeter meter;
    meter.start();
    QTimer::singleShot(3000, &app, &QCoreApplication::quit);
    app.exec();
    const double idle = meter.stopMs();

    meter.start();
    // The client needs its own thread because ask blocks; on the main thread it would hold up the
    // event loop that app.exec runs.
    std::thread client([&] {
        Client c(mcp.socketPath());
        c.ask(
            R"({"jsonrpc":"2.0","id":1,"method":"initialize","params":{"protocolVersion":"2025-06-18","clientInfo":{"name":"Bench"}}})");
        c.tell(R"({"jsonrpc":"2.0","method":"notifications/initialized"})");
        // Id 1 went to initialize, so the tool calls take 2 to 57.
        int id = 2;
        for (int round = 0; round < kRounds; ++round) {
            for (int t = 0; t < kTools; ++t) {
                // Started before the request is built, so the figure spans the whole round trip,
                // including the wait for the answer line.
                QElapsedTimer timer;
                timer.start();
                const QByteArray answer = c.ask(
                    QByteArray(R"({"jsonrpc":"2.0","method":"tools/call","id":)") + QByteArray::number(id++) +
                    R"(,"params":)" + tools[t].arguments + '}');
                figures[t].ms << timer.nsecsElapsed() / 1e6;
                // A failed tool still sends an ordinary answer line, so its time would otherwise
                // count as a valid measurement.
                if (answer.contains("\"isError\":true"))
                    qFatal("%s failed: %s", tools[t].name, answer.constData());
            }
        }
        // Queued, so that quit runs on the application's thread and, if posted before app.exec
        // begins, still takes effect once the loop runs.
        QMetaObject::invokeMethod(&app, &QCoreApplication::quit, Qt::QueuedConnection);
    });
    app.exec();
    // Besides making the figures complete, the join is required: destroying a std::thread that is
    // still joinable ends the program.
    client.join();
    const double busy = meter.stopMs();
    mcp.stop();

    for (int t = 0; t < kTools; ++t) {
        const QString target = tools[t].target > 0
            ? QString::asprintf("  (target under %.0f ms)", tools[t].target)
            : QString();
        out << QString::asprintf("%-14s median %7.1f ms  max %7.1f ms", tools[t].name, figures[t].median(),
                                 figures[t].longest())
            << target << '\n';
    }
    out << QString::asprintf("MCP tool call, main thread at %d clips: busy at most %.1f ms at a stretch "
                             "(target 16 ms; %.1f ms with no call at all)\n",
                             kClips, busy, idle);
    // The standard settings point to a local object, so the pointer is cleared before that object
    // is destroyed on return.
    Defaults::setStandard(nullptr);
    return 0;
}
