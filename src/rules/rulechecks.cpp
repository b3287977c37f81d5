/*
 * Finds what is incomplete in a rule and phrases rules as readable sentences. Both tasks walk the
 * same tree of nested groups: problems collects messages into one flat list, while the summary
 * functions build text from single conditions up to the whole rule. Whether a condition's typed
 * value or its chosen values count is decided by one helper for both, and it has to agree with
 * what RuleEngine reads.
 */
#include "rules/rulechecks.h"

#include "clips/icuregex.h"
#include "model/defaultnames.h"
#include "rules/rulenumber.h"
#include "rules/webhooktext.h"
#include "transforms/scriptrunner.h"

#include <QCoreApplication>
#include <QLocale>
#include <QUrl>

namespace {

// Free functions have no class to take a translation context from, so the name is fixed here;
// changing it would cut the texts off from their translations. An n of -1 means no plural form.
QString tr(const char *text, const char *disambiguation = nullptr, int n = -1)
{
    return QCoreApplication::translate("RuleChecks", text, disambiguation, n);
}

// The fields RuleEngine decides through compareNumber; a new numeric field has to be added in both
// places.
bool isNumberField(RuleField f)
{
    return f == RuleField::Length || f == RuleField::ImageWidth || f == RuleField::ImageHeight ||
        f == RuleField::SizeKB || f == RuleField::FileCount;
}

// App uses the list except for Contains and NotContains, which search for the typed value, as in
// evaluateApp.
bool usesValues(const RuleCondition &c)
{
    return c.field == RuleField::Type || c.field == RuleField::FileExtension ||
        (c.field == RuleField::App && c.op != RuleOp::Contains && c.op != RuleOp::NotContains);
}

} // namespace

namespace RuleChecks {

QStringList problems(const AutomationRule &rule)
{
    QStringList out;
    if (rule.actions.isEmpty())
        out.append(tr("Add at least one action."));
    appendConditionProblems(rule.conditions, out);
    for (const RuleAction &a : rule.actions) {
        switch (a.kind) {
        case RuleActionKind::AddToBoard:
            // A name of spaces and tabs alone counts as missing.
            if (RuleNumber::trimSpacesAndTabs(a.boardName).isEmpty())
                out.append(tr("Add to a board: enter the board's name."));
            break;
        case RuleActionKind::DeleteAfter:
            if (a.minutes <= 0)
                out.append(tr("Delete after: choose at least 1 minute."));
            break;
        case RuleActionKind::RunShortcut:
            if (RuleNumber::trimSpacesAndTabs(a.shortcutName).isEmpty())
                out.append(tr("Run a Shortcut: choose the Shortcut."));
            break;
        case RuleActionKind::Webhook:
            if (const auto problem = WebhookText::validateURL(a.url))
                out.append(tr("Webhook: %1").arg(*problem));
            break;
        default:
            break;
        }
    }
    return out;
}

// Adds to out without clearing it, so nested groups append to the same list after their parent's
// own conditions.
void appendConditionProblems(const RuleGroup &group, QStringList &out)
{
    for (const RuleCondition &c : group.conditions) {
        const QString fieldLabel = RuleFields::label(c.field);
        const QString opLabel = RuleOps::label(c.op);
        // Sensitive is left out of the value check below because the engine decides it by the
        // operator alone.
        if (RuleOps::needsValue(c.op)) {
            if (usesValues(c)) {
                if (c.values.isEmpty())
                    out.append(tr("%1: choose at least one.").arg(fieldLabel));
            } else if (c.field != RuleField::Sensitive) {
                if (RuleNumber::trimSpacesAndTabs(c.value).isEmpty())
                    out.append(tr("%1 %2: enter a value.", "field, comparison").arg(fieldLabel, opLabel));
            }
        }
        // Skipped for an empty pattern, which is a missing value and not a malformed one. The
        // pattern is compiled just for this test, outside the engine's cache.
        if (c.op == RuleOp::MatchesRegex && !c.value.isEmpty() && !IcuRegex(c.value).isValid())
            out.append(tr("The pattern “%1” is not a valid regular expression.").arg(c.value));
        if (isNumberField(c.field) && RuleOps::needsValue(c.op) && !c.value.isEmpty() &&
            !RuleNumber::parse(c.value))
            out.append(tr("%1: enter a number.").arg(fieldLabel));
    }
    for (const RuleGroup &g : group.groups)
        appendConditionProblems(g, out);
}

QString conditionSummary(const RuleCondition &c, const QHash<QString, QString> &appNames)
{
    const QString fieldLabel = RuleFields::label(c.field);
    const QString f = c.field == RuleField::Text ? lowercasedForSentence(fieldLabel) : fieldLabel;
    const QString o = RuleOps::label(c.op);
    if (!RuleOps::needsValue(c.op))
        return tr("%1 %2", "condition: field, comparison").arg(f, o);
    if (usesValues(c)) {
        QStringList items;
        for (const QString &item : c.values) {
            if (c.field == RuleField::Type) {
                const auto type = RuleTypes::fromRaw(item);
                items.append(type ? lowercasedForSentence(RuleTypes::label(*type)) : item);
            } else if (c.field == RuleField::App) {
                // An app without an entry in appNames is shown by its stored id.
                items.append(appNames.value(item, item));
            } else {
                items.append(item);
            }
        }
        // Joined step by step through a translated text, so a language can choose its own
        // separator: "a" grows to "a, b" and then to "a, b, c".
        QString list = items.isEmpty() ? QString() : items.first();
        for (qsizetype i = 1; i < items.size(); ++i)
            list = tr("%1, %2", "list of chosen values").arg(list, items.at(i));
        return tr("%1 %2 %3", "condition: field, comparison, chosen values").arg(f, o, list);
    }
    return tr("%1 %2 “%3”", "condition: field, comparison, typed value").arg(f, o, c.value);
}

// Subgroups are put in brackets so that mixed joins stay clear: a root with matchAll and a
// subgroup without it read as "A and (B or C)". isRoot changes just the wording for a group
// without parts.
QString groupSummary(const RuleGroup &group, const QHash<QString, QString> &appNames, bool isRoot)
{
    QStringList parts;
    for (const RuleCondition &c : group.conditions)
        parts.append(conditionSummary(c, appNames));
    for (const RuleGroup &g : group.groups)
        parts.append(QLatin1Char('(') + groupSummary(g, appNames, false) + QLatin1Char(')'));
    if (parts.isEmpty())
        return isRoot ? tr("Every clip") : tr("anything");
    QString out = parts.first();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        // Both texts go in with one arg call. With chained calls, a %1 that the user typed into a
        // condition, already part of out, would be replaced by the next part.
        out = group.matchAll ? tr("%1 and %2").arg(out, parts.at(i)) : tr("%1 or %2").arg(out, parts.at(i));
    }
    return out;
}

