/*
 * Registers a factory with the window manager that gathers the shared services into one struct and
 * builds a SettingsView from it. The services are looked up when the factory runs, not when it is
 * registered. Only the backup service is captured beforehand.
 */
#include "app/settingswindow.h"

#include "app/updatemanager.h"
#include "app/updatesettingssection.h"
#include "app/windowmanager.h"
#include "backup/backupservice.h"
#include "capture/boardhotkeys.h"
#include "capture/clipboardmonitor.h"
#include "capture/feedbackcenter.h"
#include "capture/hotkeysettings.h"
#include "capture/pasteboardwriter.h"
#include "clips/clipservice.h"
#include "library/librarystats.h"
#include "lock/lockmanager.h"
#include "mcp/mcpservice.h"
#include "model/defaults.h"
#include "model/settingsstore.h"
#include "model/syncmonitor.h"
#include "platform/linux/xdgautostartloginitem.h"
#include "platform/platformlayers.h"
#include "platform/sounds.h"
#include "settings/memoryfootprint.h"
#include "settings/settingsview.h"

#include <QPointer>

void installSettingsWindow(BackupService *backup)
{
    // Becomes null if the backup service is destroyed first, so a view built after that gets null
    // and not a dangling pointer.
    QPointer<BackupService> guard(backup);
    WindowManager::shared()->setSettingsFactory([guard]() -> QWidget * {
        SettingsServices s;
        s.defaults = Defaults::standard();
        s.settings = SettingsStore::shared();
        s.clips = ClipService::shared();
        s.monitor = ClipboardMonitor::shared();
        s.hotKeys = HotKeySettings::shared();
        s.boardHotKeys = BoardHotKeys::shared();
        s.lock = LockManager::shared();
        s.feedback = FeedbackCenter::shared();
        // Runs when the section is asked for, so the update manager is looked up at that moment.
        s.updateSection = [] {
            return new UpdateSettingsSection(UpdateManager::shared());
        };
        s.sync = SyncMonitor::shared();
        s.syncthing = PlatformLayers::syncthing();
        s.stats = LibraryStats::shared();
        s.mcp = MCPService::shared();
        s.backup = guard.data();
        s.writer = PasteboardWriter::shared();
        s.workspace = PlatformLayers::workspace();
        s.keySynth = PlatformLayers::keySynth();
        // The same autostart entry the window manager writes; read here for the switch's first state.
        static auto *loginItem = new XdgAutostartLoginItem;
        // Made on the first run and reused by later ones, never deleted.
        s.loginItem = loginItem;
        // Changes go through the window manager, not loginItem; its result and error text are
        // passed back unchanged.
        s.setLaunchAtLogin = [](bool on, QString *error) {
            return WindowManager::shared()->setLaunchAtLogin(on, error);
        };
        s.clock = PlatformLayers::clock();
        s.footprint = MemoryFootprint::current;
        return new SettingsView(s);
    });
}
