#pragma once

#include <QMutex>
#include <QMutexLocker>

// Stops a running search scan at its next clip. Set once and never cleared: every scan gets a new flag.
// The only state a scan shares with the thread that started it.
class CancelFlag
{
public:
    void cancel()
    {
        QMutexLocker locker(&m_lock);
        m_flag = true;
    }
    bool isCancelled() const
    {
        QMutexLocker locker(&m_lock);
        return m_flag;
    }

private:
    mutable QMutex m_lock;
    bool m_flag = false;
};
