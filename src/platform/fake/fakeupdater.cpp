/*
 * The setters ignore an unchanged value and otherwise store it before emitting, so slots read the
 * new state and one that sets the same value again starts no loop.
 */
#include "platform/fake/fakeupdater.h"

FakeUpdater::FakeUpdater(QObject *parent)
    : Updater(parent)
{ }

FakeUpdater::~FakeUpdater() = default;

void FakeUpdater::setAutomaticallyChecksForUpdates(bool on)
{
    if (m_autoCheck == on)
        return;
    m_autoCheck = on;
    Q_EMIT automaticallyChecksForUpdatesChanged(on);
}

void FakeUpdater::setAutomaticallyDownloadsUpdates(bool on)
{
    if (m_autoDownload == on)
        return;
    m_autoDownload = on;
    Q_EMIT automaticallyDownloadsUpdatesChanged(on);
}

void FakeUpdater::setCanCheck(bool can)
{
    if (m_canCheck == can)
        return;
    m_canCheck = can;
    Q_EMIT canCheckForUpdatesChanged(can);
}

void FakeUpdater::setAllowsAutomaticUpdates(bool allowed)
{
    if (m_allowsAutomatic == allowed)
        return;
    m_allowsAutomatic = allowed;
    Q_EMIT allowsAutomaticUpdatesChanged(allowed);
}

void FakeUpdater::finishCycle(const QDateTime &at, bool userInitiated, const QString &error)
{
    // The date moves first for slots that read it; the signal follows even if the date is
    // unchanged.
    m_lastCheck = at;
    Q_EMIT updateCycleFinished(userInitiated, error);
}
