#pragma once

#include "platform/sessionevents.h"

#include <QDBusConnection>

#include <functional>

// Sleep and wake from logind's PrepareForSleep; lock, unlock and seat changes of our own session (its Lock
// and Unlock signals, LockedHint turning true, Active) on the system bus; and the desktop's screen saver
// turning on (org.freedesktop.ScreenSaver ActiveChanged) on the session bus, as a screen lock. X11 has no
// display-sleep signal, so screensSlept and screensWoke stay silent. Without a bus (containers, some test
// machines) the events it would carry stay silent.
class LogindSessionEvents final : public SessionEvents
{
    Q_OBJECT
public:
    explicit LogindSessionEvents(QObject *parent = nullptr);
    // logind on the first bus; no screen saver.
    explicit LogindSessionEvents(const QDBusConnection &logindBus, QObject *parent = nullptr);
    LogindSessionEvents(const QDBusConnection &logindBus, const QDBusConnection &screenSaverBus,
                        QObject *parent = nullptr);
    ~LogindSessionEvents() override;

    // The object path of the session whose events are heard; empty until logind has named it.
    QString sessionPath() const { return m_sessionPath; }

Q_SIGNALS:
    void sessionFound(const QString &path);

private Q_SLOTS:
    void prepareForSleep(bool sleeping);
    void sessionLocked();
    void sessionUnlocked();
    void sessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                  const QStringList &invalidated);
    void screenSaverActiveChanged(bool active);

private:
    void findSession();
    void askSession(const QString &method, const QVariant &argument, std::function<void()> otherwise);
    void watchSession(const QString &path);

    QDBusConnection m_bus;
    QString m_sessionPath;
};
