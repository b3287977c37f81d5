#pragma once

#include <QObject>

// Changes of the machine and the user session that end an unlock or stall timers. Signals only; every one
// is emitted on the main thread. A backend emits what its desktop tells it and nothing it cannot know.
class SessionEvents : public QObject
{
    Q_OBJECT
public:
    ~SessionEvents() override = default;

Q_SIGNALS:
    void aboutToSleep();
    void wokeUp();
    void screensSlept();
    void screensWoke();
    void screenLocked();
    void screenUnlocked();
    // Another user took over the seat (user switched out), and this session got it back.
    void sessionResignedActive();
    void sessionBecameActive();

protected:
    using QObject::QObject;
};
