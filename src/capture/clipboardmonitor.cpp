/*
 * Clipboard changes become stored clips through a queue of jobs. tick compares the backend's
 * change count with the last one handled, and capture queues a job with the front application and
 * settings of that moment. The job at the head then passes through snapshotRead, an optional file
 * size check, readPicture and ingestJob. These steps may finish later and find their job again as
 * m_jobs.front(), so each way out must reach endJob exactly once: it pops the job and starts the
 * next. Beside this, a watchdog reads the locked heartbeat that tick writes and asks for a new
 * poll timer when it goes quiet.
 */
#include "capture/clipboardmonitor.h"

#include "capture/capturelimits.h"
#include "capture/feedbackcenter.h"
#include "capture/pasteboardreader.h"
#include "capture/pasteboardwriter.h"
#include "capture/pastestack.h"
#include "capture/screenmessage.h"
#include "clips/clipservice.h"
#include "clips/screenshotdetection.h"
#include "model/defaults.h"
#include "model/settingsstore.h"
#include "platform/background.h"
#include "platform/clock.h"
#include "platform/pasteboard.h"
#include "platform/platformlayers.h"
#include "platform/sessionevents.h"
#include "platform/sounds.h"
#include "platform/workspace.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QThread>
#include <QThreadPool>
#include <QtConcurrent>

#include <chrono>

namespace {
// Set by shared() or setShared(); the destructor clears it when it points at the dying monitor, so
// a later shared() builds a new one instead of returning a dangling pointer.
ClipboardMonitor *g_shared = nullptr;

// Size checks touch the disk and may be slow, so they get two threads of their own instead of
// occupying the global pool. The pool is never deleted, because a QThreadPool's destructor waits
// for its running tasks and could hold up the exit.
QThreadPool *sizeCheckPool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(2);
        return p;
    }();
    return pool;
}
} // namespace

ClipboardMonitor::ClipboardMonitor(const Options &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
{
    if (!m_options.pasteboard)
        m_options.pasteboard = PlatformLayers::pasteboard();
    if (!m_options.clock)
        m_options.clock = PlatformLayers::clock();
    if (!m_options.uptime) {
        // Heartbeat ages need a clock that wall-time changes can't move, hence the steady clock.
        // With an injected clock the uptime must come from that same clock, or advancing it would
        // fire the timers without ageing the heartbeat.
        Clock *clock = m_options.clock;
        if (clock == Clock::system()) {
            m_options.uptime = [] {
                return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
                    .count();
            };
        } else {
            m_options.uptime = [clock] {
                return clock->now().toMSecsSinceEpoch() / 1000.0;
            };
        }
    }
    // Construction counts as the first beat. Left at 0, the heartbeat would look as old as the
    // uptime itself, and the first check would report a stall.
    m_heartbeat->last = uptime();
    m_lastTick = m_options.clock->now();
    // Whatever is on the clipboard at start is not captured.
    m_lastChangeCount = m_options.pasteboard->changeCount();
}

ClipboardMonitor::~ClipboardMonitor()
{
    if (g_shared == this)
        g_shared = nullptr;
    // Done while the monitor is still whole: the watchdog's timer tests its pointer to the monitor
    // on another thread, which must not overlap with the destruction.
    stopWatchdog();
}

ClipboardMonitor *ClipboardMonitor::shared()
{
    // This only builds the monitor; nothing is watched until start() is called.
    if (!g_shared) {
        Options options;
        options.workspace = PlatformLayers::workspace();
        options.sessionEvents = PlatformLayers::sessionEvents();
        options.settings = SettingsStore::shared();
        options.defaults = Defaults::standard();
        g_shared = new ClipboardMonitor(options);
    }
    return g_shared;
}

// The monitor set before is not deleted here. After a null, the next shared() creates a default
// one.
void ClipboardMonitor::setShared(ClipboardMonitor *monitor)
{
    g_shared = monitor;
}

double ClipboardMonitor::uptime() const
{
    return m_options.uptime();
}

void ClipboardMonitor::start()
{
    // A second pass would connect every signal again, so that each change would run tick twice.
    if (m_isRunning)
        return;
    m_eventDriven = m_options.pasteboard->reportsEveryChange();
    if (!m_eventDriven) {
        startPollTimer();
        startWatchdog();
    }
    // Queued: a write of ours announces its change before the writer has recorded it as its own.
    connect(m_options.pasteboard, &Pasteboard::changed, this, &ClipboardMonitor::tick, Qt::QueuedConnection);
    if (SessionEvents *events = m_options.sessionEvents) {
        connect(events, &SessionEvents::aboutToSleep, this, &ClipboardMonitor::handleSleep);
        // One wake-up may arrive through several of these signals. That does no harm: handleWake
        // then just renews the grace time and the poll timer.
        connect(events, &SessionEvents::wokeUp, this, &ClipboardMonitor::handleWake);
        connect(events, &SessionEvents::screensWoke, this, &ClipboardMonitor::handleWake);
        connect(events, &SessionEvents::sessionBecameActive, this, &ClipboardMonitor::handleWake);
    }
    if (auto *gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
        // Coming to the front is one more chance to notice a change. If there is none, tick stops
        // at its count comparison.
        connect(gui, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
            if (state == Qt::ApplicationActive)
                QMetaObject::invokeMethod(this, &ClipboardMonitor::tick, Qt::QueuedConnection);
        });
    }
    m_isRunning = true;
    Q_EMIT runningChanged();
}

