#pragma once

#include "library/appentry.h"
#include "model/userscript.h"
#include "rules/rulekinds.h"

#include <QHash>
#include <QList>
#include <QStringList>

// What every editor of a rule may look up, handed down from the rules page unchanged: the apps the
// library has seen, the user's transforms and the names of the boards as stored.
struct RuleEditEnv
{
    QList<AppEntry> apps;
    QList<UserScript> scripts;
    QStringList boards;

    friend bool operator==(const RuleEditEnv &, const RuleEditEnv &) = default;
};

// Bundle identifier → app name; entries without an identifier add nothing and the first name of an
// identifier wins.
QHash<QString, QString> appNamesByBundleID(const QList<AppEntry> &apps);

namespace RuleActionKinds {
// The symbol shown with a kind wherever kinds are listed.
QString symbol(RuleActionKind kind);
} // namespace RuleActionKinds
