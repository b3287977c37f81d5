#pragma once

#include <QString>
#include <QStringList>

// The application's entry in the desktop's applications menu and its icons, which launching it again from
// there, the login item's "Icon=snipvale" and the tray's symbolic icon need, for a Snipvale that runs
// where it was built. Written into the user's own folders when missing or stale (Exec not this
// executable), unless an installed entry exists: then the entries the app wrote earlier go, so the menu
// never starts an old build in place of the installed app. Entries the app writes carry kWrittenKey; an
// entry without it (installed into the user's folder, or the user's own) is never touched.
namespace DesktopEntry {

inline const QString kFileName = QStringLiteral("org.snipvale.Snipvale.desktop");
inline const QString kWrittenKey = QStringLiteral("X-Snipvale-Written-By-App");

struct Outcome
{
    bool wroteEntry = false;
    bool wroteIcon = false;
    bool installed = false; // an installed entry exists, so nothing was written
    bool removedStale = false; // an entry written earlier by the app was removed
    QString error;
};

// dataHome: the user's data folder ($XDG_DATA_HOME); dataDirs: the system's ($XDG_DATA_DIRS).
Outcome installIfNeeded(const QString &executable, const QString &dataHome, const QStringList &dataDirs);
// With the standard folders and this process's executable.
Outcome installIfNeeded();

// The entry for an executable: the shipped entry with its Exec line naming that executable, without the
// D-Bus activation that only an installed app offers, and marked as written by the app.
QString entryText(const QString &executable);
QString entryPath(const QString &dataHome);
// The name earlier versions wrote their entry under.
QString oldEntryPath(const QString &dataHome);
QString iconPath(const QString &dataHome);
QString symbolicIconPath(const QString &dataHome);

} // namespace DesktopEntry
