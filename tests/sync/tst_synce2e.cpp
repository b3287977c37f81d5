// Two computers on one machine, end to end through two real Syncthing daemons on loopback: each has a home of
// its own (Syncthing's configuration in it, as a user's own Syncthing keeps it) and the daemons share the
// sync folder of each home. First the built application on two X servers of its own: a copy on A lands in B's
// history. Then the edits a user makes travel both ways, between two processes that run the application's
// store, clip service and settings (tests/sync/syncpeer.cpp): an edit, a board, a pin, a snippet, a user
// transform, a delete and a settings change; both sides edited while apart end identical once they meet
// again; and a computer whose clock runs hours ahead does not win every later change.
#include "privatedisplay.h"
#include "privatehome.h"
#include "snipvaletest.h"
#include "syncthingpair.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <signal.h>
#include <sys/prctl.h>

namespace {

const QString kFolder = QStringLiteral("snipvale");
// Long enough for a daemon that is busy with another test; the rounds take about a second when the machine
// is quiet.
constexpr int kTravelMs = 60000;
constexpr qint64 kHoursAheadMs = 5LL * 3600 * 1000;

QString syncRoot(const QString &home)
{
    return home + QStringLiteral("/.local/share/snipvale/Sync");
}

QString storeOf(const QString &home)
{
    return home + QStringLiteral("/.local/share/snipvale/SnipvaleData.sqlite");
}

// The texts of the clips in a store file; empty while it cannot be read.
QStringList storedTexts(const QString &store)
{
    QStringList texts;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("check"));
        db.setDatabaseName(store);
        db.setConnectOptions(QStringLiteral("QSQLITE_OPEN_READONLY"));
        if (db.open()) {
            QSqlQuery query(db);
            if (query.exec(QStringLiteral("SELECT text FROM clips"))) {
                while (query.next())
                    texts << query.value(0).toString();
            }
        }
    }
    QSqlDatabase::removeDatabase(QStringLiteral("check"));
    return texts;
}

// The wall time of the latest stamp in the journal that the computer of this home wrote to the sync folder.
qint64 latestStampMs(const QString &home)
{
    QFile idFile(storeOf(home) + QStringLiteral("-sync-device"));
    if (!idFile.open(QIODevice::ReadOnly))
        return 0;
    const QString journal = syncRoot(home) + QStringLiteral("/devices/") +
        QString::fromLatin1(idFile.readAll().trimmed()).toUpper() + QStringLiteral("/journal");
    const QRegularExpression stamp(QStringLiteral("\"s\":\"([0-9a-f]{16})-"));
    qint64 latest = 0;
    for (const QFileInfo &segment : QDir(journal).entryInfoList({QStringLiteral("*.seg")}, QDir::Files)) {
        QFile file(segment.filePath());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        for (auto it = stamp.globalMatch(QString::fromUtf8(file.readAll())); it.hasNext();)
            latest = std::max(latest, it.next().captured(1).toLongLong(nullptr, 16));
    }
    return latest;
}

void writeSettings(const QString &home)
{
    const QString path = home + QStringLiteral("/.config/snipvale/com.quillmark.snipvale.json");
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        file.write(QJsonDocument(QJsonObject{{QStringLiteral("onboarded"), true}}).toJson());
}

// The environment of a computer's programs: its home, and no session bus of the test's (the two would
// compete for the application's names on it).
QProcessEnvironment computerEnvironment(const QString &home)
{
    QProcessEnvironment env = privateHomeEnvironment(home);
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
               QStringLiteral("unix:path=") + home + QStringLiteral("/no-bus"));
    return env;
}

// One computer's store and services in a process of their own, driven one command at a time.
class Peer
{
public:
    ~Peer() { stop(); }

