/*
 * Declares the section with the two delete questions, together with the keys under which their
 * answers are kept.
 */
#pragma once

#include "forms/formsection.h"

class Defaults;
class QCheckBox;

// "Deleting": whether deleting one clip, or several, asks first. Per device.
class DeleteSafetySettingsSection : public FormSection
{
    Q_OBJECT
public:
    // Inline, so all source files including this header share one string and no separate
    // definition is needed.
    static inline const QString kSingleKey = QStringLiteral("confirmDeleteSingle");
    static inline const QString kBulkKey = QStringLiteral("confirmDeleteBulk");

    explicit DeleteSafetySettingsSection(Defaults *defaults, QWidget *parent = nullptr);
    ~DeleteSafetySettingsSection() override;

    QCheckBox *singleSwitch() const { return m_single; }
    QCheckBox *bulkSwitch() const { return m_bulk; }

private:
    QCheckBox *m_single;
    QCheckBox *m_bulk;
};
