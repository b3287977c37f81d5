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

} // namespace

LockManager *installLock(AIAccess *ai)
{
    QCoreApplication *app = QCoreApplication::instance();
    auto *dialog = new PasswordDialog;
    auto *auth = new PamOwnerAuth(dialog);
    // Widgets must go before the application object; the check goes first, so it never reaches a dialog
    // that is gone.
    QObject::connect(app, &QCoreApplication::aboutToQuit, [auth, dialog] {
        delete auth;
        delete dialog;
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
