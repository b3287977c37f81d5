#pragma once

#include "forms/formsection.h"

class QComboBox;
class SettingsStore;

// "Privacy": how secrets and tracking items in copies are treated; fields of the synced record.
class PrivacySettingsSection : public FormSection
{
    Q_OBJECT
public:
    explicit PrivacySettingsSection(SettingsStore *settings, QWidget *parent = nullptr);
    ~PrivacySettingsSection() override;

    QComboBox *lifetimePicker() const { return m_lifetime; }

private:
    QComboBox *m_lifetime;
};
