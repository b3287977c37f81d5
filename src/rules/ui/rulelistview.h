#pragma once

#include <QListView>
#include <QUuid>

// The rules page's list: rows are dragged to a new place, Delete removes the selected rows, Return opens
// the current one and Space flips its switch; the context menu and the drop are handed to the page.
class RuleListView : public QListView
{
    Q_OBJECT
public:
    explicit RuleListView(QWidget *parent = nullptr);

    QList<int> selectedRows() const;
    // The position a drop at a point inserts before.
    int dropRow(const QPoint &position) const;

Q_SIGNALS:
    void openRequested(int row);
    void switchRequested(int row);
    void deleteRequested(const QList<int> &rows);
    void menuRequested(int row, const QPoint &globalPosition);
    void moveRequested(const QList<QUuid> &ids, int destination);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
};
