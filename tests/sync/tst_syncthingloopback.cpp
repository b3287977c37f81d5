// The harness of the sync tests on its own: two Syncthing daemons on loopback, introduced through their REST
// interfaces, keep a shared folder in step both ways, and nothing of them listens beyond 127.0.0.1.
#include "snipvaletest.h"
#include "syncthingpair.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTemporaryDir>

namespace {

const QString kFolder = QStringLiteral("snipvale-test");

QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Written whole through a rename, as the app writes the sync folder.
bool writeWhole(const QString &path, const QByteArray &data)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(data) == data.size() && file.commit();
}

} // namespace

class TestSyncthingLoopback : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    SyncthingPair m_pair;

    QString folderOf(const SyncthingDaemon &daemon) const
    {
        return daemon.home() + QStringLiteral("/shared");
    }

private Q_SLOTS:
    void initTestCase()
    {
        SYNCTHING_REQUIRED();
        QVERIFY(m_root.isValid());
        const QString error = m_pair.start(m_root.filePath(QStringLiteral("a")),
                                           m_root.filePath(QStringLiteral("b")));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QVERIFY(m_pair.shareFolder(kFolder, folderOf(m_pair.a), folderOf(m_pair.b)));
        QVERIFY2(m_pair.waitInSync(kFolder), qPrintable(m_pair.a.log() + m_pair.b.log()));
    }

    void onlyLoopback()
    {
        const QJsonObject options = m_pair.a.get(QStringLiteral("/rest/config/options")).object();
        QCOMPARE(options.value(QStringLiteral("listenAddresses")).toArray(),
                 QJsonArray{m_pair.a.listenAddress()});
        for (const char *off : {"globalAnnounceEnabled", "localAnnounceEnabled", "relaysEnabled",
                                "natEnabled", "crashReportingEnabled", "startBrowser"})
            QVERIFY2(!options.value(QLatin1String(off)).toBool(true), off);
        QCOMPARE(options.value(QStringLiteral("urAccepted")).toInt(), -1);
        QCOMPARE(options.value(QStringLiteral("autoUpgradeIntervalH")).toInt(), 0);
        QVERIFY(m_pair.a.get(QStringLiteral("/rest/config/gui"))
                    .object()
                    .value(QStringLiteral("address"))
                    .toString()
                    .startsWith(QStringLiteral("127.0.0.1:")));
        // The other device is reached at its loopback address, not found through discovery.
        QCOMPARE(m_pair.a.get(QStringLiteral("/rest/config/devices/") + m_pair.b.deviceId())
                     .object()
                     .value(QStringLiteral("addresses"))
                     .toArray(),
                 QJsonArray{m_pair.b.listenAddress()});
    }

    void fileTravels_data()
    {
        QTest::addColumn<bool>("fromA");
        QTest::newRow("A to B") << true;
        QTest::newRow("B to A") << false;
    }
    // A file appears on the other side, and a replacement of it (written whole, as the app writes) follows,
    // each after one rescan through REST, without waiting for the daemons' own hourly scan.
    void fileTravels()
    {
        QFETCH(bool, fromA);
        SyncthingDaemon &from = fromA ? m_pair.a : m_pair.b;
        SyncthingDaemon &to = fromA ? m_pair.b : m_pair.a;
        const QString name = QStringLiteral("devices/") + from.name() +
            QStringLiteral("/journal/0000000000000001.seg");

        const QByteArray first = "first " + QByteArray::number(QDateTime::currentMSecsSinceEpoch());
        QVERIFY(writeWhole(folderOf(from) + u'/' + name, first));
        QVERIFY(from.scan(kFolder));
        QTRY_COMPARE_WITH_TIMEOUT(readAll(folderOf(to) + u'/' + name), first, 60000);

        const QByteArray second = first + " and more";
        QVERIFY(writeWhole(folderOf(from) + u'/' + name, second));
        QVERIFY(from.scan(kFolder));
        QTRY_COMPARE_WITH_TIMEOUT(readAll(folderOf(to) + u'/' + name), second, 60000);
    }

    // While the folder is paused on one side nothing travels; resumed, what was written meanwhile follows.
    void pausedFolderCatchesUp()
    {
        QVERIFY(m_pair.b.setFolderPaused(kFolder, true));
        QVERIFY(m_pair.b.get(QStringLiteral("/rest/config/folders/") + kFolder)
                    .object()
                    .value(QStringLiteral("paused"))
                    .toBool());
        const QString name = QStringLiteral("devices/A/manifest.json");
        QVERIFY(writeWhole(folderOf(m_pair.a) + u'/' + name, "{\"lastSeq\":2}"));
        QVERIFY(m_pair.a.scan(kFolder));
        QTest::qWait(1500);
        QVERIFY(!QFile::exists(folderOf(m_pair.b) + u'/' + name));

        QVERIFY(m_pair.b.setFolderPaused(kFolder, false));
        QTRY_COMPARE_WITH_TIMEOUT(readAll(folderOf(m_pair.b) + u'/' + name), QByteArray("{\"lastSeq\":2}"),
                                  60000);
    }

    void cleanupTestCase()
    {
        m_pair.a.stop();
        m_pair.b.stop();
    }
};

SNIPVALE_TEST_MAIN(TestSyncthingLoopback)
#include "tst_syncthingloopback.moc"
