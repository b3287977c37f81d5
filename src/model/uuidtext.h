#pragma once

#include <QString>
#include <QUuid>

// The standard UUID text: upper-case hexadecimal, 8-4-4-4-12 with hyphens, no braces. Stored board ids,
// backups, the index and the AI tools all compare ids in this form, and Qt writes lower case by default.
inline QString uuidText(const QUuid &id)
{
    return id.toString(QUuid::WithoutBraces).toUpper();
}
