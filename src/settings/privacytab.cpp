/*
 * Creates the sections of one settings page, hands each the few services it works with and adds
 * them to the form. The sections are children of the page, so Qt deletes them with it and the
 * destructor has nothing to release.
 */
#include "settings/privacytab.h"

#include "lock/ui/locksettingssection.h"
#include "settings/deletesafetysettingssection.h"
#include "settings/excludedappssection.h"
#include "settings/privacysettingssection.h"

PrivacyTab::PrivacyTab(const SettingsServices &services, QWidget *parent)
    : SettingsForm(parent)
    , m_lock(new LockSettingsSection(services.lock, services.defaults, this))
    , m_privacy(new PrivacySettingsSection(services.settings, this))
    , m_delete(new DeleteSafetySettingsSection(services.defaults, this))
    , m_excluded(new ExcludedAppsSection(services.settings, services.workspace, this))
{
    addSection(m_lock);
    addSection(m_privacy);
    addSection(m_delete);
    addSection(m_excluded);
}

PrivacyTab::~PrivacyTab() = default;
