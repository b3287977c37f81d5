#pragma once

#include <QDateTime>
#include <QPointer>
#include <QWidget>

#include <optional>

class ClipService;
class ClipboardMonitor;
class Clock;
class ClockTimer;
class QLabel;

// The one-line footer of the history panel that says whether capture works: monitoring paused, how long ago
// the last copy was captured, or that none has been yet; and for ten minutes after the watchdog restarted
// the monitor, an orange warning that a copy made then may be missing. Redrawn at once when the monitor or
// the clip service publishes, and every 5 s besides while it is on screen; hidden, it keeps no timer running
// and is brought up to date as it comes back. Reads only.
class CaptureStatusLine : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint64 kRefreshMs = 5000;
    static constexpr qint64 kWarningSeconds = 600;

    // clock null: the platform's.
    CaptureStatusLine(ClipboardMonitor *monitor, ClipService *service, Clock *clock = nullptr,
                      QWidget *parent = nullptr);
    ~CaptureStatusLine() override;

    static QString captureStatusText(bool paused, const std::optional<QDateTime> &lastCapture,
                                     const QDateTime &now);
    // None while no restart lies within the last ten minutes (a restart dated in the future included).
    static std::optional<QString> restartWarning(const std::optional<QDateTime> &lastRestart,
                                                 const QDateTime &now);

    QString statusText() const;
    // Empty while hidden.
    QString warningText() const;

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void refresh();

    QPointer<ClipboardMonitor> m_monitor;
    QPointer<ClipService> m_service;
    Clock *m_clock;
    ClockTimer *m_timer;
    QLabel *m_status;
    QWidget *m_warning;
    QLabel *m_warningText;
};
