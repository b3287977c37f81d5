#pragma once

#include "platform/ownerauth.h"

#include <QPointer>
#include <QStringList>

#include <memory>
#include <optional>

class PasswordPrompt;

// The owner's proof on Linux: the account password of our own user, typed into the prompt and checked by
// PAM (pam_authenticate alone, null passwords refused) for the service "snipvale", which Linux-PAM runs
// through its "other" stack when no file of its own is installed. Each check runs on a thread of its own that
// nothing waits for, so a module that hangs never freezes the app or its quit; a cancel drops the late
// answer. A wrong password may be tried again twice; the third ends the authentication as failed. The
// password is never logged, stored or signalled, and its one buffer is wiped after the check.
class PamOwnerAuth final : public OwnerAuth
{
    Q_OBJECT
public:
    static constexpr int kTries = 3;
    static inline const QString kService = QStringLiteral("snipvale");

    // prompt is not owned and must outlive this object. confDir: a folder used in place of the system's PAM
    // configuration (tests give one of their own; the app always passes none).
    explicit PamOwnerAuth(PasswordPrompt *prompt, const QString &confDir = {}, QObject *parent = nullptr);
    ~PamOwnerAuth() override;

    bool isAvailable() const override;
    Biometry biometry() const override { return Biometry::None; }
    void evaluate(const QString &reason, QObject *context, std::function<void(Result)> callback) override;

    QString loginName() const { return m_loginName; }
    // Checks still running on their threads, also those whose answer is no longer wanted.
    static int checksRunning();

    struct CheckResult
    {
        bool started = false; // pam_start succeeded
        int code = 0;
        QString codeText; // pam_strerror of the code
        QStringList errorMessages; // what the modules said, in order
        QStringList infoMessages;
    };

private:
    struct Relay;
    struct Session
    {
        QPointer<QObject> context;
        bool hadContext = false;
        std::function<void(Result)> callback;
        int failures = 0;
        bool checking = false;
    };

    void submitted(QByteArray password);
    void cancelled();
    void checkFinished(quint64 generation, const CheckResult &result);
    void end(const Result &result);

    PasswordPrompt *m_prompt;
    QByteArray m_confDir;
    QString m_loginName;
    std::shared_ptr<Relay> m_relay;
    std::optional<Session> m_session;
    quint64 m_generation = 0;
};
