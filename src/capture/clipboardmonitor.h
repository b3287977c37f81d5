#pragma once

#include "clips/capturedclip.h"
#include "clips/ingestresult.h"
#include "model/syncedprefs.h"
#include "platform/workspace.h"

#include <QDateTime>
#include <QFuture>
#include <QObject>
#include <QPointer>

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>

class Clock;
class ClockTimer;
class Defaults;
class Pasteboard;
class PasteboardWriter;
class QThread;
class SessionEvents;
class SettingsStore;
class Workspace;

// Watches the clipboard and turns every change made by another application into a captured clip for the
// clip service. It polls at once when the backend reports a change. A backend that reports every change
// (X11, through XFixes) is never polled, so an idle desktop never wakes the process. Any other is polled
// as well (first after 200 ms, then every 350 ms), and a watchdog on a thread of its own restarts the poll
// timer when the heartbeat that every poll writes has gone quiet for more than 3 s, except while the
// machine sleeps and for 10 s after it woke; without a poll timer there is nothing that could stall, and
// no watchdog runs. Captures run one after another; each reads the clipboard as its first step,
// without waiting on the owner, and a capture still waiting for its turn when a newer change comes is
// replaced by the newer one, since it would read the same content. Main thread, but for the watchdog's
// first test.
class ClipboardMonitor : public QObject
{
    Q_OBJECT
    Q_PROPERTY(bool isRunning READ isRunning NOTIFY runningChanged)
    Q_PROPERTY(bool isPaused READ isPaused WRITE setPaused NOTIFY pausedChanged)
    Q_PROPERTY(int restarts READ restarts NOTIFY restartsChanged)
    Q_PROPERTY(QDateTime lastRestartAt READ lastRestartAtValue NOTIFY restartsChanged)
public:
    static constexpr qint64 kFirstPollMs = 200;
    static constexpr qint64 kPollMs = 350;
    static constexpr qint64 kFirstWatchdogMs = 5000;
    static constexpr qint64 kWatchdogMs = 4000;
    static constexpr double kStallSeconds = 3.0;
    static constexpr double kWakeGraceSeconds = 10.0;

    using Ingest = std::function<QFuture<std::optional<IngestResult>>(const CapturedClip &)>;

    struct Options
    {
        Pasteboard *pasteboard = nullptr;
        Workspace *workspace = nullptr;
        SessionEvents *sessionEvents = nullptr;
        Clock *clock = nullptr;
        SettingsStore *settings = nullptr;
        Defaults *defaults = nullptr;
        // Null members take the shared services: ClipService::ingest, PasteboardWriter, FeedbackCenter's
        // didCopy, PasteStack::add and the screen message.
        Ingest ingest;
        PasteboardWriter *writer = nullptr;
        std::function<void(const ClipItem &)> didCopy;
        std::function<void(const ClipItem &)> addToQueue;
        std::function<void(const QString &text, const QString &symbol)> showMessage;
        // Seconds that never run backwards; by default the steady clock, or the fake clock's time in tests.
        std::function<double()> uptime;
    };

    // Shared between the poll and the watchdog thread; every field is read and written under the lock.
    struct Heartbeat
    {
        std::mutex lock;
        double last = 0;
        bool sleeping = false;
        std::optional<double> woke;
    };

    explicit ClipboardMonitor(const Options &options, QObject *parent = nullptr);
    ~ClipboardMonitor() override;

    static ClipboardMonitor *shared();
    static void setShared(ClipboardMonitor *monitor);

    void start();
    void setPaused(bool paused);
    void markOwnChange();
    void tick();
    bool isStalled() const;
    // Whether a copy made while this application is in front is left alone: its desktop-file id is in
    // the list, or, for an application without one, its window class.
    static bool isIgnored(const QStringList &ignored, const std::optional<RunningApp> &app);

    bool isRunning() const { return m_isRunning; }
    bool isPaused() const { return m_isPaused; }
    int restarts() const { return m_restarts; }
    std::optional<QDateTime> lastRestartAt() const { return m_lastRestartAt; }
    QDateTime lastRestartAtValue() const { return m_lastRestartAt.value_or(QDateTime()); }
    // When the monitor last knew the clipboard's state: the latest poll, or now while every change is
    // reported to it.
    QDateTime lastTick() const;
    // Whether the monitor waits for the backend's reports alone, without a poll timer or a watchdog.
    bool isEventDriven() const { return m_eventDriven; }
    qint64 lastChangeCount() const { return m_lastChangeCount; }
    qint64 ownChangeCount() const { return m_ownChangeCount; }
    // Captures queued or running.
    int pendingCaptures() const { return int(m_jobs.size()); }
    Heartbeat &heartbeat() const { return *m_heartbeat; }
    // The poll timer now running, null while event-driven; a test stops it to play a stalled run loop.
    ClockTimer *pollTimer() const { return m_timer; }
    bool isWatchdogRunning() const { return m_watchdogHost != nullptr; }

Q_SIGNALS:
    void runningChanged();
    void pausedChanged(bool paused);
    void restartsChanged();
    // One capture has ended, stored or not.
    void captureFinished(const std::optional<ClipItem> &stored);

private:
    struct Job
    {
        CapturedClip clip;
        qint64 changeCount = 0;
        // The application in front, and the settings, when the change was seen.
        std::optional<RunningApp> front;
        SyncedPrefs prefs;
    };

    void startPollTimer();
    void startWatchdog();
    void stopWatchdog();
    void restartIfStalled();
    void handleSleep();
    void handleWake();
    void capture(qint64 changeCount);
    void runNextJob();
    void snapshotRead(std::optional<CapturedClip> clip);
    void readPicture();
    void ingestJob();
    void endJob(const std::optional<ClipItem> &stored);
    void finishCapture(const ClipItem &item, const std::optional<QString> &rewrittenText, qint64 changeCount);
    void showFilesTooLarge(qint64 limit);
    double uptime() const;

    Options m_options;
    std::shared_ptr<Heartbeat> m_heartbeat = std::make_shared<Heartbeat>();
    ClockTimer *m_timer = nullptr;
    QThread *m_watchdogThread = nullptr;
    QObject *m_watchdogHost = nullptr;
    bool m_isRunning = false;
    bool m_eventDriven = false;
    bool m_isPaused = false;
    int m_restarts = 0;
    std::optional<QDateTime> m_lastRestartAt;
    QDateTime m_lastTick;
    qint64 m_lastChangeCount = 0;
    qint64 m_ownChangeCount = -1;
    std::deque<Job> m_jobs;
    bool m_jobRunning = false;
};
