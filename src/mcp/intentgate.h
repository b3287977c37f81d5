#pragma once

#include <QCoreApplication>
#include <QString>

#include <optional>

class HistoryLock;

// What every intent passes first: while the history lock is engaged and no unlock is in force, nothing is
// read, copied or stored. The gate never starts an authentication itself; the user unlocks in the app.
class IntentGate
{
    Q_DECLARE_TR_FUNCTIONS(IntentGate)
public:
    // The refusal; the caller shows reason as the failure text.
    struct Blocked
    {
        QString reason;
    };

    // lock is not owned; nullptr is "never locked".
    explicit IntentGate(const HistoryLock *lock = nullptr)
        : m_lock(lock)
    { }
    void setHistoryLock(const HistoryLock *lock) { m_lock = lock; }

    // Nothing when the intent may run.
    std::optional<Blocked> check() const;

    static QString blockedMessage();

private:
    const HistoryLock *m_lock;
};
