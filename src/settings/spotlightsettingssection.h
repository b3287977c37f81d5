#pragma once

#include "forms/formsection.h"

class ClipService;
class Defaults;
class QCheckBox;
class QPushButton;

// Desktop search: whether clips are offered there, and a rebuild of what is offered. Switching off takes
// every clip out of the index at once; switching on, or the button, rebuilds it at once unless the history
// lock keeps clips out of search, and then the button is disabled.
class SpotlightSettingsSection : public FormSection
{
    Q_OBJECT
public:
    static inline const QString kIndexKey = QStringLiteral("spotlightIndex");

    SpotlightSettingsSection(Defaults *defaults, ClipService *clips, QWidget *parent = nullptr);
    ~SpotlightSettingsSection() override;

    QCheckBox *indexSwitch() const { return m_switch; }
    QPushButton *rebuildButton() const { return m_rebuild; }
    bool isRebuilt() const { return m_rebuilt; }

    // After the user changed the switch, with its new value.
    void indexingToggled(bool on);
    void rebuildIndex();

private:
    void refresh();

    Defaults *m_defaults;
    ClipService *m_clips;
    QCheckBox *m_switch;
    QPushButton *m_rebuild;
    int m_rebuildRow;
    bool m_rebuilt = false;
};
