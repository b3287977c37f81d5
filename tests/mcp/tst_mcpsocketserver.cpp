/*
 * Runs the socket server, the bridge process and the service over real local sockets and checks
 * the exact bytes that come back. Client is the hand-made peer: its waits turn the event loop of
 * the main thread, which the server also needs to answer, so a blocking wait there would stall
 * both sides. Tests build a server around the shared fake host and fake peer check, which init()
 * sets up again before each test, and keep to socket folders of their own. The bridge tests start
 * a second process that runs this same executable with --mcp, and main() turns that process into
 * the bridge before the test framework is reached.
 */
#include "fakehost.h"
#include "mcp/mcpbridge.h"
#include "mcp/mcpcore.h"
#include "mcp/mcpservice.h"
#include "mcp/mcpsocketserver.h"
#include "model/defaults.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakepeercheck.h"
#include "platform/linux/procpeercheck.h"

#include "snipvaletest.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QJsonDocument>
#include <QProcess>
#include <QRegularExpression>
#include <QSignalSpy>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// No line ending is added, so that callers can pick one, split the line or leave it unterminated.
QByteArray ping(int id)
{
    return "{\"jsonrpc\":\"2.0\",\"id\":" + QByteArray::number(id) + ",\"method\":\"ping\"}";
}

// Answers are compared byte for byte. Qt writes the keys of a JSON object in sorted order, so id
// comes before jsonrpc here although ping() sends them the other way round.
QByteArray pong(int id)
{
    return "{\"id\":" + QByteArray::number(id) + ",\"jsonrpc\":\"2.0\",\"result\":{}}";
}

// Also without a line ending. The client name comes back in bridgeThroughService(), where the
// activity list must show it.
const QByteArray kInitialize = "{\"jsonrpc\":\"2.0\",\"id\":1,\"method\":\"initialize\",\"params\":{"
                               "\"clientInfo\":{\"name\":\"Probe\"}}}";

// Uses lstat, so a link reports itself and not its target. The struct starts zeroed: a path that
// is missing gives 0, which matches neither 0700 nor 0600 and so fails the comparison.
mode_t modeOf(const QString &path)
{
    struct stat info
    {
    };
    ::lstat(QFile::encodeName(path).constData(), &info);
    return info.st_mode & 0777;
}

// A client on the test's own main thread: every wait keeps the event loop turning, so that the server,
// which hands lines to this same thread, can answer.
class Client
{
public:
    explicit Client(const QString &path)
        : fd(MCPSocketServer::connectTo(path))
    { }
    ~Client()
    {
        // A negative descriptor means that the connection was not made. The descriptor belongs to
        // this object, so a Client must not be copied, or it would be closed twice.
        if (fd >= 0)
            ::close(fd);
    }
    // QVERIFY leaves only this function when it fails: the test is marked as failed but its next
    // lines still run.
    void send(const QByteArray &bytes) { QVERIFY(MCPSocketServer::writeAll(fd, bytes)); }
    // For a server that may already have hung up: whether the bytes went out is not the point.
    void sendMaybe(const QByteArray &bytes) { MCPSocketServer::writeAll(fd, bytes); }
    // Ends only the sending direction. The server sees the end of the stream while its answers can
    // still be read from fd.
    void shutdownSending() { ::shutdown(fd, SHUT_WR); }

    // The next line without its newline; nothing at the end of the stream or after timeoutMs.
    std::optional<QByteArray> line(int timeoutMs = 10000)
    {
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            // The buffer is searched before the end and the timer are looked at. One read can
            // bring several lines together with the end of the stream, and those lines must still
            // be handed out one by one.
            const qsizetype newline = buffer.indexOf('\n');
            if (newline >= 0) {
                const QByteArray text = buffer.left(newline);
                buffer.remove(0, newline + 1);
                return text;
            }
            // Text without a newline stays in buffer, so a test can check afterwards that no
            // partial answer arrived.
            if (ended || timer.elapsed() > timeoutMs)
                return std::nullopt;
            fill(10);
        }
    }
    // Waits for the server to end the connection; false when it stays open for timeoutMs.
    bool waitForEnd(int timeoutMs = 10000)
    {
        // Bytes that arrive during the wait are kept in buffer. Callers use this to show that the
        // connection ended without an answer.
        QElapsedTimer timer;
        timer.start();
        while (!ended && timer.elapsed() <= timeoutMs)
            fill(10);
        return ended;
    }

    // Reads until count more bytes have arrived; false when they do not come within timeoutMs.
    bool readAtLeast(qsizetype count, int timeoutMs = 10000)
    {
        // Counts from what is already buffered and takes nothing out: with 100,000 bytes waiting
        // and a count of 524,288 the target is 624,288. line() can still return those bytes later.
        const qsizetype target = buffer.size() + count;
        QElapsedTimer timer;
        timer.start();
        while (buffer.size() < target && !ended && timer.elapsed() <= timeoutMs)
            fill(10);
        return buffer.size() >= target;
    }

    int fd;
    // Received bytes that line() has not handed out yet.
    QByteArray buffer;
    // Set by fill() at the end of the stream or on a read error, and never cleared.
    bool ended = false;

