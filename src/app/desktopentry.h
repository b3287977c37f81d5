#pragma once

#include <QString>
#include <QStringList>

// The application's entry in the desktop's applications menu and its icon, which launching it again from
// there and the login item's "Icon=snipvale" need. Written into the user's own folders when missing or
// stale (Exec not this executable), unless the system has an entry of its own.
namespace DesktopEntry {

struct Outcome
{
    bool wroteEntry = false;
    bool wroteIcon = false;
    bool systemWide = false; // a system entry exists, so nothing was written
    QString error;
};

// dataHome: the user's data folder ($XDG_DATA_HOME); dataDirs: the system's ($XDG_DATA_DIRS).
Outcome installIfNeeded(const QString &executable, const QString &dataHome, const QStringList &dataDirs);
// With the standard folders and this process's executable.
Outcome installIfNeeded();

// The entry for an executable: the shipped entry with its Exec line naming that executable.
QString entryText(const QString &executable);
QString entryPath(const QString &dataHome);
QString iconPath(const QString &dataHome);

} // namespace DesktopEntry
