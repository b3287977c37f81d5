#pragma once

#include <QColor>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QStringList>

class QLabel;

// The one table from the symbol names the interface uses (and that boards, snippets and transforms store)
// to freedesktop icon names. Icons come from the desktop's icon theme, with Breeze behind it, so every
// symbol has a real icon wherever Breeze is installed. Main thread.
namespace Symbols {

// The freedesktop name for a symbol; empty for a name the table does not know.
QString iconName(const QString &symbol);
// Every symbol name of the table.
QStringList knownSymbols();
// The symbol in one colour: the theme icon's shape, inked in color (a board's or kind's colour, red for
// a destructive item), or a plain dot in color when neither the desktop's theme nor Breeze has one (or the
// name is unknown). Disabled, it is drawn faded.
QIcon icon(const QString &symbol, const QColor &color);
// The symbol inked in a role of the palette in force when it is drawn, so that it follows the appearance
// and every palette change without being set again: the disabled colours when disabled, the highlighted
// text on a selected row.
QIcon icon(const QString &symbol, QPalette::ColorRole role);
// The symbol drawn in one colour at a size (device-independent pixels), as a symbol in a given colour is
// shown; the shape is the theme icon's.
QPixmap tinted(const QString &symbol, const QColor &color, int size, qreal devicePixelRatio = 1.0);
// Shows the symbol in a label, inked in a role of the label's palette and inked again whenever that
// palette changes. Showing another symbol (or a picture) in the label later replaces it.
void show(QLabel *label, const QString &symbol, QPalette::ColorRole role, int size);

} // namespace Symbols
