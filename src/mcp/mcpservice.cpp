/*
 * Turns the stored AI access settings into an open or closed socket server and publishes that
 * server's state through properties and signals. A start builds a fresh server, connects its
 * signals to this object and keeps it only if the socket opened; a stop takes it down and resets
 * what is published. Every connection gets its core from the factory handed to the server, and
 * those cores share the one clip host. The settings getters read the defaults store directly, so a
 * changed setting is seen by the next call but starts or stops nothing until applyEnabledSetting()
 * runs.
 */
#include "mcp/mcpservice.h"

#include "mcp/clipmcphost.h"
#include "mcp/mcpcore.h"
#include "mcp/mcpsocketserver.h"
#include "model/defaults.h"
#include "platform/clock.h"
#include "platform/linux/procpeercheck.h"

#include <QCoreApplication>
#include <QFile>
#include <QPointer>
#include <QUuid>

#include <algorithm>

#include <unistd.h>

MCPService::MCPService(Defaults *defaults, Clock *clock, const PeerCheck *peerCheck,
                       const QString &socketPath, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_clock(clock)
    , m_peerCheck(peerCheck)
    , m_socketPath(socketPath)
    , m_host(std::make_unique<ClipMCPHost>(this, clock))
{ }

MCPService::~MCPService()
{
    // The server's connections hold cores that point at the host.
    m_server.reset();
}

MCPService *MCPService::shared()
{
    static ProcPeerCheck peerCheck;
    // Created on the first call and never deleted, so its destructor does not run at exit. The
    // peer check is a static declared before it because the service keeps a pointer to it.
    static MCPService *service = new MCPService(Defaults::standard(), Clock::system(), &peerCheck,
                                                MCPSocketServer::socketPath());
    return service;
}

void MCPService::setActivity(const MCPActivityList &activity)
{
    // The list is newest first, so keeping the front drops the oldest entries.
    m_activity = activity.mid(0, MCPActivityEntry::maxEntries);
    Q_EMIT activityChanged();
}

void MCPService::addActivity(const MCPActivityEntry &entry)
{
    m_activity.prepend(entry);
    if (m_activity.size() > MCPActivityEntry::maxEntries)
        m_activity.resize(MCPActivityEntry::maxEntries);
    Q_EMIT activityChanged();
}

void MCPService::start()
{
    if (m_server)
        return;
    // Held in a local until start() succeeds: a failed start destroys it and leaves m_server null,
    // so a later call can try again.
    auto server = std::make_unique<MCPSocketServer>(
        m_socketPath, m_peerCheck, [this] { return makeCore(); }, m_clock);
    connect(server.get(), &MCPSocketServer::connectionsChanged, this, &MCPService::setConnections);
    connect(server.get(), &MCPSocketServer::peerRunsReplacement, this, &MCPService::noteReplacement);
    if (const std::optional<MCPSocketError> error = server->start()) {
        // Set before runningChanged goes out, so that a listener to that signal can already read
        // the reason.
        setLastError(error->message);
        setRunning(false);
        return;
    }
    m_server = std::move(server);
    setRunning(true);
    setLastError(QString());
}

void MCPService::stop()
{
    // Destroying the server joins its threads without reporting a last count, which is why zero is
    // published by hand below.
    if (m_server) {
        m_server->stop();
        m_server.reset();
    }
    ::unlink(QFile::encodeName(m_socketPath).constData());
    setRunning(false);
    setConnections(0);
}

void MCPService::applyEnabledSetting()
{
    if (isEnabled())
        start();
    else
        stop();
}

std::unique_ptr<MCPCore> MCPService::makeCore()
{
    return std::make_unique<MCPCore>(m_host.get(), serverVersion());
}

bool MCPService::isEnabled() const
{
    return m_defaults->boolean(kEnabledKey, false);
}

bool MCPService::askNewClients() const
{
    return m_defaults->boolean(kAskKey, true);
}

qint64 MCPService::windowDays() const
{
    return m_defaults->integer(kWindowDaysKey, 30);
}

QStringList MCPService::allowedClients() const
{
    const QVariant value = m_defaults->value(kAllowedKey);
    QStringList keys;
    // Anything but a list counts as an empty allow list, and items that are not strings are
    // skipped without losing the rest.
    if (value.typeId() != QMetaType::QVariantList && value.typeId() != QMetaType::QStringList)
        return keys;
    for (const QVariant &item : value.toList()) {
        if (item.typeId() == QMetaType::QString)
            keys.append(item.toString());
    }
    return keys;
}

void MCPService::saveAllowedClients(const QStringList &keys)
{
    // The comparison is exact: two keys that differ only in Unicode composition both stay, and the
    // stable sort keeps them in the order given.
    QStringList unique;
    for (const QString &key : keys) {
        if (!unique.contains(key))
            unique.append(key);
    }
    // Ascending by Unicode scalar values of the canonically composed form (byte order for ASCII).
    std::stable_sort(unique.begin(), unique.end(), [](const QString &a, const QString &b) {
        // UTF-16 order would differ above U+FFFF: U+1F600 begins with the unit D83D and would sort
        // before U+FF01, while by scalar value it comes after.
        const auto left = a.normalized(QString::NormalizationForm_C).toUcs4();
        const auto right = b.normalized(QString::NormalizationForm_C).toUcs4();
        return std::lexicographical_compare(left.begin(), left.end(), right.begin(), right.end());
    });
    QVariantList stored;
    for (const QString &key : std::as_const(unique))
        stored.append(key);
    m_defaults->setValue(kAllowedKey, stored);
}

void MCPService::removeAllowedClient(const QString &key)
{
    QStringList keys = allowedClients();
    keys.removeAll(key);
    // Saved first, so the allow list no longer holds the key when the host forgets the client.
    saveAllowedClients(keys);
    m_host->forgetClient(key);
}

QString MCPService::windowLabel(qint64 days)
{
    if (days == 0)
        return tr("Everything in my history");
    if (days == 1)
        return tr("Last 24 hours");
    return tr("Last %Ln days", nullptr, int(days));
}

QString MCPService::serverVersion()
{
    return QStringLiteral(SNIPVALE_VERSION);
}

void MCPService::noteReplacement()
{
    // Once is enough to tell the user; every such bridge is let in.
    if (m_replacementNoted)
        return;
    // Never cleared, so stopping and starting the server again does not repeat the notice.
    m_replacementNoted = true;
    addActivity(MCPActivityEntry{
        QUuid::createUuid(), m_clock->now(), QStringLiteral("Snipvale"), QString(),
        tr("Snipvale was updated while running. AI access accepts connections from the updated app; "
           "restart Snipvale to finish the update."),
        true});
}

void MCPService::setRunning(bool running)
{
    // Emits on every call, even for an unchanged value; setLastError() is the one that compares
    // first.
    m_running = running;
    Q_EMIT runningChanged(running);
}

void MCPService::setConnections(int connections)
{
    m_connections = connections;
    Q_EMIT connectionsChanged(connections);
}

void MCPService::setLastError(const QString &error)
{
    if (m_lastError == error)
        return;
    m_lastError = error;
    Q_EMIT lastErrorChanged(error);
}
