/*
 * Drives the shortcut recorder and the feedback settings section as real widgets, with clicks and
 * key events, and checks what they show and store. The recorder tests go through RecorderFixture,
 * which keeps the combination in a plain optional and sends the keys to a neighbouring line edit,
 * so they also prove that recording catches keys meant for another widget. The feedback tests
 * build a FeedbackCenter over a fresh settings folder and mostly fake services, then put a section
 * on top. Permission status arrives only after the section is shown, so those tests wait for it
 * before they look at the rows.
 */
#include "snipvalewidgettest.h"

#include "capture/feedbackcenter.h"
#include "capture/hotkeysettings.h"
#include "capture/ui/feedbacksettingssection.h"
#include "capture/ui/hotkeyrecorder.h"
#include "model/defaults.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakenotifier.h"
#include "platform/fake/fakesounds.h"
#include "platform/hotkeys.h"
#include "platform/linux/freedesktopnotifier.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Short names for the masks in the expected values. Qt's Meta modifier, shown as "Super", is
// expected as Cmd, and Alt as Opt.
constexpr quint32 Cmd = HotKeys::Command;
constexpr quint32 Sh = HotKeys::Shift;
constexpr quint32 Opt = HotKeys::Option;
constexpr quint32 Ctl = HotKeys::Control;

// A recorder in a window, bound to a plain value.
struct RecorderFixture
{
    // Without a fallback the recorder has no default to return to. The initial value is in place
    // before the recorder is built, because the recorder reads it through the getter.
    explicit RecorderFixture(std::optional<HotKeyCombo> initial, std::optional<HotKeyCombo> fallback)
        : value(std::move(initial))
    {
        auto *layout = new QVBoxLayout(&window);
        // Both lambdas capture this, so a fixture has to stay where it was constructed.
        recorder = new HotKeyRecorder({[this] { return value; },
                                       [this](const std::optional<HotKeyCombo> &c) {
                                           value = c;
                                           // Counts setter calls, which lets a test tell "left
                                           // alone" from "written again with the same value".
                                           ++writes;
                                       }},
                                      std::move(fallback), &window);
        layout->addWidget(recorder);
        edit = new QLineEdit(&window);
        layout->addWidget(edit);
        window.show();
        // The focus sits in the line edit and not in the recorder, so a key the recorder fails to
        // catch would end up as text there.
        edit->setFocus();
        // The parts are found by object name. Renaming one in the recorder makes findChild return
        // null here.
        keyCap = recorder->findChild<QPushButton *>(QStringLiteral("keyCap"));
        hint = recorder->findChild<QLabel *>(QStringLiteral("hint"));
        reset = recorder->findChild<QToolButton *>(QStringLiteral("reset"));
    }

    void record()
    {
        QTest::mouseClick(keyCap, Qt::LeftButton);
        QVERIFY(recorder->isRecording());
    }

    // Owns the widgets below through Qt's parent links; the plain pointers only refer to them and
    // end with the window.
    QWidget window;
    HotKeyRecorder *recorder;
    QLineEdit *edit;
    QPushButton *keyCap;
    QLabel *hint;
    QToolButton *reset;
    std::optional<HotKeyCombo> value;
    int writes = 0;
};

} // namespace

class TestCaptureUi : public QObject
{
    Q_OBJECT
private:
    QTemporaryDir m_dir;
    int m_folder = 0;
    // Qt Test runs all tests and data rows on one object, so each call hands out a new path;
    // settings stored by one row would otherwise reach the next.
    QString freshFolder() { return m_dir.filePath(QString::number(++m_folder)); }

private Q_SLOTS:
    // The recorder
    // ---------------------------------------------------------------------------------------------

