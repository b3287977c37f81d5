/*
 * Turns automation rules into JSON and back. A rule holds one root group, groups hold conditions
 * and further groups, and the toJson and fromJson methods call each other down that tree through
 * two list templates. Reading goes through small typed readers that answer a fallback when a key
 * is missing or has another type, so one damaged scalar costs just that scalar. Lists are
 * stricter, since a single element of the wrong type empties the list it stands in.
 */
#include "rules/automationrule.h"

#include "model/uuidtext.h"

#include <optional>

namespace {

QString uuidJson(const QUuid &id)
{
    return uuidText(id);
}

// A missing, non-text or unparsable id is replaced with a fresh random one. Since equality
// compares ids, reading the same JSON twice then gives two values that are not equal.
QUuid readId(const QJsonObject &o)
{
    const QJsonValue v = o.value(QLatin1String("id"));
    if (v.isString()) {
        const QUuid id = QUuid::fromString(v.toString());
        if (!id.isNull())
            return id;
    }
    return QUuid::createUuid();
}

// A value of another type counts as missing: the number 5 under a text key gives the fallback, not
// "5".
QString readString(const QJsonObject &o, const char *key, const QString &fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isString() ? v.toString() : fallback;
}

bool readBool(const QJsonObject &o, const char *key, bool fallback)
{
    const QJsonValue v = o.value(QLatin1String(key));
    return v.isBool() ? v.toBool() : fallback;
}

// A list of strings is read as a whole: one element of another type gives the fallback.
QStringList readStrings(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isArray())
        return {};
    QStringList out;
    for (const QJsonValue &item : v.toArray()) {
        if (!item.isString())
            return {};
        out.append(item.toString());
    }
    return out;
}

// Whole JSON numbers only; anything beyond the 64-bit range counts as unreadable.
std::optional<qint64> readInteger(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    // A number stored as text, such as "60", is not converted and counts as unreadable.
    if (!v.isDouble())
        return std::nullopt;
    const double d = v.toDouble();
    if (d != double(qint64(d)) || d < -9.2e18 || d > 9.2e18)
        return std::nullopt;
    return qint64(d);
}

// Reads a list of rule parts through their own fromJson, which is how nested groups recurse.
// Damage inside an element is left to that element's reader: [{}, {}] gives two entries filled
// with defaults, while [{}, 3] gives an empty list.
template<typename T> QList<T> readObjects(const QJsonObject &o, const char *key)
{
    const QJsonValue v = o.value(QLatin1String(key));
    if (!v.isArray())
        return {};
    QList<T> out;
    for (const QJsonValue &item : v.toArray()) {
        if (!item.isObject())
            return {};
        out.append(T::fromJson(item.toObject()));
    }
    return out;
}

template<typename T> QJsonArray writeObjects(const QList<T> &list)
{
    QJsonArray out;
    for (const T &item : list)
        out.append(item.toJson());
    return out;
}

} // namespace

QJsonObject RuleCondition::toJson() const
{
    QJsonObject o;
    o.insert(QLatin1String("id"), uuidJson(id));
    o.insert(QLatin1String("field"), RuleFields::raw(field));
    o.insert(QLatin1String("op"), RuleOps::raw(op));
    o.insert(QLatin1String("value"), value);
    o.insert(QLatin1String("values"), QJsonArray::fromStringList(values));
    o.insert(QLatin1String("caseSensitive"), caseSensitive);
    return o;
}

RuleCondition RuleCondition::fromJson(const QJsonObject &o)
{
    RuleCondition c;
    c.id = readId(o);
    c.field = RuleFields::fromRaw(readString(o, "field", QString())).value_or(RuleField::Text);
    // The field has to be read first, because an unreadable op falls back to the first operator of
    // that field. The fallback is worked out even when the op reads well, so a field's operator
    // list must not be empty.
    c.op = RuleOps::fromRaw(readString(o, "op", QString())).value_or(RuleFields::operators(c.field).first());
    c.value = readString(o, "value", QString());
    c.values = readStrings(o, "values");
    c.caseSensitive = readBool(o, "caseSensitive", false);
    return c;
}

QJsonObject RuleGroup::toJson() const
{
    QJsonObject o;
    o.insert(QLatin1String("id"), uuidJson(id));
    o.insert(QLatin1String("matchAll"), matchAll);
    o.insert(QLatin1String("conditions"), writeObjects(conditions));
    o.insert(QLatin1String("groups"), writeObjects(groups));
    return o;
}

