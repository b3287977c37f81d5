#pragma once

#include <QGroupBox>
#include <QPointer>

class QCheckBox;
class QComboBox;
class QFormLayout;
class QLabel;
class QPushButton;
class UpdateManager;

// The running version, the last check, the automatic-check switches, the update channel and a button that
// checks now. Everything shown comes from the update manager; the section keeps no state of its own.
class UpdateSettingsSection : public QGroupBox
{
    Q_OBJECT
public:
    explicit UpdateSettingsSection(UpdateManager *updates, QWidget *parent = nullptr);
    ~UpdateSettingsSection() override;

    // "2.1 (build 57)"; an empty part shows as "?".
    static QString versionText(const QString &shortVersion, const QString &build);
    // Whether the running version is a beta ("2.0 Beta 3", "2.0-beta.1"), by its letters in any case.
    static bool isBetaVersion(const QString &shortVersion);

private:
    void refresh();

    QPointer<UpdateManager> m_updates;
    QFormLayout *m_form = nullptr;
    QLabel *m_version = nullptr;
    QLabel *m_lastChecked = nullptr;
    QCheckBox *m_autoCheck = nullptr;
    QCheckBox *m_autoDownload = nullptr;
    QComboBox *m_channel = nullptr;
    QLabel *m_note = nullptr;
    QPushButton *m_check = nullptr;
};

// The running version and build, from the build.
QString appShortVersion();
QString appBuildNumber();
