#include "app/launchapp.h"

#include "app/appcommands.h"
#include "app/appdelegate.h"
#include "app/buildinfo.h"
#include "app/desktopentry.h"
#include "app/keyvaluestorewiring.h"
#include "app/lockmanagershelllock.h"
#include "app/lockwiring.h"
#include "app/reallaunchservices.h"
#include "app/singleinstance.h"
#include "app/testprobe.h"
#include "app/unixsignalwatcher.h"
#include "app/windowmanager.h"
#include "capture/screenmessage.h"
#include "capture/ui/screenmessagepanel.h"
#include "model/defaults.h"
#include "model/legacyimport.h"
#include "panel/panelcontroller.h"
#include "platform/memorytrim.h"
#include "style/theme.h"

#include <QApplication>
#include <QIcon>
#include <QStandardPaths>
#include <QTextStream>
#include <QThreadPool>
#include <QTimer>

namespace {

// How long a relaunched process waits for the one it replaces to finish quitting.
constexpr int kRelaunchWaitMs = 30'000;

} // namespace

void applyWritingDirection(Defaults *defaults, bool rightToLeft)
{
    if (!rightToLeft)
        return;
    defaults->setArgument(QStringLiteral("AppleTextDirection"), true);
    defaults->setArgument(QStringLiteral("NSForceRightToLeftWritingDirection"), true);
}

int launchApp(int argc, char **argv, const LaunchHooks &hooks)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        QTextStream(stderr) << "Snipvale needs an X11 display: DISPLAY is not set.\n";
        return 1;
    }
    QCoreApplication::setApplicationName(QStringLiteral("snipvale"));
    QCoreApplication::setApplicationVersion(QStringLiteral(SNIPVALE_VERSION_STRING));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Snipvale"));
    QGuiApplication::setDesktopFileName(QStringLiteral("org.snipvale.Snipvale"));

    // One instance per user: a second start reopens the first and ends, before it reads or writes any
    // setting. A relaunch waits for the instance it replaces to have saved and gone; reading the settings
    // before that would start it in the language it was meant to leave.
    SingleInstance instance(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    if (!instance.claim(SingleInstance::takeRelaunchMark() ? kRelaunchWaitMs : 0)) {
        QCoreApplication bus(argc, argv);
        if (!instance.activateRunningInstance())
            QTextStream(stderr) << "Snipvale is already running.\n";
        return 0;
    }

    // 1: before anything reads the settings.
    LegacyImport::migrateLegacyPrefs(Defaults::standard());
    // 2: for a language written right to left, for the life of the process only.
    applyWritingDirection(Defaults::standard(), Theme::isRightToLeft());

    // 3
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);
    app.setWindowIcon(QIcon(QStringLiteral(":/icons/snipvale.svg")));
    if (Theme::isRightToLeft())
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
    Theme::installTranslators(&app);
    MemoryTrim::followInput(&app);
    MemoryTrim::endIdleThreadsBeforeTrim(QThreadPool::globalInstance());

    UnixSignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &UnixSignalWatcher::terminationRequested, &app, &QCoreApplication::quit);

    // The settings store applies the appearance from its first moment, and reads its key-value store.
    Theme::installAppearanceApplier();
    installKeyValueStore(Defaults::standard());
    DesktopEntry::installIfNeeded();

    auto *screenMessage = new ScreenMessagePanel;
    ScreenMessage::shared()->setPresenter(screenMessage);

    // The app lock, before anything is shown or indexed; AI access joins it once it is installed (step 9).
    LockManagerShellLock lock(installLock(nullptr));
    ShellLock::setShared(&lock);

    // The history panel's controller; its window is made at the first showing and goes before the
    // application object does.
    PanelController::Options panelOptions;
    panelOptions.showLibrary = [] {
        WindowManager::shared()->showLibrary();
    };
    panelOptions.showSettings = [](const std::optional<QString> &page) {
        WindowManager::shared()->showSettings(page);
    };
    panelOptions.relockIfIdle = [] {
        WindowManager::shared()->relockIfIdle();
    };
    PanelController panel(panelOptions);
    PanelController::setShared(&panel);
    ShellPanel::setShared(&panel);

    // 4: the delegate, and with it the tray icon's controller (installed at launch step 7).
    RealLaunchServices services(&app);
    AppDelegate delegate(&services);
    // 5: accessory: WindowManager starts so and records it.
    // 6: the Library's and Settings' menu bar.
    WindowManager::shared()->setMenuBarBuilder(
        [](QMainWindow *window) { AppCommands::shared()->buildMenuBar(window); });

    instance.serve([&delegate] { delegate.reopen(); });
    TestProbe::installIfAsked(&app);
    QObject::connect(&app, &QCoreApplication::aboutToQuit, &delegate, &AppDelegate::applicationWillTerminate);
    // 7: the launch goes on in the delegate once the event loop runs.
    QTimer::singleShot(0, &delegate, [&delegate, &hooks, &panel] {
        delegate.startServices();
        if (hooks.launched)
            hooks.launched(&delegate);
        // The hot key's first showing then finds the panel made, after the tray and capture have started.
        panel.prepareWhenIdle();
    });
    const int status = app.exec();
    ShellPanel::setShared(nullptr);
    PanelController::setShared(nullptr);
    ShellLock::setShared(nullptr);
    ScreenMessage::shared()->setPresenter(nullptr);
    delete screenMessage;
    return status;
}
