/*
 * Tests RestSyncthing against RestSyncthingServer, a test server that records the requests it
 * gets, and tests the reading of device IDs and of Syncthing's config.xml. init() gives each test
 * function and data row a new server and client and no configuration, so a test writes the file it
 * needs before it asks anything. The client answers through callbacks; status(), call() and
 * folder() wait for them and return the answer, where an empty error text means success. Tests
 * compare that answer with what the server recorded. Messages logged during the run are collected
 * and searched for the key at the end.
 */
#include "platform/linux/restsyncthing.h"
#include "syncthinganswer.h"
#include "platform/linux/syncthingconfig.h"
#include "restsyncthingserver.h"

#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <optional>

namespace {

const QString kOtherId = QStringLiteral("UH6OINR-YKT7YRO-DH7JOHH-Q5OWADI-BGQI4QI-EVIZ54R-3G7ILCE-KIWD5AQ");

// The interface is on and TLS off unless a caller replaces the attribute in the result. Address
// and key go in unescaped, so they must not hold characters that XML reserves, such as an
// ampersand.
QByteArray configXml(const QByteArray &address, const QByteArray &key, const QByteArray &guiAttributes = {})
{
    // A device's own address element comes first, as in Syncthing's files, and must not be taken for the
    // interface's.
    return "<configuration version=\"35\">\n"
           "  <device id=\"X\"><address>dynamic</address></device>\n"
           "  <gui enabled=\"true\" tls=\"false\" " + guiAttributes + ">\n"
           "    <address>" + address + "</address>\n"
           "    <apikey>" + key + "</apikey>\n"
           "    <theme>default</theme>\n"
           "  </gui>\n"
           "</configuration>\n";
}

// Every message the process logs while it lives, to check that the key never shows in one.
QStringList *g_messages = nullptr;
// A message handler is a plain function without an object, so it reaches the list through the
// global pointer. It passes nothing on: while it is installed, messages end up in the list and are
// not printed.
void recordMessage(QtMsgType, const QMessageLogContext &, const QString &message)
{
    if (g_messages)
        g_messages->append(message);
}

} // namespace

class TestSyncthing : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    std::unique_ptr<RestSyncthingServer> m_server;
    std::unique_ptr<RestSyncthing> m_client;
    QStringList m_messages;
    bool m_installed = true;

    QString configDir() const { return m_home.filePath(QStringLiteral("syncthing")); }
    // QVERIFY returns from the function it stands in, so a helper that uses it has to return void.
    // init() removes the directory, which is why it is made again here.
    void writeConfig(const QByteArray &xml)
    {
        QDir().mkpath(configDir());
        QFile file(configDir() + QStringLiteral("/config.xml"));
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xml);
    }
    void writeTcpConfig()
    {
        writeConfig(configXml("127.0.0.1:" + QByteArray::number(m_server->port()), m_server->apiKey));
    }
    SyncthingStatus status()
    {
        return waitForAnswer<SyncthingStatus>([this](auto done) { m_client->checkStatus(done); });
    }
    QString call(std::function<void(Syncthing::Done)> operation)
    {
        return waitForAnswer<QString>([&](auto done) { operation(done); });
    }
    // The client's folder() calls back with two values and waitForAnswer() takes one, so the
    // folder and the error text travel as a pair.
    std::pair<SyncthingFolder, QString> folder()
    {
        using Answer = std::pair<SyncthingFolder, QString>;
        return waitForAnswer<Answer>([this](auto done) {
            m_client->folder([done](const SyncthingFolder &f, const QString &e) { done(Answer{f, e}); });
        });
    }

