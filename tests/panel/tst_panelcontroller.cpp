/*
 * Drives a real PanelController through a fixture whose clock, animator, window calls, sounds and
 * password prompt are replaced by ones the tests control. A typical case seeds clips, shows the
 * panel, sends a key or calls the controller, then reads what the substitutes recorded. Time moves
 * only where a test advances the clock, and a slide ends only when its recorded run is finished,
 * so the order of those calls is part of what is checked. The result of the key helper tells
 * whether the panel took the key (true) or left it to the search field (false). Window activation
 * does go through the platform, which is why those checks retry.
 */
#include "snipvalewidgettest.h"

#include "panelfixture.h"

#include "lock/ui/lockprotected.h"
#include "model/modelcontext.h"
#include "panel/panelsearchfield.h"

#include <QDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QSemaphore>

namespace {

// The settings key shared by the two tests on plain text. It has to match the key the code under
// test reads, or both tests would silently run with the default.
const QString kPlainByDefault = QStringLiteral("plainByDefault");

// Moves the keyboard to another window of the process. The caller owns the window and has to keep
// it alive for as long as it should hold the keyboard. Activation may arrive late, so callers that
// depend on it wait with QTRY_VERIFY afterwards.
void activateOther(QWidget &other)
{
    other.show();
    other.activateWindow();
    QApplication::processEvents();
}

} // namespace

