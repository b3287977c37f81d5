#include "settings/synctab.h"

#include "backup/ui/backupsettingssection.h"
#include "forms/formsection.h"
#include "model/ui/syncstatussection.h"
#include "settings/syncswitchsection.h"

#include <QLabel>

SyncTab::SyncTab(const SettingsServices &services, QWidget *parent)
    : SettingsForm(parent)
    , m_status(new SyncStatusSection(services.sync, services.stats, this))
    , m_switch(new SyncSwitchSection(services.defaults, services.stats, this))
    , m_backup(new BackupSettingsSection(services.backup, services.lock, this))
{
    addSection(m_status);
    addSection(m_switch);
    addSection(m_backup);
    auto *devices = new FormSection(tr("Devices"), this);
    devices->addRow(FormSection::secondaryLabel(
        tr("Install Snipvale on your iPhone and iPad with the same Apple ID. Clips copied on this computer "
           "show up "
           "there, and the other way round. The iOS keyboard and Share sheet use the same history."),
        TextStyle::Callout, devices));
    addSection(devices);
}

SyncTab::~SyncTab() = default;
