/*
 * Lets the user edit one rule condition in a row of controls. refresh() reads the bound condition,
 * asks valueEditorFor() which value editor fits and shows that one alone, with its hints. Edits go
 * the other way: handlers write straight into the condition and do not call refresh() themselves.
 * They listen to signals that Qt emits for user actions and not for programmatic changes, so
 * refresh() can fill the controls without writing back. The single value goes into value, while
 * the comma list and both menus share values. The container of the value editors moves between two
 * lines as the width allows.
 */
#include "rules/ui/conditioneditor.h"

#include "clips/icuregex.h"
#include "forms/enumpickerrow.h"
#include "model/defaultnames.h"
#include "rules/ui/rulestyle.h"

#include <QComboBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int kSpacing = 8;
constexpr int kTextFieldMinimum = 100;
constexpr int kNumberFieldWidth = 110;

// Names the one editor shown inside m_value; None hides the whole container.
enum class ValueEditor { None, Text, Number, List, TypeMenu, AppMenu };

// The operator is asked first, so one that needs no value gives None whatever the field is. App is
// the one field whose editor also depends on which operator is chosen: IsOneOf gives the menu,
// which edits values, and an operator such as MatchesRegex gives the text field, which edits
// value.
ValueEditor valueEditorFor(const RuleCondition &c)
{
    if (!RuleOps::needsValue(c.op))
        return ValueEditor::None;
    switch (c.field) {
    case RuleField::Text:
    case RuleField::OcrText:
    case RuleField::Domain:
    case RuleField::FileName:
    case RuleField::Language:
        return ValueEditor::Text;
    case RuleField::Length:
    case RuleField::ImageWidth:
    case RuleField::ImageHeight:
    case RuleField::SizeKB:
    case RuleField::FileCount:
        return ValueEditor::Number;
    case RuleField::Type:
        return ValueEditor::TypeMenu;
    case RuleField::App:
        return c.op == RuleOp::IsOneOf || c.op == RuleOp::IsNotOneOf ? ValueEditor::AppMenu
                                                                     : ValueEditor::Text;
    case RuleField::FileExtension:
        return ValueEditor::List;
    case RuleField::Sensitive:
        return ValueEditor::None;
    }
    // The switch has no default, so a compiler can warn when a new RuleField is left out; this
    // return covers a value outside the enumerators.
    return ValueEditor::None;
}

// Decides the visibility of the "Aa" button alone. The stored caseSensitive flag is left as it is
// when the button is hidden, and chooseField() does not reset it either.
bool hasCaseSwitch(RuleField field)
{
    return field == RuleField::Text || field == RuleField::OcrText || field == RuleField::FileName;
}

// The regex example comes before the field examples because a pattern is written the same way for
// whichever field it tests.
QString textPrompt(const RuleCondition &c)
{
    if (c.op == RuleOp::MatchesRegex)
        return ConditionEditor::tr("e.g. ^https?://");
    switch (c.field) {
    case RuleField::Domain:
        return ConditionEditor::tr("e.g. github.com");
    case RuleField::FileName:
        return ConditionEditor::tr("e.g. invoice");
    case RuleField::Language:
        return ConditionEditor::tr("e.g. Swift");
    case RuleField::App:
        return ConditionEditor::tr("app name");
    default:
        return ConditionEditor::tr("text");
    }
}

// Narrower than QChar::isSpace(): a no-break space, for example, stays part of a list item.
bool isTrimmed(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t');
}

} // namespace

