#include "platform/linux/logindsessionevents.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>

#include <unistd.h>

namespace {
const QString kService = QStringLiteral("org.freedesktop.login1");
const QString kManagerPath = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kSession = QStringLiteral("org.freedesktop.login1.Session");
} // namespace

LogindSessionEvents::LogindSessionEvents(QObject *parent)
    : LogindSessionEvents(QDBusConnection::systemBus(), parent)
{ }

LogindSessionEvents::LogindSessionEvents(const QDBusConnection &bus, QObject *parent)
    : SessionEvents(parent)
    , m_bus(bus)
{
    if (!m_bus.isConnected())
        return;
    m_bus.connect(kService, kManagerPath, kManager, QStringLiteral("PrepareForSleep"), this,
                  SLOT(prepareForSleep(bool)));
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kManagerPath, kManager,
                                                       QStringLiteral("GetSessionByPID"));
    call << quint32(getpid());
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher *w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isValid())
            watchSession(reply.value().path());
    });
}

LogindSessionEvents::~LogindSessionEvents() = default;

void LogindSessionEvents::watchSession(const QString &path)
{
    m_bus.connect(kService, path, kSession, QStringLiteral("Lock"), this, SLOT(sessionLocked()));
    m_bus.connect(kService, path, kSession, QStringLiteral("Unlock"), this, SLOT(sessionUnlocked()));
    m_bus.connect(kService, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                  QStringLiteral("PropertiesChanged"), this,
                  SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
}

void LogindSessionEvents::prepareForSleep(bool sleeping)
{
    if (sleeping)
        Q_EMIT aboutToSleep();
    else
        Q_EMIT wokeUp();
}

void LogindSessionEvents::sessionLocked()
{
    Q_EMIT screenLocked();
}

void LogindSessionEvents::sessionUnlocked()
{
    Q_EMIT screenUnlocked();
}

void LogindSessionEvents::sessionPropertiesChanged(const QString &interface, const QVariantMap &changed,
                                                   const QStringList &)
{
    if (interface != kSession || !changed.contains(QStringLiteral("Active")))
        return;
    if (changed.value(QStringLiteral("Active")).toBool())
        Q_EMIT sessionBecameActive();
    else
        Q_EMIT sessionResignedActive();
}
