#pragma once

#include "platform/peercheck.h"

#include <QHash>

// A process table and socket peers declared by the test. A process runs our executable when its path
// equals ownExecutable, and the one installed in its place when it equals installedExecutable. Not
// thread-safe to change; read-only use from other threads is fine.
class FakePeerCheck final : public PeerCheck
{
public:
    FakePeerCheck();
    ~FakePeerCheck() override;

    std::optional<Credentials> peerCredentials(int socketFd) const override;
    quint32 ownUid() const override { return m_ownUid; }
    Executable executableOf(qint64 pid) const override;
    std::optional<qint64> parentPid(qint64 pid) const override;
    QString executablePath(qint64 pid) const override;

    void setOwnUid(quint32 uid) { m_ownUid = uid; }
    void setOwnExecutable(const QString &path) { m_ownExecutable = path; }
    void setInstalledExecutable(const QString &path) { m_installedExecutable = path; }
    void setPeer(int socketFd, const Credentials &credentials) { m_peers.insert(socketFd, credentials); }
    // The peer of every descriptor not named by setPeer (for servers whose descriptors the test cannot know).
    void setAnyPeer(const std::optional<Credentials> &credentials) { m_anyPeer = credentials; }
    // A process with its parent and executable path (empty: unreadable).
    void addProcess(qint64 pid, qint64 parentPid, const QString &executablePath);

private:
    struct Process
    {
        qint64 parent = 0;
        QString path;
    };
    QHash<int, Credentials> m_peers;
    std::optional<Credentials> m_anyPeer;
    QHash<qint64, Process> m_processes;
    quint32 m_ownUid = 1000;
    QString m_ownExecutable = QStringLiteral("/usr/bin/snipvale");
    QString m_installedExecutable;
};
