/*
 * Puts a menu entry and two icons into the user's data folder, or withdraws the app's own entry
 * when another one takes precedence. installIfNeeded first decides from the files on disk whether
 * an installed entry exists, then removes an entry under the old name, and only then removes or
 * writes. The mark that entryText appends is what writtenByApp reads on a later run, so the two
 * must agree. No state is kept between runs except these files.
 */
#include "app/desktopentry.h"

#include "platform/linux/xdgautostartloginitem.h"
#include "platform/privatetemp.h"
#include "platform/readablefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace DesktopEntry {

namespace {

QByteArray readResource(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The value of a key in an entry file's [Desktop Entry] group; empty when it has none.
QString valueOf(const QString &path, QStringView key)
{
    // The first match wins. The key must be followed by "=", with blanks allowed between: for
    // "Name", the line "Name = X" gives "X", while "Name[de]=Y" is passed over because "[" follows
    // the key.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        // Each group header switches the flag, so a key of the same name in another group is not
        // read.
        if (line.startsWith(u'['))
            inEntry = line == QLatin1StringView("[Desktop Entry]");
        else if (inEntry && line.startsWith(key) && line.mid(key.size()).trimmed().startsWith(u'='))
            return line.mid(line.indexOf(u'=') + 1).trimmed();
    }
    return {};
}

QString execOf(const QString &path)
{
    return valueOf(path, u"Exec");
}

bool writtenByApp(const QString &path)
{
    return valueOf(path, kWrittenKey) == QLatin1StringView("true");
}

bool write(const QString &path, const QByteArray &content, QString *error)
{
    // Missing folders are made private from the start: the data folder's parents are ours alone.
    makePrivateFolder(QFileInfo(path).absolutePath());
    return writeReadableFile(path, content, error);
}

} // namespace

QString entryPath(const QString &dataHome)
{
    return dataHome + QStringLiteral("/applications/") + kFileName;
}

QString oldEntryPath(const QString &dataHome)
{
    return dataHome + QStringLiteral("/applications/snipvale.desktop");
}

QString iconPath(const QString &dataHome)
{
    return dataHome + QStringLiteral("/icons/hicolor/scalable/apps/snipvale.svg");
}

QString symbolicIconPath(const QString &dataHome)
{
    return dataHome + QStringLiteral("/icons/hicolor/symbolic/apps/snipvale-symbolic.svg");
}

QString entryText(const QString &executable)
{
    const QString exec = XdgAutostartLoginItem::execValue(executable);
    QStringList lines = QString::fromUtf8(readResource(QStringLiteral(":/") + kFileName)).split(u'\n');
    for (QString &line : lines) {
        if (line.startsWith(QLatin1StringView("Exec=")))
            line = QStringLiteral("Exec=") + exec;
    }
    // Only an installed app has the D-Bus service file that activation starts.
    lines.removeIf(
        [](const QString &line) { return line.startsWith(QLatin1StringView("DBusActivatable=")); });
    // The text's trailing line breaks become empty strings in the split; they go so that the mark
    // follows the last real line. The empty string appended after the mark makes the joined text
    // end in a line break.
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    lines << kWrittenKey + QStringLiteral("=true") << QString();
    return lines.join(u'\n');
}

Outcome installIfNeeded(const QString &executable, const QString &dataHome, const QStringList &dataDirs)
{
    Outcome outcome;
    const QString entry = entryPath(dataHome);
    // An entry without the mark counts as installed, which keeps it from being overwritten or
    // removed below.
    bool installed = !dataHome.isEmpty() && QFileInfo::exists(entry) && !writtenByApp(entry);
    for (const QString &dir : dataDirs) {
        if (!dir.isEmpty() && QFileInfo::exists(dir + QStringLiteral("/applications/") + kFileName))
            installed = true;
    }
    if (!dataHome.isEmpty()) {
        // Only the app ever wrote an entry under the old name; the new one takes its place.
        const QString old = oldEntryPath(dataHome);
        if (QFileInfo::exists(old) && valueOf(old, u"Name") == QLatin1StringView("Snipvale") &&
            QFile::remove(old))
            outcome.removedStale = true;
    }
    if (installed) {
        outcome.installed = true;
        // The mark is tested again because installed may come from a system folder while the
        // user's folder holds an unmarked entry, which stays. Icons written earlier stay too.
        if (QFileInfo::exists(entry) && writtenByApp(entry) && QFile::remove(entry))
            outcome.removedStale = true;
        return outcome;
    }
    // A path the entry cannot name safely is left out rather than written wrongly.
    if (dataHome.isEmpty() || executable.isEmpty() || XdgAutostartLoginItem::execValue(executable).isEmpty())
        return outcome;
    // The user's own entry is kept as long as it starts this executable.
    if (!QFileInfo::exists(entry) || execOf(entry) != XdgAutostartLoginItem::execValue(executable))
        outcome.wroteEntry = write(entry, entryText(executable).toUtf8(), &outcome.error);
    const std::pair<QString, QString> icons[] = {
        {iconPath(dataHome), QStringLiteral(":/icons/snipvale.svg")},
        {symbolicIconPath(dataHome), QStringLiteral(":/icons/snipvale-symbolic.svg")}};
    for (const auto &[path, resource] : icons) {
        // An existing icon is never replaced, and a failed entry write does not stop the icons.
        if (!QFileInfo::exists(path) && write(path, readResource(resource), &outcome.error))
            outcome.wroteIcon = true;
    }
    return outcome;
}

Outcome installIfNeeded()
{
    // Unset, empty or only colons all give an empty list and so the two default folders. The
    // application object must exist before the executable's path is asked for.
    QStringList dirs = qEnvironmentVariable("XDG_DATA_DIRS").split(u':', Qt::SkipEmptyParts);
    if (dirs.isEmpty())
        dirs = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    return installIfNeeded(QCoreApplication::applicationFilePath(),
                           QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), dirs);
}

} // namespace DesktopEntry
