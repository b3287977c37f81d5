#pragma once

#include "model/userscript.h"
#include "rules/automationrule.h"

#include <QHash>

#include <functional>

// The problems of a rule, each one sentence, and the one-line summaries that read a rule as a sentence.
// Advisory only: nothing here stops a rule from being stored or run.
namespace RuleChecks {

QStringList problems(const AutomationRule &rule);
void appendConditionProblems(const RuleGroup &group, QStringList &out);

QString conditionSummary(const RuleCondition &condition, const QHash<QString, QString> &appNames);
QString groupSummary(const RuleGroup &group, const QHash<QString, QString> &appNames, bool isRoot);
QString actionSummary(const RuleAction &action, const std::function<QString(const QString &)> &transformName);
QString ruleSummary(const AutomationRule &rule, const QHash<QString, QString> &appNames,
                    const QList<UserScript> &scripts);

QString lowercasedForSentence(const QString &label);
QString durationText(qint64 minutes);

// The name shown for a transform id; the same as ScriptRunner::displayName.
QString transformDisplayName(const QString &transformRef, const QList<UserScript> &scripts);

} // namespace RuleChecks
