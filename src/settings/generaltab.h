#pragma once

#include "forms/settingsform.h"
#include "forms/settingsservices.h"
#include "settings/settingspage.h"

#include <functional>

class ClockTimer;
class HotKeyRecorder;
class QCheckBox;
class QLabel;
class QPushButton;
class SpotlightSettingsSection;
class StatusDot;

// The General page: the three main shortcuts, start-up and the tray icon, banners and sounds, desktop search,
// and a live card of the clipboard monitor with its pause switch.
class GeneralTab : public SettingsForm
{
    Q_OBJECT
public:
    static constexpr qint64 kRedrawMs = 1000;

    GeneralTab(const SettingsServices &services, std::function<void(SettingsPage)> goTo,
               QWidget *parent = nullptr);
    ~GeneralTab() override;

    QCheckBox *loginSwitch() const { return m_login; }
    QLabel *loginError() const { return m_loginError; }
    QCheckBox *menuBarSwitch() const { return m_menuBar; }
    QWidget *noIconWarning() const { return m_noIcon; }
    QPushButton *moreShortcuts() const { return m_more; }
    SpotlightSettingsSection *spotlight() const { return m_spotlight; }
    StatusDot *statusDot() const { return m_dot; }
    QLabel *statusText() const { return m_status; }
    QPushButton *pauseButton() const { return m_pause; }
    QLabel *lastCheck() const { return m_lastCheck; }
    QLabel *lastCapture() const { return m_lastCapture; }
    QLabel *recoveries() const { return m_recoveries; }
    QLabel *lastRestart() const { return m_lastRestart; }
    HotKeyRecorder *recorder(quint32 hotKeyId) const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    QWidget *buildShortcuts();
    QWidget *buildStartup();
    QWidget *buildMonitoring();
    void loginToggled(bool on);
    void refreshIcons();
    void refreshMonitor();
    void redrawTimes();

    SettingsServices m_services;
    std::function<void(SettingsPage)> m_goTo;
    ClockTimer *m_redraw;
    QList<HotKeyRecorder *> m_recorders;
    QPushButton *m_more = nullptr;
    QCheckBox *m_login = nullptr;
    QLabel *m_loginError = nullptr;
    QCheckBox *m_menuBar = nullptr;
    QWidget *m_noIcon = nullptr;
    SpotlightSettingsSection *m_spotlight = nullptr;
    StatusDot *m_dot = nullptr;
    QLabel *m_status = nullptr;
    QPushButton *m_pause = nullptr;
    QLabel *m_lastCheck = nullptr;
    QLabel *m_lastCapture = nullptr;
    QLabel *m_recoveries = nullptr;
    QLabel *m_lastRestart = nullptr;
};

// A time of day as the settings pages show it: the locale's time with seconds, no date.
QString settingsTimeText(const QDateTime &date);