// Also used to replace a timer that has gone quiet, so it builds a new one instead of restarting
// the old. It deletes the current timer and therefore must not be called from that timer's own
// timeout.
void ClipboardMonitor::startPollTimer()
{
    delete m_timer;
    m_timer = m_options.clock->createTimer(this);
    m_timer->setSingleShot(false);
    connect(m_timer, &ClockTimer::timeout, this, [this] {
        // The first timeout switches to the longer interval, giving polls at about 200, 550 and
        // 900 ms. The mark sits on the timer itself, so a replacement begins with the short wait
        // again.
        if (m_timer->property("firstFired").toBool() == false) {
            m_timer->setProperty("firstFired", true);
            m_timer->stop();
            m_timer->start(kPollMs);
        }
        tick();
    });
    m_timer->start(kFirstPollMs);
}

// Must not run on the watchdog thread, where the blocking call would deadlock. The host has to go
// before quit(), since a call queued to a finished event loop would never run and the caller would
// wait for ever.
void ClipboardMonitor::stopWatchdog()
{
    if (m_watchdogThread) {
        // The timer lives on the watchdog thread and is deleted there.
        QMetaObject::invokeMethod(
            m_watchdogHost, [host = m_watchdogHost] { delete host; }, Qt::BlockingQueuedConnection);
        m_watchdogThread->quit();
        m_watchdogThread->wait();
        delete m_watchdogThread;
        m_watchdogThread = nullptr;
    } else {
        delete m_watchdogHost;
    }
    m_watchdogHost = nullptr;
}

