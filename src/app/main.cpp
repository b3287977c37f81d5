#include "app/unixsignalwatcher.h"
#include "backup/backupservice.h"
#include "backup/legacyclipimport.h"
#include "capture/clipactions.h"
#include "capture/clipboardmonitor.h"
#include "capture/feedbackcenter.h"
#include "capture/hotkeysettings.h"
#include "capture/pastestack.h"
#include "capture/screenmessage.h"
#include "capture/ui/screenmessagepanel.h"
#include "clips/clipservice.h"
#include "clips/spotlightindex.h"
#include "library/librarysources.h"
#include "library/librarystats.h"
#include "mcp/aiaccess.h"
#include "mcp/clipmcphost.h"
#include "mcp/mcpbridge.h"
#include "mcp/mcpservice.h"
#include "mcp/ui/consentdialog.h"
#include "model/defaults.h"
#include "model/legacyimport.h"
#include "model/modelcontainer.h"
#include "model/settingsstore.h"
#include "model/syncmonitor.h"
#include "model/viewprefssync.h"
#include "platform/clock.h"
#include "platform/linux/localsearchindex.h"
#include "platform/linux/searchprovider.h"
#include "platform/platformlayers.h"
#include "platform/privatetemp.h"
#include "platform/sounds.h"
#include "rules/installrules.h"

#include <QApplication>
#include <QDBusConnection>
#include <QIcon>
#include <QMenu>
#include <QMessageBox>
#include <QStandardPaths>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QTextStream>
#include <QTimer>

#include <csignal>

namespace {

constexpr int kLaunchBackfillDelayMs = 2000;

void tellUser(const QString &text)
{
    QTextStream(stderr) << text << '\n';
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Snipvale"), text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

// Stands in for the menu-bar menu until it exists: one tray icon whose menu quits.
QSystemTrayIcon *installTrayIcon(QApplication &app)
{
    auto *tray = new QSystemTrayIcon(&app);
    QIcon icon = QIcon::fromTheme(QStringLiteral("edit-paste"));
    if (icon.isNull())
        icon = app.style()->standardIcon(QStyle::SP_DialogApplyButton);
    tray->setIcon(icon);
    tray->setToolTip(QStringLiteral("Snipvale"));
    auto *menu = new QMenu;
    QObject::connect(tray, &QObject::destroyed, menu, &QObject::deleteLater);
    menu->addAction(QCoreApplication::translate("Snipvale", "Quit Snipvale"), &app, &QCoreApplication::quit);
    tray->setContextMenu(menu);
    tray->show();
    return tray;
}

void copyActivatedClip(const QString &uniqueId)
{
    const QUuid id(uniqueId);
    if (id.isNull())
        return;
    if (const auto clip = ClipService::shared()->item(id)) {
        ClipActions::copyClipWithToast(*clip, false, false);
        showHUD(QCoreApplication::translate("Snipvale", "Copied from Spotlight"),
                QStringLiteral("checkmark.circle.fill"));
    }
}

} // namespace

int main(int argc, char *argv[])
{
    // The bridge for AI apps needs no display and no application object: it runs before anything else.
    if (wantsMcpBridge(argc, argv))
        runMcpBridge();

    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        QTextStream(stderr) << "Snipvale needs an X11 display: DISPLAY is not set.\n";
        return 1;
    }
    QCoreApplication::setApplicationName(QStringLiteral("snipvale"));
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Snipvale"));
    QGuiApplication::setDesktopFileName(QStringLiteral("snipvale"));

    // Before anything reads the settings.
    LegacyImport::migrateLegacyPrefs(Defaults::standard());

    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    app.setQuitOnLastWindowClosed(false);

    UnixSignalWatcher signalWatcher;
    QObject::connect(&signalWatcher, &UnixSignalWatcher::terminationRequested, &app, &QCoreApplication::quit);

    // 1: a reader that went away must not end the process.
    std::signal(SIGPIPE, SIG_IGN);

    // 2: the clip service opens the store.
    SettingsStore *settings = SettingsStore::shared();
    ClipService *clips = ClipService::shared();
    // The rules run on every capture, and their timed deletes start sweeping now.
    installRules(clips);
    LibrarySources::setShared(
        {clips->container(), clips->mainContext(), clips->saver(), PlatformLayers::clock(), nullptr});
    LibraryStats::shared();

    // 3, 4
    ViewPrefsSync::shared()->start();
    SyncMonitor::shared();

    if (!Defaults::standard()->loadError().isEmpty())
        tellUser(Defaults::standard()->loadError());
    if (!storeIsKept()) {
        tellUser(QCoreApplication::translate("Snipvale",
                                             "Snipvale couldn't open its clip store, so nothing you copy "
                                             "now is kept after Snipvale quits.\n\n%1")
                     .arg(localStoreError()));
    }

    auto *screenMessage = new ScreenMessagePanel;
    ScreenMessage::shared()->setPresenter(screenMessage);

    // 6: the earlier product's clips, once, through the backup's merge.
    auto *backup = new BackupService(clips->container(), &app);
    backup->setStoreSaver(clips->saver());
    LegacyClipImport::installLegacyClipImporter(
        backup, [](const QString &symbol, const QString &text) { showHUD(text, symbol); });
    LegacyImport::importLegacyClips(Defaults::standard(),
                                    QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                                    privateTemporaryFolder());

    // 7: the menu-bar item.
    installTrayIcon(app);

    // 8
    ClipboardMonitor::shared()->start();

    // 9
    auto *consent = new ConsentDialog(&app);
    MCPService::shared()->host()->setConsentPrompt(consent);
    AIAccess *ai = installAIAccess(clips, MCPService::shared());
    ai->setCopyClip([](const ClipItem &clip) { ClipActions::copyClipWithToast(clip, false, false); });
    MCPService::shared()->applyEnabledSetting();

    // 10: feedback on the copy and paste roads.
    FeedbackCenter::shared();

    // 12
    PasteStack::shared()->setHooks(
        {{}, [](const ClipItem &clip) { ClipActions::chooseClip(clip, false); }, {}, {}});
    HotKeyTargets targets;
    targets.toggleClipQueue = [] {
        PasteStack::shared()->toggle();
    };
    targets.pasteNextQueued = [] {
        PasteStack::shared()->pasteNext();
    };
    HotKeySettings::shared()->setTargets(std::move(targets));
    HotKeySettings::shared()->registerGlobalHotKeys();

    // Opening a search result copies its clip.
    auto *index = dynamic_cast<LocalSearchIndex *>(PlatformLayers::searchIndex());
    if (index) {
        QObject::connect(index, &SearchIndex::itemActivated, &app, &copyActivatedClip);
        auto *provider = new SearchProvider(index);
        provider->registerOn(QDBusConnection::sessionBus());
    }

    // 17
    QTimer::singleShot(kLaunchBackfillDelayMs, clips, [clips] {
        clips->prune();
        clips->backfillScreenshots();
        clips->backfillFilePreviews(false);
    });
    // 18
    reindexSpotlightIfDue(clips->container(), false);

    QObject::connect(&app, &QCoreApplication::aboutToQuit, [settings, clips] {
        MCPService::shared()->stop();
        settings->flushPendingPersist();
        // Saves, then closes every connection to the store, so no write-ahead log is left behind and a
        // store that was not kept is removed.
        clips->shutDown();
        Defaults::standard()->sync();
    });
    const int status = app.exec();
    ScreenMessage::shared()->setPresenter(nullptr);
    delete screenMessage;
    return status;
}
