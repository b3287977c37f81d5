/*
 * Two lookups for the rule editors: from bundle identifiers to app names, and from an action kind
 * to the name of its symbol.
 */
#include "rules/ui/ruleeditenv.h"

QHash<QString, QString> appNamesByBundleID(const QList<AppEntry> &apps)
{
    QHash<QString, QString> names;
    for (const AppEntry &app : apps) {
        if (app.bundleID.isEmpty() || names.contains(app.bundleID))
            continue;
        names.insert(app.bundleID, app.name);
    }
    return names;
}

namespace RuleActionKinds {

QString symbol(RuleActionKind kind)
{
    switch (kind) {
    case RuleActionKind::Ignore:
        return QStringLiteral("nosign");
    case RuleActionKind::Transform:
        return QStringLiteral("wand.and.stars");
    case RuleActionKind::AddToBoard:
        return QStringLiteral("pin.fill");
    case RuleActionKind::SetType:
        return QStringLiteral("tag.fill");
    case RuleActionKind::MarkSensitive:
        return QStringLiteral("eye.slash.fill");
    case RuleActionKind::DeleteAfter:
        return QStringLiteral("timer");
    case RuleActionKind::RunShortcut:
        return QStringLiteral("square.stack.3d.up.fill");
    case RuleActionKind::Webhook:
        return QStringLiteral("paperplane.fill");
    }
    // Reached only by a value outside the kinds above, such as a number cast to the enum. With no
    // default case in the switch, compilers can warn about a kind that has no symbol yet.
    return QStringLiteral("nosign");
}

} // namespace RuleActionKinds
