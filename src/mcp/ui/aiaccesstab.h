#pragma once

#include "forms/settingsform.h"
#include "forms/settingsservices.h"

#include <QStringList>

#include <optional>

class FormSection;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QVBoxLayout;
class StatusDot;

// The AI Access page: switches the read-only AI access on or off (asking the owner first while a lock is
// on), limits what AI apps may see, copies the set-up texts an AI app needs, lists the apps allowed so far
// and the recent requests. The server's own work is the service's; the page writes its settings and shows
// its published state.
class AIAccessTab : public SettingsForm
{
    Q_OBJECT
public:
    static constexpr qint64 kCopiedMs = 2000;

    explicit AIAccessTab(const SettingsServices &services, QWidget *parent = nullptr);
    ~AIAccessTab() override;

    // The command an AI app starts: this executable.
    static QString executablePath();
    // The configuration file text for the executable at path, valid JSON for any path.
    static QString configurationText(const QString &path);
    // The one-line command, the path a single shell word.
    static QString commandText(const QString &path);
    static QString statusText(bool running, int connections);

    // The switch's setter: asks the owner first while the history lock or the sensitive-clip check is on.
    void setAccessEnabled(bool on);
    void copyText(const QString &text, const QString &title);
    void removeAllowed(const QString &entry);

    QCheckBox *enableSwitch() const { return m_enable; }
    QLabel *status() const { return m_status; }
    QLabel *lastError() const { return m_error; }
    FormSection *alwaysTrue() const { return m_alwaysTrue; }
    QComboBox *daysPicker() const { return m_days; }
    QCheckBox *askSwitch() const { return m_ask; }
    // The copy button of a set-up row, by the row's title.
    QPushButton *copyButton(const QString &title) const;
    QStringList allowed() const { return m_allowed; }
    std::optional<QString> copied() const { return m_copied; }
    // The texts of the allowed rows and of the activity rows ("client: tool"), as shown.
    QStringList allowedTexts() const;
    QStringList activityTexts() const;
    QPushButton *clearActivityButton() const { return m_clearActivity; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct SetupRow
    {
        QString title;
        QString hint;
        QString text;
    };
    QList<SetupRow> setupRows() const;
    FormSection *buildAccess();
    FormSection *buildAlwaysTrue();
    FormSection *buildLimits();
    FormSection *buildConnect();
    FormSection *buildAllowed();
    FormSection *buildActivity();
    void applyEnabled(bool on);
    void readAllowed();
    void refreshStatus();
    void refreshCopyButtons();
    void rebuildAllowed();
    void rebuildActivity();

    SettingsServices m_services;
    QStringList m_allowed;
    std::optional<QString> m_copied;
    QCheckBox *m_enable = nullptr;
    StatusDot *m_dot = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_error = nullptr;
    FormSection *m_alwaysTrue = nullptr;
    QComboBox *m_days = nullptr;
    QCheckBox *m_ask = nullptr;
    QList<QPushButton *> m_copyButtons;
    QWidget *m_allowedRows = nullptr;
    QLabel *m_noneAllowed = nullptr;
    QWidget *m_activityRows = nullptr;
    QLabel *m_noActivity = nullptr;
    QPushButton *m_clearActivity = nullptr;
};
