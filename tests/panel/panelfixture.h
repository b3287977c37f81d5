/*
 * Builds a complete panel around fakes that a test can read and steer. The constructor makes the
 * services from the store upwards, registers each as the shared one, and hands the same objects to
 * the controller, so code that takes them from its options and code that asks for the shared one
 * meet the same state. A test seeds clips, shows the panel, ends its animations and advances the
 * fake clock; the counters and lists in the fakes tell what the panel asked for. The destructor
 * takes the controller down first, while everything it uses still stands, and then clears the
 * shared pointers.
 */
#pragma once

// The history panel on a store of its own, with fake screens, window system, animations, motion switch,
// clipboard, key synthesis, password check and clock; every shared service the panel reaches is this one's.

#include "../mcp/clipfixture.h"

#include "capture/clipactions.h"
#include "capture/clipboardmonitor.h"
#include "capture/feedbackcenter.h"
#include "capture/pasteboardwriter.h"
#include "capture/pastestack.h"
#include "capture/screenmessage.h"
#include "capture/toastcenter.h"
#include "library/librarysources.h"
#include "library/librarystats.h"
#include "library/librarystore.h"
#include "lock/lockmanager.h"
#include "panel/clippanel.h"
#include "panel/panelanimator.h"
#include "panel/panelcontroller.h"
#include "panel/panelmodel.h"
#include "panel/panelrootview.h"
#include "panel/panelscreens.h"
#include "panel/panelwindowsystem.h"
#include "platform/fake/fakekeysynth.h"
#include "platform/fake/fakemotionpreference.h"
#include "platform/fake/fakenotifier.h"
#include "platform/fake/fakeownerauth.h"
#include "platform/fake/fakepasteboard.h"
#include "platform/fake/fakesessionevents.h"
#include "platform/fake/fakesounds.h"
#include "platform/pasteboard.h"
#include "platform/platformlayers.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTest>
#include <QWindow>

// The fields are read anew on each call, so a test may change the screens, the primary one or the
// cursor between two showings. The default is one screen of 1440 by 900 whose second rectangle
// leaves out the top 25 pixels: 900 - 25 = 875. The cursor at (100, 100) lies in both rectangles.
class FakeScreens final : public PanelScreens
{
public:
    QList<PanelScreen> list{{QStringLiteral("main"), QRect(0, 0, 1440, 900), QRect(0, 25, 1440, 875)}};
    int primary = 0;
    QPoint cursor{100, 100};

    QList<PanelScreen> screens() const override { return list; }
    int primaryIndex() const override { return primary; }
    QPoint cursorPosition() const override { return cursor; }
};

// Counts what the panel asks of the window system. A test sets compositor before the first showing
// to choose between an opaque and a translucent window.
class FakeWindowSystem final : public PanelWindowSystem
{
public:
    bool compositor = true;
    int prepared = 0;
    int taken = 0;
    int remembered = 0;
    int returned = 0;

    void prepare(QWidget *) override { ++prepared; }
    void takeKeyboard(QWidget *window, bool remember) override
    {
        // taken counts every request and remembered only those that also ask to remember, so
        // remembered never exceeds taken. The window is really activated, because tests wait for
        // it to become active before they compare pixels.
        ++taken;
        remembered += remember ? 1 : 0;
        window->activateWindow();
    }
    void returnKeyboard(QWidget *) override { ++returned; }
    bool hasCompositor() const override { return compositor; }
};

// Animations end only when the test says so, each at its final frame and opacity.
class FakeAnimator final : public PanelAnimator
{
public:
    struct Run
    {
        // A QPointer turns null when the widget is deleted, so a run may outlive its window:
        // finish then skips the frame and the opacity but still calls done.
        QPointer<QWidget> window;
        Step step;
        std::function<void()> done;
    };
    QList<Run> runs;

    void run(QWidget *window, const Step &step, std::function<void()> done) override
    {
        runs.append({window, step, std::move(done)});
    }
    // Ends the run at this index, which must exist in runs. Finished runs stay in the list, so
    // indexes a test has noted keep their meaning. Finishing one again sets its frame and opacity
    // once more but calls nothing.
    void finish(qsizetype i)
    {
        Run &r = runs[i];
        if (r.window && r.step.frame)
            r.window->setGeometry(*r.step.frame);
        if (r.window && r.step.opacity)
            r.window->setWindowOpacity(*r.step.opacity);
        // The callback is moved out and cleared before it is called, so it runs at most once. It
        // may start another animation, which appends to runs and can move the elements in memory;
        // r must therefore not be used after this call.
        if (r.done)
            std::exchange(r.done, nullptr)();
    }
    void finishAll()
    {
        // The size is read on every turn, so runs that a callback appends are finished in the same
        // pass. Older runs are applied again in order, and the latest one for a window decides
        // where that window ends up.
        for (qsizetype i = 0; i < runs.size(); ++i)
            finish(i);
    }
};

