#pragma once

// The Library window as the application shows it, on a LibraryFixture: the window manager with the menu
// bar of the application's commands, and the application's key filter (Space, Delete, Select All). Nothing
// of the launch runs.

#include "libraryfixture.h"

#include "app/appcommands.h"
#include "app/appdelegate.h"
#include "app/launchservices.h"
#include "app/windowmanager.h"
#include "library/ui/librarycontent.h"
#include "library/ui/libraryscreen.h"
#include "platform/fake/fakeloginitem.h"

#include <QApplication>
#include <QMainWindow>

// The launch is not run here: only the key filter and the menu bar are wanted.
class IdleLaunchServices final : public LaunchServices
{
public:
    void ignoreBrokenPipe() override { }
    void createClipService() override { }
    void startViewPrefsSync() override { }
    void createSyncMonitor() override { }
    void createUpdateManager() override { }
    void importLegacyClips() override { }
    void startClipboardMonitor() override { }
    void setAIAccessRunning(bool) override { }
    void createFeedbackCenter() override { }
    void registerGlobalHotKeys(const HotKeyTargets &) override { }
    void migrateScriptTrust() override { }
    void runDeferredMaintenance() override { }
    void reindexSpotlightIfDue() override { }
    void installSearchHandOff(std::function<bool(const QString &)>) override { }
    void stopAIAccess() override { }
    void flushSettings() override { }
    void saveClips() override { }
    std::optional<ClipItem> clip(const QUuid &) override { return std::nullopt; }
    void copyClip(const ClipItem &, std::function<void(bool)> done) override { done(false); }
    void showHUD(const QString &, const QString &) override { }
};

struct LibraryWindowFixture
{
    LibraryFixture &f;
    FakeLoginItem login;
    WindowManager windows;
    IdleLaunchServices services;
    std::unique_ptr<AppDelegate> delegate;

    explicit LibraryWindowFixture(LibraryFixture &fixture)
        : f(fixture)
        , windows(fixture.defaults.get(), &login)
    {
        WindowManager::setShared(&windows);
        AppCommands::shared()->setClipService(f.service.get());
        windows.setMenuBarBuilder([](QMainWindow *window) { AppCommands::shared()->buildMenuBar(window); });
        windows.setLibraryFactory(
            [this] { return new LibraryScreen(nullptr, f.sources, f.service.get(), f.stats.get()); });
        AppDelegate::Options options;
        options.defaults = f.defaults.get();
        options.windows = &windows;
        options.clock = &f.clock;
        delegate = std::make_unique<AppDelegate>(&services, options);
        qApp->installEventFilter(delegate.get());
    }

    ~LibraryWindowFixture()
    {
        qApp->removeEventFilter(delegate.get());
        AppCommands::shared()->setClipService(nullptr);
        WindowManager::setShared(nullptr);
    }

    // Shows the Library and waits until it is the active window; null when it never is.
    QWidget *open()
    {
        windows.showLibrary();
        QWidget *library = windows.libraryWindow();
        library->activateWindow();
        return QTest::qWaitForWindowActive(library) ? library : nullptr;
    }

    LibraryScreen *screen() const
    {
        QWidget *library = windows.libraryWindow();
        return library ? library->findChild<LibraryScreen *>() : nullptr;
    }
    LibraryContent *content() const { return screen() ? screen()->content() : nullptr; }
};
