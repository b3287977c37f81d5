#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <functional>

// Small secrets kept by the desktop's secret service, one generic password per service and account, on this
// machine only. Main thread. Answers arrive on the main thread in a later turn of the event loop, in the
// order the calls were made (a write typed keystroke by keystroke ends with the last keystroke's value),
// and are dropped when their context object is gone. Secrets are never logged.
class SecretStore : public QObject
{
    Q_OBJECT
public:
    enum class Status {
        Ok,
        NotFound,
        Failed, // no secret service, locked collection, refused, …
    };
    Q_ENUM(Status)

    struct ReadResult
    {
        Status status = Status::Failed;
        QByteArray secret; // only with Ok
    };

    using QObject::QObject;
    ~SecretStore() override = default;

    virtual void readPassword(const QString &service, const QString &account, QObject *context,
                              std::function<void(ReadResult)> callback) = 0;
    // Replaces the item's secret, creating the item when there is none.
    virtual void writePassword(const QString &service, const QString &account, const QByteArray &secret,
                               QObject *context = nullptr, std::function<void(bool ok)> callback = {}) = 0;
    // Removes the item. A missing item counts as success.
    virtual void deletePassword(const QString &service, const QString &account, QObject *context = nullptr,
                                std::function<void(bool ok)> callback = {}) = 0;
};
