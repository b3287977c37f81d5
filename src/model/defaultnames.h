#pragma once

#include <QList>
#include <QString>

#include <optional>

// Names the program writes itself are stored in English, so a record synced to a machine in another language
// still carries the same text, and are translated only when shown.
namespace DefaultNames {

enum class Known {
    Pinned,
    Favorites,
    Board,
    Code,
    NewSnippet,
    MyTransform,
    NewRule,
    Rule,
    ShareSheet,
    Shortcuts,
    UniversalClipboard,
    CleanTracking,
    DeleteScreenshots,
    DeleteSecrets,
    IgnoreApp,
    IgnoreLongText,
    CollectCode,
    SiteLinks,
    WebhookLinks,
};

QList<Known> allKnown();
QString rawValue(Known name);
QString title(Known name);
// Exact match with a stored text only.
std::optional<Known> knownFromRaw(const QString &raw);
// The raw match first, then the aliases ("Favourites").
std::optional<Known> known(const QString &name);
// The name with one trailing " copy" removed, but only for a known name followed by one or more " copy".
std::optional<QString> copyBase(const QString &name);
// The text to show for a stored name.
QString display(const QString &name);
// The stored name of a duplicate.
QString copyName(const QString &name);

} // namespace DefaultNames
