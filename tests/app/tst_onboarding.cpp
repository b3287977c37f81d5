// The first-run view: the shortcut page with and without hot keys, the tray warning, the permission card
// that follows the desktop within a second, the navigation and the finish.
#include "snipvalewidgettest.h"

#include "app/onboardingview.h"
#include "capture/hotkeymanager.h"
#include "capture/hotkeysettings.h"
#include "model/defaults.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakehotkeys.h"
#include "platform/fake/fakekeysynth.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QLabel>
#include <QTemporaryDir>

namespace {

// One first-run view with the objects it works on: real settings in a temporary folder, but fake
// hot keys, key synthesis and time. A test sets the state it wants, calls make() and then reads
// the widgets by object name. The member order matters: manager points at backend and hotKeys at
// manager and defaults, while view comes last so that it is destroyed first, before the objects
// its options point to.
struct OnboardingFixture
{
    QTemporaryDir dir;
    Defaults defaults{dir.filePath(QStringLiteral("config"))};
    FakeHotKeys backend;
    HotKeyManager manager{&backend};
    HotKeySettings hotKeys{&manager, &defaults};
    FakeKeySynth keySynth;
    FakeClock clock;
    bool trayAvailable = true;
    int closes = 0;
    QStringList settingsPages;
    std::unique_ptr<OnboardingView> view;

    // State the view should start with, such as cleared shortcuts or a missing tray, has to be set
    // before this call. The callbacks keep a pointer to the fixture, so it must stay where it is
    // while the view lives.
    void make(Qt::LayoutDirection direction = Qt::LeftToRight)
    {
        OnboardingView::Options options;
        options.hotKeys = &hotKeys;
        options.keySynth = &keySynth;
        options.clock = &clock;
        options.defaults = &defaults;
        options.openSettings = [this](const QString &page) {
            settingsPages << page;
        };
        options.trayAvailable = [this] {
            return trayAvailable;
        };
        view = std::make_unique<OnboardingView>([this] { ++closes; }, options);
        view->setLayoutDirection(direction);
        view->show();
    }
    // Gives null for an unknown name, and the tests use the result directly, so renaming an object
    // in the view means renaming it here too.
    template<typename T> T *find(const QString &name) const { return view->findChild<T *>(name); }
    // The key caps as they are laid out, left to right.
    QStringList caps() const
    {
        QList<QLabel *> labels = view->findChildren<QLabel *>(QStringLiteral("keyCap"));
        // findChildren follows the object tree, not the screen, so the labels are sorted by x. The
        // positions count only once the layout has run, hence the processEvents() before the tests
        // that compare the order.
        std::sort(labels.begin(), labels.end(), [](QLabel *a, QLabel *b) { return a->x() < b->x(); });
        QStringList out;
        for (QLabel *l : labels)
            out << l->text();
        return out;
    }
};

} // namespace

