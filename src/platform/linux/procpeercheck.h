#pragma once

#include "platform/peercheck.h"

// Peer facts from the kernel: SO_PEERCRED for the socket's peer, /proc for executables and parents.
// "Runs our executable" means /proc/<pid>/exe is the same file (device and inode) as our running image, so
// a copy of our program elsewhere, or another program under our name, does not pass. A package upgrade
// replaces the file while the app runs: the file then at the path our image was started from counts too.
// The process is pinned with a pidfd while its executable is read, so a pid that was handed on to another
// process cannot pass.
class ProcPeerCheck final : public PeerCheck
{
public:
    // ownImage is the /proc link to our running image; another process's link lets tests stand in for
    // ours. Where it was installed is read at once, while the link still names it.
    explicit ProcPeerCheck(const QString &ownImage = QStringLiteral("/proc/self/exe"));
    ~ProcPeerCheck() override;

    std::optional<Credentials> peerCredentials(int socketFd) const override;
    quint32 ownUid() const override;
    Executable executableOf(qint64 pid) const override;
    std::optional<qint64> parentPid(qint64 pid) const override;
    QString executablePath(qint64 pid) const override;

    // The path our image was started from.
    QString installPath() const { return m_installPath; }

private:
    QByteArray m_ownImage;
    QString m_installPath;
};
