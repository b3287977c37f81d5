/*
 * Declares the adapter that lets the shell ask about locking through ShellLock, with LockManager
 * only forward-declared here.
 */
#pragma once

#include "app/shelllock.h"

#include <QPointer>

class LockManager;

// The shell's questions answered by the app lock.
class LockManagerShellLock final : public ShellLock
{
    Q_OBJECT
public:
    explicit LockManagerShellLock(LockManager *lock, QObject *parent = nullptr);
    ~LockManagerShellLock() override;

    bool isLocked(Scope scope) const override;
    bool isUnlocked() const override;
    bool isHistoryLockOn() const override;
    bool isSensitiveLockOn() const override;
    bool relocksWhenIdle() const override;
    QString authenticationName() const override;
    void lockNow() override;
    void authenticate(const QString &reason, bool forSensitive,
                      std::function<void(bool granted)> done) override;
    QWidget *protect(QWidget *content, Scope scope) override;

private:
    // Does not own the manager and turns null when it is destroyed, so the methods that call it
    // check for null first.
    QPointer<LockManager> m_lock;
};
