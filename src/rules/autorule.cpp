/*
 * Reads the flat older rule and rewrites it as an AutomationRule. JSON passes through
 * AutoRule::fromJson, which accepts a rule whole or not at all; migrateAutoRule then builds a
 * condition for each limit that is set, plus one transform action, and toJson codes the result.
 * The rule's id is carried over, while its conditions and action get fresh ids.
 */
#include "rules/autorule.h"

#include "model/uuidtext.h"

namespace {

// Keeps unreadable apart from empty: [] gives an empty list, which means no limit, while a missing
// key or ["a", 3] gives nothing and makes fromJson refuse the rule.
std::optional<QStringList> strictStrings(const QJsonValue &v)
{
    if (!v.isArray())
        return std::nullopt;
    QStringList out;
    for (const QJsonValue &item : v.toArray()) {
        if (!item.isString())
            return std::nullopt;
        out.append(item.toString());
    }
    return out;
}

} // namespace

QJsonObject AutoRule::toJson() const
{
    QJsonObject o;
    o.insert(QLatin1String("id"), uuidText(id));
    o.insert(QLatin1String("name"), name);
    o.insert(QLatin1String("enabled"), enabled);
    o.insert(QLatin1String("bundleIDs"), QJsonArray::fromStringList(bundleIDs));
    o.insert(QLatin1String("kinds"), QJsonArray::fromStringList(kinds));
    o.insert(QLatin1String("pattern"), pattern);
    o.insert(QLatin1String("transformRef"), transformRef);
    return o;
}

std::optional<AutoRule> AutoRule::fromJson(const QJsonObject &o)
{
    const QJsonValue id = o.value(QLatin1String("id"));
    const QJsonValue name = o.value(QLatin1String("name"));
    const QJsonValue enabled = o.value(QLatin1String("enabled"));
    const QJsonValue pattern = o.value(QLatin1String("pattern"));
    const QJsonValue transformRef = o.value(QLatin1String("transformRef"));
    const auto bundleIDs = strictStrings(o.value(QLatin1String("bundleIDs")));
    const auto kinds = strictStrings(o.value(QLatin1String("kinds")));
    if (!id.isString() || !name.isString() || !enabled.isBool() || !pattern.isString() ||
        !transformRef.isString() || !bundleIDs || !kinds) {
        return std::nullopt;
    }
    AutoRule r;
    r.id = QUuid::fromString(id.toString());
    // Text that is not a UUID parses to the null id; such a rule is refused instead of getting a
    // new id.
    if (r.id.isNull())
        return std::nullopt;
    r.name = name.toString();
    r.enabled = enabled.toBool();
    r.bundleIDs = *bundleIDs;
    r.kinds = *kinds;
    r.pattern = pattern.toString();
    r.transformRef = transformRef.toString();
    return r;
}

AutomationRule migrateAutoRule(const AutoRule &legacy)
{
    AutomationRule rule;
    rule.id = legacy.id;
    rule.name = legacy.name;
    rule.enabled = legacy.enabled;
    rule.stopAfter = false;
    // An empty list adds no condition. An IsOneOf condition without values would answer No, and
    // with the group's default matchAll the rule could then match nothing.
    if (!legacy.bundleIDs.isEmpty()) {
        RuleCondition c;
        c.field = RuleField::App;
        c.op = RuleOp::IsOneOf;
        c.values = legacy.bundleIDs;
        rule.conditions.conditions.append(c);
    }
    if (!legacy.kinds.isEmpty()) {
        QStringList kinds;
        for (const QString &kind : legacy.kinds) {
            // The Text type in RuleEngine covers both kinds, so ["richText", "text", "image"]
            // becomes ["text", "image"] without a duplicate.
            const QString k = kind == QLatin1String("richText") ? QStringLiteral("text") : kind;
            if (!kinds.contains(k))
                kinds.append(k);
        }
        RuleCondition c;
        c.field = RuleField::Type;
        c.op = RuleOp::IsOneOf;
        c.values = kinds;
        rule.conditions.conditions.append(c);
    }
    if (!legacy.pattern.isEmpty()) {
        RuleCondition c;
        c.field = RuleField::Text;
        c.op = RuleOp::MatchesRegex;
        c.value = legacy.pattern;
        // Keeps the pattern as written; otherwise the engine would put (?i) in front of it.
        c.caseSensitive = true;
        rule.conditions.conditions.append(c);
    }
    RuleAction transform = RuleAction::ofKind(RuleActionKind::Transform);
    transform.transformRef = legacy.transformRef;
    rule.actions.append(transform);
    return rule;
}

QJsonObject migrateAutoRuleJson(const QJsonObject &legacy)
{
    const auto decoded = AutoRule::fromJson(legacy);
    if (!decoded)
        return {};
    return migrateAutoRule(*decoded).toJson();
}
