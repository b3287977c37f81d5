#pragma once

#include "platform/cloudmirror.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class SyncFolderKeyValueStore;

// Whether the store is mirrored to the cloud and how the mirroring is going, as short texts and flags
// for the sync status section.
class SyncMonitor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QString account READ account NOTIFY changed)
    Q_PROPERTY(bool accountOK READ accountOK NOTIFY changed)
    Q_PROPERTY(QString activity READ activity NOTIFY changed)
    Q_PROPERTY(bool syncing READ syncing NOTIFY changed)
public:
    // What the store left behind when it opened.
    struct StoreState
    {
        bool cloudSyncActive = false;
        std::optional<QString> cloudSyncStatusText;
        bool kept = true;
        QString localStoreError;
    };

    SyncMonitor(CloudMirror *mirror, const StoreState &store, QObject *parent = nullptr);

    static SyncMonitor *shared();

    QString account() const { return m_account; }
    bool accountOK() const { return m_accountOK; }
    std::optional<QDateTime> lastSuccess() const { return m_lastSuccess; }
    std::optional<QString> lastError() const { return m_lastError; }
    QString activity() const { return m_activity; }
    bool syncing() const { return m_syncing; }
    // Why this device's settings do not go through the sync folder; empty while they do.
    QString settingsProblem() const { return m_settingsProblem; }
    // The settings travel by a store of their own, with problems of its own that the status shows too.
    void followSettings(SyncFolderKeyValueStore *settings);
    const StoreState &store() const { return m_store; }

    bool isProductionCloudEnvironment() const { return m_production; }
    QString cloudEnvironmentLabel() const;

    void checkAccount();
    void applyEvent(CloudMirrorEvent::Type type, const std::optional<QDateTime> &endDate, bool succeeded,
                    const std::optional<CloudError> &error);
    void applyAccountStatus(CloudAccountStatus status, const std::optional<CloudError> &error);
    static QString errorText(const CloudError &error);

    // Restarts the application: a shell waits one second and starts it again while this one quits. When
    // the shell can't be started this one keeps running and relaunchProblem() says so.
    void relaunchApp();
    // Why the last relaunch did not happen; empty when none failed.
    QString relaunchProblem() const { return m_relaunchProblem; }

    // Run after each successful import from the cloud (the clip service reloads and clears duplicates).
    void setImportHandler(std::function<void()> handler) { m_importHandler = std::move(handler); }
    // Tests replace the process start and the quit.
    using Launcher = std::function<bool(const QString &program, const QStringList &arguments)>;
    void setLauncher(Launcher launcher) { m_launcher = std::move(launcher); }
    void setQuitter(std::function<void()> quitter) { m_quitter = std::move(quitter); }

Q_SIGNALS:
    void changed();

private:
    void handleEvent(const CloudMirrorEvent &event);
    void setSettingsProblem(const QString &text);

    QPointer<CloudMirror> m_mirror;
    StoreState m_store;
    bool m_production = false;
    QString m_account;
    bool m_accountOK = false;
    std::optional<QDateTime> m_lastSuccess;
    std::optional<QString> m_lastError;
    QString m_activity;
    bool m_syncing = false;
    QString m_settingsProblem;
    QString m_relaunchProblem;
    std::function<void()> m_importHandler;
    Launcher m_launcher;
    std::function<void()> m_quitter;
};
