#pragma once

#include "rules/automationrule.h"
#include "rules/runnerrecords.h"
#include "rules/ui/elementbinding.h"
#include "rules/ui/ruleeditenv.h"
#include "rules/ui/ruleeditservices.h"

#include <QFuture>
#include <QWidget>

#include <functional>
#include <optional>

class DeleteAfterEditor;
class QComboBox;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class TransformRefPicker;
class WebhookSection;

// One action of a rule: the kind menu and remove button, then the controls and the explanation of the
// chosen kind. Every control writes into the bound action at once; a kind change writes the kind alone,
// so every other field (and every stored header value) survives a switch and back. Besides the action it
// keeps a little view state: the board field's text, the Shortcut names last listed and the result of
// the last test.
class ActionEditor : public QWidget
{
    Q_OBJECT
public:
    struct TestResult
    {
        bool ok = false;
        QString text;
    };

    ActionEditor(Binding<RuleAction> action, const QString &ruleName, const RuleEditEnv &env,
                 std::function<void()> onDelete, const RuleEditServices &services, QWidget *parent = nullptr);
    ~ActionEditor() override;

    void setEnv(const RuleEditEnv &env);
    // The stored name of the rule, used as the rule name of a test send.
    void setRuleName(const QString &name);
    const QString &ruleName() const { return m_ruleName; }
    void refresh();

    void setKind(RuleActionKind kind);
    void pickBoard(const QString &board);
    void runTest();

    // A fresh clip for every test: never a real clip of the user's.
    static RuleClip testClip(const QDateTime &now);

    const Binding<RuleAction> &action() const { return m_action; }
    const RuleEditServices &services() const { return m_services; }
    const std::optional<TestResult> &testResult() const { return m_testResult; }
    bool testing() const { return m_testing; }
    // Starts a test whose outcome becomes the result line; with sent, a success reads "Sent. …".
    void startTest(QFuture<RuleOutcome> outcome, bool sent);
    // Shows the test state on the result line of a row.
    void showTestResult(QLabel *line) const;

    QComboBox *kindPicker() const { return m_kind; }
    QToolButton *removeButton() const { return m_remove; }
    QLabel *explanation() const { return m_explanation; }
    TransformRefPicker *transformPicker() const { return m_transform; }
    QWidget *transformRow() const { return m_transformRow; }
    QLineEdit *boardField() const { return m_boardField; }
    QToolButton *boardMenuButton() const { return m_boardMenuButton; }
    QComboBox *typePicker() const { return m_typePicker; }
    DeleteAfterEditor *deleteAfterEditor() const { return m_deleteAfter; }
    QComboBox *shortcutPicker() const { return m_shortcutPicker; }
    QLineEdit *shortcutField() const { return m_shortcutField; }
    QPushButton *runTestButton() const { return m_runTest; }
    QLabel *runTestResult() const { return m_runTestResult; }
    WebhookSection *webhookSection() const { return m_webhook; }
    const QStringList &shortcutNames() const { return m_shortcutNames; }

Q_SIGNALS:
    // A test started or ended.
    void testStateChanged();
    // The Shortcut names were listed again.
    void shortcutNamesListed();

private:
    void appeared(RuleActionKind kind);
    void loadBoardText();
    void commitBoardText(const QString &text);
    void fillBoardMenu();
    void loadShortcutNames();
    void showShortcutRow(const RuleAction &action);
    void updateTestControls(const RuleAction &action);

    Binding<RuleAction> m_action;
    QString m_ruleName;
    RuleEditEnv m_env;
    std::function<void()> m_onDelete;
    RuleEditServices m_services;

    std::optional<TestResult> m_testResult;
    bool m_testing = false;
    QStringList m_shortcutNames;
    QStringList m_shownShortcutRows;
    int m_listing = 0;
    std::optional<QString> m_originalBoard;
    std::optional<RuleActionKind> m_shownKind;

    QComboBox *m_kind;
    QToolButton *m_remove;
    QWidget *m_transformRow;
    TransformRefPicker *m_transform;
    QWidget *m_boardRow;
    QLineEdit *m_boardField;
    QToolButton *m_boardMenuButton;
    QMenu *m_boardMenu;
    QWidget *m_typeRow;
    QComboBox *m_typePicker;
    DeleteAfterEditor *m_deleteAfter;
    QWidget *m_shortcutRow;
    QLabel *m_shortcutLabel;
    QComboBox *m_shortcutPicker;
    QLineEdit *m_shortcutField;
    QWidget *m_runTestRow;
    QPushButton *m_runTest;
    QLabel *m_runTestResult;
    WebhookSection *m_webhook;
    QLabel *m_explanation;
};
