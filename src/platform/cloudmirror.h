#pragma once

#include <QDateTime>
#include <QObject>

#include <functional>
#include <optional>

// What the store needs of a cloud mirror of its file, and what the sync status shows of it.
struct CloudError
{
    QString description;
    qint64 code = 0;
};

struct CloudMirrorEvent
{
    enum class Type { Setup, Import, Export, Other };
    Type type = Type::Other;
    // None while the event is still running.
    std::optional<QDateTime> endDate;
    bool succeeded = false;
    std::optional<CloudError> error;
};

enum class CloudAccountStatus { Available, Restricted, NoAccount, TemporarilyUnavailable, CouldNotDetermine };

class CloudMirror : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~CloudMirror() override = default;

    // Opens the mirrored configuration of the store at storePath. On failure, errorText gets the reason
    // shown to the user.
    virtual bool openMirrored(const QString &containerIdentifier, const QString &storePath,
                              QString *errorText) = 0;
    // Asks for the account status; the answer may come later, on the main thread.
    virtual void
    checkAccountStatus(const QString &containerIdentifier,
                       std::function<void(CloudAccountStatus, std::optional<CloudError>)> done) = 0;
    // Whether the build talks to the production database.
    virtual bool isProductionEnvironment() const = 0;

Q_SIGNALS:
    void mirroringEvent(const CloudMirrorEvent &event);
};

Q_DECLARE_METATYPE(CloudMirrorEvent)
