#include "model/scriptlanguage.h"

namespace {
const char *const kRaw[] = {"javascript", "python", "node", "ruby", "php", "perl", "shell", "applescript"};
}

namespace ScriptLanguages {

QList<ScriptLanguage> all()
{
    QList<ScriptLanguage> result;
    for (int i = 0; i < int(std::size(kRaw)); ++i)
        result << ScriptLanguage(i);
    return result;
}

std::optional<ScriptLanguage> fromRaw(const QString &raw)
{
    for (int i = 0; i < int(std::size(kRaw)); ++i) {
        if (raw == QLatin1String(kRaw[i]))
            return ScriptLanguage(i);
    }
    return std::nullopt;
}

QString raw(ScriptLanguage language)
{
    return QString::fromLatin1(kRaw[int(language)]);
}

} // namespace ScriptLanguages
