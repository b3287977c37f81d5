/*
 * Drives the action editors of the rule sheet, and the rule tester, as a user would, and checks
 * what ends up in the settings, the secret store and on the screen. Most tests build an
 * ActionSheet, which stores a rule with one action and opens it; they then type, click or pick,
 * and compare stored(), which reads the action back from the settings. Secrets, test sends,
 * shortcut runs and long analyses finish through the event loop, so their results are awaited with
 * QTRY macros. Typing needs an active window, which is why many tests wait for the sheet first.
 */
#include "snipvalewidgettest.h"

#include "loopbackserver.h"
#include "ruleseditorfixture.h"

#include "forms/enumpickerrow.h"
#include "model/defaultnames.h"
#include "rules/shortcutsrunner.h"
#include "rules/ui/actioneditor.h"
#include "rules/ui/deleteaftereditor.h"
#include "rules/ui/ruleeditor.h"
#include "rules/ui/rulestyle.h"
#include "rules/ui/ruletestersection.h"
#include "rules/ui/webhooksection.h"
#include "transforms/ui/transformrefpicker.h"

#include <QComboBox>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QThreadPool>
#include <QToolButton>

namespace {

// One action of a rule, open in the sheet of a page.
struct ActionSheet
{
    // Declared before page, so that the page, which holds pointers into the fixture's settings,
    // log and sources, is destroyed first.
    RulesEditorFixture f;
    std::unique_ptr<RulesManagerView> page;

    // The rule goes into the settings before the page is built, and the same rule is then opened,
    // so edits in the sheet find their record by the time stored() reads it. The page is shown
    // first because the tests check real visibility.
    explicit ActionSheet(const RuleAction &action, const QString &name = QStringLiteral("Hooks"))
    {
        AutomationRule rule = namedRule(name, {action});
        f.setRules({rule});
        page = std::make_unique<RulesManagerView>(f.services());
        page->resize(760, 800);
        page->show();
        page->openEditor(rule);
    }
    // Asked of the page on every call, as are the accessors built on it, so after reopen() they
    // lead to the new sheet. Widget pointers taken before a reopen() must be fetched again.
    RuleEditor *editor() const { return page->editor(); }
    ActionEditor *action() const { return editor()->actionEditors().first(); }
    WebhookSection *webhook() const { return action()->webhookSection(); }
    // Reads the settings and not the widgets, which makes it the proof that an edit was written.
    // It expects at least one rule with one action.
    RuleAction stored() const { return f.rules().first().actions.first(); }
    // Reopens the sheet, as the user does after closing it.
    void reopen()
    {
        editor()->done(0);
        page->openEditor(f.rules().first());
    }
};

// Picks a row as a user does. Qt emits activated for user interaction alone, so setCurrentIndex()
// would change the row without reaching a slot connected to activated.
void choose(QComboBox *picker, int row)
{
    picker->setCurrentIndex(row);
    Q_EMIT picker->activated(row);
}

// Sends real key events, one per character, so that textEdited fires and the editor sees each
// intermediate text. setText() would not emit that signal.
void typeInto(QLineEdit *field, const QString &text)
{
    field->setFocus();
    QTest::keyClicks(field, text);
}

// The colour the label draws its text in: that of its foreground role.
QColor colorOf(const QLabel *label)
{
    return label->palette().color(label->foregroundRole());
}

} // namespace

