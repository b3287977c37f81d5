#pragma once

#include "platform/workspace.h"

#include <QHash>

// A desktop whose applications the test declares. Installed apps answer the icon, name and file lookups;
// running apps and the frontmost one are set directly.
class FakeWorkspace final : public Workspace
{
    Q_OBJECT
public:
    struct InstalledApp
    {
        QString bundleId;
        QString displayName;
        QImage icon;
        QString filePath; // what bundleIdForAppFile recognises
    };

    explicit FakeWorkspace(QObject *parent = nullptr);
    ~FakeWorkspace() override;

    std::optional<RunningApp> frontmostApp() const override { return m_frontmost; }
    QList<RunningApp> runningApps() const override { return m_running; }
    QImage appIcon(const QString &bundleId) const override;
    QString appDisplayName(const QString &bundleId) const override;
    QString bundleIdForAppFile(const QString &path) const override;
    QString applicationsFolder() const override { return m_applicationsFolder; }

    void setFrontmostApp(const std::optional<RunningApp> &app) { m_frontmost = app; }
    void setRunningApps(const QList<RunningApp> &apps) { m_running = apps; }
    void install(const InstalledApp &app);
    // Adds the app to the running ones and announces its launch.
    void launch(const RunningApp &app);
    void setApplicationsFolder(const QString &folder) { m_applicationsFolder = folder; }
    // Number of appIcon() lookups, so callers' caches can be checked.
    int iconLookups() const { return m_iconLookups; }

private:
    std::optional<RunningApp> m_frontmost;
    QList<RunningApp> m_running;
    QHash<QString, InstalledApp> m_installed;
    QString m_applicationsFolder = QStringLiteral("/usr/share/applications");
    mutable int m_iconLookups = 0;
};