    QString start(const QString &home, qint64 clockOffsetMs = 0)
    {
        stop();
        m_process = std::make_unique<QProcess>();
        QProcessEnvironment env = computerEnvironment(home);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        if (clockOffsetMs != 0)
            env.insert(QStringLiteral("SNIPVALE_TEST_CLOCK_OFFSET_MS"), QString::number(clockOffsetMs));
        m_process->setProcessEnvironment(env);
        m_process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_process->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_process->start(QStringLiteral(SNIPVALE_SYNC_PEER), {});
        if (!m_process->waitForStarted(10000))
            return QStringLiteral("the peer did not start");
        const QJsonObject ready = reply();
        return ready.value(QStringLiteral("ready")).toBool() ? QString()
                                                             : QStringLiteral("the peer is not ready");
    }

    void stop()
    {
        if (!m_process || m_process->state() == QProcess::NotRunning)
            return;
        m_process->write("{\"op\":\"quit\"}\n");
        if (!m_process->waitForFinished(20000)) {
            m_process->kill();
            m_process->waitForFinished(5000);
        }
    }

    QJsonObject command(const QJsonObject &command)
    {
        m_process->write(QJsonDocument(command).toJson(QJsonDocument::Compact) + '\n');
        return reply();
    }
    QString copy(const QString &text)
    {
        return command({{QStringLiteral("op"), QStringLiteral("copy")}, {QStringLiteral("text"), text}})
            .value(QStringLiteral("id"))
            .toString();
    }
    QJsonObject dump() { return command({{QStringLiteral("op"), QStringLiteral("dump")}}); }
    // The record of that type with that id, as the sync folder carries it; empty when there is none.
    QJsonObject record(const QString &type, const QString &id)
    {
        for (const QJsonValue &value : dump().value(type).toArray()) {
            if (value.toObject().value(QStringLiteral("id")).toString() == id)
                return value.toObject();
        }
        return {};
    }

private:
    QJsonObject reply()
    {
        QDeadlineTimer deadline(30000);
        while (!m_process->canReadLine() && !deadline.hasExpired() && m_process->state() == QProcess::Running)
            m_process->waitForReadyRead(100);
        return QJsonDocument::fromJson(m_process->readLine()).object();
    }

    std::unique_ptr<QProcess> m_process;
};

} // namespace

class TestSyncEndToEnd : public QObject
{
    Q_OBJECT

    QTemporaryDir m_root;
    SyncthingPair m_pair;
    Peer m_a;
    Peer m_b;
    bool m_aAhead = false;

    QString home(bool a) const { return (a ? m_pair.a : m_pair.b).home(); }

    // Both sides hold the same records and settings, with what changed on either.
    bool identical()
    {
        const QJsonObject fromA = m_a.dump();
        return !fromA.isEmpty() && !fromA.contains(QStringLiteral("error")) && fromA == m_b.dump();
    }

private Q_SLOTS:
    void initTestCase()
    {
        SYNCTHING_REQUIRED();
        QVERIFY(m_root.isValid());
        QString error = m_pair.start(m_root.filePath(QStringLiteral("a")),
                                     m_root.filePath(QStringLiteral("b")));
        QVERIFY2(error.isEmpty(), qPrintable(error));
        for (bool a : {true, false}) {
            QVERIFY(QDir().mkpath(syncRoot(home(a))));
            writeSettings(home(a));
        }
        // Without rescans or watching of their own: what travels, travels because the app asked its daemon
        // to look after it wrote.
        QVERIFY(m_pair.shareFolder(kFolder, syncRoot(home(true)), syncRoot(home(false))));
        QVERIFY2(m_pair.waitInSync(kFolder), qPrintable(m_pair.a.log() + m_pair.b.log()));
    }

