#pragma once

// Two real Syncthing daemons on loopback for the sync tests and the loopback benchmark, so that nothing
// leaves the machine: each has a home of its own, listens on 127.0.0.1 only (GUI and sync, on free ports),
// has discovery, relays, NAT traversal, usage reports, upgrades and crash reports off, and knows the other
// device by its address. They end with the pair, and with the test process when it dies (a parent-death
// signal), so no daemon outlives a crashed or timed-out test.
//
// Without the syncthing binary a test skips with the reason; under CI (CI=true) it fails instead, because CI
// must run these tests.

#include <QByteArray>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTest>
#include <QTimer>
#include <QUrlQuery>

#include <signal.h>
#include <sys/prctl.h>

#include <memory>

// In initTestCase (or a test) of every test that needs the daemons.
#define SYNCTHING_REQUIRED()                                                                                 \
    do {                                                                                                     \
        if (QStandardPaths::findExecutable(QStringLiteral("syncthing")).isEmpty()) {                         \
            if (qEnvironmentVariable("CI") == QLatin1String("true"))                                         \
                QFAIL("syncthing is not installed, and CI must run the sync tests (scripts/install-deps)");  \
            QSKIP("syncthing is not installed (scripts/install-deps brings it)");                            \
        }                                                                                                    \
    } while (false)

class SyncthingDaemon
{
public:
    SyncthingDaemon() = default;
    SyncthingDaemon(const SyncthingDaemon &) = delete;
    SyncthingDaemon &operator=(const SyncthingDaemon &) = delete;
    ~SyncthingDaemon() { stop(); }

    // Makes the daemon's keys and configuration in home/.config/syncthing, where a user's own Syncthing keeps
    // them, so that a program started with this HOME finds this daemon as the user's. Empty on success, else
    // what went wrong.
    QString generate(const QString &home, const QString &name)
    {
        m_home = home;
        m_name = name;
        m_configDir = home + QStringLiteral("/.config/syncthing");
        QDir().mkpath(m_configDir);
        QProcess generate;
        generate.setProcessEnvironment(environment());
        generate.start(QStringLiteral("syncthing"),
                       {QStringLiteral("generate"), QStringLiteral("--home=") + m_configDir,
                        QStringLiteral("--no-default-folder"), QStringLiteral("--skip-port-probing")});
        if (!generate.waitForFinished(60000) || generate.exitCode() != 0)
            return QStringLiteral("syncthing generate failed: ") +
                QString::fromLocal8Bit(generate.readAllStandardError() + generate.readAllStandardOutput());
        m_guiPort = freePort();
        m_listenPort = freePort();
        if (m_guiPort == 0 || m_listenPort == 0)
            return QStringLiteral("no free port on 127.0.0.1");

        QFile file(configFile());
        if (!file.open(QIODevice::ReadOnly))
            return QStringLiteral("no config.xml after syncthing generate");
        QString xml = QString::fromUtf8(file.readAll());
        file.close();
        const QRegularExpression idRe(QStringLiteral("<device id=\"([A-Z0-9-]+)\""));
        m_deviceId = idRe.match(xml).captured(1);
        m_apiKey = QRegularExpression(QStringLiteral("<apikey>([^<]+)</apikey>")).match(xml).captured(1);
        if (m_deviceId.isEmpty() || m_apiKey.isEmpty())
            return QStringLiteral("config.xml has no device id or API key");

        // Only this device's own entry carries its host name; the peer is added through REST later.
        xml.replace(QRegularExpression(QStringLiteral("(<device id=\"") + m_deviceId +
                                       QStringLiteral("\" name=\")[^\"]*")),
                    QStringLiteral("\\1") + name);
        const QRegularExpressionMatch gui =
            QRegularExpression(QStringLiteral("<gui[^>]*>\\s*<address>([^<]*)")).match(xml);
        if (!gui.hasMatch())
            return QStringLiteral("config.xml has no GUI address");
        xml.replace(gui.capturedStart(1), gui.capturedLength(1),
                    QStringLiteral("127.0.0.1:") + QString::number(m_guiPort));
        const QList<std::pair<QString, QString>> options = {
            {QStringLiteral("listenAddress"),
             QStringLiteral("tcp://127.0.0.1:") + QString::number(m_listenPort)},
            {QStringLiteral("globalAnnounceEnabled"), QStringLiteral("false")},
            {QStringLiteral("localAnnounceEnabled"), QStringLiteral("false")},
            {QStringLiteral("relaysEnabled"), QStringLiteral("false")},
            {QStringLiteral("natEnabled"), QStringLiteral("false")},
            {QStringLiteral("urAccepted"), QStringLiteral("-1")},
            {QStringLiteral("autoUpgradeIntervalH"), QStringLiteral("0")},
            {QStringLiteral("crashReportingEnabled"), QStringLiteral("false")},
            {QStringLiteral("startBrowser"), QStringLiteral("false")},
            // A device that was not known yet when the other first dialled is dialled again soon, not in a
            // minute.
            {QStringLiteral("reconnectionIntervalS"), QStringLiteral("1")},
        };
        for (const auto &[element, value] : options) {
            if (!setElement(xml, element, value))
                return QStringLiteral("config.xml has no <") + element + QStringLiteral(">");
        }
        if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
            return QStringLiteral("config.xml cannot be written");
        file.write(xml.toUtf8());
        return {};
    }

