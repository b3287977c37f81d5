// The app lock's costs on the main thread: one isLocked(sensitive) question (clip rows ask it while they
// paint), covering and uncovering a window over a 10,000-row list (the call and the repaint that follows),
// and the longest stall of the main thread while a PAM check that takes 2 s fails. Prints figures only.
#include "lock/lockmanager.h"
#include "lock/ui/lockprotected.h"
#include "model/defaults.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeownerauth.h"
#include "platform/linux/pamownerauth.h"
#include "platform/linux/passwordprompt.h"

#include "../support/busymeter.h"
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

    QList<double> covering;
    QList<double> uncovering;
    QElapsedTimer timer;
    for (int round = 0; round < 40; ++round) {
        lock.authenticate(LockManager::unlockHistoryReason(), false, nullptr, {});
        auth.finish(OwnerAuth::Outcome::Success);
        timer.start();
        // The unlock published above uncovered the window; the repaint is part of the cost.
        window.repaint();
        uncovering << timer.nsecsElapsed() / 1e6;
        wait(200); // the card's fade ends

        timer.start();
        lock.lockNow();
        window.repaint();
        covering << timer.nsecsElapsed() / 1e6;
        wait(200);
    }
    out << "cover a window over 10,000 rows: median " << median(covering) << " ms, max "
        << *std::max_element(covering.begin(), covering.end()) << " ms (target < 16 ms)\n";
    out << "uncover it: median " << median(uncovering) << " ms, max "
        << *std::max_element(uncovering.begin(), uncovering.end()) << " ms (target < 16 ms)\n";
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
    BusyMeter meter;
    bool done = false;
    QElapsedTimer timer;
    timer.start();
    meter.start();
    auth.evaluate(QStringLiteral("Unlock Snipvale"), nullptr, [&](OwnerAuth::Result) { done = true; });
    while (!done)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    const double stall = meter.stopMs();
    out << "failing 2 s PAM check: took " << timer.elapsed() << " ms, longest main-thread stall " << stall
        << " ms (target < 16 ms)\n";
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
