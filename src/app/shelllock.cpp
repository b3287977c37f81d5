/*
 * Keeps the pointer to the installed lock, with a fallback that locks nothing, and builds both
 * history checks on isLocked and authenticate.
 */
#include "app/shelllock.h"

#include "lock/lockmanager.h"

#include <QCoreApplication>

namespace {
ShellLock *g_lock = nullptr;
} // namespace

ShellLock *ShellLock::shared()
{
    if (g_lock)
        return g_lock;
    static NoShellLock standIn;
    return &standIn;
}

void ShellLock::setShared(ShellLock *lock)
{
    g_lock = lock;
}

QString NoShellLock::authenticationName() const
{
    return QCoreApplication::translate("ShellLock", "your password");
}

void ShellLock::unlockHistoryThen(std::function<void()> proceed)
{
    if (!proceed)
        return;
    // An unlocked history runs proceed before this returns; otherwise it may run later, so its
    // captures must still be valid then.
    if (!isLocked(Scope::History)) {
        proceed();
        return;
    }
    authenticate(LockManager::unlockHistoryReason(), false, [proceed = std::move(proceed)](bool granted) {
        if (granted)
            proceed();
    });
}

bool ShellLock::askIfHistoryLocked()
{
    if (!isLocked(Scope::History))
        return false;
    authenticate(LockManager::unlockHistoryReason(), false, {});
    return true;
}
