/*
 * Supplies one shared symbol icon, tinted by a palette role.
 */
#include "forms/removebuttonicon.h"

#include "style/symbols.h"

QIcon removeButtonIcon()
{
    return Symbols::icon(QStringLiteral("minus.circle.fill"), QPalette::PlaceholderText);
}
