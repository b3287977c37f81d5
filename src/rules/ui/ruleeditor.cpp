/*
 * Builds the rule sheet and carries edits to the stored rule. They go through m_rule, directly or
 * by a binding to one part of it, and end in refresh(), which reads the rule again and brings the
 * conditions, actions, switches, problems and tester up to date. That refresh comes from the
 * store's rulesChanged or, if the write caused none, from the wrapped setter. Action editors are
 * kept by action id, so a refresh reuses the widgets of actions that are still there.
 */
#include "rules/ui/ruleeditor.h"

#include "model/defaultnames.h"
#include "rules/rulechecks.h"
#include "rules/ui/actioneditor.h"
#include "rules/ui/rulegroupeditor.h"
#include "rules/ui/ruleliststore.h"
#include "rules/ui/rulestyle.h"
#include "rules/ui/ruletestersection.h"
#include "style/appfontmodifier.h"
#include "style/symbols.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

QFrame *divider(QWidget *parent)
{
    auto *line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    return line;
}

} // namespace

RuleEditor::RuleEditor(Binding<AutomationRule> rule, const RuleEditEnv &env, std::function<void()> onDelete,
                       RuleListStore *store, const RuleEditServices &services, QWidget *parent)
    : QDialog(parent)
    , m_env(env)
    , m_onDelete(std::move(onDelete))
    , m_store(store)
    , m_services(services)
{
    // Every write through the sheet shows at once, also when the rule has left the list and the store
    // has nothing to tell.
    m_rule = Binding<AutomationRule>{rule.get, [this, set = rule.set](const AutomationRule &value) {
                                         // The write may already run refresh() through
                                         // rulesChanged, which raises m_refreshes. If the count is
                                         // unchanged afterwards, nothing has updated the sheet and
                                         // the setter does it itself.
                                         const int before = m_refreshes;
                                         set(value);
                                         if (m_refreshes == before)
                                             refresh();
                                     }};
    const AutomationRule current = m_rule.get();
    // The store reports changed rules by id, and its signal is compared with this one below.
    m_id = current.id;

    setWindowTitle(tr("Edit Rule"));
    setMinimumSize(kMinimumWidth, kMinimumHeight);
    resize(kIdealWidth, kIdealHeight);

    auto *outer = new QVBoxLayout(this);
    auto *scroll = new QScrollArea(this);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *content = new QWidget(scroll);
    auto *form = new QVBoxLayout(content);
    scroll->setWidget(content);
    // Only the form scrolls; the button row is added to the outer layout and stays in view.
    outer->addWidget(scroll, 1);

    auto *nameBox = new QGroupBox(tr("Name"), content);
    auto *nameLayout = new QVBoxLayout(nameBox);
    m_name = new QLineEdit(nameBox);
    m_name->setAccessibleName(tr("Name"));
    nameLayout->addWidget(m_name);
    form->addWidget(nameBox);
    // The field shows the translated form of a built-in name and stores that name until the text really
    // changes.
    m_originalName = current.name;
    m_name->setText(DefaultNames::display(current.name));
    // textEdited stays silent on setText(), so filling in the translated name above does not store
    // it.
    connect(m_name, &QLineEdit::textEdited, this, &RuleEditor::nameTextChanged);

    auto *conditionsBox = new QGroupBox(tr("If a copied clip matches"), content);
    auto *conditionsLayout = new QVBoxLayout(conditionsBox);
    // The top group has depth 0 and an empty remove callback, so it gets no remove button. Its
    // binding wraps m_rule, so an edit at any depth ends in the setter above.
    m_group = new RuleGroupEditor(memberBinding(m_rule, &AutomationRule::conditions), 0, m_env, {},
                                  conditionsBox);
    conditionsLayout->addWidget(m_group);
    conditionsLayout->addWidget(RuleStyle::label(
        tr("Choose whether all or any of the conditions must match, and add groups to combine them, for "
           "example: type is link AND (source app is the browser OR domain is under github.com). With no "
           "conditions the rule applies to every clip."),
        TextStyle::Footnote, conditionsBox));
    form->addWidget(conditionsBox);

    auto *actionsBox = new QGroupBox(tr("Then"), content);
    auto *actionsLayout = new QVBoxLayout(actionsBox);
    m_actionsLayout = new QVBoxLayout;
    actionsLayout->addLayout(m_actionsLayout);
    m_addAction = RuleStyle::menuButton(tr("Add action"), QStringLiteral("plus.circle.fill"), actionsBox);
    auto *addMenu = new QMenu(m_addAction);
    for (RuleActionKind kind : RuleActionKinds::all()) {
        QAction *item = addMenu->addAction(Symbols::icon(RuleActionKinds::symbol(kind), QPalette::WindowText),
                                           RuleStyle::menuText(RuleActionKinds::label(kind)));
        item->setData(int(kind));
        connect(item, &QAction::triggered, this, [this, kind]() { addAction(kind); });
    }
    m_addAction->setMenu(addMenu);
    actionsLayout->addWidget(m_addAction, 0, Qt::AlignLeft);
    actionsLayout->addWidget(
        RuleStyle::label(tr("Actions run in this order. “Don't save” and “Change the text” happen before the "
                            "clip is saved; the "
                            "others right after. Sensitive clips are never sent to a webhook or Shortcut."),
                         TextStyle::Footnote, actionsBox));
    form->addWidget(actionsBox);

    auto *switchesBox = new QGroupBox(content);
    auto *switches = new QVBoxLayout(switchesBox);
    m_stopAfter = new QCheckBox(tr("After this rule matches, skip the rules below it"), switchesBox);
    // clicked and not toggled: the setChecked() in refresh() would emit toggled and write the
    // value just read back into the rule.
    connect(m_stopAfter, &QCheckBox::clicked, this,
            [this](bool on) { m_rule.modify([on](AutomationRule &r) { r.stopAfter = on; }); });
    switches->addWidget(m_stopAfter);
    m_enabled = new QCheckBox(tr("This rule is on"), switchesBox);
    connect(m_enabled, &QCheckBox::clicked, this,
            [this](bool on) { m_rule.modify([on](AutomationRule &r) { r.enabled = on; }); });
    switches->addWidget(m_enabled);
    form->addWidget(switchesBox);

    m_problemsBox = new QGroupBox(tr("To fix"), content);
    m_problemsLayout = new QVBoxLayout(m_problemsBox);
    form->addWidget(m_problemsBox);

    m_tester = new RuleTesterSection(current, m_env, content);
    form->addWidget(m_tester);

    auto *deleteBox = new QGroupBox(content);
    auto *deleteLayout = new QVBoxLayout(deleteBox);
    m_delete = new QPushButton(tr("Delete Rule"), deleteBox);
    // Push buttons in a dialog are auto-default, so with the focus here Return would delete the
    // rule. This leaves Return to "Done".
    m_delete->setAutoDefault(false);
    RuleStyle::setTextColor(m_delete, RuleStyle::red());
    QPalette red = m_delete->palette();
    red.setColor(QPalette::ButtonText, RuleStyle::red());
    m_delete->setPalette(red);
    // The sheet neither removes the rule nor closes itself here; the callback decides what
    // happens.
    connect(m_delete, &QPushButton::clicked, this, [this]() {
        if (m_onDelete)
            m_onDelete();
    });
    deleteLayout->addWidget(m_delete, 0, Qt::AlignLeft);
    form->addWidget(deleteBox);
    form->addStretch(1);

    auto *buttons = new QDialogButtonBox(this);
    m_done = buttons->addButton(tr("Done"), QDialogButtonBox::AcceptRole);
    m_done->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    outer->addWidget(buttons);

    // Changes that concern only other rules are passed over. Without a store, the setter's own
    // refresh is what keeps the sheet current after an edit.
    if (m_store) {
        connect(m_store, &RuleListStore::rulesChanged, this,
                [this](const QList<QUuid> &changed, bool structure) {
                    if (structure || changed.contains(m_id))
                        refresh();
                });
    }
    // Has to come last: refresh() uses the group, the switches, the problems box and the tester,
    // whose pointers hold nothing usable until they are created above.
    refresh();
}

