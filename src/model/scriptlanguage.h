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

} // namespace ScriptLanguages
