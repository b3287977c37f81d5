/*
 * Shows one group of conditions: how they combine, a row for each condition, and a framed editor
 * for each nested group. A nested group gets a RuleGroupEditor of its own, one level deeper, so
 * the widgets form the same tree as the data. An edit goes through m_group, and a nested group's
 * binding passes it up through the enclosing groups. The add and remove methods change only the
 * data; the rows follow when refresh() runs, which matches them to the stored elements by id and
 * works its way down the tree.
 */
#include "rules/ui/rulegroupeditor.h"

#include "rules/ui/conditioneditor.h"
#include "rules/ui/rulestyle.h"
#include "style/symbols.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QSet>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// The frame that shows a group's nesting: a faint rounded fill of the text colour behind it.
class GroupFrame : public QWidget
{
public:
    explicit GroupFrame(QWidget *parent)
        : QWidget(parent)
    {
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(10, 10, 10, 10);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Read from the palette at each paint, so the tint follows a change of colour scheme.
        QColor fill = palette().color(QPalette::WindowText);
        fill.setAlphaF(0.05);
        QPainterPath path;
        path.addRoundedRect(QRectF(rect()), 10, 10);
        painter.fillPath(path, fill);
    }
};

RuleCondition freshCondition()
{
    return RuleCondition{};
}

// Removes the widgets of ids that left, in a later turn: the one being removed may be the one whose
// button is being handled right now.
template<typename W> void dropRows(QHash<QUuid, W *> &rows, const QSet<QUuid> &keep)
{
    for (auto it = rows.begin(); it != rows.end();) {
        if (keep.contains(it.key())) {
            ++it;
            continue;
        }
        it.value()->hide();
        it.value()->deleteLater();
        it = rows.erase(it);
    }
}

// The ids in order of first appearance: A, B, A gives A, B. The row hashes hold one widget per id,
// so a repeated id must not ask for a second place in the layout.
template<typename T> QList<QUuid> distinctIds(const QList<T> &elements)
{
    QList<QUuid> ids;
    QSet<QUuid> seen;
    for (const T &element : elements) {
        if (!seen.contains(element.id)) {
            seen.insert(element.id);
            ids.append(element.id);
        }
    }
    return ids;
}

} // namespace

RuleGroupEditor::RuleGroupEditor(Binding<RuleGroup> group, int depth, const RuleEditEnv &env,
                                 std::function<void()> onRemove, QWidget *parent)
    : QWidget(parent)
    , m_group(std::move(group))
    , m_depth(depth)
    , m_env(env)
    , m_onRemove(std::move(onRemove))
{
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(10);

    auto *header = new QHBoxLayout;
    m_match = new QComboBox(this);
    m_match->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_match->setAccessibleName(tr("Match"));
    m_match->addItem(tr("All of these match (AND)"), true);
    m_match->addItem(tr("Any of these matches (OR)"), false);
    // activated comes only from the user's choice, so the setCurrentIndex() in refresh() does not
    // write.
    connect(m_match, &QComboBox::activated, this, [this]() {
        const bool all = m_match->currentData().toBool();
        m_group.modify([all](RuleGroup &g) { g.matchAll = all; });
    });
    header->addWidget(m_match);
    header->addStretch(1);
    // Without a callback there is nothing that could remove this group, so no button is made.
    if (m_onRemove) {
        m_removeGroup = new QToolButton(this);
        m_removeGroup->setAutoRaise(true);
        m_removeGroup->setIcon(Symbols::icon(QStringLiteral("trash"), RuleStyle::red()));
        m_removeGroup->setToolTip(tr("Remove group"));
        m_removeGroup->setAccessibleName(tr("Remove group"));
        connect(m_removeGroup, &QToolButton::clicked, this, [this]() { m_onRemove(); });
        header->addWidget(m_removeGroup);
    }
    column->addLayout(header);

    m_conditionsLayout = new QVBoxLayout;
    m_conditionsLayout->setSpacing(10);
    column->addLayout(m_conditionsLayout);
    m_groupsLayout = new QVBoxLayout;
    m_groupsLayout->setSpacing(10);
    column->addLayout(m_groupsLayout);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(14);
    m_addCondition = RuleStyle::borderlessButton(tr("Add condition"), QStringLiteral("plus.circle.fill"),
                                                 this);
    connect(m_addCondition, &QToolButton::clicked, this, &RuleGroupEditor::addCondition);
    buttons->addWidget(m_addCondition);
    // Depth counts from 0 at the top. A group at the limit can still add one, so groups added here
    // end at most one level below kDeepestGroupAdder; stored groups that lie deeper are shown all
    // the same.
    if (m_depth <= kDeepestGroupAdder) {
        m_addGroup = RuleStyle::borderlessButton(tr("Add group"), QStringLiteral("square.on.square"), this);
        connect(m_addGroup, &QToolButton::clicked, this, &RuleGroupEditor::addGroup);
        buttons->addWidget(m_addGroup);
    }
    buttons->addStretch(1);
    column->addLayout(buttons);

    // Nested editors are made in here and run their own constructors, so the whole tree exists
    // when the top constructor returns.
    refresh();
}

RuleGroupEditor::~RuleGroupEditor() = default;

Binding<QList<RuleCondition>> RuleGroupEditor::conditionsBinding() const
{
    return memberBinding(m_group, &RuleGroup::conditions);
}

Binding<QList<RuleGroup>> RuleGroupEditor::groupsBinding() const
{
    return memberBinding(m_group, &RuleGroup::groups);
}

