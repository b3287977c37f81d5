#pragma once

#include "mcp/mcpactivityentry.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

class Clock;
class ClipMCPHost;
class Defaults;
class MCPCore;
class MCPSocketServer;
class PeerCheck;

// The observable face of AI access: owns the clip host and, while AI access runs, the socket server;
// publishes whether it runs, how many clients are connected, the recent tool calls and the last start-up
// error; and offers the small operations around the AI access settings. Main thread only.
class MCPService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool running READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(int connections READ connections NOTIFY connectionsChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
public:
    static inline const QString kEnabledKey = QStringLiteral("mcpEnabled");
    static inline const QString kAskKey = QStringLiteral("mcpAskNewClients");
    static inline const QString kWindowDaysKey = QStringLiteral("mcpWindowDays");
    static inline const QString kAllowedKey = QStringLiteral("mcpAllowedClients");

    // None of the three is owned; all must outlive the service.
    MCPService(Defaults *defaults, Clock *clock, const PeerCheck *peerCheck, const QString &socketPath,
               QObject *parent = nullptr);
    ~MCPService() override;

    // The process-wide instance: standard defaults, the system clock, the /proc peer check.
    static MCPService *shared();

    ClipMCPHost *host() const { return m_host.get(); }

    bool isRunning() const { return m_running; }
    int connections() const { return m_connections; }
    // Empty when the last start succeeded or none was tried.
    QString lastError() const { return m_lastError; }
    // Newest first, at most MCPActivityEntry::maxEntries.
    MCPActivityList activity() const { return m_activity; }
    void setActivity(const MCPActivityList &activity);
    void addActivity(const MCPActivityEntry &entry);

    // Errors are published in lastError, never thrown. Starting while running changes nothing.
    void start();
    // Also removes a socket file left by an earlier run.
    void stop();
    // Starts when mcpEnabled is true, otherwise stops: what launch does.
    void applyEnabledSetting();

    std::unique_ptr<MCPCore> makeCore();

    // The AI access settings, read afresh on every call.
    bool isEnabled() const;
    bool askNewClients() const;
    qint64 windowDays() const;
    QStringList allowedClients() const;
    // Stores each key once, in ascending order.
    void saveAllowedClients(const QStringList &keys);
    // Takes every copy of the key off the allow list; its open connections are asked again.
    void removeAllowedClient(const QString &key);

    static QString windowLabel(qint64 days);
    // The product's version as the build defines it; what "initialize" reports.
    static QString serverVersion();
    QString socketPath() const { return m_socketPath; }

Q_SIGNALS:
    void runningChanged(bool running);
    void connectionsChanged(int connections);
    void activityChanged();
    void lastErrorChanged(const QString &lastError);

private:
    void setRunning(bool running);
    void setConnections(int connections);
    void setLastError(const QString &error);
    // A bridge of the program installed over ours was let in.
    void noteReplacement();

    Defaults *m_defaults;
    Clock *m_clock;
    const PeerCheck *m_peerCheck;
    QString m_socketPath;
    std::unique_ptr<ClipMCPHost> m_host;
    std::unique_ptr<MCPSocketServer> m_server;
    bool m_running = false;
    int m_connections = 0;
    QString m_lastError;
    MCPActivityList m_activity;
    bool m_replacementNoted = false;
};
