#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Desktop notifications (banners). Main thread. Every asynchronous answer arrives on the main thread in a
// later turn of the event loop, and is dropped when its context object is gone by then.
class Notifier : public QObject
{
    Q_OBJECT
public:
    enum class AuthorizationStatus {
        NotDetermined,
        Denied,
        Authorized,
        Provisional,
        Ephemeral,
    };
    Q_ENUM(AuthorizationStatus)

    struct Notification
    {
        QString id; // a later post with the same id replaces this one
        QString title;
        QString subtitle; // may be empty
        QString body;
    };

    using QObject::QObject;
    ~Notifier() override = default;

    virtual void authorizationStatus(QObject *context, std::function<void(AuthorizationStatus)> callback) = 0;
    // Asks for permission to show banners (alerts only: no sound, no badge); the desktop may prompt.
    virtual void requestAuthorization(QObject *context, std::function<void(bool granted)> callback) = 0;
    // Shows the notification at once, replacing a shown one with the same id. The callback, when given,
    // says whether the desktop took it.
    virtual void post(const Notification &notification, QObject *context = nullptr,
                      std::function<void(bool accepted)> callback = {}) = 0;
    // Takes down the shown notification with this id; an id that shows nothing is no error.
    virtual void remove(const QString &id) = 0;
};
