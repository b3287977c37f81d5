/*
 * Plays the system side of a session test: lookups on the Manager interface are answered from
 * sessionOfPid and sessions, and the sending methods emit the sleep, session and screen-saver
 * signals on demand. A test fills in the lookup data, calls start() and then sends signals as it
 * needs them. Replies go out on the connection that brought the call, signals on m_bus, which owns
 * the service name. Nothing links the two sides, so a signal changes no lookup answer.
 */
#pragma once

// logind and a screen saver played by a second connection to the private test bus: it answers the manager's
// session lookups and sends the signals the real services send.

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVirtualObject>
#include <QHash>
#include <QTest>

class FakeLogind final : public QDBusVirtualObject
{
public:
    static inline const QString kSessionPath = QStringLiteral("/org/freedesktop/login1/session/_31");

    // Empty: the caller is in no session (GetSessionByPID fails).
    QString sessionOfPid = kSessionPath;
    // GetSession's answers by session id ("auto" included); an id not here fails.
    QHash<QString, QString> sessions;
    // Each Manager call as its member, a space and its first argument, such as "GetSession auto",
    // recorded before the lookup, so failed lookups are listed too.
    QStringList calls;

    FakeLogind()
        : m_bus(QDBusConnection::connectToBus(QDBusConnection::SessionBus, QStringLiteral("fake-logind")))
    { }
    ~FakeLogind() override
    {
        // The bus holds a plain pointer to this object, so the registration ends before the object
        // does; the fixed connection name is released last, for the next instance.
        m_bus.unregisterObject(QStringLiteral("/org/freedesktop/login1"));
        m_bus.unregisterService(QStringLiteral("org.freedesktop.login1"));
        QDBusConnection::disconnectFromBus(QStringLiteral("fake-logind"));
    }

    bool start()
    {
        // Each step runs only when the one before succeeded, so false means no connection, a name
        // already owned or a path already taken. The registration covers this one path, not the
        // session paths below it.
        return m_bus.isConnected() && m_bus.registerService(QStringLiteral("org.freedesktop.login1")) &&
            m_bus.registerVirtualObject(QStringLiteral("/org/freedesktop/login1"), this);
    }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        if (message.interface() != QLatin1String("org.freedesktop.login1.Manager"))
            return false;
        const QString argument = message.arguments().value(0).toString();
        calls << message.member() + QLatin1Char(' ') + argument;
        QString path;
        if (message.member() == QLatin1String("GetSessionByPID"))
            path = sessionOfPid;
        else if (message.member() == QLatin1String("GetSession"))
            path = sessions.value(argument);
        else
            return false;
        // An unknown id gives an empty path from value(), the same as an empty sessionOfPid, so
        // both end in the error reply.
        connection.send(path.isEmpty()
                            ? message.createErrorReply(QStringLiteral("org.freedesktop.login1.NoSuchSession"),
                                                       QStringLiteral("No session"))
                            : message.createReply(QVariant::fromValue(QDBusObjectPath(path))));
        return true;
    }
    QString introspect(const QString &) const override { return {}; }

    bool prepareForSleep(bool sleeping)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/login1"),
                                                         QStringLiteral("org.freedesktop.login1.Manager"),
                                                         QStringLiteral("PrepareForSleep"));
        signal << sleeping;
        return m_bus.send(signal);
    }
    bool sessionSignal(const QString &name, const QString &path = kSessionPath)
    {
        return m_bus.send(
            QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.login1.Session"), name));
    }
    bool sessionProperty(const QString &name, bool value, const QString &path = kSessionPath)
    {
        QDBusMessage signal = QDBusMessage::createSignal(
            path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("PropertiesChanged"));
        // The new value travels in the map itself, so the list of invalidated names stays empty.
        signal << QStringLiteral("org.freedesktop.login1.Session") << QVariantMap{{name, value}}
               << QStringList{};
        return m_bus.send(signal);
    }
    bool screenSaverActive(bool active)
    {
        QDBusMessage signal = QDBusMessage::createSignal(QStringLiteral("/org/freedesktop/ScreenSaver"),
                                                         QStringLiteral("org.freedesktop.ScreenSaver"),
                                                         QStringLiteral("ActiveChanged"));
        signal << active;
        return m_bus.send(signal);
    }

private:
    QDBusConnection m_bus;
};
