/*
 * Keeps a fixed table of example rules and turns each row into a menu entry that can build its
 * rule on demand. A row holds one condition, one action kind and an optional function that fills
 * in that action's settings. all() walks the table once and gives each entry a closure with its
 * own copy of the row, so the temporary table may go away. Calling the closure runs build(), which
 * assembles the rule from that copy.
 */
#include "rules/ui/ruletemplates.h"

#include "model/defaultnames.h"

namespace {

using DefaultNames::Known;

// Operators that take one operand read value and list operators read values; the unused one stays
// empty, and IsTrue uses neither. An empty settings means the action kind needs nothing filled in
// here.
struct Example
{
    Known name;
    RuleField field;
    RuleOp op;
    QString value;
    QStringList values;
    RuleActionKind kind;
    std::function<void(RuleAction &)> settings;
};

AutomationRule build(const Example &e)
{
    AutomationRule rule;
    rule.name = DefaultNames::rawValue(e.name);
    RuleCondition condition;
    condition.field = e.field;
    condition.op = e.op;
    condition.value = e.value;
    condition.values = e.values;
    rule.conditions.conditions = {condition};
    RuleAction action = RuleAction::ofKind(e.kind);
    // Rows such as IgnoreLongText carry no function, and calling an empty std::function throws.
    // The settings must also run before the action is copied into the rule below.
    if (e.settings)
        e.settings(action);
    rule.actions = {action};
    return rule;
}

QList<Example> examples()
{
    const QStringList link{QStringLiteral("link")};
    return {
        {Known::CleanTracking,
         RuleField::Type,
         RuleOp::IsOneOf,
         {},
         link,
         RuleActionKind::Transform,
         [](RuleAction &a) {
             a.transformRef = QStringLiteral("strip-tracking");
         }},
        {Known::DeleteScreenshots,
         RuleField::Type,
         RuleOp::IsOneOf,
         {},
         {QStringLiteral("screenshot")},
         RuleActionKind::DeleteAfter,
         [](RuleAction &a) {
             // Minutes: 24 × 60 = 1440, so one day.
             a.minutes = 1440;
         }},
        {Known::DeleteSecrets,
         RuleField::Sensitive,
         RuleOp::IsTrue,
         {},
         {},
         RuleActionKind::DeleteAfter,
         [](RuleAction &a) {
             a.minutes = 5;
         }},
        {Known::IgnoreApp, RuleField::App, RuleOp::IsOneOf, {}, {}, RuleActionKind::Ignore, {}},
        {Known::IgnoreLongText,
         RuleField::Length,
         RuleOp::GreaterThan,
         QStringLiteral("100000"),
         {},
         RuleActionKind::Ignore,
         {}},
        {Known::CollectCode,
         RuleField::Type,
         RuleOp::IsOneOf,
         {},
         {QStringLiteral("code")},
         RuleActionKind::AddToBoard,
         [](RuleAction &a) {
             // The raw name is used, as for rule.name, so the board's name does not follow the
             // interface language.
             a.boardName = DefaultNames::rawValue(Known::Code);
         }},
        {Known::SiteLinks,
         RuleField::Domain,
         RuleOp::MatchesDomain,
         QStringLiteral("github.com"),
         {},
         RuleActionKind::AddToBoard,
         [](RuleAction &a) {
             a.boardName = QStringLiteral("GitHub");
         }},
        {Known::WebhookLinks, RuleField::Type, RuleOp::IsOneOf, {}, link, RuleActionKind::Webhook, {}},
    };
}

} // namespace

namespace RuleTemplates {

const QList<Template> &all()
{
    // The static list is filled on the first call only, so the returned reference stays valid and
    // its titles stay as first looked up.
    static const QList<Template> templates = [] {
        QList<Template> out;
        for (const Example &e : examples())
            out.append(Template{DefaultNames::title(e.name), [e]() {
                                    // Runs at each make() call, not while the list is being
                                    // filled, so no two calls share a rule object.
                                    return build(e);
                                }});
        return out;
    }();
    return templates;
}

} // namespace RuleTemplates