ConditionEditor::ConditionEditor(Binding<RuleCondition> condition, const RuleEditEnv &env,
                                 std::function<void()> onDelete, QWidget *parent)
    : QWidget(parent)
    , m_condition(std::move(condition))
    , m_env(env)
    , m_onDelete(std::move(onDelete))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(4);
    m_firstLine = new QHBoxLayout;
    m_firstLine->setSpacing(kSpacing);
    m_secondLine = new QHBoxLayout;
    m_secondLine->setSpacing(kSpacing);
    column->addLayout(m_firstLine);
    column->addLayout(m_secondLine);

    m_field = new QComboBox(this);
    m_field->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_field->setAccessibleName(tr("Field"));
    fillEnumPicker<RuleField>(m_field, RuleFields::all(), &RuleFields::label);
    // activated also fires when the user picks the row that is already current; chooseField()
    // returns early then, so the value is not lost.
    connect(m_field, &QComboBox::activated, this, [this]() {
        if (const auto field = enumPickerChoice<RuleField>(m_field))
            chooseField(*field);
    });

    m_op = new QComboBox(this);
    m_op->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_op->setAccessibleName(tr("Operator"));
    // Changes the operator alone. value and values both stay, so App can go from the menu to the
    // text field and back without losing either.
    connect(m_op, &QComboBox::activated, this, [this]() {
        if (const auto op = enumPickerChoice<RuleOp>(m_op))
            m_condition.modify([op](RuleCondition &c) { c.op = *op; });
    });

    // The editors share one container so that updateLayoutMode() has a single widget to move
    // between the lines.
    m_value = new QWidget(this);
    auto *valueLine = new QHBoxLayout(m_value);
    valueLine->setContentsMargins(0, 0, 0, 0);
    valueLine->setSpacing(kSpacing);

    m_text = new QLineEdit(m_value);
    m_text->setMinimumWidth(kTextFieldMinimum);
    m_text->setClearButtonEnabled(false);
    connect(m_text, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_condition.modify([&text](RuleCondition &c) { c.value = text; });
    });
    valueLine->addWidget(m_text, 1);

    m_case = new QToolButton(m_value);
    m_case->setText(QStringLiteral("Aa"));
    m_case->setCheckable(true);
    m_case->setToolTip(tr("Match upper and lower case exactly"));
    m_case->setAccessibleName(tr("Match upper and lower case exactly"));
    connect(m_case, &QToolButton::clicked, this,
            [this](bool on) { m_condition.modify([on](RuleCondition &c) { c.caseSensitive = on; }); });
    valueLine->addWidget(m_case);

    m_number = new QLineEdit(m_value);
    m_number->setFixedWidth(kNumberFieldWidth);
    m_number->setPlaceholderText(tr("number"));
    // The text is stored as typed; nothing is parsed into a number here.
    connect(m_number, &QLineEdit::textEdited, this, [this](const QString &text) {
        m_condition.modify([&text](RuleCondition &c) { c.value = text; });
    });
    valueLine->addWidget(m_number);

    m_list = new QLineEdit(m_value);
    m_list->setMinimumWidth(kTextFieldMinimum);
    m_list->setPlaceholderText(tr("png, jpg, pdf"));
    // Needed for eventFilter(), which tidies the text when the field loses focus.
    m_list->installEventFilter(this);
    connect(m_list, &QLineEdit::textEdited, this, [this](const QString &text) {
        const QStringList values = parseList(text);
        m_condition.modify([&values](RuleCondition &c) { c.values = values; });
    });
    valueLine->addWidget(m_list, 1);

    m_typeButton = RuleStyle::menuButton(QString(), QString(), m_value);
    m_typeMenu = new QMenu(m_typeButton);
    m_typeButton->setMenu(m_typeMenu);
    // The menu is built each time it opens, so its ticks come from the values stored at that
    // moment.
    connect(m_typeMenu, &QMenu::aboutToShow, this, &ConditionEditor::fillTypeMenu);
    valueLine->addWidget(m_typeButton);

    m_appButton = RuleStyle::menuButton(QString(), QString(), m_value);
    m_appMenu = new QMenu(m_appButton);
    m_appButton->setMenu(m_appMenu);
    connect(m_appMenu, &QMenu::aboutToShow, this, &ConditionEditor::fillAppMenu);
    valueLine->addWidget(m_appButton);

    m_remove = RuleStyle::removeButton(tr("Remove"), this);
    connect(m_remove, &QToolButton::clicked, this, [this]() {
        if (m_onDelete)
            m_onDelete();
    });

    m_firstLine->addWidget(m_field);
    m_firstLine->addWidget(m_op);
    m_firstLine->addWidget(m_value, 1);
    // This spacer takes the free width when m_value is hidden, does not stretch or sits on the
    // second line, which keeps the remove button at the right edge. With stretch 0 it yields to an
    // expanding m_value.
    m_firstLine->addStretch(0);
    m_firstLine->addWidget(m_remove);

    m_patternHint = RuleStyle::label(tr("This is not a valid pattern."), TextStyle::Caption, this,
                                     RuleStyle::red());
    m_domainHint = RuleStyle::label(tr("Only links have a domain, so this never matches other clips."),
                                    TextStyle::Caption2, this);
    m_pictureHint = RuleStyle::label(tr("Pictures are read a moment after they are copied, so this part runs "
                                        "then (actions that need the clip saved first)."),
                                     TextStyle::Caption2, this);
    column->addWidget(m_patternHint);
    column->addWidget(m_domainHint);
    column->addWidget(m_pictureHint);

    // Has to come last: refresh() touches every control and hint created above.
    refresh();
}

