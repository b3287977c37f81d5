#pragma once

#include "platform/loginitem.h"

// The login item as an XDG autostart entry: the desktop starts every application that has a
// "<name>.desktop" file in the user's autostart folder (~/.config/autostart) at login.
class XdgAutostartLoginItem final : public LoginItem
{
    Q_OBJECT
public:
    // The user's autostart folder and this process's executable.
    explicit XdgAutostartLoginItem(QObject *parent = nullptr);
    XdgAutostartLoginItem(const QString &autostartFolder, const QString &executable,
                          QObject *parent = nullptr);
    ~XdgAutostartLoginItem() override;

    Status status() const override;
    bool registerItem(QString *error = nullptr) override;
    bool unregisterItem(QString *error = nullptr) override;

    QString filePath() const;
    // The Exec value that starts the executable, quoted and escaped as desktop entries require; empty when
    // the path cannot be written there safely (control characters).
    static QString execValue(const QString &executable);

private:
    QString m_folder;
    QString m_executable;
};
