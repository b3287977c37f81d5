/*
 * Turns clicks, keys, context menus and drops on the rule list into signals that carry rows or
 * ids, and leaves changing the rules to whoever receives them. A press is remembered and judged at
 * release, which separates a click from a drag and the switch from the rest of the row. The view
 * also manages its own height: a short list takes just the room its rows need, while a long one
 * expands and scrolls. The size policy is therefore worked out again whenever the model or its row
 * count changes.
 */
#include "rules/ui/rulelistview.h"

#include "rules/ui/rulelistmodel.h"
#include "rules/ui/rulerowdelegate.h"

#include <QApplication>

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QResizeEvent>

#include <utility>

RuleListView::RuleListView(QWidget *parent)
    : QListView(parent)
{
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setDragEnabled(true);
    setAcceptDrops(true);
    setDropIndicatorShown(true);
    setDragDropMode(QAbstractItemView::InternalMove);
    setDefaultDropAction(Qt::MoveAction);
    setResizeMode(QListView::Adjust);
    // Wrapped summaries give rows different heights, so each row has to be measured by itself.
    setUniformItemSizes(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

// Adds up the real heights of the first kRowsShownWhole rows at most; an empty list asks for three
// lines of text.
QSize RuleListView::sizeHint() const
{
    const int rows = model() ? model()->rowCount() : 0;
    int height = 2 * frameWidth();
    for (int row = 0; row < std::min(rows, kRowsShownWhole); ++row)
        height += sizeHintForRow(row);
    if (rows == 0)
        height += fontMetrics().height() * 3;
    return QSize(QListView::sizeHint().width(), height);
}

void RuleListView::resizeEvent(QResizeEvent *event)
{
    QListView::resizeEvent(event);
    // Summaries wrap by the width, so the rows' height (and the list's) follows it.
    if (event->size().width() != event->oldSize().width())
        updateGeometry();
}

bool RuleListView::isLong(int rows)
{
    return rows > kRowsShownWhole;
}

void RuleListView::setModel(QAbstractItemModel *model)
{
    QListView::setModel(model);
    fitRows(model ? model->rowCount() : 0);
}

// Maximum makes the size hint a ceiling, so a short list leaves no blank space below its rows.
// Expanding lets a long one take what the layout offers.
void RuleListView::fitRows(int rows)
{
    setSizePolicy(QSizePolicy::Expanding, isLong(rows) ? QSizePolicy::Expanding : QSizePolicy::Maximum);
    updateGeometry();
}

void RuleListView::rowsInserted(const QModelIndex &parent, int start, int end)
{
    QListView::rowsInserted(parent, start, end);
    fitRows(model()->rowCount());
}

// The model still counts the leaving rows here, so they are subtracted: with 5 rows, removing 1 to
// 2 gives 5 - (2 - 1 + 1) = 3.
void RuleListView::rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end)
{
    QListView::rowsAboutToBeRemoved(parent, start, end);
    fitRows(model()->rowCount() - (end - start + 1));
}

// Sorted because the selection model promises no row order.
QList<int> RuleListView::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

// Gives the row to insert before, counted with the dragged rows still in place. For a row 2
// covering y 40 to 59 the centre is 49, so y 49 gives 2 and y 50 gives 3. A point on no row gives
// the end of the list.
int RuleListView::dropRow(const QPoint &position) const
{
    const QModelIndex index = indexAt(position);
    if (!index.isValid())
        return model() ? model()->rowCount() : 0;
    const QRect rect = visualRect(index);
    return position.y() > rect.center().y() ? index.row() + 1 : index.row();
}

void RuleListView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    // -1 marks a press that cannot become a click: another button, or empty space.
    m_pressedRow = event->button() == Qt::LeftButton && index.isValid() ? index.row() : -1;
    m_pressedAt = event->position().toPoint();
    QListView::mousePressEvent(event);
}

void RuleListView::mouseReleaseEvent(QMouseEvent *event)
{
    QListView::mouseReleaseEvent(event);
    // Taking the value and resetting it lets one press count for one release at most.
    const int pressed = std::exchange(m_pressedRow, -1);
    const QPoint at = event->position().toPoint();
    const QModelIndex index = indexAt(at);
    // A click needs the left button, the same row as the press, and less movement than the
    // distance that starts a drag.
    if (event->button() != Qt::LeftButton || !index.isValid() || index.row() != pressed ||
        (at - m_pressedAt).manhattanLength() >= QApplication::startDragDistance())
        return;
    if (RuleRowDelegate::switchRect(visualRect(index)).contains(at))
        Q_EMIT switchRequested(index.row());
    else
        Q_EMIT openRequested(index.row());
}

void RuleListView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
    // Delete works on the whole selection, while Return and Space below act on the current row.
    // With nothing selected the key goes on to the base class.
    if (event->matches(QKeySequence::Delete) || event->key() == Qt::Key_Delete) {
        const QList<int> rows = selectedRows();
        if (!rows.isEmpty()) {
            Q_EMIT deleteRequested(rows);
            return;
        }
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && current.isValid()) {
        Q_EMIT openRequested(current.row());
        return;
    }
    // Space with a modifier is left to the base class.
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && current.isValid()) {
        Q_EMIT switchRequested(current.row());
        return;
    }
    QListView::keyPressEvent(event);
}

void RuleListView::contextMenuEvent(QContextMenuEvent *event)
{
    QModelIndex index = indexAt(event->pos());
    // A menu opened from the keyboard belongs to the current row, wherever the pointer is, and
    // opens at that row's centre.
    if (event->reason() == QContextMenuEvent::Keyboard)
        index = currentIndex();
    if (!index.isValid())
        return;
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard
        ? viewport()->mapToGlobal(visualRect(index).center())
        : event->globalPos();
    Q_EMIT menuRequested(index.row(), at);
}

void RuleListView::dragEnterEvent(QDragEnterEvent *event)
{
    // Only rows of rules; the ids they carry are checked against the list when they land.
    if (!event->mimeData()->hasFormat(RuleListModel::kMimeType)) {
        event->ignore();
        return;
    }
    QListView::dragEnterEvent(event);
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void RuleListView::dragMoveEvent(QDragMoveEvent *event)
{
    if (!event->mimeData()->hasFormat(RuleListModel::kMimeType)) {
        event->ignore();
        return;
    }
    QListView::dragMoveEvent(event);
    // Set after the base class has run, so its verdict on this position is overridden: a drag over
    // the middle of a row stays accepted, and dropRow picks the side by the half it is on.
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void RuleListView::dropEvent(QDropEvent *event)
{
    const QList<QUuid> ids = RuleListModel::idsOf(event->mimeData());
    if (ids.isEmpty()) {
        event->ignore();
        return;
    }
    // The page moves the rules in the store; the view never removes dragged rows itself.
    Q_EMIT moveRequested(ids, dropRow(event->position().toPoint()));
    // Reporting a copy keeps the drag's source from removing the dragged rows, as Qt's item views
    // do after a move.
    event->setDropAction(Qt::CopyAction);
    event->accept();
    // The base handler is not called, so ending auto-scroll, leaving the dragging state and
    // repainting away the drop indicator are done here.
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}
