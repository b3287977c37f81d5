/*
 * Lays items out in a grid whose column count follows the width it is given. The sizes start from
 * one shared cell, the largest size hint among the items but no narrower than the minimum column
 * width. The width decides the columns, and the columns decide the rows. The same routine answers
 * a height question by measuring alone and a geometry request by moving the items too, so both
 * come from the same arithmetic.
 */
#include "views/adaptivegridlayout.h"

#include <QStyle>

#include <algorithm>

namespace {
constexpr qsizetype kPreferredColumns = 8;
}
#include <QWidget>

AdaptiveGridLayout::AdaptiveGridLayout(int minimumColumnWidth, int columnSpacing, int rowSpacing,
                                       QWidget *parent)
    : QLayout(parent)
    , m_minimumColumnWidth(minimumColumnWidth)
    , m_columnSpacing(columnSpacing)
    , m_rowSpacing(rowSpacing)
{ }

AdaptiveGridLayout::~AdaptiveGridLayout()
{
    // The layout deletes its own items; takeAt(0) returns null once the list is empty, and that
    // ends the loop.
    while (QLayoutItem *item = takeAt(0))
        delete item;
}

void AdaptiveGridLayout::addItem(QLayoutItem *item)
{
    m_items.append(item);
}

QLayoutItem *AdaptiveGridLayout::takeAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return nullptr;
    return m_items.takeAt(index);
}

QSize AdaptiveGridLayout::cellSize() const
{
    QSize cell(m_minimumColumnWidth, 0);
    for (const QLayoutItem *item : m_items)
        cell = cell.expandedTo(item->sizeHint());
    return cell;
}

int AdaptiveGridLayout::columnsFor(int width) const
{
    const int cell = cellSize().width();
    // A row of n columns has only n - 1 gaps, so one gap is added to the width before dividing:
    // width 500, cell 230 and spacing 12 give 512 / 242 = 2. A width below one cell still gives
    // one column.
    return std::max(1, (width + m_columnSpacing) / (cell + m_columnSpacing));
}

QSize AdaptiveGridLayout::sizeHint() const
{
    const QMargins margins = contentsMargins();
    const QSize cell = cellSize();
    // Up to eight columns; the height follows whatever width the layout gets.
    const int n = int(std::clamp<qsizetype>(m_items.size(), 1, kPreferredColumns));
    return QSize(int(n) * cell.width() + int(n - 1) * m_columnSpacing + margins.left() + margins.right(),
                 heightForWidth(n * (cell.width() + m_columnSpacing)));
}

QSize AdaptiveGridLayout::minimumSize() const
{
    const QMargins margins = contentsMargins();
    const QSize cell = cellSize();
    return QSize(cell.width() + margins.left() + margins.right(),
                 cell.height() + margins.top() + margins.bottom());
}

int AdaptiveGridLayout::heightForWidth(int width) const
{
    return layOut(QRect(0, 0, width, 0), false);
}

void AdaptiveGridLayout::setGeometry(const QRect &rect)
{
    QLayout::setGeometry(rect);
    layOut(rect, true);
}

int AdaptiveGridLayout::layOut(const QRect &rect, bool apply) const
{
    const QRect area = rect.marginsRemoved(contentsMargins());
    const QMargins margins = contentsMargins();
    if (m_items.isEmpty())
        return margins.top() + margins.bottom();
    const QSize cell = cellSize();
    const int columns = columnsFor(area.width());
    // The columns share the width left after the gaps: (500 - 12) / 2 = 244 for two of them. The
    // maximum matters when the area is narrower than a single cell.
    const int columnWidth = std::max(cell.width(),
                                     (area.width() - (columns - 1) * m_columnSpacing) / columns);
    const int used = columns * columnWidth + (columns - 1) * m_columnSpacing;
    const int left = area.left() + std::max(0, (area.width() - used) / 2);
    // Rounds up, so a part-filled last row counts: 7 items in 3 columns give 9 / 3 = 3 rows.
    const int rows = int((m_items.size() + columns - 1) / columns);
    if (apply) {
        for (int i = 0; i < m_items.size(); ++i) {
            const int column = i % columns;
            const int row = i / columns;
            const QRect cellRect(left + column * (columnWidth + m_columnSpacing),
                                 area.top() + row * (cell.height() + m_rowSpacing), columnWidth,
                                 cell.height());
            // An item keeps its hinted size and is centred, not stretched to the cell.
            const QSize size = m_items.at(i)->sizeHint();
            QRect itemRect(QPoint(0, 0), size);
            itemRect.moveCenter(cellRect.center());
            // Rows run from the layout's leading edge.
            if (parentWidget() && parentWidget()->isRightToLeft())
                itemRect = QStyle::visualRect(Qt::RightToLeft, rect, itemRect);
            m_items.at(i)->setGeometry(itemRect);
        }
    }
    // The height of rect is never used, which is why heightForWidth() can pass 0.
    return margins.top() + margins.bottom() + rows * cell.height() + (rows - 1) * m_rowSpacing;
}
