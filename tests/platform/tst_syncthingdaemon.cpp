// The REST client against a real Syncthing in a private home, listening on 127.0.0.1 only, with discovery,
// relays, NAT traversal, usage reports, crash reports and upgrades off, so that nothing leaves the machine.

#include "platform/linux/restsyncthing.h"
#include "syncthinganswer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QProcess>
#include <QRegularExpression>
#include <QSslSocket>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

// The ID is well formed, but no device of that ID takes part, so it stays disconnected.
const QString kOtherId = QStringLiteral("UH6OINR-YKT7YRO-DH7JOHH-Q5OWADI-BGQI4QI-EVIZ54R-3G7ILCE-KIWD5AQ");

quint16 freePort()
{
    // Without a port number listen() lets the system pick a free one. The server closes as the
    // function returns, which frees the port for the daemon.
    QTcpServer server;
    server.listen(QHostAddress::LocalHost);
    return server.serverPort();
}

} // namespace

// The test functions share one daemon setup and run in the order of their declaration:
// setUpAndShare() makes the folder that httpsWithItsOwnCertificate() later rescans, so the second
// depends on the first. initTestCase() writes the configuration, starts the daemon and takes the
// key and ID from that file; the tests then compare the client's answers with these values and
// with what configuredFolder() reads directly.
class TestSyncthingDaemon : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QString m_configDir;
    QProcess m_daemon;
    quint16 m_guiPort = 0;
    QString m_apiKey;
    QString m_generatedId;
    std::unique_ptr<RestSyncthing> m_client;

    void stop()
    {
        // Covers a daemon that was never started or has ended by itself.
        if (m_daemon.state() == QProcess::NotRunning)
            return;
        // terminate() lets Syncthing shut down in order; only if it has not ended after 20 seconds
        // is it killed.
        m_daemon.terminate();
        if (!m_daemon.waitForFinished(20000)) {
            m_daemon.kill();
            m_daemon.waitForFinished(5000);
        }
    }
    // Asks until the daemon's interface is up, or gives up after a minute.
    SyncthingStatus running()
    {
        SyncthingStatus status;
        QTest::qWaitFor(
            [&] {
                status = waitForAnswer<SyncthingStatus>([this](auto done) { m_client->checkStatus(done); });
                // A refused connection is answered quickly, so the pause keeps the loop from
                // asking without a break.
                if (status.state == SyncthingStatus::State::NotRunning)
                    QTest::qWait(200);
                // Any other state ends the wait, Unusable too, which the test with the wrong
                // certificate relies on. After a minute the last answer, NotRunning, is returned.
                return status.state != SyncthingStatus::State::NotRunning;
            },
            60000);
        return status;
    }
    QString call(std::function<void(Syncthing::Done)> operation)
    {
        return waitForAnswer<QString>([&](auto done) { operation(done); });
    }
    SyncthingFolder folder()
    {
        return waitForAnswer<SyncthingFolder>([this](auto done) {
            m_client->folder([done](const SyncthingFolder &f, const QString &error) {
                // The caller gets the folder alone, so an error shows only in the log.
                if (!error.isEmpty())
                    qWarning("%s", qPrintable(error));
                done(f);
            });
        });
    }
    // Syncthing's own view of the folder, asked without the client.
    QJsonObject configuredFolder()
    {
        QNetworkAccessManager network;
        // Keeps the request direct even if a proxy is set for the whole application.
        network.setProxy(QNetworkProxy::NoProxy);
        QNetworkRequest request(QUrl(QStringLiteral("http://127.0.0.1:%1/rest/config/folders/snipvale").arg(m_guiPort)));
        request.setRawHeader("X-API-Key", m_apiKey.toUtf8());
        QNetworkReply *reply = network.get(request);
        // On a timeout the reply needs no deletion here: it belongs to the manager, which is
        // destroyed on return.
        if (!QTest::qWaitFor([reply] { return reply->isFinished(); }, 30000))
            return {};
        reply->deleteLater();
        return QJsonDocument::fromJson(reply->readAll()).object();
    }

