#pragma once

#include "forms/settingsform.h"
#include "forms/settingsservices.h"

class BackupSettingsSection;
class SyncStatusSection;
class SyncSwitchSection;
class SyncthingSection;

// The Sync & Backup page: the sync status, setting up Syncthing, the per-device switch and the backup section.
class SyncTab : public SettingsForm
{
    Q_OBJECT
public:
    explicit SyncTab(const SettingsServices &services, QWidget *parent = nullptr);
    ~SyncTab() override;

    SyncStatusSection *status() const { return m_status; }
    SyncthingSection *syncthing() const { return m_syncthing; }
    SyncSwitchSection *syncSwitch() const { return m_switch; }
    BackupSettingsSection *backup() const { return m_backup; }

private:
    SyncStatusSection *m_status;
    SyncthingSection *m_syncthing;
    SyncSwitchSection *m_switch;
    BackupSettingsSection *m_backup;
};
