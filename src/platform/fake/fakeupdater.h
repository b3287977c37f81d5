#pragma once

#include "platform/updater.h"

// An updater whose state the test moves (as the update framework would) and whose checks it counts.
class FakeUpdater final : public Updater
{
    Q_OBJECT
public:
    explicit FakeUpdater(QObject *parent = nullptr);
    ~FakeUpdater() override;

    void setFeedUrlProvider(std::function<QString()> provider) override { m_feedUrl = std::move(provider); }
    void setAllowedChannelsProvider(std::function<QSet<QString>()> provider) override
    {
        m_channels = std::move(provider);
    }
    void start() override { ++m_starts; }

    bool canCheckForUpdates() const override { return m_canCheck; }
    bool automaticallyChecksForUpdates() const override { return m_autoCheck; }
    void setAutomaticallyChecksForUpdates(bool on) override;
    bool automaticallyDownloadsUpdates() const override { return m_autoDownload; }
    void setAutomaticallyDownloadsUpdates(bool on) override;
    bool allowsAutomaticUpdates() const override { return m_allowsAutomatic; }
    QDateTime lastUpdateCheckDate() const override { return m_lastCheck; }

    void checkForUpdates() override { ++m_userChecks; }
    void checkForUpdatesInBackground() override { ++m_backgroundChecks; }

    // What the updater would ask its providers now (empty when none is set).
    QString feedUrl() const { return m_feedUrl ? m_feedUrl() : QString(); }
    QSet<QString> allowedChannels() const { return m_channels ? m_channels() : QSet<QString>(); }
    int starts() const { return m_starts; }
    int userChecks() const { return m_userChecks; }
    int backgroundChecks() const { return m_backgroundChecks; }

    // The framework's side.
    void setCanCheck(bool can);
    void setAllowsAutomaticUpdates(bool allowed);
    // A check ends: the last check date moves to at, then the cycle is reported.
    void finishCycle(const QDateTime &at, bool userInitiated = false, const QString &error = {});
    void announceRelaunch() { Q_EMIT willRelaunchApplication(); }

private:
    std::function<QString()> m_feedUrl;
    std::function<QSet<QString>()> m_channels;
    bool m_canCheck = false;
    bool m_autoCheck = false;
    bool m_autoDownload = false;
    bool m_allowsAutomatic = false;
    QDateTime m_lastCheck;
    int m_starts = 0;
    int m_userChecks = 0;
    int m_backgroundChecks = 0;
};