private Q_SLOTS:
    void initTestCase()
    {
        g_messages = &m_messages;
        qInstallMessageHandler(recordMessage);
    }
    void cleanupTestCase()
    {
        // With the handler gone first, the list no longer changes while the loop below goes
        // through it.
        qInstallMessageHandler(nullptr);
        for (const QString &message : std::as_const(m_messages))
            QVERIFY2(!message.contains(QLatin1String("k3y-Secret-42")), qPrintable(message));
    }
    void init()
    {
        QDir(configDir()).removeRecursively();
        m_server = std::make_unique<RestSyncthingServer>();
        m_installed = true;
        RestSyncthing::Options options;
        // The first directory does not exist, so the client has to go on to the second to find a
        // configuration.
        options.configDirectories = {m_home.filePath(QStringLiteral("absent")), configDir()};
        // Read when the client asks, not copied here, so a test can change m_installed after
        // init().
        options.installed = [this] { return m_installed; };
        m_client = std::make_unique<RestSyncthing>(options);
    }

    void deviceIds_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("normalized");
        // An ID is 56 characters: four blocks of 13 base32 characters, each followed by a check
        // character computed from it. Here the first block is D5UIGTYVOTR7W and its check
        // character T.
        const QString real = QStringLiteral("D5UIGTY-VOTR7WT-RVCBPEK-JZKLUYU-LAOSAEW-ATXKP55-RPQ7FFF-XCV7FQZ");
        QTest::newRow("as Syncthing shows it") << real << real;
        QTest::newRow("lower case, spaces, no dashes")
            << QStringLiteral(" d5uigtyvotr7wt rvcbpekjzkluyu laosaewatxkp55 rpq7fffxcv7fqz\n") << real;
        // The 14th character is U instead of T while the 13 before it are unchanged, so the first
        // check fails.
        QTest::newRow("one check character wrong")
            << QStringLiteral("D5UIGTY-VOTR7WU-RVCBPEK-JZKLUYU-LAOSAEW-ATXKP55-RPQ7FFF-XCV7FQZ") << QString();
        QTest::newRow("a letter swapped in the body")
            << QStringLiteral("D5UIGTY-VOTR7WT-RVCBPEK-JZKLUYU-LAOSAEW-ATXKP55-RPQ7FFF-XCV7FQA") << QString();
        QTest::newRow("old form without check characters")
            << QStringLiteral("D5UIGTYVOTR7WRVCBPEKJZKLUYLAOSAEWATXKPRPQ7FFFXCV7F") << QString();
        QTest::newRow("digits outside the alphabet")
            << QStringLiteral("D5UIGTY-VOTR7WT-RVCBPEK-JZKLUYU-LAOSAEW-ATXKP55-RPQ7FFF-XCV7F01") << QString();
        QTest::newRow("empty") << QString() << QString();
    }
    void deviceIds()
    {
        QFETCH(QString, text);
        QFETCH(QString, normalized);
        // A refused text gives no value, which becomes the empty string of the rows that expect a
        // refusal.
        QCOMPARE(Syncthing::normalizedDeviceId(text).value_or(QString()), normalized);
    }

    // Each row expects either a URL, or a socket path, or a problem with neither of them. Hosts
    // that are not this machine are refused.
    void configAddresses_data()
    {
        QTest::addColumn<QByteArray>("address");
        QTest::addColumn<QByteArray>("attributes");
        QTest::addColumn<QString>("url");
        QTest::addColumn<QString>("socket");
        QTest::addColumn<bool>("problem");
        QTest::newRow("loopback") << QByteArray("127.0.0.1:8384") << QByteArray() << "http://127.0.0.1:8384/"
                                  << QString() << false;
        QTest::newRow("every interface") << QByteArray("0.0.0.0:8385") << QByteArray()
                                         << "http://127.0.0.1:8385/" << QString() << false;
        QTest::newRow("port only") << QByteArray(":8386") << QByteArray() << "http://127.0.0.1:8386/" << QString()
                                   << false;
        QTest::newRow("IPv6 loopback") << QByteArray("[::1]:8384") << QByteArray() << "http://[::1]:8384/"
                                       << QString() << false;
        QTest::newRow("localhost") << QByteArray("localhost:8384") << QByteArray() << "http://127.0.0.1:8384/"
                                   << QString() << false;
        QTest::newRow("TLS") << QByteArray("127.0.0.1:8384") << QByteArray("tls=\"true\"")
                             << "https://127.0.0.1:8384/" << QString() << false;
        QTest::newRow("local socket") << QByteArray("/run/user/1000/st.sock") << QByteArray() << QString()
                                      << "/run/user/1000/st.sock" << false;
        QTest::newRow("another machine") << QByteArray("192.168.1.20:8384") << QByteArray() << QString()
                                         << QString() << true;
        QTest::newRow("a name") << QByteArray("nas.example.org:8384") << QByteArray() << QString() << QString()
                                << true;
        QTest::newRow("no port") << QByteArray("127.0.0.1") << QByteArray() << QString() << QString() << true;
    }
    void configAddresses()
    {
        QFETCH(QByteArray, address);
        QFETCH(QByteArray, attributes);
        QFETCH(QString, url);
        QFETCH(QString, socket);
        QFETCH(bool, problem);
        // tls appears twice when given: the later attribute is the test's, and XML forbids the repeat, so it
        // replaces the default one.
        QByteArray xml = configXml(address, "abc", {});
        if (!attributes.isEmpty())
            xml.replace("tls=\"false\"", attributes);
        const SyncthingConfig config = SyncthingConfig::parse(xml, QStringLiteral("/x"));
        QCOMPARE(config.baseUrl.toString(), url);
        QCOMPARE(config.socketPath, socket);
        QCOMPARE(!config.problem.isEmpty(), problem);
        // A key is only handed on with an address it may go to.
        QCOMPARE(config.apiKey.isEmpty(), problem);
    }

    void configProblems_data()
    {
        QTest::addColumn<QByteArray>("xml");
        QTest::newRow("interface switched off")
            << configXml("127.0.0.1:8384", "abc").replace("enabled=\"true\"", "enabled=\"false\"");
        QTest::newRow("no key") << configXml("127.0.0.1:8384", "");
        QTest::newRow("no interface section") << QByteArray("<configuration version=\"35\"></configuration>");
        // The first 120 characters end just after the opening gui tag: the three lines up to it
        // take 29, 53 and 36, together 118. The address and the key are cut off.
        QTest::newRow("cut off") << configXml("127.0.0.1:8384", "abc").left(120);
        // The length is given because the first byte is zero, where a plain C string would end.
        QTest::newRow("not XML") << QByteArray("\x00\x01garbage", 9);
    }
    void configProblems()
    {
        QFETCH(QByteArray, xml);
        const SyncthingConfig config = SyncthingConfig::parse(xml, QStringLiteral("/x"));
        QVERIFY(!config.problem.isEmpty());
        QVERIFY(config.baseUrl.isEmpty());
    }

    void configSearchOrder()
    {
        const QByteArray state = qgetenv("XDG_STATE_HOME");
        const QByteArray configHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_STATE_HOME", m_home.filePath(QStringLiteral("state")).toUtf8());
        qputenv("XDG_CONFIG_HOME", "relative/is/ignored");
        const QStringList dirs = SyncthingConfig::searchDirectories();
        // Restored before the first comparison, because a failing QCOMPARE leaves the function and
        // later tests would see the changed values. A variable that was not set comes back empty,
        // which the XDG rules treat as unset.
        qputenv("XDG_STATE_HOME", state);
        qputenv("XDG_CONFIG_HOME", configHome);
        // The XDG rules say a relative path is to be ignored, so the second entry falls back to
        // .config in the home directory.
        QCOMPARE(dirs, (QStringList{m_home.filePath(QStringLiteral("state/syncthing")),
                                    QDir::homePath() + QStringLiteral("/.config/syncthing")}));

        writeTcpConfig();
        const auto found = SyncthingConfig::find({m_home.filePath(QStringLiteral("none")), configDir()});
        QVERIFY(found);
        QCOMPARE(found->directory, configDir());
        QVERIFY(!SyncthingConfig::find({m_home.filePath(QStringLiteral("none"))}));
    }

    void statusRunning()
    {
        writeTcpConfig();
        const SyncthingStatus s = status();
        QCOMPARE(s.state, SyncthingStatus::State::Running);
        QCOMPARE(s.deviceId, m_server->myId);
        QCOMPARE(m_client->guiAddress().toString(), QStringLiteral("http://127.0.0.1:%1/").arg(m_server->port()));
        // One request has to give both the running state and the device ID.
        QCOMPARE(m_server->requests.size(), 1);
        QCOMPARE(m_server->requests.first().headers.value("x-api-key"), m_server->apiKey);
    }

    // Only when both the program and a configuration are absent is Syncthing taken as not
    // installed; a configuration alone is enough for NotRunning, as the last row shows.
    void statusWithoutSyncthing_data()
    {
        QTest::addColumn<bool>("installed");
        QTest::addColumn<bool>("config");
        QTest::addColumn<int>("state");
        QTest::newRow("not installed") << false << false << int(SyncthingStatus::State::NotInstalled);
        QTest::newRow("installed, never run") << true << false << int(SyncthingStatus::State::NotRunning);
        QTest::newRow("configured, not running") << true << true << int(SyncthingStatus::State::NotRunning);
        QTest::newRow("configured, program gone") << false << true << int(SyncthingStatus::State::NotRunning);
    }
    void statusWithoutSyncthing()
    {
        QFETCH(bool, installed);
        QFETCH(bool, config);
        QFETCH(int, state);
        m_installed = installed;
        if (config) {
            // A port nothing listens on: the server's, once it is gone.
            const quint16 port = m_server->port();
            m_server.reset();
            writeConfig(configXml("127.0.0.1:" + QByteArray::number(port), "abc"));
        }
        const SyncthingStatus s = status();
        QCOMPARE(int(s.state), state);
        QVERIFY(s.deviceId.isEmpty());
        QVERIFY(m_client->guiAddress().isEmpty());
    }

    void statusRefusedKey()
    {
        writeConfig(configXml("127.0.0.1:" + QByteArray::number(m_server->port()), "wrong-key"));
        m_server->apiKey = "k3y-Secret-42";
        const SyncthingStatus s = status();
        QCOMPARE(s.state, SyncthingStatus::State::Unusable);
        QVERIFY(s.problem.contains(QLatin1String("API key")));
        // The text names the API key as the cause but must not quote it.
        QVERIFY(!s.problem.contains(QLatin1String("wrong-key")));
    }

    void statusRemoteAddressNotContacted()
    {
        writeConfig(configXml("10.1.2.3:" + QByteArray::number(m_server->port()), m_server->apiKey));
        const SyncthingStatus s = status();
        QCOMPARE(s.state, SyncthingStatus::State::Unusable);
        QVERIFY(m_server->requests.isEmpty());
    }

    void statusOverLocalSocket()
    {
        const QString socket = m_home.filePath(QStringLiteral("st.sock"));
        QVERIFY(m_server->listenLocal(socket));
        writeConfig(configXml(socket.toUtf8(), m_server->apiKey));
        const SyncthingStatus s = status();
        QCOMPARE(s.state, SyncthingStatus::State::Running);
        QCOMPARE(s.deviceId, m_server->myId);
        // No browser opens a socket.
        QVERIFY(m_client->guiAddress().isEmpty());
        QCOMPARE(m_server->requests.first().headers.value("x-api-key"), m_server->apiKey);
        // The server has no folder yet, so a rescan over the socket has to end in an error.
        QCOMPARE(call([this](auto done) { m_client->rescanFolder(done); }).isEmpty(), false);
        // Without its file the socket can't be reached although the server still runs, and the
        // client reports that as not running.
        QFile::remove(socket);
        QCOMPARE(status().state, SyncthingStatus::State::NotRunning);
    }

    void ensureFolder()
    {
        writeTcpConfig();
        const QString path = m_home.filePath(QStringLiteral("data/Sync"));
        QCOMPARE(call([&](auto done) { m_client->ensureFolder(path, done); }), QString());
        QCOMPARE(m_server->writes().size(), 1);
        const QJsonObject sent = QJsonDocument::fromJson(m_server->writes().first().body).object();
        QCOMPARE(sent.value(QLatin1String("id")).toString(), QStringLiteral("snipvale"));
        QCOMPARE(sent.value(QLatin1String("label")).toString(), QStringLiteral("Snipvale"));
        QCOMPARE(sent.value(QLatin1String("path")).toString(), path);
        QCOMPARE(sent.value(QLatin1String("type")).toString(), QStringLiteral("sendreceive"));
        QCOMPARE(sent.value(QLatin1String("ignorePerms")), QJsonValue(false));
        // The mask keeps the bits for user, group and others and drops Qt's separate owner bits.
        // What is left must be the user's alone, as with mode 0700.
        QCOMPARE(QFileInfo(path).permissions() & 0x0777,
                 QFile::ReadUser | QFile::WriteUser | QFile::ExeUser);

        // Again: nothing more is written.
        QCOMPARE(call([&](auto done) { m_client->ensureFolder(path + QStringLiteral("/"), done); }), QString());
        QCOMPARE(m_server->writes().size(), 1);

        // A folder of that id elsewhere is the user's: reported, never replaced.
        const QString other = m_home.filePath(QStringLiteral("elsewhere"));
        const QString error = call([&](auto done) { m_client->ensureFolder(other, done); });
        QVERIFY(error.contains(QDir::toNativeSeparators(path)));
        QCOMPARE(m_server->writes().size(), 1);
        // The check for an existing folder comes before the directory is made, so a refusal leaves
        // nothing on disk.
        QVERIFY(!QFileInfo::exists(other));
    }

    void folderDevices()
    {
        writeTcpConfig();
        const auto [none, noneError] = folder();
        QVERIFY(!none.exists);
        QVERIFY(noneError.isEmpty());

        // The three IDs cover the cases: a is known by name and connected, b is paused although
        // its connection is up, and c is in the folder's list but in neither the server's devices
        // nor its connections.
        const QString a = kOtherId;
        const QString b = QStringLiteral("D5UIGTY-VOTR7WT-RVCBPEK-JZKLUYU-LAOSAEW-ATXKP55-RPQ7FFF-XCV7FQZ");
        const QString c = QStringLiteral("MFZWI3D-BONSGYC-YLTMRWG-C43ENR5-QXGZDMM-FZWI3DP-BONSGYY-LTMRWAD");
        m_server->devices.append(QJsonObject{{QStringLiteral("deviceID"), a}, {QStringLiteral("name"), "laptop"}});
        m_server->devices.append(QJsonObject{{QStringLiteral("deviceID"), b}, {QStringLiteral("paused"), true}});
        m_server->folders.insert(QStringLiteral("snipvale"),
                                 QJsonObject{{QStringLiteral("id"), QStringLiteral("snipvale")},
                                             {QStringLiteral("path"), QStringLiteral("/home/u/Sync")},
                                             {QStringLiteral("devices"),
                                              QJsonArray{QJsonObject{{QStringLiteral("deviceID"), m_server->myId}},
                                                         QJsonObject{{QStringLiteral("deviceID"), a}},
                                                         QJsonObject{{QStringLiteral("deviceID"), b}},
                                                         QJsonObject{{QStringLiteral("deviceID"), c}}}}});
        m_server->connections.insert(a, QJsonObject{{QStringLiteral("connected"), true}});
        m_server->connections.insert(b, QJsonObject{{QStringLiteral("connected"), true}});
        const auto [f, error] = folder();
        QVERIFY(error.isEmpty());
        QVERIFY(f.exists);
        QCOMPARE(f.path, QStringLiteral("/home/u/Sync"));
        // This device's own entry is left out and the others keep the order of the folder's list.
        // Paused wins over connected for b, and c, of which nothing is known, counts as
        // disconnected without a name.
        const QList<SyncthingDevice> expected{{a, QStringLiteral("laptop"), SyncthingDevice::State::Connected},
                                              {b, QString(), SyncthingDevice::State::Paused},
                                              {c, QString(), SyncthingDevice::State::Disconnected}};
        QCOMPARE(f.devices, expected);
    }

    void addDevice()
    {
        writeTcpConfig();
        auto add = [this](const QString &id) { return call([&](auto done) { m_client->addDevice(id, done); }); };
        QVERIFY(!add(QStringLiteral("not-an-id")).isEmpty());
        QVERIFY(m_server->requests.isEmpty());
        // The ID is well formed now but there is no folder to share, so the error names the folder
        // and nothing is written.
        QVERIFY(add(kOtherId).contains(QLatin1String("folder")));
        QVERIFY(m_server->writes().isEmpty());

        QCOMPARE(call([this](auto done) { m_client->ensureFolder(m_home.filePath(QStringLiteral("s")), done); }),
                 QString());
        // The own ID is refused in lower case too, so it can't be compared as typed.
        QVERIFY(add(m_server->myId.toLower()).contains(QLatin1String("own")));

        // Pasted in lower case without dashes, stored in Syncthing's form.
        QCOMPARE(add(kOtherId.toLower().remove(u'-')), QString());
        QCOMPARE(m_server->devices.last().value(QLatin1String("deviceID")).toString(), kOtherId);
        const QJsonArray shared =
            m_server->folders.value(QStringLiteral("snipvale")).value(QLatin1String("devices")).toArray();
        // Two entries: this device's own and the new one. folder() leaves out the own one, which
        // is why it counts 1 below.
        QCOMPARE(shared.size(), 2);
        QCOMPARE(shared.last().toObject().value(QLatin1String("deviceID")).toString(), kOtherId);
        // The rest of the folder's configuration went back as it was.
        QCOMPARE(m_server->folders.value(QStringLiteral("snipvale")).value(QLatin1String("type")).toString(),
                 QStringLiteral("sendreceive"));

        // Adding it again changes nothing.
        const qsizetype writes = m_server->writes().size();
        QCOMPARE(add(kOtherId), QString());
        QCOMPARE(m_server->writes().size(), writes);
        QCOMPARE(folder().first.devices.size(), 1);
    }

    void rescan()
    {
        writeTcpConfig();
        // Without the folder a rescan is an error; once ensureFolder() has made it, the same call
        // succeeds.
        QVERIFY(!call([this](auto done) { m_client->rescanFolder(done); }).isEmpty());
        QCOMPARE(call([this](auto done) { m_client->ensureFolder(m_home.filePath(QStringLiteral("s")), done); }),
                 QString());
        QCOMPARE(call([this](auto done) { m_client->rescanFolder(done); }), QString());
        // The scan has to be the last request the operation sends, or last() would show another.
        QCOMPARE(m_server->requests.last().method, QByteArray("POST"));
        QCOMPARE(m_server->requests.last().target, QByteArray("/rest/db/scan?folder=snipvale"));
    }
};

// A QCoreApplication is enough: the tests need an event loop for the network but no display.
QTEST_GUILESS_MAIN(TestSyncthing)
#include "tst_syncthing.moc"
