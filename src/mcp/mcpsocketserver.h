#pragma once

#include "mcp/mcpsocketerror.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

class Clock;
class MCPCore;
class PeerCheck;

// The application's end of the AI access channel: a Unix-domain stream socket (folder 0700, socket 0600,
// backlog 8) that accepts only peers PeerCheck lets through, cuts each connection's bytes into lines and
// hands them to that connection's own MCPCore on the main thread, one at a time and in order, and writes
// each response back as one line. It knows nothing of JSON.
//
// Threads: one accept thread; per connection a blocking reader and a writer with a bounded queue, so that a
// client that stops reading never makes the main thread wait. A client may send far ahead of its answers:
// while its answers fill the queue, its next lines wait (and, far enough ahead, its own writes), and every
// answer still arrives, in order. Only a client that takes no byte of a full queue for kStallTimeoutMs has
// stopped reading, and its connection is closed.
class MCPSocketServer : public QObject
{
    Q_OBJECT
public:
    using CoreFactory = std::function<std::unique_ptr<MCPCore>()>;

    static constexpr qsizetype kReadChunk = 65536;
    static constexpr qsizetype kMaxBufferedBytes = 4'000'000;
    static constexpr int kBacklog = 8;
    static constexpr int kDefaultWriteQueueLimit = 256;
    static constexpr qsizetype kMaxQueuedBytes = 4 << 20;
    static constexpr qint64 kStallTimeoutMs = 30'000;
    // Lines read and not yet handled, past which the reader waits for the handler.
    static constexpr qsizetype kMaxUnhandledBytes = 64 << 20;
    static constexpr qsizetype kMaxUnhandledLines = 100'000;
    static constexpr qsizetype kMaxSocketPathBytes = 100;

    // peerCheck and clock must outlive the server; clock null is the platform's clock. makeCore runs on the
    // main thread, once per connection, on its first line.
    MCPSocketServer(const QString &socketPath, const PeerCheck *peerCheck, CoreFactory makeCore,
                    Clock *clock = nullptr, QObject *parent = nullptr);
    ~MCPSocketServer() override;

    // Where the app listens and the bridge connects. It depends only on the home folder and the user id,
    // because AI apps start the bridge with a bare environment: "<home>/.local/share/snipvale/mcp.sock", or,
    // when that is 100 bytes or longer, "snipvale-<uid>/mcp.sock" in the system temporary folder.
    static QString socketPath();
    static QString socketPathFor(const QString &home, quint32 uid,
                                 const QString &tempRoot = QStringLiteral("/tmp"));

    // Opens the socket; nothing on success. A stale socket file is removed first.
    std::optional<MCPSocketError> start();
    // Stops listening, removes the socket file and shuts every open connection down.
    void stop();
    bool isListening() const;
    int connectionCount() const;

    // Responses waiting to be written before a connection's next line waits; for connections accepted later.
    void setWriteQueueLimit(int limit) { m_writeQueueLimit = limit; }

    // Writes every byte, retrying short writes; false as soon as the peer is gone or a write fails.
    static bool writeAll(int fd, const QByteArray &bytes);
    // A connected stream socket to path, or -1.
    static int connectTo(const QString &path);

Q_SIGNALS:
    // The number of open connections, after every accept and every close.
    void connectionsChanged(int count);
    // A peer was let in because it runs the program now installed where ours was started from, which has
    // replaced our running one (an upgrade while the app runs); identity names the app that started it.
    void peerRunsReplacement(const QString &identity);

private:
    struct Connection;
    using ConnectionPtr = std::shared_ptr<Connection>;

    void acceptLoop(int listenFd, int wakeFd);
    void adopt(int fd, const QString &identity, bool replacement);
    static void readLoop(MCPSocketServer *server, ConnectionPtr conn);
    static void writeLoop(MCPSocketServer *server, ConnectionPtr conn);
    // Writes one answer, counting what the peer takes; false once the peer is gone.
    static bool writeCounting(Connection *conn, const QByteArray &bytes);

    // Main thread.
    ConnectionPtr find(quint64 serial) const;
    void linesArrived(quint64 serial);
    void readerEnded(quint64 serial);
    void writerEnded(quint64 serial);
    void pumpLater(quint64 serial);
    void pump(const ConnectionPtr &conn);
    void handle(const ConnectionPtr &conn, const QByteArray &line);
    void lineDone(const ConnectionPtr &conn, const std::optional<QByteArray> &response);
    void send(const ConnectionPtr &conn, const QByteArray &line);
    void watchStall(quint64 serial, quint64 generation, quint64 progress);
    void closeWhenDone(const ConnectionPtr &conn);
    void abort(const ConnectionPtr &conn);
    void finish(const ConnectionPtr &conn);
    void reportCount();

    const QString m_socketPath;
    const PeerCheck *m_peerCheck;
    CoreFactory m_makeCore;
    Clock *m_clock;
    int m_writeQueueLimit = kDefaultWriteQueueLimit;

    // Guards m_listenFd and m_conns, which the accept thread shares with the main thread.
    mutable std::mutex m_lock;
    int m_listenFd = -1;
    std::map<quint64, ConnectionPtr> m_conns;
    quint64 m_nextSerial = 1;

    int m_wakeFd = -1;
    std::thread m_acceptThread;
};
