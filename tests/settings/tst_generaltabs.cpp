// The General, History Panel and Keyboard Shortcuts pages on fake layers and a fake clock.
#include "settingsfixture.h"
#include "snipvalewidgettest.h"

#include "capture/terminalapps.h"
#include "capture/ui/hotkeyrecorder.h"
#include "forms/statusdot.h"
#include "settings/boardshortcutssection.h"
#include "settings/edgeoption.h"
#include "settings/generaltab.h"
#include "settings/keychip.h"
#include "settings/paneltab.h"
#include "settings/shortcutstab.h"
#include "style/systemcolors.h"
#include "style/theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QToolButton>
#include <QTranslator>

namespace {

HotKeyCombo combo(quint32 keyCode, quint32 modifiers, const QString &label)
{
    return HotKeyCombo{keyCode, modifiers, label};
}

// The shortcut the tests set when they need one that differs from a default, so that both a change
// and a return to the default can be seen.
const HotKeyCombo kOther = combo(0x2F, 0x1000, QStringLiteral("."));

// Goes through the recorder as a user would: recording has to be on before the key arrives. A
// failed QVERIFY in here leaves only this helper; the calling test is marked as failed but runs
// on.
void press(HotKeyRecorder *recorder, Qt::Key key)
{
    recorder->startRecording();
    QVERIFY(recorder->isRecording());
    QTest::keyClick(recorder, key);
}

} // namespace

