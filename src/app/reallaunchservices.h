/*
 * Launch steps set up or start the shared services, and most objects created here take the owner
 * as parent. Some steps lean on earlier ones: importLegacyClips creates the backup service that
 * migrateScriptTrust hooks into. At the end, saveClips stops the mirror before it closes the
 * store.
 */
#pragma once

#include "app/launchservices.h"

class AIAccess;
class BackupService;
class QObject;

// The launch's steps on the application's real services.
class RealLaunchServices final : public LaunchServices
{
public:
    explicit RealLaunchServices(QObject *owner);
    ~RealLaunchServices() override;

    void ignoreBrokenPipe() override;
    void createClipService() override;
    void startViewPrefsSync() override;
    void createSyncMonitor() override;
    void createUpdateManager() override;
    void importLegacyClips() override;
    void startClipboardMonitor() override;
    void setAIAccessRunning(bool running) override;
    void createFeedbackCenter() override;
    void registerGlobalHotKeys(const HotKeyTargets &targets) override;
    void migrateScriptTrust() override;
    void runDeferredMaintenance() override;
    void reindexSpotlightIfDue() override;
    void installSearchHandOff(std::function<bool(const QString &id)> handOff) override;

    void stopAIAccess() override;
    void flushSettings() override;
    void saveClips() override;

    std::optional<ClipItem> clip(const QUuid &id) override;
    void copyClip(const ClipItem &clip, std::function<void(bool copied)> done) override;
    void showHUD(const QString &text, const QString &symbol) override;

private:
    QObject *m_owner;
    // Null until the first setAIAccessRunning call, which installs the consent prompt and the lock
    // once.
    AIAccess *m_ai = nullptr;
    // Set by importLegacyClips; while null, migrateScriptTrust adds no migration hook.
    BackupService *m_backup = nullptr;
};