void ClipboardMonitor::startWatchdog()
{
    stopWatchdog();
    m_watchdogHost = new QObject;
    // The timer's code gets copies of what it needs, and the shared pointer keeps the heartbeat
    // alive, so the watchdog thread reads none of the monitor's members.
    std::shared_ptr<Heartbeat> heartbeat = m_heartbeat;
    const auto uptimeSource = m_options.uptime;
    Clock *clock = m_options.clock;
    QPointer<ClipboardMonitor> self(this);
    // Only the heartbeat is read on the watchdog thread; the restart itself runs on the main thread.
    auto arm = [host = m_watchdogHost, clock, heartbeat, uptimeSource, self] {
        ClockTimer *timer = clock->createTimer(host);
        timer->setSingleShot(true);
        QObject::connect(timer, &ClockTimer::timeout, host, [timer, heartbeat, uptimeSource, self] {
            // Armed again before the test, so checks come at about 5, 9 and 13 s whatever each one
            // finds.
            timer->start(kWatchdogMs);
            const double now = uptimeSource();
            bool stalled;
            {
                std::lock_guard guard(heartbeat->lock);
                // With a wake at 100 s and no beat since, a check at 105 s sees 5 s of silence but
                // is within the grace time; one at 110 s reports a stall.
                stalled = !heartbeat->sleeping && now - heartbeat->last > kStallSeconds &&
                    (!heartbeat->woke || now - *heartbeat->woke >= kWakeGraceSeconds);
            }
            if (stalled && self)
                QMetaObject::invokeMethod(self.data(), &ClipboardMonitor::restartIfStalled,
                                          Qt::QueuedConnection);
        });
        timer->start(kFirstWatchdogMs);
    };
    if (clock != Clock::system()) {
        // An injected clock fires its timers where the test advances it; a thread would add nothing.
        arm();
        return;
    }
    m_watchdogThread = new QThread;
    m_watchdogThread->setObjectName(QStringLiteral("snipvale.watchdog"));
    m_watchdogHost->moveToThread(m_watchdogThread);
    m_watchdogThread->start(QThread::LowPriority);
    // The timer is created and started by arm, which has to run on the thread its parent, the
    // host, now belongs to.
    QMetaObject::invokeMethod(m_watchdogHost, arm, Qt::QueuedConnection);
}

QDateTime ClipboardMonitor::lastTick() const
{
    return m_eventDriven ? m_options.clock->now() : m_lastTick;
}

bool ClipboardMonitor::isStalled() const
{
    // Without polling the heartbeat only moves when something changes, so its age says nothing.
    // The test below must stay in step with the watchdog's, or restarts requested there are
    // dropped here.
    if (m_eventDriven)
        return false;
    const double now = uptime();
    std::lock_guard guard(m_heartbeat->lock);
    return !m_heartbeat->sleeping && now - m_heartbeat->last > kStallSeconds &&
        (!m_heartbeat->woke || now - *m_heartbeat->woke >= kWakeGraceSeconds);
}

void ClipboardMonitor::restartIfStalled()
{
    // The test is repeated because this call was queued. A blocked main thread can collect several
    // of them; the first one's tick refreshes the heartbeat and the rest return here.
    if (!isStalled())
        return;
    ++m_restarts;
    m_lastRestartAt = m_options.clock->now();
    Q_EMIT restartsChanged();
    startPollTimer();
    tick();
}

void ClipboardMonitor::handleSleep()
{
    std::lock_guard guard(m_heartbeat->lock);
    m_heartbeat->sleeping = true;
}

void ClipboardMonitor::handleWake()
{
    {
        // The wake counts as a beat, so the time asleep is not taken for silence. The block
        // releases the lock before tick, which takes the same non-recursive mutex.
        const double now = uptime();
        std::lock_guard guard(m_heartbeat->lock);
        m_heartbeat->sleeping = false;
        m_heartbeat->woke = now;
        m_heartbeat->last = now;
    }
    if (!m_eventDriven)
        startPollTimer();
    tick();
}

// Pausing stops neither the polling nor a capture already queued; tick goes on taking over the
// counts without capturing.
void ClipboardMonitor::setPaused(bool paused)
{
    if (m_isPaused == paused)
        return;
    m_isPaused = paused;
    // Whatever was copied while paused stays consumed.
    if (!paused)
        m_lastChangeCount = m_options.pasteboard->changeCount();
    Q_EMIT pausedChanged(paused);
}

// To be called after a write of ours and before the next tick. If the count goes from 7 to 8 by
// our write, both fields become 8 and tick sees nothing new; a later copy elsewhere makes 9 and is
// captured.
void ClipboardMonitor::markOwnChange()
{
    const qint64 count = m_options.pasteboard->changeCount();
    m_ownChangeCount = count;
    m_lastChangeCount = count;
}