    // Starts it and waits for its REST interface. Empty on success, else what went wrong.
    QString start()
    {
        m_process = std::make_unique<QProcess>();
        m_process->setProcessEnvironment(environment());
        m_process->setProcessChannelMode(QProcess::MergedChannels);
        m_process->setStandardOutputFile(m_home + QStringLiteral("/syncthing.log"), QIODevice::Append);
        m_process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_process->start(QStringLiteral("syncthing"),
                         {QStringLiteral("serve"), QStringLiteral("--home=") + m_configDir,
                          QStringLiteral("--no-browser"), QStringLiteral("--no-restart"),
                          QStringLiteral("--no-upgrade"), QStringLiteral("--no-default-folder"),
                          QStringLiteral("--logflags=3")});
        if (!m_process->waitForStarted(10000))
            return QStringLiteral("syncthing did not start");
        QDeadlineTimer deadline(60000);
        while (!deadline.hasExpired()) {
            if (m_process->state() == QProcess::NotRunning)
                return QStringLiteral("syncthing ended at start: ") + log();
            if (get(QStringLiteral("/rest/system/ping")).object().value(QStringLiteral("ping")) ==
                QLatin1String("pong"))
                return {};
            QTest::qWait(100);
        }
        return QStringLiteral("syncthing's REST interface did not answer: ") + log();
    }

