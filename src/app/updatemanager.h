#pragma once

#include "app/updatechannel.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include "platform/updater.h"

#include <functional>

class Clock;

// The thin layer around the updater: starts it at launch, mirrors its settings and state for the views,
// tells it which feed and channels to read, runs the checks the user asks for, and gets the application
// ready when the updater is about to restart it. One shared instance. Main thread.
class UpdateManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool canCheckForUpdates READ canCheckForUpdates NOTIFY stateChanged)
    Q_PROPERTY(bool automaticallyChecksForUpdates READ automaticallyChecksForUpdates NOTIFY stateChanged)
    Q_PROPERTY(bool automaticallyDownloadsUpdates READ automaticallyDownloadsUpdates NOTIFY stateChanged)
    Q_PROPERTY(bool allowsAutomaticUpdates READ allowsAutomaticUpdates NOTIFY stateChanged)
    Q_PROPERTY(QDateTime lastUpdateCheckDate READ lastUpdateCheckDate NOTIFY stateChanged)
public:
    static constexpr qint64 kRelaunchDelayMs = 4000;

    // What the relaunch needs of the application; each may be empty.
    struct RelaunchHooks
    {
        std::function<void()> saveStore;
        std::function<void()> endSheets;
        std::function<void()> terminate;
    };

    // Starts the updater at once.
    UpdateManager(Updater *updater, UpdateChannelPreference *preference, Clock *clock,
                  QObject *parent = nullptr);
    ~UpdateManager() override;

    static UpdateManager *shared();
    static void setShared(UpdateManager *manager);

    bool canCheckForUpdates() const { return m_canCheck; }
    bool automaticallyChecksForUpdates() const { return m_autoCheck; }
    bool automaticallyDownloadsUpdates() const { return m_autoDownload; }
    bool allowsAutomaticUpdates() const { return m_allowsAutomatic; }
    QDateTime lastUpdateCheckDate() const { return m_lastCheck; }
    UpdateChannel channel() const { return m_channel; }

    Updater *updater() const { return m_updater; }
    // The check the user asks for. With no update service in this build it says so instead.
    void checkForUpdates();
    // Stores, publishes and checks in the background, unless channel is the current one.
    void setChannel(UpdateChannel channel);

    void setRelaunchHooks(RelaunchHooks hooks) { m_relaunch = std::move(hooks); }
    // Tells the user something the updater cannot (no update service); an alert by default.
    void setNotice(std::function<void(const QString &)> notice) { m_notice = std::move(notice); }

Q_SIGNALS:
    void stateChanged();
    void channelChanged(UpdateChannel channel);

private:
    void refresh();
    void prepareForRelaunch();

    QPointer<Updater> m_updater;
    UpdateChannelPreference *m_preference;
    Clock *m_clock;
    bool m_canCheck = false;
    bool m_autoCheck = false;
    bool m_autoDownload = false;
    bool m_allowsAutomatic = false;
    QDateTime m_lastCheck;
    UpdateChannel m_channel = UpdateChannel::Stable;
    RelaunchHooks m_relaunch;
    std::function<void(const QString &)> m_notice;
};
