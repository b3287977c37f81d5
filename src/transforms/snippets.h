#pragma once

#include <QHash>
#include <QHashFunctions>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>

class Clock;

// The fields of a snippet text and its expansion. A placeholder is "{{name}}" or "{{name:default}}", read
// with the rules of the pattern \{\{\s*([^{}:]+?)\s*(?::([^{}]*))?\}\} in ICU syntax, where \s is Unicode
// white space (line breaks and no-break spaces too): white space around the name is not part of it, white
// space inside it is, and the default is everything after the first colon. Anything else is plain text.
// One pass over the text, main thread.

// One field the user is asked for; identified by its name as written, case-sensitive.
struct SnippetField
{
    QString name;
    // From the field's first placeholder; empty when that one has none.
    QString defaultValue;

    bool operator==(const SnippetField &other) const = default;
};

inline size_t qHash(const SnippetField &field, size_t seed = 0)
{
    return qHashMulti(seed, field.name, field.defaultValue);
}

// One placeholder found in a text; positions in UTF-16 units.
struct SnippetPlaceholder
{
    qsizetype start = 0;
    qsizetype end = 0;
    QStringView name;
    // Empty both when there is no colon and when nothing follows it.
    QStringView defaultValue;
};

// Calls visit for every placeholder, left to right, never overlapping. The text must outlive the call.
void forEachSnippetPlaceholder(QStringView text,
                               const std::function<void(const SnippetPlaceholder &)> &visit);

// What the built-in values read.
struct SnippetContext
{
    // For the date and time values. Null: the system clock.
    const Clock *clock = nullptr;
    // What {{clipboard}} gives. Unset: the clipboard's text is read through the pasteboard layer, at most
    // once per expansion and only when the text asks for it.
    std::optional<QString> clipboard;
};

// "date", "time", "datetime", "weekday", "uuid", "clipboard": placeholders whose lower-cased name is one of
// these fill themselves in and are never asked for.
const QSet<QString> &builtinSnippetNames();

// The fields a text asks for, in order of first appearance; each name once.
QList<SnippetField> snippetFields(const QString &text);

// The value of a built-in (name already lower-cased) now, or nothing when it is not one.
std::optional<QString> builtinSnippetValue(const QString &name, const SnippetContext &context = {});

// The text with every placeholder replaced: a built-in by its value (each occurrence evaluated on its own), a
// field by the entered value under exactly its name (even an empty one), else by its own default.
QString expandSnippet(const QString &text, const QHash<QString, QString> &values,
                      const SnippetContext &context = {});
