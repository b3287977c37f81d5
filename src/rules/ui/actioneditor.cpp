/*
 * Edits one action of a rule: a picker for its kind, and below it the controls that belong to that
 * kind. The constructor builds the rows for every kind once, and refresh() then shows only what
 * the current kind needs. User input is written straight into the bound action, while refresh()
 * reads the action back and brings the widgets in line with it. When another kind comes into view,
 * appeared() loads what its row needs, such as the board text or the Shortcut names. Test runs and
 * listings finish later through watchers, which store their result and call refresh() again.
 */
#include "rules/ui/actioneditor.h"

#include "forms/enumpickerrow.h"
#include "model/defaultnames.h"
#include "platform/clock.h"
#include "rules/shortcutsrunner.h"
#include "rules/ui/deleteaftereditor.h"
#include "rules/ui/rulestyle.h"
#include "rules/ui/webhooksection.h"
#include "style/symbols.h"
#include "transforms/ui/transformrefpicker.h"

#include <QComboBox>
#include <QFutureWatcher>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// A webhook gets an empty text, which makes refresh() hide the explanation label altogether. The
// switch has no default, so a compiler can warn when a new kind is left out; the last return
// covers values outside the enum.
QString explanationOf(RuleActionKind kind)
{
    switch (kind) {
    case RuleActionKind::Ignore:
        return ActionEditor::tr(
            "The clip is not added to your history. It stays on the clipboard, so pasting still works.");
    case RuleActionKind::Transform:
        return ActionEditor::tr(
            "Replaces the text before it is saved, and puts the new text on the clipboard. "
            "Only text clips are changed.");
    case RuleActionKind::AddToBoard:
        return ActionEditor::tr(
            "Pins the clip to this board. The board is created if it does not exist yet.");
    case RuleActionKind::SetType:
        return ActionEditor::tr("Changes how the clip is filed in the Library. Text clips can become another "
                                "text type; pictures and files can be marked as screenshots.");
    case RuleActionKind::MarkSensitive:
        return ActionEditor::tr(
            "The clip is hidden until you reveal it, and is left out of desktop search and of AI access.");
    case RuleActionKind::DeleteAfter:
        return ActionEditor::tr(
            "Deleted on this device when the time is up (the deletion syncs to your other "
            "devices). Pinned clips are kept. Works while Snipvale is running.");
    case RuleActionKind::RunShortcut:
        return ActionEditor::tr(
            "The clip's text (or picture) is passed to the Shortcut as its input. Sensitive "
            "clips are never sent.");
    case RuleActionKind::Webhook:
        return QString();
    }
    return QString();
}

// Returns the row's widget and hands its layout back through line. Controls are created as
// children of that widget, so hiding it hides the whole row at once.
QWidget *row(QWidget *parent, QHBoxLayout **line)
{
    auto *widget = new QWidget(parent);
    *line = new QHBoxLayout(widget);
    (*line)->setContentsMargins(0, 0, 0, 0);
    return widget;
}

// The types offered for SetType. The static list is built once, so the returned reference stays
// valid.
const QList<RuleType> &settableTypes()
{
    static const QList<RuleType> types{RuleType::Text,  RuleType::Link,  RuleType::Code,      RuleType::Color,
                                       RuleType::Email, RuleType::Phone, RuleType::Screenshot};
    return types;
}

} // namespace

