/*
 * Drives the rule editing sheet through real widgets and checks what reaches the rule store. Sheet
 * puts one rule at the head of a fixture's list, opens it on a page, and gives a test the editor,
 * its condition rows and the rule as now stored. The helpers choose(), clickSwitch() and
 * menuAction() stand in for the user, so the editor's handlers run and write, and stored() reads
 * the result back. Tests that type call activate() first, because key focus needs an active
 * window. Tests with a _data() slot run once for each row of that table.
 */
#include "snipvalewidgettest.h"

#include "ruleseditorfixture.h"
#include "symbolink.h"

#include "style/theme.h"

#include "forms/enumpickerrow.h"
#include "model/defaultnames.h"
#include "rules/ui/actioneditor.h"
#include "rules/ui/conditioneditor.h"
#include "rules/ui/ruleeditor.h"
#include "rules/ui/rulegroupeditor.h"
#include "rules/ui/webhooksection.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

namespace {

// A page with one rule open in its sheet.
struct Sheet
{
    // Declared before page so that it outlives it: members are destroyed in reverse order, and the
    // page is built on services this fixture hands out.
    RulesEditorFixture f;
    std::unique_ptr<RulesManagerView> page;

    // The rule under test goes ahead of the others because stored() reads the first entry. The
    // store is filled before the page is built, and the page is shown because some tests ask
    // isVisible(), which is false for children of a window that is not shown.
    explicit Sheet(const AutomationRule &rule, const QList<AutomationRule> &others = {})
    {
        f.setRules(QList<AutomationRule>{rule} + others);
        page = std::make_unique<RulesManagerView>(f.services());
        page->resize(760, 800);
        page->show();
        page->openEditor(rule);
    }
    RuleEditor *editor() const { return page->editor(); }
    // Read afresh from the store at each call, so a test sees what was saved and not what the
    // editor holds. The tested rule must still be first: once it is deleted, this would return its
    // neighbour.
    AutomationRule stored() const { return f.rules().first(); }
    RuleCondition storedCondition(int i = 0) const { return stored().conditions.conditions.at(i); }
    // The row that matches storedCondition(i). QList::at() needs an index in range, so the rule
    // must already have that many conditions.
    ConditionEditor *condition(int i = 0) const { return editor()->groupEditor()->conditionEditors().at(i); }
    bool activate() const { return QTest::qWaitForWindowActive(editor()); }
};

// Carries one Ignore action, so the sheet does not report the missing action that a rule without
// any gets. Both value and values are stored as given, whichever the operator reads, which lets a
// test see whether an edit clears them.
AutomationRule ruleWithCondition(RuleField field, RuleOp op, const QString &value = {},
                                 const QStringList &values = {})
{
    AutomationRule rule = namedRule(QStringLiteral("R"), {RuleAction::ofKind(RuleActionKind::Ignore)});
    RuleCondition c;
    c.field = field;
    c.op = op;
    c.value = value;
    c.values = values;
    rule.conditions.conditions = {c};
    return rule;
}

// QComboBox sends activated for a user's choice but not for setCurrentIndex(), so it is emitted by
// hand. The index is set first, so that a handler that reads the picker finds the new row.
void choose(QComboBox *picker, int row)
{
    picker->setCurrentIndex(row);
    Q_EMIT picker->activated(row);
}

// Finds the row by its item data, the enum as an int, so tests do not depend on the order of rows.
// A value the picker lacks gives -1 and leaves no row chosen.
template<typename E> void chooseCase(QComboBox *picker, E value)
{
    choose(picker, picker->findData(QVariant::fromValue(int(value))));
}

// On the box and its label, not the empty end of a wide row.
void clickSwitch(QCheckBox *box)
{
    QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2));
}

// aboutToShow is emitted first so that a menu filled on opening has its entries without popping
// up. The result is nullptr when no text matches, and callers use it directly, so the label must
// exist.
QAction *menuAction(QMenu *menu, const QString &text)
{
    Q_EMIT menu->aboutToShow();
    for (QAction *action : menu->actions()) {
        if (action->text() == text)
            return action;
    }
    return nullptr;
}

