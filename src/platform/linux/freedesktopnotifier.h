#pragma once

#include "platform/notifier.h"

#include <QDBusConnection>
#include <QHash>

#include <optional>

class QDBusPendingCallWatcher;

// Banners through the desktop's notification service (org.freedesktop.Notifications on the session bus).
// "Authorized" means a service owns that name, or the bus can start one; without a bus or a service banners
// cannot appear, which the settings report as notifications being off. Each of our ids keeps the number
// the service gave it, so a later post under the same id replaces the banner in place.
class FreedesktopNotifier final : public Notifier
{
    Q_OBJECT
public:
    static inline const QString kService = QStringLiteral("org.freedesktop.Notifications");
    static inline const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

    explicit FreedesktopNotifier(QObject *parent = nullptr);
    FreedesktopNotifier(const QDBusConnection &connection, QObject *parent = nullptr);
    ~FreedesktopNotifier() override;

    void authorizationStatus(QObject *context, std::function<void(AuthorizationStatus)> callback) override;
    void requestAuthorization(QObject *context, std::function<void(bool granted)> callback) override;
    void post(const Notification &notification, QObject *context = nullptr,
              std::function<void(bool accepted)> callback = {}) override;
    void remove(const QString &id) override;

private:
    struct Slot
    {
        quint32 serverId = 0;
        bool pending = false; // a Notify for this id awaits its answer
        bool closeWhenAnswered = false;
        std::optional<Notification> next; // posted while pending; sent when the answer is in
    };

    QDBusPendingCallWatcher *send(const Notification &notification);
    void close(quint32 serverId);

    QDBusConnection m_bus;
    // Most services read markup in the body; the service's own capabilities say so once it answers.
    bool m_bodyMarkup = true;
    QHash<QString, Slot> m_slots;
};
