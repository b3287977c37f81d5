#pragma once

#include "platform/clock.h"

#include <QList>
#include <QPointer>

// A clock that stands still until a test advances it. Timers fire in due order during advance(), each at
// its own moment, so a chain of timers that re-arm each other behaves as it would in real time.
class FakeClock final : public Clock
{
public:
    explicit FakeClock(const QDateTime &start = QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC));
    ~FakeClock() override;

    QDateTime now() const override { return m_now; }
    ClockTimer *createTimer(QObject *parent) override;

    void setNow(const QDateTime &now) { m_now = now; }
    // Moves time forward by msec, firing every timer that falls due on the way.
    void advance(qint64 msec);
    // Number of timers that are running now.
    int activeTimerCount() const;

private:
    friend class FakeClockTimer;
    QDateTime m_now;
    QList<QPointer<class FakeClockTimer>> m_timers;
};
