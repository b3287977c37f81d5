// The application left alone: the built snipvale, started in a private home under the tests' private Xvfb
// with trayer as the tray, is given time to settle after its start and is then watched for a fixed time
// while nothing is copied and no window is open; once with an empty store and once with 10,000 clips.
// Prints its processor time and its wake-ups (the times one of its threads went to sleep and was woken
// again: voluntary context switches) per minute, each thread that woke on its own line, and then one copy
// by another application to show that capture still works. Nothing in the app looks at anything by the
// clock while nothing changes, so every wake-up counted is one too many.
// SNIPVALE_BENCH_IDLE_SECONDS sets the watched time (60 by default), SNIPVALE_BENCH_IDLE_SETTLE the time
// given to the start (70 s), SNIPVALE_BENCH_IDLE_CLIPS the store sizes (comma-separated, "0,10000" by
// default), SNIPVALE_BENCH_IDLE_SYNC=0 starts the app with sync off (to tell the sync folder's share apart),
// SNIPVALE_BENCH_APP another executable to watch (an older build, for a comparison; several, separated by
// colons, are watched one after another, twice each, alternately).
// Prints figures only.
#include "../../tests/support/privatehome.h"
#include "../support/appfiles.h"
#include "../support/othercopy.h"
#include "../support/underx11.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <unistd.h>

