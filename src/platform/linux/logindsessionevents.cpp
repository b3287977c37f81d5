/*
 * Turns D-Bus signals from logind and from screen savers into the SessionEvents signals for sleep,
 * lock and session activity. The constructor subscribes to screen savers and to logind's sleep
 * signal, then findSession() looks for the session through asynchronous calls. Once one is found,
 * watchSession() subscribes to its signals; until then only sleep and screen saver events arrive.
 */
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
const QString kScreenSaver = QStringLiteral("org.freedesktop.ScreenSaver");
} // namespace

LogindSessionEvents::LogindSessionEvents(QObject *parent)
    : LogindSessionEvents(QDBusConnection::systemBus(), QDBusConnection::sessionBus(), parent)
{ }

// An empty name refers to no open connection, so the isConnected() check skips the screen saver.
LogindSessionEvents::LogindSessionEvents(const QDBusConnection &logindBus, QObject *parent)
    : LogindSessionEvents(logindBus, QDBusConnection(QString()), parent)
{ }

LogindSessionEvents::LogindSessionEvents(const QDBusConnection &logindBus,
                                         const QDBusConnection &screenSaverBus, QObject *parent)
    : SessionEvents(parent)
    , m_bus(logindBus)
{
    // A copy, since connect() is not const; it refers to the same underlying connection.
    QDBusConnection saver = screenSaverBus;
    // Any screen saver on the session bus, whatever its name and path: the signal can only lock.
    if (saver.isConnected()) {
        saver.connect(QString(), QString(), kScreenSaver, QStringLiteral("ActiveChanged"), this,
                      SLOT(screenSaverActiveChanged(bool)));
    }
    // Comes after the screen saver part, so locking is still noticed where the logind bus can't be
    // reached.
    if (!m_bus.isConnected())
        return;
    m_bus.connect(kService, kManagerPath, kManager, QStringLiteral("PrepareForSleep"), this,
                  SLOT(prepareForSleep(bool)));
    findSession();
}

LogindSessionEvents::~LogindSessionEvents() = default;

// Our process's session; an app started by the user's service manager is in none, so then the session that
// the desktop named in XDG_SESSION_ID, and last logind's own choice for the user ("auto").
void LogindSessionEvents::findSession()
{
    // Captured by copy below, because the replies arrive after findSession() has returned.
    auto autoSession = [this] {
        askSession(QStringLiteral("GetSession"), QStringLiteral("auto"), {});
    };
    const QString id = qEnvironmentVariable("XDG_SESSION_ID");
    // logind declares this argument as an unsigned 32-bit number, and the D-Bus type follows the
    // C++ type, hence the cast from the signed pid.
    askSession(QStringLiteral("GetSessionByPID"), quint32(getpid()), [this, id, autoSession] {
        if (id.isEmpty())
            autoSession();
        else
            askSession(QStringLiteral("GetSession"), id, autoSession);
    });
}

// Asks without blocking. An error reply or an empty path moves on to otherwise; with none given
// the search ends and sessionFound is never emitted.
void LogindSessionEvents::askSession(const QString &method, const QVariant &argument,
                                     std::function<void()> otherwise)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kManagerPath, kManager, method);
    call << argument;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, otherwise = std::move(otherwise)](QDBusPendingCallWatcher *w) {
                // Deleted later because this runs inside the watcher's own signal.
                w->deleteLater();
                const QDBusPendingReply<QDBusObjectPath> reply = *w;
                if (reply.isValid() && !reply.value().path().isEmpty())
                    watchSession(reply.value().path());
                else if (otherwise)
                    otherwise();
            });
}

void LogindSessionEvents::watchSession(const QString &path)
{
    m_sessionPath = path;
    m_bus.connect(kService, path, kSession, QStringLiteral("Lock"), this, SLOT(sessionLocked()));
    m_bus.connect(kService, path, kSession, QStringLiteral("Unlock"), this, SLOT(sessionUnlocked()));
    // The slot's parameters must match the signal: interface name, changed values, and names of
    // properties sent without a value.
    m_bus.connect(kService, path, QStringLiteral("org.freedesktop.DBus.Properties"),
                  QStringLiteral("PropertiesChanged"), this,
                  SLOT(sessionPropertiesChanged(QString, QVariantMap, QStringList)));
    Q_EMIT sessionFound(path);
}

void LogindSessionEvents::prepareForSleep(bool sleeping)
{
    if (sleeping)
        Q_EMIT aboutToSleep();
    else
        Q_EMIT wokeUp();
}

// One lock can be reported by this signal, by LockedHint and by a screen saver, so receivers of
// screenLocked must bear repeats.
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
    // The same signal covers the object's other interfaces too.
    if (interface != kSession)
        return;
    const auto lockedHint = changed.constFind(QStringLiteral("LockedHint"));
    // Only a change to true counts; screenUnlocked comes from the Unlock signal alone.
    if (lockedHint != changed.constEnd() && lockedHint->toBool())
        Q_EMIT screenLocked();
    const auto active = changed.constFind(QStringLiteral("Active"));
    // The map holds only what changed, so a missing Active means no change, not an inactive
    // session.
    if (active == changed.constEnd())
        return;
    if (active->toBool())
        Q_EMIT sessionBecameActive();
    else
        Q_EMIT sessionResignedActive();
}

void LogindSessionEvents::screenSaverActiveChanged(bool active)
{
    if (active)
        Q_EMIT screenLocked();
}
