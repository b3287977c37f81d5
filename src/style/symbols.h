#pragma once

#include <QColor>
#include <QIcon>
#include <QPixmap>
#include <QString>
#include <QStringList>

// The one table from the symbol names the interface uses (and that boards, snippets and transforms store)
// to freedesktop icon names. Icons come from the desktop's icon theme, with Breeze behind it, so every
// symbol has a real icon wherever Breeze is installed. Main thread.
namespace Symbols {

// The freedesktop name for a symbol; empty for a name the table does not know.
QString iconName(const QString &symbol);
// Every symbol name of the table.
QStringList knownSymbols();
// The theme's icon for a symbol, or a plain dot in color when neither the desktop's theme nor Breeze has
// one (or the name is unknown).
QIcon icon(const QString &symbol, const QColor &color);
// The symbol drawn in one colour at a size (device-independent pixels), as a symbol in a given colour is
// shown; the shape is the theme icon's.
QPixmap tinted(const QString &symbol, const QColor &color, int size, qreal devicePixelRatio = 1.0);

} // namespace Symbols