namespace {

struct ThreadFigures
{
    QString name;
    double cpuMs = 0;
    qint64 wakeups = 0;
};

// Every thread of the process now, by thread id.
QMap<qint64, ThreadFigures> sample(qint64 pid)
{
    QMap<qint64, ThreadFigures> threads;
    const QString base = QStringLiteral("/proc/%1/task").arg(pid);
    for (const QString &tid : QDir(base).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString dir = base + u'/' + tid;
        ThreadFigures figures;
        QFile comm(dir + QStringLiteral("/comm"));
        if (comm.open(QIODevice::ReadOnly))
            figures.name = QString::fromUtf8(comm.readAll().trimmed());
        // Nanoseconds on the processor, finer than the clock ticks of stat.
        QFile sched(dir + QStringLiteral("/schedstat"));
        if (sched.open(QIODevice::ReadOnly))
            figures.cpuMs = sched.readAll().split(' ').value(0).toDouble() / 1e6;
        QFile status(dir + QStringLiteral("/status"));
        if (status.open(QIODevice::ReadOnly)) {
            for (const QByteArray &line : status.readAll().split('\n')) {
                if (line.startsWith("voluntary_ctxt_switches:"))
                    figures.wakeups = line.mid(24).trimmed().toLongLong();
            }
        }
        threads.insert(tid.toLongLong(), figures);
    }
    return threads;
}

// The home's store with clips text clips, and the settings of a user past the first run (no onboarding
// window) whose history limit keeps them all.
bool makeHome(const QString &home, int clips, bool sync)
{
    if (clips > 0 && !fillAppStore(home, clips))
        return false;
    const QByteArray prefs = QByteArray("{\"historyLimit\": 1000000}").toBase64();
    const QByteArray json = "{\"onboarded\": true, " + QByteArray(sync ? "" : "\"iCloudSync\": false, ") +
        "\"snipvale.syncedPrefs\": {\"data\": \"" + prefs + "\"}}";
    return writeAppSettings(home, json);
}

// One fresh start of the executable in a home of its own, watched idle and then given one copy.
bool watchIdle(const QString &executable, int clips, bool sync, int settleMs, int seconds, QTextStream &out)
{
    QTemporaryDir home;
    const QProcessEnvironment env = privateHomeEnvironment(home.path());
    if (!makeHome(home.path(), clips, sync)) {
        out << "cannot make the home\n";
        return false;
    }

    QProcess snipvale;
    snipvale.setProcessEnvironment(env);
    snipvale.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    snipvale.start(executable, {});
    if (!snipvale.waitForStarted()) {
        out << "cannot start " << executable << "\n";
        return false;
    }
    const qint64 pid = snipvale.processId();
    benchWait(settleMs);
    if (snipvale.state() != QProcess::Running) {
        out << "the app ended during its start\n";
        return false;
    }

    out << "== " << QFileInfo(executable).absoluteFilePath() << ", " << clips << " clips"
        << (sync ? "" : ", sync off") << ", idle for " << seconds << " s after " << settleMs / 1000
        << " s of start\n";
    out.flush();
    const QMap<qint64, ThreadFigures> before = sample(pid);
    QElapsedTimer watched;
    watched.start();
    benchWait(seconds * 1000);
    const QMap<qint64, ThreadFigures> after = sample(pid);
    const double minutes = watched.elapsed() / 60000.0;

    double cpuMs = 0;
    qint64 wakeups = 0;
    QStringList lines;
    for (auto it = after.cbegin(); it != after.cend(); ++it) {
        const ThreadFigures start = before.value(it.key());
        const double cpu = it->cpuMs - start.cpuMs;
        const qint64 woke = it->wakeups - start.wakeups;
        cpuMs += cpu;
        wakeups += woke;
        if (woke > 0 || cpu >= 0.05)
            lines << QStringLiteral("    %1 (%2): %3 wake-ups, %4 ms per minute")
                         .arg(it->name, QString::number(it.key()), QString::number(woke / minutes, 'f', 1),
                              QString::number(cpu / minutes, 'f', 2));
    }
    int gone = 0;
    for (auto it = before.cbegin(); it != before.cend(); ++it)
        gone += after.contains(it.key()) ? 0 : 1;
    out << "  processor time: " << QString::number(cpuMs / minutes, 'f', 2)
        << " ms per minute   (target: none while nothing changes)\n";
    out << "  wake-ups:       " << QString::number(wakeups / minutes, 'f', 1)
        << " per minute   (target: no wake-up while nothing changes)\n";
    out << "row: idle processor time | " << clips << " clips | " << QString::number(cpuMs / minutes, 'f', 2)
        << " ms per minute, " << QString::number(wakeups / minutes, 'f', 1)
        << " wake-ups per minute | target no wake-up while nothing changes\n";
    for (const QString &line : std::as_const(lines))
        out << line << "\n";
    if (gone)
        out << "    (" << gone << " threads ended while watched; their share is not counted)\n";
    out.flush();

    // Idle must not mean deaf: another application's copy is still taken at once.
    const QString text = QStringLiteral("idle bench %1").arg(QCoreApplication::applicationPid());
    copyByAnotherApp(text);
    const QString store = home.filePath(QStringLiteral(".local/share/snipvale/SnipvaleData.sqlite"));
    qint64 tookMs = 0;
    const bool found = awaitStored(store, text, 10'000, &tookMs);
    out << "  a copy after the idle time: "
        << (found ? QStringLiteral("stored within %1 ms").arg(tookMs)
                  : QStringLiteral("NOT stored"))
        << "\n";

    snipvale.terminate();
    if (!snipvale.waitForFinished(5000))
        snipvale.kill();
    return found;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!runUnderX11(SNIPVALE_WITH_X11, argv[0]))
        return 1;
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    bool set = false;
    int seconds = qEnvironmentVariableIntValue("SNIPVALE_BENCH_IDLE_SECONDS", &set);
    if (!set || seconds <= 0)
        seconds = 60;
    // The start's own work is over well before this: the first prune two seconds in, the backfills, the
    // thread pools letting their threads go after 30 s, the updater's first look a minute in.
    int settle = qEnvironmentVariableIntValue("SNIPVALE_BENCH_IDLE_SETTLE", &set);
    if (!set || settle < 0)
        settle = 70;
    QList<int> sizes;
    const QString sizeList = qEnvironmentVariable("SNIPVALE_BENCH_IDLE_CLIPS", QStringLiteral("0,10000"));
    for (const QString &size : sizeList.split(u',', Qt::SkipEmptyParts))
        sizes << std::max(0, size.trimmed().toInt());
    const bool sync = qEnvironmentVariable("SNIPVALE_BENCH_IDLE_SYNC") != QStringLiteral("0");
    QStringList executables = qEnvironmentVariable("SNIPVALE_BENCH_APP").split(u':', Qt::SkipEmptyParts);
    if (executables.isEmpty())
        executables << QStringLiteral(SNIPVALE_EXECUTABLE);
    const int rounds = executables.size() > 1 ? 2 : 1;

    QProcess tray;
    startTray(tray);
    bool ok = true;
    for (int clips : std::as_const(sizes)) {
        for (int round = 0; round < rounds; ++round) {
            for (const QString &executable : std::as_const(executables))
                ok = watchIdle(executable, clips, sync, settle * 1000, seconds, out) && ok;
        }
    }
    tray.kill();
    tray.waitForFinished();
    return ok ? 0 : 1;
}
