#pragma once

#include "rules/automationrule.h"
#include "rules/ui/ruleeditenv.h"
#include "rules/ui/ruleeditor.h"
#include "rules/ui/ruleeditservices.h"

#include <QMenu>
#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QListView;
class QPushButton;
class QToolButton;
class QVBoxLayout;
class RuleEditSources;
class RuleListModel;
class RuleListStore;
class RuleListView;
class RuleLog;
class SettingsStore;

// The Automation Rules page: the user's rules in run order with their switches, the "New Rule" menu with
// a blank rule and the examples, the rule editor sheet, and the newest entries of the rule log. The page
// keeps no copy of the rules: every change is written into the synced settings record at once.
class RulesManagerView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kLogRows = 12;

    struct Services
    {
        SettingsStore *settings = nullptr;
        RuleLog *log = nullptr;
        RuleEditSources *sources = nullptr;
        RuleEditServices edit;

        static Services shared();
    };

    // On the application's shared services.
    explicit RulesManagerView(QWidget *parent = nullptr);
    explicit RulesManagerView(const Services &services, QWidget *parent = nullptr);
    ~RulesManagerView() override;

    void openEditor(const AutomationRule &rule);
    void addRule(const AutomationRule &rule);
    void addBlankRule();
    void duplicateRule(const AutomationRule &rule);
    void moveRule(const AutomationRule &rule, int offset);
    void deleteRules(const QList<QUuid> &ids);
    void deleteAtOffsets(const QList<int> &positions);
    void moveAtOffsets(const QList<int> &positions, int destination);
    void setRuleEnabled(const QUuid &id, bool enabled);
    void clearLog();
    RuleEditEnv editorEnv() const;

    std::optional<QUuid> editingID() const { return m_editingID; }
    RuleEditor *editor() const { return m_editor; }
    RuleListStore *store() const { return m_store; }
    RuleListView *ruleList() const { return m_list; }
    QLabel *emptyLine() const { return m_empty; }
    QToolButton *newRuleButton() const { return m_newRule; }
    QMenu *newRuleMenu() const { return m_newRuleMenu; }
    // The menu of a rule's row, as its context menu shows it.
    QMenu *rowMenu(int row);
    QLabel *logEmptyLine() const { return m_logEmpty; }
    QPushButton *clearLogButton() const { return m_clearLog; }
    // The log rows shown: title and message of each.
    QList<QPair<QString, QString>> logRows() const;

private:
    void setEditingID(std::optional<QUuid> id);
    void presentEditor();
    void closeEditor();
    void envChanged();
    void refreshLog();
    void showRowMenu(int row, const QPoint &at);

    Services m_services;
    RuleListStore *m_store;
    RuleListModel *m_model;
    RuleListView *m_list;
    QLabel *m_empty;
    QToolButton *m_newRule;
    QMenu *m_newRuleMenu;
    QLabel *m_logEmpty;
    QWidget *m_logRowsBox;
    QVBoxLayout *m_logRowsLayout;
    QPushButton *m_clearLog;
    QList<QPair<QString, QString>> m_logTexts;
    QPointer<QMenu> m_rowMenu;
    std::optional<QUuid> m_editingID;
    QPointer<RuleEditor> m_editor;
};