ConditionEditor::~ConditionEditor() = default;

void ConditionEditor::setEnv(const RuleEditEnv &env)
{
    if (m_env == env)
        return;
    m_env = env;
    refresh();
}

void ConditionEditor::refresh()
{
    // One copy serves the whole method, so all controls show the same state of the condition.
    const RuleCondition c = m_condition.get();

    selectEnumPickerRow<RuleField>(m_field, c.field);
    // m_opsField remembers which field the operator list was built for. It starts empty, so the
    // first call always fills the list; later calls rebuild it only after a field change. The list
    // must be ready before the current operator is selected in it.
    if (m_opsField != c.field) {
        const QSignalBlocker blocker(m_op);
        m_op->clear();
        fillEnumPicker<RuleOp>(m_op, RuleFields::operators(c.field), &RuleOps::label);
        m_opsField = c.field;
    }
    // An operator the field does not offer shows no choice; nothing is corrected.
    selectEnumPickerRow<RuleOp>(m_op, c.op);

    const ValueEditor editor = valueEditorFor(c);
    m_value->setVisible(editor != ValueEditor::None);
    m_text->setVisible(editor == ValueEditor::Text);
    m_case->setVisible(editor == ValueEditor::Text && hasCaseSwitch(c.field));
    m_number->setVisible(editor == ValueEditor::Number);
    m_list->setVisible(editor == ValueEditor::List);
    m_typeButton->setVisible(editor == ValueEditor::TypeMenu);
    m_appButton->setVisible(editor == ValueEditor::AppMenu);

    // Only the visible editor gets new text. The list is compared in parsed form, so "png,jpg"
    // already matches the stored items png and jpg and is not rewritten.
    if (editor == ValueEditor::Text) {
        m_text->setPlaceholderText(textPrompt(c));
        RuleStyle::showText(m_text, c.value);
    } else if (editor == ValueEditor::Number) {
        RuleStyle::showText(m_number, c.value);
    } else if (editor == ValueEditor::List) {
        // While the user types, the field keeps its own text, blanks and commas included.
        if (!m_list->hasFocus() && parseList(m_list->text()) != c.values)
            m_list->setText(c.values.join(QStringLiteral(", ")));
    }
    if (m_case->isChecked() != c.caseSensitive)
        m_case->setChecked(c.caseSensitive);
    // Both button texts are computed whichever editor is shown, and set only when they differ.
    const QString types = RuleStyle::menuText(typeSummary(c.values));
    if (m_typeButton->text() != types)
        m_typeButton->setText(types);
    const QString apps = RuleStyle::menuText(appSummary(c.values, m_env.apps));
    if (m_appButton->text() != apps)
        m_appButton->setText(apps);

    // Text and list editors take the spare width; the number field and the menu buttons stay at
    // their size hint. The stretch factor goes to the line that holds m_value now, and
    // updateLayoutMode() uses m_valueExpands to apply it again after a move.
    m_valueExpands = editor == ValueEditor::Text || editor == ValueEditor::List;
    m_value->setSizePolicy(m_valueExpands ? QSizePolicy::Expanding : QSizePolicy::Maximum,
                           QSizePolicy::Preferred);
    (m_oneLine ? m_firstLine : m_secondLine)->setStretchFactor(m_value, m_valueExpands ? 1 : 0);

    // The order of the tests matters: the pattern is compiled only for the regex operator, and an
    // empty one shows no hint.
    m_patternHint->setVisible(c.op == RuleOp::MatchesRegex && !c.value.isEmpty() &&
                              patternIsInvalid(c.value));
    m_domainHint->setVisible(c.field == RuleField::Domain);
    m_pictureHint->setVisible(c.field == RuleField::OcrText);
    // Must follow the visibility changes above, because oneLineWidth() counts only the editors
    // that are not hidden.
    updateLayoutMode();
}

