/*
 * Finds the application behind an X11 window by joining the window's properties with the installed
 * .desktop files. frontmostApp() and runningApps() take window ids from properties of the root
 * window and pass each to appForWindow(), which falls back to idForWmClass() when the window names
 * no application id itself. Names, icons and class matches come from one table that
 * desktopEntries() fills at the first lookup; the folder watcher only marks it stale. Property
 * reads wait for the X server's reply on Qt's own connection.
 */
#include "platform/linux/x11workspace.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QIcon>
#include <QStandardPaths>
#include <QtGui/qguiapplication_platform.h>

#include <xcb/xcb.h>

#include <memory>

namespace {

// Null without an application object or on another platform than xcb; the public lookups test for
// that before they read any property.
xcb_connection_t *connection()
{
    auto *x11 = qApp ? qApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->connection() : nullptr;
}

xcb_window_t rootWindow(xcb_connection_t *c)
{
    const xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(c));
    return screens.rem ? screens.data->root : XCB_NONE;
}

xcb_atom_t atom(xcb_connection_t *c, const char *name)
{
    // Atoms live as long as the X server: each is asked for once, not at every lookup of the front window.
    static QHash<QByteArray, xcb_atom_t> known;
    static xcb_connection_t *knownFor = nullptr;
    // Atoms are numbered by the server, so those learned on another connection are dropped.
    if (knownFor != c) {
        known.clear();
        knownFor = c;
    }
    if (const auto found = known.constFind(name); found != known.cend())
        return *found;
    std::unique_ptr<xcb_intern_atom_reply_t, decltype(&free)> reply(
        xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, uint16_t(strlen(name)), name), nullptr), &free);
    const xcb_atom_t value = reply ? reply->atom : xcb_atom_t(XCB_NONE);
    // A failed request is not remembered, so the next lookup asks again.
    if (value != XCB_NONE)
        known.insert(name, value);
    return value;
}

// At most 64 KiB of a property: enough for every name and id asked for here.
QByteArray windowProperty(xcb_connection_t *c, xcb_window_t window, xcb_atom_t name, xcb_atom_t type)
{
    // An atom that could not be had ends here, without a round trip.
    if (window == XCB_NONE || name == XCB_NONE)
        return {};
    // The length counts 32-bit units: 16384 * 4 bytes = 64 KiB.
    std::unique_ptr<xcb_get_property_reply_t, decltype(&free)> reply(
        xcb_get_property_reply(c, xcb_get_property(c, 0, window, name, type, 0, 16384), nullptr), &free);
    // A property that is not set comes back with type None. One of another type than asked for
    // comes back without its value, so it ends as an empty array below.
    if (!reply || reply->type == XCB_NONE)
        return {};
    const int length = xcb_get_property_value_length(reply.get());
    return QByteArray(static_cast<const char *>(xcb_get_property_value(reply.get())), length);
}

// Reads the first 32-bit item of a property value. Fewer than four bytes, as from a missing
// property, give nothing; the copy avoids reading through a pointer that may not be aligned.
std::optional<quint32> cardinal(const QByteArray &bytes)
{
    if (bytes.size() < 4)
        return std::nullopt;
    quint32 value;
    memcpy(&value, bytes.constData(), 4);
    return value;
}

QStringList applicationDirs()
{
    QStringList dirs = QStandardPaths::standardLocations(QStandardPaths::ApplicationsLocation);
    if (!dirs.contains(QStringLiteral("/usr/share/applications")))
        dirs << QStringLiteral("/usr/share/applications");
    return dirs;
}

// The plain keys of the [Desktop Entry] group. QSettings would split values at commas, so a small reader of
// its own; files larger than 256 KiB are no desktop entries worth reading.
QHash<QString, QString> readDesktopEntry(const QString &path)
{
    QHash<QString, QString> keys;
    QFile file(path);
    // A missing file has size 0 and fails at open(), so it gives no keys, like one that is too
    // large.
    if (file.size() > 256 * 1024 || !file.open(QIODevice::ReadOnly | QIODevice::Text))
        return keys;
    bool inEntry = false;
    while (!file.atEnd()) {
        const QString line = QString::fromUtf8(file.readLine()).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            // Any other group header ends the entry, so the Name of a "[Desktop Action ...]" group
            // is not taken for the application's.
            inEntry = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        // The first "=" separates: "Exec=env A=b" gives the key "Exec" and the value "env A=b".
        // Lines without "=" or with nothing before it are skipped.
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (!inEntry || eq <= 0 || line.startsWith(QLatin1Char('#')))
            continue;
        const QString key = line.left(eq).trimmed();
        // The first of repeated keys counts. A translated "Name[de]" is a key of its own and does
        // not replace "Name".
        if (!keys.contains(key))
            keys.insert(key, line.mid(eq + 1).trimmed());
    }
    return keys;
}

} // namespace

