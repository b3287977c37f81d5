/*
 * Lookups are answered from two tables the test fills, descriptors to peers and pids to processes,
 * and an executable is classified by comparing its path.
 */
#include "platform/fake/fakepeercheck.h"

FakePeerCheck::FakePeerCheck() = default;

FakePeerCheck::~FakePeerCheck() = default;

std::optional<PeerCheck::Credentials> FakePeerCheck::peerCredentials(int socketFd) const
{
    const auto it = m_peers.constFind(socketFd);
    // Without setAnyPeer this is nullopt.
    if (it == m_peers.constEnd())
        return m_anyPeer;
    return *it;
}

PeerCheck::Executable FakePeerCheck::executableOf(qint64 pid) const
{
    const auto it = m_processes.constFind(pid);
    // An empty path must stop here, or it would equal the initially empty m_installedExecutable
    // and count as Installed.
    if (it == m_processes.constEnd() || it->path.isEmpty())
        return Executable::Other;
    // Own wins when both configured paths are equal.
    if (it->path == m_ownExecutable)
        return Executable::Own;
    if (it->path == m_installedExecutable)
        return Executable::Installed;
    return Executable::Other;
}

std::optional<qint64> FakePeerCheck::parentPid(qint64 pid) const
{
    const auto it = m_processes.constFind(pid);
    if (it == m_processes.constEnd())
        return std::nullopt;
    return it->parent;
}

QString FakePeerCheck::executablePath(qint64 pid) const
{
    return m_processes.value(pid).path;
}

void FakePeerCheck::addProcess(qint64 pid, qint64 parentPid, const QString &executablePath)
{
    m_processes.insert(pid, {parentPid, executablePath});
}
