#include "platform/linux/procpeercheck.h"

#include <QByteArray>
#include <QFile>

#include <csignal>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

QByteArray procPath(qint64 pid, const char *entry)
{
    return "/proc/" + QByteArray::number(pid) + '/' + entry;
}

} // namespace

ProcPeerCheck::ProcPeerCheck() = default;

ProcPeerCheck::~ProcPeerCheck() = default;

std::optional<PeerCheck::Credentials> ProcPeerCheck::peerCredentials(int socketFd) const
{
    ucred cred{};
    socklen_t length = sizeof(cred);
    if (::getsockopt(socketFd, SOL_SOCKET, SO_PEERCRED, &cred, &length) != 0 || length != sizeof(cred))
        return std::nullopt;
    return Credentials{cred.pid, cred.uid, cred.gid};
}

quint32 ProcPeerCheck::ownUid() const
{
    return ::geteuid();
}

bool ProcPeerCheck::runsOwnExecutable(qint64 pid) const
{
    if (pid <= 0)
        return false;
    // A pid is only a number: the process may end between two looks at /proc and the number go to another
    // process. The pidfd pins the process itself; when it is still alive after the executable was read, the
    // /proc entry we read was that process's own and not a successor's.
    const int pidfd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
    if (pidfd < 0)
        return false;
    struct stat own
    {
    };
    struct stat peer
    {
    };
    const bool same = ::stat("/proc/self/exe", &own) == 0 &&
        ::stat(procPath(pid, "exe").constData(), &peer) == 0 && own.st_dev == peer.st_dev &&
        own.st_ino == peer.st_ino;
    const bool stillThere = ::syscall(SYS_pidfd_send_signal, pidfd, 0, nullptr, 0) == 0;
    ::close(pidfd);
    return same && stillThere;
}

std::optional<qint64> ProcPeerCheck::parentPid(qint64 pid) const
{
    if (pid <= 0)
        return std::nullopt;
    QFile file(QString::fromLatin1(procPath(pid, "stat")));
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    // "pid (comm) state ppid …": comm may hold spaces and parentheses, so the fields start after the last
    // ')'.
    const QByteArray stat = file.read(4096);
    const qsizetype close = stat.lastIndexOf(')');
    if (close < 0)
        return std::nullopt;
    const QList<QByteArray> fields = stat.mid(close + 1).simplified().split(' ');
    if (fields.size() < 2)
        return std::nullopt;
    bool ok = false;
    const qint64 parent = fields.at(1).toLongLong(&ok);
    if (!ok)
        return std::nullopt;
    return parent;
}

QString ProcPeerCheck::executablePath(qint64 pid) const
{
    if (pid <= 0)
        return {};
    char buffer[4096];
    const ssize_t length = ::readlink(procPath(pid, "exe").constData(), buffer, sizeof(buffer));
    // A full buffer may be a cut path; better no name than a wrong one.
    if (length <= 0 || size_t(length) >= sizeof(buffer))
        return {};
    return QString::fromUtf8(buffer, length);
}
