#pragma once

#include "forms/settingsform.h"
#include "forms/settingsservices.h"

class BackupSettingsSection;
class SyncStatusSection;
class SyncSwitchSection;

// The iCloud & Backup page: the sync status and switch, the backup section, and a note on the other devices.
class SyncTab : public SettingsForm
{
    Q_OBJECT
public:
    explicit SyncTab(const SettingsServices &services, QWidget *parent = nullptr);
    ~SyncTab() override;

    SyncStatusSection *status() const { return m_status; }
    SyncSwitchSection *syncSwitch() const { return m_switch; }
    BackupSettingsSection *backup() const { return m_backup; }

private:
    SyncStatusSection *m_status;
    SyncSwitchSection *m_switch;
    BackupSettingsSection *m_backup;
};