    void recordsValidCombinations_data()
    {
        // key and modifiers are what Qt sends; keyCode and mask are what must be stored, and shown
        // is the text on the cap.
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<quint32>("keyCode");
        QTest::addColumn<quint32>("mask");
        QTest::addColumn<QString>("shown");
        QTest::newRow("shift super V") << int(Qt::Key_V) << int(Qt::ShiftModifier | Qt::MetaModifier) << 9u
                                       << (Sh | Cmd) << "Shift+Super+V";
        // The one row without a modifier: a function key is accepted alone, whereas a lone Tab is
        // refused in the next test.
        QTest::newRow("F6 alone") << int(Qt::Key_F6) << 0 << 97u << 0u << "F6";
        QTest::newRow("ctrl tab") << int(Qt::Key_Tab) << int(Qt::ControlModifier) << 48u << Ctl << "Ctrl+Tab";
        QTest::newRow("alt space") << int(Qt::Key_Space) << int(Qt::AltModifier) << 49u << Opt << "Alt+Space";
        // A key code of 0 is a real key here. "Not set" therefore has to be an empty optional and
        // can't be told from a zero code.
        QTest::newRow("alt A") << int(Qt::Key_A) << int(Qt::AltModifier) << 0u << Opt << "Alt+A";
        QTest::newRow("ctrl return") << int(Qt::Key_Return) << int(Qt::ControlModifier) << 36u << Ctl
                                     << "Ctrl+Return";
        QTest::newRow("ctrl alt comma") << int(Qt::Key_Comma) << int(Qt::ControlModifier | Qt::AltModifier)
                                        << 43u << (Ctl | Opt) << "Ctrl+Alt+,";
    }

