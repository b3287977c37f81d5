#pragma once

#include "forms/formsection.h"

#include <QList>

class AccentSwatch;
class QButtonGroup;
class QLabel;
class QToolButton;
class SettingsStore;

// "Appearance": light or dark and the accent colour, both fields of the synced record, applied by the store
// the moment they change.
class AppearanceSettingsSection : public FormSection
{
    Q_OBJECT
public:
    explicit AppearanceSettingsSection(SettingsStore *settings, QWidget *parent = nullptr);
    ~AppearanceSettingsSection() override;

    QList<QToolButton *> themeButtons() const { return m_themes; }
    QList<AccentSwatch *> swatches() const { return m_swatches; }
    QLabel *accentName() const { return m_accentName; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void refresh();

    SettingsStore *m_settings;
    QButtonGroup *m_themeGroup;
    QList<QToolButton *> m_themes;
    QList<AccentSwatch *> m_swatches;
    QLabel *m_accentName;
};
