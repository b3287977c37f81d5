/*
 * Turns Syncthing's config.xml into either a place to connect to with its key, or a problem text.
 * The search takes the first folder holding the file and hands its bytes to the parser, which
 * collects the web interface's settings and then judges them step by step. A result without a
 * problem has a key and exactly one of socket path and base URL.
 */
#include "platform/linux/syncthingconfig.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QHostAddress>
#include <QXmlStreamReader>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("SyncthingConfig", text);
}

QString xdgDirectory(const char *variable, const QString &fallback)
{
    // An unset variable reads as an empty string, which isn't absolute, so it takes the fallback
    // too.
    const QString value = qEnvironmentVariable(variable);
    // A relative value counts as unset, as the XDG base directories have it.
    return QDir::isAbsolutePath(value) ? value : QDir::homePath() + fallback;
}

// The host to connect to for a listen address, or nothing when it is not this computer's loopback.
std::optional<QString> loopbackHost(const QString &host)
{
    // Listening on all interfaces includes loopback, so a wildcard or missing host is reached
    // there.
    if (host.isEmpty() || host == QLatin1String("0.0.0.0"))
        return QStringLiteral("127.0.0.1");
    if (host == QLatin1String("::"))
        return QStringLiteral("::1");
    if (host.compare(QLatin1String("localhost"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("127.0.0.1");
    // This parses literal addresses only and looks nothing up, so any name other than localhost
    // gives a null address and is refused.
    const QHostAddress address(host);
    if (!address.isNull() && address.isLoopback())
        return address.toString();
    return std::nullopt;
}

} // namespace

QStringList SyncthingConfig::searchDirectories()
{
    const QString state = xdgDirectory("XDG_STATE_HOME", QStringLiteral("/.local/state"));
    const QString config = xdgDirectory("XDG_CONFIG_HOME", QStringLiteral("/.config"));
    // The last entry differs from the second only when XDG_CONFIG_HOME points elsewhere; otherwise
    // the duplicate is dropped and the order kept.
    QStringList directories{state + QStringLiteral("/syncthing"), config + QStringLiteral("/syncthing"),
                            QDir::homePath() + QStringLiteral("/.config/syncthing")};
    directories.removeDuplicates();
    return directories;
}

std::optional<SyncthingConfig> SyncthingConfig::find(const QStringList &directories)
{
    for (const QString &directory : directories) {
        QFile file(directory + QStringLiteral("/config.xml"));
        if (!file.exists())
            continue;
        // An unreadable file ends the search with a problem instead of falling through to a later
        // folder, whose configuration may be out of use.
        if (!file.open(QIODevice::ReadOnly)) {
            SyncthingConfig config;
            config.directory = directory;
            config.problem = tr("Snipvale can't read Syncthing's configuration (%1).")
                                 .arg(QDir::toNativeSeparators(file.fileName()));
            return config;
        }
        // A real one is a few kilobytes; the cap keeps a stray huge file from being read whole.
        return parse(file.read(4 * 1024 * 1024), directory);
    }
    return std::nullopt;
}

SyncthingConfig SyncthingConfig::parse(const QByteArray &xml, const QString &directory)
{
    SyncthingConfig config;
    config.directory = directory;
    QXmlStreamReader reader(xml);
    bool sawGui = false;
    bool enabled = true;
    bool tls = false;
    QString address;
    QString key;
    // The root element is at depth 1 and its direct children at 2.
    int depth = 0;
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isEndElement()) {
            --depth;
            continue;
        }
        if (!reader.isStartElement())
            continue;
        ++depth;
        // Only the top-level gui element: folders and devices have address elements of their own.
        if (depth == 2 && reader.name() == QLatin1String("gui") && !sawGui) {
            sawGui = true;
            const auto attributes = reader.attributes();
            // A missing enabled attribute leaves the interface on, while a missing tls attribute
            // means plain http.
            if (attributes.hasAttribute(QLatin1String("enabled")))
                enabled = attributes.value(QLatin1String("enabled")) == QLatin1String("true");
            tls = attributes.value(QLatin1String("tls")) == QLatin1String("true");
            // Each pass must consume its whole child element, by reading its text or skipping it,
            // or the loop would descend into it.
            while (reader.readNextStartElement()) {
                if (reader.name() == QLatin1String("address"))
                    address = reader.readElementText().trimmed();
                else if (reader.name() == QLatin1String("apikey"))
                    key = reader.readElementText().trimmed();
                else
                    reader.skipCurrentElement();
            }
            // The inner loop has already consumed gui's end tag, so the outer loop never counts
            // it; this brings depth from 2 back to 1.
            --depth;
        }
    }
    // An XML error anywhere rejects the file, even after a complete gui element; that covers a
    // file cut off by the size cap.
    if (reader.hasError() || !sawGui) {
        config.problem = tr("Syncthing's configuration can't be read: it has no usable web interface section.");
        return config;
    }
    if (!enabled) {
        config.problem = tr("Syncthing's web interface is switched off, so Snipvale can't reach it. Switch it "
                            "on in Syncthing's configuration.");
        return config;
    }
    if (key.isEmpty()) {
        config.problem = tr("Syncthing has no API key yet. Open Syncthing's settings once so that it makes "
                            "one, then check again.");
        return config;
    }
    config.apiKey = key;
    // An absolute path is a local socket, so the host and port checks don't apply and baseUrl
    // stays empty.
    if (address.startsWith(u'/')) {
        config.socketPath = address;
        return config;
    }
    const QString scheme = tls ? QStringLiteral("https") : QStringLiteral("http");
    // The last colon separates the port, since IPv6 hosts contain colons: "[::1]:8384" gives
    // "[::1]" and 8384, and the brackets then come off. ":8384" leaves an empty host, which
    // becomes 127.0.0.1.
    const qsizetype colon = address.lastIndexOf(u':');
    QString host = colon < 0 ? QString() : address.left(colon);
    if (host.startsWith(u'[') && host.endsWith(u']'))
        host = host.mid(1, host.size() - 2);
    bool portOk = false;
    // Without a colon portOk stays false, so an address lacking a port is refused below.
    const int port = colon < 0 ? 0 : address.mid(colon + 1).toInt(&portOk);
    const auto connectHost = loopbackHost(host);
    if (!portOk || port <= 0 || port > 65535) {
        config.problem = tr("Syncthing's configuration names no address Snipvale understands (%1).").arg(address);
    } else if (!connectHost) {
        config.problem = tr("Syncthing's web interface listens on %1, not on this computer's own loopback "
                            "address, so Snipvale doesn't send it its key.")
                             .arg(address);
    } else {
        QUrl url;
        url.setScheme(scheme);
        url.setHost(*connectHost);
        url.setPort(port);
        url.setPath(QStringLiteral("/"));
        config.baseUrl = url;
    }
    // The key was stored before the address was judged; a refused address must not leave it in the
    // result.
    if (!config.problem.isEmpty())
        config.apiKey.clear();
    return config;
}
