#pragma once

#include <QListView>
#include <QUuid>

// The rules page's list: rows are dragged to a new place, Delete removes the selected rows, Return opens
// the current one and Space flips its switch; a click on a row's switch flips it, elsewhere it opens
// the rule; the context menu and the drop are handed to the page.
class RuleListView : public QListView
{
    Q_OBJECT
public:
    explicit RuleListView(QWidget *parent = nullptr);

    // As tall as the rows up to a dozen, so that a short list leaves no empty box; longer lists scroll in
    // whatever room the page has.
    QSize sizeHint() const override;
    static constexpr int kRowsShownWhole = 12;
    static bool isLong(int rows);
    void setModel(QAbstractItemModel *model) override;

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
    void rowsInserted(const QModelIndex &parent, int start, int end) override;
    void rowsAboutToBeRemoved(const QModelIndex &parent, int start, int end) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void fitRows(int rows);

    int m_pressedRow = -1;
    QPoint m_pressedAt;
};
