/*
 * Answers the lock's and the panel's calls from plain public fields, which a test sets beforehand
 * and reads afterwards. Lock calls take effect at once, with no prompt or delay, and emit changed
 * after the fields are updated. Panel calls only record what was asked.
 */
#pragma once

// Stand-ins for the app lock and the history panel, whose real ones come with their own parts.

#include "app/shelllock.h"
#include "panel/shellpanel.h"

#include <QList>
#include <QStringList>

class FakeShellLock final : public ShellLock
{
    Q_OBJECT
public:
    bool historyOn = false; // lockEnabled or lockHistory
    bool sensitiveOn = false; // lockSensitive
    bool unlocked = false;
    bool everyTime = false;
    bool grant = true;
    int locks = 0;
    QStringList reasons;

    bool isLocked(Scope scope) const override
    {
        switch (scope) {
        case Scope::App:
        case Scope::History:
            return historyOn && !unlocked;
        case Scope::Sensitive:
            // With sensitiveOn off, sensitive clips follow the history lock: historyOn true and
            // unlocked false still gives locked.
            return sensitiveOn ? !unlocked : historyOn && !unlocked;
        }
        return false;
    }
    bool isUnlocked() const override { return unlocked; }
    bool isHistoryLockOn() const override { return historyOn; }
    bool isSensitiveLockOn() const override { return sensitiveOn; }
    bool relocksWhenIdle() const override { return everyTime; }
    QString authenticationName() const override { return QStringLiteral("your password"); }
    void lockNow() override
    {
        ++locks;
        // Cleared before changed is emitted, so a slot that asks isLocked sees the new state.
        unlocked = false;
        Q_EMIT changed();
    }
    void authenticate(const QString &reason, bool, std::function<void(bool)> done) override
    {
        reasons << reason;
        // A refusal leaves unlocked as it was. Either way changed comes first and done last, so
        // done runs after the listeners directly connected.
        if (grant)
            unlocked = true;
        Q_EMIT changed();
        if (done)
            done(grant);
    }
    QWidget *protect(QWidget *content, Scope) override { return content; }
};

class FakePanel final : public ShellPanel
{
public:
    bool visible = false;
    int shows = 0;
    QList<bool> hides; // the animated flag of each hide
    QList<QUuid> chosen;

    bool isVisible() const override { return visible; }
    void show() override
    {
        ++shows;
        visible = true;
    }
    void hide(bool animated) override
    {
        hides << animated;
        visible = false;
    }
    void chooseClipAfterDelay(const ClipItem &clip) override { chosen << clip.id; }
};