class TestRuleActions : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Runs after every test function and data row. The shortcut options are process-wide, so a
    // tool path set by one test would otherwise leak into the next; the empty wait lets events
    // that are already queued run first.
    void cleanup()
    {
        ShortcutsRunner::setDefaults(ShortcutsRunner::Options{});
        QTest::qWait(0);
    }

    // controls names the visible parts in the order of the parts list in the test, joined by
    // blanks, so "shortcut test" means the name field and the run button. An empty
    // explanationStart means that no explanation is shown.
    void eachKindShowsItsControls_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("controls");
        QTest::addColumn<QString>("explanationStart");
        QTest::newRow("ignore") << int(RuleActionKind::Ignore) << ""
                                << "The clip is not added to your history.";
        QTest::newRow("transform") << int(RuleActionKind::Transform) << "transform"
                                   << "Replaces the text";
        QTest::newRow("board") << int(RuleActionKind::AddToBoard) << "board"
                               << "Pins the clip";
        QTest::newRow("type") << int(RuleActionKind::SetType) << "type"
                              << "Changes how the clip is filed";
        QTest::newRow("sensitive")
            << int(RuleActionKind::MarkSensitive) << ""
            << "The clip is hidden until you reveal it, and is left out of desktop search";
        QTest::newRow("delete") << int(RuleActionKind::DeleteAfter) << "delete"
                                << "Deleted on this device";
        QTest::newRow("shortcut") << int(RuleActionKind::RunShortcut) << "shortcut test"
                                  << "The clip's text (or picture)";
        QTest::newRow("webhook") << int(RuleActionKind::Webhook) << "webhook"
                                 << "";
    }
    void eachKindShowsItsControls()
    {
        QFETCH(int, kind);
        QFETCH(QString, controls);
        QFETCH(QString, explanationStart);
        // Opens on an Ignore action, so the action under test is the second one and is looked up
        // with last().
        ActionSheet s(RuleAction::ofKind(RuleActionKind::Ignore));
        // Added from the sheet's menu: the standard values of a new action.
        s.editor()->addAction(RuleActionKind(kind));
        ActionEditor *e = s.editor()->actionEditors().last();
        QTRY_VERIFY(e->isVisible()); // rows added to a shown sheet appear in the next turn
        const RuleAction added = s.f.rules().first().actions.last();
        // The new action's id is generated, so it is copied over; the comparison then covers the
        // other fields, which must equal those of a default RuleAction with this kind.
        RuleAction standard;
        standard.id = added.id;
        standard.kind = RuleActionKind(kind);
        QCOMPARE(added, standard);
        QCOMPARE(enumPickerChoice<RuleActionKind>(e->kindPicker()), RuleActionKind(kind));
        QStringList shown;
        const QList<std::pair<QWidget *, QString>> parts{{e->transformRow(), QStringLiteral("transform")},
                                                         {e->boardField(), QStringLiteral("board")},
                                                         {e->typePicker(), QStringLiteral("type")},
                                                         {e->deleteAfterEditor(), QStringLiteral("delete")},
                                                         {e->shortcutField(), QStringLiteral("shortcut")},
                                                         {e->runTestButton(), QStringLiteral("test")},
                                                         {e->webhookSection(), QStringLiteral("webhook")}};
        // Asks all the parts, not just the expected one, so a control that stays visible for the
        // wrong kind shows up as an extra name.
        for (const auto &[widget, name] : parts) {
            if (widget->isVisible())
                shown.append(name);
        }
        QCOMPARE(shown.join(QLatin1Char(' ')), controls);
        QCOMPARE(e->explanation()->isVisible(), !explanationStart.isEmpty());
        if (!explanationStart.isEmpty())
            QVERIFY(e->explanation()->text().startsWith(explanationStart));
        if (RuleActionKind(kind) == RuleActionKind::Transform)
            QCOMPARE(e->transformPicker()->currentData(TransformRefPicker::kValueRole).toString(),
                     QStringLiteral("trim"));
        if (RuleActionKind(kind) == RuleActionKind::DeleteAfter)
            QCOMPARE(e->deleteAfterEditor()->amountField()->text(), QStringLiteral("1"));
    }

    void aKindChangeKeepsEveryFieldAndSecretAndDropsTheResult()
    {
        RuleAction action = webhookAction({QStringLiteral("Auth")});
        // These fields belong to other kinds than Webhook. They are filled to show that switching
        // the kind keeps values the current kind does not use.
        action.boardName = QStringLiteral("Work");
        action.shortcutName = QStringLiteral("Resize");
        action.url = QStringLiteral("https://example.com/hook");
        ActionSheet s(action);
        s.f.storeSecret(action.id, QStringLiteral("Auth"), QStringLiteral("s3cret"));
        // A ready future puts a failed result into the editor without sending anything over the
        // network.
        s.action()->startTest(QtFuture::makeReadyFuture(RuleOutcome::failed(QStringLiteral("HTTP 500"))),
                              true);
        QTRY_VERIFY(s.action()->testResult().has_value());
        QVERIFY(s.webhook()->sendTestResult()->isVisible());

        // Rows are found by the kind stored as item data, so the test does not depend on the order
        // of the picker.
        choose(s.action()->kindPicker(), s.action()->kindPicker()->findData(int(RuleActionKind::AddToBoard)));
        RuleAction expected = action;
        // Nothing but the kind may differ after the switch; address, header names and shortcut
        // name stay in the record.
        expected.kind = RuleActionKind::AddToBoard;
        QCOMPARE(s.stored(), expected);
        QVERIFY(!s.action()->testResult());
        QCOMPARE(s.action()->boardField()->text(), QStringLiteral("Work"));
        choose(s.action()->kindPicker(), s.action()->kindPicker()->findData(int(RuleActionKind::Webhook)));
        QCOMPARE(s.stored(), action);
        // Going back to Webhook brings the fields back but not the old test result.
        QVERIFY(!s.webhook()->sendTestResult()->isVisible());
        // Secrets are removed asynchronously, so the settings hook gets a moment in which it could
        // have acted. The value survives because the action kept its header name through both
        // switches.
        QTest::qWait(10);
        QVERIFY(s.f.hasSecret(action.id, QStringLiteral("Auth")));
    }

    // A delay is shown in the largest unit that divides it without a remainder. 1440 is 1 day, 120
    // is 2 hours, and 90 stays in minutes as it is no multiple of 60. 0 divides by everything and
    // so shows as days, and -60 keeps its sign as -1 hours.
    void theDelaySplitsWithoutWriting_data()
    {
        QTest::addColumn<qint64>("minutes");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("unit");
        QTest::newRow("60") << qint64(60) << "1"
                            << "hours";
        QTest::newRow("1440") << qint64(1440) << "1"
                              << "days";
        QTest::newRow("2880") << qint64(2880) << "2"
                              << "days";
        QTest::newRow("90") << qint64(90) << "90"
                            << "minutes";
        QTest::newRow("120") << qint64(120) << "2"
                             << "hours";
        QTest::newRow("0") << qint64(0) << "0"
                           << "days";
        QTest::newRow("-60") << qint64(-60) << "-1"
                             << "hours";
    }
    void theDelaySplitsWithoutWriting()
    {
        QFETCH(qint64, minutes);
        QFETCH(QString, amount);
        QFETCH(QString, unit);
        RuleAction action = RuleAction::ofKind(RuleActionKind::DeleteAfter);
        action.minutes = minutes;
        ActionSheet s(action);
        // Created once the sheet is open, so it counts writes made while the fields are read and
        // while the sheet is closed and opened again. Showing a delay must not rewrite it, not
        // even an odd one such as -60.
        QSignalSpy assigned(s.f.settings.get(), &SettingsStore::prefsChanged);
        DeleteAfterEditor *d = s.action()->deleteAfterEditor();
        QCOMPARE(d->amountField()->text(), amount);
        QCOMPARE(d->unitPicker()->currentText(), unit);
        s.reopen();
        QCOMPARE(assigned.size(), 0);
        QCOMPARE(s.stored().minutes, minutes);
    }

    void theDelayWritesTheUsersEdits()
    {
        ActionSheet s(RuleAction::ofKind(RuleActionKind::DeleteAfter));
        QVERIFY(QTest::qWaitForWindowActive(s.editor()));
        DeleteAfterEditor *d = s.action()->deleteAfterEditor();
        // Row 2 is days. The amount is still 1, so 1440 minutes are stored.
        choose(d->unitPicker(), 2);
        QCOMPARE(s.stored().minutes, 1440);
        d->amountField()->selectAll();
        typeInto(d->amountField(), QStringLiteral("3"));
        QCOMPARE(s.stored().minutes, 4320);
        // Row 1 is hours. The amount stays and the minutes are worked out anew: 3 times 60 is 180,
        // down from 3 times 1440.
        choose(d->unitPicker(), 1);
        QCOMPARE(s.stored().minutes, 180);
        d->amountField()->selectAll();
        typeInto(d->amountField(), QStringLiteral("0"));
        // An amount below one is stored as one unit, here 60 minutes, while the field keeps the 0
        // that was typed, so the user can go on editing.
        QCOMPARE(s.stored().minutes, 60);
        QCOMPARE(d->amountField()->text(), QStringLiteral("0"));
        typeInto(d->amountField(), QStringLiteral("x"));
        // A letter after the 0 makes no valid number, and the last stored value stands.
        QCOMPARE(s.stored().minutes, 60);
        // A huge amount is held at the largest stored number of minutes; it never wraps.
        d->amountField()->selectAll();
        // This amount still fits into 64 bits, but 60 times as much does not, so the limit has to
        // act before or in place of the plain multiplication.
        typeInto(d->amountField(), QStringLiteral("9000000000000000000"));
        QCOMPARE(s.stored().minutes, DeleteAfterEditor::kMaxMinutes);
        // The same lower limit, asked of the function directly: -5 hours count as 1 hour.
        QCOMPARE(DeleteAfterEditor::minutesFor(-5, 60), 60);
    }

    void theBoardFieldKeepsTheStoredFormOfABuiltInName()
    {
        RuleAction action = RuleAction::ofKind(RuleActionKind::AddToBoard);
        // "Code" is a built-in board name. The settings hold this form, while the field shows the
        // form DefaultNames gives for display, which may differ from it.
        action.boardName = QStringLiteral("Code");
        ActionSheet s(action);
        ActionEditor *e = s.action();
        QCOMPARE(e->boardField()->text(), DefaultNames::display(QStringLiteral("Code")));
        // With no boards in the sources there is nothing to pick from, so the menu button stays
        // hidden.
        QVERIFY(e->boardMenuButton()->isHidden());
        QVERIFY(QTest::qWaitForWindowActive(s.editor()));
        typeInto(e->boardField(), QStringLiteral("x"));
        // Text that no longer equals a built-in display name is stored just as it reads in the
        // field.
        QCOMPARE(s.stored().boardName, DefaultNames::display(QStringLiteral("Code")) + QStringLiteral("x"));
        QTest::keyClick(e->boardField(), Qt::Key_Backspace);
        // Once the field shows exactly the display name again, the stored form returns to "Code".
        // Storing the display form instead would lose the link to the built-in board.
        QCOMPARE(s.stored().boardName, QStringLiteral("Code"));
        e->boardField()->selectAll();
        QTest::keyClick(e->boardField(), Qt::Key_Delete);
        QCOMPARE(s.stored().boardName, QString());

        s.f.sources.boardList = {QStringLiteral("Pinned"), QStringLiteral("Work")};
        // The editor refills its menu when the sources emit changed(); assigning boardList alone
        // tells it nothing.
        s.f.sources.publish();
        QVERIFY(!e->boardMenuButton()->isHidden());
        QMenu *menu = e->boardMenuButton()->menu();
        QCOMPARE(menu->actions().size(), 2);
        menu->actions().first()->trigger();
        // The menu stores the built-in form too, and the field translates it for display.
        QCOMPARE(s.stored().boardName, QStringLiteral("Pinned"));
        QCOMPARE(e->boardField()->text(), DefaultNames::display(QStringLiteral("Pinned")));
    }

    void aTypeThatIsNotOfferedShowsNoChoice()
    {
        RuleAction action = RuleAction::ofKind(RuleActionKind::SetType);
        action.typeToken = QStringLiteral("image");
        ActionSheet s(action);
        // The picker has no row for "image". It shows no selection instead of falling back to a
        // row, which would misstate what is stored.
        QCOMPARE(s.action()->typePicker()->currentIndex(), -1);
        QCOMPARE(s.action()->typePicker()->count(), 7);
        choose(s.action()->typePicker(), 6);
        // Picking one of the seven rows replaces the unlisted type; the last row, 6, is
        // "screenshot".
        QCOMPARE(s.stored().typeToken, QStringLiteral("screenshot"));
    }

    // Empty is the one row with neither a warning nor a way to send, since an address not yet
    // typed is no mistake. Blanks do get the warning. Plain http passes for the loopback address
    // but not for another host, and a password in the address is refused even over https.
    void theAddressIsCheckedAsItIsTyped_data()
    {
        QTest::addColumn<QString>("url");
        QTest::addColumn<bool>("warning");
        QTest::addColumn<bool>("canSend");
        QTest::newRow("empty") << "" << false << false;
        QTest::newRow("blanks") << "   " << true << false;
        QTest::newRow("http elsewhere") << "http://example.com/x" << true << false;
        QTest::newRow("https") << "https://example.com/x" << false << true;
        QTest::newRow("https with a password") << "https://me:pw@example.com/x" << true << false;
        QTest::newRow("loopback http") << "http://127.0.0.1:9/x" << false << true;
    }
    void theAddressIsCheckedAsItIsTyped()
    {
        QFETCH(QString, url);
        QFETCH(bool, warning);
        QFETCH(bool, canSend);
        ActionSheet s(webhookAction());
        QVERIFY(QTest::qWaitForWindowActive(s.editor()));
        typeInto(s.webhook()->addressField(), url);
        // The text is stored as typed, even when it draws a warning; the check limits sending, not
        // saving.
        QCOMPARE(s.stored().url, url);
        QCOMPARE(s.webhook()->addressWarning()->isVisible(), warning);
        if (warning)
            QVERIFY(s.webhook()->addressWarning()->text().startsWith(QStringLiteral("Webhook: ")));
        QCOMPARE(s.webhook()->sendTestButton()->isEnabled(), canSend);
    }

    void getHidesTheMessageAndKeepsIt()
    {
        RuleAction action = webhookAction();
        action.bodyTemplate = QStringLiteral("{\"t\":\"{{text}}\"}");
        ActionSheet s(action);
        QVERIFY(s.webhook()->messageBlock()->isVisible());
        // Row 3 is GET. The message block goes away, but the template stays in the record and is
        // back when row 1, a method with a message, is picked.
        choose(s.webhook()->methodPicker(), 3);
        QCOMPARE(s.stored().method, QStringLiteral("GET"));
        QVERIFY(!s.webhook()->messageBlock()->isVisible());
        QCOMPARE(s.stored().bodyTemplate, action.bodyTemplate);
        choose(s.webhook()->methodPicker(), 1);
        QVERIFY(s.webhook()->messageBlock()->isVisible());
        QCOMPARE(s.webhook()->templateEditor()->toPlainText(), action.bodyTemplate);

        // Methods are matched with their case, so "get" selects no row and does not hide the
        // message block either.
        action.method = QStringLiteral("get");
        ActionSheet lower(action);
        QCOMPARE(lower.webhook()->methodPicker()->currentIndex(), -1);
        QVERIFY(lower.webhook()->messageBlock()->isVisible());
    }

    // An empty third column means that the name is refused. Blanks alone keep the button off; the
    // other refused names leave it on and are turned down at the click. "auth" is refused because
    // "Auth" is there already and case does not count, and the accepted name loses its outer
    // blanks.
    void addHeader_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("enabled");
        QTest::addColumn<QString>("added");
        QTest::newRow("blanks") << "  \t " << false << "";
        QTest::newRow("inner blank") << "X Api" << true << "";
        QTest::newRow("colon") << "X:Api" << true << "";
        QTest::newRow("dot") << "X.Api" << true << "";
        QTest::newRow("not ASCII") << "Über" << true << "";
        QTest::newRow("same but case") << "auth" << true << "";
        QTest::newRow("new") << " X-Api_2 " << true << "X-Api_2";
    }
    void addHeader()
    {
        QFETCH(QString, typed);
        QFETCH(bool, enabled);
        QFETCH(QString, added);
        ActionSheet s(webhookAction({QStringLiteral("Auth")}));
        QVERIFY(QTest::qWaitForWindowActive(s.editor()));
        if (typed.contains(QLatin1Char('\t')))
            s.webhook()->newHeaderField()->setText(typed); // a typed Tab moves on
        else
            typeInto(s.webhook()->newHeaderField(), typed);
        QCOMPARE(s.webhook()->addHeaderButton()->isEnabled(), enabled);
        // Clicked in every row. A disabled button ignores the click, so the row of blanks goes
        // through the same checks as a refused name.
        QTest::mouseClick(s.webhook()->addHeaderButton(), Qt::LeftButton);
        if (added.isEmpty()) {
            QCOMPARE(s.stored().headerNames, QStringList{QStringLiteral("Auth")});
            // A refused name stays in the field, where it can be corrected.
            QCOMPARE(s.webhook()->newHeaderField()->text(), typed);
        } else {
            QCOMPARE(s.stored().headerNames, (QStringList{QStringLiteral("Auth"), added}));
            QCOMPARE(s.webhook()->shownHeaders().last(), added);
            QVERIFY(s.webhook()->newHeaderField()->text().isEmpty());
            // A new row starts without a value; the secret is stored when one is typed.
            QVERIFY(s.webhook()->valueField(added)->text().isEmpty());
        }
    }

    void headerValuesLiveInTheSecretStore()
    {
        const RuleAction action = webhookAction({QStringLiteral("Auth"), QStringLiteral("X-K")});
        ActionSheet s(action);
        QVERIFY(QTest::qWaitForWindowActive(s.editor()));
        QLineEdit *auth = s.webhook()->valueField(QStringLiteral("Auth"));
        QCOMPARE(auth->echoMode(), QLineEdit::Password);
        typeInto(auth, QStringLiteral("ab"));
        // Writes to the secret store finish later than the key press, so the test polls for them.
        QTRY_VERIFY(s.f.hasSecret(action.id, QStringLiteral("Auth")));
        QTest::keyClick(auth, Qt::Key_Backspace);
        QTest::keyClick(auth, Qt::Key_Backspace);
        // Emptying the field removes the secret instead of storing an empty one.
        QTRY_VERIFY(!s.f.hasSecret(action.id, QStringLiteral("Auth")));
        typeInto(auth, QStringLiteral("tok"));
        typeInto(s.webhook()->valueField(QStringLiteral("X-K")), QStringLiteral("k"));
        QTRY_COMPARE(s.f.secrets.itemCount(), 2);

        // Reopened, both fields fill as the reads come back.
        s.reopen();
        QTRY_COMPARE(s.webhook()->valueField(QStringLiteral("Auth"))->text(), QStringLiteral("tok"));
        QCOMPARE(s.webhook()->valueField(QStringLiteral("X-K"))->text(), QStringLiteral("k"));

        // A removed row forgets its value at once; the other stays.
        QList<QToolButton *> removes =
            s.webhook()->valueField(QStringLiteral("X-K"))->parentWidget()->findChildren<QToolButton *>();
        // Each header row has a parent widget of its own with one tool button, the one that
        // removes the row. A count of 1 makes sure that the click hits the right row.
        QCOMPARE(removes.size(), 1);
        QTest::mouseClick(removes.first(), Qt::LeftButton);
        // The name leaves the rule in the click itself, while the secret follows once the store
        // has worked.
        QCOMPARE(s.stored().headerNames, QStringList{QStringLiteral("Auth")});
        QTRY_VERIFY(!s.f.hasSecret(action.id, QStringLiteral("X-K")));
        QVERIFY(s.f.hasSecret(action.id, QStringLiteral("Auth")));
    }

    void aLateReadNeverOverwritesWhatWasTyped()
    {
        const RuleAction action = webhookAction({QStringLiteral("Auth")});
        // Built by hand, because the secret has to be in the store before the sheet opens, and
        // ActionSheet opens its sheet while it is constructed.
        RulesEditorFixture f;
        f.storeSecret(action.id, QStringLiteral("Auth"), QStringLiteral("old"));
        f.setRules({namedRule(QStringLiteral("R"), {action})});
        RulesManagerView page(f.services());
        page.show();
        page.openEditor(f.rules().first());
        // Typed before the store has answered the read the sheet made on opening.
        WebhookSection *webhook = page.editor()->actionEditors().first()->webhookSection();
        QLineEdit *value = webhook->valueField(QStringLiteral("Auth"));
        // Still empty although "old" is stored, which proves that the read is pending.
        QVERIFY(value->text().isEmpty());
        // Text and signal are set directly instead of through key clicks. Those need an active
        // window, and waiting for one runs the event loop, which would let the read answer first.
        value->setText(QStringLiteral("new"));
        Q_EMIT value->textEdited(value->text());
        QTRY_VERIFY(!webhook->headerValues().isEmpty());
        // Leaves time for a late answer to arrive. The field and the store must both hold "new"
        // after it.
        QTest::qWait(20);
        QCOMPARE(webhook->valueField(QStringLiteral("Auth"))->text(), QStringLiteral("new"));
        QCOMPARE(f.secrets.secret(WebhookSender::kService,
                                  WebhookSender::account(action.id, QStringLiteral("Auth"))),
                 QByteArray("new"));
    }

    void aValueThatCannotBeStoredIsSaid()
    {
        ActionSheet s(webhookAction({QStringLiteral("Auth")}));
        QVERIFY(QTest::qWaitForWindowActive(s.editor()));
        // Switched off after the sheet is open, so it is the write of the typed value that fails.
        s.f.secrets.setAvailable(false);
        typeInto(s.webhook()->valueField(QStringLiteral("Auth")), QStringLiteral("v"));
        QLabel *warning = s.webhook()->storeWarning(QStringLiteral("Auth"));
        QTRY_VERIFY(warning->isVisible());
        QCOMPARE(colorOf(warning), RuleStyle::orange());
        // The typed value stays in the field although it was not stored, so it is not lost to the
        // user.
        QCOMPARE(s.webhook()->valueField(QStringLiteral("Auth"))->text(), QStringLiteral("v"));
        s.f.secrets.setAvailable(true);
        // The next edit tries the store again, and its success takes the warning away.
        typeInto(s.webhook()->valueField(QStringLiteral("Auth")), QStringLiteral("w"));
        QTRY_VERIFY(!warning->isVisible());
    }

    void sendATestToALoopbackServer()
    {
        LoopbackServer server;
        RuleAction action = webhookAction({QStringLiteral("X-Key")});
        action.url = server.url();
        // The rule is opened under its old name and renamed in the settings while the sheet is up.
        // The name in the request shows that the test looks the rule up and does not use the copy
        // the sheet was opened with.
        ActionSheet s(action, QStringLiteral("Old name"));
        s.f.storeSecret(action.id, QStringLiteral("X-Key"), QStringLiteral("k1"));
        // The test goes out under the rule's name of the moment.
        AutomationRule renamed = s.f.rules().first();
        renamed.name = QStringLiteral("Hooks now");
        s.f.setRules({renamed});

        QPushButton *send = s.webhook()->sendTestButton();
        QVERIFY(send->isEnabled());
        QTest::mouseClick(send, Qt::LeftButton);
        // Checked without a turn of the event loop in between: the button changes and locks in the
        // click itself, so a second send cannot start while the first is under way.
        QCOMPARE(send->text(), QStringLiteral("Sending…"));
        QVERIFY(!send->isEnabled());
        QTRY_VERIFY(s.action()->testResult().has_value());
        QCOMPARE(send->text(), QStringLiteral("Send a Test"));
        QVERIFY(send->isEnabled());
        QLabel *line = s.webhook()->sendTestResult();
        QCOMPARE(line->text(), QStringLiteral("Sent. HTTP 200"));
        QCOMPARE(colorOf(line), RuleStyle::green());

        QCOMPARE(server.requests.size(), 1);
        const Request r = server.requests.first();
        // The header carries the value from the secret store; the rule itself holds nothing but
        // the header's name.
        QCOMPARE(r.headers.value("x-key"), QByteArray("k1"));
        // The body is the standard message with the event "test" and a sample clip in place of a
        // real one.
        const QJsonObject message = QJsonDocument::fromJson(r.body).object();
        QCOMPARE(message.value(QLatin1String("event")).toString(), QStringLiteral("test"));
        QCOMPARE(message.value(QLatin1String("rule")).toString(), QStringLiteral("Hooks now"));
        const QJsonObject clip = message.value(QLatin1String("clip")).toObject();
        QCOMPARE(clip.value(QLatin1String("text")).toString(), QStringLiteral("Test clip from Snipvale"));
        QCOMPARE(clip.value(QLatin1String("source_app")).toString(), QStringLiteral("Snipvale"));

        // The server reads status when it replies, so this applies to the next request.
        server.status = 500;
        QTest::mouseClick(send, Qt::LeftButton);
        // Waits on the button, not on testResult(), which was already filled by the first send.
        // The button is off from the click on, so this cannot pass too early.
        QTRY_VERIFY(send->isEnabled());
        QCOMPARE(line->text(), QStringLiteral("HTTP 500"));
        QCOMPARE(colorOf(line), RuleStyle::orange());
    }

    void shortcutsWithTheTool()
    {
        QTemporaryDir dir;
        const QString tool = dir.filePath(QStringLiteral("shortcuts"));
        QFile script(tool);
        QVERIFY(script.open(QIODevice::WriteOnly));
        // A shell script plays the shortcuts tool. "list" prints two names. "run" takes the name
        // as its second argument and the path of the input file as its fourth, and copies that
        // file next to the script as input.txt. "Translate" fails with exit code 3 and a message
        // on standard error.
        script.write("#!/bin/sh\n"
                     "case \"$1\" in\n"
                     "list) printf 'Resize\\nTranslate\\n' ;;\n"
                     "run) if [ \"$2\" = Translate ]; then echo 'No network' >&2; exit 3; fi\n"
                     "     cat \"$4\" > \"$(dirname \"$0\")/input.txt\" ;;\n"
                     "esac\n");
        // Closing flushes the text to disk, and the execute permission set next is what allows the
        // script to be started.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        ShortcutsRunner::Options options;
        options.tool = tool;
        options.temporaryBase = dir.filePath(QStringLiteral("temp"));
        // Has to come before the sheet is built, because the editor asks the tool for its names
        // once it is open.
        ShortcutsRunner::setDefaults(options);

        RuleAction action = RuleAction::ofKind(RuleActionKind::RunShortcut);
        action.shortcutName = QStringLiteral("Gone");
        ActionSheet s(action);
        ActionEditor *e = s.action();
        // The name field gives way to the picker when the list has arrived.
        QTRY_VERIFY(e->shortcutPicker()->isVisible());
        QVERIFY(!e->shortcutField()->isVisible());
        QStringList rows;
        for (int i = 0; i < e->shortcutPicker()->count(); ++i)
            rows.append(e->shortcutPicker()->itemText(i));
        // A stored name that the tool does not list gets a row of its own at the top and is
        // selected, so opening the sheet does not change the rule.
        QCOMPARE(rows, (QStringList{"Gone", "Choose…", "Resize", "Translate"}));
        QCOMPARE(e->shortcutPicker()->currentIndex(), 0);

        // Row 1 is "Choose…", which stores an empty name, and without a name there is nothing to
        // run.
        choose(e->shortcutPicker(), 1);
        QCOMPARE(s.stored().shortcutName, QString());
        QVERIFY(!e->runTestButton()->isEnabled());

        // The row for "Gone" disappears as soon as it is no longer the stored name, which leaves
        // "Choose…" and the two listed names.
        QCOMPARE(e->shortcutPicker()->count(), 3);
        choose(e->shortcutPicker(), e->shortcutPicker()->findData(QStringLiteral("Resize")));
        QCOMPARE(s.stored().shortcutName, QStringLiteral("Resize"));
        QTest::mouseClick(e->runTestButton(), Qt::LeftButton);
        QCOMPARE(e->runTestButton()->text(), QStringLiteral("Running…"));
        QVERIFY(!e->runTestButton()->isEnabled());
        // A real process runs here, so the wait is longer than the usual one.
        QTRY_VERIFY_WITH_TIMEOUT(e->runTestButton()->isEnabled(), 20000);
        QCOMPARE(e->runTestResult()->text(), QStringLiteral("Ran “Resize”"));
        QCOMPARE(colorOf(e->runTestResult()), RuleStyle::green());
        QFile input(dir.filePath(QStringLiteral("input.txt")));
        QVERIFY(input.open(QIODevice::ReadOnly));
        // The shortcut got the sample text through a file, byte for byte and without a line break
        // at the end.
        QCOMPARE(input.readAll(), QByteArray("Test clip from Snipvale"));

        choose(e->shortcutPicker(), e->shortcutPicker()->findData(QStringLiteral("Translate")));
        QTest::mouseClick(e->runTestButton(), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(e->runTestButton()->isEnabled(), 20000);
        // On failure the tool's own message is shown, without its final line break, in place of
        // the exit code.
        QCOMPARE(e->runTestResult()->text(), QStringLiteral("No network"));
        QCOMPARE(colorOf(e->runTestResult()), RuleStyle::orange());
    }

    void shortcutsWithoutTheTool()
    {
        ShortcutsRunner::Options options;
        options.tool = QStringLiteral("/nonexistent/shortcuts");
        ShortcutsRunner::setDefaults(options);
        ActionSheet s(RuleAction::ofKind(RuleActionKind::RunShortcut));
        ActionEditor *e = s.action();
        // The listing ends through the event loop even when the tool cannot be started. The spy is
        // connected before that loop runs, since a signal sent earlier would be missed and wait()
        // would time out.
        QSignalSpy listed(e, &ActionEditor::shortcutNamesListed);
        QVERIFY(listed.wait());
        // With no list the plain name field stays, so a shortcut can still be named by hand and
        // saved.
        QVERIFY(e->shortcutField()->isVisible());
        QVERIFY(!e->shortcutPicker()->isVisible());
        QVERIFY(!e->runTestButton()->isEnabled());
        QVERIFY(QTest::qWaitForWindowActive(s.editor()));
        typeInto(e->shortcutField(), QStringLiteral("Mine"));
        QCOMPARE(s.stored().shortcutName, QStringLiteral("Mine"));
        // The button depends on a name being there and not on the tool; that the tool is missing
        // is said after the click.
        QVERIFY(e->runTestButton()->isEnabled());
        QTest::mouseClick(e->runTestButton(), Qt::LeftButton);
        QTRY_VERIFY(e->runTestResult()->isVisible());
        QCOMPARE(e->runTestResult()->text(), QStringLiteral("Shortcuts is not available on this computer."));
        QCOMPARE(colorOf(e->runTestResult()), RuleStyle::orange());
    }

    void aTestThatEndsAfterTheSheetClosedTouchesNothing()
    {
        LoopbackServer server;
        // The server takes the request but never replies, which keeps the test send open while the
        // sheet is closed.
        server.answer = false;
        RuleAction action = webhookAction();
        action.url = server.url();
        ActionSheet s(action);
        QTest::mouseClick(s.webhook()->sendTestButton(), Qt::LeftButton);
        // Makes sure the request is really out before the sheet closes.
        QTRY_COMPARE(server.requests.size(), 1);
        // A QPointer turns null when its object is deleted. Waiting for that shows that the sheet
        // is gone, not merely hidden, before the send ends.
        QPointer<RuleEditor> editor = s.editor();
        editor->done(0);
        QTRY_VERIFY(!editor);
        // The sender gives up at its deadline; nothing is left to answer.
        s.f.clock.advance(WebhookSender::kDeadlineMs + 1);
        // Lets the result of the timed-out send come through the event loop, where a callback
        // bound to the deleted editor would do harm.
        QTest::qWait(50);
        QCOMPARE(s.stored(), action);
    }

    // conditionField is a short key that the test turns into one condition; empty means a rule
    // without conditions, which matches anything. A single blank already counts as a sample.
    // "picture text" fails because a typed sample carries no recognised text.
    void theTester_data()
    {
        QTest::addColumn<QString>("conditionField");
        QTest::addColumn<QString>("sample");
        QTest::addColumn<QString>("app");
        QTest::addColumn<QString>("verdict");
        QTest::addColumn<QString>("seen");
        QTest::newRow("no conditions") << ""
                                       << "anything"
                                       << ""
                                       << "This rule matches."
                                       << "Seen as: text";
        QTest::newRow("one blank") << ""
                                   << " "
                                   << ""
                                   << "This rule matches."
                                   << "Seen as: text";
        QTest::newRow("picture text") << "ocr"
                                      << "hello"
                                      << ""
                                      << "This rule does not match."
                                      << "Seen as: text";
        QTest::newRow("link") << "type-link"
                              << "https://example.com/a"
                              << ""
                              << "This rule matches."
                              << "Seen as: link";
        QTest::newRow("secret") << "sensitive"
                                << "password: Hunter2Hunter2!x"
                                << ""
                                << "This rule matches."
                                << "Seen as: text, looks like a secret";
        QTest::newRow("app in another case") << "app"
                                             << "x"
                                             << "eDITOR"
                                             << "This rule matches."
                                             << "Seen as: text";
        QTest::newRow("app not listed") << "app"
                                        << "x"
                                        << "Other"
                                        << "This rule does not match."
                                        << "Seen as: text";
    }
    void theTester()
    {
        QFETCH(QString, conditionField);
        QFETCH(QString, sample);
        QFETCH(QString, app);
        QFETCH(QString, verdict);
        QFETCH(QString, seen);
        AutomationRule rule = namedRule(
            QStringLiteral("R"),
            {RuleAction::ofKind(RuleActionKind::Ignore), RuleAction::ofKind(RuleActionKind::MarkSensitive)});
        // The tester judges the conditions and ignores the switch, so a rule can be tried before
        // it is turned on.
        rule.enabled = false; // tested all the same
        RuleCondition c;
        if (conditionField == QLatin1String("ocr")) {
            c.field = RuleField::OcrText;
            c.op = RuleOp::IsNotEmpty;
        } else if (conditionField == QLatin1String("type-link")) {
            c.field = RuleField::Type;
            c.op = RuleOp::IsOneOf;
            c.values = {QStringLiteral("link")};
        } else if (conditionField == QLatin1String("sensitive")) {
            c.field = RuleField::Sensitive;
            c.op = RuleOp::IsTrue;
        } else if (conditionField == QLatin1String("app")) {
            c.field = RuleField::App;
            c.op = RuleOp::IsOneOf;
            c.values = {QStringLiteral("org.edit")};
        }
        if (!conditionField.isEmpty())
            rule.conditions.conditions = {c};
        SyncedPrefs prefs;
        RulesEditorFixture f;
        prefs = f.settings->prefs();
        // Secret detection is off in the settings, yet the secret row expects the sample to be
        // flagged: the tester is given the rule and env, not these prefs.
        prefs.detectSensitive = false;
        f.settings->setPrefs(prefs);
        // Maps the name "Editor" to the id "org.edit". The condition lists the id, so "eDITOR"
        // matches by way of this entry without regard to case, while "Other" finds no entry and
        // does not match.
        const RuleEditEnv env{{{QStringLiteral("Editor"), QStringLiteral("org.edit"), 1}}, {}, {}};
        RuleTesterSection tester(rule, env);
        // Without a sample there is no verdict at all, which is different from one that says no.
        QVERIFY(!tester.verdict());
        tester.sampleField()->setPlainText(sample);
        tester.appField()->setText(app);
        // setText() does not emit textEdited, the signal for user edits, so it is sent by hand.
        Q_EMIT tester.appField()->textEdited(app);
        QCOMPARE(tester.verdictText()->text(), verdict);
        QCOMPARE(tester.classification()->text(), seen);
        const bool matches = verdict == QLatin1String("This rule matches.");
        // The rule has two actions. Both are listed when it matches, none when it does not.
        QCOMPARE(tester.actionLines().size(), matches ? 2 : 0);
        // The context keeps the app name as it was typed; the entry in env.apps does not replace
        // its spelling.
        QCOMPARE(RuleTesterSection::context(sample, app, Analysis::analyze(sample, true), env.apps).appName,
                 app);
    }

    // The analysis may cover just the start of a long text, but length conditions have to see all
    // of it. The context here is built from an analysis of the first 50,000 characters and still
    // reports 60,000 characters and, as they are ASCII, 60,000 bytes.
    void theTesterSeesTheWholeOfALongSample()
    {
        const QString sample = QString(60'000, QLatin1Char('a'));
        const RuleContext c = RuleTesterSection::context(sample, QString(),
                                                         Analysis::analyze(sample.left(50'000), true), {});
        QCOMPARE(c.text.size(), 60'000);
        QCOMPARE(c.byteCount, 60'000);
        QVERIFY(!c.ocrText && !c.isScreenshot && c.fileNames.isEmpty());

        AutomationRule rule = namedRule(QStringLiteral("R"));
        RuleCondition longer;
        longer.field = RuleField::Length;
        longer.op = RuleOp::GreaterThan;
        // Lies between the 50,000 characters that were analysed above and the 60,000 of the
        // sample, so a shortened text would turn the verdict into No.
        longer.value = QStringLiteral("55000");
        rule.conditions.conditions = {longer};
        RuleTesterSection tester(rule, {});
        tester.sampleField()->setPlainText(sample);
        QTRY_VERIFY(!tester.analysing());
        QCOMPARE(tester.verdict(), Tri::Yes);
        QVERIFY(tester.actionLines().isEmpty());
        // The tester is never shown, so isVisible() would be false for all its children.
        // isVisibleTo() asks whether the label would be visible if the tester were.
        QVERIFY(tester.classification()->isVisibleTo(&tester));
    }

    void aLongSampleIsAnalysedAwayAndOnlyTheNewestAnalysisShows()
    {
        AutomationRule rule = namedRule(QStringLiteral("R"));
        RuleCondition secret;
        secret.field = RuleField::Sensitive;
        secret.op = RuleOp::IsTrue;
        rule.conditions.conditions = {secret};
        // As long as the foreground limit, so that anything added to it makes the sample too long
        // to be analysed on the spot.
        const QString filler(RuleTesterSection::kForegroundCharacters, QLatin1Char('a'));
        const QString secretSample = QStringLiteral("password: Hunter2Hunter2!x\n") + filler;
        const QString plainSample = filler + QStringLiteral(" plain words");

        RuleTesterSection tester(rule, {});
        tester.sampleField()->setPlainText(secretSample);
        QTRY_VERIFY(!tester.analysing());
        QCOMPARE(tester.verdict(), Tri::Yes);
        QCOMPARE(tester.classification()->text(), QStringLiteral("Seen as: text, looks like a secret"));

        // Typed on before the secret's analysis is in: what shows is the plain text's.
        tester.sampleField()->clear();
        // The two samples are set with no turn of the event loop between them, so the secret's
        // result cannot be delivered before the plain text replaces it.
        tester.sampleField()->setPlainText(secretSample);
        tester.sampleField()->setPlainText(plainSample);
        QTRY_VERIFY(!tester.analysing());
        // The analysis that was overtaken may still be running. It is left to finish and its
        // result is delivered, so that it would show in the checks below if it were not discarded.
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
        QCOMPARE(tester.verdict(), Tri::No);
        QCOMPARE(tester.classification()->text(), QStringLiteral("Seen as: text"));

        // A sheet closed before its analysis is in is left alone.
        auto *closed = new RuleTesterSection(rule, {});
        closed->sampleField()->setPlainText(secretSample);
        // Deleted while the analysis is pending. Draining the pool and the events afterwards gives
        // the late result its chance to reach the deleted section, within this test.
        delete closed;
        QThreadPool::globalInstance()->waitForDone();
        QCoreApplication::processEvents();
    }
};

SNIPVALE_WIDGET_TEST_MAIN(TestRuleActions)
#include "tst_ruleactions.moc"
