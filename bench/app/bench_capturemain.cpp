// The main thread's share of a capture: the built snipvale, started in a private home under the tests'
// private Xvfb with trayer as the tray and a store of 5,000 clips (the default history limit, so each copy
// also lets the oldest go), is given 40 copies by another application, one after another, each waited for
// until it is stored and its follow-up work had its turn. Prints the processor time of the main thread per
// copy (from its schedstat, before the first copy and after the last). SNIPVALE_BENCH_APP another
// executable to measure (an older build, for a comparison; several, separated by colons, are measured one
// after another, SNIPVALE_BENCH_ROUNDS times each, alternately; 3 by default: one run's figure moves by a
// quarter from run to run on a shared machine, so the row gives the median),
// SNIPVALE_BENCH_SETTLE the time given to the start (15 s), SNIPVALE_BENCH_PERF a file to record the main
// thread's call graphs into during the copies (perf record). Prints figures only.
#include "../../tests/support/privatehome.h"
#include "../support/appfiles.h"
#include "../support/othercopy.h"
#include "../support/underx11.h"

#include "model/clipitem.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextStream>

#include <algorithm>

#include <signal.h>

namespace {

constexpr int kClips = 5000;
constexpr int kCopies = 40;

// Nanoseconds the thread spent on a processor, as milliseconds.
double threadCpuMs(qint64 pid, qint64 tid)
{
    QFile sched(QStringLiteral("/proc/%1/task/%2/schedstat").arg(pid).arg(tid));
    if (!sched.open(QIODevice::ReadOnly))
        return -1;
    return sched.readAll().split(' ').value(0).toDouble() / 1e6;
}

bool makeStore(const QString &home)
{
    return fillAppStore(home, kClips) && writeAppSettings(home, false);
}

// One fresh start of the executable; the main thread's milliseconds per copy, or a negative number.
double measure(const QString &executable, int settleMs, QTextStream &out)
{
    QTemporaryDir home;
    if (!makeStore(home.path())) {
        out << "cannot make the store\n";
        return -1;
    }
    QProcess snipvale;
    snipvale.setProcessEnvironment(privateHomeEnvironment(home.path()));
    snipvale.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    snipvale.start(executable, {});
    if (!snipvale.waitForStarted()) {
        out << "cannot start " << executable << "\n";
        return -1;
    }
    const qint64 pid = snipvale.processId();
    benchWait(settleMs);
    const QString store = home.filePath(QStringLiteral(".local/share/snipvale/SnipvaleData.sqlite"));
    QProcess perf;
    if (qEnvironmentVariableIsSet("SNIPVALE_BENCH_PERF")) {
        perf.start(QStringLiteral("perf"), {"record", "--call-graph", "dwarf", "-F", "10000", "-t", QString::number(pid), "-o",
                                            qEnvironmentVariable("SNIPVALE_BENCH_PERF")});
        perf.waitForStarted();
        benchWait(1000);
    }
    const double before = threadCpuMs(pid, pid);
    int missed = 0;
    for (int i = 0; i < kCopies; ++i) {
        const QString text = QStringLiteral("capture bench %1 copy %2").arg(pid).arg(i);
        copyByAnotherApp(text);
        const bool found = awaitStored(store, text);
        missed += found ? 0 : 1;
        // What a stored clip sets off on the main thread (lists, the menu) has its turn before the next.
        benchWait(300);
    }
    const double after = threadCpuMs(pid, pid);
    if (perf.state() == QProcess::Running) {
        kill(pid_t(perf.processId()), SIGINT);
        perf.waitForFinished(30'000);
    }
    snipvale.terminate();
    if (!snipvale.waitForFinished(5000))
        snipvale.kill();
    if (before < 0 || after < 0 || missed > 0) {
        out << "  " << missed << " copies not stored\n";
        return -1;
    }
    return (after - before) / kCopies;
}

} // namespace

int main(int argc, char *argv[])
{
    if (!runUnderX11(SNIPVALE_WITH_X11, argv[0]))
        return 1;
    QCoreApplication app(argc, argv);
    QTextStream out(stdout);

    bool set = false;
    int settle = qEnvironmentVariableIntValue("SNIPVALE_BENCH_SETTLE", &set);
    if (!set || settle < 0)
        settle = 15;
    QStringList executables = qEnvironmentVariable("SNIPVALE_BENCH_APP").split(u':', Qt::SkipEmptyParts);
    if (executables.isEmpty())
        executables << QStringLiteral(SNIPVALE_EXECUTABLE);
    int rounds = qEnvironmentVariableIntValue("SNIPVALE_BENCH_ROUNDS", &set);
    if (!set || rounds <= 0)
        rounds = 3;

    QProcess tray;
    startTray(tray);
    QMap<QString, QList<double>> figures;
    bool ok = true;
    for (int round = 0; round < rounds; ++round) {
        for (const QString &executable : std::as_const(executables)) {
            const double ms = measure(executable, settle * 1000, out);
            out << "== " << QFileInfo(executable).absoluteFilePath() << ": main thread "
                << QString::number(ms, 'f', 2) << " ms per copy at " << kClips << " clips\n";
            out.flush();
            if (ms < 0)
                ok = false;
            else
                figures[executable] << ms;
        }
    }
    tray.kill();
    tray.waitForFinished();
    for (const QString &executable : std::as_const(executables)) {
        QList<double> runs = figures.value(executable);
        if (runs.isEmpty())
            continue;
        std::sort(runs.begin(), runs.end());
        const qsizetype half = runs.size() / 2;
        const double median = runs.size() % 2 ? runs.at(half) : (runs.at(half - 1) + runs.at(half)) / 2;
        out << "  " << QFileInfo(executable).absoluteFilePath() << ": median "
            << QString::number(median, 'f', 2) << " ms, range " << QString::number(runs.first(), 'f', 2)
            << "–" << QString::number(runs.last(), 'f', 2) << " ms over " << runs.size() << " runs\n";
        out << "row: main thread per capture | " << kClips << " clips | " << QString::number(median, 'f', 2)
            << " ms | target 2 ms\n";
    }
    return ok ? 0 : 1;
}