RuleEditor::~RuleEditor() = default;

Binding<QList<RuleAction>> RuleEditor::actionsBinding() const
{
    return memberBinding(m_rule, &AutomationRule::actions);
}

void RuleEditor::setEnv(const RuleEditEnv &env)
{
    if (env == m_env)
        return;
    // Kept as well as passed on, because refreshActions() hands m_env to the editors it makes
    // later.
    m_env = env;
    m_group->setEnv(env);
    for (ActionEditor *editor : std::as_const(m_actions))
        editor->setEnv(env);
    m_tester->setEnv(env);
}

void RuleEditor::refresh()
{
    // Tells the setter made in the constructor that its write has already reached the sheet.
    ++m_refreshes;
    const AutomationRule r = m_rule.get();
    // The group reads the rule again through its own binding; the other parts get the copy read
    // here.
    m_group->refresh();
    refreshActions(r);
    if (m_stopAfter->isChecked() != r.stopAfter)
        m_stopAfter->setChecked(r.stopAfter);
    if (m_enabled->isChecked() != r.enabled)
        m_enabled->setChecked(r.enabled);
    refreshProblems(r);
    m_tester->setRule(r);
}

void RuleEditor::nameTextChanged(const QString &text)
{
    if (!m_originalName)
        return;
    // If a built-in name is shown as "Links" in the user's language, the text "Links" stores the
    // built-in name and "Links 2" is stored as typed. Typing back to "Links" brings the built-in
    // name back.
    const QString name = text == DefaultNames::display(*m_originalName) ? *m_originalName : text;
    m_rule.modify([&name](AutomationRule &r) { r.name = name; });
}

void RuleEditor::addAction(RuleActionKind kind)
{
    // No editor is made here. The write ends in refresh(), where refreshActions() finds an id
    // without an editor and creates one.
    m_rule.modify([kind](AutomationRule &r) { r.actions.append(RuleAction::ofKind(kind)); });
}

