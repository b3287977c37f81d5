/*
 * Connects an updater to the stored channel choice and keeps a copy of its state for the views.
 * The updater's signals change the copy, and stateChanged then tells the views to read it again.
 * Requests go the other way, straight to the updater, except that a check without a feed ends in a
 * notice. A coming relaunch runs the hooks in a fixed order and then ends the process after a
 * delay.
 */
#include "app/updatemanager.h"

#include "platform/clock.h"
#include "platform/updater.h"

#include <QCoreApplication>

namespace {
// Not owned here, and null until setShared is called.
UpdateManager *g_shared = nullptr;
} // namespace

UpdateManager::UpdateManager(Updater *updater, UpdateChannelPreference *preference, Clock *clock,
                             QObject *parent)
    : QObject(parent)
    , m_updater(updater)
    , m_preference(preference)
    , m_clock(clock ? clock : Clock::system())
    , m_channel(preference->channel())
{
    // The providers hold the preference itself, not this object, so it must live as long as the
    // updater may call them.
    UpdateChannelPreference *pref = m_preference;
    updater->setFeedUrlProvider([pref] { return pref->feedURLString(); });
    // Read at the moment of each question, so a channel switch applies to the next check.
    updater->setAllowedChannelsProvider([pref] { return pref->allowedChannels(); });

    connect(updater, &Updater::canCheckForUpdatesChanged, this, [this](bool can) {
        m_canCheck = can;
        // The date shown follows the end of each check.
        if (m_updater)
            m_lastCheck = m_updater->lastUpdateCheckDate();
        Q_EMIT stateChanged();
    });
    connect(updater, &Updater::automaticallyChecksForUpdatesChanged, this, [this](bool on) {
        m_autoCheck = on;
        Q_EMIT stateChanged();
    });
    connect(updater, &Updater::automaticallyDownloadsUpdatesChanged, this, [this](bool on) {
        m_autoDownload = on;
        Q_EMIT stateChanged();
    });
    connect(updater, &Updater::allowsAutomaticUpdatesChanged, this, [this](bool allowed) {
        m_allowsAutomatic = allowed;
        Q_EMIT stateChanged();
    });
    connect(updater, &Updater::updateCycleFinished, this, [this] {
        if (m_updater)
            m_lastCheck = m_updater->lastUpdateCheckDate();
        Q_EMIT stateChanged();
    });
    connect(updater, &Updater::willRelaunchApplication, this, &UpdateManager::prepareForRelaunch);
    // Started only after the providers and connections are in place, so nothing reported during
    // the start is missed; refresh then copies the full state.
    updater->start();
    refresh();
}

UpdateManager::~UpdateManager() = default;

UpdateManager *UpdateManager::shared()
{
    return g_shared;
}

void UpdateManager::setShared(UpdateManager *manager)
{
    g_shared = manager;
}

void UpdateManager::refresh()
{
    if (!m_updater)
        return;
    m_canCheck = m_updater->canCheckForUpdates();
    m_autoCheck = m_updater->automaticallyChecksForUpdates();
    m_autoDownload = m_updater->automaticallyDownloadsUpdates();
    m_allowsAutomatic = m_updater->allowsAutomaticUpdates();
    m_lastCheck = m_updater->lastUpdateCheckDate();
    Q_EMIT stateChanged();
}

void UpdateManager::checkForUpdates()
{
    if (!m_preference->hasFeed()) {
        if (m_notice)
            m_notice(
                tr("This copy of Snipvale has no update service, so it cannot check for updates. Updates "
                   "come with the package or build you installed it from."));
        return;
    }
    if (m_updater)
        m_updater->checkForUpdates();
}

void UpdateManager::setChannel(UpdateChannel channel)
{
    if (channel == m_channel)
        return;
    // Stored before the check below, because the updater's providers read the preference, not
    // m_channel. The signal also waits until channel() gives the new value.
    m_preference->setChannel(channel);
    m_channel = channel;
    Q_EMIT channelChanged(channel);
    if (m_updater)
        m_updater->checkForUpdatesInBackground();
}

void UpdateManager::prepareForRelaunch()
{
    if (m_relaunch.saveStore)
        m_relaunch.saveStore(); // a failed save does not stop the relaunch
    if (m_relaunch.endSheets)
        m_relaunch.endSheets();
    // Chosen now and copied, so hooks set during the wait do not change how this relaunch ends.
    // Without a hook the application simply quits.
    const auto terminate = m_relaunch.terminate ? m_relaunch.terminate : [] {
        QCoreApplication::quit();
    };
    // Leaves 4000 ms between the save and the end of the process.
    m_clock->singleShot(kRelaunchDelayMs, this, terminate);
}
