/*
 * Installed apps and running apps are separate records: launching an app doesn't install it.
 */
#include "platform/fake/fakeworkspace.h"

FakeWorkspace::FakeWorkspace(QObject *parent)
    : Workspace(parent)
{ }

FakeWorkspace::~FakeWorkspace() = default;

QImage FakeWorkspace::appIcon(const QString &bundleId) const
{
    ++m_iconLookups;
    // An unknown id gives a null image, and that lookup has been counted as well.
    return m_installed.value(bundleId).icon;
}

QString FakeWorkspace::appDisplayName(const QString &bundleId) const
{
    return m_installed.value(bundleId).displayName;
}

QString FakeWorkspace::bundleIdForAppFile(const QString &path) const
{
    for (const InstalledApp &app : m_installed) {
        // Apps declared without a file never match, even for an empty path.
        if (!app.filePath.isEmpty() && app.filePath == path)
            return app.bundleId;
    }
    return {};
}

void FakeWorkspace::install(const InstalledApp &app)
{
    m_installed.insert(app.bundleId, app);
}

void FakeWorkspace::launch(const RunningApp &app)
{
    // Added before the signal so that slots find it in runningApps().
    m_running.append(app);
    Q_EMIT appLaunched(app);
}
