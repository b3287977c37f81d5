/*
 * Paints a row in two steps: the style draws the background and selection, then drawBlock lays the
 * texts over it. Both read the same option, so the text colours match the selection state beneath
 * them.
 */
#include "transforms/ui/rowtexts.h"

#include "views/viewpaint.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionViewItem>

namespace RowTexts {

Ink ink(const QStyleOptionViewItem &option)
{
    const bool selected = option.state & QStyle::State_Selected;
    Ink ink;
    ink.primary = option.palette.color(selected ? QPalette::HighlightedText : QPalette::Text);
    ink.secondary = ink.primary;
    // Fading by alpha works over the plain and the selected background alike.
    ink.secondary.setAlphaF(0.62);
    return ink;
}

void drawBackground(QPainter *painter, QStyleOptionViewItem option)
{
    const QWidget *widget = option.widget;
    QStyle *style = widget ? widget->style() : QApplication::style();
    // option is a copy, so emptying it here leaves the caller's text and icon alone.
    option.text.clear();
    option.icon = QIcon();
    style->drawControl(QStyle::CE_ItemViewItem, &option, painter, widget);
}

void drawBlock(QPainter *painter, const QRect &band, const QStyleOptionViewItem &option,
               const QFont &titleFont, const QString &title, const QFont &detailFont,
               const QStringList &details, int spacing)
{
    const Ink colours = ink(option);
    const QFontMetrics titleMetrics(titleFont);
    const QFontMetrics detailMetrics(detailFont);
    const int height = titleMetrics.height() + spacing + int(details.size()) * detailMetrics.lineSpacing();
    // With a title of 20, a spacing of 2 and two details of 16, the block is 54 high and starts 5
    // below the top of a band of 64. A block taller than the band starts above it.
    int y = band.top() + (band.height() - height) / 2;
    const Qt::Alignment align = ViewPaint::side(option.direction == Qt::RightToLeft) | Qt::AlignVCenter;
    const int width = band.width();
    // Restored at the end, so the font and pen do not leak into the next row.
    painter->save();
    painter->setFont(titleFont);
    painter->setPen(colours.primary);
    painter->drawText(QRect(band.left(), y, width, titleMetrics.height()), align,
                      titleMetrics.elidedText(title, Qt::ElideRight, width));
    y += titleMetrics.height() + spacing;
    painter->setFont(detailFont);
    painter->setPen(colours.secondary);
    for (const QString &line : details) {
        // Each detail takes one line spacing, the same step the height above counts.
        painter->drawText(QRect(band.left(), y, width, detailMetrics.lineSpacing()), align,
                          detailMetrics.elidedText(line, Qt::ElideRight, width));
        y += detailMetrics.lineSpacing();
    }
    painter->restore();
}

} // namespace RowTexts