    void stop()
    {
        if (!m_process || m_process->state() == QProcess::NotRunning)
            return;
        m_process->terminate();
        if (!m_process->waitForFinished(10000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }
    bool isRunning() const { return m_process && m_process->state() == QProcess::Running; }

    QString home() const { return m_home; }
    QString name() const { return m_name; }
    QString configDir() const { return m_configDir; }
    QString configFile() const { return m_configDir + QStringLiteral("/config.xml"); }
    QString deviceId() const { return m_deviceId; }
    QString apiKey() const { return m_apiKey; }
    QString guiAddress() const { return QStringLiteral("http://127.0.0.1:") + QString::number(m_guiPort); }
    QString listenAddress() const
    {
        return QStringLiteral("tcp://127.0.0.1:") + QString::number(m_listenPort);
    }
    QString log() const
    {
        QFile file(m_home + QStringLiteral("/syncthing.log"));
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll().right(4000)) : QString();
    }

    // One call of the REST interface; the reply's JSON (null on an error or a reply that is no JSON) and,
    // through status, its HTTP status (0 when there was no reply).
    QJsonDocument call(const QByteArray &verb, const QString &path, const QJsonDocument &body = {},
                       int *status = nullptr)
    {
        QNetworkRequest request(QUrl(guiAddress() + path));
        request.setRawHeader("X-API-Key", m_apiKey.toLatin1());
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
        request.setTransferTimeout(15000);
        QNetworkReply *reply = m_network.sendCustomRequest(request, verb,
                                                           body.isNull() ? QByteArray() : body.toJson());
        QEventLoop loop;
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        loop.exec();
        const int code = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QByteArray data = reply->readAll();
        const bool ok = reply->error() == QNetworkReply::NoError;
        reply->deleteLater();
        if (status)
            *status = code;
        return ok ? QJsonDocument::fromJson(data) : QJsonDocument();
    }
    QJsonDocument get(const QString &path) { return call("GET", path); }
    bool send(const QByteArray &verb, const QString &path, const QJsonDocument &body = {})
    {
        int status = 0;
        call(verb, path, body, &status);
        return status >= 200 && status < 300;
    }

    // Knows the other device at its loopback address, and lets it in.
    bool addDevice(const SyncthingDaemon &other)
    {
        const QJsonObject device{{QStringLiteral("deviceID"), other.deviceId()},
                                 {QStringLiteral("name"), other.name()},
                                 {QStringLiteral("addresses"), QJsonArray{other.listenAddress()}},
                                 {QStringLiteral("autoAcceptFolders"), false}};
        return send("POST", QStringLiteral("/rest/config/devices"), QJsonDocument(device));
    }
    bool isConnectedTo(const SyncthingDaemon &other)
    {
        return get(QStringLiteral("/rest/system/connections"))
            .object()
            .value(QStringLiteral("connections"))
            .toObject()
            .value(other.deviceId())
            .toObject()
            .value(QStringLiteral("connected"))
            .toBool();
    }

    // A folder shared with the given devices. Without rescans of its own and without watching, so that a
    // test decides when the daemon looks (scan()); watch turns Syncthing's file watching on instead.
    bool addFolder(const QString &id, const QString &path, const QStringList &devices, bool watch = false)
    {
        QJsonArray shared{QJsonObject{{QStringLiteral("deviceID"), m_deviceId}}};
        for (const QString &device : devices)
            shared.append(QJsonObject{{QStringLiteral("deviceID"), device}});
        const QJsonObject folder{{QStringLiteral("id"), id},
                                 {QStringLiteral("label"), id},
                                 {QStringLiteral("path"), path},
                                 {QStringLiteral("type"), QStringLiteral("sendreceive")},
                                 {QStringLiteral("devices"), shared},
                                 {QStringLiteral("rescanIntervalS"), 3600},
                                 {QStringLiteral("fsWatcherEnabled"), watch},
                                 {QStringLiteral("fsWatcherDelayS"), 1}};
        return send("POST", QStringLiteral("/rest/config/folders"), QJsonDocument(folder));
    }
    // Asks the daemon to look at the folder now, as the app does after it wrote files.
    bool scan(const QString &folder)
    {
        QUrlQuery query;
        query.addQueryItem(QStringLiteral("folder"), folder);
        return send("POST", QStringLiteral("/rest/db/scan?") + query.toString(QUrl::FullyEncoded));
    }
    // Stops or resumes the folder's exchange, as a user pausing it in Syncthing's page does.
    bool setFolderPaused(const QString &folder, bool paused)
    {
        return send("PATCH", QStringLiteral("/rest/config/folders/") + folder,
                    QJsonDocument(QJsonObject{{QStringLiteral("paused"), paused}}));
    }
    // Syncthing's own watching of the folder's files, a second after a change.
    bool setFolderWatched(const QString &folder, bool watched)
    {
        return send("PATCH", QStringLiteral("/rest/config/folders/") + folder,
                    QJsonDocument(QJsonObject{{QStringLiteral("fsWatcherEnabled"), watched},
                                              {QStringLiteral("fsWatcherDelayS"), 1}}));
    }
    // "idle" once the folder is scanned and pulled; empty while the daemon does not know it.
    QString folderState(const QString &folder)
    {
        return get(QStringLiteral("/rest/db/status?folder=") + folder)
            .object()
            .value(QStringLiteral("state"))
            .toString();
    }
    // Whether the other device has everything this one has of the folder.
    bool peerIsInSync(const QString &folder, const SyncthingDaemon &other)
    {
        const QJsonObject completion = get(QStringLiteral("/rest/db/completion?folder=") + folder +
                                           QStringLiteral("&device=") + other.deviceId())
                                           .object();
        return completion.value(QStringLiteral("completion")).toDouble() >= 100.0 &&
            completion.value(QStringLiteral("needItems")).toInt(-1) == 0;
    }

private:
    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("HOME"), m_home);
        env.insert(QStringLiteral("STNOUPGRADE"), QStringLiteral("1"));
        env.insert(QStringLiteral("STNORESTART"), QStringLiteral("1"));
        env.insert(QStringLiteral("STNODEFAULTFOLDER"), QStringLiteral("1"));
        // Runs the daemon in this process instead of under a monitor process of its own, so that the
        // parent-death signal reaches the daemon itself.
        env.insert(QStringLiteral("STMONITORED"), QStringLiteral("1"));
        // Not a user's desktop: no browser, and the daemons share the machine with other tests.
        env.remove(QStringLiteral("DISPLAY"));
        env.insert(QStringLiteral("GOMAXPROCS"), QStringLiteral("2"));
        return env;
    }

    static quint16 freePort()
    {
        QTcpServer probe;
        return probe.listen(QHostAddress::LocalHost, 0) ? probe.serverPort() : 0;
    }

    // Sets the text of the first <element> of the configuration.
    static bool setElement(QString &xml, const QString &element, const QString &value)
    {
        const QRegularExpression re(QStringLiteral("<") + element + QStringLiteral(">[^<]*</") + element +
                                    QStringLiteral(">"));
        const QRegularExpressionMatch match = re.match(xml);
        if (!match.hasMatch())
            return false;
        xml.replace(match.capturedStart(), match.capturedLength(),
                    QStringLiteral("<") + element + QStringLiteral(">") + value + QStringLiteral("</") +
                        element + QStringLiteral(">"));
        return true;
    }

    QString m_home;
    QString m_name;
    QString m_configDir;
    QString m_deviceId;
    QString m_apiKey;
    quint16 m_guiPort = 0;
    quint16 m_listenPort = 0;
    std::unique_ptr<QProcess> m_process;
    QNetworkAccessManager m_network;
};

