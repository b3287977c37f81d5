#pragma once

#include "rules/automationrule.h"
#include "rules/ui/elementbinding.h"
#include "rules/ui/ruleeditenv.h"

#include <QHash>
#include <QWidget>

#include <functional>

class ConditionEditor;
class QComboBox;
class QToolButton;
class QVBoxLayout;

// One group of a rule's condition tree: all or any, its conditions, and its nested groups, each framed and
// edited one level deeper. Groups are offered down to two levels below the top group; deeper stored
// groups are still shown and edited. Every change is written through the group's binding at once.
class RuleGroupEditor : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kDeepestGroupAdder = 1;

    RuleGroupEditor(Binding<RuleGroup> group, int depth, const RuleEditEnv &env,
                    std::function<void()> onRemove, QWidget *parent = nullptr);
    ~RuleGroupEditor() override;

    void setEnv(const RuleEditEnv &env);
    // Shows the bound group again: rows of new ids are added, rows of ids that left are removed, every row
    // shows its element again; nothing else is rebuilt.
    void refresh();

    void addCondition();
    void addGroup();
    void removeCondition(const QUuid &id);
    void removeGroup(const QUuid &id);

    int depth() const { return m_depth; }
    QComboBox *matchPicker() const { return m_match; }
    QToolButton *removeGroupButton() const { return m_removeGroup; }
    QToolButton *addConditionButton() const { return m_addCondition; }
    QToolButton *addGroupButton() const { return m_addGroup; }
    QList<ConditionEditor *> conditionEditors() const;
    QList<RuleGroupEditor *> groupEditors() const;

private:
    Binding<QList<RuleCondition>> conditionsBinding() const;
    Binding<QList<RuleGroup>> groupsBinding() const;

    Binding<RuleGroup> m_group;
    int m_depth;
    RuleEditEnv m_env;
    std::function<void()> m_onRemove;

    QComboBox *m_match;
    QToolButton *m_removeGroup = nullptr;
    QVBoxLayout *m_conditionsLayout;
    QVBoxLayout *m_groupsLayout;
    QToolButton *m_addCondition;
    QToolButton *m_addGroup = nullptr;
    QList<QUuid> m_conditionOrder;
    QHash<QUuid, ConditionEditor *> m_conditions;
    QList<QUuid> m_groupOrder;
    // The framed row of each nested group, and the editor inside it.
    QHash<QUuid, QWidget *> m_groupFrames;
    QHash<QUuid, RuleGroupEditor *> m_groups;
};
