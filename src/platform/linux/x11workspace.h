#pragma once

#include "platform/workspace.h"

#include <QFileSystemWatcher>
#include <QHash>

// The frontmost application of an EWMH window manager: _NET_ACTIVE_WINDOW names the window, its
// _NET_WM_PID the process, and _GTK_APPLICATION_ID (or, failing that, WM_CLASS matched against the
// installed .desktop files, which are read again when the applications folders change) the desktop-file id
// that serves as the bundle id.
class X11Workspace final : public Workspace
{
    Q_OBJECT
public:
    explicit X11Workspace(QObject *parent = nullptr);
    ~X11Workspace() override;

    std::optional<RunningApp> frontmostApp() const override;
    QList<RunningApp> runningApps() const override;
    QImage appIcon(const QString &bundleId) const override;
    QString appDisplayName(const QString &bundleId) const override;
    QString bundleIdForAppFile(const QString &path) const override;
    QString applicationsFolder() const override;

    // The application that owns this top-level window; nothing for a window without a client behind it.
    std::optional<RunningApp> appForWindow(quint32 window) const;

private:
    struct DesktopEntry
    {
        QString id;
        QString name;
        QString icon;
        QString wmClass;
    };
    const QHash<QString, DesktopEntry> &desktopEntries() const;
    void watchApplicationDirs();
    QString idForWmClass(const QString &instance, const QString &className) const;

    mutable QHash<QString, DesktopEntry> m_entries;
    mutable bool m_entriesRead = false;
    QFileSystemWatcher m_watcher;
};