void RuleEditor::removeAction(const QUuid &id)
{
    // The id may be the copy held by the callback of the editor being removed. It stays valid
    // during the write because refreshActions() puts off deleting that editor.
    m_rule.modify(
        [&id](AutomationRule &r) { r.actions.removeIf([&id](const RuleAction &a) { return a.id == id; }); });
}

// Matches the action rows to the rule: editors of actions that left are dropped, new ids get an
// editor, the layout is rebuilt if the order of ids changed, and the editors that were there
// before are refreshed. Editing an action leaves the order as it is, so the layout is not touched
// while the user types.
void RuleEditor::refreshActions(const AutomationRule &r)
{
    // An id that occurs twice gets one row, at its first place: A, B, A gives A, B. The by-id
    // binding also reads and writes the first element with that id.
    QList<QUuid> order;
    for (const RuleAction &action : r.actions) {
        if (!order.contains(action.id))
            order.append(action.id);
    }
    const QSet<QUuid> keep(order.cbegin(), order.cend());
    for (auto it = m_actions.begin(); it != m_actions.end();) {
        if (keep.contains(it.key())) {
            ++it;
            continue;
        }
        // Later: its own remove button may be the one being handled.
        it.value()->hide();
        it.value()->deleteLater();
        it = m_actions.erase(it);
    }
    QSet<QUuid> created;
    for (const RuleAction &action : r.actions) {
        if (m_actions.contains(action.id))
            continue;
        const QUuid id = action.id;
        // Bound by id and not by position, so the editor follows its action when the order
        // changes. A new id also makes the order differ below, which is what puts the editor into
        // the layout.
        auto *editor = new ActionEditor(
            elementBinding(actionsBinding(), id, lastKnown(action)), r.name, m_env,
            [this, id]() { removeAction(id); }, m_services, this);
        m_actions.insert(id, editor);
        created.insert(id);
    }
    if (order != m_actionOrder) {
        // Taking a widget out of a layout does not delete it. The same editors go back in below in
        // the new order and keep their state.
        for (ActionEditor *editor : std::as_const(m_actions))
            m_actionsLayout->removeWidget(editor);
        for (QWidget *line : std::as_const(m_dividers))
            m_actionsLayout->removeWidget(line);
        // A divider after every action but the last.
        while (m_dividers.size() > std::max<qsizetype>(order.size() - 1, 0))
            delete m_dividers.takeLast();
        // Three actions need two dividers, one action needs none. Without actions order.size() - 1
        // is -1; the max above turns that into 0, so takeLast() is not called on an empty list.
        while (m_dividers.size() < order.size() - 1)
            m_dividers.append(divider(this));
        for (qsizetype i = 0; i < order.size(); ++i) {
            m_actionsLayout->addWidget(m_actions.value(order.at(i)));
            if (i + 1 < order.size())
                m_actionsLayout->addWidget(m_dividers.at(i));
        }
        m_actionOrder = order;
    }
    for (const QUuid &id : std::as_const(order)) {
        ActionEditor *editor = m_actions.value(id);
        // The rule's name can change without any action changing, so it is handed on separately.
        editor->setRuleName(r.name);
        if (!created.contains(id))
            editor->refresh();
    }
}

void RuleEditor::refreshProblems(const AutomationRule &r)
{
    const QStringList problems = RuleChecks::problems(r);
    // Has to come before the early return: at the first refresh a rule without problems equals the
    // empty m_shownProblems, and the box would otherwise stay visible.
    m_problemsBox->setVisible(!problems.isEmpty());
    if (problems == m_shownProblems)
        return;
    m_shownProblems = problems;
    // takeAt() hands over the layout item, and deleting the item leaves its widget alive, so both
    // are deleted.
    while (QLayoutItem *item = m_problemsLayout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    const QColor orange = RuleStyle::orange();
    for (const QString &problem : problems) {
        auto *line = new QWidget(m_problemsBox);
        auto *layout = new QHBoxLayout(line);
        layout->setContentsMargins(0, 0, 0, 0);
        auto *icon = new QLabel(line);
        auto *text = RuleStyle::label(problem, TextStyle::Callout, line, orange);
        // The icon takes its height from the text beside it, so the label has to exist first. The
        // pixel ratio keeps it sharp on high-density screens.
        icon->setPixmap(Symbols::tinted(QStringLiteral("exclamationmark.triangle.fill"), orange,
                                        text->fontMetrics().height(), devicePixelRatioF()));
        layout->addWidget(icon, 0, Qt::AlignTop);
        layout->addWidget(text, 1);
        m_problemsLayout->addWidget(line);
    }
}

QList<ActionEditor *> RuleEditor::actionEditors() const
{
    QList<ActionEditor *> out;
    // m_actions is a hash without a useful order; m_actionOrder gives the order on screen.
    for (const QUuid &id : m_actionOrder)
        out.append(m_actions.value(id));
    return out;
}

int RuleEditor::dividerCount() const
{
    return int(m_dividers.size());
}