    // The built application on A and on B, each on an X server of its own: a text copied on A is in B's
    // history.
    void copyOnAReachesBsHistory()
    {
        if (!PrivateDisplay::available())
            QSKIP("Xvfb and openbox are not installed (scripts/install-deps)");
        PrivateDisplay displayA, displayB;
        for (PrivateDisplay *display : {&displayA, &displayB}) {
            const QString error = display->start();
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
        QProcess appA, appB;
        for (auto [app, a] : {std::pair{&appA, true}, std::pair{&appB, false}}) {
            QProcessEnvironment env = computerEnvironment(home(a));
            env.insert(QStringLiteral("DISPLAY"), (a ? displayA : displayB).display());
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
            app->setProcessEnvironment(env);
            app->setProcessChannelMode(QProcess::ForwardedErrorChannel);
            app->setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
            app->start(QStringLiteral(SNIPVALE_EXECUTABLE), {});
            QVERIFY(app->waitForStarted());
            QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(storeOf(home(a))), 20000);
        }
        QTest::qWait(2000);

        const QString text = QStringLiteral("copied on A at %1").arg(QDateTime::currentMSecsSinceEpoch());
        QProcess xclip;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), displayA.display());
        xclip.setProcessEnvironment(env);
        xclip.start(QStringLiteral("xclip"),
                    {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-i")});
        QVERIFY(xclip.waitForStarted());
        xclip.write(text.toUtf8());
        xclip.closeWriteChannel();
        QTRY_VERIFY_WITH_TIMEOUT(storedTexts(storeOf(home(true))).contains(text), 20000);
        QTRY_VERIFY_WITH_TIMEOUT(storedTexts(storeOf(home(false))).contains(text), kTravelMs);

        for (QProcess *app : {&appA, &appB}) {
            ::kill(pid_t(app->processId()), SIGTERM);
            QVERIFY(app->waitForFinished(20000));
            QCOMPARE(app->exitCode(), 0);
        }
        xclip.kill();
        xclip.waitForFinished();
    }

    void startPeers()
    {
        // Still without Syncthing's own watching: the settings file, too, travels because the app asked.
        for (auto [peer, a] : {std::pair{&m_a, true}, std::pair{&m_b, false}}) {
            const QString error = peer->start(home(a));
            QVERIFY2(error.isEmpty(), qPrintable(error));
        }
        QTRY_VERIFY_WITH_TIMEOUT(identical(), kTravelMs);
    }

    void changeTravels_data()
    {
        QTest::addColumn<QString>("change");
        QTest::addColumn<bool>("fromA");
        for (const char *change :
             {"copy", "edit", "board", "pin", "snippet", "transform", "delete", "setting"}) {
            QTest::addRow("%s on A", change) << QString::fromLatin1(change) << true;
            QTest::addRow("%s on B", change) << QString::fromLatin1(change) << false;
        }
    }
    // Made on one side, the change is on the other, and both hold the same records.
    void changeTravels()
    {
        QFETCH(QString, change);
        QFETCH(bool, fromA);
        Peer &from = fromA ? m_a : m_b;
        Peer &to = fromA ? m_b : m_a;
        const QString tag = QString::fromLatin1(QTest::currentDataTag());

        // Each change starts from a clip both sides have.
        const QString clip = m_a.copy(QStringLiteral("the clip of ") + tag);
        QVERIFY(!clip.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(!m_b.record(QStringLiteral("clips"), clip).isEmpty(), kTravelMs);

        QString type = QStringLiteral("clips");
        QString id = clip;
        std::function<bool(const QJsonObject &)> arrived;
        if (change == QLatin1String("copy")) {
            id = from.copy(QStringLiteral("copied: ") + tag);
            arrived = [](const QJsonObject &r) {
                return !r.isEmpty();
            };
        } else if (change == QLatin1String("edit")) {
            from.command({{QStringLiteral("op"), change},
                          {QStringLiteral("id"), clip},
                          {QStringLiteral("text"), QString(QStringLiteral("edited: ") + tag)}});
            arrived = [tag](const QJsonObject &r) {
                return r.value(QStringLiteral("text")).toString() == QStringLiteral("edited: ") + tag;
            };
        } else if (change == QLatin1String("board")) {
            type = QStringLiteral("boards");
            id = from.command({{QStringLiteral("op"), change}, {QStringLiteral("name"), tag}})
                     .value(QStringLiteral("id"))
                     .toString();
            arrived = [tag](const QJsonObject &r) {
                return r.value(QStringLiteral("name")).toString() == tag;
            };
        } else if (change == QLatin1String("pin")) {
            const QString board = m_a.command({{QStringLiteral("op"), QStringLiteral("board")},
                                               {QStringLiteral("name"), tag}})
                                      .value(QStringLiteral("id"))
                                      .toString();
            QTRY_VERIFY_WITH_TIMEOUT(!to.record(QStringLiteral("boards"), board).isEmpty() &&
                                         !from.record(QStringLiteral("boards"), board).isEmpty(),
                                     kTravelMs);
            from.command({{QStringLiteral("op"), change},
                          {QStringLiteral("id"), clip},
                          {QStringLiteral("board"), board}});
            arrived = [board](const QJsonObject &r) {
                return r.value(QStringLiteral("pinboardID")).toString() == board;
            };
        } else if (change == QLatin1String("snippet")) {
            type = QStringLiteral("snippets");
            from.command({{QStringLiteral("op"), change},
                          {QStringLiteral("name"), tag},
                          {QStringLiteral("text"), QString(QStringLiteral("Dear ") + tag)}});
            for (const QJsonValue &value : from.dump().value(type).toArray()) {
                if (value.toObject().value(QStringLiteral("name")).toString() == tag)
                    id = value.toObject().value(QStringLiteral("id")).toString();
            }
            arrived = [tag](const QJsonObject &r) {
                return r.value(QStringLiteral("body")).toString() == QStringLiteral("Dear ") + tag;
            };
        } else if (change == QLatin1String("transform")) {
            type = QStringLiteral("transforms");
            id = from.command({{QStringLiteral("op"), change},
                               {QStringLiteral("name"), tag},
                               {QStringLiteral("text"), QStringLiteral("input.toUpperCase()")}})
                     .value(QStringLiteral("id"))
                     .toString();
            arrived = [](const QJsonObject &r) {
                return r.value(QStringLiteral("code")).toString() == QStringLiteral("input.toUpperCase()");
            };
        } else if (change == QLatin1String("delete")) {
            from.command({{QStringLiteral("op"), change}, {QStringLiteral("id"), clip}});
            arrived = [](const QJsonObject &r) {
                return r.isEmpty();
            };
        } else if (change == QLatin1String("setting")) {
            const qint64 limit = fromA ? 1201 : 1202;
            from.command({{QStringLiteral("op"), change}, {QStringLiteral("historyLimit"), limit}});
            QTRY_COMPARE_WITH_TIMEOUT(to.dump().value(QStringLiteral("historyLimit")).toInteger(), limit,
                                      kTravelMs);
            QTRY_VERIFY_WITH_TIMEOUT(identical(), kTravelMs);
            return;
        }
        QVERIFY(!id.isEmpty());
        QTRY_VERIFY_WITH_TIMEOUT(arrived(to.record(type, id)), kTravelMs);
        QTRY_VERIFY_WITH_TIMEOUT(identical(), kTravelMs);
    }

    // The folder paused on both sides, as two computers apart: each side edits the same clip and copies
    // one of its own. Together again, both hold both copies and the same one of the two edits.
    void offlineEditsConverge()
    {
        const QString clip = m_a.copy(QStringLiteral("edited on both while apart"));
        QTRY_VERIFY_WITH_TIMEOUT(!m_b.record(QStringLiteral("clips"), clip).isEmpty(), kTravelMs);
        QTRY_VERIFY_WITH_TIMEOUT(identical(), kTravelMs);
        QVERIFY(m_pair.a.setFolderPaused(kFolder, true));
        QVERIFY(m_pair.b.setFolderPaused(kFolder, true));

        const QString onlyA = m_a.copy(QStringLiteral("copied on A while apart"));
        const QString onlyB = m_b.copy(QStringLiteral("copied on B while apart"));
        m_a.command({{QStringLiteral("op"), QStringLiteral("edit")},
                     {QStringLiteral("id"), clip},
                     {QStringLiteral("text"), QStringLiteral("A's edit")}});
        m_b.command({{QStringLiteral("op"), QStringLiteral("edit")},
                     {QStringLiteral("id"), clip},
                     {QStringLiteral("text"), QStringLiteral("B's edit")}});
        QTest::qWait(3000);
        QVERIFY(m_b.record(QStringLiteral("clips"), onlyA).isEmpty());
        QVERIFY(m_a.record(QStringLiteral("clips"), onlyB).isEmpty());

        QVERIFY(m_pair.a.setFolderPaused(kFolder, false));
        QVERIFY(m_pair.b.setFolderPaused(kFolder, false));
        QTRY_VERIFY_WITH_TIMEOUT(identical(), kTravelMs);
        QVERIFY(!m_a.record(QStringLiteral("clips"), onlyB).isEmpty());
        QVERIFY(!m_b.record(QStringLiteral("clips"), onlyA).isEmpty());
        const QString edit =
            m_a.record(QStringLiteral("clips"), clip).value(QStringLiteral("text")).toString();
        QVERIFY2(edit == QLatin1String("A's edit") || edit == QLatin1String("B's edit"), qPrintable(edit));
    }

    void clockAheadDoesNotWinLaterChanges_data()
    {
        QTest::addColumn<bool>("setting");
        QTest::newRow("clip edit") << false;
        QTest::newRow("settings change") << true;
    }
    // A runs hours ahead. Its change wins while it is the latest the others have seen; B's change after it
    // has seen A's wins on both.
    void clockAheadDoesNotWinLaterChanges()
    {
        QFETCH(bool, setting);
        if (!m_aAhead) {
            m_a.stop();
            const QString error = m_a.start(home(true), kHoursAheadMs);
            QVERIFY2(error.isEmpty(), qPrintable(error));
            m_aAhead = true;
        }
        auto change = [setting](Peer &peer, const QString &id, const QString &text, qint64 limit) {
            if (setting)
                peer.command({{QStringLiteral("op"), QStringLiteral("setting")},
                              {QStringLiteral("historyLimit"), limit}});
            else
                peer.command({{QStringLiteral("op"), QStringLiteral("edit")},
                              {QStringLiteral("id"), id},
                              {QStringLiteral("text"), text}});
        };
        auto state = [setting](Peer &peer, const QString &id) {
            return setting
                ? QString::number(peer.dump().value(QStringLiteral("historyLimit")).toInteger())
                : peer.record(QStringLiteral("clips"), id).value(QStringLiteral("text")).toString();
        };

        const QString clip = m_b.copy(QStringLiteral("changed by a clock ahead: ") +
                                      QString::fromLatin1(QTest::currentDataTag()));
        QTRY_VERIFY_WITH_TIMEOUT(!m_a.record(QStringLiteral("clips"), clip).isEmpty(), kTravelMs);
        change(m_a, clip, QStringLiteral("A, hours ahead"), 3333);
        if (!setting) {
            // A's stamps do run ahead.
            QTRY_VERIFY_WITH_TIMEOUT(latestStampMs(home(true)) >
                                         QDateTime::currentMSecsSinceEpoch() + kHoursAheadMs / 2,
                                     kTravelMs);
        }
        const QString fromA = setting ? QStringLiteral("3333") : QStringLiteral("A, hours ahead");
        QTRY_COMPARE_WITH_TIMEOUT(state(m_b, clip), fromA, kTravelMs);

        change(m_b, clip, QStringLiteral("B, later"), 4444);
        const QString fromB = setting ? QStringLiteral("4444") : QStringLiteral("B, later");
        QTRY_COMPARE_WITH_TIMEOUT(state(m_a, clip), fromB, kTravelMs);
        QTRY_VERIFY_WITH_TIMEOUT(identical(), kTravelMs);
        QCOMPARE(state(m_b, clip), fromB);
    }

    void cleanupTestCase()
    {
        m_a.stop();
        m_b.stop();
    }
};

SNIPVALE_TEST_MAIN(TestSyncEndToEnd)
#include "tst_synce2e.moc"
