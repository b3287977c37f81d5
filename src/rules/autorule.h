#pragma once

#include "rules/automationrule.h"

#include <optional>

// The flat rule of earlier builds: limited to some apps, some kinds and a pattern, with one transform. Read
// strictly (all seven keys present and typed), converted once at start-up into an AutomationRule.
struct AutoRule
{
    QUuid id = QUuid::createUuid();
    QString name = QStringLiteral("New Rule");
    bool enabled = true;
    QStringList bundleIDs;
    QStringList kinds;
    QString pattern;
    QString transformRef = QStringLiteral("trim");

    QJsonObject toJson() const;
    static std::optional<AutoRule> fromJson(const QJsonObject &object);
    friend bool operator==(const AutoRule &, const AutoRule &) = default;
};

AutomationRule migrateAutoRule(const AutoRule &legacy);

// The settings store's conversion hook: the coded older rule in, the coded current rule out; an empty
// object when the older rule does not read (the store then converts none of the list).
QJsonObject migrateAutoRuleJson(const QJsonObject &legacy);