// The action is held through a binding, not as a copy, so edits reach the rule at once and there
// is no separate save step. onDelete may be empty; the remove button then does nothing.
ActionEditor::ActionEditor(Binding<RuleAction> action, const QString &ruleName, const RuleEditEnv &env,
                           std::function<void()> onDelete, const RuleEditServices &services, QWidget *parent)
    : QWidget(parent)
    , m_action(std::move(action))
    , m_ruleName(ruleName)
    , m_env(env)
    , m_onDelete(std::move(onDelete))
    , m_services(services)
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 4, 0, 4);
    column->setSpacing(8);

    QHBoxLayout *header = nullptr;
    column->addWidget(row(this, &header));
    m_kind = new QComboBox(this);
    m_kind->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_kind->setAccessibleName(tr("Action"));
    fillEnumPicker<RuleActionKind>(m_kind, RuleActionKinds::all(), &RuleActionKinds::label);
    for (int i = 0; i < m_kind->count(); ++i)
        m_kind->setItemIcon(
            i,
            Symbols::icon(RuleActionKinds::symbol(RuleActionKind(m_kind->itemData(i).toInt())),
                          QPalette::WindowText));
    // activated is emitted for a choice by the user, not when refresh() selects a row in code, so
    // showing the action never writes back into it.
    connect(m_kind, &QComboBox::activated, this, [this]() {
        if (const auto kind = enumPickerChoice<RuleActionKind>(m_kind))
            setKind(*kind);
    });
    header->addWidget(m_kind);
    header->addStretch(1);
    m_remove = RuleStyle::removeButton(tr("Remove"), this);
    connect(m_remove, &QToolButton::clicked, this, [this]() {
        if (m_onDelete)
            m_onDelete();
    });
    header->addWidget(m_remove);

    QHBoxLayout *transformLine = nullptr;
    m_transformRow = row(this, &transformLine);
    transformLine->addWidget(new QLabel(tr("Transform"), m_transformRow));
    m_transform = new TransformRefPicker(m_action.get().transformRef, m_env.scripts, m_transformRow);
    m_transform->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    connect(m_transform, &TransformRefPicker::selectionPicked, this,
            [this](const QString &id) { m_action.modify([&id](RuleAction &a) { a.transformRef = id; }); });
    transformLine->addWidget(m_transform);
    transformLine->addStretch(1);
    column->addWidget(m_transformRow);

    QHBoxLayout *boardLine = nullptr;
    m_boardRow = row(this, &boardLine);
    m_boardField = new QLineEdit(m_boardRow);
    m_boardField->setPlaceholderText(tr("Board name"));
    m_boardField->setAccessibleName(tr("Board name"));
    // textEdited, unlike textChanged, stays silent on setText(), so loading or picking a board
    // does not pass through commitBoardText().
    connect(m_boardField, &QLineEdit::textEdited, this, &ActionEditor::commitBoardText);
    boardLine->addWidget(m_boardField, 1);
    m_boardMenuButton = RuleStyle::menuButton(tr("Pick…"), QString(), m_boardRow);
    m_boardMenu = new QMenu(m_boardMenuButton);
    m_boardMenuButton->setMenu(m_boardMenu);
    boardLine->addWidget(m_boardMenuButton);
    column->addWidget(m_boardRow);

    QHBoxLayout *typeLine = nullptr;
    m_typeRow = row(this, &typeLine);
    typeLine->addWidget(new QLabel(tr("Type"), m_typeRow));
    m_typePicker = new QComboBox(m_typeRow);
    m_typePicker->setAccessibleName(tr("Type"));
    m_typePicker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    fillEnumPicker<RuleType>(m_typePicker, settableTypes(), &RuleTypes::label);
    // The action stores the type's raw token, not its label; refresh() turns the token back into a
    // RuleType to select the row.
    connect(m_typePicker, &QComboBox::activated, this, [this]() {
        if (const auto type = enumPickerChoice<RuleType>(m_typePicker))
            m_action.modify([type](RuleAction &a) { a.typeToken = RuleTypes::raw(*type); });
    });
    typeLine->addWidget(m_typePicker);
    typeLine->addStretch(1);
    column->addWidget(m_typeRow);

    // Bound to the minutes member alone, so this editor changes the delay without knowing the rest
    // of the action.
    m_deleteAfter = new DeleteAfterEditor(memberBinding(m_action, &RuleAction::minutes), this);
    column->addWidget(m_deleteAfter);

    QHBoxLayout *shortcutLine = nullptr;
    m_shortcutRow = row(this, &shortcutLine);
    m_shortcutLabel = new QLabel(tr("Shortcut"), m_shortcutRow);
    shortcutLine->addWidget(m_shortcutLabel);
    m_shortcutPicker = new QComboBox(m_shortcutRow);
    m_shortcutPicker->setAccessibleName(tr("Shortcut"));
    m_shortcutPicker->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // The name is taken from the item's data, not its text: the "Choose…" row carries an empty
    // name and so clears the choice.
    connect(m_shortcutPicker, &QComboBox::activated, this, [this]() {
        const QString name = m_shortcutPicker->currentData().toString();
        m_action.modify([&name](RuleAction &a) { a.shortcutName = name; });
    });
    shortcutLine->addWidget(m_shortcutPicker);
    m_shortcutField = new QLineEdit(m_shortcutRow);
    m_shortcutField->setPlaceholderText(tr("Shortcut name"));
    m_shortcutField->setAccessibleName(tr("Shortcut name"));
    // Field and picker write the same shortcutName. showShortcutRow() shows one of them at a time,
    // the field being the fallback when no names could be listed.
    connect(m_shortcutField, &QLineEdit::textEdited, this, [this](const QString &name) {
        m_action.modify([&name](RuleAction &a) { a.shortcutName = name; });
    });
    shortcutLine->addWidget(m_shortcutField, 1);
    shortcutLine->addStretch(0);
    column->addWidget(m_shortcutRow);

    QHBoxLayout *testLine = nullptr;
    m_runTestRow = row(this, &testLine);
    m_runTest = new QPushButton(tr("Run a Test"), m_runTestRow);
    // Inside a dialog an auto-default button is pressed by Enter, so typing a name and pressing
    // Enter would otherwise start a run.
    m_runTest->setAutoDefault(false);
    connect(m_runTest, &QPushButton::clicked, this, &ActionEditor::runTest);
    testLine->addWidget(m_runTest);
    m_runTestResult = RuleStyle::label(QString(), TextStyle::Caption, m_runTestRow);
    testLine->addWidget(m_runTestResult, 1);
    testLine->addStretch(0);
    column->addWidget(m_runTestRow);

    m_webhook = new WebhookSection(this, this);
    column->addWidget(m_webhook);

    m_explanation = RuleStyle::label(QString(), TextStyle::Caption, this);
    column->addWidget(m_explanation);

    // refresh() sets only the visibility of the board menu's button, not its entries, so the menu
    // has to be filled here once and again in setEnv() when the boards change.
    fillBoardMenu();
    refresh();
}

