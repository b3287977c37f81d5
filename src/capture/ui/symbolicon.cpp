/*
 * Hands the symbol name and colour straight on to Symbols::icon.
 */
#include "capture/ui/symbolicon.h"

#include "style/symbols.h"

QIcon symbolIcon(const QString &symbol, const QColor &color)
{
    return Symbols::icon(symbol, color);
}
