#pragma once

#include "rules/rulekinds.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>
#include <QUuid>

// The rules as the user writes them down: plain values, compared field by field (ids included), stored as
// JSON inside the synced settings record. Reading is tolerant key by key so that every build reads what
// earlier ones wrote; writing always writes every key.

struct RuleCondition
{
    QUuid id = QUuid::createUuid();
    RuleField field = RuleField::Text;
    RuleOp op = RuleOp::Contains;
    QString value;
    QStringList values;
    bool caseSensitive = false;

    QJsonObject toJson() const;
    static RuleCondition fromJson(const QJsonObject &object);
    friend bool operator==(const RuleCondition &, const RuleCondition &) = default;
};

struct RuleGroup
{
    QUuid id = QUuid::createUuid();
    bool matchAll = true;
    QList<RuleCondition> conditions;
    QList<RuleGroup> groups;

    QJsonObject toJson() const;
    static RuleGroup fromJson(const QJsonObject &object);
    friend bool operator==(const RuleGroup &, const RuleGroup &) = default;
};

struct RuleAction
{
    QUuid id = QUuid::createUuid();
    RuleActionKind kind = RuleActionKind::Transform;
    QString transformRef = QStringLiteral("trim");
    QString boardName;
    QString typeToken = QStringLiteral("text");
    qint64 minutes = 60;
    QString shortcutName;
    QString url;
    QString method = QStringLiteral("POST");
    QStringList headerNames;
    QString bodyTemplate;

    static RuleAction ofKind(RuleActionKind kind);
    QJsonObject toJson() const;
    static RuleAction fromJson(const QJsonObject &object);
    friend bool operator==(const RuleAction &, const RuleAction &) = default;
};

struct AutomationRule
{
    QUuid id = QUuid::createUuid();
    QString name = QStringLiteral("New Rule");
    bool enabled = true;
    RuleGroup conditions;
    QList<RuleAction> actions;
    bool stopAfter = false;

    bool hasAction(RuleActionKind kind) const;
    QJsonObject toJson() const;
    static AutomationRule fromJson(const QJsonObject &object);
    friend bool operator==(const AutomationRule &, const AutomationRule &) = default;

    // The list of the synced record: one element that is not an object empties the whole list.
    static QList<AutomationRule> listFromJson(const QJsonArray &array);
    static QJsonArray listToJson(const QList<AutomationRule> &rules);
};
