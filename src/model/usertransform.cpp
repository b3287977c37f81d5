/*
 * Gives each new user transform a random id and a UTC creation time, and derives from the stored
 * fields what the script runner needs.
 */
#include "model/usertransform.h"

#include "model/defaultnames.h"
#include "model/uuidtext.h"

UserTransform::UserTransform()
    : id(QUuid::createUuid())
    , createdAt(QDateTime::currentDateTimeUtc())
{ }

// Delegates first so that id and createdAt are set, then replaces the header's defaults.
UserTransform::UserTransform(const QString &name, ScriptLanguage language, const QString &code,
                             const QString &symbol)
    : UserTransform()
{
    this->name = name;
    languageRaw = ScriptLanguages::raw(language);
    this->code = code;
    this->symbol = symbol;
}

ScriptLanguage UserTransform::language() const
{
    return ScriptLanguages::fromRaw(languageRaw).value_or(ScriptLanguage::JavaScript);
}

void UserTransform::setLanguage(ScriptLanguage language)
{
    languageRaw = ScriptLanguages::raw(language);
}

QString UserTransform::transformId() const
{
    return QStringLiteral("user:") + uuidText(id);
}

UserScript UserTransform::userScript() const
{
    // Filled by position, so the order must follow UserScript's fields.
    return UserScript{id, DefaultNames::display(name), language(), code};
}
