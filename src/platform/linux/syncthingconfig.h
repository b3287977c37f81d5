#pragma once

#include <QString>
#include <QStringList>
#include <QUrl>

#include <optional>

// Where the user's Syncthing listens and the key its REST interface asks for, read from its config.xml.
// Only this computer's loopback addresses and a local socket are accepted: the key must never travel
// further than the machine.
struct SyncthingConfig
{
    // The folder holding config.xml.
    QString directory;
    // http or https on a loopback address, with a trailing slash; empty for a local socket.
    QUrl baseUrl;
    // The local socket's path, when Syncthing listens on one.
    QString socketPath;
    QString apiKey;
    // Set when the configuration cannot be used, in words for the user.
    QString problem;

    // The folders a Syncthing of this user keeps its configuration in, the one most likely used first:
    // the state folder of newer versions, then the configuration folder of older ones.
    static QStringList searchDirectories();
    // The configuration in the first of the folders that has a config.xml; none when none has.
    static std::optional<SyncthingConfig> find(const QStringList &directories);
    // Parses the bytes of a config.xml found in directory.
    static SyncthingConfig parse(const QByteArray &xml, const QString &directory);
};
