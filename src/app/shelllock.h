#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QWidget;

// What the application shell asks of the app lock: whether a scope is locked, locking now, asking the user
// to unlock, and the cover that hides a window's content while it is locked. The shell keeps no lock state
// of its own. One shared instance; until a lock is installed the app is never locked. Main thread.
class ShellLock : public QObject
{
    Q_OBJECT
public:
    enum class Scope { App, History, Sensitive };
    Q_ENUM(Scope)

    using QObject::QObject;
    ~ShellLock() override = default;

    static ShellLock *shared();
    // Not owned; nullptr goes back to the stand-in that never locks.
    static void setShared(ShellLock *lock);

    virtual bool isLocked(Scope scope) const = 0;
    // The app and its history are unlocked now (a deadline in the future).
    virtual bool isUnlocked() const = 0;
    // "lockEnabled" or "lockHistory" is on.
    virtual bool isHistoryLockOn() const = 0;
    // "lockSensitive" is on.
    virtual bool isSensitiveLockOn() const = 0;
    // The grace period is "every time": nothing unlocked outlives the windows.
    virtual bool relocksWhenIdle() const = 0;
    // The word for how the user proves who they are ("your password").
    virtual QString authenticationName() const = 0;
    virtual void lockNow() = 0;
    // Asks the user unless already unlocked; done(true) when access is granted. done runs on the main thread.
    virtual void authenticate(const QString &reason, bool forSensitive,
                              std::function<void(bool granted)> done) = 0;
    // The content wrapped in the lock cover of scope; the stand-in gives the content back.
    virtual QWidget *protect(QWidget *content, Scope scope) = 0;

    // For the commands that delete, hand out or show clips: runs proceed at once while the history is not
    // locked, otherwise only once the user has unlocked it. A cancelled or refused prompt runs nothing.
    void unlockHistoryThen(std::function<void()> proceed);
    // For the requests that hand a clip to another application (a paste, a search result): true while the
    // history is locked, and then the user is asked to unlock it. The request itself is dropped, as the
    // window it was meant for may no longer be in front once the prompt has gone; the user makes it again.
    bool askIfHistoryLocked();

Q_SIGNALS:
    // The answer to one of the questions may have changed.
    void changed();
};

// The stand-in while no app lock is installed: nothing is ever locked, and asking to unlock grants at once.
class NoShellLock final : public ShellLock
{
    Q_OBJECT
public:
    using ShellLock::ShellLock;

    bool isLocked(Scope) const override { return false; }
    bool isUnlocked() const override { return true; }
    bool isHistoryLockOn() const override { return false; }
    bool isSensitiveLockOn() const override { return false; }
    bool relocksWhenIdle() const override { return false; }
    QString authenticationName() const override;
    void lockNow() override { }
    void authenticate(const QString &, bool, std::function<void(bool)> done) override
    {
        if (done)
            done(true);
    }
    QWidget *protect(QWidget *content, Scope) override { return content; }
};
