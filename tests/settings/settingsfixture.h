/*
 * Builds a working set of services over a ClipFixture and fakes, and gathers them as plain
 * pointers in one SettingsServices. Construction follows the dependencies between the services and
 * ends by setting the process-wide instances; the destructor settles pending work before it clears
 * them. Because of those shared instances, two fixtures must not be alive at once. Requests to
 * open an address, restart or change the login item are recorded in the fixture, and the static
 * helpers let a test wait for the interface and answer its message boxes.
 */
#pragma once

// Every service the settings pages reach, on fakes and a store of the test's own.

#include "../mcp/clipfixture.h"

#include "backup/backupservice.h"
#include "capture/boardhotkeys.h"
#include "capture/clipboardmonitor.h"
#include "capture/feedbackcenter.h"
#include "capture/hotkeymanager.h"
#include "capture/hotkeysettings.h"
#include "capture/pasteboardwriter.h"
#include "capture/toastcenter.h"
#include "forms/settingsservices.h"
#include "library/librarystats.h"
#include "lock/lockmanager.h"
#include "mcp/mcpservice.h"
#include "model/syncmonitor.h"
#include "platform/fake/fakecloudmirror.h"
#include "platform/fake/fakehotkeys.h"
#include "platform/fake/fakekeysynth.h"
#include "platform/fake/fakeloginitem.h"
#include "platform/fake/fakenotifier.h"
#include "platform/fake/fakeownerauth.h"
#include "platform/fake/fakepasteboard.h"
#include "platform/fake/fakepeercheck.h"
#include "platform/fake/fakesounds.h"
#include "platform/fake/fakesyncthing.h"
#include "platform/fake/fakeworkspace.h"
#include "platform/platformlayers.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QMessageBox>
#include <QStringList>

struct SettingsFixture
{
    // Comes first and so is destroyed last, because the services below hold pointers to its clock,
    // defaults, settings and store.
    ClipFixture clips;
    FakePasteboard board;
    FakeWorkspace workspace;
    FakeKeySynth keys;
    FakeLoginItem loginItem;
    FakeHotKeys hotKeyBackend;
    HotKeyManager hotKeyManager{&hotKeyBackend};
    std::unique_ptr<HotKeySettings> hotKeys;
    std::unique_ptr<BoardHotKeys> boardHotKeys;
    std::unique_ptr<ClipboardMonitor> monitor;
    std::unique_ptr<PasteboardWriter> writer;
    FakeOwnerAuth auth;
    std::unique_ptr<LockManager> lock;
    FakeNotifier notifier;
    FakeSounds sounds;
    std::unique_ptr<FeedbackCenter> feedback;
    FakeCloudMirror mirror;
    FakeSyncthing syncthing;
    // Addresses are collected here in the order they were asked for, and no browser is opened.
    QList<QUrl> openedUrls;
    std::unique_ptr<SyncMonitor> sync;
    std::unique_ptr<LibraryStats> stats;
    FakePeerCheck peers;
    std::unique_ptr<MCPService> mcp;
    std::unique_ptr<BackupService> backup;
    QStringList launched; // what "Restart" started
    // Counts attempts to change the login item, including those that fail.
    int loginCalls = 0;
    quint64 footprintBytes = 48 * 1024 * 1024;
    // Owns none of the services it points to; it is valid only as long as the fixture.
    SettingsServices services;

