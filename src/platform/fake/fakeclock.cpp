/*
 * Moves a simulated time forward and emits timer timeouts on the way. A timer works out its due
 * time from the clock when started, and advance() picks the earliest due timer each round until
 * none is left. The clock holds guarded pointers, because the timers belong to their parents and
 * may be deleted at any moment, even by a timeout handler.
 */
#include "platform/fake/fakeclock.h"

#include <limits>

class FakeClockTimer final : public ClockTimer
{
public:
    FakeClockTimer(FakeClock *clock, QObject *parent)
        : ClockTimer(parent)
        , m_clock(clock)
    { }

    void setSingleShot(bool singleShot) override { m_singleShot = singleShot; }
    void setInterval(qint64 msec) override { m_interval = std::max<qint64>(0, msec); }
    void start() override
    {
        m_active = true;
        m_due = m_clock->m_now.addMSecs(m_interval);
    }
    void stop() override { m_active = false; }
    bool isActive() const override { return m_active; }

    FakeClock *m_clock;
    bool m_singleShot = false;
    bool m_active = false;
    qint64 m_interval = 0;
    QDateTime m_due;
};

FakeClock::FakeClock(const QDateTime &start)
    : m_now(start)
{ }

FakeClock::~FakeClock() = default;

ClockTimer *FakeClock::createTimer(QObject *parent)
{
    auto *timer = new FakeClockTimer(this, parent);
    m_timers.append(timer);
    return timer;
}

void FakeClock::advance(qint64 msec)
{
    const QDateTime end = m_now.addMSecs(msec);
    for (;;) {
        m_timers.removeIf([](const QPointer<FakeClockTimer> &t) { return t.isNull(); });
        FakeClockTimer *next = nullptr;
        for (const auto &t : std::as_const(m_timers)) {
            // The strict comparison lets the timer created first win a tie.
            if (t->m_active && t->m_due <= end && (!next || t->m_due < next->m_due))
                next = t;
        }
        if (!next)
            break;
        // After setNow() has jumped ahead, an overdue timer fires without turning time back.
        if (next->m_due > m_now)
            m_now = next->m_due;
        // Updated before the signal, so that a handler's own start() or stop() has the last word.
        // A repeating timer moves on by at least 1 ms; with an interval of 0 it would stay due and
        // the loop would never end.
        if (next->m_singleShot)
            next->m_active = false;
        else
            next->m_due = m_now.addMSecs(std::max<qint64>(1, next->m_interval));
        QPointer<FakeClockTimer> guard(next);
        Q_EMIT next->timeout();
    }
    m_now = end;
}

int FakeClock::activeTimerCount() const
{
    int n = 0;
    for (const auto &t : m_timers) {
        if (t && t->m_active)
            ++n;
    }
    return n;
}
