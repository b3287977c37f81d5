/*
 * Gives the minus-circle symbol as an icon in the palette's placeholder colour.
 */
#include "settings/removebuttonicon.h"

#include "app/symbols.h"

QIcon removeButtonIcon()
{
    return Symbols::icon(QStringLiteral("minus.circle.fill"), QPalette::PlaceholderText);
}
