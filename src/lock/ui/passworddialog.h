#pragma once

#include "platform/linux/passwordprompt.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QLineEdit;

// The account-password prompt of the app lock: the reason, the login name and a password field, above every
// window of ours (the history panel stays on top of the others) with the keyboard. Return checks, Escape
// cancels, also while a check runs. The typed text leaves the field only as the bytes handed to the check.
class PasswordDialog : public QDialog, public PasswordPrompt
{
    Q_OBJECT
public:
    explicit PasswordDialog(QWidget *parent = nullptr);
    ~PasswordDialog() override;

    void open(const QString &reason, const QString &loginName, Handlers handlers) override;
    void setChecking(bool checking) override;
    void showFailure(const QStringList &messages) override;
    void close() override;

    QLabel *reasonLabel() const { return m_reason; }
    QLabel *messageLabel() const { return m_message; }
    QLineEdit *passwordField() const { return m_password; }
    bool isChecking() const { return m_checking; }

public Q_SLOTS:
    void accept() override;
    void reject() override;

private:
    using QDialog::open;
    void clearField();

    QLabel *m_reason;
    QLabel *m_user;
    QLineEdit *m_password;
    QLabel *m_message;
    QLabel *m_status;
    QDialogButtonBox *m_buttons;
    Handlers m_handlers;
    bool m_checking = false;
};
