// The launch on counted services: its steps in order, the first launch, the coalesced visibility pass,
// reopening, the quit order, the desktop search's hand-off; then the Library window's keys, the commands'
// shortcuts and Clear History.
#include "snipvalewidgettest.h"

#include "shellfixture.h"

#include "app/appcommands.h"
#include "app/appdelegate.h"
#include "app/launchservices.h"
#include "app/statusmenucontroller.h"
#include "app/windowmanager.h"
#include "library/ui/librarynotifications.h"
#include "model/modelcontext.h"
#include "platform/fake/fakeloginitem.h"

#include <QLineEdit>
#include <QListView>
#include <QMainWindow>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QSystemTrayIcon>
#include <QVBoxLayout>

namespace {

// Counts the launch's calls; each notes what the delegate had done by then.
class CountingServices final : public LaunchServices
{
public:
    // These three pointers are filled by LaunchFixture after the delegate is built, because the
    // delegate takes the services in its constructor. The steps that read them run from
    // startServices() or at quit, when they are set.
    AppDelegate *delegate = nullptr;
    WindowManager *windows = nullptr;
    SettingsStore *settings = nullptr;
    QStringList log;
    QStringList huds;
    // The answer copyClip() gives: with false it records no id and reports false to its callback.
    bool confirmCopies = true;
    QList<QUuid> copied;

    void note(const QString &step) { log << step; }
    void ignoreBrokenPipe() override { note(QStringLiteral("1 pipe")); }
    void createClipService() override { note(QStringLiteral("2 clips")); }
    void startViewPrefsSync() override { note(QStringLiteral("3 view prefs")); }
    void createSyncMonitor() override { note(QStringLiteral("4 sync")); }
    void createUpdateManager() override { note(QStringLiteral("5 updates")); }
    // The bool goes through arg() as 0 or 1, so "tray 0" here and "tray 1" in step 8 prove that
    // the tray icon is installed between the two steps. Steps 10 and 12 bracket the key monitor in
    // the same way.
    void importLegacyClips() override
    {
        note(QStringLiteral("6 import, tray %1").arg(delegate->statusMenu()->isInstalled()));
    }
    void startClipboardMonitor() override
    {
        note(QStringLiteral("8 monitor, tray %1").arg(delegate->statusMenu()->isInstalled()));
    }
    void setAIAccessRunning(bool running) override { note(QStringLiteral("9 ai %1").arg(running)); }
    void createFeedbackCenter() override
    {
        note(QStringLiteral("10 feedback, keys %1").arg(delegate->isKeyMonitorInstalled()));
    }
    // Notes "targets 1" when both callbacks are set; if either were empty the text would end in 0
    // and stepsInOrder() would fail.
    void registerGlobalHotKeys(const HotKeyTargets &targets) override
    {
        note(QStringLiteral("12 hot keys, keys %1, targets %2")
                 .arg(delegate->isKeyMonitorInstalled())
                 .arg(bool(targets.showLibrary && targets.isPanelVisible)));
    }
    void migrateScriptTrust() override { note(QStringLiteral("15 trust")); }
    void runDeferredMaintenance() override { note(QStringLiteral("17 maintenance")); }
    // The window pointer shows whether the first-run window was already made when indexing was
    // asked for.
    void reindexSpotlightIfDue() override
    {
        note(QStringLiteral("18 index, onboarding %1").arg(windows->onboardingWindow() != nullptr));
    }
    // The handler is dropped and just the call is noted; searchHandOff() calls the delegate's
    // handleSpotlightActivity() directly instead.
    void installSearchHandOff(std::function<bool(const QString &)>) override
    {
        note(QStringLiteral("hand-off"));
    }
    void stopAIAccess() override { note(QStringLiteral("quit: ai")); }
    // Besides noting the step this really flushes the store, so quitSavesTheDelayedSettings() can
    // read the written value back from the defaults.
    void flushSettings() override
    {
        note(QStringLiteral("quit: settings"));
        settings->flushPendingPersist();
    }
    void saveClips() override { note(QStringLiteral("quit: clips")); }
    std::optional<ClipItem> clip(const QUuid &id) override { return ClipService::shared()->item(id); }
    // Calls back before it returns, so a test can compare the copied ids and the messages right
    // after handleSpotlightActivity() without running the event loop.
    void copyClip(const ClipItem &clip, std::function<void(bool)> done) override
    {
        if (confirmCopies)
            copied << clip.id;
        done(confirmCopies);
    }
    // Text and symbol are joined by a space, so one string comparison covers both.
    void showHUD(const QString &text, const QString &symbol) override { huds << text + u' ' + symbol; }
};

// Adds a real WindowManager and AppDelegate to the shell fixture, with counted services between
// them. Building it does not launch anything: a test first sets the defaults it needs, then calls
// launch() or startServices().
struct LaunchFixture : ShellFixture
{
    FakeLoginItem login;
    std::unique_ptr<WindowManager> windows;
    CountingServices services;
    std::unique_ptr<AppDelegate> delegate;
    QLineEdit *search = nullptr;
    QLineEdit *note = nullptr;
    QListView *grid = nullptr;