X11Workspace::X11Workspace(QObject *parent)
    : Workspace(parent)
{
    // Entries installed or removed while we run are read again at the next lookup.
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, [this] {
        m_entriesRead = false;
        // A folder that was watched through its parent may exist by now and needs a watch of its
        // own.
        watchApplicationDirs();
    });
    watchApplicationDirs();
}

void X11Workspace::watchApplicationDirs()
{
    QStringList paths;
    for (const QString &dir : applicationDirs()) {
        // A folder that does not exist yet is watched through the nearest one above it that does.
        QFileInfo at(dir);
        // The climb ends at a folder that exists or where a path is its own parent, as "/" is.
        // With ~/.local/share/applications missing, ~/.local/share is watched if it exists.
        while (!at.isDir() && at.filePath() != at.path())
            at = QFileInfo(at.path());
        if (at.isDir() && !paths.contains(at.filePath()))
            paths << at.filePath();
    }
    // Parents watched earlier stay watched; a change in them costs no more than another read of
    // the entries.
    const QStringList watched = m_watcher.directories();
    for (const QString &path : std::as_const(paths)) {
        if (!watched.contains(path))
            m_watcher.addPath(path);
    }
}

X11Workspace::~X11Workspace() = default;

// The table is keyed by file name without ".desktop". The reference points to the member, whose
// contents are replaced when a lookup follows a folder change.
const QHash<QString, X11Workspace::DesktopEntry> &X11Workspace::desktopEntries() const
{
    if (m_entriesRead)
        return m_entries;
    m_entriesRead = true;
    m_entries.clear();
    // Earlier folders win, as in the XDG lookup order.
    for (const QString &dir : applicationDirs()) {
        const QFileInfoList files = QDir(dir).entryInfoList({QStringLiteral("*.desktop")}, QDir::Files);
        for (const QFileInfo &file : files) {
            // Only the last suffix goes: "org.gnome.Nautilus.desktop" gives "org.gnome.Nautilus".
            const QString id = file.completeBaseName();
            if (m_entries.contains(id))
                continue;
            const QHash<QString, QString> keys = readDesktopEntry(file.filePath());
            m_entries.insert(id,
                             {id, keys.value(QStringLiteral("Name")), keys.value(QStringLiteral("Icon")),
                              keys.value(QStringLiteral("StartupWMClass"))});
        }
    }
    return m_entries;
}

// Tries the class name before the instance name, and for each a declared StartupWMClass in all
// entries before any likeness to an id. Empty when nothing matches.
QString X11Workspace::idForWmClass(const QString &instance, const QString &className) const
{
    const auto &entries = desktopEntries();
    for (const QString &candidate : {className, instance}) {
        // An empty name would equal the empty wmClass of every entry that declares none.
        if (candidate.isEmpty())
            continue;
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            if (it->wmClass.compare(candidate, Qt::CaseInsensitive) == 0)
                return it.key();
        }
        // The id matches whole or by its last part: "nautilus" finds "org.gnome.Nautilus".
        for (auto it = entries.cbegin(); it != entries.cend(); ++it) {
            if (it.key().compare(candidate, Qt::CaseInsensitive) == 0 ||
                it.key().section(QLatin1Char('.'), -1).compare(candidate, Qt::CaseInsensitive) == 0)
                return it.key();
        }
    }
    return {};
}

