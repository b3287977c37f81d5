/*
 * Moves lines between local peers and their cores. The accept thread admits a peer and starts its
 * reader and writer; the reader queues lines and posts to the main thread, where pump(), handle()
 * and lineDone() pass them to the core and send() queues each answer for the writer. Posted calls
 * name a connection by serial, so one that arrives after the connection has gone finds nothing and
 * does nothing. A connection's own mutex guards its queues and flags, while m_lock guards the
 * table. Descriptors are closed only after both threads have been joined.
 */
#include "mcp/mcpsocketserver.h"

#include "mcp/mcpcore.h"
#include "platform/clock.h"
#include "platform/peercheck.h"

#include <QDir>
#include <QFileInfo>
#include <QMetaObject>
#include <QUtf8StringView>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstring>
#include <deque>

#include <fcntl.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

// The table in m_conns keeps a connection alive while its threads run, because they hold only raw
// pointers to it. The fields before the lock are filled in by adopt() before the main thread can
// look the connection up.
struct MCPSocketServer::Connection
{
    int fd = -1;
    quint64 serial = 0;
    QString identity;
    int queueLimit = kDefaultWriteQueueLimit;
    std::thread reader;
    std::thread writer;

    // Shared by the reader, the writer and the main thread.
    std::mutex lock;
    // Signalled for a new answer, for finishing and for an abort; readerWake is signalled when a
    // line is taken and for an abort.
    std::condition_variable writerWake;
    std::condition_variable readerWake;
    std::deque<QByteArray> incoming; // lines read, not yet handled
    qsizetype incomingBytes = 0;
    bool announced = false; // the main thread has been told that lines are waiting
    std::deque<QByteArray> queue; // answers not yet taken by the writer
    qsizetype queuedBytes = 0;
    bool waitingForRoom = false; // no line is handled until the writer has made room
    bool finishing = false; // write what is queued, then end
    bool aborted = false; // end now, dropping what is queued
    // Bytes the peer has taken: a slow reader makes progress, a stopped one does not.
    std::atomic<quint64> written{0};

    // Under lock.
    bool isBacklogged() const
    {
        // Tested before a read and not per line, so the last chunk read may carry the queue past
        // either limit.
        return incomingBytes >= kMaxUnhandledBytes || qsizetype(incoming.size()) >= kMaxUnhandledLines;
    }
    bool isFull() const { return int(queue.size()) >= queueLimit || queuedBytes >= kMaxQueuedBytes; }
    // Half the limit, so that a connection does not switch between waiting and running on every
    // answer: with a limit of 256, waiting starts at 256 queued answers and ends at 128. With a
    // limit of 1 the queue has to empty.
    bool hasRoom() const { return int(queue.size()) <= queueLimit / 2 && queuedBytes <= kMaxQueuedBytes / 2; }

    // Main thread only.
    std::unique_ptr<MCPCore> core;
    // A line is with the core and its answer has not come back yet.
    bool busy = false;
    bool eof = false;
    // No further line is taken from incoming.
    bool closing = false;
    bool readerDone = false;
    bool writerDone = false;
    bool finished = false;
    // Number of the newest stall watch; a timer carrying an older number does nothing.
    quint64 stallWatch = 0;
};

