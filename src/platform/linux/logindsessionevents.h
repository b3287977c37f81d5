#pragma once

#include "platform/sessionevents.h"

#include <QDBusConnection>

// Sleep and wake from logind's PrepareForSleep, and lock, unlock and seat changes of our own session, on
// the system bus. Without a system bus (containers, some test machines) it stays silent.
class LogindSessionEvents final : public SessionEvents
{
    Q_OBJECT
public:
    explicit LogindSessionEvents(QObject *parent = nullptr);
    explicit LogindSessionEvents(const QDBusConnection &bus, QObject *parent = nullptr);
    ~LogindSessionEvents() override;

private Q_SLOTS:
    void prepareForSleep(bool sleeping);
    void sessionLocked();
    void sessionUnlocked();
    void sessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                  const QStringList &invalidated);

private:
    void watchSession(const QString &path);

    QDBusConnection m_bus;
};
