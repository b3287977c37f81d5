#include "app/reallaunchservices.h"

#include "app/installlibrarywindow.h"
#include "app/lockwiring.h"
#include "app/settingswindow.h"
#include "app/singleinstance.h"
#include "app/syncmirrorwiring.h"
#include "app/updatedialogs.h"
#include "app/updatemanager.h"
#include "app/updatesettingssection.h"
#include "backup/backupservice.h"
#include "backup/legacyclipimport.h"
#include "capture/boardhotkeys.h"
#include "capture/clipactions.h"
#include "capture/clipboardmonitor.h"
#include "capture/feedbackcenter.h"
#include "capture/pastestack.h"
#include "capture/screenmessage.h"
#include "capture/toastcenter.h"
#include "clips/clipservice.h"
#include "clips/spotlightindex.h"
#include "clips/syncfoldermirror.h"
#include "library/librarysources.h"
#include "library/librarystats.h"
#include "lock/lockmanager.h"
#include "mcp/aiaccess.h"
#include "mcp/clipmcphost.h"
#include "mcp/mcpservice.h"
#include "mcp/ui/consentdialog.h"
#include "model/defaults.h"
#include "model/legacyimport.h"
#include "model/modelcontainer.h"
#include "model/settingsstore.h"
#include "model/storesaver.h"
#include "model/syncmonitor.h"
#include "model/viewprefssync.h"
#include "panel/panelcontroller.h"
#include "platform/clock.h"
#include "platform/linux/feedupdater.h"
#include "platform/linux/localsearchindex.h"
#include "platform/linux/searchprovider.h"
#include "platform/platformlayers.h"
#include "platform/privatetemp.h"
#include "platform/sounds.h"
#include "rules/installrules.h"
#include "transforms/installscriptrunner.h"
#include "transforms/scriptrunner.h"
#include "transforms/ui/scriptapprovalbox.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDialog>
#include <QMessageBox>
#include <QStandardPaths>
#include <QTextStream>

#include <csignal>

namespace {

// A pass stops at its next record once the store is closed; a peer's large file being read may take longer.
constexpr int kPassEndMs = 5000;

void tellUser(const QString &text)
{
    QTextStream(stderr) << text << '\n';
    auto *box = new QMessageBox(QMessageBox::Warning, QStringLiteral("Snipvale"), text, QMessageBox::Ok);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->show();
}

QString notKeptMessage(const QString &reason)
{
    return QCoreApplication::translate("Snipvale",
                                       "Snipvale couldn't open its clip store, so nothing you copy now is "
                                       "kept after Snipvale quits.\n\n%1")
        .arg(reason);
}

} // namespace

RealLaunchServices::RealLaunchServices(QObject *owner)
    : m_owner(owner)
{ }

RealLaunchServices::~RealLaunchServices() = default;

void RealLaunchServices::ignoreBrokenPipe()
{
    // A reader that went away must not end the process: the write fails instead.
    std::signal(SIGPIPE, SIG_IGN);
}

void RealLaunchServices::createClipService()
{
    SettingsStore::shared();
    installSyncMirror();
    // The store's full check runs after the launch; a damaged file found then is said as one found at the
    // open, and the windows read the store they now run on.
    setStoreDamagedHandler([](const QString &reason) {
        tellUser(notKeptMessage(reason));
        ClipService::shared()->saver()->bumpRevision();
    });
    ClipService *clips = ClipService::shared();
    QObject::connect(clips, &ClipService::failureToast, clips,
                     [](const QString &message, const QString &symbol) {
                         ToastCenter::shared()->showToast(message, symbol, true);
                     });
    // The rules run on every capture, and their timed deletes start sweeping now.
    installRules(clips);
    LibrarySources::setShared({clips->container(), clips->mainContext(), clips->saver(),
                               PlatformLayers::clock(), nullptr, clips->leaving()});
    LibraryStats::shared();
    installLibraryWindow();

    if (!Defaults::standard()->loadError().isEmpty())
        tellUser(Defaults::standard()->loadError());
    if (!storeIsKept())
        tellUser(notKeptMessage(localStoreError()));
}

void RealLaunchServices::startViewPrefsSync()
{
    ViewPrefsSync::shared()->start();
}

void RealLaunchServices::createSyncMonitor()
{
    // "Restart now" (language, sync) starts the next instance only once this one has ended.
    SyncMonitor::shared()->setLauncher(
        [](const QString &, const QStringList &) { return SingleInstance::relaunch(); });
    startSyncMirror();
}

void RealLaunchServices::createUpdateManager()
{
    Defaults *defaults = Defaults::standard();
    FeedUpdater::Options options;
    options.runningVersion = appShortVersion();
    options.readSetting = [defaults](const QString &key) {
        return defaults->value(key);
    };
    options.writeSetting = [defaults](const QString &key, const QVariant &value) {
        defaults->setValue(key, value);
    };
    options.clock = PlatformLayers::clock();
    auto *updater = new FeedUpdater(options, m_owner);
    auto *dialogs = new UpdateDialogs(m_owner);
    updater->setPresenter(dialogs);
    auto *manager = new UpdateManager(updater, &UpdateChannelPreference::shared(), PlatformLayers::clock(),
                                      m_owner);
    manager->setNotice([](const QString &text) {
        auto *box = new QMessageBox(QMessageBox::Information, QStringLiteral("Snipvale"), text,
                                    QMessageBox::Ok);
        box->setAttribute(Qt::WA_DeleteOnClose);
        box->show();
    });
    manager->setRelaunchHooks({
        [] { ClipService::shared()->saveNow(); },
        [] {
            for (QWidget *widget : QApplication::topLevelWidgets()) {
                if (auto *dialog = qobject_cast<QDialog *>(widget);
                    dialog && dialog->isVisible() && dialog->isModal())
                    dialog->reject();
            }
        },
        [] { QCoreApplication::quit(); },
    });
    UpdateManager::setShared(manager);
}

