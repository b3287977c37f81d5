#pragma once

#include "platform/linux/syncthingconfig.h"
#include "platform/syncthing.h"

#include <QJsonDocument>

class QNetworkAccessManager;

// The user's Syncthing through its REST interface: the address and API key come from its config.xml, read
// again before each request (Syncthing may have been started, moved or given a new key since), and the key
// goes in the X-API-Key header of requests to this computer only: no proxy, no redirects, https only with
// the certificate Syncthing keeps beside its configuration. The key is never logged or shown.
class RestSyncthing final : public Syncthing
{
    Q_OBJECT
public:
    struct Options
    {
        // Where config.xml is looked for, in order.
        QStringList configDirectories = SyncthingConfig::searchDirectories();
        // Whether a Syncthing program is installed; the default looks for it on the PATH.
        std::function<bool()> installed;
        qint64 timeoutMs = 10000;
    };

    explicit RestSyncthing(Options options, QObject *parent = nullptr);
    explicit RestSyncthing(QObject *parent = nullptr);
    ~RestSyncthing() override;

    void checkStatus(std::function<void(const SyncthingStatus &)> done) override;
    void folder(std::function<void(const SyncthingFolder &, const QString &error)> done) override;
    void ensureFolder(const QString &path, Done done) override;
    void addDevice(const QString &deviceId, Done done) override;
    void rescanFolder(Done done) override;
    QUrl guiAddress() const override { return m_gui; }

    struct Reply
    {
        int status = 0; // HTTP status; 0 when no answer came
        QByteArray body;
        // Set when no usable answer came: why, in words for the user.
        QString error;
        // Nothing listens where the configuration says (connection refused, no socket file).
        bool notListening = false;
        QJsonDocument json() const { return QJsonDocument::fromJson(body); }
    };
    using ReplyHandler = std::function<void(const Reply &)>;

private:
    void send(const QByteArray &verb, const QString &pathAndQuery, const QByteArray &body, ReplyHandler done);
    void sendTcp(const SyncthingConfig &config, const QByteArray &verb, const QString &pathAndQuery,
                 const QByteArray &body, ReplyHandler done);
    void sendLocal(const SyncthingConfig &config, const QByteArray &verb, const QString &pathAndQuery,
                   const QByteArray &body, ReplyHandler done);
    void myId(std::function<void(const QString &id, const QString &error)> done);
    std::optional<SyncthingConfig> currentConfig();

    Options m_options;
    QNetworkAccessManager *m_network;
    QUrl m_gui;
    std::optional<SyncthingConfig> m_config;
    QString m_configStamp;
};