// Qt Test finds the slots by name: a slot with the suffix _data feeds the slot of the same name
// without it, so both must be renamed together. QFETCH looks a column up by its name and type,
// which have to match addColumn exactly. Each test builds its own PanelFixture, so no settings,
// clips or recorded runs pass from one test or row to the next.
class PanelControllerTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // --- showing and hiding ---

    void hotKeyTwiceSlidesInThenOut()
    {
        PanelFixture f;
        f.seed({QStringLiteral("one")});
        f.controller->show();
        QVERIFY(f.controller->isVisible());
        // The run is recorded but not finished, so the window still stands at its start frame
        // below the screen. The run's target is 370 pixels higher, at y 560.
        QCOMPARE(f.panel()->geometry(), QRect(10, 930, 1420, 330));
        QCOMPARE(f.animator.runs.size(), 1);
        QCOMPARE(f.animator.runs.at(0).step.durationMs, 220);
        QCOMPARE(f.animator.runs.at(0).step.frame, std::optional<QRect>(QRect(10, 560, 1420, 330)));
        QCOMPARE(f.animator.runs.at(0).step.opacity, std::optional<qreal>(1.0));
        QCOMPARE(f.windows.prepared, 1);
        QCOMPARE(f.windows.remembered, 1);
        f.animator.finishAll();

        // The toggle of the hot key and the show action.
        f.controller->hide(true);
        // The slide-out mirrors the slide-in: the target is the frame the panel started from, with
        // opacity going to 0 in 160 ms instead of 220. The previous application gets the keyboard
        // back as the hiding begins, not when it ends.
        QCOMPARE(f.animator.runs.size(), 2);
        QCOMPARE(f.animator.runs.at(1).step.durationMs, 160);
        QCOMPARE(f.animator.runs.at(1).step.frame, std::optional<QRect>(QRect(10, 930, 1420, 330)));
        QCOMPARE(f.animator.runs.at(1).step.opacity, std::optional<qreal>(0.0));
        QCOMPARE(f.windows.returned, 1);
        // The panel counts as visible until the slide-out has finished; only finishing run 1 hides
        // it. Opacity is then back at 1.0, so that a later showing doesn't begin with a
        // transparent window.
        QVERIFY(f.controller->isVisible());
        f.animator.finish(1);
        QVERIFY(!f.controller->isVisible());
        QCOMPARE(f.panel()->windowOpacity(), 1.0);

        // The idle relock is asked for half a second after the hiding began, and only then.
        QCOMPARE(f.relocks, 0);
        // 499 ms must not fire and the 500th must, which pins the delay exactly. The clock did not
        // move during the animation, so the delay is measured from the call that hid the panel.
        f.clips.clock.advance(499);
        QCOMPARE(f.relocks, 0);
        f.clips.clock.advance(1);
        QCOMPARE(f.relocks, 1);
        // Hiding a panel that is already hidden must not start a second relock timer. 600 ms is
        // past the delay, so a timer started here would have raised the count to 2.
        f.controller->hidePanel(true);
        f.clips.clock.advance(600);
        QCOMPARE(f.relocks, 1);
    }

    // A show request on a visible panel must neither animate again nor move the window. Without a
    // filter it changes nothing at all; with one it switches the filter and asks for the focus
    // once, which the focus token counts.
    void showWhileVisibleOnlyRetargetsWithAFilter()
    {
        PanelFixture f;
        f.show();
        const QRect frame = f.panel()->geometry();
        const int token = f.model()->focusToken();
        f.controller->showPanel();
        QCOMPARE(f.animator.runs.size(), 1);
        QCOMPARE(f.model()->focusToken(), token);

        // A board id made for this run can't equal the filter already set, so the comparison below
        // passes only if the request really changed it.
        const LibraryFilter board = LibraryFilter::pinboard(
            QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper());
        f.controller->showPanel(board);
        QCOMPARE(f.model()->filter(), board);
        QCOMPARE(f.model()->focusToken(), token + 1);
        QCOMPARE(f.animator.runs.size(), 1);
        QCOMPARE(f.panel()->geometry(), frame);
    }

    // PanelModel::reset puts the filter back to all, so a showing that resets the model has to
    // apply the requested board after that, not before.
    void aBoardHotKeyShowsThePanelOnTheBoard()
    {
        PanelFixture f;
        const LibraryFilter board = LibraryFilter::pinboard(
            QStringLiteral("B0A2D000-0000-0000-0000-000000000000"));
        f.show(board);
        QVERIFY(f.controller->isVisible());
        QCOMPARE(f.model()->filter(), board);
    }

    // A slide-out can be overtaken by an immediate hide and a new showing while its completion is
    // still outstanding. When that completion arrives it belongs to an older showing and must
    // leave the new one alone.
    void overtakenSlideOutNeverOrdersOutANewShowing()
    {
        PanelFixture f;
        f.show();
        f.controller->hidePanel(true);
        // The index of the slide-out is kept because the later showing adds runs of its own;
        // finishing by this index completes the old run and not the newest.
        const qsizetype slideOut = f.animator.runs.size() - 1;
        // While sliding out the panel still counts as shown: a show request without a filter does nothing.
        f.controller->showPanel();
        QCOMPARE(f.animator.runs.size(), slideOut + 1);
        f.controller->hidePanel(false);
        QVERIFY(!f.controller->isVisible());
        f.controller->showPanel();
        QVERIFY(f.controller->isVisible());
        const int generation = f.controller->generation();
        // The late completion is delivered now. The panel must stay visible and the generation
        // must stay the same, so the stale run neither hides the panel nor passes for a new state
        // change.
        f.animator.finish(slideOut);
        QVERIFY(f.controller->isVisible());
        QCOMPARE(f.controller->generation(), generation);
    }

    // The edge is read again when hiding. The panel was shown on the right, yet after the setting
    // changes it leaves through the top: y is 25 - 330 - 30 = -335, with the full width of a top
    // panel.
    void slideOutGoesTowardsTheEdgeStoredNow()
    {
        PanelFixture f;
        f.defaults()->setValue(QStringLiteral("panelEdge"), QStringLiteral("right"));
        f.show();
        QCOMPARE(f.panel()->geometry(), QRect(1030, 35, 400, 855));
        QCOMPARE(f.model()->edge(), PanelEdge::Right);
        f.defaults()->setValue(QStringLiteral("panelEdge"), QStringLiteral("top"));
        f.controller->hidePanel(true);
        QCOMPARE(f.animator.runs.last().step.frame, std::optional<QRect>(QRect(10, -335, 1420, 330)));
    }

    void reducedMotionOnlyFades_data()
    {
        QTest::addColumn<bool>("compositor");
        QTest::newRow("with a compositor") << true;
        QTest::newRow("without one nothing fades either") << false;
    }
    // With reduced motion the window is put at its final place at once, and the run carries no
    // frame, only a time of 120 ms in and 100 ms out. Opacity is part of the run only if a
    // compositor is there. Without one the run has neither frame nor opacity, but it still has to
    // finish for the panel to be hidden.
    void reducedMotionOnlyFades()
    {
        QFETCH(bool, compositor);
        PanelFixture f;
        f.windows.compositor = compositor;
        f.motion.setReduceMotion(true);
        f.controller->showPanel();
        QCOMPARE(f.panel()->geometry(), QRect(10, 560, 1420, 330));
        QCOMPARE(f.animator.runs.last().step.frame, std::nullopt);
        QCOMPARE(f.animator.runs.last().step.durationMs, 120);
        QCOMPARE(f.animator.runs.last().step.opacity.has_value(), compositor);
        f.animator.finishAll();
        f.controller->hidePanel(true);
        QCOMPARE(f.animator.runs.last().step.frame, std::nullopt);
        QCOMPARE(f.animator.runs.last().step.durationMs, 100);
        f.animator.finishAll();
        QVERIFY(!f.controller->isVisible());
    }

    void screenFollowsTheMouseUnlessTurnedOff()
    {
        PanelFixture f;
        // The second screen lies right of the first, from x 1440. With the mouse at x 2000 the
        // panel goes there: x 1440 + 10, y 1080 - 330 - 10 = 740, width 1920 - 20 = 1900.
        f.screens.list.append(
            {QStringLiteral("second"), QRect(1440, 0, 1920, 1080), QRect(1440, 0, 1920, 1080)});
        f.screens.cursor = QPoint(2000, 300);
        f.show();
        QCOMPARE(f.panel()->geometry(), QRect(1450, 740, 1900, 330));
        // Hidden without animation so that the next show is a fresh showing. A request on a
        // visible panel would keep its frame, and the changed setting would not be seen.
        f.controller->hidePanel(false);
        f.defaults()->setValue(QStringLiteral("followMouse"), false);
        f.show();
        QCOMPARE(f.panel()->geometry(), QRect(10, 560, 1420, 330));
    }

    // Only a stored Boolean false keeps the panel open. A missing value and one of another type
    // both read as the default, which is to close, so the text "no" closes as well.
    void losingTheKeyboardCloses_data()
    {
        QTest::addColumn<QVariant>("closeOnBlur");
        QTest::addColumn<bool>("closes");
        QTest::newRow("absent") << QVariant() << true;
        QTest::newRow("off") << QVariant(false) << false;
        QTest::newRow("not a Boolean") << QVariant(QStringLiteral("no")) << true;
    }
    void losingTheKeyboardCloses()
    {
        QFETCH(QVariant, closeOnBlur);
        QFETCH(bool, closes);
        PanelFixture f;
        if (closeOnBlur.isValid())
            f.defaults()->setValue(QStringLiteral("closeOnBlur"), closeOnBlur);
        f.show();
        // The panel must really hold the keyboard first. Otherwise showing the other window would
        // take nothing from it, and the row expecting it to stay open would pass for no reason.
        QTRY_VERIFY(f.panel()->isActiveWindow());
        QWidget other;
        activateOther(other);
        QTRY_VERIFY(!f.panel()->isActiveWindow());
        // One more pass over the event queue lets work posted by the loss of the keyboard run.
        // Only then can finishing the runs complete a slide-out, if one was started.
        QApplication::processEvents();
        f.animator.finishAll();
        QCOMPARE(!f.controller->isVisible(), closes);
    }

    // Two things suspend closing on the loss of the keyboard: a menu open anywhere in the
    // application, which the controller counts in menuTracking, and a modal dialog whose parent is
    // the panel.
    void aMenuOrASheetKeepsThePanelOpen()
    {
        PanelFixture f;
        f.show();
        QTRY_VERIFY(f.panel()->isActiveWindow());
        const int taken = f.windows.taken;
        {
            // Any menu of the application counts. This one is no popup, so that the keyboard may move on
            // while it is open, as it may to the tray's menu.
            QMenu menu;
            // The window type has to be changed before the menu is shown, since setting flags on a
            // visible widget hides it. As a plain popup the menu would grab the input, and the
            // other window could not become active.
            menu.setWindowFlags(Qt::Tool);
            menu.addAction(QStringLiteral("item"));
            menu.popup(QPoint(100, 600));
            QTRY_COMPARE(f.controller->menuTracking(), 1);
            QWidget other;
            activateOther(other);
            QApplication::processEvents();
            f.animator.finishAll();
            QVERIFY(f.controller->isVisible());
            menu.hide();
            // The count must return to 0 when the menu hides. A count left above 0 would keep the
            // panel open on every later loss of the keyboard.
            QCOMPARE(f.controller->menuTracking(), 0);
            // Once the menu is gone the panel takes the keyboard again.
            QTRY_COMPARE(f.windows.taken, taken + 1);
        }
        // A sheet of the panel (the new-board editor) keeps it open, even while another window has the
        // keyboard.
        QDialog sheet(f.panel());
        // The dialog is made window-modal before it is shown, because Qt applies a change of
        // modality only when a window is shown anew.
        sheet.setWindowModality(Qt::WindowModal);
        sheet.show();
        sheet.activateWindow();
        QApplication::processEvents();
        QWidget other;
        activateOther(other);
        QTRY_VERIFY(!f.panel()->isActiveWindow());
        QApplication::processEvents();
        QApplication::processEvents();
        f.animator.finishAll();
        QVERIFY(f.controller->isVisible());
        sheet.hide();
        other.activateWindow();
        QApplication::processEvents();
    }

    // The password prompt takes the keyboard twice, when it opens and when it goes away. The first
    // time the running authentication keeps the panel open, the second time a grace period of 0.8
    // s after its end does.
    void noClosingRightAfterThePasswordPrompt()
    {
        PanelFixture f;
        f.defaults()->setValue(kLockHistoryKey, true);
        f.show();
        f.lock->authenticate(LockManager::unlockHistoryReason(), false, nullptr, {});
        QVERIFY(f.lock->isAuthenticating());
        QWidget prompt;
        activateOther(prompt);
        QApplication::processEvents();
        f.animator.finishAll();
        QVERIFY(f.controller->isVisible());

        const int token = f.model()->focusToken();
        const int taken = f.windows.taken;
        // A successful answer gives the keyboard back to the panel and asks for the focus once, so
        // the user can type without a click. The grace period is counted from here.
        f.auth.finish(OwnerAuth::Outcome::Success);
        QTRY_COMPARE(f.windows.taken, taken + 1);
        QCOMPARE(f.model()->focusToken(), token + 1);
        // The prompt closing takes the keyboard away once more: within 0.8 s that is no reason to close.
        activateOther(prompt);
        // 799 ms is the last whole millisecond inside the period. The events are processed after
        // the clock has moved, so a close put off until then would show up before the final check.
        f.clips.clock.advance(799);
        QApplication::processEvents();
        QApplication::processEvents();
        f.animator.finishAll();
        QVERIFY(f.controller->isVisible());
    }

    // --- keys ---

    void returnChoosesAndPastes()
    {
        PanelFixture f;
        f.keys.setTrusted(true);
        f.seed({QStringLiteral("newest"), QStringLiteral("older")});
        f.show();
        // With nothing selected, Return takes the first listed clip, here the newest.
        f.model()->setSelectedID(std::nullopt);
        QVERIFY(f.key(Qt::Key_Return));
        QVERIFY(!f.controller->isVisible());
        QCOMPARE(f.clipboardText(), QStringLiteral("newest"));
        QCOMPARE(f.sounds.played().size(), 1);
        // The clip is on the clipboard and the panel gone before the keystroke is sent. Pasting
        // waits 90 ms, checked on both sides as 89 and 89 + 1; at 89 ms nothing may have been
        // sent.
        QCOMPARE(f.keys.pastes(), 0);
        f.clips.clock.advance(89);
        QCOMPARE(f.keys.pastes(), 0);
        f.clips.clock.advance(1);
        QCOMPARE(f.keys.pastes(), 1);
        QCOMPARE(f.clips.service->item(f.model()->visible.first().id)->useCount, 1);
    }

    // When no keystroke follows, a message tells the user to paste by hand. The reason decides the
    // text: with pasting turned off it is the short one, without permission it also names the
    // setting that helps. An empty hud column means the paste was sent and no message may appear.
    void theHUDStandsInForTheKeystroke_data()
    {
        QTest::addColumn<QVariant>("pasteOnSelect");
        QTest::addColumn<bool>("trusted");
        QTest::addColumn<QString>("hud");
        QTest::newRow("paste on select off")
            << QVariant(false) << true << QStringLiteral("Copied. Press Ctrl+V.");
        QTest::newRow("not allowed to paste")
            << QVariant() << false
            << QStringLiteral("Copied. Press Ctrl+V. Allow Auto-Paste in Settings to skip this.");
        // The number 0 is not taken for false. A value that is no Boolean reads as the default, so
        // this row pastes.
        QTest::newRow("not a Boolean pastes") << QVariant(0) << true << QString();
    }
    void theHUDStandsInForTheKeystroke()
    {
        QFETCH(QVariant, pasteOnSelect);
        QFETCH(bool, trusted);
        QFETCH(QString, hud);
        PanelFixture f;
        f.keys.setTrusted(trusted);
        if (pasteOnSelect.isValid())
            f.defaults()->setValue(QStringLiteral("pasteOnSelect"), pasteOnSelect);
        f.seed({QStringLiteral("one")});
        f.show();
        QVERIFY(f.key(Qt::Key_Enter, Qt::KeypadModifier));
        // 100 ms is beyond the 90 ms paste delay, so a count of 0 means that no paste was sent,
        // not that it is still to come.
        f.clips.clock.advance(100);
        QCOMPARE(f.keys.pastes(), hud.isEmpty() ? 1 : 0);
        QCOMPARE(f.hud->text(), hud);
        QCOMPARE(f.sounds.played().size(), 1);
        QCOMPARE(f.clipboardText(), QStringLiteral("one"));
    }

    // Shift and the setting combine as an exclusive or: the clip is written as plain text when
    // exactly one of them is on. With both on they cancel out and the rich version is written
    // again.
    void shiftInvertsThePlainTextDefault_data()
    {
        QTest::addColumn<bool>("plainByDefault");
        QTest::addColumn<bool>("shift");
        QTest::addColumn<bool>("richWritten");
        QTest::newRow("Return") << false << false << true;
        QTest::newRow("Shift-Return") << false << true << false;
        QTest::newRow("plain by default, Return") << true << false << false;
        QTest::newRow("plain by default, Shift-Return") << true << true << true;
    }
    void shiftInvertsThePlainTextDefault()
    {
        QFETCH(bool, plainByDefault);
        QFETCH(bool, shift);
        QFETCH(bool, richWritten);
        PanelFixture f;
        f.defaults()->setValue(kPlainByDefault, plainByDefault);
        f.seed({QStringLiteral("bold")}, [](int, ClipItem &clip) {
            clip.kindRaw = QStringLiteral("richText");
            clip.richData = QByteArray("<b>bold</b>");
            clip.richType = QStringLiteral("html");
        });
        f.show();
        QVERIFY(f.key(Qt::Key_Return, shift ? Qt::ShiftModifier : Qt::NoModifier));
        // The plain text is on the clipboard in every row; only the presence of the HTML type
        // tells the two ways apart.
        QCOMPARE(f.board.types().contains(PasteboardType::html), richWritten);
        QCOMPARE(f.clipboardText(), QStringLiteral("bold"));
    }

    // Ctrl+number picks the n-th listed clip; the digit is read from the key, so Shift keeps it a digit.
    void ctrlNumberChooses_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<quint32>("scanCode");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<bool>("plain");
        const int ctrl = int(Qt::ControlModifier);
        const int shiftCtrl = int(Qt::ControlModifier | Qt::ShiftModifier);
        // In these rows the scan code of a digit in the number row is the digit plus 9: 10 for 1,
        // 11 for 2, 12 for 3, 14 for 5.
        QTest::newRow("Ctrl+1") << int(Qt::Key_1) << ctrl << 10u << QStringLiteral("a") << false;
        QTest::newRow("Ctrl+3") << int(Qt::Key_3) << ctrl << 12u << QStringLiteral("c") << false;
        // The layout has already turned the key into @, so the key code names no digit. Scan code
        // 11 still gives 11 - 9 = 2, the second clip, and Shift makes it plain.
        QTest::newRow("Shift+Ctrl+2 arrives as @")
            << int(Qt::Key_At) << shiftCtrl << 11u << QStringLiteral("b") << true;
        // The keypad's scan code 88 does not fit the number row, so here the digit has to come
        // from the key code.
        QTest::newRow("keypad 2") << int(Qt::Key_2) << int(Qt::ControlModifier | Qt::KeypadModifier) << 88u
                                  << QStringLiteral("b") << false;
        // A number beyond the list is still taken by the panel, but nothing is written and the
        // panel stays open. Passing it on would hand the shortcut to the search field.
        QTest::newRow("Ctrl+5 with three clips") << int(Qt::Key_5) << ctrl << 14u << QString() << false;
    }
    void ctrlNumberChooses()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(quint32, scanCode);
        QFETCH(QString, chosen);
        QFETCH(bool, plain);
        PanelFixture f;
        f.seed({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")}, [](int, ClipItem &clip) {
            clip.kindRaw = QStringLiteral("richText");
            clip.richData = QByteArray("<i>") + clip.text.toUtf8() + "</i>";
            clip.richType = QStringLiteral("html");
        });
        f.show();
        QVERIFY(f.key(key, Qt::KeyboardModifiers(modifiers), {}, scanCode));
        QCOMPARE(f.clipboardText(), chosen);
        QCOMPARE(f.controller->isVisible(), chosen.isEmpty());
        if (!chosen.isEmpty())
            QCOMPARE(!f.board.types().contains(PasteboardType::html), plain);
    }

    // A false result leaves the key to the search field. That holds for editing shortcuts and
    // ordinary text at any time, and for Space, Backspace, Delete and the side arrows once there
    // is search text to edit. With an empty search those same keys act on the clips instead, as
    // other tests here show.
    void keysThatPassToTheSearchField()
    {
        PanelFixture f;
        f.seed({QStringLiteral("a"), QStringLiteral("b")});
        f.show();
        QVERIFY(!f.key(Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01")));
        QVERIFY(!f.key(Qt::Key_C, Qt::ControlModifier, QStringLiteral("\x03")));
        QVERIFY(!f.key(Qt::Key_F5, Qt::ControlModifier));
        QVERIFY(!f.key(Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
        f.model()->setQuery(QStringLiteral("b"));
        QVERIFY(!f.key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
        QVERIFY(!f.key(Qt::Key_Backspace));
        QVERIFY(!f.key(Qt::Key_Delete));
        QVERIFY(!f.key(Qt::Key_Left));
        QVERIFY(!f.key(Qt::Key_Right));
        QVERIFY(!f.model()->previewing());

        // Through the panel's window, typing reaches the search field.
        f.model()->setQuery(QString());
        QTRY_VERIFY(f.panel()->isActiveWindow());
        // Sent to the window rather than through the key helper, so the events take Qt's usual way
        // to the focused widget. This proves that the search field has the focus and that the
        // panel's key handling lets letters through.
        QTest::keyClick(f.panel()->windowHandle(), 'a');
        QTest::keyClick(f.panel()->windowHandle(), 'b');
        QCOMPARE(f.model()->query(), QStringLiteral("ab"));
    }

    void spaceAndCtrlYTogglePreview()
    {
        PanelFixture f;
        f.seed({QStringLiteral("a")});
        f.show();
        QVERIFY(f.key(Qt::Key_Space, Qt::NoModifier, QStringLiteral(" ")));
        QVERIFY(f.model()->previewing());
        QVERIFY(f.key(Qt::Key_Y, Qt::ControlModifier));
        QVERIFY(!f.model()->previewing());
        // Only the bare Space toggles the preview. With Shift it is left to the field even while
        // the search is empty.
        QVERIFY(!f.key(Qt::Key_Space, Qt::ShiftModifier, QStringLiteral(" ")));
        QVERIFY(!f.model()->previewing());
    }

    // Each press undoes one layer, the innermost first: preview, then search text, then the panel
    // itself. A press that closed more than one would lose the search the user still wanted.
    void escapeClosesPreviewThenClearsThenHides()
    {
        PanelFixture f;
        f.seed({QStringLiteral("abc")});
        f.show();
        f.model()->setQuery(QStringLiteral("a"));
        f.model()->setPreviewing(true);
        QVERIFY(f.key(Qt::Key_Escape));
        QVERIFY(!f.model()->previewing());
        QCOMPARE(f.model()->query(), QStringLiteral("a"));
        QVERIFY(f.key(Qt::Key_Escape));
        QCOMPARE(f.model()->query(), QString());
        QVERIFY(f.controller->isVisible());
        const qsizetype runs = f.animator.runs.size();
        QVERIFY(f.key(Qt::Key_Escape));
        // The third press goes through the animated hiding, seen from one more run of 160 ms, and
        // gives the keyboard back to the previous application.
        QCOMPARE(f.animator.runs.size(), runs + 1);
        QCOMPARE(f.animator.runs.last().step.durationMs, 160);
        QCOMPARE(f.windows.returned, 1);
    }

    // The test starts on the middle of three clips, so 2 means next and 0 means previous.
    // Right-to-left swaps Left and Right only where the clips lie in a row, at the bottom and top
    // edges. At the side edges Left stays previous, and Up and Down are never swapped.
    void arrowsFollowTheWritingDirection_data()
    {
        QTest::addColumn<bool>("rightToLeft");
        QTest::addColumn<QString>("edge");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("landsOn");
        QTest::newRow("left to right, Right") << false << QStringLiteral("bottom") << int(Qt::Key_Right) << 2;
        QTest::newRow("left to right, Left") << false << QStringLiteral("left") << int(Qt::Key_Left) << 0;
        QTest::newRow("right to left, bottom, Left is next")
            << true << QStringLiteral("bottom") << int(Qt::Key_Left) << 2;
        QTest::newRow("right to left, top, Right is previous")
            << true << QStringLiteral("top") << int(Qt::Key_Right) << 0;
        QTest::newRow("right to left, left edge, Left is previous")
            << true << QStringLiteral("left") << int(Qt::Key_Left) << 0;
        QTest::newRow("Down") << true << QStringLiteral("bottom") << int(Qt::Key_Down) << 2;
        QTest::newRow("Up") << false << QStringLiteral("right") << int(Qt::Key_Up) << 0;
    }
    void arrowsFollowTheWritingDirection()
    {
        QFETCH(bool, rightToLeft);
        QFETCH(QString, edge);
        QFETCH(int, key);
        QFETCH(int, landsOn);
        // The direction is handed over as an option when the controller is built, so the test does
        // not have to change the layout direction of the whole application.
        PanelFixture f([rightToLeft](PanelController::Options &o) { o.rightToLeft = rightToLeft; });
        f.defaults()->setValue(QStringLiteral("panelEdge"), edge);
        f.seed({QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("c")});
        f.show();
        f.model()->setSelectedID(f.model()->visible.at(1).id);
        QVERIFY(f.key(key));
        QCOMPARE(f.model()->selectedID(), std::optional<QUuid>(f.model()->visible.at(landsOn).id));
    }

    // Without boards the cycle is all and pinned. Tab goes to pinned, Shift-Tab back to all, and
    // another Shift-Tab wraps around the front to pinned.
    void tabStepsThroughTheChipFilters()
    {
        PanelFixture f;
        f.show();
        QVERIFY(f.key(Qt::Key_Tab));
        QCOMPARE(f.model()->filter(), LibraryFilter::pinned());
        QVERIFY(f.key(Qt::Key_Backtab, Qt::ShiftModifier));
        QCOMPARE(f.model()->filter(), LibraryFilter::all());
        QVERIFY(f.key(Qt::Key_Backtab, Qt::ShiftModifier));
        QCOMPARE(f.model()->filter(), LibraryFilter::pinned());
    }

    // After a deletion the selection moves to the clip that follows, or to the one before if the
    // last was deleted. Both indices refer to the list as it was before; -1 stands for no
    // selection.
    void deleteKeyDeletesTheSelection_data()
    {
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("selected");
        QTest::addColumn<int>("next");
        QTest::newRow("the middle one: the next") << 3 << 1 << 2;
        QTest::newRow("the last one: the one before") << 3 << 2 << 1;
        QTest::newRow("the only one: none") << 1 << 0 << -1;
    }
    void deleteKeyDeletesTheSelection()
    {
        QFETCH(int, count);
        QFETCH(int, selected);
        QFETCH(int, next);
        PanelFixture f;
        // Without this the key would only open the confirmation dialog, and the clip would still
        // be there.
        f.defaults()->setValue(QStringLiteral("confirmDeleteSingle"), false);
        QStringList texts;
        for (int i = 0; i < count; ++i)
            texts << QString::number(i);
        f.seed(texts);
        f.show();
        // A copy taken before the key is pressed, because the deletion changes the model's list
        // and its indices would then point at other clips.
        const QList<ClipItem> listed = f.model()->visible;
        f.model()->setSelectedID(listed.at(selected).id);
        QVERIFY(f.key(Qt::Key_Delete));
        QCOMPARE(f.model()->selectedID(), next < 0 ? std::nullopt : std::optional<QUuid>(listed.at(next).id));
        QCOMPARE(f.clips.service->item(listed.at(selected).id), std::nullopt);
        QCOMPARE(f.toasts->messageText(), QStringLiteral("Clip deleted"));
        QCOMPARE(f.toasts->symbol(), QStringLiteral("trash"));
    }

    void deleteAsksFirstAndCtrlDeleteWorksWhileTyping()
    {
        PanelFixture f;
        f.seed({QStringLiteral("keep"), QStringLiteral("other")});
        f.show();
        f.model()->setQuery(QStringLiteral("keep"));
        // The search has to be in before the key is pressed, so that the clip asked about comes
        // from the filtered list.
        f.settleStore();
        QVERIFY(f.key(Qt::Key_Backspace, Qt::ControlModifier));
        QVERIFY(f.root()->deleteDialog());
        QCOMPARE(f.root()->deleteTarget()->text, QStringLiteral("keep"));
        // The pending request has been picked up by the view and cleared, so the same deletion
        // can't be asked for twice.
        QCOMPARE(f.model()->pendingDelete(), std::nullopt);
        // Nothing selected that is listed: nothing asked.
        f.root()->deleteDialog()->reject();
        QTRY_VERIFY(!f.root()->deleteTarget());
        f.model()->setSelectedID(QUuid::createUuid());
        // An id that isn't listed gives no target. The shortcut is still taken, so the search
        // field doesn't delete a word in its place.
        QVERIFY(f.key(Qt::Key_Backspace, Qt::ControlModifier));
        QVERIFY(!f.root()->deleteTarget());
    }

    void commandShortcuts()
    {
        PanelFixture f;
        f.seed({QStringLiteral("a")});
        f.show();
        const int token = f.model()->focusToken();
        QVERIFY(f.key(Qt::Key_F, Qt::ControlModifier));
        QCOMPARE(f.model()->focusToken(), token + 1);
        // No clip was selected by the test, so Ctrl+P acts on the one the showing selected, the
        // only clip there is.
        QVERIFY(f.key(Qt::Key_P, Qt::ControlModifier));
        QVERIFY(f.clips.service->item(f.model()->visible.first().id)->isPinned());
        QVERIFY(f.key(Qt::Key_Comma, Qt::ControlModifier));
        QVERIFY(!f.controller->isVisible());
        // Settings are opened once and with no particular page named. The panel is gone at that
        // moment, so it doesn't lie over the window that opens.
        QCOMPARE(f.settingsOpened, QList<std::optional<QString>>{std::nullopt});
        f.show();
        QVERIFY(f.key(Qt::Key_L, Qt::ControlModifier));
        QVERIFY(!f.controller->isVisible());
        QCOMPARE(f.libraryOpened, 1);
    }

    // While the history is locked, keys that would use, show or change a clip are taken but do
    // nothing. If they were passed on they would reach the search field as text or editing keys.
    // Moving the selection, changing the filter and closing stay available.
    void theHistoryLockStopsWhatActsOnClips()
    {
        PanelFixture f;
        f.defaults()->setValue(kLockHistoryKey, true);
        f.seed({QStringLiteral("a"), QStringLiteral("b")});
        f.show();
        f.model()->setSelectedID(f.model()->visible.first().id);
        const QList<std::pair<int, Qt::KeyboardModifiers>> swallowed{
            {Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier},
            {Qt::Key_1, Qt::ControlModifier}, {Qt::Key_Space, Qt::NoModifier},
            {Qt::Key_Y, Qt::ControlModifier}, {Qt::Key_P, Qt::ControlModifier},
            {Qt::Key_Delete, Qt::NoModifier}, {Qt::Key_Backspace, Qt::NoModifier}};
        for (const auto &[key, modifiers] : swallowed)
            QVERIFY(f.key(key, modifiers));
        QVERIFY(f.controller->isVisible());
        // One check for each kind of effect: nothing copied, no preview, no pin and no question
        // about deleting. The panel staying open shows that no choice went through halfway.
        QCOMPARE(f.board.ownWriteCount(), 0);
        QVERIFY(!f.model()->previewing());
        QVERIFY(!f.clips.service->item(f.model()->visible.first().id)->isPinned());
        QVERIFY(!f.root()->deleteTarget());

        QVERIFY(f.key(Qt::Key_Down));
        QCOMPARE(f.model()->selectedID(), std::optional<QUuid>(f.model()->visible.at(1).id));
        QVERIFY(f.key(Qt::Key_Tab));
        QCOMPARE(f.model()->filter(), LibraryFilter::pinned());
        QVERIFY(f.key(Qt::Key_Escape));
        f.animator.finishAll();
        QVERIFY(!f.controller->isVisible());
    }

    void aSensitiveChoiceWaitsForThePassword()
    {
        PanelFixture f;
        f.keys.setTrusted(true);
        f.defaults()->setValue(kLockSensitiveKey, true);
        f.seed({QStringLiteral("s3cret")}, [](int, ClipItem &clip) { clip.isSensitive = true; });
        f.show();
        QVERIFY(f.key(Qt::Key_Return));
        // The panel hides before the password is given, and until then nothing is copied and no
        // sound is played. The paste delay of 90 ms starts only after the successful answer.
        QVERIFY(!f.controller->isVisible());
        QCOMPARE(f.auth.pendingReasons().size(), 1);
        QCOMPARE(f.board.ownWriteCount(), 0);
        QCOMPARE(f.sounds.played().size(), 0);
        f.auth.finish(OwnerAuth::Outcome::Success);
        QCOMPARE(f.clipboardText(), QStringLiteral("s3cret"));
        f.clips.clock.advance(90);
        QCOMPARE(f.keys.pastes(), 1);

        // Refused: nothing is written, nothing shown.
        f.board.clear();
        // The earlier success has left the clips unlocked, so the lock is set again to force a
        // second prompt. The clipboard was cleared first, because the old text would hide a wrong
        // write.
        f.lock->lockNow();
        f.show();
        QVERIFY(f.key(Qt::Key_Return));
        f.auth.finish(OwnerAuth::Outcome::Cancelled);
        QVERIFY(f.clipboardText().isEmpty());
        QCOMPARE(f.keys.pastes(), 1);
        QVERIFY(!f.controller->isVisible());
    }

    // The clip may change or go while its password is asked for: what is used is the clip as stored then.
    void afterTheWaitTheClipIsReadAgain_data()
    {
        QTest::addColumn<bool>("deleted");
        QTest::newRow("deleted meanwhile: nothing written") << true;
        QTest::newRow("changed meanwhile: the fresh copy is written") << false;
    }
    void afterTheWaitTheClipIsReadAgain()
    {
        QFETCH(bool, deleted);
        PanelFixture f;
        f.keys.setTrusted(true);
        f.defaults()->setValue(kLockSensitiveKey, true);
        const ClipItem clip = f.seed({QStringLiteral("old")}, [](int, ClipItem &c) {
                                   c.isSensitive = true;
                               }).first();
        f.controller->chooseClip(clip, false);
        QCOMPARE(f.auth.pendingReasons().size(), 1);
        // The edit starts from the stored clip and not from the copy that was chosen, which stays
        // outdated on purpose: it is what the controller was given before the wait.
        ClipItem stored = *f.clips.service->item(clip.id);
        if (deleted) {
            f.clips.service->remove(stored);
        } else {
            stored.text = QStringLiteral("new");
            stored.pinboardID = QStringLiteral("B0A2D");
            f.clips.service->updateItem(stored);
        }
        f.auth.finish(OwnerAuth::Outcome::Success);
        f.clips.clock.advance(100);
        if (deleted) {
            QCOMPARE(f.board.ownWriteCount(), 0);
            QCOMPARE(f.sounds.played().size(), 0);
            QCOMPARE(f.keys.pastes(), 0);
            QCOMPARE(f.clips.service->item(clip.id), std::nullopt);
            return;
        }
        QCOMPARE(f.clipboardText(), QStringLiteral("new"));
        // Counting the use must not bring the old copy back. The new text and the board survive
        // while useCount goes from 0 to 1; saving the clip as it was chosen would have undone both
        // changes.
        const ClipItem after = *f.clips.service->item(clip.id);
        QCOMPARE(after.text, QStringLiteral("new"));
        QCOMPARE(after.pinboardID, QStringLiteral("B0A2D"));
        QCOMPARE(after.useCount, 1);
    }

    void aDeleteAskedForAClipThatWentDoesNothing()
    {
        PanelFixture f;
        const QList<ClipItem> seeded = f.seed({QStringLiteral("a"), QStringLiteral("b")});
        f.show();
        f.root()->requestDelete(seeded.first());
        QVERIFY(f.root()->deleteDialog());
        f.clips.service->remove(*f.clips.service->item(seeded.first().id));
        // The dialog still holds the clip as it was when the question was asked. Confirming must
        // look it up again, find nothing and show no message, and the other clip must remain.
        f.root()->performDelete(seeded.first());
        QVERIFY(f.toasts->messageText().isEmpty());
        QVERIFY(f.clips.service->item(seeded.at(1).id));
    }

    // Return typed right after the search text, before the result is in, takes the result for that text.
    void aChoiceBeforeTheResultWaitsForIt()
    {
        PanelFixture f;
        f.seed(
            {QStringLiteral("first, the newest"), QStringLiteral("second"), QStringLiteral("pass: hunter2")});
        f.show();
        // The semaphore starts at 0, so the scan blocks in acquire until the test releases it. It
        // is shared because the scan function keeps its own reference and may outlive this local
        // variable.
        auto gate = std::make_shared<QSemaphore>();
        f.root()->store()->setScanFunction(
            [gate](const LibraryStore::ScanRequest &request, const CancelFlag &flag) {
                gate->acquire();
                return LibraryStore::defaultScan(request, flag);
            });
        f.model()->setQuery(QStringLiteral("pass"));
        QVERIFY(f.key(Qt::Key_Return));
        // The choice is only noted: the list still belongs to the old text, and taking its first
        // clip would copy "first, the newest" instead of the match.
        QVERIFY(f.controller->hasPendingChoice());
        QVERIFY(f.controller->isVisible());
        QCOMPARE(f.board.ownWriteCount(), 0);
        f.clips.clock.advance(180);
        // One permit lets one scan through. Its result completes the noted choice with the first
        // match, hides the panel and clears the note.
        gate->release();
        QTRY_VERIFY(!f.controller->isVisible());
        QCOMPARE(f.clipboardText(), QStringLiteral("pass: hunter2"));
        QVERIFY(!f.controller->hasPendingChoice());
    }

    // A noted choice belongs to one search text and one showing. Whatever ends either of them has
    // to drop it, or a clip would be copied after the user had moved on.
    void aWaitingChoiceIsDroppedByTypingEscapeOrHiding_data()
    {
        QTest::addColumn<int>("how");
        QTest::newRow("typing") << 0;
        QTest::newRow("Escape") << 1;
        QTest::newRow("hiding") << 2;
    }
    void aWaitingChoiceIsDroppedByTypingEscapeOrHiding()
    {
        QFETCH(int, how);
        PanelFixture f;
        f.seed({QStringLiteral("alpha"), QStringLiteral("alps")});
        f.show();
        f.model()->setQuery(QStringLiteral("al"));
        // Ctrl+number waits for the result just like Return. Both clips match "al", so there is a
        // second one, and a choice that was not dropped would have something to write.
        QVERIFY(f.key(Qt::Key_2, Qt::ControlModifier));
        QVERIFY(f.controller->hasPendingChoice());
        if (how == 0)
            f.model()->setQuery(QStringLiteral("alp"));
        else if (how == 1)
            QVERIFY(f.key(Qt::Key_Escape));
        else
            f.controller->hidePanel(false);
        QVERIFY(!f.controller->hasPendingChoice());
        // The search is allowed to finish before the check; otherwise the count could be 0 merely
        // because no result had arrived yet.
        f.settleStore();
        QCOMPARE(f.board.ownWriteCount(), 0);
    }

    void aWaitingChoiceOnAnEmptyResultChoosesNothing()
    {
        PanelFixture f;
        f.seed({QStringLiteral("alpha")});
        f.show();
        f.model()->setQuery(QStringLiteral("zzz"));
        QVERIFY(f.key(Qt::Key_Return));
        f.settleStore();
        // An empty result also settles the choice. If it stayed noted, the next search that found
        // something would copy a clip nobody asked for.
        QVERIFY(!f.controller->hasPendingChoice());
        QVERIFY(f.controller->isVisible());
        QCOMPARE(f.board.ownWriteCount(), 0);
    }

    void trayAndQueueChoose()
    {
        PanelFixture f;
        f.keys.setTrusted(true);
        const ClipItem clip = f.seed({QStringLiteral("from the tray")}).first();
        // A choice from outside the panel waits 150 ms, checked at 149 and 149 + 1, before the
        // clipboard is written. It must work without a panel, and the null pointer at the end
        // shows that none was created for it.
        f.controller->chooseClipAfterDelay(clip);
        f.clips.clock.advance(149);
        QCOMPARE(f.board.ownWriteCount(), 0);
        f.clips.clock.advance(1);
        QCOMPARE(f.clipboardText(), QStringLiteral("from the tray"));
        QVERIFY(!f.controller->panel());
    }

    void activateHidesAtOnceThenChooses_data()
    {
        QTest::addColumn<bool>("plainByDefault");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("richWritten");
        QTest::newRow("default") << false << false << true;
        QTest::newRow("flag") << false << true << false;
        // The flag inverts the setting just as Shift does for Return: with both on, the rich
        // version is written.
        QTest::newRow("plain by default, flag") << true << true << true;
    }
    void activateHidesAtOnceThenChooses()
    {
        QFETCH(bool, plainByDefault);
        QFETCH(bool, flag);
        QFETCH(bool, richWritten);
        PanelFixture f;
        f.defaults()->setValue(kPlainByDefault, plainByDefault);
        const ClipItem clip = f.seed({QStringLiteral("r")}, [](int, ClipItem &c) {
                                   c.kindRaw = QStringLiteral("richText");
                                   c.richData = QByteArray("<b>r</b>");
                                   c.richType = QStringLiteral("html");
                               }).first();
        f.show();
        const qsizetype runs = f.animator.runs.size();
        f.controller->activateClip(clip, flag);
        QVERIFY(!f.controller->isVisible());
        // No new run means that the panel was hidden directly, without the slide-out that Escape
        // uses.
        QCOMPARE(f.animator.runs.size(), runs);
        QCOMPARE(f.board.types().contains(PasteboardType::html), richWritten);
    }
};

// The class with Q_OBJECT is declared in this source file, so its moc output has to be included
// here, after the declaration; the included name follows the name of the source file.
SNIPVALE_WIDGET_TEST_MAIN(PanelControllerTest)
#include "tst_panelcontroller.moc"