void RealLaunchServices::importLegacyClips()
{
    ClipService *clips = ClipService::shared();
    // The earlier product's clips, once, through the backup's merge.
    auto *backup = new BackupService(clips->container(), m_owner);
    m_backup = backup;
    backup->setStoreSaver(clips->saver());
    installSettingsWindow(backup);
    LegacyClipImport::installLegacyClipImporter(
        backup, [](const QString &symbol, const QString &text) { ::showHUD(text, symbol); });
    LegacyImport::importLegacyClips(Defaults::standard(),
                                    QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation),
                                    privateTemporaryFolder());
}

void RealLaunchServices::startClipboardMonitor()
{
    ClipboardMonitor::shared()->start();
}

void RealLaunchServices::setAIAccessRunning(bool running)
{
    if (!m_ai) {
        auto *consent = new ConsentDialog(m_owner);
        MCPService::shared()->host()->setConsentPrompt(consent);
        m_ai = installAIAccess(ClipService::shared(), MCPService::shared());
        m_ai->setCopyClip([](const ClipItem &clip) { ClipActions::copyClipWithToast(clip, false, false); });
        lockAIAccess(m_ai);
    }
    if (running)
        MCPService::shared()->start();
    else
        MCPService::shared()->stop();
}

void RealLaunchServices::createFeedbackCenter()
{
    // Feedback on the copy and paste roads.
    FeedbackCenter::shared();
}

void RealLaunchServices::registerGlobalHotKeys(const HotKeyTargets &targets)
{
    // The queue and a board's hot key go through the history panel: the queue's pick is the panel's, and a
    // board's hot key shows the panel on that board.
    PasteStack::shared()->setHooks(
        {{}, [](const ClipItem &clip) { PanelController::shared()->chooseClip(clip, false); }, {}, {}});
    BoardHotKeys::shared()->setShowBoard([](const QString &boardId) {
        PanelController::shared()->showPanel(LibraryFilter::pinboard(boardId));
    });
    HotKeySettings::shared()->setTargets(targets);
    HotKeySettings::shared()->registerGlobalHotKeys();
}

void RealLaunchServices::migrateScriptTrust()
{
    // User scripts run from the clip actions, and the scripts already stored are trusted once; a backup
    // import runs that migration before it merges.
    ScriptRunner *scripts = installScriptRunner(new ScriptApprovalBox(m_owner));
    if (m_backup)
        m_backup->setTrustMigration([scripts] { scripts->migrateTrust(); });
}

void RealLaunchServices::runDeferredMaintenance()
{
    ClipService *clips = ClipService::shared();
    clips->prune();
    clips->backfillScreenshots();
    clips->backfillFilePreviews(false);
}

void RealLaunchServices::reindexSpotlightIfDue()
{
    ::reindexSpotlightIfDue(ClipService::shared()->container(), false);
}

void RealLaunchServices::installSearchHandOff(std::function<bool(const QString &id)> handOff)
{
    auto *index = dynamic_cast<LocalSearchIndex *>(PlatformLayers::searchIndex());
    if (!index)
        return;
    QObject::connect(index, &SearchIndex::itemActivated, m_owner,
                     [handOff](const QString &id) { handOff(id); });
    auto *provider = new SearchProvider(index);
    // The settings are read at each request, the history lock's too, whether or not the lock is installed
    // yet: the index may still hold clips from before the lock was switched on other than through its
    // settings section (the settings file, another computer).
    provider->setMayAnswer([] { return isSpotlightIndexingOn() && !isHistoryLockOn(); });
    provider->registerOn(QDBusConnection::sessionBus());
}

void RealLaunchServices::stopAIAccess()
{
    MCPService::shared()->stop();
}

void RealLaunchServices::flushSettings()
{
    SettingsStore::shared()->flushPendingPersist();
}

void RealLaunchServices::saveClips()
{
    // Saves, then closes every connection to the store, so no write-ahead log is left behind and a store
    // that was not kept is removed. What the mirror has not written out waits in the store's outbox.
    if (auto *mirror = qobject_cast<SyncFolderMirror *>(PlatformLayers::cloudMirror()))
        mirror->stop();
    ClipService::shared()->shutDown();
    // The store's close has told a running pass to stop; it must be gone before the process's statics go.
    SyncFolderMirror::waitForPasses(kPassEndMs);
    // The per-device settings are written together at once rather than some time later.
    Defaults::standard()->sync();
}

std::optional<ClipItem> RealLaunchServices::clip(const QUuid &id)
{
    return ClipService::shared()->item(id);
}

void RealLaunchServices::copyClip(const ClipItem &clip, std::function<void(bool copied)> done)
{
    ClipActions::copyClipWithToast(clip, false, false, std::move(done));
}

void RealLaunchServices::showHUD(const QString &text, const QString &symbol)
{
    ::showHUD(text, symbol);
}
