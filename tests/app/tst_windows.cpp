// The three windows: one of each, kept when closed; the activation policy; the relock when nothing is on
// screen any more; the settings page; the saved size; launch at login.
#include "snipvalewidgettest.h"

#include "shellfakes.h"

#include "app/lockmanagershelllock.h"
#include "app/windowmanager.h"
#include "lock/lockmanager.h"
#include "lock/ui/lockprotected.h"
#include "model/defaults.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakeloginitem.h"
#include "platform/fake/fakeownerauth.h"
#include "platform/fake/fakesessionevents.h"

#include <QGuiApplication>
#include <QLineEdit>
#include <QScreen>
#include <QSignalSpy>
#include <QTemporaryDir>

namespace {

// Real windows are opened and closed under a WindowManager whose lock, panel and login item are
// fakes. The fixture registers its lock and panel as process-wide shared objects, and its
// destructor removes the windows before clearing those pointers. Calling makeWindows() again with
// the same Defaults plays a restart: stored settings stay, windows do not. Closing takes two
// steps, as the manager updates its policy and the lock only on the next turn of the event loop.
struct WindowFixture
{
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(QStringLiteral("config"))};
    FakeLoginItem login;
    FakeShellLock lock;
    FakePanel panel;
    // Counts the runs of the library factory, which shows whether a window was reused or built
    // again.
    int libraryRoots = 0;
    // The callback handed to the onboarding page. It is empty until showOnboarding() has run the
    // factory.
    std::function<void()> closeOnboarding;
    std::unique_ptr<WindowManager> windows;

    WindowFixture() { makeWindows(); }
    ~WindowFixture()
    {
        // The windows go first, while the shared lock and panel still point to live members. The
        // pointers are cleared before those members are destroyed.
        windows.reset();
        ShellLock::setShared(nullptr);
        ShellPanel::setShared(nullptr);
    }
    void makeWindows()
    {
        // On a second call the new manager is built before the assignment destroys the old one, so
        // both exist for a moment.
        windows = std::make_unique<WindowManager>(&defaults, &login);
        windows->setLibraryFactory([this] {
            ++libraryRoots;
            auto *field = new QLineEdit;
            // The name lets a test find this field again from the library window.
            field->setObjectName(QStringLiteral("search"));
            return field;
        });
        windows->setSettingsFactory([] { return new QWidget; });
        windows->setOnboardingFactory([this](std::function<void()> close) {
            closeOnboarding = std::move(close);
            return new QWidget;
        });
        // Registered after the manager is built, which works because the manager looks the shared
        // objects up when it needs them. appLockBehindTheShell relies on this to swap the lock
        // later.
        ShellLock::setShared(&lock);
        ShellPanel::setShared(&panel);
    }
    // Closing is followed by the window manager's work one event-loop turn later.
    static void closeAndSettle(QWidget *window)
    {
        window->close();
        // Runs the work that the close has queued. Without it the policy and the lock count would
        // still show the state before the close.
        QCoreApplication::processEvents();
    }
};

} // namespace

