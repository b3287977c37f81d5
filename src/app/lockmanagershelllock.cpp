/*
 * Answers the shell's lock questions by translating each scope and forwarding to the lock manager;
 * the questions about switches and idle relocking do not go through it. A change of either unlock
 * time or of one of the four watched settings comes out as the same changed signal, which carries
 * no value. The manager is held weakly: once it is gone, nothing counts as locked or unlocked and
 * authentication is refused.
 */
#include "app/lockmanagershelllock.h"

#include "lock/lockgrace.h"
#include "lock/lockmanager.h"
#include "lock/ui/lockprotected.h"
#include "model/defaults.h"

namespace {

LockScope lockScope(ShellLock::Scope scope)
{
    switch (scope) {
    case ShellLock::Scope::App:
        return LockScope::App;
    case ShellLock::Scope::History:
        return LockScope::History;
    case ShellLock::Scope::Sensitive:
        return LockScope::Sensitive;
    }
    // A value that matches no case is treated as App.
    return LockScope::App;
}

} // namespace

LockManagerShellLock::LockManagerShellLock(LockManager *lock, QObject *parent)
    : ShellLock(parent)
    , m_lock(lock)
{
    connect(lock, &LockManager::unlockedUntilChanged, this, &ShellLock::changed);
    connect(lock, &LockManager::sensitiveUnlockedUntilChanged, this, &ShellLock::changed);
    // The answers follow the switches too, however they were changed.
    connect(Defaults::standard(), &Defaults::changed, this, [this](const QString &key) {
        if (key == kLockEnabledKey || key == kLockHistoryKey || key == kLockSensitiveKey ||
            key == LockGraces::kSettingKey)
            Q_EMIT changed();
    });
}

LockManagerShellLock::~LockManagerShellLock() = default;

bool LockManagerShellLock::isLocked(Scope scope) const
{
    return m_lock && m_lock->isLocked(lockScope(scope));
}

bool LockManagerShellLock::isUnlocked() const
{
    return m_lock && m_lock->isUnlocked();
}

bool LockManagerShellLock::isHistoryLockOn() const
{
    // The :: picks the free function; without it this method would call itself without end.
    return ::isHistoryLockOn();
}

bool LockManagerShellLock::isSensitiveLockOn() const
{
    // A switch that was never stored counts as off.
    return Defaults::standard()->boolean(kLockSensitiveKey).value_or(false);
}

bool LockManagerShellLock::relocksWhenIdle() const
{
    return LockGraces::current() == LockGrace::EveryTime;
}

QString LockManagerShellLock::authenticationName() const
{
    return m_lock ? m_lock->biometryName() : QString();
}

void LockManagerShellLock::lockNow()
{
    if (m_lock)
        m_lock->lockNow();
}

void LockManagerShellLock::authenticate(const QString &reason, bool forSensitive,
                                        std::function<void(bool)> done)
{
    // Without a manager, done still runs, with false, so the caller is not left waiting. An empty
    // done is allowed.
    if (!m_lock) {
        if (done)
            done(false);
        return;
    }
    m_lock->authenticate(reason, forSensitive, nullptr, [done](bool granted) {
        if (done)
            done(granted);
    });
}

QWidget *LockManagerShellLock::protect(QWidget *content, Scope scope)
{
    return new LockProtected(lockScope(scope), content, m_lock);
}
