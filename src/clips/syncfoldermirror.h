#pragma once

#include "model/syncexchange.h"
#include "platform/cloudmirror.h"
#include "platform/syncthing.h"

#include <QFileSystemWatcher>
#include <QPointer>
#include <QTimer>
#include <QUuid>

#include <functional>

class ClipService;

// The store's mirror in the sync folder that the user's file-synchronising engine keeps in step between
// their computers. openMirrored prepares the folder when the store opens; start() then writes this
// device's changes out shortly after each save and reads what the peers wrote when their files change; a
// periodic rescan runs only while the watch cannot tell (a blob awaited, a failed pass, a network folder).
// Export and import never run at the same time. Every pass is a mirroring event
// (setup, import, export; with its error), which the sync status shows. A folder that is gone, not
// writable or not ours is reported and left alone; nothing local is deleted for it. Main thread.
class SyncFolderMirror final : public CloudMirror
{
    Q_OBJECT
public:
    static constexpr int kExportDelayMs = 1000;
    static constexpr int kRescanMs = 60'000;
    // Files arrive one after another; a pass waits for a moment of quiet.
    static constexpr int kImportDelayMs = 500;

    explicit SyncFolderMirror(const QString &root, QObject *parent = nullptr);
    ~SyncFolderMirror() override;

    QString root() const { return m_root; }
    // This device's sync id, known once openMirrored has run.
    QUuid device() const { return m_device; }

    bool openMirrored(const QString &containerIdentifier, const QString &storePath,
                      QString *errorText) override;
    // The user's Syncthing answers: running is available, not installed is no account, not running is
    // for now, and one that cannot be used from here is restricted, with its reason.
    void checkAccountStatus(const QString &containerIdentifier,
                            std::function<void(CloudAccountStatus, std::optional<CloudError>)> done) override;
    bool isProductionEnvironment() const override { return true; }

    // Starts mirroring the service's store, which must be the one openMirrored prepared: an import at once,
    // then an export after every change and an import whenever a peer's files change.
    void start(ClipService *service);
    // Ends the passes; one running finishes, none starts.
    void stop();
    // At quit, once the store is closed (a running pass then stops at its next record): waits up to
    // timeoutMs for it to end, so that it does not outlive what it uses. False when it is still running.
    static bool waitForPasses(int timeoutMs);

    // Asks for a pass as soon as none is running.
    void exportNow();
    void importNow();

    // No pass is running or asked for.
    bool isIdle() const { return m_running == Pass::None && !m_exportWanted && !m_importWanted; }

    // Tests: the wait between a change and its export, the rescan period, the wall clock that stamps.
    void setExportDelay(int ms);
    void setRescanInterval(int ms);
    void setWallClock(std::function<qint64()> clock) { m_wallClock = std::move(clock); }
    // The Syncthing whose state is the account's; the platform's unless set.
    void setSyncthing(Syncthing *syncthing) { m_syncthing = syncthing; }
    // The name the manifest gives this device; the host name unless set.
    void setDeviceName(const QString &name) { m_deviceName = name; }

    // The peers' files the last import skipped, with the texts the status showed for them.
    QList<SyncSkipped> skipped() const { return m_skipped; }

Q_SIGNALS:
    // An export wrote records to the folder: the engine may be asked to look at it now.
    void exported(int records);
    // Every pass, when it has ended.
    void exportFinished(bool ok);
    // applied: the changes taken into the store, or -1 when the pass failed.
    void importFinished(int applied);

private:
    enum class Pass { None, Export, Import };
    void runNext();
    void runExport();
    void runImport();
    void finishPass();
    void emitEvent(CloudMirrorEvent::Type type, bool running, bool succeeded = true,
                   const std::optional<QString> &error = std::nullopt);
    void watchFolder();

    QString m_root;
    QUuid m_device;
    QString m_deviceName;
    QPointer<ClipService> m_service;
    bool m_started = false;
    Pass m_running = Pass::None;
    bool m_exportWanted = false;
    bool m_importWanted = false;
    QTimer m_exportTimer;
    QTimer m_importTimer;
    QTimer m_rescanTimer;
    QFileSystemWatcher m_watcher;
    std::function<qint64()> m_wallClock;
    QPointer<Syncthing> m_syncthing;
    QList<SyncSkipped> m_skipped;
    bool m_lastImportFailed = false;
};
