#pragma once

#include "rules/automationrule.h"
#include "rules/ui/elementbinding.h"
#include "rules/ui/ruleeditenv.h"

#include <QWidget>

#include <functional>

class QComboBox;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QMenu;
class QToolButton;

// One condition of a rule: field, operator, the value editor that field and operator call for, the "Aa"
// switch, the remove button and the hint lines. Keeps nothing of its own: every control reads from and
// writes into the bound condition at once. Laid out on one line when that fits, else on two.
class ConditionEditor : public QWidget
{
    Q_OBJECT
public:
    ConditionEditor(Binding<RuleCondition> condition, const RuleEditEnv &env, std::function<void()> onDelete,
                    QWidget *parent = nullptr);
    ~ConditionEditor() override;

    void setEnv(const RuleEditEnv &env);
    // Shows the bound condition again, changing only what differs.
    void refresh();

    // The field change of the field picker: the operator is kept when the new field offers it, value and
    // values are cleared.
    void chooseField(RuleField field);
    void toggleValue(const QString &item, bool on);

    // The label of the type menu and of the app menu for a condition's values.
    static QString typeSummary(const QStringList &values);
    static QString appSummary(const QStringList &values, const QList<AppEntry> &apps);
    static QString menuSummary(const QStringList &names, const QString &placeholder);
    // The comma list's text: split at commas, each piece trimmed of spaces and tabs, empty pieces dropped.
    static QStringList parseList(const QString &text);

    bool isOneLine() const { return m_oneLine; }
    QComboBox *fieldPicker() const { return m_field; }
    QComboBox *operatorPicker() const { return m_op; }
    QLineEdit *textField() const { return m_text; }
    QLineEdit *numberField() const { return m_number; }
    QLineEdit *listField() const { return m_list; }
    QToolButton *caseButton() const { return m_case; }
    QToolButton *typeButton() const { return m_typeButton; }
    QToolButton *appButton() const { return m_appButton; }
    QToolButton *removeButton() const { return m_remove; }
    QLabel *patternHint() const { return m_patternHint; }
    QLabel *domainHint() const { return m_domainHint; }
    QLabel *pictureHint() const { return m_pictureHint; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillTypeMenu();
    void fillAppMenu();
    void updateLayoutMode();
    int oneLineWidth() const;
    bool patternIsInvalid(const QString &pattern);

    Binding<RuleCondition> m_condition;
    RuleEditEnv m_env;
    std::function<void()> m_onDelete;

    QComboBox *m_field;
    QComboBox *m_op;
    std::optional<RuleField> m_opsField;
    QWidget *m_value;
    QLineEdit *m_text;
    QToolButton *m_case;
    QLineEdit *m_number;
    QLineEdit *m_list;
    QToolButton *m_typeButton;
    QMenu *m_typeMenu;
    QToolButton *m_appButton;
    QMenu *m_appMenu;
    QToolButton *m_remove;
    QHBoxLayout *m_firstLine;
    QHBoxLayout *m_secondLine;
    bool m_oneLine = true;
    bool m_valueExpands = true;
    QLabel *m_patternHint;
    QLabel *m_domainHint;
    QLabel *m_pictureHint;
    QString m_checkedPattern;
    bool m_checkedPatternInvalid = false;
};