void RuleGroupEditor::setEnv(const RuleEditEnv &env)
{
    if (m_env == env)
        return;
    // Also kept for the rows that refresh() makes later.
    m_env = env;
    for (ConditionEditor *editor : std::as_const(m_conditions))
        editor->setEnv(env);
    for (RuleGroupEditor *editor : std::as_const(m_groups))
        editor->setEnv(env);
}

void RuleGroupEditor::refresh()
{
    // One copy serves the whole pass, so conditions and groups are matched against the same state.
    const RuleGroup group = m_group.get();
    const int match = group.matchAll ? 0 : 1;
    if (m_match->currentIndex() != match) {
        const QSignalBlocker blocker(m_match);
        m_match->setCurrentIndex(match);
    }

    // Rows made now already show their element.
    QSet<QUuid> created;
    const QList<QUuid> conditionIds = distinctIds(group.conditions);
    dropRows(m_conditions, QSet<QUuid>(conditionIds.cbegin(), conditionIds.cend()));
    for (const RuleCondition &condition : group.conditions) {
        if (m_conditions.contains(condition.id))
            continue;
        const QUuid id = condition.id;
        // The row is bound by id, so it keeps to its condition when others are added or removed
        // before it. Its remove button calls back into this editor, which owns the list.
        auto *editor = new ConditionEditor(
            elementBinding(conditionsBinding(), id, lastKnown(condition)), m_env,
            [this, id]() { removeCondition(id); }, this);
        m_conditions.insert(id, editor);
        created.insert(id);
    }
    // Only the order of ids counts here. Changing a condition's content leaves the layout alone,
    // and going from A, B to B, A moves the same two widgets.
    if (conditionIds != m_conditionOrder) {
        for (const QUuid &id : conditionIds)
            m_conditionsLayout->removeWidget(m_conditions.value(id));
        for (const QUuid &id : conditionIds)
            m_conditionsLayout->addWidget(m_conditions.value(id));
        m_conditionOrder = conditionIds;
    }
    for (const QUuid &id : conditionIds) {
        if (!created.contains(id))
            m_conditions.value(id)->refresh();
    }

    const QList<QUuid> groupIds = distinctIds(group.groups);
    const QSet<QUuid> keepGroups(groupIds.cbegin(), groupIds.cend());
    dropRows(m_groupFrames, keepGroups);
    // The editors are children of the frames dropped above and are deleted with them, so only the
    // entries are erased here.
    for (auto it = m_groups.begin(); it != m_groups.end();)
        it = keepGroups.contains(it.key()) ? std::next(it) : m_groups.erase(it);
    for (const RuleGroup &nested : group.groups) {
        if (m_groups.contains(nested.id))
            continue;
        const QUuid id = nested.id;
        auto *frame = new GroupFrame(this);
        // The nested editor's remove button calls removeGroup() of the enclosing one, because a
        // group is an element of its parent's list.
        auto *editor = new RuleGroupEditor(
            elementBinding(groupsBinding(), id, lastKnown(nested)), m_depth + 1, m_env,
            [this, id]() { removeGroup(id); }, frame);
        frame->layout()->addWidget(editor);
        m_groupFrames.insert(id, frame);
        m_groups.insert(id, editor);
        created.insert(id);
    }
    if (groupIds != m_groupOrder) {
        for (const QUuid &id : groupIds)
            m_groupsLayout->removeWidget(m_groupFrames.value(id));
        for (const QUuid &id : groupIds)
            m_groupsLayout->addWidget(m_groupFrames.value(id));
        m_groupOrder = groupIds;
    }
    // Carries the refresh down: each nested editor reads its own group and does the same for its
    // rows.
    for (const QUuid &id : groupIds) {
        if (!created.contains(id))
            m_groups.value(id)->refresh();
    }
}

void RuleGroupEditor::addCondition()
{
    m_group.modify([](RuleGroup &g) { g.conditions.append(freshCondition()); });
}

void RuleGroupEditor::addGroup()
{
    m_group.modify([](RuleGroup &g) {
        RuleGroup nested;
        // Starts with the opposite match, since a nested group with the same one would change
        // nothing: A AND (B AND C) equals A AND B AND C. Inside an AND group the new one is
        // therefore OR.
        nested.matchAll = !g.matchAll;
        // One condition to begin with, so the new group is not empty.
        nested.conditions = {freshCondition()};
        g.groups.append(nested);
    });
}

void RuleGroupEditor::removeCondition(const QUuid &id)
{
    m_group.modify(
        [&id](RuleGroup &g) { g.conditions.removeIf([&id](const RuleCondition &c) { return c.id == id; }); });
}

void RuleGroupEditor::removeGroup(const QUuid &id)
{
    // The nested group goes with everything inside it, as its conditions and groups are part of
    // its value.
    m_group.modify(
        [&id](RuleGroup &g) { g.groups.removeIf([&id](const RuleGroup &n) { return n.id == id; }); });
}

QList<ConditionEditor *> RuleGroupEditor::conditionEditors() const
{
    QList<ConditionEditor *> out;
    // Follows the order on screen, which the hash does not keep.
    for (const QUuid &id : m_conditionOrder)
        out.append(m_conditions.value(id));
    return out;
}

QList<RuleGroupEditor *> RuleGroupEditor::groupEditors() const
{
    QList<RuleGroupEditor *> out;
    for (const QUuid &id : m_groupOrder)
        out.append(m_groups.value(id));
    return out;
}