RuleGroup RuleGroup::fromJson(const QJsonObject &o)
{
    RuleGroup g;
    g.id = readId(o);
    g.matchAll = readBool(o, "matchAll", true);
    g.conditions = readObjects<RuleCondition>(o, "conditions");
    // The recursion follows the nesting of the JSON and ends at a group whose own list of groups
    // is empty or unreadable.
    g.groups = readObjects<RuleGroup>(o, "groups");
    return g;
}

// The other fields keep their defaults and the id is fresh, so the caller fills in just what the
// kind uses, as migrateAutoRule does with transformRef.
RuleAction RuleAction::ofKind(RuleActionKind kind)
{
    RuleAction a;
    a.kind = kind;
    return a;
}

// Writes the fields of all kinds, not just those the current kind uses, so values set for another
// kind survive a save and reload.
QJsonObject RuleAction::toJson() const
{
    QJsonObject o;
    o.insert(QLatin1String("id"), uuidJson(id));
    o.insert(QLatin1String("kind"), RuleActionKinds::raw(kind));
    o.insert(QLatin1String("transformRef"), transformRef);
    o.insert(QLatin1String("boardName"), boardName);
    o.insert(QLatin1String("typeToken"), typeToken);
    o.insert(QLatin1String("minutes"), minutes);
    o.insert(QLatin1String("shortcutName"), shortcutName);
    o.insert(QLatin1String("url"), url);
    o.insert(QLatin1String("method"), method);
    o.insert(QLatin1String("headerNames"), QJsonArray::fromStringList(headerNames));
    o.insert(QLatin1String("bodyTemplate"), bodyTemplate);
    return o;
}

RuleAction RuleAction::fromJson(const QJsonObject &o)
{
    RuleAction a;
    a.id = readId(o);
    a.kind = RuleActionKinds::fromRaw(readString(o, "kind", QString())).value_or(RuleActionKind::Transform);
    a.transformRef = readString(o, "transformRef", QStringLiteral("trim"));
    a.boardName = readString(o, "boardName", QString());
    a.typeToken = readString(o, "typeToken", QStringLiteral("text"));
    // A fraction or a text falls back to 60, but 0 and negative whole numbers are kept as stored;
    // RuleChecks::problems reports those.
    a.minutes = readInteger(o, "minutes").value_or(60);
    a.shortcutName = readString(o, "shortcutName", QString());
    a.url = readString(o, "url", QString());
    a.method = readString(o, "method", QStringLiteral("POST"));
    a.headerNames = readStrings(o, "headerNames");
    a.bodyTemplate = readString(o, "bodyTemplate", QString());
    return a;
}

bool AutomationRule::hasAction(RuleActionKind kind) const
{
    for (const RuleAction &a : actions) {
        if (a.kind == kind)
            return true;
    }
    return false;
}

QJsonObject AutomationRule::toJson() const
{
    QJsonObject o;
    o.insert(QLatin1String("id"), uuidJson(id));
    o.insert(QLatin1String("name"), name);
    o.insert(QLatin1String("enabled"), enabled);
    o.insert(QLatin1String("conditions"), conditions.toJson());
    o.insert(QLatin1String("actions"), writeObjects(actions));
    o.insert(QLatin1String("stopAfter"), stopAfter);
    return o;
}

AutomationRule AutomationRule::fromJson(const QJsonObject &o)
{
    AutomationRule r;
    r.id = readId(o);
    r.name = readString(o, "name", QStringLiteral("Rule"));
    r.enabled = readBool(o, "enabled", true);
    const QJsonValue root = o.value(QLatin1String("conditions"));
    // Without a readable object the rule keeps its default root, an empty group.
    if (root.isObject())
        r.conditions = RuleGroup::fromJson(root.toObject());
    r.actions = readObjects<RuleAction>(o, "actions");
    r.stopAfter = readBool(o, "stopAfter", false);
    return r;
}

// An unreadable list and an empty array give the same result, so the return value does not tell
// them apart.
QList<AutomationRule> AutomationRule::listFromJson(const QJsonArray &array)
{
    QList<AutomationRule> out;
    for (const QJsonValue &item : array) {
        if (!item.isObject())
            return {};
        out.append(fromJson(item.toObject()));
    }
    return out;
}

QJsonArray AutomationRule::listToJson(const QList<AutomationRule> &rules)
{
    return writeObjects(rules);
}
