#pragma once

#include <QDateTime>
#include <QObject>

#include <memory>

// Time as the services see it. Every service that waits, debounces or stamps dates takes a Clock, so that
// tests of the 0.4 s, 3 s, 20 s … behaviours advance a fake clock instead of sleeping.

class ClockTimer : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~ClockTimer() override = default;

    virtual void setSingleShot(bool singleShot) = 0;
    virtual void setInterval(qint64 msec) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;

    void start(qint64 msec)
    {
        setInterval(msec);
        start();
    }

Q_SIGNALS:
    void timeout();
};

class Clock
{
public:
    virtual ~Clock() = default;

    virtual QDateTime now() const = 0;
    // A timer that fires on the thread of its parent object. The caller owns it (through the parent).
    virtual ClockTimer *createTimer(QObject *parent) = 0;

    // Runs callback once after msec, on the thread of context, unless context is destroyed first.
    void singleShot(qint64 msec, QObject *context, std::function<void()> callback);

    // The real wall clock with QTimer timers; never null.
    static Clock *system();
};