class TestWindows : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Closing hides the library and keeps the widget, so the pointer stays valid and typed text
    // survives. The factory count of 1 rules out a rebuilt window that merely looks the same.
    void libraryIsKeptWithItsState()
    {
        WindowFixture f;
        f.windows->showLibrary();
        QWidget *library = f.windows->libraryWindow();
        f.windows->showLibrary();
        QCOMPARE(f.windows->libraryWindow(), library);
        QCOMPARE(library->windowTitle(), QStringLiteral("Snipvale"));
        QCOMPARE(library->size(), QSize(1120, 740));
        auto *field = library->findChild<QLineEdit *>(QStringLiteral("search"));
        field->setText(QStringLiteral("kept"));
        WindowFixture::closeAndSettle(library);
        QVERIFY(!library->isVisible());
        f.windows->showLibrary();
        QCOMPARE(f.windows->libraryWindow(), library);
        QVERIFY(library->isVisible());
        QCOMPARE(field->text(), QStringLiteral("kept"));
        QCOMPARE(f.libraryRoots, 1);
    }

    // The policy is Regular while the library or Settings is open, or when "showDock" is true, and
    // Accessory otherwise.
    void policyFollowsTheWindows()
    {
        WindowFixture f;
        QCOMPARE(f.windows->activationPolicy(), WindowManager::ActivationPolicy::Accessory);
        f.windows->showSettings();
        QCOMPARE(f.windows->activationPolicy(), WindowManager::ActivationPolicy::Regular);
        QCOMPARE(f.windows->settingsWindow()->windowTitle(), QStringLiteral("Snipvale Settings"));
        // Closed without letting events run, to look at the moment in between.
        f.windows->settingsWindow()->close();
        // The closing window still counts until the next turn.
        QCOMPARE(f.windows->activationPolicy(), WindowManager::ActivationPolicy::Regular);
        QCoreApplication::processEvents();
        QCOMPARE(f.windows->activationPolicy(), WindowManager::ActivationPolicy::Accessory);

        f.windows->showLibrary();
        f.windows->showSettings();
        // With two windows open, closing one must not change the policy; only closing the last one
        // does.
        WindowFixture::closeAndSettle(f.windows->settingsWindow());
        QCOMPARE(f.windows->activationPolicy(), WindowManager::ActivationPolicy::Regular);
        WindowFixture::closeAndSettle(f.windows->libraryWindow());
        QCOMPARE(f.windows->activationPolicy(), WindowManager::ActivationPolicy::Accessory);

        // The panel never counts.
        f.panel.visible = true;
        f.windows->updateActivationPolicy();
        QCOMPARE(f.windows->activationPolicy(), WindowManager::ActivationPolicy::Accessory);

        // The test asks for the policy again after each write, so it does not depend on the
        // setting being watched.
        f.defaults.setValue(QStringLiteral("showDock"), true);
        f.windows->updateActivationPolicy();
        QCOMPARE(f.windows->activationPolicy(), WindowManager::ActivationPolicy::Regular);
        // A Dock setting of the wrong type reads as off.
        f.defaults.setValue(QStringLiteral("showDock"), QStringLiteral("yes"));
        f.windows->updateActivationPolicy();
        QCOMPARE(f.windows->activationPolicy(), WindowManager::ActivationPolicy::Accessory);
    }

    // The lock engages only if it is set to relock every time and the panel is hidden too. "locks"
    // is the count right after the last window closes.
    void relockWhenNothingIsOnScreen_data()
    {
        QTest::addColumn<bool>("everyTime");
        QTest::addColumn<bool>("panelVisible");
        QTest::addColumn<int>("locks");
        QTest::newRow("every time") << true << false << 1;
        QTest::newRow("every time, panel still open") << true << true << 0;
        QTest::newRow("five minutes") << false << false << 0;
    }
    void relockWhenNothingIsOnScreen()
    {
        QFETCH(bool, everyTime);
        QFETCH(bool, panelVisible);
        QFETCH(int, locks);
        WindowFixture f;
        f.lock.everyTime = everyTime;
        f.panel.visible = panelVisible;
        f.windows->showLibrary();
        f.windows->showSettings();
        WindowFixture::closeAndSettle(f.windows->libraryWindow());
        QCOMPARE(f.lock.locks, 0); // Settings is still open
        WindowFixture::closeAndSettle(f.windows->settingsWindow());
        QCOMPARE(f.lock.locks, locks);
        // In the row with the panel open the lock was held back, not dropped: once the panel is
        // hidden, the same question locks once.
        if (panelVisible) {
            // The panel asks once it hides.
            f.panel.visible = false;
            f.windows->relockIfIdle();
            QCOMPARE(f.lock.locks, 1);
        }
    }

    // The onboarding window is on screen, yet the relock goes ahead, so an open welcome page does
    // not keep the history unlocked.
    void onboardingDoesNotCountForTheRelock()
    {
        WindowFixture f;
        f.lock.everyTime = true;
        f.windows->showOnboarding();
        f.windows->relockIfIdle();
        QCOMPARE(f.lock.locks, 1);
    }

    // A page passed to showSettings() is stored under "settingsPage", also when the window exists
    // already. Without an argument the stored page stays, here "ai", and the same window is used
    // throughout.
    void settingsPage()
    {
        WindowFixture f;
        f.windows->showSettings(QStringLiteral("shortcuts"));
        QCOMPARE(f.defaults.string(QStringLiteral("settingsPage")),
                 std::optional<QString>(QStringLiteral("shortcuts")));
        QWidget *settings = f.windows->settingsWindow();
        f.windows->showSettings(QStringLiteral("ai"));
        QCOMPARE(f.defaults.string(QStringLiteral("settingsPage")),
                 std::optional<QString>(QStringLiteral("ai")));
        f.windows->showSettings();
        QCOMPARE(f.defaults.string(QStringLiteral("settingsPage")),
                 std::optional<QString>(QStringLiteral("ai")));
        QCOMPARE(f.windows->settingsWindow(), settings);
    }

    void onboardingIsOfferedOnce()
    {
        WindowFixture f;
        f.windows->showOnboarding();
        // The flag is set as soon as the window is shown, so someone who closes it halfway is not
        // offered it again.
        QCOMPARE(f.defaults.boolean(QStringLiteral("onboarded")), std::optional<bool>(true));
        QWidget *window = f.windows->onboardingWindow();
        QCOMPARE(window->windowTitle(), QStringLiteral("Welcome to Snipvale"));
        QCOMPARE(window->size(), QSize(560, 680));
        QVERIFY(window->isVisible());
        f.closeOnboarding();
        QVERIFY(!window->isVisible());
        // The page may keep its callback longer than the manager lives, so the callback must
        // notice that the manager is gone.
        f.windows.reset();
        f.closeOnboarding(); // once the window manager is gone it does nothing
    }

    // Only the size comes back after a restart; the position is worked out anew from the screen.
    void librarySizeSurvivesARestartCentred()
    {
        WindowFixture f;
        f.windows->showLibrary();
        f.windows->libraryWindow()->resize(900, 600);
        WindowFixture::closeAndSettle(f.windows->libraryWindow());
        f.makeWindows();
        f.windows->showLibrary();
        QWidget *library = f.windows->libraryWindow();
        QCOMPARE(library->size(), QSize(900, 600));
        const QPoint centre = QGuiApplication::primaryScreen()->availableGeometry().center();
        // Halving odd sizes and the window frame can shift the centre slightly, so a combined
        // offset of up to 4 pixels is accepted.
        QVERIFY((library->frameGeometry().center() - centre).manhattanLength() <= 4);

        // A saved value that is no frame is ignored.
        f.defaults.setValue(QStringLiteral("SnipvaleLibrary"), QStringLiteral("0 0 -5 oops"));
        f.makeWindows();
        f.windows->showLibrary();
        QCOMPARE(f.windows->libraryWindow()->size(), QSize(1120, 740));
    }

    // The app lock answers the shell: its switches, unlocking, the relock when the last window closes, and
    // the cover of the Settings window.
    void appLockBehindTheShell()
    {
        WindowFixture f;
        // Set for the whole process, so it has to be cleared at the end, before the fixture's
        // Defaults is destroyed.
        Defaults::setStandard(&f.defaults);
        FakeOwnerAuth auth;
        FakeSessionEvents events;
        FakeClock clock;
        LockManager::Options options;
        options.auth = &auth;
        options.sessionEvents = &events;
        options.defaults = &f.defaults;
        options.clock = &clock;
        LockManager manager(options);
        LockManagerShellLock lock(&manager);
        // Replaces the fixture's fake, so from here on closing windows asks the real lock manager.
        ShellLock::setShared(&lock);
        QSignalSpy changed(&lock, &ShellLock::changed);

        f.defaults.setValue(QStringLiteral("lockHistory"), true);
        // A grace of 0 seconds means relocking every time, which is why relocksWhenIdle() is true
        // below.
        f.defaults.setValue(QStringLiteral("lockGraceSeconds"), 0);
        QVERIFY(lock.isHistoryLockOn());
        QVERIFY(lock.isLocked(ShellLock::Scope::History));
        QVERIFY(!lock.isLocked(ShellLock::Scope::App)); // "lockEnabled" is off
        QVERIFY(lock.relocksWhenIdle());
        QCOMPARE(lock.authenticationName(), QStringLiteral("your password"));

        bool granted = false;
        lock.authenticate(QStringLiteral("Unlock your clipboard history"), false,
                          [&](bool g) { granted = g; });
        // The request stays open until the fake is told the outcome. The callback runs within
        // finish(), so "granted" can be checked straight after.
        QVERIFY(auth.finish(OwnerAuth::Outcome::Success));
        QVERIFY(granted);
        QVERIFY(lock.isUnlocked());
        // How often the lock reports a change is left open; the shell only needs to hear of it at
        // least once.
        QVERIFY(changed.count() >= 1);

        f.windows->showSettings();
        // The Settings content sits inside a cover that can hide it while locked.
        QVERIFY(f.windows->settingsWindow()->findChild<LockProtected *>());
        WindowFixture::closeAndSettle(f.windows->settingsWindow());
        QVERIFY(!lock.isUnlocked()); // the grace is "every time": closing the last window locks
        // The lock is declared after the fixture and so is destroyed first. Left registered, it
        // would be a dangling pointer while the fixture takes down its windows.
        ShellLock::setShared(nullptr);
        Defaults::setStandard(nullptr);
    }

    // A failure is reported twice over: the call returns false, and the login item's own message
    // arrives unchanged in the error argument for the caller to show.
    void launchAtLogin()
    {
        WindowFixture f;
        QString error;
        QVERIFY(f.windows->setLaunchAtLogin(true, &error));
        QCOMPARE(f.login.status(), LoginItem::Status::Enabled);
        f.login.setFailure(QStringLiteral("The autostart folder is read-only."));
        QVERIFY(!f.windows->setLaunchAtLogin(false, &error));
        QCOMPARE(error, QStringLiteral("The autostart folder is read-only."));
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestWindows)
#include "tst_windows.moc"
