// The application left alone: the built snipvale, started in a private home under the tests' private Xvfb
// with trayer as the tray, is given time to settle after its start and is then watched for a fixed time
// while nothing is copied and no window is open. Prints its processor time and its wake-ups (the times one
// of its threads went to sleep and was woken again: voluntary context switches) per minute, each thread
// that woke on its own line, and then one copy by another application to show that capture still works.
// SNIPVALE_BENCH_IDLE_SECONDS sets the watched time (60 by default), SNIPVALE_BENCH_IDLE_SETTLE the time
// given to the start (70 s), SNIPVALE_BENCH_APP another executable to watch (an older build, for a
// comparison; several, separated by colons, are watched one after another, twice each, alternately).
// Prints figures only.
#include "../../tests/support/privatehome.h"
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

// One fresh start of the executable in a home of its own, watched idle and then given one copy.
bool watchIdle(const QString &executable, int settleMs, int seconds, QTextStream &out)
{
    QTemporaryDir home;
    const QProcessEnvironment env = privateHomeEnvironment(home.path());
    // A user who went through the first run before: no onboarding window.
    QDir().mkpath(home.filePath(QStringLiteral(".config/snipvale")));
    QFile settings(home.filePath(QStringLiteral(".config/snipvale/com.quillmark.snipvale.json")));
    if (settings.open(QIODevice::WriteOnly))
        settings.write("{\"onboarded\": true}");
    settings.close();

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

    out << "== " << QFileInfo(executable).absoluteFilePath() << ", idle for " << seconds << " s after "
        << settleMs / 1000 << " s of start\n";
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
    out << "row: idle processor time | 0 clips | " << QString::number(cpuMs / minutes, 'f', 2)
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
    QStringList executables = qEnvironmentVariable("SNIPVALE_BENCH_APP").split(u':', Qt::SkipEmptyParts);
    if (executables.isEmpty())
        executables << QStringLiteral(SNIPVALE_EXECUTABLE);
    const int rounds = executables.size() > 1 ? 2 : 1;

    QProcess tray;
    startTray(tray);
    bool ok = true;
    for (int round = 0; round < rounds; ++round) {
        for (const QString &executable : std::as_const(executables))
            ok = watchIdle(executable, settle * 1000, seconds, out) && ok;
    }
    tray.kill();
    tray.waitForFinished();
    return ok ? 0 : 1;
}
