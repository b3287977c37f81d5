#pragma once

#include "model/clipitem.h"
#include "views/cardsize.h"

#include <QAbstractItemView>
#include <QImage>
#include <QPointer>
#include <QSet>
#include <QVector>

#include <optional>
#include <vector>

class ClipCard;
class ClipListModel;
class ClipRow;
class QTimer;
class QVariantAnimation;

// The scrolling body of the Library: the clips of a ClipListModel, section by section, as cards in as many
// equal columns as fit or as a list of rows, each titled section under a header that stays at the top while
// its clips scroll by, and a footer widget after the last section. Only the cells in sight are drawn. What a
// click, a double click or a context menu means is the owner's; the view only reports them.
class ClipGridView : public QAbstractItemView
{
    Q_OBJECT
public:
    static constexpr int kInsetX = 16;
    static constexpr int kInsetY = 12;
    static constexpr int kSectionSpacing = 20;
    static constexpr int kGridSpacing = 14;
    static constexpr int kListSpacing = 8;
    static constexpr int kHeaderHeight = 30;
    static constexpr int kScrollMs = 250;
    // The longest the idle drawing of the cards out of sight takes at a time.
    static constexpr int kPrepareSliceMs = 4;
    // How far a card's glow and shadow reach beyond its cell.
    static constexpr int kCellSpill = 16;

    explicit ClipGridView(QWidget *parent = nullptr);
    ~ClipGridView() override;

    void setClipModel(ClipListModel *model);
    ClipListModel *clipModel() const;
    ClipCard *cardDelegate() const { return m_card; }
    ClipRow *rowDelegate() const { return m_row; }

    void setListMode(bool list);
    bool listMode() const { return m_listMode; }
    void setCardSize(CardSize size);
    CardSize cardSize() const { return m_cardSize; }
    static int cardHeight(CardSize size);

    // Every new value scrolls to the top (animated); the first one and repeats do not.
    void setScrollToTopToken(qint64 token);
    // Placed after the last section; not owned until set (then a child of the viewport).
    void setFooter(QWidget *footer);
    QWidget *footer() const { return m_footer; }

    int columnCount() const { return m_columns; }
    // The header drawn at the top while its section scrolls below it; empty when none.
    QString pinnedHeaderTitle() const;
    QRect itemRect(int row) const;

    QRect visualRect(const QModelIndex &index) const override;
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;
    QModelIndex indexAt(const QPoint &point) const override;

Q_SIGNALS:
    void clipClicked(const ClipItem &clip, Qt::KeyboardModifiers modifiers);
    void clipDoubleClicked(const ClipItem &clip);
    void clipContextMenu(const ClipItem &clip, const QPoint &globalPos);
    // The keyboard moved the current clip (arrows, Page Up/Down, Home/End); Shift extends a selection.
    void clipKeyMoved(const ClipItem &clip, Qt::KeyboardModifiers modifiers);
    // The footer came into sight or went out of it.
    void footerVisibilityChanged(bool visible);

protected:
    QModelIndex moveCursor(CursorAction cursorAction, Qt::KeyboardModifiers modifiers) override;
    int horizontalOffset() const override { return 0; }
    int verticalOffset() const override;
    bool isIndexHidden(const QModelIndex &) const override { return false; }
    void setSelection(const QRect &, QItemSelectionModel::SelectionFlags) override { }
    QRegion visualRegionForSelection(const QItemSelection &) const override { return {}; }
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;
    void updateGeometries() override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void verticalScrollbarValueChanged(int value) override;

public:
    void doItemsLayout() override;

private:
    void relayout();
    void placeFooter();
    QStyleOptionViewItem cellOption(int row) const;
    // The first row whose rect reaches below y (rects are in layout order, top to bottom).
    int firstRowBelow(int y) const;
    void paintHeader(QPainter *painter, const QRect &rect, int row) const;
    void paintBackground(QPainter *painter, const QRegion &region) const;
    QAbstractItemDelegate *cellDelegate() const;
    void prepareNearbyCells();
    // The cell under the pointer, or none.
    QModelIndex pointerIndex() const;
    // Asks for a cell to be drawn again with what its drawing reaches around it.
    void updateCell(int row);
    // The row of the current clip (the one the owner highlights), or -1.
    int currentClipRow() const;
    // Where a move key takes the current clip from row (-1: none yet); -1 when it goes nowhere.
    int rowAfterKey(int row, int key) const;
    // The clip on the line of cells above (step -1) or below (step 1) row nearest to it across.
    int lineNeighbour(int row, int step) const;
    int firstClipRow() const;
    int lastClipRow() const;
    void openMenuAtCurrent();

    QPointer<ClipListModel> m_model;
    ClipCard *m_card;
    ClipRow *m_row;
    bool m_listMode = false;
    CardSize m_cardSize = CardSize::Comfortable;
    QVector<QRect> m_rects;
    // For each row, the row of its section's header, or -1.
    QVector<int> m_headerOf;
    // For each header row, the clips in its section.
    QHash<int, int> m_sectionCount;
    int m_contentHeight = 0;
    int m_columns = 1;
    std::optional<qint64> m_token;
    QPointer<QWidget> m_footer;
    bool m_footerVisible = false;
    // The row drawn with the pointer over it at the last paint, or -1.
    int m_hoverRow = -1;
    // Rows drawn (on screen or off) since the last layout, the idle timer that draws the rest near the
    // visible ones, its canvas, and the last scroll's direction (negative: towards the end).
    std::vector<bool> m_drawn;
    QTimer *m_prepare = nullptr;
    QImage m_scratch;
    int m_lastScroll = 0;
    // The pointer on the viewport as the last hover event gave it.
    std::optional<QPoint> m_pointer;
    QVariantAnimation *m_scroll = nullptr;
    // The clip last made current here: the keys start from it while the owner highlights none.
    std::optional<QUuid> m_keyStart;
};
