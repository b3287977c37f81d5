#pragma once

#include "platform/peercheck.h"

// Peer facts from the kernel: SO_PEERCRED for the socket's peer, /proc for executables and parents.
// "Runs our executable" means /proc/<pid>/exe is the same file (device and inode) as /proc/self/exe, so a
// copy of our program elsewhere, or another program under our name, does not pass. The process is pinned
// with a pidfd while its executable is read, so a pid that was handed on to another process cannot pass.
class ProcPeerCheck final : public PeerCheck
{
public:
    ProcPeerCheck();
    ~ProcPeerCheck() override;

    std::optional<Credentials> peerCredentials(int socketFd) const override;
    quint32 ownUid() const override;
    bool runsOwnExecutable(qint64 pid) const override;
    std::optional<qint64> parentPid(qint64 pid) const override;
    QString executablePath(qint64 pid) const override;
};
