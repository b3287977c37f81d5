#pragma once

#include <QObject>
#include <QString>

#include <functional>

// Proof that the person at the machine is its owner (the account password). Main thread; the answer of an
// evaluation arrives on the main thread, never from inside evaluate(), and is dropped when its context
// object is gone. The password itself never leaves the backend.
class OwnerAuth : public QObject
{
    Q_OBJECT
public:
    enum class Outcome {
        Success,
        Failed,
        Cancelled, // by the user, the system or the application; no message
        Unavailable, // nothing to authenticate with here (no password, no such account); no message
    };
    Q_ENUM(Outcome)

    // What the owner can authenticate with besides the password.
    enum class Biometry {
        None,
        TouchId,
        FaceId,
        OpticId,
    };
    Q_ENUM(Biometry)

    struct Result
    {
        Outcome outcome = Outcome::Failed;
        QString errorMessage; // the system's text for a failure; may be empty
    };

    using QObject::QObject;
    ~OwnerAuth() override = default;

    // Whether owner authentication can be evaluated at all (e.g. the account has a password to check). A
    // backend that only finds out while evaluating answers Unavailable then.
    virtual bool isAvailable() const = 0;
    virtual Biometry biometry() const = 0;
    // Asks the owner to authenticate; reason is the localized text the prompt shows.
    virtual void evaluate(const QString &reason, QObject *context, std::function<void(Result)> callback) = 0;
};
