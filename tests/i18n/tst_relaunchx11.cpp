// The language section's "Restart now" on a real X server: the application, in English by its own setting on
// a French desktop, is switched to "Deutsch" and restarted from Settings, and comes back in German; then
// "System default" and another restart bring the desktop's French. Each restart leaves one running
// instance, which holds the lock and the application's name on the bus, with the store's clips and the
// settings written before it, also when the leaving instance takes seconds to quit.
#include "appfromoutside.h"
#include "privatehome.h"
#include "snipvaletest.h"
#include "x11languages.h"
#include "x11programs.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>

namespace {

QString visibleWindow(const QString &title)
{
    return firstWindow(runProgram({"xdotool", "search", "--onlyvisible", "--name", title}));
}

bool isRunning(qint64 pid)
{
    return pid > 0 && QFile::exists(QStringLiteral("/proc/%1/exe").arg(pid)) &&
        !QFile::symLinkTarget(QStringLiteral("/proc/%1/exe").arg(pid)).isEmpty();
}

} // namespace

class TestRelaunchX11 : public QObject
{
    Q_OBJECT

    QTemporaryDir m_home;
    QProcess m_first;
    qint64 m_running = 0; // the instance now running, started by the test or by a restart
    AppFromOutside::Copier m_copier;

    QString settingsFile() const
    {
        return m_home.filePath(QStringLiteral(".config/snipvale/com.quillmark.snipvale.json"));
    }
    QString store() const
    {
        return m_home.filePath(QStringLiteral(".local/share/snipvale/SnipvaleData.sqlite"));
    }
    QJsonObject settings() const
    {
        QFile file(settingsFile());
        return file.open(QIODevice::ReadOnly) ? QJsonDocument::fromJson(file.readAll()).object()
                                              : QJsonObject();
    }
    // The process that holds the one-instance lock.
    qint64 lockHolder() const
    {
        QLockFile lock(m_home.filePath(QStringLiteral(".local/share/snipvale/snipvale.lock")));
        qint64 pid = 0;
        QString host, app;
        return lock.getLockInfo(&pid, &host, &app) ? pid : 0;
    }

    // A process the running instance started, beside the children it waits for itself, that is the
    // application or about to become it.
    bool successorStarted() const
    {
        for (const QString &entry : QDir(QStringLiteral("/proc")).entryList(QDir::Dirs)) {
            bool number = false;
            const qint64 pid = entry.toLongLong(&number);
            if (!number || pid == m_running || pid == QCoreApplication::applicationPid())
                continue;
            QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
            QFile cmdline(QStringLiteral("/proc/%1/cmdline").arg(pid));
            if (!stat.open(QIODevice::ReadOnly) || !cmdline.open(QIODevice::ReadOnly))
                continue;
            // The field after the state, past the name in parentheses.
            const QByteArray fields = stat.readAll();
            const qint64 parent = fields.mid(fields.lastIndexOf(')') + 2).split(' ').value(1).toLongLong();
            if (parent != m_running && cmdline.readAll().contains(SNIPVALE_EXECUTABLE))
                return true;
        }
        return false;
    }