// Each test function builds its own fixture with its own temporary settings, so nothing one test
// stores is seen by the next.
class TestOnboarding : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void defaultShortcutAsKeyCaps_data()
    {
        QTest::addColumn<Qt::LayoutDirection>("direction");
        QTest::newRow("left to right") << Qt::LeftToRight;
        QTest::newRow("right to left") << Qt::RightToLeft;
    }
    void defaultShortcutAsKeyCaps()
    {
        QFETCH(Qt::LayoutDirection, direction);
        OnboardingFixture f;
        f.make(direction);
        QCoreApplication::processEvents();
        QCOMPARE(f.caps(), (QStringList{"Shift", "Super", "V"}));
        QVERIFY(!f.find<QLabel>(QStringLiteral("noShortcut"))->isVisibleTo(f.view.get()));
        // In a right-to-left sentence the keys still read left to right, the trailing "," key included.
        const bool rtl = direction == Qt::RightToLeft;
        // The two characters are Unicode's left-to-right isolate and its end mark. Without them a
        // comma at the end of "Alt+Super+," has no direction of its own and would move to the
        // other side of the keys in right-to-left text.
        const auto keys = [rtl](const QString &k) {
            return rtl ? QChar(0x2066) + k + QChar(0x2069) : k;
        };
        QCOMPARE(f.find<QLabel>(QStringLiteral("defaultShortcut"))->text(),
                 QStringLiteral("Default: ") + keys(QStringLiteral("Shift+Super+V")));
        // The label has no object name to look up, so it is found by how its text begins. The flag
        // makes the test fail if no label matches, where the loop alone would pass without
        // checking anything.
        bool sentence = false; // the settings shortcut is Alt+Super+, by default
        for (QLabel *label : f.view->findChildren<QLabel *>()) {
            if (label->text().startsWith(QLatin1StringView("Other handy shortcuts"))) {
                QVERIFY2(
                    label->text().contains(keys(QStringLiteral("Alt+Super+,")) + QStringLiteral(" opens")),
                    qPrintable(label->text()));
                sentence = true;
            }
        }
        QVERIFY(sentence);
    }

    void withoutShortcuts()
    {
        OnboardingFixture f;
        // Cleared before make(), so the view has to start without a panel shortcut instead of
        // reacting to a change.
        f.hotKeys.setPanel(std::nullopt);
        f.hotKeys.setStackToggle(std::nullopt);
        f.hotKeys.setSettings(std::nullopt);
        f.make();
        QVERIFY(f.find<QLabel>(QStringLiteral("noShortcut"))->isVisibleTo(f.view.get()));
        QVERIFY(f.caps().isEmpty());
        bool sentence = false;
        for (QLabel *label : f.view->findChildren<QLabel *>()) {
            if (label->text().startsWith(QLatin1StringView("Other handy shortcuts"))) {
                // Only the two configurable shortcuts fall back to "your shortcut"; Ctrl+1–Ctrl+9
                // stays in the sentence though all three settings are empty.
                QCOMPARE(label->text(),
                         QStringLiteral("Other handy shortcuts: Ctrl+1–Ctrl+9 paste a clip, your shortcut "
                                        "starts Clip Queue, and your shortcut opens Settings."));
                sentence = true;
            }
        }
        QVERIFY(sentence);
        // Setting one while the view is open shows it.
        f.hotKeys.setPanel(HotKeySettings::defaultCombo(HotKeySettings::Panel));
        QCoreApplication::processEvents();
        QCOMPARE(f.caps(), (QStringList{"Shift", "Super", "V"}));
    }

    void changeShortcutOpensTheShortcutsPage()
    {
        OnboardingFixture f;
        f.make();
        f.find<QAbstractButton>(QStringLiteral("changeShortcut"))->click();
        // Comparing the whole list checks the page's name and also that it was asked for just
        // once.
        QCOMPARE(f.settingsPages, QStringList{"shortcuts"});
    }

    void trayWarning_data()
    {
        QTest::addColumn<bool>("trayIcon");
        QTest::addColumn<bool>("trayAvailable");
        QTest::addColumn<bool>("warned");
        // The warning is due as soon as one of the two conditions fails, so only this row, with
        // icon and tray both there, expects none.
        QTest::newRow("icon on") << true << true << false;
        QTest::newRow("icon off") << false << true << true;
        QTest::newRow("no tray on this desktop") << true << false << true;
    }
    void trayWarning()
    {
        QFETCH(bool, trayIcon);
        QFETCH(bool, trayAvailable);
        QFETCH(bool, warned);
        OnboardingFixture f;
        f.trayAvailable = trayAvailable;
        f.make();
        // From page 0 to page 1, which holds the tray icon's check box.
        f.view->goNext();
        auto *toggle = f.find<QCheckBox>(QStringLiteral("menuBarToggle"));
        // The box starts checked with fresh settings, even in the row without a tray, so one click
        // is enough to turn the icon off.
        QVERIFY(toggle->isChecked());
        if (!trayIcon)
            toggle->click();
        // Rows that never click may leave the key unstored; a missing value counts as on, like the
        // box's starting state.
        QCOMPARE(f.defaults.boolean(QStringLiteral("showMenuBar")).value_or(true), trayIcon);
        QCOMPARE(f.find<QWidget>(QStringLiteral("trayWarning"))->isVisibleTo(f.view.get()), warned);
        // The Dock has no row here, and its setting is left alone.
        QVERIFY(!f.defaults.contains(QStringLiteral("showDock")));
    }

    void trustFollowsTheDesktopWithinASecond()
    {
        OnboardingFixture f;
        f.make();
        f.view->goNext();
        f.view->goNext();
        auto *title = f.find<QLabel>(QStringLiteral("trustTitle"));
        auto *allow = f.find<QAbstractButton>(QStringLiteral("allowAutoPaste"));
        QCOMPARE(title->text(), QStringLiteral("Accessibility permission needed"));
        QVERIFY(allow->isVisibleTo(f.view.get()));
        allow->click();
        // The click only sends the request. The fake grants nothing by itself, so the card must go
        // on saying that the permission is needed until the view notices setTrusted().
        QCOMPARE(f.keySynth.trustRequests(), 1);

        f.keySynth.setTrusted(true);
        // The fake clock moves only by these calls, so the limit is tested to the millisecond:
        // after 999 ms the old text still stands, and 1 ms more makes the full 1000 and changes
        // it.
        f.clock.advance(999);
        QCOMPARE(title->text(), QStringLiteral("Accessibility permission needed"));
        f.clock.advance(1);
        QCOMPARE(title->text(), QStringLiteral("Auto-Paste is allowed"));
        QVERIFY(!allow->isVisibleTo(f.view.get()));
        // And back when it is taken away.
        f.keySynth.setTrusted(false);
        f.clock.advance(1000);
        QCOMPARE(title->text(), QStringLiteral("Accessibility permission needed"));
    }

    void navigationAndFinish()
    {
        OnboardingFixture f;
        f.make();
        auto *back = f.find<QAbstractButton>(QStringLiteral("back"));
        auto *next = f.find<QAbstractButton>(QStringLiteral("next"));
        QVERIFY(!back->isEnabled());
        // A click on a disabled button does nothing, so the page must still be 0.
        back->click();
        QCOMPARE(f.view->page(), 0);
        QCOMPARE(next->text(), QStringLiteral("Next"));
        next->click();
        next->click();
        QCOMPARE(f.view->page(), 2);
        QVERIFY(back->isEnabled());
        QCOMPARE(next->text(), QStringLiteral("Start Using Snipvale"));
        // Return presses it.
        f.view->activateWindow();
        // Activation goes through the window system and takes effect later, so the key is sent
        // only after the view is active.
        QVERIFY(QTest::qWaitForWindowActive(f.view.get()));
        // The key goes to the view and not to the button, so it must find its way to the button
        // from there.
        QTest::keyClick(f.view.get(), Qt::Key_Return);
        // A count and not a flag, so finishing twice would fail as well.
        QCOMPARE(f.closes, 1);
        QCOMPARE(f.defaults.boolean(QStringLiteral("onboarded")), std::optional<bool>(true));
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestOnboarding)
#include "tst_onboarding.moc"