ActionEditor::~ActionEditor() = default;

// A harmless sample that is not marked sensitive. It has the kind "text" and no picture data, so a
// Shortcut test receives it as clip.txt with the text below. Each call makes a new id.
RuleClip ActionEditor::testClip(const QDateTime &now)
{
    RuleClip clip;
    clip.id = QUuid::createUuid();
    clip.text = tr("Test clip from Snipvale");
    clip.kind = QStringLiteral("text");
    clip.appName = QStringLiteral("Snipvale");
    clip.title = tr("Test");
    clip.isSensitive = false;
    clip.date = now;
    return clip;
}

void ActionEditor::setEnv(const RuleEditEnv &env)
{
    if (m_env == env)
        return;
    // Compared before m_env is overwritten; afterwards the two lists would be equal and the menu
    // would keep its old entries.
    const bool boardsChanged = env.boards != m_env.boards;
    m_env = env;
    m_transform->setScripts(env.scripts);
    if (boardsChanged)
        fillBoardMenu();
    refresh();
}

void ActionEditor::setRuleName(const QString &name)
{
    m_ruleName = name;
}

// Shows the bound action in the widgets. It may be called at any time and as often as needed:
// loading for a kind happens only when the kind differs from the one last shown.
void ActionEditor::refresh()
{
    const RuleAction a = m_action.get();
    selectEnumPickerRow<RuleActionKind>(m_kind, a.kind);

    m_transformRow->setVisible(a.kind == RuleActionKind::Transform);
    m_boardRow->setVisible(a.kind == RuleActionKind::AddToBoard);
    m_typeRow->setVisible(a.kind == RuleActionKind::SetType);
    m_deleteAfter->setVisible(a.kind == RuleActionKind::DeleteAfter);
    m_shortcutRow->setVisible(a.kind == RuleActionKind::RunShortcut);
    m_runTestRow->setVisible(a.kind == RuleActionKind::RunShortcut);
    m_webhook->setVisible(a.kind == RuleActionKind::Webhook);
    const QString explanation = explanationOf(a.kind);
    m_explanation->setText(explanation);
    m_explanation->setVisible(!explanation.isEmpty());

    // m_shownKind is updated before appeared() runs. The Shortcut listing started there ends in
    // another refresh(); if the kind still counted as new, each finished listing would start the
    // next one without end.
    if (m_shownKind != a.kind) {
        m_shownKind = a.kind;
        appeared(a.kind);
    }

    switch (a.kind) {
    case RuleActionKind::Transform:
        if (m_transform->selection() != a.transformRef)
            m_transform->setSelection(a.transformRef);
        break;
    case RuleActionKind::AddToBoard:
        // The board field's text is left alone here, so a refresh does not disturb typing;
        // loadBoardText() and pickBoard() are what set it.
        m_boardMenuButton->setVisible(!m_env.boards.isEmpty());
        break;
    case RuleActionKind::SetType:
        selectEnumPickerRow<RuleType>(m_typePicker, RuleTypes::fromRaw(a.typeToken));
        break;
    case RuleActionKind::DeleteAfter:
        m_deleteAfter->refresh();
        break;
    case RuleActionKind::RunShortcut:
        showShortcutRow(a);
        break;
    case RuleActionKind::Webhook:
        m_webhook->refresh(a);
        break;
    // Kinds such as Ignore and MarkSensitive have no settings of their own to fill in.
    default:
        break;
    }
    updateTestControls(a);
}