namespace {

// Fails for an empty path and for one that leaves no room for the closing zero byte, which the
// memset supplies. The length counts that zero: a 20-byte path gives 2 + 20 + 1 = 23 on Linux.
bool fillAddress(const QString &path, sockaddr_un &address, socklen_t &length)
{
    const QByteArray bytes = QFile::encodeName(path);
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    if (bytes.isEmpty() || size_t(bytes.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, bytes.constData(), size_t(bytes.size()));
    length = socklen_t(offsetof(sockaddr_un, sun_path) + size_t(bytes.size()) + 1);
    return true;
}

QString systemText(int error)
{
    return QString::fromLocal8Bit(::strerror(error));
}

// The fallback folder lives in the shared temporary folder, where anybody could have made it first.
bool isSharedFolder(const QString &folder)
{
    // The folder under the home directory is plain "snipvale", without the dash, so it does not
    // match.
    return QFileInfo(folder).fileName().startsWith(QLatin1String("snipvale-"));
}

} // namespace

MCPSocketServer::MCPSocketServer(const QString &socketPath, const PeerCheck *peerCheck, CoreFactory makeCore,
                                 Clock *clock, QObject *parent)
    : QObject(parent)
    , m_socketPath(socketPath)
    , m_peerCheck(peerCheck)
    , m_makeCore(std::move(makeCore))
    , m_clock(clock ? clock : Clock::system())
{ }

MCPSocketServer::~MCPSocketServer()
{
    stop();
    // stop() leaves the connections in the table for finish() to remove from the event loop. No
    // posted call will run any more, so the joining and closing are done here.
    std::map<quint64, ConnectionPtr> conns;
    {
        std::lock_guard guard(m_lock);
        conns.swap(m_conns);
    }
    // The threads end at once after the shutdown; what they post to this object is dropped with it.
    for (auto &[serial, conn] : conns) {
        abort(conn);
        if (conn->reader.joinable())
            conn->reader.join();
        if (conn->writer.joinable())
            conn->writer.join();
        conn->core.reset();
        ::close(conn->fd);
    }
}

QString MCPSocketServer::socketPath()
{
    return socketPathFor(QDir::homePath(), ::geteuid());
}

QString MCPSocketServer::socketPathFor(const QString &home, quint32 uid, const QString &tempRoot)
{
    const QString primary = home + QStringLiteral("/.local/share/snipvale/mcp.sock");
    // Measured in encoded bytes, not characters, because the socket address holds bytes. The fixed
    // part is 31 bytes long, so a home path of 68 bytes gives 99 and is used, while one of 69
    // gives 100 and falls back.
    if (QFile::encodeName(primary).size() < kMaxSocketPathBytes)
        return primary;
    return tempRoot + QStringLiteral("/snipvale-") + QString::number(uid) + QStringLiteral("/mcp.sock");
}

std::optional<MCPSocketError> MCPSocketServer::start()
{
    if (isListening())
        return std::nullopt;

    const QString folder = QFileInfo(m_socketPath).path();
    const QByteArray folderBytes = QFile::encodeName(folder);
    // Only the parents are made by mkpath(), with default permissions. The folder itself is made
    // with 0700, so it is not open to others even briefly; one that already exists is checked
    // below.
    QDir().mkpath(QFileInfo(folder).path());
    if (::mkdir(folderBytes.constData(), 0700) != 0 && errno != EEXIST) {
        // Copied at once, since the calls that build the message may change errno.
        const int error = errno;
        return MCPSocketError{tr("Could not create the folder “%1” (%2).").arg(folder, systemText(error))};
    }
    struct stat info
    {
    };
    const bool shared = isSharedFolder(folder);
    // In the shared temporary folder a symbolic link must not be followed: lstat() reports the
    // link itself, which then fails the directory test. Under the home folder a link to another
    // directory of the user's is accepted.
    const int statResult = shared ? ::lstat(folderBytes.constData(), &info)
                                  : ::stat(folderBytes.constData(), &info);
    // Ownership has to be settled before the chmod that follows, which narrows a folder that
    // already existed with a wider mode.
    if (statResult != 0 || !S_ISDIR(info.st_mode) || info.st_uid != ::geteuid()) {
        return MCPSocketError{
            tr("The folder “%1” is not Snipvale's own, so AI access does not use it.").arg(folder)};
    }
    ::chmod(folderBytes.constData(), 0700);

    // bind() refuses a path that exists, even when nobody listens on it, so a leftover file has to
    // go first.
    const QByteArray pathBytes = QFile::encodeName(m_socketPath);
    ::unlink(pathBytes.constData());

    // Non-blocking, so that accept4() cannot hang if a pending peer disappears after poll()
    // reported it. On Linux accepted sockets do not inherit this, so the reader and writer still
    // block.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
    if (fd < 0)
        return MCPSocketError{tr("Could not create the AI access socket.")};
    sockaddr_un address{};
    socklen_t length = 0;
    if (!fillAddress(m_socketPath, address, length)) {
        ::close(fd);
        return MCPSocketError{tr("Could not open the AI access socket (%1).").arg(systemText(ENAMETOOLONG))};
    }
    // The mode of the file bind() creates depends on the umask. It is narrowed before listen(),
    // and until then nobody can connect.
    if (::bind(fd, reinterpret_cast<const sockaddr *>(&address), length) != 0) {
        const int error = errno;
        ::close(fd);
        return MCPSocketError{tr("Could not open the AI access socket (%1).").arg(systemText(error))};
    }
    ::chmod(pathBytes.constData(), 0600);
    if (::listen(fd, kBacklog) != 0) {
        ::close(fd);
        ::unlink(pathBytes.constData());
        return MCPSocketError{tr("Could not listen on the AI access socket.")};
    }
    // The accept thread polls without a timeout; a write to this descriptor is how stop() gets it
    // to return.
    m_wakeFd = ::eventfd(0, EFD_CLOEXEC);
    if (m_wakeFd < 0) {
        ::close(fd);
        ::unlink(pathBytes.constData());
        return MCPSocketError{tr("Could not listen on the AI access socket.")};
    }
    {
        std::lock_guard guard(m_lock);
        m_listenFd = fd;
    }
    // Both descriptors are passed by value, so the thread does not read the members, and stop()
    // joins it before closing either one.
    m_acceptThread = std::thread(&MCPSocketServer::acceptLoop, this, fd, m_wakeFd);
    return std::nullopt;
}

void MCPSocketServer::stop()
{
    // Joined before anything else: afterwards no connection can be added and nobody polls the
    // descriptors closed below.
    if (m_acceptThread.joinable()) {
        const quint64 one = 1;
        [[maybe_unused]] const ssize_t written = ::write(m_wakeFd, &one, sizeof(one));
        m_acceptThread.join();
    }
    if (m_wakeFd >= 0) {
        ::close(m_wakeFd);
        m_wakeFd = -1;
    }
    int listenFd = -1;
    std::vector<ConnectionPtr> conns;
    {
        std::lock_guard guard(m_lock);
        listenFd = m_listenFd;
        m_listenFd = -1;
        // Copied out so that abort() runs without m_lock. The connections stay in the table until
        // finish() or the destructor takes them out.
        for (const auto &[serial, conn] : m_conns)
            conns.push_back(conn);
    }
    if (listenFd >= 0) {
        ::close(listenFd);
        ::unlink(QFile::encodeName(m_socketPath).constData());
    }
    for (const ConnectionPtr &conn : conns)
        abort(conn);
}

bool MCPSocketServer::isListening() const
{
    std::lock_guard guard(m_lock);
    return m_listenFd >= 0;
}

int MCPSocketServer::connectionCount() const
{
    std::lock_guard guard(m_lock);
    return int(m_conns.size());
}

bool MCPSocketServer::writeAll(int fd, const QByteArray &bytes)
{
    qsizetype offset = 0;
    while (offset < bytes.size()) {
        // Without MSG_NOSIGNAL, writing to a peer that has gone would raise SIGPIPE, which ends
        // the process by default.
        const ssize_t written = ::send(fd, bytes.constData() + offset, size_t(bytes.size() - offset),
                                       MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        offset += written;
    }
    return true;
}

// The caller owns the returned descriptor. It is blocking, as writeAll() needs, since that treats
// EAGAIN as a failure.
int MCPSocketServer::connectTo(const QString &path)
{
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0)
        return -1;
    sockaddr_un address{};
    socklen_t length = 0;
    if (!fillAddress(path, address, length)) {
        ::close(fd);
        return -1;
    }
    int result = 0;
    do {
        result = ::connect(fd, reinterpret_cast<const sockaddr *>(&address), length);
    } while (result != 0 && errno == EINTR);
    if (result != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

void MCPSocketServer::acceptLoop(int listenFd, int wakeFd)
{
    for (;;) {
        pollfd fds[2] = {{listenFd, POLLIN, 0}, {wakeFd, POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR)
                continue;
            return;
        }
        // Looked at before the listener, so a stop wins over peers still waiting to be accepted.
        if (fds[1].revents != 0)
            return;
        if ((fds[0].revents & POLLIN) == 0)
            continue;
        const int fd = ::accept4(listenFd, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) {
            // Out of descriptors: the pending connection stays readable, so do not spin on it.
            if (errno == EMFILE || errno == ENFILE || errno == ENOBUFS || errno == ENOMEM)
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
            continue;
        }
        // Runs on the accept thread: a slow check delays the next peers but not the main thread.
        const PeerCheck::Verdict verdict = m_peerCheck->identifyPeer(fd);
        if (!verdict.accepted) {
            ::close(fd);
            continue;
        }
        adopt(fd, verdict.identity, verdict.replacement);
    }
}

void MCPSocketServer::adopt(int fd, const QString &identity, bool replacement)
{
    auto conn = std::make_shared<Connection>();
    conn->fd = fd;
    conn->identity = identity;
    {
        // Held until both thread members are assigned. A new reader may post at once, and find()
        // then waits here instead of handing the main thread a half-built connection.
        std::lock_guard guard(m_lock);
        // With a limit of zero even an empty queue would count as full.
        conn->queueLimit = std::max(1, m_writeQueueLimit);
        conn->serial = m_nextSerial++;
        m_conns.emplace(conn->serial, conn);
        conn->reader = std::thread(&MCPSocketServer::readLoop, this, conn);
        conn->writer = std::thread(&MCPSocketServer::writeLoop, this, conn);
    }
    // Posted so that both signals are emitted on the main thread. The count is taken when the call
    // runs, so it may already include later peers.
    QMetaObject::invokeMethod(
        this,
        [this, identity, replacement] {
            reportCount();
            if (replacement)
                Q_EMIT peerRunsReplacement(identity);
        },
        Qt::QueuedConnection);
}

void MCPSocketServer::readLoop(MCPSocketServer *server, ConnectionPtr connPtr)
{
    // The thread must not own the connection: its last reference is dropped on the main thread, after the
    // join.
    Connection *conn = connPtr.get();
    connPtr.reset();
    const quint64 serial = conn->serial;
    std::vector<char> buffer(static_cast<size_t>(kReadChunk));
    QByteArray pending;
    std::vector<QByteArray> lines;
    for (;;) {
        {
            // A client far ahead of its answers waits in its own writes until the handler catches up.
            std::unique_lock guard(conn->lock);
            conn->readerWake.wait(guard, [conn] { return conn->aborted || !conn->isBacklogged(); });
            if (conn->aborted)
                break;
        }
        // Blocks without holding the lock; abort() ends it by shutting the socket down.
        const ssize_t count = ::read(conn->fd, buffer.data(), buffer.size());
        if (count < 0 && errno == EINTR)
            continue;
        if (count <= 0)
            break;
        // What was left over holds no newline, so only the new bytes are searched: with 10 bytes
        // kept, the search starts at 10 while the line still starts at 0.
        const qsizetype searchFrom = pending.size();
        pending.append(buffer.data(), count);
        // Ends the reading, not the work: lines already queued are still handled before the
        // connection closes.
        if (pending.size() > kMaxBufferedBytes)
            break;
        qsizetype start = 0;
        qsizetype newline = pending.indexOf('\n', searchFrom);
        while (newline >= 0) {
            QByteArray line = pending.mid(start, newline - start);
            start = newline + 1;
            // Empty lines and lines that are not valid UTF-8 are dropped without an answer. pump()
            // relies on this, because it takes an empty line to mean that nothing is waiting.
            if (!line.isEmpty() && QUtf8StringView(line).isValidUtf8())
                lines.push_back(std::move(line));
            newline = pending.indexOf('\n', start);
        }
        // The unfinished tail waits for the next read; if the stream ends first, it is discarded.
        pending.remove(0, start);
        if (lines.empty())
            continue;
        bool announce = false;
        {
            std::lock_guard guard(conn->lock);
            for (QByteArray &line : lines) {
                conn->incomingBytes += line.size();
                conn->incoming.push_back(std::move(line));
            }
            // One post covers all lines queued until linesArrived() clears the flag, so a fast
            // client does not flood the event loop.
            announce = !conn->announced;
            conn->announced = true;
        }
        lines.clear();
        if (announce) {
            QMetaObject::invokeMethod(
                server, [server, serial] { server->linesArrived(serial); }, Qt::QueuedConnection);
        }
    }
    // Posted calls to one object run in order, so every linesArrived() of this reader comes before
    // it.
    QMetaObject::invokeMethod(
        server, [server, serial] { server->readerEnded(serial); }, Qt::QueuedConnection);
}

void MCPSocketServer::writeLoop(MCPSocketServer *server, ConnectionPtr connPtr)
{
    Connection *conn = connPtr.get();
    connPtr.reset();
    const quint64 serial = conn->serial;
    bool failed = false;
    std::unique_lock guard(conn->lock);
    for (;;) {
        conn->writerWake.wait(guard,
                              [conn] { return conn->aborted || conn->finishing || !conn->queue.empty(); });
        // An empty queue here means that finishing is set; while answers remain, finishing lets
        // them be written first.
        if (conn->aborted || conn->queue.empty())
            break;
        const QByteArray line = std::move(conn->queue.front());
        conn->queue.pop_front();
        conn->queuedBytes -= line.size();
        const bool roomMade = conn->waitingForRoom && conn->hasRoom();
        if (roomMade)
            conn->waitingForRoom = false;
        // The send below can block on a slow peer. Holding the lock meanwhile would make the main
        // thread wait in send() or pump().
        guard.unlock();
        if (roomMade) {
            QMetaObject::invokeMethod(
                server, [server, serial] { server->pumpLater(serial); }, Qt::QueuedConnection);
        }
        // A peer that went away loses its answers; the connection closes when its reader sees the end.
        if (!failed)
            failed = !writeCounting(conn, line);
        guard.lock();
    }
    guard.unlock();
    QMetaObject::invokeMethod(
        server, [server, serial] { server->writerEnded(serial); }, Qt::QueuedConnection);
}

bool MCPSocketServer::writeCounting(Connection *conn, const QByteArray &bytes)
{
    // In chunks, so that a slow reader shows its progress while a long answer is on its way.
    qsizetype offset = 0;
    while (offset < bytes.size()) {
        const size_t chunk = size_t(std::min<qsizetype>(bytes.size() - offset, kReadChunk));
        const ssize_t sent = ::send(conn->fd, bytes.constData() + offset, chunk, MSG_NOSIGNAL);
        if (sent < 0 && errno == EINTR)
            continue;
        if (sent <= 0)
            return false;
        offset += sent;
        conn->written += quint64(sent);
    }
    return true;
}

// The returned reference keeps the connection valid for the caller even when finish() erases it
// from the table. Serials only count up, so an old one does not match a newer connection.
MCPSocketServer::ConnectionPtr MCPSocketServer::find(quint64 serial) const
{
    std::lock_guard guard(m_lock);
    const auto it = m_conns.find(serial);
    return it == m_conns.end() ? nullptr : it->second;
}

void MCPSocketServer::linesArrived(quint64 serial)
{
    const ConnectionPtr conn = find(serial);
    if (!conn)
        return;
    {
        std::lock_guard guard(conn->lock);
        // Cleared before the queue is looked at, so a line that arrives from now on is announced
        // again.
        conn->announced = false;
    }
    pump(conn);
}

void MCPSocketServer::readerEnded(quint64 serial)
{
    const ConnectionPtr conn = find(serial);
    if (!conn)
        return;
    conn->eof = true;
    conn->readerDone = true;
    // If lines are still waiting this does nothing, and pump() tries again when they run out.
    // finish() goes through here only when the writer has ended already, as it can after an abort.
    closeWhenDone(conn);
    finish(conn);
}

void MCPSocketServer::writerEnded(quint64 serial)
{
    const ConnectionPtr conn = find(serial);
    if (!conn)
        return;
    conn->writerDone = true;
    finish(conn);
}

void MCPSocketServer::pumpLater(quint64 serial)
{
    if (const ConnectionPtr conn = find(serial))
        pump(conn);
}

void MCPSocketServer::pump(const ConnectionPtr &conn)
{
    // One line at a time keeps the answers in order; lineDone() arranges the next call.
    if (conn->busy || conn->closing)
        return;
    QByteArray line;
    {
        std::lock_guard guard(conn->lock);
        // The writer clears this flag and posts pumpLater() once there is room, so returning here
        // loses nothing.
        if (conn->waitingForRoom)
            return;
        if (!conn->incoming.empty()) {
            line = std::move(conn->incoming.front());
            conn->incoming.pop_front();
            conn->incomingBytes -= line.size();
            conn->readerWake.notify_one();
        }
    }
    if (line.isEmpty())
        closeWhenDone(conn);
    else
        handle(conn, line);
}

void MCPSocketServer::handle(const ConnectionPtr &conn, const QByteArray &line)
{
    // Set before handleLine(), so that a callback that runs before that call returns is not
    // overwritten.
    conn->busy = true;
    if (!conn->core) {
        conn->core = m_makeCore();
        conn->core->setPeerIdentity(conn->identity);
    }
    // The connection owns the core; a strong reference in a callback kept by the core would keep
    // both alive.
    const std::weak_ptr<Connection> weak = conn;
    conn->core->handleLine(line, [this, weak](const std::optional<QByteArray> &response) {
        if (const ConnectionPtr alive = weak.lock())
            lineDone(alive, response);
    });
}

void MCPSocketServer::lineDone(const ConnectionPtr &conn, const std::optional<QByteArray> &response)
{
    conn->busy = false;
    // A line without a response sends nothing but still frees the connection for its next line.
    if (response)
        send(conn, *response + '\n');
    if (conn->closing)
        return;
    // One line per turn of the event loop, so that a long burst on one connection does not hold up the
    // others or the user interface.
    const quint64 serial = conn->serial;
    QMetaObject::invokeMethod(
        this, [this, serial] { pumpLater(serial); }, Qt::QueuedConnection);
}

void MCPSocketServer::send(const ConnectionPtr &conn, const QByteArray &line)
{
    quint64 progress = 0;
    {
        std::lock_guard guard(conn->lock);
        if (conn->aborted || conn->finishing)
            return;
        conn->queue.push_back(line);
        conn->queuedBytes += line.size();
        conn->writerWake.notify_one();
        // The answer is queued even if that passes the limit; what is held back is the next line.
        if (conn->waitingForRoom || !conn->isFull())
            return;
        // The client is behind with its reading: its next lines wait until it has caught up.
        conn->waitingForRoom = true;
        progress = conn->written;
    }
    // The new number retires the watch left from an earlier time the queue was full.
    watchStall(conn->serial, ++conn->stallWatch, progress);
}

void MCPSocketServer::watchStall(quint64 serial, quint64 generation, quint64 progress)
{
    // Compares the byte count with the one 30 seconds earlier: 10,000 then and 10,000 now aborts
    // the connection, 10,000 then and 75,000 now starts another watch from 75,000. The watch ends
    // once the writer has made room.
    m_clock->singleShot(kStallTimeoutMs, this, [this, serial, generation, progress] {
        const ConnectionPtr conn = find(serial);
        if (!conn || conn->stallWatch != generation)
            return;
        quint64 now = 0;
        {
            std::lock_guard guard(conn->lock);
            if (!conn->waitingForRoom || conn->aborted)
                return;
            now = conn->written;
        }
        if (now == progress)
            abort(conn); // nothing of a full queue taken for a while: the client has stopped reading
        else
            watchStall(serial, generation, now);
    });
}

void MCPSocketServer::closeWhenDone(const ConnectionPtr &conn)
{
    // Needs the end of input, no line at the core and none waiting. A peer that has closed only
    // its sending side still gets its remaining answers, because finishing lets the writer empty
    // the queue.
    if (!conn->eof || conn->busy || conn->closing)
        return;
    std::lock_guard guard(conn->lock);
    if (!conn->incoming.empty())
        return;
    conn->closing = true;
    conn->finishing = true;
    conn->writerWake.notify_one();
}

void MCPSocketServer::abort(const ConnectionPtr &conn)
{
    conn->closing = true;
    {
        std::lock_guard guard(conn->lock);
        if (conn->aborted)
            return;
        // The flag and the two notifications reach threads waiting on a condition; the shutdown
        // below reaches one blocked in read() or send(). The descriptor stays open because the
        // threads may still be using it.
        conn->aborted = true;
        conn->incoming.clear();
        conn->incomingBytes = 0;
        conn->queue.clear();
        conn->queuedBytes = 0;
        conn->writerWake.notify_one();
        conn->readerWake.notify_one();
    }
    ::shutdown(conn->fd, SHUT_RDWR);
}

void MCPSocketServer::finish(const ConnectionPtr &conn)
{
    // Whichever thread ends second gets through here. Each posts its end as its last step, so the
    // joins hardly wait.
    if (!conn->readerDone || !conn->writerDone || conn->finished)
        return;
    conn->finished = true;
    conn->reader.join();
    conn->writer.join();
    conn->core.reset();
    {
        // Out of the table before the descriptor is closed, so that a new connection given the same number
        // is never mistaken for this one.
        std::lock_guard guard(m_lock);
        m_conns.erase(conn->serial);
    }
    ::close(conn->fd);
    reportCount();
}

void MCPSocketServer::reportCount()
{
    Q_EMIT connectionsChanged(connectionCount());
}
