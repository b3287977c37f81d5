#pragma once

#include <QGroupBox>
#include <QPointer>

class QLabel;
class QProgressBar;
class QPushButton;
class QWidget;
class LibraryStats;
class SyncMonitor;

// The settings section that tells the user whether the clips are mirrored and kept, and how syncing goes.
class SyncStatusSection : public QGroupBox
{
    Q_OBJECT
public:
    explicit SyncStatusSection(SyncMonitor *monitor, QWidget *parent = nullptr);
    // Shows the statistics' total as the clips on this device, following its changes.
    SyncStatusSection(SyncMonitor *monitor, LibraryStats *stats, QWidget *parent = nullptr);

    // The total of the shared library statistics.
    void setClipCount(qint64 count);

    QColor statusDotColor() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void refresh();

    QPointer<SyncMonitor> m_monitor;
    qint64 m_clipCount = 0;
    QLabel *m_noCloud;
    QLabel *m_notKept;
    QWidget *m_dot;
    QLabel *m_activity;
    QProgressBar *m_spinner;
    QLabel *m_account;
    QLabel *m_database;
    QLabel *m_lastSuccessLabel;
    QLabel *m_lastSuccess;
    QLabel *m_clips;
    QLabel *m_error;
    QLabel *m_settingsProblem;
    QPushButton *m_restart;
};
