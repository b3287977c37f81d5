/*
 * Builds two check boxes and binds each to its own key in the device's defaults; the binding does
 * the reading and storing, so the section has no handlers of its own.
 */
#include "settings/deletesafetysettingssection.h"

#include "forms/settingsbinding.h"

#include <QCheckBox>

DeleteSafetySettingsSection::DeleteSafetySettingsSection(Defaults *defaults, QWidget *parent)
    : FormSection(tr("Deleting"), parent)
    , m_single(new QCheckBox(tr("Ask before deleting one clip"), this))
    , m_bulk(new QCheckBox(tr("Ask before deleting several clips"), this))
{
    // The key also serves as the object name, so renaming a key changes how the check box is
    // looked up as well as where its value is kept.
    m_single->setObjectName(kSingleKey);
    m_bulk->setObjectName(kBulkKey);
    addRow(m_single);
    addRow(m_bulk);
    SettingsBinding::bindSwitch(m_single, defaults, kSingleKey, true);
    SettingsBinding::bindSwitch(m_bulk, defaults, kBulkKey, true);
    setFooter(tr("Switch a question off and Snipvale deletes straight away, with no way back. Deleting also "
                 "removes the clip from your other devices. “Several” covers a selection, Delete All on a "
                 "group, and Clear History. This is per device."));
}

DeleteSafetySettingsSection::~DeleteSafetySettingsSection() = default;
