// The app lock's costs on the main thread: one isLocked(sensitive) question (clip rows ask it while they
// paint), covering and uncovering a window over a 10,000-row list (the change with the layout and paint it
// causes),
// and the longest stall of the main thread while a PAM check that takes 2 s fails. Prints figures only.
#include "lock/lockmanager.h"
#include "lock/ui/lockprotected.h"
#include "model/defaults.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeownerauth.h"
#include "platform/linux/pamownerauth.h"
#include "platform/linux/passwordprompt.h"

#include "pamfolder.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QListView>
#include <QStringListModel>
#include <QTemporaryDir>
#include <QTextStream>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <functional>
#include <time.h>

namespace {

QTextStream out(stdout);
QtMessageHandler previousHandler = nullptr;

void wait(int ms)
{
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

double threadCpuMs()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double median(QList<double> values)
{
    std::sort(values.begin(), values.end());
    return values.isEmpty() ? 0.0 : values.at(values.size() / 2);
}

// Types one wrong password and cancels when told it was wrong.
class WrongOncePrompt final : public PasswordPrompt
{
public:
    void open(const QString &, const QString &, Handlers handlers) override
    {
        m_handlers = std::move(handlers);
        QTimer::singleShot(0, [this] { m_handlers.submitted(QByteArray("not the password")); });
    }
    void setChecking(bool) override { }
    void showFailure(const QStringList &) override
    {
        QTimer::singleShot(0, [this] {
            Handlers handlers = std::move(m_handlers);
            handlers.cancelled();
        });
    }
    void close() override { m_handlers = {}; }

private:
    Handlers m_handlers;
};

void questionCost(LockManager &lock, Defaults &defaults)
{
    for (const bool sensitiveSwitch : {false, true}) {
        defaults.setValue(kLockSensitiveKey, sensitiveSwitch);
        constexpr int kCalls = 2'000'000;
        int locked = 0;
        QElapsedTimer timer;
        timer.start();
        for (int i = 0; i < kCalls; ++i)
            locked += lock.isLocked(LockScope::Sensitive) ? 1 : 0;
        const double ns = double(timer.nsecsElapsed()) / kCalls;
        out << "isLocked(sensitive), lockSensitive " << (sensitiveSwitch ? "on" : "off") << ": " << ns
            << " ns per call (target < 1000 ns; " << locked << " locked)\n";
    }
    defaults.setValue(kLockSensitiveKey, false);
}

void coverCost(LockManager &lock, FakeOwnerAuth &auth, Defaults &defaults, Clock &clock)
{
    QStringList rows;
    rows.reserve(10'000);
    for (int i = 0; i < 10'000; ++i)
        rows << QStringLiteral("Clip number %1 with some text to draw").arg(i);
    QStringListModel model(rows);
    QWidget window;
    auto *list = new QListView;
    list->setUniformItemSizes(true);
    list->setModel(&model);
    auto *cover = new LockProtected(LockScope::History, list, &lock, &defaults, &clock);
    auto *layout = new QVBoxLayout(&window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(cover);
    window.resize(900, 700);
    window.show();
    QCoreApplication::processEvents();

    // Wall-clock time on a shared machine depends on its load; the thread's CPU time does not.
    QList<double> coverWall, coverCpu, uncoverWall, uncoverCpu;
    auto measure = [](QList<double> &wall, QList<double> &cpu, const std::function<void()> &change) {
        QElapsedTimer timer;
        const double cpuBefore = threadCpuMs();
        timer.start();
        change();
        // The layout and the paint that the change asked for.
        QCoreApplication::sendPostedEvents();
        wall << timer.nsecsElapsed() / 1e6;
        cpu << threadCpuMs() - cpuBefore;
    };
    for (int round = 0; round < 40; ++round) {
        lock.authenticate(LockManager::unlockHistoryReason(), false, nullptr, {});
        measure(uncoverWall, uncoverCpu, [&auth] { auth.finish(OwnerAuth::Outcome::Success); });
        wait(200); // the card's fade ends
        measure(coverWall, coverCpu, [&lock] { lock.lockNow(); });
        wait(200);
    }
    auto line = [](const char *what, QList<double> wall, QList<double> cpu) {
        out << what << ": wall median " << median(wall) << " ms, max "
            << *std::max_element(wall.begin(), wall.end()) << " ms; CPU median " << median(cpu) << " ms, max "
            << *std::max_element(cpu.begin(), cpu.end()) << " ms (target < 16 ms)\n";
    };
    line("cover a window over 10,000 rows", coverWall, coverCpu);
    line("uncover it", uncoverWall, uncoverCpu);
}

int stallDuringFailingCheck()
{
    PamFolders pam;
    if (!pam.create()) {
        out << "cannot write the PAM configuration\n";
        return 1;
    }
    WrongOncePrompt prompt;
    PamOwnerAuth auth(&prompt, pam.folder(QStringLiteral("slow")));
    // The longest gap between two turns of the event loop, and the main thread's CPU time within it: a
    // gap without CPU time is the machine's scheduler, not our code.
    QElapsedTimer wall;
    double lastWall = 0, lastCpu = threadCpuMs(), longest = 0, longestCpu = 0;
    QTimer ticker;
    ticker.setInterval(0);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const double nowWall = wall.nsecsElapsed() / 1e6, nowCpu = threadCpuMs();
        if (nowWall - lastWall > longest) {
            longest = nowWall - lastWall;
            longestCpu = nowCpu - lastCpu;
        }
        lastWall = nowWall;
        lastCpu = nowCpu;
    });
    bool done = false;
    wall.start();
    ticker.start();
    auth.evaluate(QStringLiteral("Unlock Snipvale"), nullptr, [&](OwnerAuth::Result) { done = true; });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ticker.stop();
    out << "failing 2 s PAM check: took " << wall.elapsed() << " ms, longest main-thread stall " << longest
        << " ms, of which " << longestCpu << " ms on the main thread's CPU (target < 16 ms)\n";
    while (PamOwnerAuth::checksRunning() > 0)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    return 0;
}

// The offscreen platform says on every cover that it cannot pass size hints on; nothing to see.
void quietSizeHints(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.contains(QLatin1String("propagateSizeHints")))
        return;
    previousHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    previousHandler = qInstallMessageHandler(quietSizeHints);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir dir;
    Defaults defaults(dir.filePath(QStringLiteral("config")));
    Defaults::setStandard(&defaults);
    defaults.setValue(kLockHistoryKey, true);
    FakeClock clock;
    FakeOwnerAuth auth;
    LockManager::Options options;
    options.auth = &auth;
    options.defaults = &defaults;
    options.clock = &clock;
    LockManager lock(options);

    questionCost(lock, defaults);
    coverCost(lock, auth, defaults, clock);
    const int status = stallDuringFailingCheck();
    Defaults::setStandard(nullptr);
    return status;
}