void ClipboardMonitor::tick()
{
    {
        const double now = uptime();
        std::lock_guard guard(m_heartbeat->lock);
        // Written before any early return, so that an unchanged clipboard still proves that the
        // poll is alive.
        m_heartbeat->last = now;
    }
    m_lastTick = m_options.clock->now();
    const qint64 count = m_options.pasteboard->changeCount();
    if (count == m_lastChangeCount)
        return;
    // Consumed before the tests below, so a change skipped as our own or while paused is not
    // looked at again. Several changes between two ticks, say 7 to 10, give one capture.
    m_lastChangeCount = count;
    if (count == m_ownChangeCount)
        return;
    if (m_isPaused)
        return;
    capture(count);
}

bool ClipboardMonitor::isIgnored(const QStringList &ignored, const std::optional<RunningApp> &app)
{
    // An unknown application is never ignored. For a known one the id must match exactly; the
    // window classes are tried also when it has an id that is not listed.
    if (!app)
        return false;
    if (!app->bundleId.isEmpty() && ignored.contains(app->bundleId))
        return true;
    // An application without a desktop entry (an AppImage, a tarball) is known by its window class alone;
    // classes are spelled in either case ("KeePassXC", "keepassxc").
    return std::any_of(app->windowClass.cbegin(), app->windowClass.cend(), [&](const QString &name) {
        return !name.isEmpty() && ignored.contains(name, Qt::CaseInsensitive);
    });
}

void ClipboardMonitor::capture(qint64 changeCount)
{
    // Taken now, not when the job runs, because the user may have switched to another application
    // by then.
    std::optional<RunningApp> front = m_options.workspace ? m_options.workspace->frontmostApp()
                                                          : std::nullopt;
    SyncedPrefs prefs = m_options.settings ? m_options.settings->prefs() : SyncedPrefs();
    if (isIgnored(prefs.ignoredBundleIDs, front))
        return;
    // A capture that has not begun to read would read just what this one reads: this one replaces it.
    while (m_jobs.size() > (m_jobRunning ? 1u : 0u))
        m_jobs.pop_back();
    // At most two jobs remain: with A running and B waiting, a new C removes B and leaves A and C.
    // The removed job emits no captureFinished.
    m_jobs.push_back({CapturedClip(), changeCount, std::move(front), std::move(prefs)});
    if (!m_jobRunning)
        runNextJob();
}

void ClipboardMonitor::runNextJob()
{
    if (m_jobRunning || m_jobs.empty())
        return;
    m_jobRunning = true;
    const Job &job = m_jobs.front();
    PasteboardReader::readPasteboardSnapshot(
        m_options.pasteboard, job.prefs, CaptureLimits::maxFileBytes(m_options.defaults), this,
        [this](std::optional<CapturedClip> clip) { snapshotRead(std::move(clip)); });
}

void ClipboardMonitor::snapshotRead(std::optional<CapturedClip> clip)
{
    // This reference stays valid while newer captures come and go at the back of the deque; only
    // endJob's pop_front ends it.
    Job &job = m_jobs.front();
    // The clipboard moved on while it was read: the newer change has a capture of its own.
    if (!clip || m_options.pasteboard->changeCount() != job.changeCount) {
        endJob(std::nullopt);
        return;
    }
    const QString bundleId = job.front ? job.front->bundleId : QString();
    // Name and id are filled in together, so that they never describe two different applications.
    // The screenshot test below relies on this step: a name still empty means that no source is
    // known.
    if (clip->sourceApp.isEmpty()) {
        clip->sourceApp = job.front ? job.front->name : QString();
        clip->sourceBundleID = bundleId;
    }
    if (clip->kind == ClipKind::Image &&
        (ScreenshotDetection::isScreenshotToolApp(bundleId) || clip->sourceApp.isEmpty()))
        clip->isScreenshot = true;
    job.clip = std::move(*clip);
    const std::optional<qint64> limit = CaptureLimits::maxFileBytes(m_options.defaults);
    if (job.clip.sizeCheckURLs && limit) {
        // The worker thread gets copies, since the job belongs to the main thread.
        const QList<QUrl> urls = *job.clip.sizeCheckURLs;
        const qint64 bytes = *limit;
        const QFuture<bool> check = futureInBackground(
            sizeCheckPool(), [urls, bytes] { return CaptureLimits::filesExceedSizeLimit(urls, bytes); });
        whenFinished(this, check, [this, bytes](const QFuture<bool> &checked) {
            // A check that ended without an answer drops the capture, so files of unknown size are
            // not stored.
            if (checked.resultCount() == 0) {
                endJob(std::nullopt);
                return;
            }
            if (checked.result()) {
                showFilesTooLarge(bytes);
                endJob(std::nullopt);
                return;
            }
            readPicture();
        });
        return;
    }
    readPicture();
}

