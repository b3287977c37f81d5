#pragma once

#include <QDateTime>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>

// The software updater: reads the update feed, compares versions and offers what it finds in windows of
// its own. It keeps its own settings (automatic checks and downloads). Main thread; every signal is
// emitted on the main thread.
class Updater : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~Updater() override = default;

    // Asked at the start of every check, so a changed answer applies to the next check.
    virtual void setFeedUrlProvider(std::function<QString()> provider) = 0;
    // Feed items of a named channel are offered only while the set holds the name; items without a channel
    // are offered always.
    virtual void setAllowedChannelsProvider(std::function<QSet<QString>()> provider) = 0;

    // Begins the updater's own schedule. Called once, after the providers are set.
    virtual void start() = 0;

    virtual bool canCheckForUpdates() const = 0;
    virtual bool automaticallyChecksForUpdates() const = 0;
    virtual void setAutomaticallyChecksForUpdates(bool on) = 0;
    virtual bool automaticallyDownloadsUpdates() const = 0;
    virtual void setAutomaticallyDownloadsUpdates(bool on) = 0;
    // Whether automatic downloading may be offered at all.
    virtual bool allowsAutomaticUpdates() const = 0;
    // The end of the last completed check; invalid before the first.
    virtual QDateTime lastUpdateCheckDate() const = 0;

    // A check the user asked for, with the updater's own progress and result windows.
    virtual void checkForUpdates() = 0;
    // A quiet check, as the schedule makes.
    virtual void checkForUpdatesInBackground() = 0;

Q_SIGNALS:
    void canCheckForUpdatesChanged(bool can);
    void automaticallyChecksForUpdatesChanged(bool on);
    void automaticallyDownloadsUpdatesChanged(bool on);
    void allowsAutomaticUpdatesChanged(bool allowed);
    // After every check, successful or not; error is empty on success.
    void updateCycleFinished(bool userInitiated, const QString &error);
    // An update is installed and the application is about to be restarted.
    void willRelaunchApplication();
};