void ConditionEditor::chooseField(RuleField field)
{
    RuleCondition c = m_condition.get();
    if (c.field == field)
        return;
    c.field = field;
    // first() requires a non-empty list, so RuleFields::operators() must offer at least one
    // operator for every field.
    const QList<RuleOp> ops = RuleFields::operators(field);
    if (!ops.contains(c.op))
        c.op = ops.first();
    // The type menu, the app menu and the extension list all use values, so old items would
    // otherwise turn up under the new field as if chosen there.
    c.value.clear();
    c.values.clear();
    // Written back in one step, so the binding is not handed the new field with the old operator
    // or values.
    m_condition.set(c);
}

// Adds at the end and never twice, so values keeps the order of choice. Switching off removes
// every copy, since a stored list may already hold duplicates.
void ConditionEditor::toggleValue(const QString &item, bool on)
{
    m_condition.modify([&item, on](RuleCondition &c) {
        if (on) {
            if (!c.values.contains(item))
                c.values.append(item);
        } else {
            c.values.removeAll(item);
        }
    });
}

QString ConditionEditor::menuSummary(const QStringList &names, const QString &placeholder)
{
    if (names.isEmpty())
        return placeholder;
    if (names.size() == 1)
        return names.first();
    if (names.size() == 2)
        return tr("%1, %2", "two chosen names").arg(names.at(0), names.at(1));
    // Four names A, B, C and D give "A, B +2": two are shown and 4 - 2 are counted. tr() fills in
    // %Ln first, then arg() replaces both names in one pass, so a "%2" inside the first name is
    // left alone.
    return tr("%1, %2 +%Ln", "two chosen names and how many more", int(names.size() - 2))
        .arg(names.at(0), names.at(1));
}

// Walks the known types instead of the stored values, so the order does not depend on the clicks,
// a duplicate appears once and an unknown value is left out. If only unknown values are stored,
// the placeholder shows.
QString ConditionEditor::typeSummary(const QStringList &values)
{
    QStringList names;
    for (RuleType type : RuleTypes::all()) {
        if (values.contains(RuleTypes::raw(type)))
            names.append(RuleTypes::label(type));
    }
    return menuSummary(names, tr("Choose types…"));
}

// Keeps the stored order, unlike typeSummary(). An ID that is not among the known apps is shown as
// it stands, so a stored choice does not vanish from the label.
QString ConditionEditor::appSummary(const QStringList &values, const QList<AppEntry> &apps)
{
    const QHash<QString, QString> byID = appNamesByBundleID(apps);
    QStringList names;
    for (const QString &item : values) {
        const auto found = byID.constFind(item);
        names.append(found != byID.cend() ? DefaultNames::display(*found) : item);
    }
    return menuSummary(names, tr("Choose apps…"));
}

// For " png, ,jpg" the pieces are " png", " " and "jpg". In the first, start moves to 1 and mid(1,
// 3) gives "png"; in the second, start meets end and nothing is added. The result is png and jpg.
// Blanks inside a piece, letter case and duplicates are kept.
QStringList ConditionEditor::parseList(const QString &text)
{
    QStringList out;
    for (const QString &piece : text.split(QLatin1Char(','))) {
        qsizetype start = 0;
        qsizetype end = piece.size();
        while (start < end && isTrimmed(piece.at(start)))
            ++start;
        while (end > start && isTrimmed(piece.at(end - 1)))
            --end;
        if (end > start)
            out.append(piece.mid(start, end - start));
    }
    return out;
}

void ConditionEditor::fillTypeMenu()
{
    m_typeMenu->clear();
    const QStringList values = m_condition.get().values;
    for (RuleType type : RuleTypes::all()) {
        const QString raw = RuleTypes::raw(type);
        QAction *action = m_typeMenu->addAction(RuleTypes::label(type));
        action->setCheckable(true);
        action->setChecked(values.contains(raw));
        // raw is captured by value because the action outlives this loop pass.
        connect(action, &QAction::triggered, this, [this, raw](bool on) { toggleValue(raw, on); });
    }
}

