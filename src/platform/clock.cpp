#include "platform/clock.h"

#include <QTimer>

namespace {

class SystemTimer final : public ClockTimer
{
public:
    explicit SystemTimer(QObject *parent)
        : ClockTimer(parent)
    {
        m_timer.setTimerType(Qt::PreciseTimer);
        connect(&m_timer, &QTimer::timeout, this, &ClockTimer::timeout);
    }

    void setSingleShot(bool singleShot) override { m_timer.setSingleShot(singleShot); }
    void setInterval(qint64 msec) override { m_timer.setInterval(std::chrono::milliseconds(msec)); }
    void start() override { m_timer.start(); }
    void stop() override { m_timer.stop(); }
    bool isActive() const override { return m_timer.isActive(); }

private:
    QTimer m_timer;
};

class SystemClock final : public Clock
{
public:
    QDateTime now() const override { return QDateTime::currentDateTimeUtc().addMSecs(m_offsetMs); }
    ClockTimer *createTimer(QObject *parent) override { return new SystemTimer(parent); }

#ifdef SNIPVALE_TEST_HOOKS
    // The end-to-end sync tests run one of two processes with its clock hours off, as a computer whose clock
    // is set wrong. Only builds with the tests read it; the installed program always tells the real time.
    SystemClock()
        : m_offsetMs(qEnvironmentVariable("SNIPVALE_TEST_CLOCK_OFFSET_MS").toLongLong())
    { }
#endif

private:
    qint64 m_offsetMs = 0;
};

} // namespace

void Clock::singleShot(qint64 msec, QObject *context, std::function<void()> callback)
{
    ClockTimer *timer = createTimer(context);
    timer->setSingleShot(true);
    QObject::connect(timer, &ClockTimer::timeout, context, [timer, callback = std::move(callback)] {
        timer->deleteLater();
        callback();
    });
    timer->start(msec);
}

Clock *Clock::system()
{
    static SystemClock clock;
    return &clock;
}