// Members are destroyed in reverse order of declaration. The store, the clock and the fakes
// therefore come before the services that keep pointers to them, and the controller comes last. A
// new member belongs below everything it points to.
struct PanelFixture
{
    ClipFixture clips;
    FakePasteboard board;
    FakeKeySynth keys;
    FakeSounds sounds;
    FakeNotifier notifier;
    FakeOwnerAuth auth;
    FakeSessionEvents events;
    FakeScreens screens;
    FakeMotionPreference motion;
    FakeWindowSystem windows;
    FakeAnimator animator;
    std::unique_ptr<PasteboardWriter> writer;
    std::unique_ptr<ToastCenter> toasts;
    std::unique_ptr<ScreenMessage> hud;
    std::unique_ptr<FeedbackCenter> feedback;
    std::unique_ptr<LockManager> lock;
    std::unique_ptr<ClipboardMonitor> monitor;
    std::unique_ptr<LibraryStats> stats;
    PasteStack stack;
    int libraryOpened = 0;
    int relocks = 0;
    // One entry for each request to open the settings, in order; an entry without a value is a
    // request that named no page.
    QList<std::optional<QString>> settingsOpened;
    std::unique_ptr<PanelController> controller;

    // adjust sees the finished options just before the controller is made from them, so whatever
    // it sets wins over the fixture's values. The lambdas below hold this, so a fixture has to
    // stay where it was built; its members and destructor already rule out copies and moves.
    explicit PanelFixture(std::function<void(PanelController::Options &)> adjust = {})
    {
        Defaults *defaults = clips.defaults.get();
        // The fake platform layers and the settings are registered before any service is made, so
        // a constructor that asks for a shared one finds the test's own.
        PlatformLayers::setClock(&clips.clock);
        PlatformLayers::setKeySynth(&keys);
        PlatformLayers::setMotionPreference(&motion);
        SettingsStore::setShared(clips.settings.get());
        ClipService::setShared(clips.service.get());
        writer = std::make_unique<PasteboardWriter>(&board, &keys, &clips.clock);
        writer->setOwnChangeRecorder([] {});
        PasteboardWriter::setShared(writer.get());
        toasts = std::make_unique<ToastCenter>(&clips.clock);
        ToastCenter::setShared(toasts.get());
        hud = std::make_unique<ScreenMessage>(&clips.clock);
        ScreenMessage::setShared(hud.get());
        feedback = std::make_unique<FeedbackCenter>(&notifier, &sounds, defaults, &clips.clock);
        FeedbackCenter::setShared(feedback.get());
        defaults->setValue(FeedbackCenter::kSoundPaste, true);

        LockManager::Options lockOptions;
        lockOptions.auth = &auth;
        lockOptions.defaults = defaults;
        lockOptions.clock = &clips.clock;
        lockOptions.sessionEvents = &events;
        lockOptions.spotlightStore = [this] {
            return clips.store;
        };
        lock = std::make_unique<LockManager>(lockOptions);
        LockManager::setShared(lock.get());
        // Puts the fixture's lock in front of clip actions on sensitive clips. The gate captures
        // this, so the destructor replaces it with an empty one before the lock goes.
        ClipActions::setSensitiveGate([this](const ClipItem &clip, std::function<void(bool)> answer) {
            lock->confirmIfSensitive(clip, nullptr, std::move(answer));
        });

        ClipboardMonitor::Options monitorOptions;
        monitorOptions.pasteboard = &board;
        monitorOptions.clock = &clips.clock;
        monitorOptions.settings = clips.settings.get();
        monitorOptions.defaults = defaults;
        monitor = std::make_unique<ClipboardMonitor>(monitorOptions);
        ClipboardMonitor::setShared(monitor.get());
        PasteStack::setShared(&stack);
        stats = std::make_unique<LibraryStats>(clips.store, clips.service->saver(), &clips.clock);
        LibrarySources::setShared(
            {clips.store, clips.service->mainContext(), clips.service->saver(), &clips.clock, defaults});

        PanelController::Options options;
        options.defaults = defaults;
        options.clock = &clips.clock;
        options.lock = lock.get();
        options.motion = &motion;
        options.screens = &screens;
        options.windowSystem = &windows;
        options.animator = &animator;
        options.rightToLeft = false;
        options.showLibrary = [this] {
            ++libraryOpened;
        };
        options.showSettings = [this](const std::optional<QString> &page) {
            settingsOpened << page;
        };
        options.relockIfIdle = [this] {
            ++relocks;
        };
        options.root.stats = stats.get();
        options.root.clips = clips.service.get();
        options.root.settings = clips.settings.get();
        options.root.stack = &stack;
        options.root.monitor = monitor.get();
        options.root.toasts = toasts.get();
        // An empty std::function tests false; calling it would throw std::bad_function_call.
        if (adjust)
            adjust(options);
        controller = std::make_unique<PanelController>(options);
        PanelController::setShared(controller.get());
    }

