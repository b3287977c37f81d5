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

// The Exec value of an entry file's [Desktop Entry] group; empty when it has none.
QString execOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(u'['))
            inEntry = line == QLatin1StringView("[Desktop Entry]");
        else if (inEntry && line.startsWith(QLatin1StringView("Exec=")))
            return line.mid(5).trimmed();
    }
    return {};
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
    return dataHome + QStringLiteral("/applications/snipvale.desktop");
}

QString iconPath(const QString &dataHome)
{
    return dataHome + QStringLiteral("/icons/hicolor/scalable/apps/snipvale.svg");
}

QString entryText(const QString &executable)
{
    const QString exec = XdgAutostartLoginItem::execValue(executable);
    QStringList lines = QString::fromUtf8(readResource(QStringLiteral(":/snipvale.desktop"))).split(u'\n');
    for (QString &line : lines) {
        if (line.startsWith(QLatin1StringView("Exec=")))
            line = QStringLiteral("Exec=") + exec;
    }
    return lines.join(u'\n');
}

Outcome installIfNeeded(const QString &executable, const QString &dataHome, const QStringList &dataDirs)
{
    Outcome outcome;
    for (const QString &dir : dataDirs) {
        if (!dir.isEmpty() && QFileInfo::exists(dir + QStringLiteral("/applications/snipvale.desktop"))) {
            outcome.systemWide = true;
            return outcome;
        }
    }
    // A path the entry cannot name safely is left out rather than written wrongly.
    if (dataHome.isEmpty() || executable.isEmpty() || XdgAutostartLoginItem::execValue(executable).isEmpty())
        return outcome;
    // The user's own entry is kept as long as it starts this executable.
    const QString entry = entryPath(dataHome);
    if (!QFileInfo::exists(entry) || execOf(entry) != XdgAutostartLoginItem::execValue(executable))
        outcome.wroteEntry = write(entry, entryText(executable).toUtf8(), &outcome.error);
    if (!QFileInfo::exists(iconPath(dataHome)))
        outcome.wroteIcon = write(iconPath(dataHome), readResource(QStringLiteral(":/icons/snipvale.svg")),
                                  &outcome.error);
    return outcome;
}

Outcome installIfNeeded()
{
    QStringList dirs = qEnvironmentVariable("XDG_DATA_DIRS").split(u':', Qt::SkipEmptyParts);
    if (dirs.isEmpty())
        dirs = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    return installIfNeeded(QCoreApplication::applicationFilePath(),
                           QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation), dirs);
}

} // namespace DesktopEntry
