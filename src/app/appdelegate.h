#pragma once

#include "capture/hotkeysettings.h"

#include <QObject>
#include <QPointer>

class Clock;
class Defaults;
class LaunchServices;
class QKeyEvent;
class StatusMenuController;
class WindowManager;

// Starts the services in their fixed order once the application runs, keeps the tray icon and the
// activation policy in step with the settings (one coalesced pass after any number of changes), brings the
// Library (or the first-run window) to the front when the application is started again, turns Space and
// Delete in the Library window into the Library's notifications, hands desktop search results to the clip
// service, and runs the quit order. Main thread.
class AppDelegate : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kDeferredMaintenanceMs = 2000;

    struct Options
    {
        // Null members take the shared ones.
        Defaults *defaults = nullptr;
        WindowManager *windows = nullptr;
        Clock *clock = nullptr;
    };

    // services: not owned; it must outlive the delegate.
    explicit AppDelegate(LaunchServices *services, QObject *parent = nullptr);
    AppDelegate(LaunchServices *services, Options options, QObject *parent = nullptr);
    ~AppDelegate() override;

    StatusMenuController *statusMenu() const { return m_statusMenu; }

    // The launch's eighteen steps.
    void startServices();
    // The application was started again: the first-run window while it is open, else the Library, comes
    // to the front.
    void reopen();
    // The quit order: AI access stops, a delayed settings save is written at once, the clips are saved.
    void applicationWillTerminate();
    // A desktop search result was opened; false when it could not be served.
    bool handleSpotlightActivity(const QString &uniqueId);

    void scheduleVisibilityPass();
    void applyVisibilityPrefs();
    int visibilityPasses() const { return m_visibilityPasses; }
    bool isKeyMonitorInstalled() const { return m_keyMonitor; }

    // What the global hot keys act on.
    HotKeyTargets hotKeyTargets();

Q_SIGNALS:
    // After the last step.
    void launched();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool libraryKeyMonitor(QObject *watched, QKeyEvent *event);
    bool passSelectAllOn(QObject *watched, QKeyEvent *event);

    LaunchServices *m_services;
    Options m_options;
    StatusMenuController *m_statusMenu;
    bool m_iconPassQueued = false;
    bool m_keyMonitor = false;
    bool m_started = false;
    int m_visibilityPasses = 0;
};