    ~PanelFixture()
    {
        // The panel goes while every shared service is still registered, since its own destruction
        // may reach them. Work still on its way is then settled before the pointers are cleared
        // and, after this body, the members themselves are destroyed.
        controller.reset();
        PanelController::setShared(nullptr);
        ClipFixture::settle();
        ClipActions::setSensitiveGate({});
        LibrarySources::setShared({});
        PasteStack::setShared(nullptr);
        ClipboardMonitor::setShared(nullptr);
        LockManager::setShared(nullptr);
        FeedbackCenter::setShared(nullptr);
        ScreenMessage::setShared(nullptr);
        ToastCenter::setShared(nullptr);
        PasteboardWriter::setShared(nullptr);
        ClipService::setShared(nullptr);
        SettingsStore::setShared(nullptr);
        PlatformLayers::setMotionPreference(nullptr);
        PlatformLayers::setKeySynth(nullptr);
        PlatformLayers::setClock(nullptr);
    }

    Defaults *defaults() const { return clips.defaults.get(); }
    PanelModel *model() const { return controller->model(); }
    PanelRootView *root() const { return controller->rootView(); }
    ClipPanel *panel() const { return controller->panel(); }

    // Clips newest first in the list: the first given is the most recently used. Saved, so that searches
    // (which read the saved store) find them too.
    QList<ClipItem> seed(const QStringList &texts, std::function<void(int, ClipItem &)> edit = {})
    {
        QList<ClipItem> seeded;
        for (int i = 0; i < texts.size(); ++i) {
            // The offset grows by 1000 with each text (0, 1000, 2000 for three), which gives the
            // order the list shows. edit gets the same index as the text, so a test can change
            // single clips.
            seeded << clips.seed(texts.at(i), qint64(i) * 1000, [&](ClipItem &clip) {
                if (edit)
                    edit(i, clip);
            });
        }
        clips.service->saveNow();
        clips.service->markChanged(false);
        return seeded;
    }

    // Lets the store's 80 ms reload (and the search's 180 ms pause) run and waits for its scans.
    void settleStore()
    {
        // One round of 200 ms outlasts both the 80 and the 180 ms wait. The further rounds carry
        // what the first one's results started in turn, 600 ms of fake time in all. The scans take
        // real time, hence the wait of up to ten seconds; without a root view there is nothing to
        // wait for.
        for (int i = 0; i < 3; ++i) {
            clips.clock.advance(200);
            QTRY_VERIFY_WITH_TIMEOUT(!root() || !root()->store()->searching(), 10000);
            QCoreApplication::processEvents();
        }
    }

    // Shows the panel and ends its slide.
    void show(const std::optional<LibraryFilter> &filter = std::nullopt)
    {
        controller->showPanel(filter);
        animator.finishAll();
        settleStore();
    }

    bool key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, const QString &text = {},
             quint32 scanCode = 0)
    {
        QKeyEvent event(QEvent::KeyPress, key, modifiers, scanCode, 0, 0, text);
        // The event goes straight to the controller's handler instead of through Qt's dispatch, so
        // focus plays no part. The result is the handler's own answer.
        return controller->handlePanelKey(&event);
    }

    QString clipboardText() const
    {
        const std::optional<QByteArray> text = board.data(PasteboardType::string);
        // No text on the board and an empty text both give an empty string; a test that must tell
        // them apart has to ask the board.
        return text ? QString::fromUtf8(*text) : QString();
    }
};
