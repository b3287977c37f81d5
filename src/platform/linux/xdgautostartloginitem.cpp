/*
 * Keeps the login item as one desktop file and holds no state about it, so every status() call
 * reads the disk again and sees changes made by the desktop's settings. registerItem() builds the
 * command with execValue(), creates the folder and writes the entry; unregisterItem() deletes the
 * file. An entry that exists but is switched off counts as not registered.
 */
#include "platform/linux/xdgautostartloginitem.h"

#include "platform/privatetemp.h"
#include "platform/readablefile.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

const QString fileName = QStringLiteral("snipvale.desktop");

// Reads the keys of the [Desktop Entry] group; other groups (actions) are skipped.
QHash<QString, QString> readDesktopEntry(const QString &path)
{
    // A file that cannot be opened gives no keys, and status() then finds no switch that turns the
    // entry off. If a key appears twice, the later value wins.
    QHash<QString, QString> keys;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            inEntry = line == QLatin1StringView("[Desktop Entry]");
            continue;
        }
        // Splits at the first equals sign, so "Exec=app --x=1" gives the value "app --x=1". A line
        // that starts with the sign has no key and is skipped.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (inEntry && eq > 0)
            keys.insert(line.left(eq).trimmed(), line.mid(eq + 1).trimmed());
    }
    return keys;
}

} // namespace

// applicationFilePath() needs the application object, so this constructor can be used only after
// that exists.
XdgAutostartLoginItem::XdgAutostartLoginItem(QObject *parent)
    : XdgAutostartLoginItem(QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                                QStringLiteral("/autostart"),
                            QCoreApplication::applicationFilePath(), parent)
{ }

XdgAutostartLoginItem::XdgAutostartLoginItem(const QString &autostartFolder, const QString &executable,
                                             QObject *parent)
    : LoginItem(parent)
    , m_folder(autostartFolder)
    , m_executable(executable)
{ }

XdgAutostartLoginItem::~XdgAutostartLoginItem() = default;

QString XdgAutostartLoginItem::filePath() const
{
    return m_folder + QLatin1Char('/') + fileName;
}

LoginItem::Status XdgAutostartLoginItem::status() const
{
    if (!QFileInfo::exists(filePath()))
        return Status::NotRegistered;
    const QHash<QString, QString> keys = readDesktopEntry(filePath());
    // The desktops' own "don't start this" switches, set when the user turns the entry off in their settings.
    if (keys.value(QStringLiteral("Hidden")) == QLatin1StringView("true") ||
        keys.value(QStringLiteral("X-GNOME-Autostart-enabled")) == QLatin1StringView("false"))
        return Status::NotRegistered;
    return Status::Enabled;
}

QString XdgAutostartLoginItem::execValue(const QString &executable)
{
    // A line break in the path would end the Exec line and turn the rest into a line of its own,
    // so such paths are refused with an empty result.
    for (const QChar c : executable) {
        if (c.category() == QChar::Other_Control)
            return {};
    }
    // Inside double quotes the desktop-entry rules escape " ` $ and \ with a backslash; the value as a whole
    // is then a string value, whose own escaping doubles every backslash again. % starts a field code.
    QString quoted;
    // For a path /opt/a$b the loop yields /opt/a\$b and the doubling below /opt/a\\$b. A single
    // backslash ends up as four, and % becomes %%.
    for (const QChar c : executable) {
        if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('$') || c == QLatin1Char('\\'))
            quoted += QLatin1Char('\\');
        if (c == QLatin1Char('%'))
            quoted += QLatin1Char('%');
        quoted += c;
    }
    // Has to follow the loop, since the backslashes added there must be doubled as well.
    quoted.replace(QLatin1Char('\\'), QLatin1StringView("\\\\"));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

bool XdgAutostartLoginItem::registerItem(QString *error)
{
    // Stores the message if the caller wants one and returns false, so that each failure is a
    // single return statement.
    auto fail = [error](const QString &message) {
        if (error)
            *error = message;
        return false;
    };

    const QString exec = execValue(m_executable);
    // The path needs its own test: execValue() turns an empty path into a pair of quotes, which is
    // not empty.
    if (m_executable.isEmpty() || exec.isEmpty())
        return fail(tr("Snipvale cannot be started at login from this location."));
    if (!makePrivateFolder(m_folder))
        return fail(tr("The folder %1 could not be created.").arg(QDir::toNativeSeparators(m_folder)));

    // The path goes in with a single arg() call, so a %1 within it is not replaced in turn. The
    // entry has no Hidden key and its switch is true, so status() reads it as enabled.
    const QString entry = QStringLiteral("[Desktop Entry]\n"
                                         "Type=Application\n"
                                         "Name=Snipvale\n"
                                         "Icon=snipvale\n"
                                         "Exec=%1\n"
                                         "Terminal=false\n"
                                         "X-GNOME-Autostart-enabled=true\n")
                              .arg(exec);
    QString reason;
    if (!writeReadableFile(filePath(), entry.toUtf8(), &reason))
        return fail(tr("The login item could not be saved: %1").arg(reason));
    return true;
}

bool XdgAutostartLoginItem::unregisterItem(QString *error)
{
    QFile file(filePath());
    // A missing file already is the wanted state, so removing the item twice succeeds both times.
    if (!file.exists() || file.remove())
        return true;
    if (error)
        *error = tr("The login item could not be removed: %1").arg(file.errorString());
    return false;
}
