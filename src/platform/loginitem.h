#pragma once

#include <QObject>
#include <QString>

// Starting the application when the user logs in. Main thread.
class LoginItem : public QObject
{
    Q_OBJECT
public:
    enum class Status {
        NotRegistered,
        Enabled,
        RequiresApproval, // registered, but the desktop waits for the user to allow it
        NotFound, // the desktop cannot find the application to start
    };
    Q_ENUM(Status)

    using QObject::QObject;
    ~LoginItem() override = default;

    virtual Status status() const = 0;
    // Both return false with a user-readable reason in error (when given) on failure.
    virtual bool registerItem(QString *error = nullptr) = 0;
    virtual bool unregisterItem(QString *error = nullptr) = 0;
};