std::optional<RunningApp> X11Workspace::appForWindow(quint32 window) const
{
    xcb_connection_t *c = connection();
    if (!c || window == XCB_NONE)
        return std::nullopt;
    RunningApp app;
    if (const auto pid = cardinal(windowProperty(c, window, atom(c, "_NET_WM_PID"), XCB_ATOM_CARDINAL)))
        app.pid = *pid;
    const xcb_atom_t utf8 = atom(c, "UTF8_STRING");
    QString id = QString::fromUtf8(windowProperty(c, window, atom(c, "_GTK_APPLICATION_ID"), utf8));
    if (id.isEmpty())
        id = QString::fromUtf8(windowProperty(c, window, atom(c, "_KDE_NET_WM_DESKTOP_FILE"), utf8));
    // WM_CLASS holds two strings, each ended by a zero byte: "navigator\0Firefox\0" splits into
    // the instance "navigator", the class "Firefox" and an empty rest. value() gives an empty
    // array where a part is missing.
    const QList<QByteArray> wmClass =
        windowProperty(c, window, XCB_ATOM_WM_CLASS, XCB_ATOM_STRING).split('\0');
    const QString instance = wmClass.value(0).isEmpty() ? QString()
                                                        : QString::fromLocal8Bit(wmClass.value(0));
    const QString className = QString::fromLocal8Bit(wmClass.value(1));
    if (id.isEmpty())
        id = idForWmClass(instance, className);
    // The id may come with its suffix, but the table's keys have none.
    if (id.endsWith(QLatin1String(".desktop")))
        id.chop(8);
    app.bundleId = id;
    for (const QString &name : {instance, className}) {
        if (!name.isEmpty())
            app.windowClass << name;
    }
    // Empty for an id without an installed entry; the window's own class then serves as the name.
    app.name = appDisplayName(id);
    if (app.name.isEmpty())
        app.name = className.isEmpty() ? instance : className;
    // Without a process, an id or a name there is nothing to tell the application by.
    if (app.pid == 0 && app.bundleId.isEmpty() && app.name.isEmpty())
        return std::nullopt;
    return app;
}

std::optional<RunningApp> X11Workspace::frontmostApp() const
{
    xcb_connection_t *c = connection();
    if (!c)
        return std::nullopt;
    const auto window = cardinal(
        windowProperty(c, rootWindow(c), atom(c, "_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW));
    // Window 0 means that no window is active.
    if (!window || *window == XCB_NONE)
        return std::nullopt;
    return appForWindow(*window);
}

QList<RunningApp> X11Workspace::runningApps() const
{
    QList<RunningApp> apps;
    xcb_connection_t *c = connection();
    if (!c)
        return apps;
    const QByteArray list = windowProperty(c, rootWindow(c), atom(c, "_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
    // Four bytes per window: a 12-byte list is read at 0, 4 and 8, and an incomplete item at the
    // end is left out.
    for (qsizetype at = 0; at + 4 <= list.size(); at += 4) {
        const auto window = cardinal(list.mid(at, 4));
        const auto app = window ? appForWindow(*window) : std::nullopt;
        if (!app)
            continue;
        // Several windows of one process with the same id count as one application; the first of
        // them in the list sets its place.
        const bool known = std::any_of(apps.cbegin(), apps.cend(), [&](const RunningApp &a) {
            return a.pid == app->pid && a.bundleId == app->bundleId;
        });
        if (!known)
            apps << *app;
    }
    return apps;
}

QImage X11Workspace::appIcon(const QString &bundleId) const
{
    if (bundleId.isEmpty())
        return {};
    const auto entry = desktopEntries().constFind(bundleId);
    // The second call returns the same table as the first, which has just brought it up to date,
    // so the iterators belong together.
    if (entry == desktopEntries().cend() || entry->icon.isEmpty())
        return {};
    // Icon is either an absolute file path or a name to look up in the icon theme.
    const QIcon icon = QFileInfo(entry->icon).isAbsolute() ? QIcon(entry->icon)
                                                           : QIcon::fromTheme(entry->icon);
    return icon.isNull() ? QImage() : icon.pixmap(64, 64).toImage();
}

QString X11Workspace::appDisplayName(const QString &bundleId) const
{
    if (bundleId.isEmpty())
        return {};
    // An unknown id gives a default entry, hence an empty name, on which appForWindow() relies for
    // its fallback.
    return desktopEntries().value(bundleId).name;
}

QString X11Workspace::bundleIdForAppFile(const QString &path) const
{
    const QFileInfo file(path);
    if (file.suffix() != QLatin1String("desktop") || !file.isFile() || !file.isReadable())
        return {};
    // Only a real entry of an application names one: any file can be called "something.desktop".
    const QHash<QString, QString> keys = readDesktopEntry(path);
    if (keys.value(QStringLiteral("Type")) != QLatin1String("Application") ||
        keys.value(QStringLiteral("Name")).isEmpty())
        return {};
    // Formed as the table's keys are, so the result can be passed to appIcon() and
    // appDisplayName().
    return file.completeBaseName();
}

QString X11Workspace::applicationsFolder() const
{
    return QStringLiteral("/usr/share/applications");
}