    LaunchFixture()
    {
        windows = std::make_unique<WindowManager>(defaults(), &login);
        WindowManager::setShared(windows.get());
        // The real menu bar is built on the windows, so key presses in commandShortcuts() travel
        // through the actual command shortcuts.
        windows->setMenuBarBuilder([](QMainWindow *window) { AppCommands::shared()->buildMenuBar(window); });
        // The first-run window gets an empty widget, and the callback handed to the factory is
        // ignored: tests end that window by closing it.
        windows->setOnboardingFactory([](std::function<void()>) { return new QWidget; });
        // search, note and grid stay null until the Library is first opened, because this factory
        // creates them. The layout hands them to root, so the fixture holds plain pointers and
        // must not delete them.
        windows->setLibraryFactory([this] {
            auto *root = new QWidget;
            auto *layout = new QVBoxLayout(root);
            search = new QLineEdit;
            // This mark is what sets the search field apart from the note field, which is the same
            // widget class; libraryKeys() relies on the two reacting differently to Ctrl+A while
            // empty.
            LibraryNotifications::markSearchField(search);
            note = new QLineEdit;
            grid = new QListView;
            layout->addWidget(search);
            layout->addWidget(note);
            layout->addWidget(grid);
            return root;
        });
        AppCommands::shared()->setClipService(clips.service.get());
        AppDelegate::Options options;
        options.defaults = defaults();
        options.windows = windows.get();
        // The delegate runs on the clip fixture's clock, so delayed work waits for clock.advance()
        // and not for real time.
        options.clock = &clips.clock;
        delegate = std::make_unique<AppDelegate>(&services, options);
        services.delegate = delegate.get();
        services.windows = windows.get();
        services.settings = clips.settings.get();
    }
    // The delegate goes first, while the windows and services it was given still exist. The shared
    // pointers are cleared next, so the following test's fixture does not start with pointers to
    // destroyed objects.
    ~LaunchFixture()
    {
        delegate.reset();
        AppCommands::shared()->setClipService(nullptr);
        WindowManager::setShared(nullptr);
    }
    // The flag is stored before the services start, since startServices() decides by it whether to
    // open the first-run window.
    void launch(bool onboarded = true)
    {
        defaults()->setValue(QStringLiteral("onboarded"), onboarded);
        delegate->startServices();
    }
    // Returns null if the window does not become active in time, so callers check the result
    // before sending keys. Activation matters because shortcuts and the Library's key handling
    // depend on the window in front.
    QWidget *openLibrary()
    {
        windows->showLibrary();
        QWidget *library = windows->libraryWindow();
        library->activateWindow();
        if (!QTest::qWaitForWindowActive(library))
            return nullptr;
        return library;
    }
};

} // namespace