// Separators come back as a dash, so comparing the list also checks where the menu is divided.
QStringList menuTexts(QMenu *menu)
{
    Q_EMIT menu->aboutToShow();
    QStringList out;
    for (QAction *action : menu->actions())
        out.append(action->isSeparator() ? QStringLiteral("—") : action->text());
    return out;
}

} // namespace

class TestRuleEditor : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Every symbol of the page and the sheet is inked in the palette in force, and inked again when the
    // appearance changes while they are open.
    void symbolsFollowTheAppearance()
    {
        useBreezeIcons();
        // A webhook action is used because the test also reads the message field, which belongs to
        // the webhook section.
        Sheet s(namedRule(QStringLiteral("R"), {RuleAction::ofKind(RuleActionKind::Webhook)}));
        RuleEditor *e = s.editor();
        ActionEditor *action = e->actionEditors().first();
        // The palette is read anew at each call, so the expected colours move with the appearance
        // while the widgets stay the same ones. A failed QVERIFY2 leaves this lambda alone, so the
        // test still reaches the reset at its end.
        const auto check = [&] {
            const QPalette p = QApplication::palette();
            QVERIFY_INK(inkOf(s.page->newRuleButton()->icon()), p.color(QPalette::Highlight));
            QVERIFY_INK(inkOf(e->groupEditor()->addConditionButton()->icon()), p.color(QPalette::Highlight));
            QVERIFY_INK(inkOf(e->addActionButton()->icon()), p.color(QPalette::Highlight));
            QVERIFY_INK(inkOf(action->removeButton()->icon()), p.color(QPalette::PlaceholderText));
            QVERIFY_INK(inkOf(action->kindPicker()->itemIcon(0)), p.color(QPalette::WindowText));
            QVERIFY_INK(inkOf(e->addActionButton()->menu()->actions().first()->icon()),
                        p.color(QPalette::WindowText));
            // The message field's outline, in a later turn of the event loop.
            QCoreApplication::processEvents();
            // The style sheet is searched for the colour in its #AARRGGBB form. An opacity of 0.18
            // is about 46 out of 255, so a black text colour would give #2e000000.
            QColor outline = p.color(QPalette::WindowText);
            outline.setAlphaF(0.18);
            QVERIFY2(action->webhookSection()->templateEditor()->styleSheet().contains(
                         outline.name(QColor::HexArgb)),
                     qPrintable(action->webhookSection()->templateEditor()->styleSheet()));
        };
        Theme::applyAppearance(AppearanceMode::Dark);
        check();
        Theme::applyAppearance(AppearanceMode::Light);
        check();
        // The appearance belongs to the whole application, so it is put back for the tests that
        // follow.
        Theme::applyAppearance(AppearanceMode::System);
    }

    // Qt Test calls this after each test and each data row. One turn of the event loop lets work
    // left by the closed sheet, such as deferred deletions, finish before the next sheet opens.
    void cleanup() { QTest::qWait(0); }

    // A built-in name is stored in its fixed form and shown through DefaultNames::display().
    // Typing s stores the shown text plus s. Deleting it brings back the shown text, and the store
    // must then return to the fixed form, not keep the shown wording.
    void theNameStoresTheBuiltInFormUntilReallyChanged()
    {
        Sheet s(namedRule(QStringLiteral("New Rule")));
        QLineEdit *name = s.editor()->nameField();
        const QString shown = DefaultNames::display(QStringLiteral("New Rule"));
        QCOMPARE(name->text(), shown);
        QVERIFY(s.activate());
        name->setFocus();
        QTest::keyClick(name, Qt::Key_End);
        QTest::keyClicks(name, QStringLiteral("s"));
        QCOMPARE(s.stored().name, shown + QStringLiteral("s"));
        QTest::keyClick(name, Qt::Key_Backspace);
        QCOMPARE(s.stored().name, QStringLiteral("New Rule"));
        // An emptied field stores an empty name and does not fall back to the built-in one.
        name->selectAll();
        QTest::keyClick(name, Qt::Key_Delete);
        QCOMPARE(s.stored().name, QString());
    }

    void closingRevertsNothing_data()
    {
        // A key of 0 means that no key is pressed: that row closes the sheet with the Done button.
        QTest::addColumn<int>("key");
        QTest::newRow("Return") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
        QTest::newRow("Done") << 0;
    }
    // Each way of closing, Esc included, must keep the typed text. Edits are stored as they are
    // made, so closing is not a point where they are confirmed or cancelled.
    void closingRevertsNothing()
    {
        QFETCH(int, key);
        Sheet s(namedRule(QStringLiteral("New Rule")));
        QVERIFY(s.activate());
        s.editor()->nameField()->setFocus();
        QTest::keyClicks(s.editor()->nameField(), QStringLiteral("!"));
        if (key)
            QTest::keyClick(s.editor()->nameField(), Qt::Key(key));
        else
            QTest::mouseClick(s.editor()->doneButton(), Qt::LeftButton);
        // The editor is polled because the sheet may go in a later turn of the event loop. The
        // page must also have dropped the id of the rule being edited.
        QTRY_VERIFY(!s.page->editor());
        QVERIFY(!s.page->editingID());
        QCOMPARE(s.stored().name, DefaultNames::display(QStringLiteral("New Rule")) + QStringLiteral("!"));
        // A rule without actions may be closed as it is; nothing is added to make it complete.
        QVERIFY(s.stored().actions.isEmpty());
    }

    // Takes the action list from empty to three rows and back, watching what depends on its
    // length. Dividers are one fewer than the rows, so three rows have 2 and one row has 0. The
    // missing-action problem is there for an empty list and gone with one Ignore action left.
    void actionsDividersAndProblems()
    {
        Sheet s(namedRule(QStringLiteral("R")));
        RuleEditor *e = s.editor();
        QVERIFY(e->actionEditors().isEmpty());
        QVERIFY(!e->problemsSection()->isHidden());
        QCOMPARE(e->problemTexts(), QStringList{QStringLiteral("Add at least one action.")});

        QMenu *add = e->addActionButton()->menu();
        // Compared with the full list of kinds and not with a number, so a new kind needs its own
        // menu entry for this to hold.
        QCOMPARE(add->actions().size(), RuleActionKinds::all().size());
        for (RuleActionKind kind :
             {RuleActionKind::Ignore, RuleActionKind::MarkSensitive, RuleActionKind::Webhook})
            menuAction(add, RuleActionKinds::label(kind))->trigger();
        QCOMPARE(e->actionEditors().size(), 3);
        QCOMPARE(e->dividerCount(), 2);
        // A fresh webhook starts as a POST with no address and no headers. The row and the stored
        // action must share one id, because header values are filed under it.
        const RuleAction hook = s.stored().actions.last();
        QCOMPARE(hook.kind, RuleActionKind::Webhook);
        QCOMPARE(hook.method, QStringLiteral("POST"));
        QVERIFY(hook.url.isEmpty() && hook.headerNames.isEmpty());
        QCOMPARE(e->actionEditors().last()->action().get().id, hook.id);

        // last() is asked again for the second click, so the webhook goes first and the sensitive
        // mark second, leaving Ignore. This relies on a removed row leaving actionEditors() at
        // once, even though its widget lives a little longer.
        QTest::mouseClick(e->actionEditors().last()->removeButton(), Qt::LeftButton);
        QTest::mouseClick(e->actionEditors().last()->removeButton(), Qt::LeftButton);
        QCOMPARE(e->actionEditors().size(), 1);
        QCOMPARE(e->dividerCount(), 0);
        QVERIFY(e->problemsSection()->isHidden());
        QTest::mouseClick(e->actionEditors().first()->removeButton(), Qt::LeftButton);
        QVERIFY(s.stored().actions.isEmpty());
        QVERIFY(!e->problemsSection()->isHidden());
        QTest::qWait(0); // the removed rows go in a later turn
    }

    void switchesAndDeleteRule()
    {
        Sheet s(namedRule(QStringLiteral("R")), {namedRule(QStringLiteral("Other"))});
        // Each switch must write its own flag alone, so enabled is checked here as well, before
        // its own switch is clicked.
        clickSwitch(s.editor()->stopAfterSwitch());
        QVERIFY(s.stored().stopAfter);
        QVERIFY(s.stored().enabled);
        clickSwitch(s.editor()->enabledSwitch());
        QVERIFY(!s.stored().enabled);

        // The click deletes at once, with no question in between. From here on stored() would
        // return Other, so the list is read directly.
        QTest::mouseClick(s.editor()->deleteButton(), Qt::LeftButton);
        QVERIFY(!s.page->editingID());
        QCOMPARE(s.f.rules().size(), 1);
        QCOMPARE(s.f.rules().first().name, QStringLiteral("Other"));
    }

    // The rule vanishes from the store while its sheet is open. Typing, adding a condition and
    // flipping a switch still work on the sheet, yet none of them may write the rule back: the
    // store has to stay equal to the list that arrived.
    void aRuleDeletedElsewhereKeepsTheSheetButStoresNothing()
    {
        const AutomationRule rule = ruleWithCondition(RuleField::Text, RuleOp::Contains, QStringLiteral("a"));
        const AutomationRule other = namedRule(QStringLiteral("Other"));
        Sheet s(rule, {other});
        // A QPointer turns null when its widget is destroyed, so the check after the remote change
        // proves that this very sheet survived.
        QPointer<RuleEditor> editor = s.editor();
        s.f.receiveRemoteRules({other});
        QVERIFY(editor);
        QVERIFY(s.activate());
        QLineEdit *value = s.condition()->textField();
        value->setFocus();
        QTest::keyClicks(value, QStringLiteral("bc"));
        QCOMPARE(value->text(), QStringLiteral("abc"));
        s.editor()->groupEditor()->addCondition();
        QCOMPARE(s.editor()->groupEditor()->conditionEditors().size(), 2);
        clickSwitch(s.editor()->enabledSwitch());
        QCOMPARE(s.f.rules(), QList<AutomationRule>{other});
    }

    void everyKeyIsStoredAndTheFieldKeepsFocusAndCaret_data()
    {
        // field is a selector that the test maps to a widget and to the place where its text is
        // stored. The typed strings hold spaces, commas and braces, so unfinished states are met
        // too, such as a list that ends in a comma.
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("typed");
        QTest::newRow("name") << "name"
                              << "Abc, d";
        QTest::newRow("condition value") << "value"
                                         << "x y,";
        QTest::newRow("comma list") << "list"
                                    << "png, ,JPG ";
        QTest::newRow("header value") << "header"
                                      << "Bearer t,1";
        QTest::newRow("template") << "template"
                                  << "{\"t\": \"{{text}}\"}";
    }
    void everyKeyIsStoredAndTheFieldKeepsFocusAndCaret()
    {
        QFETCH(QString, field);
        QFETCH(QString, typed);
        AutomationRule rule = ruleWithCondition(
            field == QLatin1String("list") ? RuleField::FileExtension : RuleField::Text,
            field == QLatin1String("list") ? RuleOp::IsOneOf : RuleOp::Contains);
        // The name starts empty, so that the field's whole content can be compared with what has
        // been typed so far.
        rule.name = QString();
        RuleAction hook = webhookAction({QStringLiteral("Auth")});
        rule.actions = {hook};
        Sheet s(rule);
        QVERIFY(s.activate());
        WebhookSection *webhook = s.editor()->actionEditors().first()->webhookSection();
        QWidget *widget = nullptr;
        if (field == QLatin1String("name"))
            widget = s.editor()->nameField();
        else if (field == QLatin1String("value"))
            widget = s.condition()->textField();
        else if (field == QLatin1String("list"))
            widget = s.condition()->listField();
        else if (field == QLatin1String("header"))
            widget = webhook->valueField(QStringLiteral("Auth"));
        else
            widget = webhook->templateEditor();
        // Typing waits until the stored header values are loaded, since an answer arriving later
        // could replace the typed text.
        QTRY_VERIFY(webhook->headerValues().contains(QStringLiteral("Auth"))); // the read has answered
        widget->setFocus();
        QVERIFY(widget->hasFocus());

        QString sofar;
        // Keys go in one by one so that each state in between is checked. If storing a key rebuilt
        // the field or set its text again, the focus or the caret could jump, and the checks below
        // would catch it.
        for (const QChar c : typed) {
            QTest::keyClicks(widget, QString(c));
            sofar += c;
            QString stored;
            int caret = 0;
            if (auto *line = qobject_cast<QLineEdit *>(widget)) {
                QCOMPARE(line->text(), sofar);
                caret = line->cursorPosition();
            } else {
                auto *text = qobject_cast<QPlainTextEdit *>(widget);
                QCOMPARE(text->toPlainText(), sofar);
                caret = text->textCursor().position();
            }
            QCOMPARE(caret, sofar.size());
            QCOMPARE(QApplication::focusWidget(), widget);
            if (field == QLatin1String("name")) {
                QCOMPARE(s.stored().name, sofar);
            } else if (field == QLatin1String("value")) {
                QCOMPARE(s.storedCondition().value, sofar);
            } else if (field == QLatin1String("list")) {
                // The field keeps the raw text while the store gets the parsed list, so a comma
                // just typed stays visible although it adds no item.
                QCOMPARE(s.storedCondition().values, ConditionEditor::parseList(sofar));
            } else if (field == QLatin1String("header")) {
                // A header value goes to the secret store under the action's id and the header's
                // name. It is polled because the write may land later than the key press.
                QTRY_COMPARE(s.f.secrets.secret(WebhookSender::kService,
                                                WebhookSender::account(hook.id, QStringLiteral("Auth"))),
                             sofar.toUtf8());
            } else {
                QCOMPARE(s.stored().actions.first().bodyTemplate, sofar);
            }
        }
        if (field == QLatin1String("list")) {
            QCOMPARE(s.storedCondition().values, (QStringList{QStringLiteral("png"), QStringLiteral("JPG")}));
            // Moving the focus away is what tidies the field: the blank item and the trailing
            // space go, and the text becomes the stored items joined by a comma and a space.
            s.editor()->nameField()->setFocus();
            QCOMPARE(s.condition()->listField()->text(), QStringLiteral("png, JPG"));
        }
    }

    void aFieldChange_data()
    {
        QTest::addColumn<int>("fromField");
        QTest::addColumn<int>("fromOp");
        QTest::addColumn<int>("toField");
        QTest::addColumn<int>("expectedOp");
        QTest::addColumn<bool>("cleared");
        // cleared says whether both operands are emptied. Choosing the same field again must leave
        // everything alone. The other rows really change the field and lose the operands, even
        // from Text to FileName, where Contains stays.
        QTest::newRow("same field keeps all") << int(RuleField::Text) << int(RuleOp::EndsWith)
                                              << int(RuleField::Text) << int(RuleOp::EndsWith) << false;
        QTest::newRow("text contains to file name")
            << int(RuleField::Text) << int(RuleOp::Contains) << int(RuleField::FileName)
            << int(RuleOp::Contains) << true;
        // An operator that does not fit the new field is replaced by a starting one: IsEmpty
        // becomes Contains for a file name, and below Equals becomes IsOneOf for a type.
        QTest::newRow("isEmpty to file name") << int(RuleField::Text) << int(RuleOp::IsEmpty)
                                              << int(RuleField::FileName) << int(RuleOp::Contains) << true;
        QTest::newRow("to type") << int(RuleField::Domain) << int(RuleOp::Equals) << int(RuleField::Type)
                                 << int(RuleOp::IsOneOf) << true;
        QTest::newRow("to sensitive") << int(RuleField::Text) << int(RuleOp::Contains)
                                      << int(RuleField::Sensitive) << int(RuleOp::IsTrue) << true;
        QTest::newRow("contains to length") << int(RuleField::Text) << int(RuleOp::Contains)
                                            << int(RuleField::Length) << int(RuleOp::Equals) << true;
    }
    void aFieldChange()
    {
        QFETCH(int, fromField);
        QFETCH(int, fromOp);
        QFETCH(int, toField);
        QFETCH(int, expectedOp);
        QFETCH(bool, cleared);
        // Both operands are filled, with v and w, so that clearing or keeping can be seen on each
        // of them.
        Sheet s(ruleWithCondition(RuleField(fromField), RuleOp(fromOp), QStringLiteral("v"),
                                  {QStringLiteral("w")}));
        chooseCase(s.condition()->fieldPicker(), RuleField(toField));
        const RuleCondition c = s.storedCondition();
        QCOMPARE(int(c.field), toField);
        QCOMPARE(int(c.op), expectedOp);
        QCOMPARE(c.value.isEmpty(), cleared);
        QCOMPARE(c.values.isEmpty(), cleared);
        // The store alone is not enough: the picker on screen has to show the operator that was
        // stored.
        QCOMPARE(enumPickerChoice<RuleOp>(s.condition()->operatorPicker()), RuleOp(expectedOp));
    }

    void theValueEditorFollowsFieldAndOperator_data()
    {
        // editor names the visible value widgets, separated by spaces, and prompt is the
        // placeholder of the visible line edit. Both are empty for operators that need no value,
        // such as IsEmpty and IsTrue. Menu buttons have no prompt either.
        QTest::addColumn<int>("field");
        QTest::addColumn<int>("op");
        QTest::addColumn<QString>("editor");
        QTest::addColumn<QString>("prompt");
        QTest::newRow("text") << int(RuleField::Text) << int(RuleOp::Contains) << "text Aa"
                              << "text";
        // Same field as the row above but another prompt, so the prompt depends on the operator
        // too.
        QTest::newRow("pattern") << int(RuleField::Text) << int(RuleOp::MatchesRegex) << "text Aa"
                                 << "e.g. ^https?://";
        QTest::newRow("picture text") << int(RuleField::OcrText) << int(RuleOp::StartsWith) << "text Aa"
                                      << "text";
        QTest::newRow("empty test") << int(RuleField::Text) << int(RuleOp::IsEmpty) << ""
                                    << "";
        QTest::newRow("file name") << int(RuleField::FileName) << int(RuleOp::EndsWith) << "text Aa"
                                   << "e.g. invoice";
        QTest::newRow("domain") << int(RuleField::Domain) << int(RuleOp::MatchesDomain) << "text"
                                << "e.g. github.com";
        QTest::newRow("language") << int(RuleField::Language) << int(RuleOp::Equals) << "text"
                                  << "e.g. Swift";
        QTest::newRow("app by name") << int(RuleField::App) << int(RuleOp::Contains) << "text"
                                     << "app name";
        // For an app the operator picks the widget: Contains takes a typed name, IsOneOf the menu
        // of apps.
        QTest::newRow("app from the list") << int(RuleField::App) << int(RuleOp::IsOneOf) << "apps"
                                           << "";
        QTest::newRow("type") << int(RuleField::Type) << int(RuleOp::IsNotOneOf) << "types"
                              << "";
        QTest::newRow("number") << int(RuleField::SizeKB) << int(RuleOp::AtLeast) << "number"
                                << "number";
        QTest::newRow("extensions") << int(RuleField::FileExtension) << int(RuleOp::IsOneOf) << "list"
                                    << "png, jpg, pdf";
        QTest::newRow("secret") << int(RuleField::Sensitive) << int(RuleOp::IsTrue) << ""
                                << "";
    }
    void theValueEditorFollowsFieldAndOperator()
    {
        QFETCH(int, field);
        QFETCH(int, op);
        QFETCH(QString, editor);
        QFETCH(QString, prompt);
        Sheet s(ruleWithCondition(RuleField(field), RuleOp(op)));
        ConditionEditor *c = s.condition();
        QStringList shown;
        QString placeholder;
        // Pairs each candidate widget with its label in the table. The loop keeps the placeholder
        // of the last visible line edit, which is enough because no row expects more than one.
        const QList<std::pair<QWidget *, QString>> editors{
            {c->textField(), QStringLiteral("text")},     {c->caseButton(), QStringLiteral("Aa")},
            {c->appButton(), QStringLiteral("apps")},     {c->typeButton(), QStringLiteral("types")},
            {c->numberField(), QStringLiteral("number")}, {c->listField(), QStringLiteral("list")}};
        for (const auto &[widget, label] : editors) {
            if (widget->isVisible()) {
                shown.append(label);
                if (auto *line = qobject_cast<QLineEdit *>(widget))
                    placeholder = line->placeholderText();
            }
        }
        // Both sides are sorted so that just the set of widgets counts: the table writes text Aa,
        // but Aa sorts first.
        std::sort(shown.begin(), shown.end());
        QStringList expected = editor.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        std::sort(expected.begin(), expected.end());
        QCOMPARE(shown, expected);
        QCOMPARE(placeholder, prompt);
        QCOMPARE(c->domainHint()->isVisible(), RuleField(field) == RuleField::Domain);
        QCOMPARE(c->pictureHint()->isVisible(), RuleField(field) == RuleField::OcrText);
    }

    void menusSummariseAndToggle()
    {
        // The summary follows a fixed order of types, not the stored one, and names two before it
        // counts the rest. In the second call bogus is left out, so of four known types Text and
        // Link are named and +2 stands for the others.
        QCOMPARE(ConditionEditor::typeSummary({QStringLiteral("phone"), QStringLiteral("text")}),
                 QStringLiteral("Text, Phone"));
        QCOMPARE(ConditionEditor::typeSummary({QStringLiteral("email"), QStringLiteral("bogus"),
                                               QStringLiteral("text"), QStringLiteral("link"),
                                               QStringLiteral("code")}),
                 QStringLiteral("Text, Link +2"));
        QCOMPARE(ConditionEditor::typeSummary({}), QStringLiteral("Choose types…"));

        Sheet s(ruleWithCondition(RuleField::Type, RuleOp::IsOneOf));
        QMenu *types = s.condition()->typeButton()->menu();
        // The store keeps the order of the clicks, phone then text, while the button shows Text
        // first. A second click on Phone takes it out again.
        menuAction(types, QStringLiteral("Phone"))->trigger();
        menuAction(types, QStringLiteral("Text"))->trigger();
        QCOMPARE(s.storedCondition().values, (QStringList{QStringLiteral("phone"), QStringLiteral("text")}));
        QCOMPARE(s.condition()->typeButton()->text(), QStringLiteral("Text, Phone"));
        menuAction(types, QStringLiteral("Phone"))->trigger();
        QCOMPARE(s.storedCondition().values, QStringList{QStringLiteral("text")});
    }

    void theAppMenuListsKnownAppsThenUnknownIds()
    {
        Sheet s(ruleWithCondition(RuleField::App, RuleOp::IsOneOf));
        ConditionEditor *c = s.condition();
        QCOMPARE(c->appButton()->text(), QStringLiteral("Choose apps…"));
        // With no known apps the menu holds one line of explanation in place of entries.
        QCOMPARE(menuTexts(c->appButton()->menu()),
                 QStringList{QStringLiteral("Apps appear here once you have copied something from them")});

        // Nameless has no id that a rule could store, so it is missing from the menu compared
        // further down.
        s.f.sources.appList = {{QStringLiteral("Editor"), QStringLiteral("org.edit"), 2},
                               {QStringLiteral("Nameless"), QString(), 1},
                               {QStringLiteral("Term"), QStringLiteral("org.term"), 1}};
        s.f.sources.publish();
        menuAction(c->appButton()->menu(), QStringLiteral("Term"))->trigger();
        QCOMPARE(s.storedCondition().values, QStringList{QStringLiteral("org.term")});
        QCOMPARE(c->appButton()->text(), QStringLiteral("Term"));

        // Adds an id that no known app has to a copy of the stored condition. The pointer c is
        // read again after the change, so the open sheet must update this row and not replace it.
        RuleCondition odd = s.storedCondition();
        odd.values.append(QStringLiteral("com.gone.app"));
        AutomationRule rule = s.stored();
        rule.conditions.conditions = {odd};
        s.f.setRules({rule});
        QCOMPARE(c->appButton()->text(), QStringLiteral("Term, com.gone.app"));
        // The unknown id keeps an entry of its own below the separator, ticked and labelled with
        // the id, so the user can still see it.
        QCOMPARE(menuTexts(c->appButton()->menu()),
                 (QStringList{QStringLiteral("Editor"), QStringLiteral("Term"), QStringLiteral("—"),
                              QStringLiteral("com.gone.app")}));
        QVERIFY(menuAction(c->appButton()->menu(), QStringLiteral("com.gone.app"))->isChecked());
    }

    void thePatternHintAgreesWithEvaluation_data()
    {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<bool>("hint");
        // An empty pattern is not reported as a broken expression.
        QTest::newRow("empty") << "" << false;
        QTest::newRow("valid") << "^https?://" << false;
        QTest::newRow("unbalanced bracket") << "[a-" << true;
        QTest::newRow("unbalanced group") << "(ab" << true;
    }
    void thePatternHintAgreesWithEvaluation()
    {
        QFETCH(QString, pattern);
        QFETCH(bool, hint);
        Sheet s(ruleWithCondition(RuleField::FileName, RuleOp::MatchesRegex, pattern));
        // isHidden() reads the widget's own flag, whatever its parents do. The hint beside the
        // field and the problem list must agree, or the sheet would contradict itself.
        QCOMPARE(!s.condition()->patternHint()->isHidden(), hint);
        QCOMPARE(
            s.editor()->problemTexts().join(QLatin1Char(' ')).contains(QStringLiteral("not a valid regular")),
            hint);
    }

    void groupsNestAtMostTwoLevelsBelowTheTop()
    {
        Sheet s(namedRule(QStringLiteral("R"), {RuleAction::ofKind(RuleActionKind::Ignore)}));
        // A button that a level does not offer is null, not disabled. The top has no remove
        // button, and the second nested level has no add-group button, which is what stops deeper
        // nesting.
        RuleGroupEditor *top = s.editor()->groupEditor();
        QVERIFY(!top->removeGroupButton());
        QVERIFY(top->addGroupButton());
        QTest::mouseClick(top->addGroupButton(), Qt::LeftButton);
        QCOMPARE(top->groupEditors().size(), 1);
        RuleGroupEditor *one = top->groupEditors().first();
        QVERIFY(one->removeGroupButton() && one->addGroupButton());
        // A new group brings one condition, a Text contains test without a value, which causes the
        // single problem reported below. This group starts as any, while the one added inside it
        // starts as all.
        QCOMPARE(one->conditionEditors().size(), 1);
        QVERIFY(!s.stored().conditions.groups.first().matchAll);
        QCOMPARE(s.editor()->problemTexts(), QStringList{QStringLiteral("Text contains: enter a value.")});

        QTest::mouseClick(one->addGroupButton(), Qt::LeftButton);
        RuleGroupEditor *two = one->groupEditors().first();
        QVERIFY(two->removeGroupButton());
        QVERIFY(!two->addGroupButton());
        QVERIFY(two->addConditionButton());
        QVERIFY(s.stored().conditions.groups.first().groups.first().matchAll);

        // The all/any choice of a group leaves its nested groups alone.
        choose(one->matchPicker(), 0);
        QVERIFY(s.stored().conditions.groups.first().matchAll);
        QVERIFY(s.stored().conditions.groups.first().groups.first().matchAll);
        // Row 1 of the picker is any; row 0, chosen above, is all.
        choose(two->matchPicker(), 1);
        QVERIFY(!s.stored().conditions.groups.first().groups.first().matchAll);

        // Removing a group takes everything inside it.
        QTest::mouseClick(one->removeGroupButton(), Qt::LeftButton);
        QVERIFY(s.stored().conditions.groups.isEmpty());
        QVERIFY(top->groupEditors().isEmpty());
        QTest::qWait(0);
    }
};

// The class with Q_OBJECT is defined in this .cpp file, so its generated .moc file has to be
// included after it.
SNIPVALE_WIDGET_TEST_MAIN(TestRuleEditor)
#include "tst_ruleeditor.moc"
