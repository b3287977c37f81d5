#pragma once

#include "rules/automationrule.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <optional>

// An action of a matched rule, set aside at capture for the stored clip.
struct RulePending
{
    AutomationRule rule;
    RuleAction action;
};

// The snapshot of a clip that leaves the program through a Shortcut or a webhook; asynchronous work only
// ever sees this copy.
struct RuleClip
{
    QUuid id;
    QString text;
    QString kind;
    QString appName;
    QString title;
    bool isSensitive = false;
    QDateTime date;
    std::optional<QByteArray> imageData;
    QStringList fileNames;
};

// The result of a Shortcut or webhook run: success or failure, each with one sentence for the user.
struct RuleOutcome
{
    bool success = false;
    QString text;

    static RuleOutcome succeeded(QString text) { return {true, std::move(text)}; }
    static RuleOutcome failed(QString text) { return {false, std::move(text)}; }
    friend bool operator==(const RuleOutcome &, const RuleOutcome &) = default;
};
