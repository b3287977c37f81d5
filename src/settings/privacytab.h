#pragma once

#include "forms/settingsform.h"
#include "forms/settingsservices.h"

class DeleteSafetySettingsSection;
class ExcludedAppsSection;
class LockSettingsSection;
class PrivacySettingsSection;

// The Privacy page: the app lock, sensitive clips and tracking, the delete questions, and the apps whose
// copies are never recorded.
class PrivacyTab : public SettingsForm
{
    Q_OBJECT
public:
    explicit PrivacyTab(const SettingsServices &services, QWidget *parent = nullptr);
    ~PrivacyTab() override;

    LockSettingsSection *lockSection() const { return m_lock; }
    PrivacySettingsSection *privacySection() const { return m_privacy; }
    DeleteSafetySettingsSection *deleteSection() const { return m_delete; }
    ExcludedAppsSection *excludedApps() const { return m_excluded; }

private:
    LockSettingsSection *m_lock;
    PrivacySettingsSection *m_privacy;
    DeleteSafetySettingsSection *m_delete;
    ExcludedAppsSection *m_excluded;
};
