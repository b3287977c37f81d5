/*
 * Sets up the services one test needs, registers them as the process-wide shared instances and
 * withdraws them again on destruction. Because that registration is global, only one fixture can
 * be in use at a time. Construction goes from the settings and clock up to the services that take
 * pointers to them, and the destructor first lets background work finish. The free functions below
 * make test pictures and wait for results while the event loop keeps running.
 */
#pragma once

// The shared services the clip views read, each of the test's own: settings, a store with its clip service,
// the lock with an owner check the test answers, the toast line, a clipboard and a desktop, on a fake clock.

#include "capture/clipactions.h"
#include "capture/pasteboardwriter.h"
#include "capture/toastcenter.h"
#include "clips/clipservice.h"
#include "clips/spotlightindex.h"
#include "lock/lockmanager.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakekeysynth.h"
#include "platform/fake/fakekeyvaluestore.h"
#include "platform/fake/fakeownerauth.h"
#include "platform/fake/fakepasteboard.h"
#include "platform/fake/fakesearchindex.h"
#include "platform/fake/fakeworkspace.h"
#include "platform/platformlayers.h"
#include "views/previewcaches.h"
#include "views/previewdecoding.h"
#include "views/viewpaint.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QThreadPool>

#include <functional>
#include <memory>

// The order of the members matters, as they are destroyed from last to first: the folder outlives
// the files' users, and the fakes outlive the objects holding pointers to them, such as auth for
// lock and board for writer.
struct ViewFixture
{
    QTemporaryDir dir;
    std::unique_ptr<Defaults> defaults;
    FakeKeyValueStore kvs;
    // A fixed start at noon UTC keeps ages and dates independent of the day the test runs.
    FakeClock clock{QDateTime(QDate(2026, 6, 1), QTime(12, 0), Qt::UTC)};
    std::unique_ptr<SettingsStore> settings;
    std::shared_ptr<ModelStore> store;
    FakeSearchIndex index;
    std::unique_ptr<ClipService> service;
    FakeOwnerAuth auth;
    std::unique_ptr<LockManager> lock;
    std::unique_ptr<ToastCenter> toasts;
    FakePasteboard board;
    FakeKeySynth keys;
    std::unique_ptr<PasteboardWriter> writer;
    FakeWorkspace workspace;

    // real: the X11 clipboard and desktop of the session instead of the fakes.
    explicit ViewFixture(bool real = false)
    {
        defaults = std::make_unique<Defaults>(dir.filePath(QStringLiteral("config")));
        // Registered before the services are built, so a lookup of the standard defaults during
        // their construction finds the test's own.
        Defaults::setStandard(defaults.get());
        PlatformLayers::setClock(&clock);
        if (!real)
            PlatformLayers::setWorkspace(&workspace);
        settings = std::make_unique<SettingsStore>(defaults.get(), &kvs, &clock);
        SettingsStore::setShared(settings.get());
        store = ModelStore::openFile(dir.filePath(QStringLiteral("data/SnipvaleData.sqlite")), nullptr);
        Spotlight::setIndex(&index);
        ClipService::Options options;
        options.store = store;
        options.settings = settings.get();
        options.clock = &clock;
        service = std::make_unique<ClipService>(options);
        ClipService::setShared(service.get());
        LockManager::Options lockOptions;
        lockOptions.auth = &auth;
        lockOptions.defaults = defaults.get();
        lockOptions.clock = &clock;
        // Captures this, as the gate below does, so the fixture has to stay at its address while
        // these callbacks are in place.
        lockOptions.spotlightStore = [this] {
            return store;
        };
        lock = std::make_unique<LockManager>(lockOptions);
        LockManager::setShared(lock.get());
        // Routes the check for sensitive clips through this fixture's lock, whose owner check is
        // the fake auth.
        ClipActions::setSensitiveGate([this](const ClipItem &clip, std::function<void(bool)> answer) {
            lock->confirmIfSensitive(clip, nullptr, std::move(answer));
        });
        toasts = std::make_unique<ToastCenter>(&clock);
        ToastCenter::setShared(toasts.get());
        if (!real) {
            writer = std::make_unique<PasteboardWriter>(&board, &keys, &clock);
            PasteboardWriter::setShared(writer.get());
        }
        // The caches are shared by the whole process, so pictures from an earlier test could
        // otherwise turn up in this one.
        emptyPreviewCaches();
        ViewPaint::emptyCaches();
    }