private Q_SLOTS:
    void initTestCase()
    {
        const QString program = QStandardPaths::findExecutable(QStringLiteral("syncthing"));
        if (program.isEmpty())
            QSKIP("The syncthing program is not installed (scripts/install-deps installs it).");
        m_configDir = m_home.filePath(QStringLiteral("config"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        // Whatever Syncthing puts in "~" stays in the test's home.
        env.insert(QStringLiteral("HOME"), m_home.path());
        env.insert(QStringLiteral("STNOUPGRADE"), QStringLiteral("1"));
        m_daemon.setProcessEnvironment(env);
        m_daemon.setProgram(program);

        // generate writes the configuration, keys and certificate without starting the daemon, so
        // the file can be changed before the first start.
        QProcess generate;
        generate.setProcessEnvironment(env);
        generate.start(program, {QStringLiteral("generate"), QStringLiteral("--no-default-folder"),
                                 QStringLiteral("--home=") + m_configDir});
        QVERIFY(generate.waitForFinished(60000));
        QCOMPARE(generate.exitCode(), 0);

        QFile file(m_configDir + QStringLiteral("/config.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QString xml = QString::fromUtf8(file.readAll());
        file.close();
        m_guiPort = freePort();
        const quint16 listenPort = freePort();
        auto set = [&xml](const QString &element, const QString &value) {
            // Matches elements with plain text or nothing inside. The check makes a name this
            // Syncthing does not know fail the test; replace() alone would change nothing and
            // leave the feature on.
            const QRegularExpression pattern(QStringLiteral("<%1>[^<]*</%1>").arg(element));
            QVERIFY2(xml.contains(pattern), qPrintable(element));
            xml.replace(pattern, QStringLiteral("<%1>%2</%1>").arg(element, value));
        };
        // Devices have address elements too, which set() would change as well. This pattern takes
        // only the one that directly follows the opening gui tag.
        const QRegularExpression guiAddress(QStringLiteral("(<gui[^>]*>\\s*<address>)[^<]*(</address>)"));
        QVERIFY(xml.contains(guiAddress));
        const QRegularExpressionMatch gui = guiAddress.match(xml);
        // Group 0 is the whole match; groups 1 and 2 put the tags back around the new address.
        xml.replace(gui.capturedStart(0), gui.capturedLength(0),
                    gui.captured(1) + QStringLiteral("127.0.0.1:%1").arg(m_guiPort) + gui.captured(2));
        set(QStringLiteral("listenAddress"), QStringLiteral("tcp://127.0.0.1:%1").arg(listenPort));
        set(QStringLiteral("globalAnnounceEnabled"), QStringLiteral("false"));
        set(QStringLiteral("localAnnounceEnabled"), QStringLiteral("false"));
        set(QStringLiteral("relaysEnabled"), QStringLiteral("false"));
        set(QStringLiteral("natEnabled"), QStringLiteral("false"));
        set(QStringLiteral("startBrowser"), QStringLiteral("false"));
        set(QStringLiteral("urAccepted"), QStringLiteral("-1"));
        set(QStringLiteral("autoUpgradeIntervalH"), QStringLiteral("0"));
        set(QStringLiteral("crashReportingEnabled"), QStringLiteral("false"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xml.toUtf8());
        file.close();
        m_apiKey = QRegularExpression(QStringLiteral("<apikey>([^<]+)</apikey>")).match(xml).captured(1);
        // The first device in a newly generated file is Syncthing itself, so this is the ID the
        // status must report.
        m_generatedId = QRegularExpression(QStringLiteral("<device id=\"([^\"]+)\"")).match(xml).captured(1);
        QVERIFY(!m_apiKey.isEmpty());

        // With --no-restart Syncthing does not come back by itself after it ends. The arguments
        // stay with m_daemon, so a later start() uses them again.
        m_daemon.setArguments({QStringLiteral("serve"), QStringLiteral("--no-browser"), QStringLiteral("--no-restart"),
                               QStringLiteral("--home=") + m_configDir});
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        m_daemon.start();
        QVERIFY(m_daemon.waitForStarted(30000));

        RestSyncthing::Options options;
        options.configDirectories = {m_configDir};
        m_client = std::make_unique<RestSyncthing>(options);
    }

    void cleanupTestCase()
    {
        m_client.reset();
        stop();
    }

    void setUpAndShare()
    {
        // The daemon takes a moment to open its interface; until then it is "not running".
        const SyncthingStatus status = running();
        QCOMPARE(status.state, SyncthingStatus::State::Running);
        QCOMPARE(status.deviceId, m_generatedId);
        QCOMPARE(m_client->guiAddress().toString(), QStringLiteral("http://127.0.0.1:%1/").arg(m_guiPort));
        QVERIFY(!folder().exists);

        const QString path = m_home.filePath(QStringLiteral("data/Snipvale/Sync"));
        QCOMPARE(call([&](auto done) { m_client->ensureFolder(path, done); }), QString());
        const QJsonObject configured = configuredFolder();
        QCOMPARE(configured.value(QLatin1String("label")).toString(), QStringLiteral("Snipvale"));
        QCOMPARE(configured.value(QLatin1String("path")).toString(), path);
        QCOMPARE(configured.value(QLatin1String("type")).toString(), QStringLiteral("sendreceive"));
        QCOMPARE(configured.value(QLatin1String("ignorePerms")), QJsonValue(false));
        // The rest came from Syncthing's own defaults, not from zero values.
        QVERIFY(configured.value(QLatin1String("rescanIntervalS")).toInt() > 0);
        // Only the user's bits may be set out of those for user, group and others, as with mode
        // 0700.
        QCOMPARE(QFileInfo(path).permissions() & 0x0777, QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);
        QCOMPARE(call([&](auto done) { m_client->ensureFolder(path, done); }), QString());

        QVERIFY(!call([&](auto done) { m_client->addDevice(m_generatedId, done); }).isEmpty());
        QCOMPARE(call([&](auto done) { m_client->addDevice(kOtherId.toLower(), done); }), QString());
        // The same ID in its usual form is accepted again but adds no second entry: the list below
        // has one device, since the own one is left out.
        QCOMPARE(call([&](auto done) { m_client->addDevice(kOtherId, done); }), QString());
        const SyncthingFolder shared = folder();
        QVERIFY(shared.exists);
        QCOMPARE(shared.path, path);
        QCOMPARE(shared.devices.size(), 1);
        QCOMPARE(shared.devices.first().id, kOtherId);
        QCOMPARE(shared.devices.first().state, SyncthingDevice::State::Disconnected);

        QCOMPARE(call([&](auto done) { m_client->rescanFolder(done); }), QString());
        // The folder kept everything the sharing did not touch.
        QCOMPARE(configuredFolder().value(QLatin1String("type")).toString(), QStringLiteral("sendreceive"));
    }

    // With TLS on, the key goes only to the certificate Syncthing keeps beside its configuration.
    void httpsWithItsOwnCertificate()
    {
        if (!QSslSocket::supportsSsl())
            QSKIP("Qt has no TLS backend here.");
        // Syncthing reads the file when it starts and may write it while it runs, so it is changed
        // only while the daemon is stopped.
        stop();
        QFile file(m_configDir + QStringLiteral("/config.xml"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray xml = file.readAll();
        file.close();
        const QRegularExpression guiStart(QStringLiteral("<gui enabled=\"true\" tls=\"false\""));
        // replace() does nothing if the text differs, and the test would then go on without TLS.
        QVERIFY(QString::fromUtf8(xml).contains(guiStart));
        xml.replace("<gui enabled=\"true\" tls=\"false\"", "<gui enabled=\"true\" tls=\"true\"");
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xml);
        file.close();
        m_daemon.start();
        QVERIFY(m_daemon.waitForStarted(30000));

        // m_client dates from the time before TLS, so it has to take up the changed file by
        // itself.
        SyncthingStatus status = running();
        QCOMPARE(status.state, SyncthingStatus::State::Running);
        QCOMPARE(m_client->guiAddress().scheme(), QStringLiteral("https"));
        QCOMPARE(call([&](auto done) { m_client->rescanFolder(done); }), QString());

        // Another certificate in its place, for a client that has no connection open yet: nothing is sent.
        RestSyncthing::Options options;
        options.configDirectories = {m_configDir};
        m_client = std::make_unique<RestSyncthing>(options);
        const QString pem = m_configDir + QStringLiteral("/https-cert.pem");
        QVERIFY(QFile::exists(pem));
        // QFile::copy() does not overwrite, so the real certificate is moved away first.
        QVERIFY(QFile::rename(pem, pem + QStringLiteral(".real")));
        // cert.pem is another certificate in the same directory. The running daemon still presents
        // the one it loaded, which then no longer matches the file beside the configuration.
        QVERIFY(QFile::copy(m_configDir + QStringLiteral("/cert.pem"), pem));
        status = running();
        QCOMPARE(status.state, SyncthingStatus::State::Unusable);
        QVERIFY2(status.problem.contains(QLatin1String("certificate")), qPrintable(status.problem));
        QVERIFY(m_client->guiAddress().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSyncthingDaemon)
#include "tst_syncthingdaemon.moc"