// Each test builds its own SettingsFixture, so no stored setting, shortcut or clip carries over to
// the next. The pages are declared after the fixture and so are destroyed before it, while the
// services they use still exist. Ages and polls move only when a test advances the fixture's
// clock.
class TestGeneralTabs : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // General

    void iconWarning()
    {
        SettingsFixture f;
        GeneralTab tab(f.services, {});
        tab.show();
        QVERIFY(tab.noIconWarning()->isHidden());
        // The click goes through the stored setting: the switch writes showMenuBar, and the
        // warning follows what is stored.
        tab.menuBarSwitch()->click();
        QCOMPARE(f.defaults()->boolean(QStringLiteral("showMenuBar")), false);
        QVERIFY(tab.noIconWarning()->isVisible());
        tab.menuBarSwitch()->click();
        QVERIFY(tab.noIconWarning()->isHidden());
        // No Dock on this desktop, but a stored "keep it" still counts as an icon.
        f.defaults()->setValue(QStringLiteral("showMenuBar"), false);
        f.defaults()->setValue(QStringLiteral("showDock"), true);
        // Both settings were written from outside the page here, so this also shows that the
        // warning follows the defaults and not just the page's own switch.
        QVERIFY(tab.noIconWarning()->isHidden());
    }

    void monitorCard()
    {
        SettingsFixture f;
        GeneralTab tab(f.services, {});
        tab.show();
        QCOMPARE(tab.statusDot()->color(), SystemColors::green());
        QCOMPARE(tab.statusText()->text(), QStringLiteral("Active, watching every copy"));
        QCOMPARE(tab.pauseButton()->text(), QStringLiteral("Pause"));
        QCOMPARE(tab.recoveries()->text(), QStringLiteral("0"));
        QCOMPARE(tab.lastRestart()->text(), QStringLiteral("never"));
        QCOMPARE(tab.lastCapture()->text(), QStringLiteral("none yet"));

        // One button does both jobs: its text names what the next click will do, while the dot and
        // the status text tell the present state. The monitor is asked as well, since the page
        // could change its words without pausing anything.
        tab.pauseButton()->click();
        QVERIFY(f.monitor->isPaused());
        QCOMPARE(tab.statusDot()->color(), SystemColors::orange());
        QCOMPARE(tab.statusText()->text(), QStringLiteral("Paused"));
        QCOMPARE(tab.pauseButton()->text(), QStringLiteral("Resume"));
        tab.pauseButton()->click();
        QVERIFY(!f.monitor->isPaused());
        QCOMPARE(tab.pauseButton()->text(), QStringLiteral("Pause"));
    }

    // A copy made during a pause must not be caught up on when the monitor resumes, although it is
    // still on the clipboard then. The second half proves that capturing does work again, as an
    // empty library alone would also fit a monitor that had stopped for good.
    void pausedCopiesStayOut()
    {
        SettingsFixture f;
        GeneralTab tab(f.services, {});
        tab.show();
        f.monitor->start();
        f.clips.clock.advance(500);
        tab.pauseButton()->click();
        f.board.simulateCopyText(QStringLiteral("copied while paused"));
        // Time passes both during the pause and after it, so that the monitor has its chance to
        // take the copy wrongly in either state.
        f.clips.clock.advance(1000);
        tab.pauseButton()->click();
        f.clips.clock.advance(1000);
        // The result is not checked: the wait only lets captures under way finish, so that the
        // count below is not read too early.
        SettingsFixture::waitFor([&] { return f.monitor->pendingCaptures() == 0; }, 500);
        QCOMPARE(f.clips.service->count(LibraryFilter::all(), true), 0);
        f.board.simulateCopyText(QStringLiteral("copied after resuming"));
        // The fake clock moves on inside the condition, 400 ms at each try, because the monitor
        // acts on that clock while the wait itself runs in real time. A count of exactly 1 also
        // rules out that the paused copy came in late.
        QVERIFY(SettingsFixture::waitFor([&] {
            f.clips.clock.advance(400);
            return f.clips.service->count(LibraryFilter::all(), true) == 1;
        }));
    }

    // The rows sit on both sides of the unit changes. The age is cut down, not rounded: 3599 s are
    // 59.98 minutes and read as 59 min, and only 3600 s make 1 h.
    void lastCaptureAge_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("text");
        QTest::newRow("59 s") << 59 << "59 s ago";
        QTest::newRow("60 s") << 60 << "1 min ago";
        QTest::newRow("3599 s") << 3599 << "59 min ago";
        QTest::newRow("3600 s") << 3600 << "1 h ago";
        QTest::newRow("86400 s") << 86400 << "1 d ago";
    }
    void lastCaptureAge()
    {
        QFETCH(int, seconds);
        QFETCH(QString, text);
        SettingsFixture f;
        CapturedClip clip;
        clip.text = QStringLiteral("a clip");
        // The clip has to be stored before the page is built, and ingesting ends in a future, so
        // the test waits for it here.
        QVERIFY(awaitFuture(f.clips.service->ingest(clip)));
        GeneralTab tab(f.services, {});
        tab.show();
        QCOMPARE(tab.lastCapture()->text(), QStringLiteral("0 s ago"));
        // The rows are redrawn every second while the page is shown.
        f.clips.clock.advance(qint64(seconds) * 1000);
        QCOMPARE(tab.lastCapture()->text(), text);
        // Hidden, the page redraws nothing.
        tab.hide();
        f.clips.clock.advance(3600 * 1000);
        // The text stays although an hour more has passed: in the 59 s row a page still redrawing
        // would say 1 h ago.
        QCOMPARE(tab.lastCapture()->text(), text);
    }

    void mainShortcuts()
    {
        SettingsFixture f;
        // Set before the page exists, so the recorder must read the stored shortcut when it is
        // built and not wait for a change.
        f.hotKeys->setPanel(kOther);
        GeneralTab tab(f.services, {});
        tab.show();
        HotKeyRecorder *panel = tab.recorder(HotKeySettings::Panel);
        QCOMPARE(panel->keyCapText(), kOther.display());
        // Escape ends the recording and keeps the shortcut as it was.
        press(panel, Qt::Key_Escape);
        QCOMPARE(f.hotKeys->panel(), kOther);
        // Return puts the default back: Shift+Super+V.
        press(panel, Qt::Key_Return);
        QCOMPARE(f.hotKeys->panel(), HotKeySettings::defaultCombo(HotKeySettings::Panel));
        QCOMPARE(panel->keyCapText(), QStringLiteral("Shift+Super+V"));
        // The new shortcut must also reach the backend, which does the actual registering; the
        // settings and the key cap could agree with each other without it.
        QCOMPARE(f.hotKeyBackend.registration(HotKeySettings::Panel)->keyCode, 9u);
        // A change made elsewhere shows at once.
        f.hotKeys->setLibrary(kOther);
        QCOMPARE(tab.recorder(HotKeySettings::Library)->keyCapText(), kOther.display());
    }

    void loginItem()
    {
        SettingsFixture f;
        f.loginItem.setStatus(LoginItem::Status::Enabled);
        {
            // The first page lives in its own block, so it is gone before the failure is set up
            // and cannot react to the status changes below.
            GeneralTab tab(f.services, {});
            tab.show();
            QVERIFY(tab.loginSwitch()->isChecked());
            // Building and showing the page with the switch on must not itself try to change the
            // login item; only clicks count.
            QCOMPARE(f.loginCalls, 0);
            tab.loginSwitch()->click();
            QCOMPARE(f.loginCalls, 1);
            QCOMPARE(f.loginItem.status(), LoginItem::Status::NotRegistered);
            tab.loginSwitch()->click();
            QCOMPARE(f.loginCalls, 2);
            QVERIFY(tab.loginError()->isHidden());
        }
        // A failing desktop: the reason shows and the switch tells the truth.
        f.loginItem.setStatus(LoginItem::Status::NotRegistered);
        f.loginItem.setFailure(QStringLiteral("The autostart folder is read-only."));
        GeneralTab tab(f.services, {});
        tab.show();
        QVERIFY(!tab.loginSwitch()->isChecked());
        tab.loginSwitch()->click();
        // The count rises on failure too: the attempt was made and refused, not skipped.
        QCOMPARE(f.loginCalls, 3);
        // The click has already turned the switch on by itself, so the page has to set it back to
        // the real status after the failure.
        QVERIFY(!tab.loginSwitch()->isChecked());
        QVERIFY(tab.loginError()->isVisible());
        QCOMPARE(tab.loginError()->text(), QStringLiteral("The autostart folder is read-only."));
    }

    // History Panel

    void edge_data()
    {
        // An invalid QVariant stands for a key that is not stored at all, which differs from a
        // stored value that names no edge. All three unusable cases fall back to the bottom edge.
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<int>("edge");
        QTest::newRow("absent") << QVariant() << int(PanelEdge::Bottom);
        QTest::newRow("no edge") << QVariant(QStringLiteral("sideways")) << int(PanelEdge::Bottom);
        QTest::newRow("not a text") << QVariant(true) << int(PanelEdge::Bottom);
        QTest::newRow("top") << QVariant(QStringLiteral("top")) << int(PanelEdge::Top);
        QTest::newRow("right") << QVariant(QStringLiteral("right")) << int(PanelEdge::Right);
    }
    void edge()
    {
        QFETCH(QVariant, stored);
        QFETCH(int, edge);
        SettingsFixture f;
        if (stored.isValid())
            f.defaults()->setValue(PanelTab::kEdgeKey, stored);
        PanelTab tab(f.services);
        // Every tile is checked, not just the expected one, so two tiles selected at once would
        // fail as well.
        for (EdgeOption *option : tab.edgeOptions())
            QCOMPARE(option->isSelected(), int(option->edge()) == edge);
        // The size that can be changed runs across the edge: a panel at the top or bottom has a
        // height, one at the left or right a width, each with its own default.
        const bool horizontal = PanelEdges::isHorizontal(PanelEdge(edge));
        QCOMPARE(tab.sizeName()->text(), horizontal ? QStringLiteral("Height") : QStringLiteral("Width"));
        QCOMPARE(tab.sizeValue()->text(), horizontal ? QStringLiteral("330 pt") : QStringLiteral("400 pt"));
        // Opening the page must not write: an unusable value such as sideways stays stored as it
        // is, and an absent key stays absent.
        QCOMPARE(f.defaults()->value(PanelTab::kEdgeKey), stored);
    }

    void choosingAnEdge()
    {
        SettingsFixture f;
        // A height between whole points and off the slider's grid: it is shown cut down to 333,
        // not rounded to 334, and must survive unchanged while the width is edited.
        f.defaults()->setValue(PanelTab::kHeightKey, 333.7);
        PanelTab tab(f.services);
        tab.show();
        QCOMPARE(tab.sizeValue()->text(), QStringLiteral("333 pt"));
        // The tiles are looked up by the number of their edge, so the list has to keep the order
        // of PanelEdge.
        EdgeOption *left = tab.edgeOptions().at(int(PanelEdge::Left));
        QTest::mouseClick(left, Qt::LeftButton);
        QCOMPARE(f.defaults()->string(PanelTab::kEdgeKey), QStringLiteral("left"));
        QVERIFY(left->isSelected() && left->isChecked());
        QVERIFY(!tab.edgeOptions().at(int(PanelEdge::Bottom))->isSelected());
        QCOMPARE(tab.sizeName()->text(), QStringLiteral("Width"));
        QCOMPARE(tab.sizeValue()->text(), QStringLiteral("400 pt"));
        // Clicking the chosen tile again keeps it chosen.
        QTest::mouseClick(left, Qt::LeftButton);
        // A checkable button can untick itself on a second click, so both the tile's selection and
        // its checked state are looked at.
        QVERIFY(left->isSelected() && left->isChecked());
        // The slider stores points on the 10-pt grid within its range; the other size stays.
        tab.sizeSlider()->triggerAction(QAbstractSlider::SliderToMaximum);
        QCOMPARE(f.defaults()->number(PanelTab::kWidthKey), 640.0);
        tab.sizeSlider()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        QCOMPARE(f.defaults()->number(PanelTab::kWidthKey), 630.0);
        QCOMPARE(tab.sizeValue()->text(), QStringLiteral("630 pt"));
        QCOMPARE(f.defaults()->number(PanelTab::kHeightKey), 333.7);
        // With a horizontal edge chosen the same slider works on the height again, so its lowest
        // position now writes the least height and leaves the width alone.
        QTest::mouseClick(tab.edgeOptions().at(int(PanelEdge::Top)), Qt::LeftButton);
        tab.sizeSlider()->triggerAction(QAbstractSlider::SliderToMinimum);
        QCOMPARE(f.defaults()->number(PanelTab::kHeightKey), 260.0);
    }

    // A right-to-left layout would normally mirror the row of tiles and put Left on the right-hand
    // side. The tiles picture real screen edges, so their order and the bars drawn in them must
    // stay as they are.
    void tilesKeepTheirSidesInRightToLeft()
    {
        SettingsFixture f;
        PanelTab tab(f.services);
        tab.setLayoutDirection(Qt::RightToLeft);
        tab.resize(700, 600);
        tab.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tab));
        const auto options = tab.edgeOptions();
        // Positions are taken in the page's own coordinates, because a tile's x is relative to its
        // parent widget.
        const auto x = [&](PanelEdge edge) {
            return options.at(int(edge))->mapTo(&tab, QPoint()).x();
        };
        QVERIFY(x(PanelEdge::Bottom) < x(PanelEdge::Top));
        QVERIFY(x(PanelEdge::Left) < x(PanelEdge::Right));
        const QSizeF screen(EdgeOption::kScreenWidth, EdgeOption::kScreenHeight);
        QVERIFY(EdgeOption::barRect(PanelEdge::Left, screen).center().x() < screen.width() / 2);
        QVERIFY(EdgeOption::barRect(PanelEdge::Right, screen).center().x() > screen.width() / 2);
        // The bar keeps 5 from the screen's lower edge and takes 0.34 of its height: 0.34 × 64 =
        // 21.76, so its top is at 64 − 5 − 21.76 = 37.24 and it ends at 59.
        QCOMPARE(EdgeOption::barRect(PanelEdge::Bottom, screen),
                 QRectF(5, 64 - 5 - 0.34 * 64, 86, 0.34 * 64));
    }

    void arrangement()
    {
        SettingsFixture f;
        {
            PanelTab tab(f.services);
            auto *picker = tab.findChild<QComboBox *>(QStringLiteral("panelGroupBy"));
            QCOMPARE(picker->currentText(), QStringLiteral("Newest First"));
            // Setting the index from code does not send activated, which Qt keeps for a choice by
            // the user, so the test sends it by hand.
            picker->setCurrentIndex(3);
            Q_EMIT picker->activated(3);
            QCOMPARE(f.defaults()->string(QStringLiteral("panelGroupBy")), QStringLiteral("kind"));
        }
        f.defaults()->setValue(QStringLiteral("panelGroupBy"), QStringLiteral("source"));
        PanelTab tab(f.services);
        // The picker has no entry for this stored value, so it shows no choice at all instead of a
        // wrong one, and the value is left in place.
        QCOMPARE(tab.findChild<QComboBox *>(QStringLiteral("panelGroupBy"))->currentIndex(), -1);
        QCOMPARE(f.defaults()->string(QStringLiteral("panelGroupBy")), QStringLiteral("source"));
    }

    void autoPasteTrust()
    {
        SettingsFixture f;
        PanelTab tab(f.services);
        tab.show();
        QVERIFY(!tab.isTrusted());
        QCOMPARE(tab.trustText()->text(), QStringLiteral("Auto-Paste needs Accessibility permission"));
        QVERIFY(tab.allowButton()->isVisible());
        tab.allowButton()->click();
        // Clicking only asks for permission. Trust is granted separately below, and the page
        // learns of it when its next poll comes due on the fake clock.
        QCOMPARE(f.keys.trustRequests(), 1);
        f.keys.setTrusted(true);
        f.clips.clock.advance(PanelTab::kTrustPollMs);
        QCOMPARE(tab.trustText()->text(), QStringLiteral("Auto-Paste is allowed"));
        QVERIFY(tab.allowButton()->isHidden());
        // Permission can be taken away again while the page is open, so polling has to go on after
        // the first yes.
        f.keys.setTrusted(false);
        f.clips.clock.advance(PanelTab::kTrustPollMs);
        QVERIFY(tab.allowButton()->isVisible());
        // Not polled while the page is away.
        tab.hide();
        f.keys.setTrusted(true);
        f.clips.clock.advance(10 * PanelTab::kTrustPollMs);
        // This is the page's last known answer, still no after ten poll intervals, although the
        // keys are trusted by now.
        QVERIFY(!tab.isTrusted());
    }

    void addedTerminals()
    {
        SettingsFixture f;
        PanelTab tab(f.services);
        tab.show();
        QLineEdit *field = tab.terminalsField();
        QVERIFY(field->text().isEmpty());
        QVERIFY(!f.defaults()->contains(TerminalApps::kDefaultsKey));
        // Typed with the keyboard focus in the field, as the user does.
        tab.activateWindow();
        // A widget gets the keyboard focus only in an active window, so the wait must come before
        // setFocus().
        QVERIFY(QTest::qWaitForWindowActive(&tab));
        field->setFocus();
        QVERIFY(field->hasFocus());
        // Commas and spaces both separate names. The second foot is dropped as a repeat in spite
        // of its small letter, the first spelling stays, and the empty piece after the last comma
        // is ignored.
        QTest::keyClicks(field, QStringLiteral("Foot,  wezterm foot ,"));
        QTest::keyClick(field, Qt::Key_Return);
        QCOMPARE(TerminalApps::added(f.defaults()),
                 (QStringList{QStringLiteral("Foot"), QStringLiteral("wezterm")}));
        QCOMPARE(field->text(), QStringLiteral("Foot, wezterm"));
        // The paste presses Ctrl+Shift+V for the known terminals and these.
        QCOMPARE(TerminalApps::all(f.defaults()), TerminalApps::known() + TerminalApps::added(f.defaults()));
        // A change made elsewhere shows; a list of anything but texts reads as none.
        f.defaults()->setValue(TerminalApps::kDefaultsKey, QVariantList{QStringLiteral("kitty"), 3});
        // The number in the list is left out and the text beside it is kept.
        QCOMPARE(field->text(), QStringLiteral("kitty"));
        f.defaults()->setValue(TerminalApps::kDefaultsKey, QStringLiteral("kitty"));
        // A bare text is not a list, so nothing is taken from it, even though it would be a usable
        // name.
        QVERIFY(field->text().isEmpty());
        // Emptying the field removes the key.
        f.defaults()->setValue(TerminalApps::kDefaultsKey, QStringList{QStringLiteral("kitty")});
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClick(field, Qt::Key_Return);
        QVERIFY(!f.defaults()->contains(TerminalApps::kDefaultsKey));
    }

    // Keyboard Shortcuts

    void globalRows()
    {
        SettingsFixture f;
        ShortcutsTab tab(f.services);
        tab.show();
        for (quint32 id : HotKeySettings::kIds) {
            HotKeyRecorder *recorder = tab.recorder(id);
            QVERIFY(recorder);
            QCOMPARE(recorder->keyCapText(), HotKeySettings::defaultCombo(id).display());
        }
        HotKeyRecorder *queue = tab.recorder(HotKeySettings::StackToggle);
        f.hotKeys->setStackToggle(kOther);
        // isVisibleTo() asks about the button relative to its recorder, so the answer does not
        // depend on whether the page around it is on the screen.
        QVERIFY(queue->findChild<QToolButton *>(QStringLiteral("reset"))->isVisibleTo(queue));
        press(queue, Qt::Key_Return);
        QCOMPARE(f.hotKeys->stackToggle(), HotKeySettings::defaultCombo(HotKeySettings::StackToggle));
        // Deleting the history shortcut unregisters it.
        press(tab.recorder(HotKeySettings::Panel), Qt::Key_Delete);
        // Delete stores no shortcut at all, whereas Return puts the default back.
        QCOMPARE(f.hotKeys->panel(), std::nullopt);
        QCOMPARE(tab.recorder(HotKeySettings::Panel)->keyCapText(), QStringLiteral("Not set"));
        QVERIFY(!f.hotKeyBackend.isRegistered(HotKeySettings::Panel));
    }

    void noBoards()
    {
        SettingsFixture f;
        const QString gone = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        f.boardHotKeys->setCombo(kOther, gone);
        ShortcutsTab tab(f.services);
        tab.show();
        QVERIFY(tab.boards()->emptyNote()->isVisible());
        QCOMPARE(
            tab.boards()->footer()->text(),
            QStringLiteral("Press a board's shortcut anywhere to open the history panel on that board."));
        // With no boards at all, the shortcut of an unknown board is kept; boards() shows that it
        // is dropped once there are boards to compare with.
        QVERIFY(f.boardHotKeys->combo(gone));
    }

    void boards()
    {
        SettingsFixture f;
        Pinboard later = f.clips.board(QStringLiteral("Later"), 1);
        f.clips.clock.advance(1000);
        Pinboard second = f.clips.board(QStringLiteral("Second"), 0);
        // Same order, older: listed first.
        Pinboard first(QStringLiteral("First"), QStringLiteral("star.fill"), QStringLiteral("not a colour"),
                       0);
        // First and Second share the order 0, so the creation time decides between them. First is
        // inserted last but dated 60 seconds earlier, so a list in order of insertion would fail.
        first.createdAt = second.createdAt.addSecs(-60);
        f.clips.service->mainContext()->insert(first);
        const QString gone = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
        f.boardHotKeys->setCombo(kOther, gone);
        f.boardHotKeys->setCombo(kOther, later.idText());

        ShortcutsTab tab(f.services);
        tab.show();
        BoardShortcutsSection *section = tab.boards();
        QVERIFY(section->emptyNote()->isHidden());
        QStringList names;
        for (const Pinboard &board : section->boards())
            names << board.name;
        QCOMPARE(names, QStringList({"First", "Second", "Later"}));
        // Shown, the section dropped the shortcut of the board that is gone, and only that one.
        QVERIFY(!f.boardHotKeys->combo(gone));
        QCOMPARE(f.boardHotKeys->combo(later.idText()), kOther);
        auto *symbol = section->findChild<QLabel *>(QStringLiteral("symbol:") + first.idText());
        // First has a colour text that cannot be read, so its symbol falls back to the accent
        // colour; Second below shows its own.
        QCOMPARE(symbol->property("tint").value<QColor>(), Theme::accentColor());
        symbol = section->findChild<QLabel *>(QStringLiteral("symbol:") + second.idText());
        QCOMPARE(symbol->property("tint").value<QColor>(), QColor(QStringLiteral("#12A37F")));

        // A board row has no default: Return ends recording and changes nothing, and offers no reset.
        HotKeyRecorder *row = section->recorder(later.idText());
        QCOMPARE(row->keyCapText(), kOther.display());
        QVERIFY(!row->findChild<QToolButton *>(QStringLiteral("reset"))->isVisibleTo(row));
        press(row, Qt::Key_Return);
        QVERIFY(!row->isRecording());
        QCOMPARE(f.boardHotKeys->combo(later.idText()), kOther);
        // A function key is accepted on its own, without a modifier.
        press(section->recorder(first.idText()), Qt::Key_F5);
        QCOMPARE(f.boardHotKeys->combo(first.idText())->label, QStringLiteral("F5"));

        // A new board shows up without leaving the page.
        f.clips.board(QStringLiteral("New"), 5);
        // The page is still open, so it has to read the boards again when the service tells of a
        // change; the three from above become four.
        f.clips.service->markChanged(false);
        QCOMPARE(section->boards().size(), 4);
    }

    void keyChipsReadLeftToRight()
    {
        SettingsFixture f;
        ShortcutsTab tab(f.services);
        // Child widgets take over the page's direction unless they set their own, so each chip
        // must have fixed its direction itself.
        tab.setLayoutDirection(Qt::RightToLeft);
        QStringList keys;
        for (KeyChip *chip : tab.findChildren<KeyChip *>()) {
            QCOMPARE(chip->layoutDirection(), Qt::LeftToRight);
            keys << chip->text();
        }
        // The number covers the whole page: adding or removing a chip means changing it here.
        QCOMPARE(keys.size(), 15);
        QVERIFY(keys.contains(QStringLiteral("← → ↑ ↓")));
        QVERIFY(keys.contains(QStringLiteral("Space  /  Ctrl+Y")));
        QVERIFY(keys.contains(QStringLiteral("is:pinned  is:sensitive")));
    }

    // The panel's keys are named as the desktop names them in the chosen language (Qt's own catalogue), and
    // in a right-to-left language each key combination is held left to right; search tokens are typed as
    // they are, in every language.
    void keyChipsNameTheKeysInTheChosenLanguage()
    {
        QTranslator qt;
        // Qt's own German catalogue has to be installed on the machine, or the test stops here,
        // before it has changed anything for the whole application.
        QVERIFY(qt.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                        QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        QCoreApplication::installTranslator(&qt);
        QGuiApplication::setLayoutDirection(Qt::RightToLeft);
        SettingsFixture f;
        // The page must be built while both the translator and the direction are in force, since
        // it words its chips then. Both are undone before the first check, because a failing check
        // leaves the method and would pass German and right-to-left on to later tests.
        auto tab = std::make_unique<ShortcutsTab>(f.services);
        QGuiApplication::setLayoutDirection(Qt::LeftToRight);
        QCoreApplication::removeTranslator(&qt);
        QStringList keys;
        for (KeyChip *chip : tab->findChildren<KeyChip *>())
            keys << chip->text();
        // These invisible marks open and close a left-to-right isolate, which keeps a key
        // combination in order inside right-to-left text.
        const QChar lri(0x2066);
        const QChar pdi(0x2069);
        QVERIFY2(keys.contains(lri + QStringLiteral("Umschalt+Return") + pdi), qPrintable(keys.join(u'|')));
        // Each combination has a pair of marks of its own, and the slash between them stays
        // outside, so the two alternatives can still follow the direction of the language.
        QVERIFY(keys.contains(lri + QStringLiteral("Leertaste") + pdi + QStringLiteral("  /  ") + lri +
                              QStringLiteral("Strg+Y") + pdi));
        QVERIFY(keys.contains(lri + QStringLiteral("Strg+Rücktaste") + pdi));
        QVERIFY(keys.contains(QStringLiteral("kind:link")));
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestGeneralTabs)
#include "tst_generaltabs.moc"
