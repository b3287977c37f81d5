#include "rules/ui/rulelistview.h"

#include "rules/ui/rulelistmodel.h"

#include <QContextMenuEvent>
#include <QDropEvent>
#include <QKeyEvent>
#include <QMimeData>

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
    setUniformItemSizes(false);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
}

QList<int> RuleListView::selectedRows() const
{
    QList<int> rows;
    for (const QModelIndex &index : selectionModel()->selectedIndexes())
        rows.append(index.row());
    std::sort(rows.begin(), rows.end());
    return rows;
}

int RuleListView::dropRow(const QPoint &position) const
{
    const QModelIndex index = indexAt(position);
    if (!index.isValid())
        return model() ? model()->rowCount() : 0;
    const QRect rect = visualRect(index);
    return position.y() > rect.center().y() ? index.row() + 1 : index.row();
}

void RuleListView::keyPressEvent(QKeyEvent *event)
{
    const QModelIndex current = currentIndex();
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
    if (event->key() == Qt::Key_Space && event->modifiers() == Qt::NoModifier && current.isValid()) {
        Q_EMIT switchRequested(current.row());
        return;
    }
    QListView::keyPressEvent(event);
}

void RuleListView::contextMenuEvent(QContextMenuEvent *event)
{
    QModelIndex index = indexAt(event->pos());
    if (event->reason() == QContextMenuEvent::Keyboard)
        index = currentIndex();
    if (!index.isValid())
        return;
    const QPoint at = event->reason() == QContextMenuEvent::Keyboard
        ? viewport()->mapToGlobal(visualRect(index).center())
        : event->globalPos();
    Q_EMIT menuRequested(index.row(), at);
}

void RuleListView::dragMoveEvent(QDragMoveEvent *event)
{
    if (!event->mimeData()->hasFormat(RuleListModel::kMimeType)) {
        event->ignore();
        return;
    }
    QListView::dragMoveEvent(event);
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
    event->setDropAction(Qt::CopyAction);
    event->accept();
    stopAutoScroll();
    setState(NoState);
    viewport()->update();
}
