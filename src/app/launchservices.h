#pragma once

#include "capture/hotkeysettings.h"
#include "model/clipitem.h"

#include <QString>
#include <QUuid>

#include <functional>
#include <optional>

// The services the launch starts, one call for each of its steps that belongs to another part of the
// application, and what the quit order and the desktop search's hand-off need of them. The application
// uses the real services (RealLaunchServices); tests count the calls. Main thread.
class LaunchServices
{
public:
    virtual ~LaunchServices() = default;

    virtual void ignoreBrokenPipe() = 0; // step 1
    virtual void createClipService() = 0; // step 2
    virtual void startViewPrefsSync() = 0; // step 3
    virtual void createSyncMonitor() = 0; // step 4
    virtual void createUpdateManager() = 0; // step 5
    virtual void importLegacyClips() = 0; // step 6
    virtual void startClipboardMonitor() = 0; // step 8
    virtual void setAIAccessRunning(bool running) = 0; // step 9
    virtual void createFeedbackCenter() = 0; // step 10
    virtual void registerGlobalHotKeys(const HotKeyTargets &targets) = 0; // step 12
    virtual void migrateScriptTrust() = 0; // step 15
    virtual void runDeferredMaintenance() = 0; // step 17, two seconds after the launch
    virtual void reindexSpotlightIfDue() = 0; // step 18
    // Opening a desktop search result hands its id to handOff.
    virtual void installSearchHandOff(std::function<bool(const QString &id)> handOff) = 0;

    // The quit order.
    virtual void stopAIAccess() = 0;
    virtual void flushSettings() = 0;
    virtual void saveClips() = 0;

    // The desktop search's hand-off.
    virtual std::optional<ClipItem> clip(const QUuid &id) = 0;
    // done(true) once the clip is on the clipboard; done(false) when the user did not confirm.
    virtual void copyClip(const ClipItem &clip, std::function<void(bool copied)> done) = 0;
    virtual void showHUD(const QString &text, const QString &symbol) = 0;
};
