/*
 * Relays newline-delimited messages between standard input and output and the app's socket.
 * runMcpBridge connects first; then a detached thread copies socket bytes to standard output while
 * the calling thread sends input lines to the socket. Without a usable socket, replyUnreachable
 * answers requests itself, so the client gets an error instead of silence. Either thread may end
 * the process through quit, and each descriptor is written by one thread only, so the writes need
 * no lock.
 */
#include "mcp/mcpbridge.h"

#include "mcp/jsonrpcid.h"
#include "mcp/mcpsocketserver.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

#include <csignal>
#include <cstring>
#include <functional>
#include <thread>

#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr int kIn = 0;
constexpr int kOut = 1;

[[noreturn]] void quit()
{
    // Straight out: the other thread may still be blocked in a read, and nothing is left to flush.
    ::_exit(0);
}

// One write may take only part of the data, so the loop moves past what was accepted until nothing
// is left. False means the output can take no more.
bool writeOut(const char *data, size_t size)
{
    while (size > 0) {
        const ssize_t written = ::write(kOut, data, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        data += written;
        size -= size_t(written);
    }
    return true;
}

// Reads standard input and calls line for every line without its ending (a carriage return before the
// newline goes with it), the last one also without a newline. A line longer than the app accepts is handed
// on in pieces (overlong true), so that memory stays bounded; the app then closes the connection.
void readLines(const std::function<void(const QByteArray &line, bool overlong)> &line)
{
    QByteArray pending;
    bool overlong = false;
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(kIn, buffer, sizeof(buffer));
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        // Bytes kept from earlier reads hold no newline, so the search starts at the new ones and
        // a long line is not scanned again on every read.
        const qsizetype searchFrom = pending.size();
        pending.append(buffer, count);
        qsizetype start = 0;
        qsizetype newline = pending.indexOf('\n', searchFrom);
        while (newline >= 0) {
            QByteArray text = pending.mid(start, newline - start);
            if (text.endsWith('\r'))
                text.chop(1);
            line(text, overlong);
            // The newline ended the overlong line, so the next one counts as whole again.
            overlong = false;
            start = newline + 1;
            newline = pending.indexOf('\n', start);
        }
        pending.remove(0, start);
        if (pending.size() > MCPSocketServer::kMaxBufferedBytes) {
            line(pending, true);
            pending.clear();
            overlong = true;
        }
    }
    if (!pending.isEmpty())
        line(pending, overlong);
}

// Gives every request with an id the same error until input ends; notifications and lines that are
// not a JSON object get no reply.
[[noreturn]] void replyUnreachable()
{
    const QJsonObject error{{QStringLiteral("code"), -32000},
                            {QStringLiteral("message"),
                             QStringLiteral("Snipvale is not reachable. Open the Snipvale app and switch on "
                                            "Settings > AI Access.")}};
    readLines([&error](const QByteArray &line, bool overlong) {
        if (overlong || line.isEmpty())
            return;
        QJsonParseError parseError{};
        const QJsonDocument document = QJsonDocument::fromJson(line, &parseError);
        if (parseError.error != QJsonParseError::NoError || !document.isObject())
            return;
        const QJsonValue id = document.object().value(QStringLiteral("id"));
        if (id.isUndefined() || id.isNull())
            return;
        const QJsonObject response{{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                                   {QStringLiteral("id"), id},
                                   {QStringLiteral("error"), error}};
        const QByteArray bytes = JsonRpcId::serialize(response, JsonRpcId::numberText(line, id)) + '\n';
        if (!writeOut(bytes.constData(), size_t(bytes.size())))
            quit();
    });
    quit();
}

// The caller owns the returned descriptor; -1 covers both a failed connection and a rejected peer.
int connectToAppSocket(const QString &socketPath)
{
    const int fd = MCPSocketServer::connectTo(socketPath);
    if (fd < 0)
        return -1;
    // A socket planted at the path by another user is never used.
    ucred peer{};
    socklen_t length = sizeof(peer);
    if (::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &length) != 0 || length != sizeof(peer) ||
        peer.uid != ::geteuid()) {
        ::close(fd);
        return -1;
    }
    return fd;
}

[[noreturn]] void copySocketToStdout(int fd)
{
    char buffer[65536];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof(buffer));
        if (count < 0 && errno == EINTR)
            continue;
        // A count of 0 means the app closed the connection, which ends the whole process even
        // while the other thread waits for input.
        if (count <= 0 || !writeOut(buffer, size_t(count)))
            quit();
    }
}

} // namespace

bool wantsMcpBridge(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--mcp") == 0)
            return true;
    }
    return false;
}

void runMcpBridge()
{
    runMcpBridge(MCPSocketServer::socketPath());
}

void runMcpBridge(const QString &socketPath)
{
    // With the signal ignored, writing to a closed pipe or socket returns an error instead of
    // killing the process, so quit can still end it with status 0.
    std::signal(SIGPIPE, SIG_IGN);
    const int fd = connectToAppSocket(socketPath);
    if (fd < 0)
        replyUnreachable();
    std::thread(copySocketToStdout, fd).detach();
    readLines([fd](const QByteArray &line, bool overlong) {
        if (line.isEmpty() && !overlong)
            return;
        // A piece of an overlong line goes out without a newline, which would turn it into a
        // complete message.
        if (!MCPSocketServer::writeAll(fd, overlong ? line : line + '\n'))
            quit();
    });
    ::shutdown(fd, SHUT_WR);
    // Only the sending side is shut, so replies still on their way reach the client. The copying
    // thread ends the process once the app closes its side; 30 seconds is the longest wait.
    std::this_thread::sleep_for(std::chrono::seconds(30));
    quit();
}
