#include "app/lockwiring.h"

#include "capture/clipactions.h"
#include "capture/feedbackcenter.h"
#include "clips/spotlightindex.h"
#include "lock/lockmanager.h"
#include "lock/ui/passworddialog.h"
#include "mcp/aiaccess.h"
#include "mcp/historylock.h"
#include "platform/linux/pamownerauth.h"
#include "platform/platformlayers.h"
#include "platform/sounds.h"

#include <QCoreApplication>

namespace {

// What AI clients and the intents are told: the history is locked while its lock is on and no unlock is in
// force. They never start an authentication themselves.
class ManagerHistoryLock final : public HistoryLock
{
public:
    bool isHistoryLocked() const override
    {
        return isHistoryLockOn() && !LockManager::shared()->isUnlocked();
    }
};

// The password window is made when the lock first asks for the password. Most sessions never do, and
// building it at start costs resident memory for nothing: its standard buttons load every image format
// plugin of Qt, with the codec libraries behind them, to read their icons.
class LazyPasswordPrompt final : public PasswordPrompt
{
public:
    ~LazyPasswordPrompt() override { delete m_dialog; }

    void open(const QString &reason, const QString &loginName, Handlers handlers) override
    {
        dialog()->open(reason, loginName, std::move(handlers));
    }
    void setChecking(bool checking) override { dialog()->setChecking(checking); }
    void showFailure(const QStringList &messages) override { dialog()->showFailure(messages); }
    void close() override
    {
        if (m_dialog)
            m_dialog->close();
    }

private:
    PasswordDialog *dialog()
    {
        if (!m_dialog)
            m_dialog = new PasswordDialog;
        return m_dialog;
    }

    PasswordDialog *m_dialog = nullptr;
};

} // namespace

LockManager *installLock(AIAccess *ai)
{
    QCoreApplication *app = QCoreApplication::instance();
    auto *prompt = new LazyPasswordPrompt;
    auto *auth = new PamOwnerAuth(prompt);
    // Widgets must go before the application object; the check goes first, so it never reaches a dialog
    // that is gone.
    QObject::connect(app, &QCoreApplication::aboutToQuit, [auth, prompt] {
        delete auth;
        delete prompt;
    });

    LockManager::Options options;
    options.auth = auth;
    options.sessionEvents = PlatformLayers::sessionEvents();
    options.clock = PlatformLayers::clock();
    auto *lock = new LockManager(options, app);
    LockManager::setShared(lock);

    ClipActions::setSensitiveGate([](const ClipItem &clip, std::function<void(bool)> answer) {
        LockManager::shared()->confirmIfSensitive(clip, nullptr, std::move(answer));
    });
    FeedbackCenter::shared()->setUnlockedProbe([] { return LockManager::shared()->isUnlocked(); });
    Spotlight::setHistoryLockCheck([] { return isHistoryLockOn(); });
    lockAIAccess(ai);
    return lock;
}

void lockAIAccess(AIAccess *ai)
{
    if (ai) {
        static ManagerHistoryLock historyLock;
        ai->setHistoryLock(&historyLock);
    }
}