private:
    void fill(int pollMs)
    {
        // Events go first, because an answer may depend on a line that is still queued for this
        // thread.
        QCoreApplication::processEvents(QEventLoop::AllEvents, pollMs);
        pollfd p{fd, POLLIN, 0};
        // Covers both a timeout and a poll error. Neither sets ended, so the caller's own timer
        // has to bound the loop.
        if (::poll(&p, 1, pollMs) <= 0)
            return;
        // One call takes at most 64 KiB, so an answer of 1 MiB needs at least sixteen calls, with
        // events handled between them.
        char chunk[65536];
        // Does not block even if the readiness that poll reported is gone, which would stop the
        // event loop.
        const ssize_t count = ::recv(fd, chunk, sizeof(chunk), MSG_DONTWAIT);
        // Zero is the orderly end of the stream. EAGAIN and EINTR mean trying again later; other
        // errors, such as a reset by the server, count as the end too.
        if (count > 0)
            buffer.append(chunk, count);
        else if (count == 0 || (errno != EAGAIN && errno != EINTR))
            ended = true;
    }
};

} // namespace

// One object serves all the tests, and m_dir lives as long as it does. Files made by one test are
// therefore still there for the next, which is why the tests use different folder and defaults
// names.
class TestMCPSocketServer : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    // init() sets its credentials again but does not replace the object, so processes added by a
    // test are not removed by this class.
    FakePeerCheck m_peers;
    // Cores keep a pointer to this member. It has to outlive the servers, which are locals of the
    // tests, and init() assigns to it in place so that its address stays the same.
    FakeHost m_host;

    // Gives each name a folder of its own: "half" becomes half/mcp.sock below m_dir. The folder is
    // not made here; most tests leave that to start().
    QString path(const QString &name = QStringLiteral("sock")) const
    {
        return m_dir.path() + QLatin1Char('/') + name + QStringLiteral("/mcp.sock");
    }

    std::unique_ptr<MCPSocketServer> makeServer(const QString &socketPath, const PeerCheck *peers = nullptr,
                                                Clock *clock = nullptr)
    {
        // The server is handed a factory and makes its cores through it. A peer check or clock
        // passed in is only pointed to, so callers declare it before the server and it is
        // destroyed after it.
        auto server = std::make_unique<MCPSocketServer>(
            socketPath, peers ? peers : &m_peers,
            [this] { return std::make_unique<MCPCore>(&m_host, QStringLiteral("4.2")); }, clock);
        return server;
    }

    // Unlike ping(), this includes the line ending, so callers must not add another.
    static QByteArray toolCall(int id)
    {
        return "{\"id\":" + QByteArray::number(id) +
            ",\"method\":\"tools/call\",\"params\":{\"name\":\"overview\"}}\n";
    }

    // A bridge: this very test executable started with --mcp, so that the peer check sees our executable.
    static void startBridge(QProcess &process, const QProcessEnvironment &environment = QProcessEnvironment())
    {
        // An empty environment stands for "none given"; the child then inherits the environment of
        // the test.
        if (!environment.isEmpty())
            process.setProcessEnvironment(environment);
        startBridge(process, QCoreApplication::applicationFilePath());
    }
    // Takes the path separately for upgradedWhileRunning(), which has to start the bridge from the
    // install path it has made.
    static void startBridge(QProcess &process, const QString &executable)
    {
        process.start(executable, {QStringLiteral("--mcp")});
        QVERIFY(process.waitForStarted());
    }

    static bool waitForExit(QProcess &process, int timeoutMs = 20000)
    {
        QElapsedTimer timer;
        timer.start();
        // The bridge may be talking to a server in this very process. A single long
        // waitForFinished() would keep that server from answering and the bridge from ending, so
        // short waits alternate with event handling.
        while (process.state() != QProcess::NotRunning && timer.elapsed() < timeoutMs) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            process.waitForFinished(10);
        }
        return process.state() == QProcess::NotRunning;
    }

