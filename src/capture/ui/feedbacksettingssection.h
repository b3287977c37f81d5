#pragma once

#include "platform/notifier.h"

#include <QGroupBox>
#include <QPointer>

#include <functional>

class Defaults;
class FeedbackCenter;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QToolButton;

// The settings section for copy and paste banners and sounds. The six settings are read and written
// directly in the defaults, so a change applies at the next copy or paste. The notification permission is
// asked again whenever a banner switch is turned on, and re-read each time the section is shown.
class FeedbackSettingsSection : public QGroupBox
{
    Q_OBJECT
public:
    FeedbackSettingsSection(FeedbackCenter *center, Defaults *defaults, QWidget *parent = nullptr);
    ~FeedbackSettingsSection() override;

    Notifier::AuthorizationStatus status() const { return m_status; }

    // Opens the desktop's notification settings; wired by the application shell, nothing until then.
    static void setNotificationSettingsOpener(std::function<void()> opener);

    // One row for a picker: the text as it stands, tagged with itself.
    static void addTaggedTextRow(QComboBox *picker, const QString &text);

protected:
    void showEvent(QShowEvent *event) override;

private:
    struct SoundRow
    {
        QWidget *row = nullptr;
        QComboBox *picker = nullptr;
        QToolButton *play = nullptr;
        QString key;
    };

    void requestPermission(const QString &key, bool on);
    void refreshStatus();
    void updateRows();
    SoundRow makeSoundRow(const QString &label, const QString &key, const QString &fallback);
    void syncPicker(const SoundRow &row, const QString &fallback);

    QPointer<FeedbackCenter> m_center;
    Defaults *m_defaults;
    Notifier::AuthorizationStatus m_status = Notifier::AuthorizationStatus::NotDetermined;
    QCheckBox *m_notifyCopy;
    QCheckBox *m_notifyPaste;
    QWidget *m_warning;
    QPushButton *m_openSettings;
    QPushButton *m_test;
    QCheckBox *m_soundCopy;
    SoundRow m_copyRow;
    QCheckBox *m_soundPaste;
    SoundRow m_pasteRow;
};
