#pragma once

#include "forms/formsection.h"

#include <QList>
#include <QLocale>
#include <QStringList>

class Defaults;
class QComboBox;
class QLabel;
class QPushButton;
class SyncMonitor;

// "Language": the interface language from the next start on, stored as the application's own
// "AppleLanguages", with a restart offered once the user changed it.
class LanguageSettingsSection : public FormSection
{
    Q_OBJECT
public:
    static inline const QString kLanguagesKey = QStringLiteral("AppleLanguages");

    struct Language
    {
        QString code;
        QString name; // in its own language, never translated
    };
    static const QList<Language> &languages();

    // restart: relaunches the application (the sync monitor's relaunch).
    LanguageSettingsSection(Defaults *defaults, SyncMonitor *restart, QWidget *parent = nullptr);
    ~LanguageSettingsSection() override;

    // The code to preselect: the first of the application's own list, else of the desktop's languages, as far
    // as the table has it ("de-AT" gives "de"); empty for none.
    static QString currentOverride(const Defaults *defaults,
                                   const QStringList &systemLanguages = QLocale::system().uiLanguages());

    QString selection() const { return m_selection; }
    bool isChanged() const { return m_changed; }
    QComboBox *picker() const { return m_picker; }
    QPushButton *restartButton() const { return m_restart; }
    QWidget *restartRow() const { return m_restartRow; }
    // Why the restart did not happen, under the button.
    QLabel *restartError() const { return m_restartError; }

    // After the user picked another entry.
    void applySelection(const QString &code);

private:
    Defaults *m_defaults;
    QString m_selection;
    bool m_changed = false;
    QComboBox *m_picker;
    QWidget *m_restartRow;
    QPushButton *m_restart;
    int m_restartIndex;
    QLabel *m_restartError;
    int m_restartErrorIndex;
};