    void recordsValidCombinations()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(quint32, keyCode);
        QFETCH(quint32, mask);
        QFETCH(QString, shown);
        RecorderFixture f(std::nullopt, std::nullopt);
        QCOMPARE(f.recorder->keyCapText(), QStringLiteral("Not set"));
        f.record();
        QCOMPARE(f.recorder->keyCapText(), QStringLiteral("Press shortcut…"));
        // Sent to the line edit on purpose. For the first row, V with Shift and Meta must come
        // back as code 9, mask Sh | Cmd and the text "Shift+Super+V".
        QTest::keyClick(f.edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!f.recorder->isRecording());
        QVERIFY(f.value);
        QCOMPARE(f.value->keyCode, keyCode);
        QCOMPARE(f.value->modifiers, mask);
        QCOMPARE(f.recorder->keyCapText(), shown);
        QVERIFY(f.edit->text().isEmpty()); // the key went nowhere else
    }

    void invalidCombinationBeepsAndShowsHint()
    {
        // Value and fallback are the same, so any change seen later comes from the keys pressed.
        RecorderFixture f(HotKeySettings::defaultCombo(1), HotKeySettings::defaultCombo(1));
        QAction quit;
        quit.setShortcut(QKeySequence(Qt::META | Qt::Key_Q));
        f.window.addAction(&quit);
        QSignalSpy triggered(&quit, &QAction::triggered);
        QSignalSpy rejected(f.recorder, &HotKeyRecorder::rejectedKey);
        // Qt fires a window's shortcuts only while that window is active, so the check on the
        // action needs this wait.
        f.window.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f.window));
        QTest::keyClick(f.edit, Qt::Key_Q, Qt::MetaModifier);
        QCOMPARE(triggered.count(), 1); // the menu key works while nothing records
        f.record();
        // Three refusals: Super with V, a bare Tab, and Super with Q. The last is also the
        // action's shortcut, and triggered staying at 1 shows that recording takes the key before
        // the menu does.
        QTest::keyClick(f.edit, Qt::Key_V, Qt::MetaModifier);
        QTest::keyClick(f.edit, Qt::Key_Tab);
        QTest::keyClick(f.edit, Qt::Key_Q, Qt::MetaModifier);
        QCOMPARE(rejected.count(), 3);
        QCOMPARE(triggered.count(), 1);
        // A refused key does not end the recording; the user can try again at once.
        QVERIFY(f.recorder->isRecording());
        QVERIFY(f.hint->isVisibleTo(f.recorder));
        QCOMPARE(f.hint->text(), QStringLiteral("Add Ctrl or Alt (or Shift+Super)"));
        QCOMPARE(f.writes, 0);

        // Escape keeps the combination; the hint stays until the next recording starts.
        QTest::keyClick(f.edit, Qt::Key_Escape);
        QVERIFY(!f.recorder->isRecording());
        QVERIFY(f.hint->isVisibleTo(f.recorder));
        QCOMPARE(f.value, HotKeySettings::defaultCombo(1));
        // Starting again clears the old hint, and still nothing has been written.
        f.record();
        QVERIFY(!f.hint->isVisibleTo(f.recorder));
        QCOMPARE(f.writes, 0);
    }

    void deleteClearsWithOrWithoutModifiers_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("backspace") << int(Qt::Key_Backspace) << 0;
        // Super with Backspace would be too weak as a combination, yet it must clear and not be
        // refused: the delete keys are recognised whatever modifiers are held.
        QTest::newRow("super backspace") << int(Qt::Key_Backspace) << int(Qt::MetaModifier);
        QTest::newRow("forward delete") << int(Qt::Key_Delete) << int(Qt::ShiftModifier);
    }

    void deleteClearsWithOrWithoutModifiers()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        RecorderFixture f(HotKeySettings::defaultCombo(3), HotKeySettings::defaultCombo(3));
        // The value equals the fallback, so there is nothing to reset.
        QVERIFY(!f.reset->isVisibleTo(f.recorder));
        f.record();
        QTest::keyClick(f.edit, Qt::Key(key), Qt::KeyboardModifiers(modifiers));
        QVERIFY(!f.recorder->isRecording());
        QVERIFY(!f.value);
        // Clearing is a single write of an empty value.
        QCOMPARE(f.writes, 1);
        QCOMPARE(f.recorder->keyCapText(), QStringLiteral("Not set"));
        // Absent differs from the default, so the reset button shows.
        QVERIFY(f.reset->isVisibleTo(f.recorder));
        // Reset writes the fallback back, after which value and default agree and the button hides
        // again.
        QTest::mouseClick(f.reset, Qt::LeftButton);
        QCOMPARE(f.value, HotKeySettings::defaultCombo(3));
        QVERIFY(!f.reset->isVisibleTo(f.recorder));
    }

    void returnRestoresFallbackOnlyWhenThereIsOne()
    {
        // Differs from the default used below, which is why the reset button shows from the start.
        const HotKeyCombo custom{0, Ctl, QStringLiteral("A")};
        {
            // The block closes this fixture's window before the second one opens.
            RecorderFixture f(custom, HotKeySettings::defaultCombo(5));
            QVERIFY(f.reset->isVisibleTo(f.recorder));
            f.record();
            // Return without modifiers is a command to the recorder and not a key to store; with
            // Ctrl it is recorded, as the "ctrl return" row shows.
            QTest::keyClick(f.edit, Qt::Key_Return);
            QVERIFY(!f.recorder->isRecording());
            QCOMPARE(f.value, HotKeySettings::defaultCombo(5));
            QVERIFY(!f.reset->isVisibleTo(f.recorder));
        }
        RecorderFixture board(custom, std::nullopt);
        // Reset stays hidden although a value is set, because there is no fallback to go to.
        QVERIFY(!board.reset->isVisibleTo(board.recorder));
        board.record();
        // The keypad's Enter is a different Qt key and carries KeypadModifier, but must act like
        // Return. Without a fallback it just ends the recording: the value stays and nothing is
        // written.
        QTest::keyClick(board.edit, Qt::Key_Enter, Qt::KeypadModifier);
        QVERIFY(!board.recorder->isRecording());
        QCOMPARE(board.value, custom);
        QCOMPARE(board.writes, 0);
    }

    void hidingStopsRecordingAndKeysReachTheAppAgain()
    {
        RecorderFixture f(std::nullopt, std::nullopt);
        f.record();
        // A hidden recorder that went on recording would swallow keys with no sign of it on
        // screen, so hiding has to end it.
        f.recorder->hide();
        QVERIFY(!f.recorder->isRecording());
        // The same kind of key click that was caught during recording now types into the line
        // edit.
        QTest::keyClick(f.edit, Qt::Key_A);
        QCOMPARE(f.edit->text(), QStringLiteral("a"));
        QVERIFY(!f.value);
    }

    void keyCapReadsLeftToRight_data()
    {
        QTest::addColumn<quint32>("id");
        QTest::newRow("ends in a letter") << quint32(HotKeySettings::PasteNext);
        QTest::newRow("ends in a mark") << quint32(HotKeySettings::Settings);
    }

    // In a right-to-left application the cap draws its combination exactly as it does left to right: a
    // key that is a mark ("Alt+Super+,") stays at the end.
    void keyCapReadsLeftToRight()
    {
        QFETCH(quint32, id);
        // Builds a recorder under the given application direction and returns its cap's direction
        // and picture.
        const auto drawn = [id](Qt::LayoutDirection direction) {
            // Set before the fixture exists, so the recorder is created and laid out under this
            // direction.
            QGuiApplication::setLayoutDirection(direction);
            RecorderFixture f(HotKeySettings::defaultCombo(id), std::nullopt);
            const QImage picture = f.keyCap->grab().toImage();
            // The direction belongs to the whole application, so it is put back before anything
            // else runs.
            QGuiApplication::setLayoutDirection(Qt::LeftToRight);
            return std::make_pair(f.keyCap->layoutDirection(), picture);
        };
        const auto [leftToRight, expected] = drawn(Qt::LeftToRight);
        const auto [rightToLeft, shown] = drawn(Qt::RightToLeft);
        QCOMPARE(rightToLeft, Qt::LeftToRight);
        // Compares the images' contents, so a comma that moved to the front of the combination
        // would fail here even though the text string is the same.
        QCOMPARE(shown, expected);
    }

    // The feedback section
    // -------------------------------------------------------------------------------------

    void rowsFollowSwitchesAndPermission_data()
    {
        // copy and paste are the two notification switches; warning and test say which row must be
        // visible.
        QTest::addColumn<bool>("copy");
        QTest::addColumn<bool>("paste");
        QTest::addColumn<Notifier::AuthorizationStatus>("status");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<bool>("test");
        using S = Notifier::AuthorizationStatus;
        // The rows spell out one rule: with at least one switch on, Denied shows the warning and
        // Authorized shows the test button. NotDetermined and Provisional show neither, and with
        // both switches off the status makes no difference.
        QTest::newRow("authorised") << true << false << S::Authorized << false << true;
        QTest::newRow("not authorised") << false << true << S::Denied << true << false;
        QTest::newRow("not determined") << true << true << S::NotDetermined << false << false;
        QTest::newRow("provisional") << true << false << S::Provisional << false << false;
        QTest::newRow("switches off, authorised") << false << false << S::Authorized << false << false;
        QTest::newRow("switches off, denied") << false << false << S::Denied << false << false;
    }

    void rowsFollowSwitchesAndPermission()
    {
        QFETCH(bool, copy);
        QFETCH(bool, paste);
        QFETCH(Notifier::AuthorizationStatus, status);
        QFETCH(bool, warning);
        QFETCH(bool, test);
        Defaults defaults(freshFolder());
        defaults.setValue(FeedbackCenter::kNotifyCopy, copy);
        defaults.setValue(FeedbackCenter::kNotifyPaste, paste);
        FakeNotifier notifier;
        // Set before the section exists, so the first answer it gets is already the one under
        // test.
        notifier.setStatus(status);
        FakeClock clock;
        // No sound player is passed, since this test only concerns notifications.
        FeedbackCenter center(&notifier, nullptr, &defaults, &clock);
        FeedbackSettingsSection section(&center, &defaults);
        // The section starts out as NotDetermined whatever the notifier holds; showing it brings
        // in the real status.
        QCOMPARE(section.status(), Notifier::AuthorizationStatus::NotDetermined);
        QCOMPARE(section.title(), QStringLiteral("Notifications && sounds")); // "&" shown, not a mnemonic
        section.show();
        QTRY_COMPARE(section.status(), status);
        auto *warningRow = section.findChild<QWidget *>(QStringLiteral("warning"));
        auto *testButton = section.findChild<QPushButton *>(QStringLiteral("sendTest"));
        // isVisibleTo asks whether the row itself is hidden inside the section, regardless of
        // whether the section is on screen.
        QCOMPARE(warningRow->isVisibleTo(&section), warning);
        QCOMPARE(testButton->isVisibleTo(&section), test);
        // Opening the settings may read the permission but must not ask the user for it.
        QCOMPARE(notifier.authorizationRequests(), 0);
    }

    void noNotificationServiceShowsTheWarning()
    {
        Defaults defaults(freshFolder());
        defaults.setValue(FeedbackCenter::kNotifyCopy, true);
        // The real notifier on a connection that was never opened. It has to report Denied, so the
        // user sees the warning and not a switch that silently does nothing.
        FreedesktopNotifier notifier(QDBusConnection(QStringLiteral("no-bus")));
        FakeClock clock;
        FeedbackCenter center(&notifier, nullptr, &defaults, &clock);
        FeedbackSettingsSection section(&center, &defaults);
        section.show();
        QTRY_COMPARE(section.status(), Notifier::AuthorizationStatus::Denied);
        QVERIFY(section.findChild<QWidget *>(QStringLiteral("warning"))->isVisibleTo(&section));
    }

    void switchingOnAsksAndRefreshes_data()
    {
        QTest::addColumn<bool>("grant");
        QTest::newRow("granted") << true;
        QTest::newRow("refused") << false;
    }

    void switchingOnAsksAndRefreshes()
    {
        QFETCH(bool, grant);
        Defaults defaults(freshFolder());
        FakeNotifier notifier;
        // Decides how the fake answers the request that switching on will cause.
        notifier.setGrantOnRequest(grant);
        FakeClock clock;
        FeedbackCenter center(&notifier, nullptr, &defaults, &clock);
        FeedbackSettingsSection section(&center, &defaults);
        section.show();
        auto *notifyPaste = section.findChild<QCheckBox *>(QStringLiteral("notifyPaste"));
        auto *warningRow = section.findChild<QWidget *>(QStringLiteral("warning"));
        auto *testButton = section.findChild<QPushButton *>(QStringLiteral("sendTest"));
        // One click stores the setting and sends one request, both before click returns; the
        // answer arrives later, hence the wait on the status.
        notifyPaste->click();
        QCOMPARE(defaults.boolean(FeedbackCenter::kNotifyPaste), true);
        QCOMPARE(notifier.authorizationRequests(), 1);
        QTRY_COMPARE(section.status(),
                     grant ? Notifier::AuthorizationStatus::Authorized
                           : Notifier::AuthorizationStatus::Denied);
        // Exactly one of the two rows shows: the test button after a grant, the warning after a
        // refusal.
        QCOMPARE(testButton->isVisibleTo(&section), grant);
        QCOMPARE(warningRow->isVisibleTo(&section), !grant);

        // Off asks nothing.
        notifyPaste->click();
        QCOMPARE(defaults.boolean(FeedbackCenter::kNotifyPaste), false);
        QCOMPARE(notifier.authorizationRequests(), 1);
        // Both rows go away with the last switch, although the permission itself has not changed.
        QVERIFY(!testButton->isVisibleTo(&section) && !warningRow->isVisibleTo(&section));

        if (grant) {
            notifyPaste->click();
            QTRY_VERIFY(testButton->isVisibleTo(&section));
            testButton->click();
            testButton->click();
            // Both clicks reach the notifier as posts, but it lists only one notification as
            // shown; posted and shown are separate counts.
            QTRY_COMPARE(notifier.posted().size(), 2);
            QCOMPARE(notifier.posted().at(0).title, QStringLiteral("Snipvale"));
            QCOMPARE(notifier.shown().size(), 1);
        }
    }

    void soundRowsChooseAndPlay()
    {
        Defaults defaults(freshFolder());
        FakeNotifier notifier;
        FakeSounds sounds;
        FakeClock clock;
        FeedbackCenter center(&notifier, &sounds, &defaults, &clock);
        {
            // The block destroys this section, so the one built later can learn the choice only
            // from the stored settings.
            FeedbackSettingsSection section(&center, &defaults);
            section.show();
            auto *copyRow = section.findChild<QWidget *>(QStringLiteral("copySoundRow"));
            auto *pasteRow = section.findChild<QWidget *>(QStringLiteral("pasteSoundRow"));
            // A sound row appears only once its switch is on.
            QVERIFY(!copyRow->isVisibleTo(&section) && !pasteRow->isVisibleTo(&section));
            section.findChild<QCheckBox *>(QStringLiteral("soundCopy"))->click();
            section.findChild<QCheckBox *>(QStringLiteral("soundPaste"))->click();
            QCOMPARE(defaults.boolean(FeedbackCenter::kPlaySound), true);
            QCOMPARE(defaults.boolean(FeedbackCenter::kSoundPaste), true);
            QVERIFY(copyRow->isVisibleTo(&section) && pasteRow->isVisibleTo(&section));
            auto *copyPicker = copyRow->findChild<QComboBox *>(QStringLiteral("picker"));
            auto *pastePicker = pasteRow->findChild<QComboBox *>(QStringLiteral("picker"));
            QCOMPARE(copyPicker->count(), 14);
            // Nothing is stored in the fresh folder yet, so these are the default choices,
            // different for copy and paste.
            QCOMPARE(copyPicker->currentText(), QStringLiteral("Pop"));
            QCOMPARE(pastePicker->currentText(), QStringLiteral("Tink"));
            // Switching on and filling the pickers must stay silent; only a choice or the play
            // button makes a sound.
            QVERIFY(sounds.played().isEmpty());

            const int glass = copyPicker->findText(QStringLiteral("Glass"));
            copyPicker->setCurrentIndex(glass);
            // QComboBox emits activated for a user's choice and not for setCurrentIndex, so the
            // test sends it by hand. That signal is what stores the name and plays it once.
            Q_EMIT copyPicker->activated(glass);
            QCOMPARE(defaults.string(FeedbackCenter::kSoundCopyName), QStringLiteral("Glass"));
            QCOMPARE(sounds.played(), QStringList{"Glass"});
            auto *play = copyRow->findChild<QToolButton *>(QStringLiteral("play"));
            play->click();
            play->click();
            // One play from the choice and one from each of the two clicks make three.
            QCOMPARE(sounds.played(), (QStringList{"Glass", "Glass", "Glass"}));
        }
        // Reopened: nothing plays, the stored choice is selected; a stored name outside the list selects
        // none.
        sounds.clearPlayed();
        defaults.setValue(FeedbackCenter::kSoundPasteName, QStringLiteral("Beep"));
        FeedbackSettingsSection section(&center, &defaults);
        section.show();
        auto *copyRow = section.findChild<QWidget *>(QStringLiteral("copySoundRow"));
        auto *pasteRow = section.findChild<QWidget *>(QStringLiteral("pasteSoundRow"));
        QCOMPARE(copyRow->findChild<QComboBox *>(QStringLiteral("picker"))->currentText(),
                 QStringLiteral("Glass"));
        // An index of -1 means nothing is selected; the picker does not fall back to its default
        // name.
        QCOMPARE(pasteRow->findChild<QComboBox *>(QStringLiteral("picker"))->currentIndex(), -1);
        QVERIFY(sounds.played().isEmpty());
        pasteRow->findChild<QToolButton *>(QStringLiteral("play"))->click();
        QVERIFY(sounds.played().isEmpty()); // "Beep" is no sound this desktop has
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestCaptureUi)
#include "tst_captureui.moc"
