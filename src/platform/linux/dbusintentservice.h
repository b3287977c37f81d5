#pragma once

#include "platform/intentservice.h"

#include <QDBusConnection>
#include <QMap>

#include <memory>

class QDBusMessage;

// Offers the intents on the session bus: one method per intent (named by its id) on the interface
// "org.snipvale.Intents" at "/org/snipvale/Intents", under the bus name "org.snipvale.Intents". Inputs are
// the parameters in order (trailing ones with a default may be left out); a String result answers "s", a
// StringList "as", None nothing. A refusal is the error "org.snipvale.Intents.Error.Blocked" with the
// intent's message; input that cannot be taken is "org.freedesktop.DBus.Error.InvalidArgs".
class DBusIntentService final : public IntentService
{
    Q_OBJECT
public:
    static inline const QString kService = QStringLiteral("org.snipvale.Intents");
    static inline const QString kPath = QStringLiteral("/org/snipvale/Intents");
    static inline const QString kInterface = QStringLiteral("org.snipvale.Intents");
    static inline const QString kRefusedError = QStringLiteral("org.snipvale.Intents.Error.Blocked");

    explicit DBusIntentService(QDBusConnection bus = QDBusConnection::sessionBus(),
                               QObject *parent = nullptr);
    ~DBusIntentService() override;

    bool registerIntent(const IntentDescription &description, Handler handler) override;
    void unregisterIntent(const QString &id) override;
    void setShortcuts(const QList<AppShortcut> &shortcuts) override { m_shortcuts = shortcuts; }
    QList<AppShortcut> shortcuts() const { return m_shortcuts; }

    // The object's introspection data.
    QString introspect() const;
    // Routes one method call; false when it names no intent of ours.
    bool handleCall(const QDBusMessage &message, const QDBusConnection &connection);

private:
    struct Entry
    {
        IntentDescription description;
        Handler handler;
    };
    class BusObject;

    bool publish();

    QDBusConnection m_bus;
    std::unique_ptr<BusObject> m_object;
    bool m_published = false;
    QMap<QString, Entry> m_intents;
    QList<AppShortcut> m_shortcuts;
};