// Loading tied to a kind coming into view. The Shortcut tool, for instance, is not started for an
// action that never shows the RunShortcut kind, and it is asked again when the user returns to
// that kind.
void ActionEditor::appeared(RuleActionKind kind)
{
    switch (kind) {
    case RuleActionKind::AddToBoard:
        loadBoardText();
        break;
    case RuleActionKind::RunShortcut:
        loadShortcutNames();
        break;
    case RuleActionKind::Webhook:
        m_webhook->appeared();
        break;
    default:
        break;
    }
}

// An earlier test result is dropped because it belonged to the previous choice. The action is
// modified only on a real change, so picking the same kind again does not count as an edit.
void ActionEditor::setKind(RuleActionKind kind)
{
    m_testResult.reset();
    if (m_action.get().kind != kind)
        m_action.modify([kind](RuleAction &a) { a.kind = kind; });
    refresh();
}

// Takes effect once per editor. After that m_originalBoard is set, and switching to another kind
// and back keeps what the field holds.
void ActionEditor::loadBoardText()
{
    if (m_originalBoard)
        return;
    const QString stored = m_action.get().boardName;
    m_originalBoard = stored;
    m_boardField->setText(DefaultNames::display(stored));
}

// Before the field has been loaded there is no original to compare with, so nothing is stored.
// Example: the stored name A is displayed as B. Typing "Bx" stores "Bx"; deleting the x brings
// back the text B, and A is stored again.
void ActionEditor::commitBoardText(const QString &text)
{
    if (!m_originalBoard)
        return;
    // The shown form of a built-in name keeps its stored (English) form.
    const QString name = text == DefaultNames::display(*m_originalBoard) ? *m_originalBoard : text;
    m_action.modify([&name](RuleAction &a) { a.boardName = name; });
}

// The picked board becomes the new original, so later typing is compared with its displayed form.
// setText() does not emit textEdited, which is why the action is modified explicitly.
void ActionEditor::pickBoard(const QString &board)
{
    m_originalBoard = board;
    m_boardField->setText(DefaultNames::display(board));
    m_action.modify([&board](RuleAction &a) { a.boardName = board; });
}

// Entries show the display form but pass on the stored name. Each handler captures its board by
// value, since m_env.boards can be replaced while the menu exists.
void ActionEditor::fillBoardMenu()
{
    m_boardMenu->clear();
    for (const QString &board : std::as_const(m_env.boards)) {
        QAction *item = m_boardMenu->addAction(RuleStyle::menuText(DefaultNames::display(board)));
        connect(item, &QAction::triggered, this, [this, board]() { pickBoard(board); });
    }
    m_boardMenuButton->setVisible(!m_env.boards.isEmpty());
}

// Each listing takes a number, and only the newest may deliver. If listing 1 is still running when
// listing 2 starts, m_listing is 2 by the time the first one ends, and its names are dropped.
void ActionEditor::loadShortcutNames()
{
    const int listing = ++m_listing;
    auto *watcher = new QFutureWatcher<QStringList>(this);
    connect(watcher, &QFutureWatcher<QStringList>::finished, this, [this, watcher, listing]() {
        watcher->deleteLater();
        if (listing != m_listing)
            return;
        // An empty result is a normal case: showShortcutRow() then offers the text field in place
        // of the picker.
        m_shortcutNames = watcher->result();
        refresh();
        Q_EMIT shortcutNamesListed();
    });
    // Set after the connection is made, so that a listing which ends quickly cannot finish
    // unnoticed.
    watcher->setFuture(ShortcutsRunner::listShortcuts());
}