class TestLaunch : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void stepsInOrder()
    {
        LaunchFixture f;
        f.launch(false);
        // Compares the whole log, so a step that is missing, repeated or out of place fails. The
        // defaults do not switch AI access on, hence "9 ai 0", and launch(false) gives "onboarding
        // 1" in step 18.
        QCOMPARE(f.services.log,
                 (QStringList{
                     "1 pipe",
                     "2 clips",
                     "3 view prefs",
                     "4 sync",
                     "5 updates",
                     "6 import, tray 0",
                     "8 monitor, tray 1",
                     "9 ai 0",
                     "10 feedback, keys 0",
                     "12 hot keys, keys 1, targets 1",
                     "15 trust",
                     "18 index, onboarding 1",
                     "hand-off",
                 }));
        // 17: two seconds later, not before.
        f.clips.clock.advance(1999);
        QVERIFY(!f.services.log.contains(QStringLiteral("17 maintenance")));
        // The clock stands at 1999 ms after the launch; this one millisecond makes it 2000. The
        // step runs inside advance(), as the log is read straight afterwards.
        f.clips.clock.advance(1);
        QCOMPARE(f.services.log.last(), QStringLiteral("17 maintenance"));
    }

    void firstLaunch()
    {
        LaunchFixture f;
        // Here the key is missing altogether, where stepsInOrder() stores false: both have to
        // count as a first launch.
        f.defaults()->remove(QStringLiteral("onboarded"));
        f.delegate->startServices();
        QVERIFY(f.delegate->statusMenu()->trayIcon()->isVisible());
        QVERIFY(f.services.log.contains(QStringLiteral("9 ai 0")));
        QVERIFY(f.windows->onboardingWindow() && f.windows->onboardingWindow()->isVisible());
        // The showDock setting is not touched, so the open first-run window is what makes the
        // policy Regular; laterLaunch() without a window ends as Accessory.
        QCOMPARE(f.windows->activationPolicy(), WindowManager::ActivationPolicy::Regular);
    }

    void laterLaunch()
    {
        LaunchFixture f;
        f.defaults()->setValue(QStringLiteral("mcpEnabled"), true);
        f.launch(true);
        QVERIFY(f.services.log.contains(QStringLiteral("9 ai 1")));
        QVERIFY(!f.windows->onboardingWindow());
        QCOMPARE(f.windows->activationPolicy(), WindowManager::ActivationPolicy::Accessory);
    }

    void tenWritesMakeOnePass()
    {
        LaunchFixture f;
        f.launch();
        // Lets passes queued by the launch itself run first; otherwise one of them could be
        // counted among those caused by the writes below.
        QCoreApplication::processEvents();
        const int before = f.delegate->visibilityPasses();
        for (int i = 0; i < 10; ++i)
            f.defaults()->setValue(QStringLiteral("someSetting"), i);
        // Ten writes have been made and no pass has run yet: the writes only queue it. One turn of
        // the event loop then raises the count by exactly one, not by ten.
        QCOMPARE(f.delegate->visibilityPasses(), before);
        QCoreApplication::processEvents();
        QCOMPARE(f.delegate->visibilityPasses(), before + 1);
    }

    // Only a stored boolean false hides the tray icon. The text "NO" and the number 0 would both
    // read as false under a loose conversion, yet the icon has to stay visible for them.
    void menuBarSettingOfEveryType_data()
    {
        QTest::addColumn<QVariant>("value");
        QTest::addColumn<bool>("visible");
        QTest::newRow("false") << QVariant(false) << false;
        QTest::newRow("true") << QVariant(true) << true;
        QTest::newRow("text") << QVariant(QStringLiteral("NO")) << true;
        QTest::newRow("number") << QVariant(0) << true;
    }
    void menuBarSettingOfEveryType()
    {
        QFETCH(QVariant, value);
        QFETCH(bool, visible);
        LaunchFixture f;
        f.launch();
        // Written after the launch, so the value takes effect through the queued visibility pass
        // and not through the initial setup; the event loop has to turn before the icon is
        // checked.
        f.defaults()->setValue(QStringLiteral("showMenuBar"), value);
        QCoreApplication::processEvents();
        QCOMPARE(f.delegate->statusMenu()->trayIcon()->isVisible(), visible);
    }

    void dockSettingAppliesWithoutARestart()
    {
        LaunchFixture f;
        f.launch();
        f.defaults()->setValue(QStringLiteral("showDock"), true);
        QCoreApplication::processEvents();
        QCOMPARE(f.windows->activationPolicy(), WindowManager::ActivationPolicy::Regular);
    }

    void reopen()
    {
        LaunchFixture f;
        f.launch();
        // The first-run window while it is open; the Library after it, also beside another window.
        f.windows->showOnboarding();
        // With the first-run window open, reopening must leave it in front of the user and not
        // create a Library window at all, which is why the pointer itself is checked.
        f.delegate->reopen();
        QVERIFY(!f.windows->libraryWindow());
        QVERIFY(f.windows->onboardingWindow()->isVisible());
        f.windows->onboardingWindow()->close();
        f.windows->showSettings();
        f.delegate->reopen();
        QVERIFY(f.windows->libraryWindow() && f.windows->libraryWindow()->isVisible());
        f.windows->libraryWindow()->close();
        f.windows->settingsWindow()->close();
        // No window is left open now, and the Library closed above has to be shown again.
        f.delegate->reopen();
        QVERIFY(f.windows->libraryWindow()->isVisible());
    }

    void quitSavesTheDelayedSettings()
    {
        LaunchFixture f;
        f.launch();
        SyncedPrefs prefs = f.clips.settings->prefs();
        prefs.historyLimit = 1234;
        f.clips.settings->setPrefs(prefs);
        // Guards the test's premise: if setPrefs() had written at once, the later check that
        // quitting saves the value would prove nothing.
        QVERIFY(f.clips.settings->hasPendingPersist());
        // Drops the launch steps, so the comparison below sees the quit order alone: AI access
        // stops, then settings are flushed, then clips are saved.
        f.services.log.clear();
        f.delegate->applicationWillTerminate();
        QCOMPARE(f.services.log, (QStringList{"quit: ai", "quit: settings", "quit: clips"}));
        QVERIFY(!f.clips.settings->hasPendingPersist());
        // Accepts the saved settings as bytes or as text: if data() finds none, the string is
        // taken as UTF-8, and an empty result fails the check below.
        const QByteArray saved =
            f.defaults()
                ->data(SettingsStore::kKey)
                .value_or(f.defaults()->string(SettingsStore::kKey).value_or(QString()).toUtf8());
        QVERIFY2(saved.contains("1234"), saved.constData());
    }

    void searchHandOff()
    {
        LaunchFixture f;
        f.launch();
        const ClipItem clip = f.clips.seed(QStringLiteral("found"));
        const ClipItem gone = f.clips.seed(QStringLiteral("gone"));
        f.clips.service->remove(gone);

        // False means the id was not taken up. That holds for a well-formed id whose clip has been
        // removed as well as for text that is no id, and neither may show a message.
        QVERIFY(!f.delegate->handleSpotlightActivity(gone.id.toString(QUuid::WithoutBraces)));
        QVERIFY(!f.delegate->handleSpotlightActivity(QStringLiteral("not an id")));
        QVERIFY(f.services.huds.isEmpty());

        // The id is passed in upper case and without braces, and must still find the clip.
        QVERIFY(f.delegate->handleSpotlightActivity(clip.id.toString(QUuid::WithoutBraces).toUpper()));
        QCOMPARE(f.services.copied, QList<QUuid>{clip.id});
        QCOMPARE(f.services.huds, QStringList{"Copied from the desktop search checkmark.circle.fill"});

        // Not confirmed (a sensitive clip): nothing copied, no message.
        f.services.confirmCopies = false;
        // Still true, because the clip was found and dealt with even though the copy was turned
        // down. The message count stays at the 1 from the successful copy.
        QVERIFY(f.delegate->handleSpotlightActivity(clip.id.toString(QUuid::WithoutBraces)));
        QCOMPARE(f.services.huds.size(), 1);

        // Locked history: only the request to unlock.
        f.services.confirmCopies = true;
        // Copies are confirmed again by now, so the refused unlock is the one thing that can hold
        // this copy back. The count of copied ids staying at 1 shows the lock is asked before
        // copyClip().
        f.lock.historyOn = true;
        f.lock.grant = false;
        QVERIFY(f.delegate->handleSpotlightActivity(clip.id.toString(QUuid::WithoutBraces)));
        QCOMPARE(f.lock.reasons, QStringList{"Unlock your clipboard history"});
        QCOMPARE(f.services.copied.size(), 1);
    }

    // target picks the widget and text is what a line edit holds before the key. posted names the
    // one signal expected, with an empty string for none; textAfter is compared for the two line
    // edits and has no effect in the grid rows.
    void libraryKeys_data()
    {
        QTest::addColumn<QString>("target");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("posted");
        QTest::addColumn<QString>("textAfter");
        const int none = Qt::NoModifier;
        QTest::newRow("space in the search field types") << "search"
                                                         << "" << int(Qt::Key_Space) << none << ""
                                                         << " ";
        // The search field keeps its keys while it is empty too: clearing it (Ctrl+A, Backspace) never
        // reaches the clips.
        QTest::newRow("backspace in the empty search field stays there")
            << "search"
            << "" << int(Qt::Key_Backspace) << none << ""
            << "";
        QTest::newRow("delete in the empty search field stays there")
            << "search"
            << "" << int(Qt::Key_Delete) << none << ""
            << "";
        QTest::newRow("backspace deletes typed text") << "search"
                                                      << "abc" << int(Qt::Key_Backspace) << none << ""
                                                      << "ab";
        QTest::newRow("space on the clips") << "grid"
                                            << "" << int(Qt::Key_Space) << none << "space"
                                            << "";
        QTest::newRow("backspace on the clips") << "grid"
                                                << "" << int(Qt::Key_Backspace) << none << "delete"
                                                << "";
        QTest::newRow("ctrl+backspace on the clips")
            << "grid"
            << "" << int(Qt::Key_Backspace) << int(Qt::ControlModifier) << "delete"
            << "";
        // Ctrl+Backspace above still deletes, but Space with Shift or Ctrl, Backspace with Alt and
        // Delete with Shift must post nothing, so a modifier is not ignored in general.
        QTest::newRow("shift+space passes") << "grid"
                                            << "" << int(Qt::Key_Space) << int(Qt::ShiftModifier) << ""
                                            << "";
        QTest::newRow("ctrl+space passes") << "grid"
                                           << "" << int(Qt::Key_Space) << int(Qt::ControlModifier) << ""
                                           << "";
        QTest::newRow("alt+backspace passes") << "grid"
                                              << "" << int(Qt::Key_Backspace) << int(Qt::AltModifier) << ""
                                              << "";
        QTest::newRow("shift+delete passes") << "grid"
                                             << "" << int(Qt::Key_Delete) << int(Qt::ShiftModifier) << ""
                                             << "";
        QTest::newRow("other text gets its keys") << "note"
                                                  << "" << int(Qt::Key_Space) << none << ""
                                                  << " ";
        QTest::newRow("backspace in other empty text") << "note"
                                                       << "" << int(Qt::Key_Backspace) << none << ""
                                                       << "";
        QTest::newRow("select all with text selects it")
            << "search"
            << "abc" << int(Qt::Key_A) << int(Qt::ControlModifier) << ""
            << "abc";
        QTest::newRow("select all in the empty field stays there")
            << "search"
            << "" << int(Qt::Key_A) << int(Qt::ControlModifier) << ""
            << "";
        QTest::newRow("select all on the clips")
            << "grid"
            << "" << int(Qt::Key_A) << int(Qt::ControlModifier) << "selectAll"
            << "";
        // Same key and same empty text as the search field's row, but the opposite result: a field
        // without the search mark has nothing to select, so the command goes on to the clips.
        QTest::newRow("select all in other empty text")
            << "note"
            << "" << int(Qt::Key_A) << int(Qt::ControlModifier) << "selectAll"
            << "";
    }
    void libraryKeys()
    {
        QFETCH(QString, target);
        QFETCH(QString, text);
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(QString, posted);
        QFETCH(QString, textAfter);
        LaunchFixture f;
        f.launch();
        QWidget *library = f.openLibrary();
        QVERIFY(library);
        // The spies are made after the Library is open and count from here, so nothing from the
        // launch is included.
        QSignalSpy space(LibraryNotifications::shared(), &LibraryNotifications::spaceKey);
        QSignalSpy del(LibraryNotifications::shared(), &LibraryNotifications::deleteKey);
        QSignalSpy all(LibraryNotifications::shared(), &LibraryNotifications::selectAllClips);
        QWidget *widget = target == QLatin1StringView("search") ? static_cast<QWidget *>(f.search)
            : target == QLatin1StringView("note")               ? static_cast<QWidget *>(f.note)
                                                                : static_cast<QWidget *>(f.grid);
        if (auto *line = qobject_cast<QLineEdit *>(widget))
            line->setText(text);
        widget->setFocus();
        // The key must not be sent before the focus has arrived, because what it does depends on
        // the focused widget.
        QTRY_COMPARE(library->focusWidget(), widget);
        QTest::keyClick(widget, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        // All three signals are checked in each row, so a key that posts the wrong one fails as
        // well as a key that posts none.
        QCOMPARE(space.count(), posted == QLatin1StringView("space") ? 1 : 0);
        QCOMPARE(del.count(), posted == QLatin1StringView("delete") ? 1 : 0);
        QCOMPARE(all.count(), posted == QLatin1StringView("selectAll") ? 1 : 0);
        if (auto *line = qobject_cast<QLineEdit *>(widget)) {
            QCOMPARE(line->text(), textAfter);
            // Unchanged text would also be seen if Ctrl+A had done nothing, so the selection is
            // compared too.
            if (key == Qt::Key_A && !text.isEmpty())
                QCOMPARE(line->selectedText(), text);
        }
    }

    void keysOutsideTheLibraryPassThrough()
    {
        LaunchFixture f;
        f.launch();
        // The Library stays open behind the Settings window, so its key handling exists and must
        // hold back because another window is active.
        QVERIFY(f.openLibrary());
        f.windows->showSettings();
        QWidget *settings = f.windows->settingsWindow();
        settings->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(settings));
        QSignalSpy space(LibraryNotifications::shared(), &LibraryNotifications::spaceKey);
        QTest::keyClick(settings, Qt::Key_Space);
        QCOMPARE(space.count(), 0);
    }

    void commandShortcuts()
    {
        LaunchFixture f;
        f.launch();
        QWidget *library = f.openLibrary();
        QVERIFY(library);
        f.grid->setFocus();
        // Ctrl+Shift+V shows the panel, and hides it while it is open.
        QTest::keyClick(f.grid, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.panel.shows, 1);
        QTest::keyClick(f.grid, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.panel.hides, QList<bool>{true});
        // A third press has to show the panel again, which proves that the command looks at the
        // panel's present state: shows goes 1, 2 with one hide between.
        QTest::keyClick(f.grid, Qt::Key_V, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.panel.shows, 2);
        // Lock Now locks also with no lock switched on; Ctrl+L stays the Library's.
        QTest::keyClick(f.grid, Qt::Key_L, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(f.lock.locks, 1);
        QTest::keyClick(f.grid, Qt::Key_S, Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier);
        QVERIFY(f.stack.isActive());
        QTest::keyClick(f.grid, Qt::Key_Comma, Qt::ControlModifier);
        QVERIFY(f.windows->settingsWindow() && f.windows->settingsWindow()->isVisible());
    }

    // A locked window gives nothing to the editing commands: they are disabled while it is in front and
    // do nothing if reached all the same; Clear History asks to unlock first, and a refused prompt shows
    // no question and deletes nothing.
    void lockedWindowsKeepTheirClips()
    {
        LaunchFixture f;
        f.clips.seed(QStringLiteral("one"), 10);
        f.clips.seed(QStringLiteral("two"), 20);
        f.clips.service->saveNow();
        f.launch();
        QWidget *library = f.openLibrary();
        QVERIFY(library);
        AppCommands *commands = AppCommands::shared();
        const QStringList editing{"undo", "redo", "cut", "copy", "paste", "delete", "selectAll"};
        // Collects the names in the order of the list above, so the result equals the full list
        // when all seven are enabled and is empty when none is.
        const auto enabled = [&] {
            QStringList names;
            for (const QString &name : editing) {
                if (commands->action(name)->isEnabled())
                    names << name;
            }
            return names;
        };
        // The baseline without a lock: if an action were disabled here for another reason, the
        // empty list expected later would not point to the lock.
        QCOMPARE(enabled(), editing);

        f.lock.historyOn = true;
        f.lock.grant = false;
        f.note->setFocus(); // any change of focus, or opening the Edit menu, looks at the lock again
        QTRY_COMPARE(enabled(), QStringList());
        QSignalSpy all(LibraryNotifications::shared(), &LibraryNotifications::selectAllClips);
        // Triggering a disabled QAction does nothing, so the command's own function is called to
        // show that it checks the lock itself.
        commands->selectAllCommand();
        QCOMPARE(all.count(), 0);

        commands->action(QStringLiteral("clearHistory"))->trigger();
        QCOMPARE(f.lock.reasons, QStringList{QStringLiteral("Unlock your clipboard history")});
        // The question would be a child of the window in front, so searching the Library is enough
        // to show that none was opened.
        QVERIFY(!library->findChild<QMessageBox *>());
        ClipFixture::settle();
        // Read after the pending work has settled, so a late deletion would be noticed; both
        // seeded clips must remain.
        QCOMPARE(f.clips.service->recent(10).size(), 2);

        // The Settings window in front: locked too while the whole app is.
        f.windows->showSettings();
        QWidget *settings = f.windows->settingsWindow();
        settings->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(settings));
        QTRY_COMPARE(enabled(), QStringList());

        // Unlocked: the question comes, and the commands are back.
        f.lock.grant = true;
        commands->action(QStringLiteral("clearHistory"))->trigger();
        // The Settings window is now in front and so is the parent of the question. historyOn is
        // still true: the commands return because the prompt was granted, not because the lock was
        // switched off.
        QTRY_VERIFY(settings->findChild<QMessageBox *>());
        QCOMPARE(enabled(), editing);
        settings->findChild<QMessageBox *>()
            ->findChild<QPushButton *>(QStringLiteral("clearHistory"))
            ->click();
        ClipFixture::settle();
        QTRY_COMPARE(f.clips.service->recent(10).size(), 0);
    }

    // Three clips are seeded, one of them on a board. Cancel and Escape must both leave 3, while
    // clearing removes the two loose ones and leaves 1.
    void clearHistory_data()
    {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("left");
        QTest::newRow("cancel") << "cancel" << 3;
        QTest::newRow("escape") << "escape" << 3;
        QTest::newRow("clear") << "clear" << 1;
    }
    // Asks for the question directly, without launching or opening a window, so this covers the
    // dialog and the deletion apart from the lock tested above.
    void clearHistory()
    {
        QFETCH(QString, answer);
        QFETCH(int, left);
        LaunchFixture f;
        const Pinboard board = f.clips.board(QStringLiteral("Keep"), 0);
        const ClipItem pinned = f.clips.seed(QStringLiteral("on a board"), 0, [&](ClipItem &c) {
            // The clip refers to its board by the id as upper-case text without braces; this link
            // is what makes it pinned and lets it survive the clearing.
            c.pinboardID = board.id.toString(QUuid::WithoutBraces).toUpper();
        });
        f.clips.seed(QStringLiteral("one"), 10);
        f.clips.seed(QStringLiteral("two"), 20);
        f.clips.service->saveNow();

        // The QPointer turns null once the box is destroyed, which the wait after the answer uses
        // to know that the dialog is gone and not merely hidden.
        QPointer<QMessageBox> box = AppCommands::shared()->confirmClearHistory();
        QVERIFY(box && box->isVisible());
        QCOMPARE(box->text(), QStringLiteral("Clear clipboard history?"));
        QCOMPARE(
            box->informativeText(),
            QStringLiteral("Pinned clips are kept. This also removes the clips from your other devices."));
        if (answer == QLatin1StringView("escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else
            box->findChild<QPushButton *>(answer == QLatin1StringView("clear")
                                              ? QStringLiteral("clearHistory")
                                              : QStringLiteral("cancel"))
                ->click();
        QTRY_VERIFY(!box);
        ClipFixture::settle();
        QTRY_COMPARE(f.clips.service->recent(10).size(), left);
        // The count alone could hide a mix-up, so the clip that is left must be the one on the
        // board.
        if (left == 1)
            QCOMPARE(f.clips.service->recent(10).first().id, pinned.id);
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestLaunch)
#include "tst_launch.moc"
