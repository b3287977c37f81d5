#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

#include <algorithm>

// Measures the longest gap between two turns of the main event loop while an operation runs, and how many
// gaps were longer than a frame (a single preempted turn on a busy machine decides the first, hardly the
// second).
class BusyMeter : public QObject
{
public:
    static constexpr qint64 kFrameNs = 16'000'000;

    BusyMeter()
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this, [this] { note(); });
    }
    void start()
    {
        m_longest = 0;
        m_overFrame = 0;
        m_clock.start();
        m_last = 0;
        m_timer.start();
    }
    double stopMs()
    {
        m_timer.stop();
        note();
        return m_longest / 1e6;
    }
    double longestMs() const { return m_longest / 1e6; }
    int overFrame() const { return m_overFrame; }
    // Adds a stretch measured outside the loop (a synchronous call).
    void account(qint64 ns) { m_longest = std::max(m_longest, ns); }

private:
    void note()
    {
        const qint64 now = m_clock.nsecsElapsed();
        const qint64 gap = now - m_last;
        m_longest = std::max(m_longest, gap);
        m_overFrame += gap > kFrameNs ? 1 : 0;
        m_last = now;
    }

    QTimer m_timer;
    QElapsedTimer m_clock;
    qint64 m_last = 0;
    qint64 m_longest = 0;
    int m_overFrame = 0;
};
