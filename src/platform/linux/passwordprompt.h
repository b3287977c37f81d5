#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

// The prompt through which the account-password check asks the person at the machine: the reason, the
// login name and a password field. The views draw it; the check itself never sees a widget. Main thread.
class PasswordPrompt
{
public:
    struct Handlers
    {
        // Return in the field. The bytes (UTF-8) belong to the receiver, which wipes them after the check;
        // the prompt keeps no copy and has cleared its field.
        std::function<void(QByteArray password)> submitted;
        // Escape, Cancel or the prompt closed by the user.
        std::function<void()> cancelled;
    };

    virtual ~PasswordPrompt() = default;

    // Shows the prompt above every other window of ours and gives it the keyboard.
    virtual void open(const QString &reason, const QString &loginName, Handlers handlers) = 0;
    // A check is running: the field takes no input; Escape still cancels.
    virtual void setChecking(bool checking) = 0;
    // The check failed and another try is allowed: an empty field and the system's texts.
    virtual void showFailure(const QStringList &messages) = 0;
    // The authentication is over: the prompt goes away without calling a handler.
    virtual void close() = 0;
};
