#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Who is on the other end of a local (Unix-domain) socket, and which application started it.
//
// Not a QObject: it reports no events, and the socket server calls it on its accept thread. Every function
// is const and safe to call from any thread. The backend supplies the per-process facts; the decision and
// the walk up the process tree are written once here on top of them.
class PeerCheck
{
public:
    struct Credentials
    {
        qint64 pid = 0;
        quint32 uid = 0;
        quint32 gid = 0;
    };

    struct Verdict
    {
        bool accepted = false;
        QString identity; // names the app that started the peer; empty when refused or unknown
        // Accepted because it runs the program now installed where ours was started from, which replaced
        // the one this process runs (an upgrade while it runs).
        bool replacement = false;
    };

    enum class Executable {
        Other,
        // The very file this process runs.
        Own,
        // The file now at the path this process was started from, which is no longer the one it runs.
        Installed,
    };

    virtual ~PeerCheck() = default;

    // The peer process of a connected socket descriptor; nothing when the kernel does not tell.
    virtual std::optional<Credentials> peerCredentials(int socketFd) const = 0;
    // The user id this process runs as.
    virtual quint32 ownUid() const = 0;
    // Which of our executables the process runs, if either.
    virtual Executable executableOf(qint64 pid) const = 0;
    // The parent of a process; nothing when the process is gone or unreadable.
    virtual std::optional<qint64> parentPid(qint64 pid) const = 0;
    // The absolute path of a process's executable; empty when it cannot be read.
    virtual QString executablePath(qint64 pid) const = 0;

    // A peer of the same user whose credentials can be read.
    bool isSameUser(int socketFd) const;
    // Accepts a peer only when it runs as our user, has a valid pid and runs our own executable or the one
    // installed in its place; the identity then names the application that started it (findClientApp).
    Verdict identifyPeer(int socketFd) const;
    // Walks up from the peer's parent past shells and wrappers (skippedParentNames), at most eight
    // ancestors, and names the first other one by its executable path. Empty when none is found.
    QString findClientApp(qint64 peerPid) const;

    // Executable names passed over by the walk; compared exactly with the last path component.
    static const QStringList &skippedParentNames();
    static constexpr int maxAncestors = 8;
};
