#include "capture/ui/symbolicon.h"

#include "app/symbols.h"

QIcon symbolIcon(const QString &symbol, const QColor &color)
{
    return Symbols::icon(symbol, color);
}
