#pragma once

#include "platform/updater.h"

#include <QDateTime>
#include <QList>
#include <QNetworkReply>
#include <QPointer>
#include <QUrl>
#include <QVariantMap>

#include <optional>

class Clock;
class ClockTimer;
class QNetworkAccessManager;

// One release in the update feed: an RSS <item> with the release's version, an optional channel, its notes
// and the page it is downloaded from.
struct AppcastItem
{
    QString title;
    QString version; // compared with the running version
    QString displayVersion; // shown to the user; the version when the feed gives none
    QString channel; // empty: for everyone
    QString notes;
    QUrl link;
};

// The updater of this desktop: reads "<base>/appcast.xml", picks the newest release of an allowed channel
// above the running version and offers its download page in the browser. It installs nothing itself. The
// feed is fetched over https only (every redirect too), at most 1 MiB, within a deadline; a damaged or
// hostile feed ends in a message. Main thread.
class FeedUpdater final : public Updater
{
    Q_OBJECT
public:
    static constexpr qint64 kMaxFeedBytes = 1024 * 1024;
    static constexpr qint64 kDeadlineMs = 20'000;
    static constexpr qint64 kCheckIntervalMs = 24LL * 3600 * 1000;
    static constexpr qint64 kScheduleTickMs = 3600LL * 1000;
    static constexpr qint64 kFirstScheduledCheckMs = 60'000;

    // What a check shows the user: progress while it runs, then its result. Installed by the application.
    class Presenter
    {
    public:
        virtual ~Presenter() = default;
        // cancel stops the running check.
        virtual void showProgress(std::function<void()> cancel) = 0;
        virtual void hideProgress() = 0;
        virtual void showUpToDate(const QString &runningVersion) = 0;
        virtual void showUpdateAvailable(const AppcastItem &item, const QString &runningVersion) = 0;
        virtual void showError(const QString &message) = 0;
    };

    enum class Outcome { UpdateFound, UpToDate, Failed, Cancelled };
    Q_ENUM(Outcome)

    struct Options
    {
        QString runningVersion;
        // Where the updater keeps its own settings ("updates.automaticChecks", "updates.automaticDownloads",
        // "updates.lastCheck"); without them they live only as long as the process.
        std::function<QVariant(const QString &key)> readSetting;
        std::function<void(const QString &key, const QVariant &value)> writeSetting;
        Clock *clock = nullptr; // null: the system clock
        qint64 maxBytes = kMaxFeedBytes;
        qint64 deadlineMs = kDeadlineMs;
        // Tests serve the feed over plain http on the loopback interface.
        bool allowLoopbackHttp = false;
    };

    explicit FeedUpdater(Options options, QObject *parent = nullptr);
    ~FeedUpdater() override;

    void setPresenter(Presenter *presenter) { m_presenter = presenter; }

    void setFeedUrlProvider(std::function<QString()> provider) override { m_feedUrl = std::move(provider); }
    void setAllowedChannelsProvider(std::function<QSet<QString>()> provider) override
    {
        m_channels = std::move(provider);
    }
    void start() override;

    bool canCheckForUpdates() const override;
    bool automaticallyChecksForUpdates() const override;
    void setAutomaticallyChecksForUpdates(bool on) override;
    bool automaticallyDownloadsUpdates() const override;
    void setAutomaticallyDownloadsUpdates(bool on) override;
    // Nothing is ever installed here, so automatic installing is never offered.
    bool allowsAutomaticUpdates() const override { return false; }
    QDateTime lastUpdateCheckDate() const override;

    void checkForUpdates() override;
    void checkForUpdatesInBackground() override;
    void cancelCheck();
    bool isChecking() const { return m_reply != nullptr; }

    // The feed's releases; none with a message in error when it is no feed of ours.
    static std::optional<QList<AppcastItem>> parseFeed(const QByteArray &xml, QString *error = nullptr);
    // < 0, 0 or > 0 as a is older than, the same as or newer than b ("2.0" > "2.0 beta 3" > "1.9.1").
    static int compareVersions(const QString &a, const QString &b);
    // An address the feed, its redirects and the download page may use.
    bool isAcceptableUrl(const QUrl &url) const;

Q_SIGNALS:
    // Every check ends with one of these; item is set for UpdateFound.
    void checkFinished(FeedUpdater::Outcome outcome, const QString &message);

private:
    void begin(bool userInitiated);
    void finish(Outcome outcome, const QString &message,
                const std::optional<AppcastItem> &item = std::nullopt);
    void evaluate(const QByteArray &body);
    // Stops the running check, which then ends with outcome.
    void abortCheck(Outcome outcome, const QString &message);
    void scheduleTick();
    void setChecking(bool checking);
    bool feedConfigured() const;
    QVariant setting(const QString &key) const;
    void setSetting(const QString &key, const QVariant &value);
    // A switch of the updater's own: true only for a stored Boolean true. Setting it answers whether it
    // changed.
    bool switchSetting(const QString &key) const;
    bool setSwitchSetting(const QString &key, bool on);

    Options m_options;
    Presenter *m_presenter = nullptr;
    std::function<QString()> m_feedUrl;
    std::function<QSet<QString>()> m_channels;
    QNetworkAccessManager *m_network = nullptr;
    QPointer<QNetworkReply> m_reply;
    ClockTimer *m_deadline = nullptr;
    ClockTimer *m_schedule = nullptr;
    QByteArray m_body;
    bool m_userInitiated = false;
    bool m_started = false;
    bool m_lastCanCheck = false;
    QVariantMap m_ownSettings;
};
