#pragma once

// PAM configuration folders of the tests' own, so that the real check runs without root and without the
// machine's accounts: the service "snipvale" accepts one password through pam_exec, whose script compares
// a hash of it, so the folder never holds the password itself.

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

struct PamFolders
{
    static inline const QByteArray kPassword = "Kœur horse 7";

    QTemporaryDir root;
    QByteArray password = kPassword;

    // "plain": right or wrong at once; "slow": each check takes 2 s; "twoPrompts": a second module asks for
    // another secret; "missing": no service file at all.
    QString folder(const QString &name) const { return root.filePath(name); }

    bool create(const QByteArray &accepted = kPassword)
    {
        if (!root.isValid())
            return false;
        password = accepted;
        const QByteArray hash = QCryptographicHash::hash(accepted, QCryptographicHash::Sha256).toHex();
        const QByteArray check = "#!/bin/bash\n"
                                 "IFS= read -r -d '' typed\n"
                                 "[ -n \"$1\" ] && sleep \"$1\"\n"
                                 "[ \"$(printf '%s' \"$typed\" | sha256sum | cut -d' ' -f1)\" = \"" +
            hash + "\" ]\n";
        const QString script = root.filePath(QStringLiteral("check.sh"));
        if (!write(script, check))
            return false;
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        const QByteArray exec = "pam_exec.so expose_authtok quiet " + QFile::encodeName(script);
        const QByteArray accept = "auth [success=1 default=ignore] " + exec;
        const QByteArray rest = "\nauth requisite pam_deny.so\nauth required pam_permit.so\n";
        return write(folder(QStringLiteral("plain")) + QStringLiteral("/snipvale"), accept + rest) &&
            write(folder(QStringLiteral("slow")) + QStringLiteral("/snipvale"), accept + " 2" + rest) &&
            write(folder(QStringLiteral("twoPrompts")) + QStringLiteral("/snipvale"),
                  "auth required " + exec + "\nauth required pam_stress.so\n") &&
            QDir().mkpath(folder(QStringLiteral("missing")));
    }

private:
    static bool write(const QString &path, const QByteArray &text)
    {
        QDir().mkpath(QFileInfo(path).absolutePath());
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(text) == text.size();
    }
};
