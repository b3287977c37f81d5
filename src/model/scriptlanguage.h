#pragma once

#include <QList>
#include <QString>

#include <optional>

// The language of a user script; stored as its raw text in UserTransform::languageRaw.
enum class ScriptLanguage { JavaScript, Python, Node, Ruby, Php, Perl, Shell, AppleScript };

namespace ScriptLanguages {

QList<ScriptLanguage> all();
std::optional<ScriptLanguage> fromRaw(const QString &raw);
QString raw(ScriptLanguage language);

// The translated name and the one-line hint the editor shows under the language picker; looked up each
// time, so they follow the current translation.
QString title(ScriptLanguage language);
QString hint(ScriptLanguage language);

// The example a new script starts with. The editor compares the code with these exact texts to tell an
// untouched example from the user's own script, so they are never translated.
QString starterScript(ScriptLanguage language);

} // namespace ScriptLanguages