    SettingsFixture()
    {
        Defaults *defaults = clips.defaults.get();
        // The fakes go in before the services are built, so a service that asks for a platform
        // layer while being constructed already gets them.
        PlatformLayers::setClock(&clips.clock);
        PlatformLayers::setWorkspace(&workspace);
        PlatformLayers::setKeySynth(&keys);
        resetAppIconCache(&workspace);
        hotKeys = std::make_unique<HotKeySettings>(&hotKeyManager, defaults);
        boardHotKeys = std::make_unique<BoardHotKeys>(&hotKeyManager, defaults);
        // Has to exist before the monitor, whose options take its plain pointer.
        writer = std::make_unique<PasteboardWriter>(&board, &keys, &clips.clock);
        ClipboardMonitor::Options options;
        options.pasteboard = &board;
        options.workspace = &workspace;
        options.clock = &clips.clock;
        options.settings = clips.settings.get();
        options.defaults = defaults;
        options.writer = writer.get();
        // Captured clips go into the fixture's real clip service and can be read back from there.
        // The three callbacks below do nothing.
        options.ingest = [this](const CapturedClip &clip) {
            return clips.service->ingest(clip);
        };
        options.didCopy = [](const ClipItem &) {
        };
        options.addToQueue = [](const ClipItem &) {
        };
        options.showMessage = [](const QString &, const QString &) {
        };
        monitor = std::make_unique<ClipboardMonitor>(options);
        // Monitor and writer need each other. The monitor got the writer through its options, and
        // this call closes the circle, so that the writer's own changes to the board are reported
        // to the monitor.
        writer->setOwnChangeRecorder([this] { monitor->markOwnChange(); });
        LockManager::Options lockOptions;
        lockOptions.auth = &auth;
        lockOptions.defaults = defaults;
        lockOptions.clock = &clips.clock;
        lockOptions.spotlightStore = [this] {
            return clips.store;
        };
        lock = std::make_unique<LockManager>(lockOptions);
        feedback = std::make_unique<FeedbackCenter>(&notifier, &sounds, defaults, &clips.clock);
        sync = std::make_unique<SyncMonitor>(&mirror, SyncMonitor::StoreState{});
        sync->setLauncher([this](const QString &program, const QStringList &arguments) {
            // Program and arguments go into one flat list, so the program comes first and its
            // arguments follow it. Returning true reports a successful start although no process
            // runs.
            launched << program << arguments;
            return true;
        });
        // Quitting does nothing, since it would end the test program.
        sync->setQuitter([] {});
        stats = std::make_unique<LibraryStats>(clips.store, clips.service->saver(), &clips.clock);
        mcp = std::make_unique<MCPService>(defaults, &clips.clock, &peers,
                                           clips.dir.filePath(QStringLiteral("s/mcp.sock")));
        backup = std::make_unique<BackupService>(clips.store);
        // Backup and statistics use the clip service's own saver and not one each.
        backup->setStoreSaver(clips.service->saver());

        services.defaults = defaults;
        services.settings = clips.settings.get();
        services.clips = clips.service.get();
        services.monitor = monitor.get();
        services.hotKeys = hotKeys.get();
        services.boardHotKeys = boardHotKeys.get();
        services.lock = lock.get();
        services.feedback = feedback.get();
        services.sync = sync.get();
        services.syncthing = &syncthing;
        services.openUrl = [this](const QUrl &url) { openedUrls.append(url); };
        services.stats = stats.get();
        services.mcp = mcp.get();
        services.backup = backup.get();
        services.writer = writer.get();
        services.workspace = &workspace;
        services.keySynth = &keys;
        services.loginItem = &loginItem;
        services.setLaunchAtLogin = [this](bool on, QString *error) {
            ++loginCalls;
            return on ? loginItem.registerItem(error) : loginItem.unregisterItem(error);
        };
        services.clock = &clips.clock;
        // The number is read at each call, so a test can change footprintBytes after the page has
        // been built.
        services.footprint = [this] {
            return footprintBytes;
        };
        // The shared instances are set last, when the services they give access to are complete.
        ClipService::setShared(clips.service.get());
        SettingsStore::setShared(clips.settings.get());
        LockManager::setShared(lock.get());
    }
    ~SettingsFixture()
    {
        // The server is stopped and pending deletions and clip work are finished while the shared
        // instances are still set, as that code may still ask for them. Clearing them then runs in
        // the reverse order of setting.
        mcp->stop();
        // Objects given to deleteLater() wait for an event loop, and none is running here, so
        // their deletion is forced.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        ClipFixture::settle();
        LockManager::setShared(nullptr);
        SettingsStore::setShared(nullptr);
        ClipService::setShared(nullptr);
        PlatformLayers::setKeySynth(nullptr);
        PlatformLayers::setWorkspace(nullptr);
        PlatformLayers::setClock(nullptr);
    }

    Defaults *defaults() const { return clips.defaults.get(); }

    // Runs the event loop until the condition holds or 10 s pass.
    template<typename Condition> static bool waitFor(Condition condition, int timeoutMs = 10000)
    {
        QDeadlineTimer deadline(timeoutMs);
        while (!condition() && !deadline.hasExpired()) {
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
            // processEvents() does not carry out deferred deletions when called outside a running
            // event loop, so a condition waiting for a widget to go away would otherwise never
            // hold.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        }
        // Checks once more, so a condition that came true in the last round still counts. It is
        // called many times and should have no side effects.
        return condition();
    }

    // The message box open now, if any.
    static QMessageBox *openBox()
    {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            // A closed box can remain among the top-level widgets until it is deleted, so
            // visibility is checked too.
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible())
                return box;
        }
        return nullptr;
    }
    static QAbstractButton *boxButton(QMessageBox *box, const QString &text)
    {
        for (QAbstractButton *button : box->buttons()) {
            // The text has to match exactly, including an & that marks a shortcut key. Null comes
            // back if no button matches.
            if (button->text() == text)
                return button;
        }
        return nullptr;
    }
};

// Picks a row as the user does.
inline void pick(QComboBox *picker, int row)
{
    picker->setCurrentIndex(row);
    // Setting the index from code does not emit activated(), which Qt keeps for a choice by the
    // user, so it is emitted by hand. This also happens when the row was already the current one.
    Q_EMIT picker->activated(row);
}