private Q_SLOTS:
    void init()
    {
        m_host = FakeHost();
        // By default a connection seems to come from process 4242 of our own user. A test that
        // needs another peer overrides this after init().
        m_peers.setAnyPeer(PeerCheck::Credentials{4242, m_peers.ownUid(), 100});
        // Builds a chain: 4242 runs our program and its parent is 4000. The identity put before
        // the user must be that of the parent, since 4242 is only the bridge;
        // oneLineAtATimeWhileAsking() checks this.
        m_peers.addProcess(4242, 4000, QStringLiteral("/usr/bin/snipvale"));
        m_peers.addProcess(4000, 1, QStringLiteral("/opt/Claude/claude"));
    }

    void socketPath_data()
    {
        QTest::addColumn<QString>("home");
        QTest::addColumn<QString>("expected");
        // The suffix is 31 bytes long. A home of 68 bytes gives 99, the longest path kept here;
        // one more byte gives 100 and moves the socket to the fallback folder, which is named
        // after the user id.
        const QString suffix = QStringLiteral("/.local/share/snipvale/mcp.sock");
        const QString home68 = QStringLiteral("/home/") + QString(62, QLatin1Char('h'));
        QTest::newRow("short") << QStringLiteral("/home/ann") << QStringLiteral("/home/ann") + suffix;
        QTest::newRow("99 bytes") << home68 << home68 + suffix;
        QTest::newRow("100 bytes") << home68 + QLatin1Char('h')
                                   << QStringLiteral("/tmp/snipvale-1000/mcp.sock");
        // Bytes, not characters, count.
        QTest::newRow("multi-byte") << QStringLiteral("/home/") + QString(35, QChar(0x00e9))
                                    << QStringLiteral("/tmp/snipvale-1000/mcp.sock");
    }

    void socketPath()
    {
        QFETCH(QString, home);
        QFETCH(QString, expected);
        QCOMPARE(MCPSocketServer::socketPathFor(home, 1000), expected);
        // The version without arguments must agree with the one above for the real home and the
        // effective user, since server and bridge each work out the path on their own.
        QCOMPARE(MCPSocketServer::socketPath(),
                 MCPSocketServer::socketPathFor(QDir::homePath(), ::geteuid()));
    }

    void startAndStop()
    {
        const QString socketPath = path(QStringLiteral("start"));
        const QString folder = QFileInfo(socketPath).path();
        // The folder is made beforehand, with wider rights set explicitly so that the umask has no
        // say. start() must then narrow an existing folder to 0700 and not just create new ones
        // that way.
        QVERIFY(QDir().mkpath(folder));
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        // Binding a socket to a path that already exists fails, so start() has to clear this file
        // first.
        QFile stale(socketPath); // left by a crashed run
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();

        auto server = makeServer(socketPath);
        QSignalSpy counts(server.get(), &MCPSocketServer::connectionsChanged);
        // start() returns an optional error, so an empty result, tested with !, means success. The
        // other tests rely on the same reading.
        QVERIFY(!server->start());
        QVERIFY(server->isListening());
        QCOMPARE(modeOf(folder), mode_t(0700));
        QCOMPARE(modeOf(socketPath), mode_t(0600));

        Client client(socketPath);
        QVERIFY(client.fd >= 0);
        client.send(ping(1) + '\n');
        // The answer also proves that the connection was accepted, so the count on the next line
        // needs no waiting.
        QCOMPARE(client.line(), pong(1));
        QCOMPARE(server->connectionCount(), 1);

        server->stop();
        // The file must be gone as soon as stop() returns, whereas the end of the connection and
        // the new count may need the event loop; hence the waiting checks below.
        QVERIFY(!QFileInfo::exists(socketPath));
        QVERIFY(client.waitForEnd());
        QTRY_COMPARE(server->connectionCount(), 0);
        QTRY_COMPARE(counts.last().first().toInt(), 0);
        server->stop(); // twice is harmless
    }

    void unsafeSharedFolder()
    {
        // The fallback folder in the shared temporary folder must be our own directory, not a link.
        const QString root = m_dir.path() + QStringLiteral("/tmp");
        QVERIFY(QDir().mkpath(root + QStringLiteral("/elsewhere")));
        // Copies the shape of the fallback name under the test's own folder, so that the real
        // shared folder is not touched.
        const QString folder = root + QStringLiteral("/snipvale-") + QString::number(::geteuid());
        QVERIFY(QFile::link(root + QStringLiteral("/elsewhere"), folder));
        auto server = makeServer(folder + QStringLiteral("/mcp.sock"));
        const std::optional<MCPSocketError> error = server->start();
        QVERIFY(error);
        // The message has to name the folder, so that the user can tell what is in the way.
        QVERIFY2(error->message.contains(folder), qPrintable(error->message));
        QVERIFY(!server->isListening());
        // Nothing may have been created through the link either.
        QVERIFY(!QFileInfo::exists(root + QStringLiteral("/elsewhere/mcp.sock")));

        // Removes the link and not the folder it points to. The same server object must then be
        // able to start, so a failed start may not leave it unusable.
        QVERIFY(QFile::remove(folder));
        QVERIFY(!server->start());
        QVERIFY(QFileInfo(folder).isDir() && !QFileInfo(folder).isSymLink());
        QCOMPARE(modeOf(folder), mode_t(0700));
    }

    void framing()
    {
        auto server = makeServer(path(QStringLiteral("framing")));
        QVERIFY(!server->start());
        Client client(path(QStringLiteral("framing")));

        client.send(ping(1) + '\n' + ping(2) + '\n');
        QCOMPARE(client.line(), pong(1));
        QCOMPARE(client.line(), pong(2));

        // The first ten bytes are {"jsonrpc", so the cut falls inside the object and neither piece
        // can be parsed alone.
        const QByteArray split = ping(3) + '\n';
        client.send(split.left(10));
        // The wait keeps the two pieces apart and shows that an unfinished line gets no answer,
        // not even a parse error.
        QCOMPARE(client.line(300), std::nullopt);
        client.send(split.mid(10));
        QCOMPARE(client.line(), pong(3));

        // The carriage return reaches the core, which takes it as white space.
        client.send(ping(4) + "\r\n");
        QCOMPARE(client.line(), pong(4));

        // An empty line and one that is not UTF-8 get no answer.
        client.send(QByteArray("\n\xff\xfe{}\n") + ping(5) + '\n');
        // Answers keep the order of the lines, so a reply to either of the skipped lines would
        // turn up here instead.
        QCOMPARE(client.line(), pong(5));
    }

    void halfClose()
    {
        auto server = makeServer(path(QStringLiteral("half")));
        QVERIFY(!server->start());
        Client client(path(QStringLiteral("half")));
        // Three lines are terminated and the fourth is not. All are sent before the sending side
        // is closed, so the answers have to survive the end of the input.
        client.send(ping(1) + '\n' + ping(2) + '\n' + ping(3) + '\n' + ping(4));
        client.shutdownSending();
        QCOMPARE(client.line(), pong(1));
        QCOMPARE(client.line(), pong(2));
        QCOMPARE(client.line(), pong(3));
        // The unterminated last line is never handled.
        QVERIFY(client.waitForEnd());
        // Empty means that there was neither a fourth answer nor the start of one.
        QCOMPARE(client.buffer, QByteArray());
        QTRY_COMPARE(server->connectionCount(), 0);
    }

    void lineLimit()
    {
        auto server = makeServer(path(QStringLiteral("limit")));
        QVERIFY(!server->start());

        // Exactly 4,000,000 bytes buffered: still read, and answered.
        Client fits(path(QStringLiteral("limit")));
        // 3,999,999 bytes plus the newline make exactly 4,000,000. The text is not JSON, so the
        // parse error with a null id shows that the whole line was passed on.
        fits.send(QByteArray(3'999'999, 'x') + '\n');
        QCOMPARE(
            fits.line(),
            QByteArray(
                "{\"error\":{\"code\":-32700,\"message\":\"Parse error\"},\"id\":null,\"jsonrpc\":\"2.0\"}"));
        // The connection must still work after a line of the greatest length.
        fits.send(ping(2) + '\n');
        QCOMPARE(fits.line(), pong(2));
        QCOMPARE(server->connectionCount(), 1);
    }

    void lineLimitOverflowCloses()
    {
        auto server = makeServer(path(QStringLiteral("over")));
        QVERIFY(!server->start());
        Client client(path(QStringLiteral("over")));
        // A normal exchange first, so that the later close can only be due to the long line and
        // not to a refused peer.
        client.send(ping(1) + '\n');
        QCOMPARE(client.line(), pong(1));
        // Written from a helper thread, because the server may close before it has taken every byte.
        std::thread writer([fd = client.fd] { MCPSocketServer::writeAll(fd, QByteArray(4'000'001, 'x')); });
        QVERIFY(client.waitForEnd());
        // The thread works on the client's descriptor number, so it has to end before the client
        // closes it.
        writer.join();
        // An overlong line is not answered with an error; the connection just ends.
        QCOMPARE(client.buffer, QByteArray());
        QTRY_COMPARE(server->connectionCount(), 0);
    }

    void oneLineAtATimeWhileAsking()
    {
        // The host now keeps authorization requests in held until release() is called, as if the
        // user had not decided yet.
        m_host.holdAuthorize = true;
        auto server = makeServer(path(QStringLiteral("order")));
        QVERIFY(!server->start());
        Client asking(path(QStringLiteral("order")));
        Client other(path(QStringLiteral("order")));
        asking.send(kInitialize + '\n' + ping(2) + '\n');
        other.send(ping(3) + '\n');
        // The other connection is served while the first one waits for the user.
        QCOMPARE(other.line(), pong(3));
        QTRY_COMPARE(m_host.held.size(), 1);
        // The ping behind the initialize line must wait too, although it could be answered without
        // the user.
        QCOMPARE(asking.line(200), std::nullopt);
        m_host.release();
        const std::optional<QByteArray> first = asking.line();
        QVERIFY(first && first->startsWith("{\"id\":1,\"jsonrpc\":\"2.0\",\"result\""));
        QCOMPARE(asking.line(), pong(2));
        // The identity is the parent of the connecting process, as set up in init().
        QCOMPARE(m_host.authorized.first().identity, QStringLiteral("/opt/Claude/claude"));
    }

    // A client that stops reading is closed once a full queue has gone untouched for a while, and only then;
    // one that reads slowly keeps its connection and gets every answer.
    void stalledClientIsClosed_data()
    {
        QTest::addColumn<bool>("reads");
        QTest::newRow("stopped") << false;
        QTest::newRow("slow") << true;
    }
    void stalledClientIsClosed()
    {
        QFETCH(bool, reads);
        // Each answer carries 1 << 20 = 1,048,576 characters, so a few of them are enough to fill
        // the socket and then the queue.
        m_host.outcome = MCPToolOutcome::success(
            {{QStringLiteral("blob"), QString(1 << 20, QLatin1Char('b'))}}, QStringLiteral("big"));
        FakeClock clock;
        auto server = makeServer(path(QStringLiteral("stall")), nullptr, &clock);
        // With room for only two answers in the queue, the burst of thirteen lines cannot be
        // answered until the client reads.
        server->setWriteQueueLimit(2);
        QVERIFY(!server->start());
        Client client(path(QStringLiteral("stall")));
        Client healthy(path(QStringLiteral("stall")));
        QByteArray burst = kInitialize + '\n';
        for (int i = 0; i < 12; ++i)
            burst += toolCall(10 + i);
        client.send(burst);
        // Its answers fill the queue; its later lines wait, and the wait is watched.
        QTRY_VERIFY_WITH_TIMEOUT(clock.activeTimerCount() > 0, 20000);
        // While the queue is full the server must stop handling lines, so not all twelve calls may
        // have reached the host.
        QVERIFY(m_host.toolCalls.size() < 12);
        // One millisecond short of the limit both connections must still be there. The clock is a
        // fake, so no real time passes.
        clock.advance(MCPSocketServer::kStallTimeoutMs - 1);
        QCoreApplication::processEvents();
        QCOMPARE(server->connectionCount(), 2);

        if (!reads) {
            // The first look may still see the last bytes that went out; the next one sees none.
            for (int round = 0; round < 3 && !client.ended; ++round) {
                clock.advance(MCPSocketServer::kStallTimeoutMs);
                client.waitForEnd(500);
            }
            QVERIFY(client.waitForEnd(20000));
            QTRY_COMPARE(server->connectionCount(), 1);
            // The other connection must be unaffected by the closing of the stalled one.
            healthy.send(ping(1) + '\n');
            QCOMPARE(healthy.line(), pong(1));
            return;
        }
        // Each round reads at least 512 KiB and then lets a whole timeout pass. Progress between
        // two looks has to count, even though the queue may be full again.
        for (int round = 0; round < 4; ++round) {
            // More than the socket holds, so the server has seen some of it go.
            QVERIFY(client.readAtLeast(512 * 1024));
            clock.advance(MCPSocketServer::kStallTimeoutMs);
            QCoreApplication::processEvents();
            QCOMPARE(server->connectionCount(), 2);
        }
        // readAtLeast() left its bytes in the buffer, so the lines are read here from the very
        // first answer.
        const std::optional<QByteArray> first = client.line();
        QVERIFY(first && first->startsWith("{\"id\":1,"));
        for (int i = 0; i < 12; ++i) {
            const std::optional<QByteArray> answer = client.line(20000);
            QVERIFY2(answer, qPrintable(QString::number(i)));
            QVERIFY(answer->startsWith(QByteArray("{\"id\":" + QByteArray::number(10 + i) + ',')));
        }
        // The calls that were held back must have run after all, each once.
        QCOMPARE(m_host.toolCalls.size(), 12);
    }

    // A client that sends all its requests before it reads any answer gets every one of them, in order.
    void pipelinedClientGetsEveryAnswer()
    {
        m_host.outcome = MCPToolOutcome::success({{QStringLiteral("blob"), QString(8000, QLatin1Char('p'))}},
                                                 QStringLiteral("some"));
        auto server = makeServer(path(QStringLiteral("pipeline")));
        server->setWriteQueueLimit(16);
        QVERIFY(!server->start());
        Client client(path(QStringLiteral("pipeline")));
        // Even steps are tool calls and odd ones pings, with ids from 100 to 499. The 200 large
        // answers come to over 1.6 million bytes, far beyond a queue of 16 entries, so the server
        // has to pause and resume many times.
        constexpr int kRequests = 400;
        QByteArray requests = kInitialize + '\n';
        for (int i = 0; i < kRequests; ++i)
            requests += i % 2 ? ping(100 + i) + '\n' : toolCall(100 + i);
        client.send(requests);
        QVERIFY(client.line()->startsWith("{\"id\":1,"));
        for (int i = 0; i < kRequests; ++i) {
            const std::optional<QByteArray> answer = client.line(20000);
            QVERIFY2(answer, qPrintable(QStringLiteral("answer %1 of %2").arg(i).arg(kRequests)));
            const QByteArray id = QByteArray("{\"id\":" + QByteArray::number(100 + i) + ',');
            // Checking the id at each step catches a lost, doubled or overtaken answer at the
            // place where it happens.
            QVERIFY2(answer->startsWith(id), answer->left(40).constData());
        }
        QCOMPARE(server->connectionCount(), 1);
    }

    // While a tool reads the store, its connection's later lines wait for it, and other clients are served.
    void slowToolKeepsTheOrder()
    {
        m_host.holdTools = true;
        auto server = makeServer(path(QStringLiteral("slow")));
        QVERIFY(!server->start());
        Client asking(path(QStringLiteral("slow")));
        Client other(path(QStringLiteral("slow")));
        // Initialize is answered at once, the tool call is held by the host, and the ping has to
        // queue behind it. toolCall() brings its own line ending.
        asking.send(kInitialize + '\n' + toolCall(2) + ping(3) + '\n');
        QVERIFY(asking.line()->startsWith("{\"id\":1,"));
        QTRY_COMPARE(m_host.heldTools.size(), 1);
        other.send(ping(4) + '\n');
        QCOMPARE(other.line(), pong(4));
        QCOMPARE(asking.line(200), std::nullopt);
        m_host.finishTool();
        QVERIFY(asking.line()->startsWith("{\"id\":2,\"jsonrpc\":\"2.0\",\"result\":{\"content\""));
        QCOMPARE(asking.line(), pong(3));
    }

    void peerRefused_data()
    {
        // The offset is added to our own user id, so 1 stands for a different user whoever runs
        // the test. With credentials false the pid is ignored and the check reports nothing at
        // all.
        QTest::addColumn<int>("uidOffset");
        QTest::addColumn<qint64>("pid");
        QTest::addColumn<bool>("credentials");
        QTest::newRow("another user") << 1 << qint64(4242) << true;
        QTest::newRow("another program") << 0 << qint64(5000) << true;
        QTest::newRow("no pid") << 0 << qint64(0) << true;
        QTest::newRow("credentials unreadable") << 0 << qint64(4242) << false;
    }

    void peerRefused()
    {
        QFETCH(int, uidOffset);
        QFETCH(qint64, pid);
        QFETCH(bool, credentials);
        // The process behind the "another program" row: the user is right but the executable is
        // not ours.
        m_peers.addProcess(5000, 1, QStringLiteral("/usr/bin/python3"));
        if (credentials)
            m_peers.setAnyPeer(PeerCheck::Credentials{pid, m_peers.ownUid() + quint32(uidOffset), 0});
        else
            m_peers.setAnyPeer(std::nullopt);
        auto server = makeServer(path(QStringLiteral("refused")));
        QSignalSpy counts(server.get(), &MCPSocketServer::connectionsChanged);
        QVERIFY(!server->start());
        Client client(path(QStringLiteral("refused")));
        client.sendMaybe(ping(1) + '\n');
        QVERIFY(client.waitForEnd());
        QCOMPARE(client.buffer, QByteArray());
        // Delivers signals that may still be queued; otherwise the zero count below could just
        // mean that they had not arrived yet.
        QCoreApplication::processEvents();
        QCOMPARE(counts.count(), 0);
        // A refused peer must be turned away before the user is asked about it.
        QVERIFY(m_host.authorized.isEmpty());
    }

    void realPeerCheck()
    {
        // This process on both ends: same user, same executable.
        ProcPeerCheck peers;
        auto server = makeServer(path(QStringLiteral("real")), &peers);
        QVERIFY(!server->start());
        Client client(path(QStringLiteral("real")));
        client.send(ping(1) + '\n');
        QCOMPARE(client.line(), pong(1));
    }

    void bridgeUnreachable()
    {
        QTemporaryDir emptyHome;
        // The other variables are kept, and only HOME is changed to an empty folder, so the bridge
        // works out a socket path where nobody listens.
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), emptyHome.path());
        QProcess bridge;
        startBridge(bridge, environment);
        bridge.write(kInitialize + '\n');
        // A message without an id is a notification and gets no answer. The lines that follow,
        // with a null id or a request broken over two lines, must stay unanswered as well.
        bridge.write("{\"jsonrpc\":\"2.0\",\"method\":\"notifications/initialized\"}\n");
        bridge.write("{\"id\":null,\"method\":\"ping\"}\n");
        bridge.write("{\"id\":\n[1]\n");
        bridge.write("{\"id\":\"x\",\"method\":\"tools/list\"}\n");
        // This id is 2^64 + 1, which fits no 64-bit integer and is not exact as a double, so it
        // has to be echoed digit for digit. The line also lacks its ending and must still be
        // answered.
        bridge.write("{\"id\":18446744073709551617,\"method\":\"ping\"}");
        // The end of the input is what lets the bridge finish; without it waitForExit() would run
        // into its timeout.
        bridge.closeWriteChannel();
        QVERIFY(waitForExit(bridge));
        QCOMPARE(bridge.exitStatus(), QProcess::NormalExit);
        QCOMPARE(bridge.exitCode(), 0);
        QCOMPARE(bridge.readAllStandardError(), QByteArray());
        const QByteArray error =
            "\"error\":{\"code\":-32000,\"message\":\"Snipvale is not reachable. Open the Snipvale "
            "app and switch on Settings > AI Access.\"}";
        // Three answers for all that input: those for the ids 1, "x" and the large number.
        QCOMPARE(bridge.readAllStandardOutput(),
                 "{" + error + ",\"id\":1,\"jsonrpc\":\"2.0\"}\n{" + error +
                     ",\"id\":\"x\",\"jsonrpc\":\"2.0\"}\n{" + error +
                     ",\"id\":18446744073709551617,\"jsonrpc\":\"2.0\"}\n");
    }

    void bridgeThroughService()
    {
        Defaults defaults(m_dir.path() + QStringLiteral("/defaults"));
        defaults.setValue(MCPService::kEnabledKey, true);
        // With asking switched off no decision by the user is needed, so the bridge can run
        // through unattended.
        defaults.setValue(MCPService::kAskKey, false);
        FakeClock clock;
        ProcPeerCheck peers;
        // Uses the real default path, because the bridge process gets no path and finds the socket
        // by the same rule.
        MCPService service(&defaults, &clock, &peers, MCPSocketServer::socketPath());
        QSignalSpy connections(&service, &MCPService::connectionsChanged);
        service.applyEnabledSetting();
        QVERIFY(service.isRunning());
        QCOMPARE(service.lastError(), QString());

        QProcess bridge;
        startBridge(bridge);
        // The carriage return and the empty line after it must pass through the bridge without
        // causing an extra answer.
        bridge.write(kInitialize + "\r\n\n");
        bridge.write("{\"jsonrpc\":\"2.0\",\"method\":\"notifications/initialized\"}\n");
        bridge.write("{\"id\":2,\"method\":\"tools/list\"}\n");
        bridge.write("{\"id\":3,\"method\":\"tools/call\",\"params\":{\"name\":\"get_latest_clip\"}}\n");
        bridge.write(ping(4)); // the last line needs no line ending
        bridge.closeWriteChannel();
        QVERIFY(waitForExit(bridge));
        QCOMPARE(bridge.exitCode(), 0);
        QCOMPARE(bridge.readAllStandardError(), QByteArray());
        const QList<QByteArray> lines = bridge.readAllStandardOutput().split('\n');
        // Four answers, each ended by a newline, split into five parts, the last one empty. The
        // notification adds none.
        QCOMPARE(lines.size(), 5);
        QVERIFY(lines.at(0).startsWith("{\"id\":1,\"jsonrpc\":\"2.0\",\"result\":{\"capabilities\""));
        // The version the clients hear is the one the project file gives.
        QFile project(qEnvironmentVariable("SNIPVALE_SOURCE_DIR") + QStringLiteral("/CMakeLists.txt"));
        QVERIFY(project.open(QIODevice::ReadOnly));
        const QRegularExpressionMatch declared = QRegularExpression(
                                                     QStringLiteral(R"(project\(Snipvale VERSION ([0-9.]+))"))
                                                     .match(QString::fromUtf8(project.readAll()));
        QVERIFY(declared.hasMatch());
        QCOMPARE(QJsonDocument::fromJson(lines.at(
                     0))[QStringLiteral("result")][QStringLiteral("serverInfo")][QStringLiteral("version")]
                     .toString(),
                 declared.captured(1));
        QCOMPARE(lines.at(1),
                 "{\"id\":2,\"jsonrpc\":\"2.0\",\"result\":{\"tools\":" +
                     QJsonDocument(MCPCore::toolCatalog()).toJson(QJsonDocument::Compact) + "}}");
        // A tool that fails is reported as a result with isError set and not as a protocol error,
        // so that the client's model can read the text.
        QCOMPARE(lines.at(2),
                 QByteArray("{\"id\":3,\"jsonrpc\":\"2.0\",\"result\":{\"content\":[{\"text\":\"Snipvale "
                            "cannot read its clips right now.\",\"type\":\"text\"}],\"isError\":true}}"));
        QCOMPARE(lines.at(3), pong(4));
        QCOMPARE(lines.at(4), QByteArray());

        // The bridge's connection was counted, and closed.
        QTRY_COMPARE(service.connections(), 0);
        // The count is back at 0 by now, so the list of signals is searched for the moment when it
        // was 1.
        QVERIFY(std::any_of(connections.cbegin(), connections.cend(),
                            [](const QList<QVariant> &args) { return args.first().toInt() == 1; }));
        // Only the tool call is listed; initialize, tools/list and ping leave no entry.
        QCOMPARE(service.activity().size(), 1);
        QCOMPARE(service.activity().first().client, QStringLiteral("Probe"));
        QCOMPARE(service.activity().first().ok, false);

        // Stopping AI access ends a connected bridge at once.
        QProcess second;
        startBridge(second);
        // The input is left open, so this bridge ends only because the service stops.
        second.write(ping(5) + '\n');
        // The second condition reads from the process for up to 10 ms, while the macro turns the
        // event loop between its tries so that the service can answer.
        QTRY_VERIFY(second.canReadLine() || second.waitForReadyRead(10));
        QCOMPARE(second.readLine(), pong(5) + '\n');
        service.stop();
        QVERIFY(waitForExit(second, 10000));
        QCOMPARE(second.exitCode(), 0);
        QVERIFY(!QFileInfo::exists(MCPSocketServer::socketPath()));
        QCOMPARE(service.connections(), 0);
    }

    // A package upgrade replaces our executable while the app runs: bridges of the program now installed are
    // let in, and the activity list says so once.
    void upgradedWhileRunning()
    {
        QTemporaryDir root;
        QVERIFY(QDir().mkpath(root.filePath(QStringLiteral("bin"))));
        // The links under /proc show resolved paths, so the expected path has to be resolved too
        // in case the temporary folder lies behind a link.
        const QString program = QFileInfo(root.path()).canonicalFilePath() + QStringLiteral("/bin/snipvale");
        // What stands for the running app: a small program started from the install path. Its code does not
        // matter, only its file does.
        QVERIFY(QFile::copy(QStringLiteral("/bin/sleep"), program));
        QProcess running;
        running.start(program, {QStringLiteral("60")});
        QVERIFY(running.waitForStarted());
        const QString image = QStringLiteral("/proc/%1/exe").arg(running.processId());
        // The check is told to take this process as the running app, instead of the test itself.
        ProcPeerCheck peers(image);
        QCOMPARE(peers.installPath(), program);

        // The upgrade puts the new file beside the old one and renames it over it. The new one is this test,
        // which can be a bridge; linked rather than copied, since it is large.
        const QByteArray fresh = QFile::encodeName(program + QStringLiteral(".new"));
        // A hard link works only within one file system, so a copy is the way out when the
        // temporary folder is on another.
        if (::link(QFile::encodeName(QCoreApplication::applicationFilePath()).constData(),
                   fresh.constData()) != 0)
            QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), QFile::decodeName(fresh)));
        // The rename swaps the name in one step. The running process keeps the old file, and from
        // now on Linux marks its exe link as deleted, so that link no longer gives the plain
        // install path.
        QCOMPARE(::rename(fresh.constData(), QFile::encodeName(program).constData()), 0);
        // Made after the upgrade, the check still finds where the app was installed.
        QCOMPARE(ProcPeerCheck(image).installPath(), program);
        // The old process must still count as our own, although its file no longer has a name
        // there.
        QCOMPARE(peers.executableOf(running.processId()), PeerCheck::Executable::Own);

        Defaults defaults(m_dir.path() + QStringLiteral("/defaults-upgrade"));
        defaults.setValue(MCPService::kEnabledKey, true);
        defaults.setValue(MCPService::kAskKey, false);
        FakeClock clock;
        MCPService service(&defaults, &clock, &peers, MCPSocketServer::socketPath());
        service.start();
        QVERIFY(service.isRunning());

        // Runs one whole bridge from the install path and returns all it printed, so each call is
        // a new connection.
        const auto answer = [&program] {
            QProcess bridge;
            startBridge(bridge, program);
            bridge.write(ping(7) + '\n');
            bridge.closeWriteChannel();
            waitForExit(bridge);
            return bridge.readAllStandardOutput();
        };
        QCOMPARE(answer(), pong(7) + '\n');
        QTRY_COMPARE(service.activity().size(), 1);
        const MCPActivityEntry note = service.activity().first();
        QCOMPARE(note.client, QStringLiteral("Snipvale"));
        QVERIFY2(note.summary.contains(QStringLiteral("updated")), qPrintable(note.summary));
        QVERIFY(note.ok);
        // A second bridge is let in as well but must not add another note. Events are handled
        // before the count so that a late note would be seen.
        QCOMPARE(answer(), pong(7) + '\n');
        QCoreApplication::processEvents();
        QCOMPARE(service.activity().size(), 1);

        // The same program as the old one, from anywhere else, is neither.
        QProcess other;
        other.start(QStringLiteral("/bin/sleep"), {QStringLiteral("60")});
        QVERIFY(other.waitForStarted());
        // The file has the same content as the old program but is another file at another path, so
        // comparing contents would give the wrong result.
        QCOMPARE(peers.executableOf(other.processId()), PeerCheck::Executable::Other);

        service.stop();
        // Both processes would sleep for a minute. They are ended and waited for before their
        // objects and the folder go away.
        running.kill();
        other.kill();
        running.waitForFinished();
        other.waitForFinished();
    }

    void notSnipvaleGetsNothing()
    {
        ProcPeerCheck peers;
        auto server = makeServer(path(QStringLiteral("raw")), &peers);
        QVERIFY(!server->start());
        QProcess raw;
        // A different executable run by the same user, so the user id alone would let it in; the
        // program is what has to decide.
        raw.start(QCoreApplication::applicationDirPath() + QStringLiteral("/mcp_rawclient"),
                  {path(QStringLiteral("raw"))});
        QVERIFY(waitForExit(raw));
        QCOMPARE(raw.readAllStandardOutput(), QByteArray("0\n"));
        QCOMPARE(server->connectionCount(), 0);
    }

    void serviceStartFailure()
    {
        Defaults defaults(m_dir.path() + QStringLiteral("/defaults2"));
        FakeClock clock;
        // A folder name of 120 characters makes the path longer than a Linux socket address can
        // hold, which is 108 bytes, so starting has to fail.
        const QString longPath = m_dir.path() + QLatin1Char('/') + QString(120, QLatin1Char('l')) +
            QStringLiteral("/mcp.sock");
        MCPService failing(&defaults, &clock, &m_peers, longPath);
        failing.start();
        QVERIFY(!failing.isRunning());
        // Only the fixed beginning is compared, as the reason in the brackets may vary.
        QVERIFY2(failing.lastError().startsWith(QStringLiteral("Could not open the AI access socket (")),
                 qPrintable(failing.lastError()));

        // A later successful start clears the error; starting twice keeps one server.
        const QString socketPath = path(QStringLiteral("service"));
        MCPService service(&defaults, &clock, &m_peers, socketPath);
        service.start();
        QVERIFY(service.isRunning());
        service.start();
        QVERIFY(service.isRunning());
        service.stop();
        // A second stop must do nothing.
        service.stop();
        QVERIFY(!service.isRunning());

        // With AI access off, launch removes a socket file left by an earlier run.
        QFile stale(socketPath);
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.close();
        // These defaults never had the enabled key set, so this takes the path for a service that
        // is switched off, which still has to clean up.
        service.applyEnabledSetting();
        QVERIFY(!QFileInfo::exists(socketPath));
        QVERIFY(!service.isRunning());
    }
};

// If runMcpBridge() came back, the child would go on to run the tests, start bridges of its own
// and print test output where the parent expects answers.
int main(int argc, char *argv[])
{
    // Started by the tests as the bridge, before anything else, as the application's own entry does.
    if (wantsMcpBridge(argc, argv))
        runMcpBridge();
    SNIPVALE_TEST_RUN(QGuiApplication, TestMCPSocketServer)
}

#include "tst_mcpsocketserver.moc"
