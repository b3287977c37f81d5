/*
 * Creates the four sections, hands each the services it needs and stacks them. The page is their
 * parent, so Qt deletes them with it, and nothing here connects one section to another.
 */
#include "settings/synctab.h"

#include "backup/ui/backupsettingssection.h"
#include "model/syncfolder.h"
#include "model/ui/syncstatussection.h"
#include "settings/syncswitchsection.h"
#include "settings/syncthingsection.h"

SyncTab::SyncTab(const SettingsServices &services, QWidget *parent)
    : SettingsForm(parent)
    , m_status(new SyncStatusSection(services.sync, services.stats, this))
    , m_syncthing(new SyncthingSection(services.syncthing, SyncFolder::defaultRoot(), services.writer,
                                       services.clock, services.openUrl, this))
    , m_switch(new SyncSwitchSection(services.defaults, services.stats, this))
    , m_backup(new BackupSettingsSection(services.backup, services.lock, this))
{
    // The order of these calls sets the order on the page.
    addSection(m_status);
    addSection(m_syncthing);
    addSection(m_switch);
    addSection(m_backup);
}

SyncTab::~SyncTab() = default;
