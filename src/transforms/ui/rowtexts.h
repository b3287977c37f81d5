#pragma once

#include <QColor>
#include <QStringList>

class QFont;
class QPainter;
class QRect;
class QStyleOptionViewItem;

// What the rows of the snippets and transforms pages draw alike.
namespace RowTexts {

// The text colours of a row: the secondary one is the primary one, faded.
struct Ink
{
    QColor primary;
    QColor secondary;
};
Ink ink(const QStyleOptionViewItem &option);

// The row's background, selection and focus as the style draws them, without its text and icon. option is
// the row's own, with the delegate's initStyleOption applied.
void drawBackground(QPainter *painter, QStyleOptionViewItem option);

// A title over detail lines, the block centred vertically in band, each line elided to its width and set
// to the layout's side.
void drawBlock(QPainter *painter, const QRect &band, const QStyleOptionViewItem &option,
               const QFont &titleFont, const QString &title, const QFont &detailFont,
               const QStringList &details, int spacing);

} // namespace RowTexts