QString actionSummary(const RuleAction &a, const std::function<QString(const QString &)> &transformName)
{
    switch (a.kind) {
    case RuleActionKind::Ignore:
        return tr("don't save it");
    case RuleActionKind::Transform:
        return tr("change the text: %1").arg(transformName ? transformName(a.transformRef) : a.transformRef);
    case RuleActionKind::AddToBoard:
        return tr("add to board “%1”").arg(DefaultNames::display(a.boardName));
    case RuleActionKind::SetType: {
        const auto type = RuleTypes::fromRaw(a.typeToken);
        return tr("set type to %1").arg(type ? lowercasedForSentence(RuleTypes::label(*type)) : a.typeToken);
    }
    case RuleActionKind::MarkSensitive:
        return tr("mark as sensitive");
    case RuleActionKind::DeleteAfter:
        return tr("delete after %1").arg(durationText(a.minutes));
    case RuleActionKind::RunShortcut:
        return tr("run Shortcut “%1”").arg(a.shortcutName);
    case RuleActionKind::Webhook: {
        const QUrl url(a.url);
        // Shows just the host, which keeps the path and query out of the summary; a URL that does
        // not parse shows as nothing.
        return tr("call webhook %1").arg(url.isValid() ? url.host() : QString());
    }
    }
    // The switch has no default, so a kind without a case ends here with an empty text.
    return QString();
}

QString ruleSummary(const AutomationRule &rule, const QHash<QString, QString> &appNames,
                    const QList<UserScript> &scripts)
{
    QString actions;
    if (rule.actions.isEmpty()) {
        actions = tr("no actions yet");
    } else {
        auto name = [&scripts](const QString &ref) {
            return transformDisplayName(ref, scripts);
        };
        actions = actionSummary(rule.actions.first(), name);
        for (qsizetype i = 1; i < rule.actions.size(); ++i)
            actions = tr("%1, then %2").arg(actions, actionSummary(rule.actions.at(i), name));
    }
    return tr("If %1: %2").arg(groupSummary(rule.conditions, appNames, true), actions);
}

QString lowercasedForSentence(const QString &label)
{
    // The chosen language decides, not the desktop's: QLocale() is set from the app's language at start.
    const QLocale locale;
    // German nouns keep their capital inside a sentence.
    if (locale.language() == QLocale::German)
        return label;
    return locale.toLower(label);
}

QString durationText(qint64 m)
{
    // Tries the largest unit first and takes it when it divides evenly: 2880 gives 2 days, 1500
    // gives 25 hours, and 90 stays 90 minutes.
    if (m % 1440 == 0)
        return tr("%Ln days", nullptr, int(m / 1440));
    if (m % 60 == 0)
        return tr("%Ln hours", nullptr, int(m / 60));
    return tr("%Ln minutes", nullptr, int(m));
}

QString transformDisplayName(const QString &ref, const QList<UserScript> &scripts)
{
    return ScriptRunner::displayName(ref, scripts);
}

} // namespace RuleChecks