// Lists the known apps first, then stored values that match none of them, so that those can still
// be unticked. With known apps a and b and the values b, x, x, the menu shows a, b ticked, a
// separator and x ticked once.
void ConditionEditor::fillAppMenu()
{
    m_appMenu->clear();
    const QStringList values = m_condition.get().values;
    QSet<QString> listed;
    for (const AppEntry &app : std::as_const(m_env.apps)) {
        // Without a bundle ID there is nothing to store in values, so the app cannot be offered.
        if (app.bundleID.isEmpty())
            continue;
        listed.insert(app.bundleID);
        QAction *action = m_appMenu->addAction(RuleStyle::menuText(DefaultNames::display(app.name)));
        action->setCheckable(true);
        action->setChecked(values.contains(app.bundleID));
        const QString id = app.bundleID;
        connect(action, &QAction::triggered, this, [this, id](bool on) { toggleValue(id, on); });
    }
    QStringList unlisted;
    for (const QString &item : values) {
        if (!listed.contains(item) && !unlisted.contains(item))
            unlisted.append(item);
    }
    if (!unlisted.isEmpty()) {
        m_appMenu->addSeparator();
        for (const QString &item : std::as_const(unlisted)) {
            QAction *action = m_appMenu->addAction(RuleStyle::menuText(item));
            action->setCheckable(true);
            action->setChecked(true);
            // Once unticked, the item is gone from values, so it is missing the next time the menu
            // is built unless its app has become known.
            connect(action, &QAction::triggered, this, [this, item](bool on) { toggleValue(item, on); });
        }
    } else if (listed.isEmpty()) {
        m_appMenu->addAction(tr("Apps appear here once you have copied something from them"))
            ->setEnabled(false);
    }
}

// refresh() may ask on each call, so the last answer is kept. The cache starts with an empty
// pattern marked as not invalid, which matches how refresh() treats empty text.
bool ConditionEditor::patternIsInvalid(const QString &pattern)
{
    // The same compiler as evaluation, so that hint and result agree; compiled again only when it changed.
    if (pattern != m_checkedPattern) {
        m_checkedPattern = pattern;
        m_checkedPatternInvalid = !IcuRegex(pattern).isValid();
    }
    return m_checkedPatternInvalid;
}

// The width needed for one line, whichever mode is active, so a switch does not change the answer
// and cause a switch back. With hints of 90, 80 and 20 for field, operator and remove button, the
// base is 190 + 16 = 206. A text field with a 24 wide "Aa" adds 100 + 8 + 24 and another gap of 8,
// giving 346.
int ConditionEditor::oneLineWidth() const
{
    int width = m_field->sizeHint().width() + m_op->sizeHint().width() + m_remove->sizeHint().width() +
        2 * kSpacing;
    // isHidden() reports what refresh() set, while isVisible() would be false for every child
    // until the window is shown.
    if (!m_value->isHidden()) {
        int value = 0;
        if (!m_text->isHidden())
            value += kTextFieldMinimum + (m_case->isHidden() ? 0 : kSpacing + m_case->sizeHint().width());
        if (!m_number->isHidden())
            value += kNumberFieldWidth;
        if (!m_list->isHidden())
            value += kTextFieldMinimum;
        if (!m_typeButton->isHidden())
            value += m_typeButton->sizeHint().width();
        if (!m_appButton->isHidden())
            value += m_appButton->sizeHint().width();
        width += value + kSpacing;
    }
    const QMargins margins = contentsMargins();
    return width + margins.left() + margins.right();
}

// Runs after a resize and after refresh(), since a longer operator name or another editor can
// change the needed width while the row keeps its size.
void ConditionEditor::updateLayoutMode()
{
    const bool oneLine = width() >= oneLineWidth();
    if (oneLine == m_oneLine)
        return;
    m_oneLine = oneLine;
    // The stretch belongs to the layout entry and is lost with removeWidget(), so it is passed
    // again when the widget is added.
    const int stretch = m_valueExpands ? 1 : 0;
    if (oneLine) {
        m_secondLine->removeWidget(m_value);
        // Position 2 is right after the field and operator pickers and before the spacer; it must
        // change if the order of the first line does.
        m_firstLine->insertWidget(2, m_value, stretch);
    } else {
        m_firstLine->removeWidget(m_value);
        m_secondLine->addWidget(m_value, stretch);
    }
}

void ConditionEditor::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    updateLayoutMode();
}

// For typed text "png,,jpg" the field becomes "png, jpg" on leaving. This changes the display
// alone, as setText() does not emit textEdited. The event is passed on, so the line edit still
// handles its own loss of focus.
bool ConditionEditor::eventFilter(QObject *watched, QEvent *event)
{
    // Once the user leaves the comma list it shows the stored items the standard way.
    if (watched == m_list && event->type() == QEvent::FocusOut) {
        const QString shown = m_condition.get().values.join(QStringLiteral(", "));
        if (m_list->text() != shown)
            m_list->setText(shown);
    }
    return QWidget::eventFilter(watched, event);
}