    ~ViewFixture()
    {
        // Comes first, because jobs still running may use the services that are withdrawn below.
        settle();
        emptyPreviewCaches();
        // The constructor sets no decoder; this clears one that a test put in.
        PreviewDecoding::setDecoder(nullptr);
        ClipActions::setSensitiveGate({});
        PasteboardWriter::setShared(nullptr);
        ToastCenter::setShared(nullptr);
        LockManager::setShared(nullptr);
        ClipService::setShared(nullptr);
        // Destroyed here rather than with the members, while the search index, workspace and clock
        // are still registered.
        service.reset();
        Spotlight::setIndex(nullptr);
        SettingsStore::setShared(nullptr);
        settings.reset();
        PlatformLayers::setWorkspace(nullptr);
        PlatformLayers::setClock(nullptr);
        Defaults::setStandard(nullptr);
    }

    static void settle()
    {
        // One pass is not enough: delivering events can start new jobs, whose results then need
        // another round. The waits are bounded, at most 9 seconds a pass, and a timeout is not
        // reported.
        for (int i = 0; i < 5; ++i) {
            PreviewDecoding::pool()->waitForDone(5000);
            QThreadPool::globalInstance()->waitForDone(2000);
            ClipService::utilityPool()->waitForDone(2000);
            QCoreApplication::processEvents();
        }
    }

    // A stored clip (saved, so the pool's own contexts see it), last used ageMs before now.
    ClipItem add(const QString &text, std::function<void(ClipItem &)> edit = {}, qint64 ageMs = 0)
    {
        ClipItem clip;
        clip.text = text;
        // The age counts back from the fake clock: 60000 gives 11:59 while the clock still stands
        // at noon.
        clip.createdAt = clip.lastUsedAt = clock.now().addMSecs(-ageMs);
        clip.contentHash = QString::number(qHash(text));
        // Counts UTF-8 bytes, not characters: a single "é" gives 2.
        clip.byteCount = text.toUtf8().size();
        // Runs after the fields above are filled, so it can override them. A text changed here
        // keeps the hash and byte count of the original text.
        if (edit)
            edit(clip);
        service->mainContext()->insert(clip);
        service->saveNow();
        return clip;
    }

    // The clip as a list reads it: without its pictures.
    ClipItem listed(const ClipItem &clip)
    {
        ClipItem light = clip;
        // Marks the missing data as not loaded; the three flags below still tell which kinds the
        // full clip has.
        light.largeDataLoaded = false;
        light.storedHasImageData = clip.imageData.has_value();
        light.storedHasThumbData = clip.thumbData.has_value();
        light.storedHasRichData = clip.richData.has_value();
        light.imageData.reset();
        light.thumbData.reset();
        light.richData.reset();
        return light;
    }

    void lockSensitive(bool on) { defaults->setValue(kLockSensitiveKey, on); }
    void setMaskSensitive(bool on)
    {
        // Changes a copy of the current preferences, so the others keep their values.
        SyncedPrefs prefs = settings->prefs();
        prefs.maskSensitive = on;
        settings->setPrefs(prefs);
    }
};

inline QByteArray encoded(const QImage &image, const char *format = "PNG")
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, format);
    return bytes;
}

inline QImage filled(int width, int height, const QColor &color = Qt::red)
{
    // This format has no alpha channel, so a see-through colour ends up opaque.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// Runs the event loop until done() holds or ten seconds pass.
inline bool waitUntil(const std::function<bool()> &done)
{
    // Real time, not the fake clock, which would not move by itself during the wait.
    QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        QTest::qWait(1);
    }
    // Asked once more, so a condition met just as the time runs out still counts. The callback
    // runs at least twice and should not change anything.
    return done();
}

// Waits with the event loop running, since the future may need work on this thread to finish. If
// it is unfinished after ten seconds, result() blocks until it is done.
template<typename T> inline T awaitResult(QFuture<T> future)
{
    waitUntil([&] { return future.isFinished(); });
    return future.result();
}