// Example with A and B listed: a stored "Old" gives the rows Old, Choose…, A, B and selects row 0;
// a stored B gives Choose…, A, B and selects row 2; an empty name selects Choose…, at row 0.
void ActionEditor::showShortcutRow(const RuleAction &a)
{
    const bool listed = !m_shortcutNames.isEmpty();
    m_shortcutLabel->setVisible(listed);
    m_shortcutPicker->setVisible(listed);
    m_shortcutField->setVisible(!listed);
    if (!listed) {
        RuleStyle::showText(m_shortcutField, a.shortcutName);
        return;
    }
    // A Shortcut that was renamed or deleted still shows as the one chosen.
    QStringList rows;
    if (!a.shortcutName.isEmpty() && !m_shortcutNames.contains(a.shortcutName))
        rows.append(a.shortcutName);
    rows.append(QString());
    rows.append(m_shortcutNames);
    const QSignalBlocker blocker(m_shortcutPicker);
    // Rebuilt only when the rows differ from those last filled in, so an ordinary refresh just
    // moves the selection.
    if (rows != m_shownShortcutRows) {
        m_shortcutPicker->clear();
        for (const QString &name : std::as_const(rows))
            m_shortcutPicker->addItem(name.isEmpty() ? tr("Choose…") : name, name);
        m_shownShortcutRows = rows;
    }
    // The name is always found: it is empty and matches the blank row, is among the listed names,
    // or was put in front above.
    m_shortcutPicker->setCurrentIndex(int(rows.indexOf(a.shortcutName)));
}

// Really runs the chosen Shortcut, with the sample clip as input and the default options. The
// outcome is shown as it comes, without the "Sent." prefix.
void ActionEditor::runTest()
{
    const QString name = m_action.get().shortcutName;
    m_testing = true;
    m_testResult.reset();
    startTest(ShortcutsRunner::runShortcut(name, testClip(m_services.clock->now())), false);
}

// Follows a test that is already under way. The state is set before refresh() so that the button
// is disabled and reads "Running…" while the future is pending; testStateChanged follows at the
// start and at the end. With sent, a successful text gets "Sent. " in front, while a failure keeps
// its own words.
void ActionEditor::startTest(QFuture<RuleOutcome> outcome, bool sent)
{
    m_testing = true;
    m_testResult.reset();
    refresh();
    Q_EMIT testStateChanged();
    // The watcher belongs to this editor: a test that ends after the sheet closed touches nothing.
    auto *watcher = new QFutureWatcher<RuleOutcome>(this);
    connect(watcher, &QFutureWatcher<RuleOutcome>::finished, this, [this, watcher, sent]() {
        watcher->deleteLater();
        const RuleOutcome result = watcher->result();
        m_testResult = TestResult{result.success,
                                  sent && result.success ? tr("Sent. %1").arg(result.text) : result.text};
        // Cleared before the refresh, which would otherwise leave the test button disabled.
        m_testing = false;
        refresh();
        Q_EMIT testStateChanged();
    });
    watcher->setFuture(outcome);
}

// Writes the latest result into the label it is given, in green for success and orange for
// failure. Without a result the label is hidden and its old text stays unseen.
void ActionEditor::showTestResult(QLabel *line) const
{
    line->setVisible(m_testResult.has_value());
    if (!m_testResult)
        return;
    line->setText(m_testResult->text);
    RuleStyle::setTextColor(line, m_testResult->ok ? RuleStyle::green() : RuleStyle::orange());
    // At most two lines.
    line->setMaximumHeight(2 * line->fontMetrics().lineSpacing() + 2);
}

void ActionEditor::updateTestControls(const RuleAction &a)
{
    m_runTest->setText(m_testing ? tr("Running…") : tr("Run a Test"));
    // A second run cannot be started while one is pending, nor one without a Shortcut name.
    m_runTest->setEnabled(!m_testing && !a.shortcutName.isEmpty());
    showTestResult(m_runTestResult);
}