// Two daemons, A and B, introduced to each other and connected.
class SyncthingPair
{
public:
    SyncthingDaemon a;
    SyncthingDaemon b;

    // Empty on success, else what went wrong (with the daemons' logs).
    QString start(const QString &homeA, const QString &homeB, int timeoutMs = 60000)
    {
        QString error = a.generate(homeA, QStringLiteral("A"));
        if (error.isEmpty())
            error = b.generate(homeB, QStringLiteral("B"));
        if (error.isEmpty())
            error = a.start();
        if (error.isEmpty())
            error = b.start();
        if (!error.isEmpty())
            return error;
        if (!a.addDevice(b) || !b.addDevice(a))
            return QStringLiteral("the devices could not be introduced through REST");
        return waitConnected(timeoutMs);
    }
    QString waitConnected(int timeoutMs = 60000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            if (a.isConnectedTo(b) && b.isConnectedTo(a))
                return {};
            QTest::qWait(100);
        }
        return QStringLiteral("the daemons did not connect. A: ") + a.log() + QStringLiteral("\nB: ") +
            b.log();
    }

    // The same folder on both, each at its own path.
    bool shareFolder(const QString &id, const QString &pathA, const QString &pathB, bool watch = false)
    {
        return a.addFolder(id, pathA, {b.deviceId()}, watch) && b.addFolder(id, pathB, {a.deviceId()}, watch);
    }
    // Waits until both daemons run the folder and each has all of the other's.
    bool waitInSync(const QString &folder, int timeoutMs = 60000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!deadline.hasExpired()) {
            if (a.folderState(folder) == QLatin1String("idle") &&
                b.folderState(folder) == QLatin1String("idle") && a.peerIsInSync(folder, b) &&
                b.peerIsInSync(folder, a))
                return true;
            QTest::qWait(100);
        }
        return false;
    }
};
