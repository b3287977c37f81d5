#pragma once

#include "rules/automationrule.h"
#include "rules/ui/elementbinding.h"
#include "rules/ui/ruleeditenv.h"
#include "rules/ui/ruleeditservices.h"

#include <QDialog>
#include <QHash>
#include <QPointer>

#include <functional>
#include <optional>

class ActionEditor;
class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class RuleGroupEditor;
class RuleListStore;
class RuleTesterSection;

// The sheet in which one stored rule is edited: name, conditions, actions, the two switches, the problems
// to fix, the tester and "Delete Rule". There is no draft and no Cancel: every change is written into the
// stored rule list at once, and "Done" (Return, Esc) only closes the sheet. Changes of the list made
// elsewhere show in place; once the rule has left the list the sheet keeps showing its last known copy
// and stores nothing more.
class RuleEditor : public QDialog
{
    Q_OBJECT
public:
    RuleEditor(Binding<AutomationRule> rule, const RuleEditEnv &env, std::function<void()> onDelete,
               RuleListStore *store, const RuleEditServices &services, QWidget *parent = nullptr);
    ~RuleEditor() override;

    static constexpr int kMinimumWidth = 680;
    static constexpr int kMinimumHeight = 640;
    static constexpr int kIdealWidth = 720;
    static constexpr int kIdealHeight = 760;

    QUuid ruleId() const { return m_id; }
    AutomationRule rule() const { return m_rule.get(); }
    void setEnv(const RuleEditEnv &env);
    void refresh();

    void addAction(RuleActionKind kind);
    void removeAction(const QUuid &id);

    QLineEdit *nameField() const { return m_name; }
    RuleGroupEditor *groupEditor() const { return m_group; }
    QList<ActionEditor *> actionEditors() const;
    int dividerCount() const;
    QToolButton *addActionButton() const { return m_addAction; }
    QCheckBox *stopAfterSwitch() const { return m_stopAfter; }
    QCheckBox *enabledSwitch() const { return m_enabled; }
    QGroupBox *problemsSection() const { return m_problemsBox; }
    QStringList problemTexts() const { return m_shownProblems; }
    RuleTesterSection *tester() const { return m_tester; }
    QPushButton *deleteButton() const { return m_delete; }
    QPushButton *doneButton() const { return m_done; }

private:
    void nameTextChanged(const QString &text);
    void refreshActions(const AutomationRule &rule);
    void refreshProblems(const AutomationRule &rule);
    Binding<QList<RuleAction>> actionsBinding() const;

    Binding<AutomationRule> m_rule;
    QUuid m_id;
    RuleEditEnv m_env;
    std::function<void()> m_onDelete;
    QPointer<RuleListStore> m_store;
    RuleEditServices m_services;
    int m_refreshes = 0;

    std::optional<QString> m_originalName;
    QLineEdit *m_name;
    RuleGroupEditor *m_group;
    QVBoxLayout *m_actionsLayout;
    QList<QUuid> m_actionOrder;
    QHash<QUuid, ActionEditor *> m_actions;
    QList<QWidget *> m_dividers;
    QToolButton *m_addAction;
    QCheckBox *m_stopAfter;
    QCheckBox *m_enabled;
    QGroupBox *m_problemsBox;
    QVBoxLayout *m_problemsLayout;
    QStringList m_shownProblems;
    RuleTesterSection *m_tester;
    QPushButton *m_delete;
    QPushButton *m_done;
};