    // Picks value in the language section and presses "Restart now"; then waits for the instance that
    // replaces the one running, and makes sure it is the only one. slowQuit: the leaving instance is held
    // still for a few seconds once it has started its successor, as a slow last save or a busy machine
    // would hold it.
    void restartInto(const QString &value, bool slowQuit)
    {
        QVERIFY(X11Languages::probe(QStringLiteral("ShowSettings"), {QStringLiteral("appearance")}).toBool());
        QVERIFY(X11Languages::probe(QStringLiteral("Pick"), {QStringLiteral("language"), value}).toBool());
        QVERIFY(X11Languages::probe(QStringLiteral("Press"), {QStringLiteral("restartNow")}).toBool());
        const qint64 before = m_running;
        if (slowQuit) {
            QElapsedTimer waited;
            waited.start();
            bool started = false;
            while (!(started = successorStarted()) && waited.elapsed() < 10000)
                QThread::msleep(2);
            QVERIFY(started);
            ::kill(pid_t(before), SIGSTOP);
            QTest::qWait(4000);
            ::kill(pid_t(before), SIGCONT);
        }

        if (m_first.state() != QProcess::NotRunning) {
            QVERIFY(m_first.waitForFinished(30000));
            QCOMPARE(m_first.exitStatus(), QProcess::NormalExit);
            QCOMPARE(m_first.exitCode(), 0);
        }
        QTRY_VERIFY_WITH_TIMEOUT(!isRunning(before), 30000);
        QTRY_VERIFY_WITH_TIMEOUT(X11Languages::appProcess() != 0 && X11Languages::appProcess() != before,
                                 30000);
        m_running = X11Languages::appProcess();
        QVERIFY(isRunning(m_running));
        QCOMPARE(lockHolder(), m_running);
        // A start that gave up to the leaving instance would have ended by now.
        QTest::qWait(1500);
        QVERIFY(isRunning(m_running));
        QCOMPARE(qint64(X11Languages::appProcess()), m_running);
        QCOMPARE(AppFromOutside::storedClips(store()), 1);
        QCOMPARE(settings().value(QStringLiteral("onboarded")).toBool(), true);
    }

private Q_SLOTS:
    void initTestCase()
    {
        QProcessEnvironment env = privateHomeEnvironment(m_home.path());
        // A French desktop; the application's own setting says English.
        desktopSpeaks(env, QStringLiteral("fr_FR.UTF-8"));
        env.insert(QStringLiteral("SNIPVALE_TEST_PROBE"), QStringLiteral("1"));
        QVERIFY(writeAppSettings(m_home.path(), R"({"onboarded": true, "AppleLanguages": ["en"]})"));

        m_first.setProcessEnvironment(env);
        m_first.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        m_first.start(QStringLiteral(SNIPVALE_EXECUTABLE), {});
        QVERIFY(m_first.waitForStarted());
        m_running = m_first.processId();
        QTRY_VERIFY_WITH_TIMEOUT(X11Languages::appProcess() == m_running, 20000);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(store()), 20000);
        QTest::qWait(1500); // the monitor polls from now on
        m_copier.copy("kept across restarts");
        QTRY_COMPARE_WITH_TIMEOUT(AppFromOutside::storedClips(store()), 1, 10000);
        QVERIFY(X11Languages::probe(QStringLiteral("ShowSettings"), {QStringLiteral("appearance")}).toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!visibleWindow(QStringLiteral("^Snipvale Settings$")).isEmpty(), 10000);
    }

    void restartNowStartsInTheChosenLanguage()
    {
        restartInto(QStringLiteral("de"), true);
        QCOMPARE(settings().value(QStringLiteral("AppleLanguages")).toVariant().toStringList(),
                 QStringList{QStringLiteral("de")});
        QVERIFY(X11Languages::probe(QStringLiteral("ShowSettings"), {QStringLiteral("appearance")}).toBool());
        QTRY_VERIFY_WITH_TIMEOUT(!visibleWindow(QStringLiteral("^Snipvale-Einstellungen$")).isEmpty(), 20000);
    }

    void systemDefaultReturnsToTheDesktopsLanguage()
    {
        restartInto(QString(), false);
        QVERIFY(!settings().contains(QStringLiteral("AppleLanguages")));
        QVERIFY(X11Languages::probe(QStringLiteral("ShowSettings"), {QStringLiteral("appearance")}).toBool());
        // xdotool matches in the C locale: the accent is left to the pattern's wildcard.
        QTRY_VERIFY_WITH_TIMEOUT(!visibleWindow(QStringLiteral("^Param.+tres de Snipvale$")).isEmpty(),
                                 20000);
    }

    void cleanupTestCase()
    {
        endPrograms({&m_first});
        // A restarted instance is no child of the test: it is asked to end by its id.
        if (m_running != m_first.processId() && isRunning(m_running)) {
            ::kill(pid_t(m_running), SIGTERM);
            QTRY_VERIFY_WITH_TIMEOUT(!isRunning(m_running), 20000);
        }
    }
};

SNIPVALE_TEST_MAIN(TestRelaunchX11)
#include "tst_relaunchx11.moc"
