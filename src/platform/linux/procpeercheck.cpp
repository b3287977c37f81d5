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

// The target of a /proc exe link; empty when it cannot be read or would not fit.
QByteArray linkTarget(const QByteArray &link)
{
    char buffer[4096];
    const ssize_t length = ::readlink(link.constData(), buffer, sizeof(buffer));
    // A full buffer may be a cut path; better no name than a wrong one.
    if (length <= 0 || size_t(length) >= sizeof(buffer))
        return {};
    return QByteArray(buffer, length);
}

bool sameFile(const struct stat &a, const struct stat &b)
{
    return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

} // namespace

ProcPeerCheck::ProcPeerCheck(const QString &ownImage)
    : m_ownImage(QFile::encodeName(ownImage))
{
    // An image whose file was replaced since it started is named "<path> (deleted)".
    QByteArray path = linkTarget(m_ownImage);
    if (path.endsWith(" (deleted)"))
        path.chop(10);
    m_installPath = QFile::decodeName(path);
}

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

PeerCheck::Executable ProcPeerCheck::executableOf(qint64 pid) const
{
    if (pid <= 0)
        return Executable::Other;
    // A pid is only a number: the process may end between two looks at /proc and the number go to another
    // process. The pidfd pins the process itself; when it is still alive after the executable was read, the
    // /proc entry we read was that process's own and not a successor's.
    const int pidfd = int(::syscall(SYS_pidfd_open, pid_t(pid), 0));
    if (pidfd < 0)
        return Executable::Other;
    struct stat peer
    {
    };
    struct stat own
    {
    };
    struct stat installed
    {
    };
    Executable result = Executable::Other;
    if (::stat(procPath(pid, "exe").constData(), &peer) == 0) {
        if (::stat(m_ownImage.constData(), &own) == 0 && sameFile(own, peer))
            result = Executable::Own;
        else if (!m_installPath.isEmpty() &&
                 ::stat(QFile::encodeName(m_installPath).constData(), &installed) == 0 &&
                 S_ISREG(installed.st_mode) && sameFile(installed, peer))
            result = Executable::Installed;
    }
    const bool stillThere = ::syscall(SYS_pidfd_send_signal, pidfd, 0, nullptr, 0) == 0;
    ::close(pidfd);
    return stillThere ? result : Executable::Other;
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
    return QString::fromUtf8(linkTarget(procPath(pid, "exe")));
}
