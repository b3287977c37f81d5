#include "platform/peercheck.h"

bool PeerCheck::isSameUser(int socketFd) const
{
    const std::optional<Credentials> creds = peerCredentials(socketFd);
    return creds && creds->uid == ownUid();
}

PeerCheck::Verdict PeerCheck::identifyPeer(int socketFd) const
{
    const std::optional<Credentials> creds = peerCredentials(socketFd);
    if (!creds || creds->uid != ownUid() || creds->pid <= 0)
        return {};
    const Executable executable = executableOf(creds->pid);
    if (executable == Executable::Other)
        return {};
    return {true, findClientApp(creds->pid), executable == Executable::Installed};
}

QString PeerCheck::findClientApp(qint64 peerPid) const
{
    std::optional<qint64> candidate = parentPid(peerPid);
    for (int examined = 0; examined < maxAncestors; ++examined) {
        if (!candidate || *candidate <= 1)
            return {};
        const QString path = executablePath(*candidate);
        const QString name = path.section(QLatin1Char('/'), -1);
        // A process whose path cannot be read is named by nothing better than its empty path, and the walk
        // stops there, as it does for any ancestor that is not a shell.
        if (!skippedParentNames().contains(name))
            return path;
        candidate = parentPid(*candidate);
    }
    return {};
}

const QStringList &PeerCheck::skippedParentNames()
{
    static const QStringList names{
        QStringLiteral("sh"),    QStringLiteral("bash"),  QStringLiteral("zsh"),
        QStringLiteral("dash"),  QStringLiteral("fish"),  QStringLiteral("env"),
        QStringLiteral("login"), QStringLiteral("nohup"), QStringLiteral("timeout"),
    };
    return names;
}
