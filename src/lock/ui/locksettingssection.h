#pragma once

#include <QGroupBox>
#include <QPointer>

class Defaults;
class LockManager;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;

// "Security": the three lock switches, the grace period and Lock Now. A switch changes only after the
// owner has authenticated (at once while the app is unlocked); the grace changes freely. After the app or
// history switch has changed, desktop search is brought in line with the history lock.
class LockSettingsSection : public QGroupBox
{
    Q_OBJECT
public:
    // settings null: the standard ones.
    explicit LockSettingsSection(LockManager *lock, Defaults *settings = nullptr, QWidget *parent = nullptr);
    ~LockSettingsSection() override;

    QCheckBox *appSwitch() const { return m_app; }
    QCheckBox *historySwitch() const { return m_history; }
    QCheckBox *sensitiveSwitch() const { return m_sensitive; }
    QComboBox *gracePicker() const { return m_grace; }
    QPushButton *lockNowButton() const { return m_lockNow; }
    QLabel *footer() const { return m_footer; }

private:
    Defaults *defaults() const;
    void guardedChange(QCheckBox *box, const QString &key);
    void settingChanged(const QString &key);
    void refresh();

    QPointer<LockManager> m_lock;
    Defaults *m_defaults;
    QCheckBox *m_app;
    QCheckBox *m_history;
    QCheckBox *m_sensitive;
    QComboBox *m_grace;
    QPushButton *m_lockNow;
    QLabel *m_footer;
    bool m_appLockSeen;
    bool m_historyLockSeen;
};