void ClipboardMonitor::readPicture()
{
    Job &job = m_jobs.front();
    if (!job.clip.readImageLater) {
        ingestJob();
        return;
    }
    PasteboardReader::readPasteboardImage(
        m_options.pasteboard, CaptureLimits::maxImageBytes(m_options.defaults), this,
        [this](std::optional<PasteboardReader::PictureData> picture) {
            Job &current = m_jobs.front();
            // The picture is read in a second step, so the count is tested once more; otherwise a
            // newer copy's picture could be joined to this job's details.
            if (!picture || m_options.pasteboard->changeCount() != current.changeCount) {
                endJob(std::nullopt);
                return;
            }
            current.clip.imageData = picture->data;
            current.clip.imageIsTIFF = picture->isTIFF;
            ingestJob();
        });
}

void ClipboardMonitor::ingestJob()
{
    Job &job = m_jobs.front();
    QFuture<std::optional<IngestResult>> future = m_options.ingest ? m_options.ingest(job.clip)
                                                                   : ClipService::shared()->ingest(job.clip);
    const qint64 count = job.changeCount;
    // The write can finish after this monitor is gone (a capture still being written as the app quits).
    whenFinished(this, future, [this, count](const QFuture<std::optional<IngestResult>> &done) {
        const std::optional<IngestResult> result = done.resultCount() > 0 ? done.result() : std::nullopt;
        if (!result) {
            endJob(std::nullopt);
            return;
        }
        // The job stays at the head until its write is done and these follow-ups have run, so the
        // next capture can't overtake it.
        finishCapture(result->item, result->rewrittenText, count);
        endJob(result->item);
    });
}

void ClipboardMonitor::endJob(const std::optional<ClipItem> &stored)
{
    // Popped and cleared before the signal, so a slot may start a capture itself; runNextJob then
    // finds one running and returns.
    m_jobs.pop_front();
    m_jobRunning = false;
    Q_EMIT captureFinished(stored);
    runNextJob();
}

void ClipboardMonitor::finishCapture(const ClipItem &item, const std::optional<QString> &rewrittenText,
                                     qint64 changeCount)
{
    // The write may have taken a while. If the capture was of change 12 and the count is now 13,
    // putting the text back would overwrite the newer copy.
    if (rewrittenText && m_options.pasteboard->changeCount() == changeCount) {
        PasteboardWriter *writer = m_options.writer ? m_options.writer : PasteboardWriter::shared();
        // A sensitive clip's text goes back concealed, with the wipe, like every other write of it.
        writer->writePlainString(*rewrittenText, item.isSensitive);
    }
    if (m_options.didCopy)
        m_options.didCopy(item);
    else if (FeedbackCenter *feedback = FeedbackCenter::shared())
        feedback->didCopy(item);
    if (m_options.addToQueue)
        m_options.addToQueue(item);
    else
        PasteStack::shared()->add(item);
}

void ClipboardMonitor::showFilesTooLarge(qint64 limit)
{
    // The limit arrives in bytes and is cut to whole units of 1024 × 1024, so 52428800 is passed
    // on as 50.
    const QString text =
        tr("Not saved: files over %1").arg(CaptureLimits::sizeLimitLabel(limit / (1024 * 1024)));
    const QString symbol = QStringLiteral("arrow.down.circle.dotted");
    if (m_options.showMessage)
        m_options.showMessage(text, symbol);
    else
        showHUD(text, symbol);
}
