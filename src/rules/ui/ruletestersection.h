#pragma once

#include "clips/analysis.h"
#include "rules/automationrule.h"
#include "rules/ruleengine.h"
#include "rules/ui/ruleeditenv.h"

#include <QGroupBox>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QVBoxLayout;

// "Try it": a sample text and a pretended source app, classified the way a new clip is and decided
// against the rule's conditions as it is being edited. Only evaluates: nothing is run, stored or sent.
class RuleTesterSection : public QGroupBox
{
    Q_OBJECT
public:
    static constexpr qsizetype kAnalysisCharacters = 50'000;
    // Samples up to this length are analysed as they are typed; longer ones off the main thread.
    static constexpr qsizetype kForegroundCharacters = 4'000;

    RuleTesterSection(const AutomationRule &rule, const RuleEditEnv &env, QWidget *parent = nullptr);
    ~RuleTesterSection() override;

    void setRule(const AutomationRule &rule);
    void setEnv(const RuleEditEnv &env);

    // The facts the sample gives the evaluation.
    static RuleContext context(const QString &sample, const QString &appName, const Analysis &analysis,
                               const QList<AppEntry> &apps);

    std::optional<Tri> verdict() const { return m_verdict; }
    // A long sample's analysis is under way; the verdict shown is the one before it.
    bool analysing() const { return m_analysing; }
    QPlainTextEdit *sampleField() const { return m_sample; }
    QLineEdit *appField() const { return m_app; }
    QLabel *verdictText() const { return m_verdictText; }
    QLabel *classification() const { return m_classification; }
    QStringList actionLines() const;

private:
    void update();
    // The verdict, the classification and the action lines of the sample as last analysed.
    void showResult();
    void fitSampleHeight();

    AutomationRule m_rule;
    RuleEditEnv m_env;
    QString m_analysedSample;
    Analysis m_analysis;
    int m_analysisRun = 0;
    bool m_analysing = false;
    std::optional<Tri> m_verdict;
    std::optional<bool> m_shownMatch;
    QPlainTextEdit *m_sample;
    QLineEdit *m_app;
    QWidget *m_result;
    QLabel *m_verdictIcon;
    QLabel *m_verdictText;
    QLabel *m_classification;
    QWidget *m_actions;
    QVBoxLayout *m_actionsLayout;
    QList<QWidget *> m_actionLines;
    QStringList m_shownActions;
    QStringList m_shownSymbols;
};
