#pragma once

#include "library/groupby.h"
#include "model/clipitem.h"
#include "panel/paneledge.h"

#include <QImage>
#include <QListView>
#include <QPointer>
#include <QSet>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class Defaults;
class ModelStore;
class PanelCardDelegate;
class PanelListModel;
class PanelModel;
class QLabel;
class QPainter;
class QScrollBar;
class QVariantAnimation;

// The list view of the panel; tells when it has laid its items out, so that newly visible cards are noticed.
// Its viewport paints the panel's frame behind the cards itself, so that it counts as opaque: a scroll then
// moves the pixels already drawn and repaints only the strip that comes into view, rather than every card
// on screen at each step. A change of the listed clips repaints only the cards that draw differently.
class PanelListView : public QListView
{
    Q_OBJECT
public:
    explicit PanelListView(QWidget *parent = nullptr);

    void setInsets(int left, int top, int right, int bottom) { setViewportMargins(left, top, right, bottom); }
    // Lays out rows whose layout is still pending.
    void layoutNow() { executeDelayedItemsLayout(); }

    // Runs change, which may do anything to the model's rows (a reset, rows added or moved, marks changed),
    // and lays the rows out at once; then repaints only what a full repaint would draw differently: the
    // places where a card or header came, went, moved or changed, and the card under the pointer.
    void changeRows(const std::function<void()> &change);
    // Where the hover events last put the pointer on the viewport; none while it is elsewhere.
    std::optional<QPoint> pointer() const { return m_pointer; }

Q_SIGNALS:
    void geometriesUpdated();

protected:
    void updateGeometries() override;
    void startDrag(Qt::DropActions supportedActions) override;
    void paintEvent(QPaintEvent *event) override;
    bool viewportEvent(QEvent *event) override;
    void dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                     const QList<int> &roles = QList<int>()) override;
    void horizontalScrollbarValueChanged(int value) override;
    void verticalScrollbarValueChanged(int value) override;

private:
    // What a row draws at a place on the viewport.
    struct Cell
    {
        QRect rect;
        std::optional<ClipItem> clip;
        QVariantList marks;
        bool hovered = false;
    };
    QList<Cell> cellsInView() const;
    void scrolledTo(const QScrollBar *bar, int value);
    // What lies behind the cards as one opaque colour, when it is one.
    std::optional<QColor> backdrop(QPainter &painter);
    // Marks the row under the still pointer as hovered, as a hover event there would.
    void hoverAtPointer();

    std::optional<QPoint> m_pointer;
    bool m_changing = false;
    struct BackdropKey
    {
        QImage::Format format = QImage::Format_Invalid;
        QRgba64 background;
        QRgba64 fill;
        bool operator==(const BackdropKey &) const = default;
    };
    BackdropKey m_backdropKey;
    std::optional<QColor> m_backdrop;
};

// The panel's clips as cards: one row scrolling sideways on the top and bottom edges, one column on the
// left and right edges, with a header before each section while the arrangement groups them. A click
// selects, a double click pastes, a drag hands the clip to another application and the context menu is the
// shared clip menu. The selected card is scrolled to the middle; the store is asked for more clips as the
// last six come into view.
class PanelClipList : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHorizontalCardWidth = 262;
    static constexpr int kVerticalCardHeight = 158;
    static constexpr int kMinCardHeight = 150;
    static constexpr int kNearEnd = 6;

    struct Actions
    {
        std::function<void(const ClipItem &, bool flag)> activate;
        std::function<void(const ClipItem &)> requestDelete;
        std::function<void()> openLibrary;
        std::function<void()> loadMore;
        // The context menu of a clip, opened at a global position.
        std::function<void(const ClipItem &, const QPoint &)> contextMenu;
    };

    // clock and defaults (the card style) null: the platform's and the standard.
    PanelClipList(PanelModel *model, Actions actions, std::shared_ptr<ModelStore> store,
                  Clock *clock = nullptr, Defaults *defaults = nullptr, QWidget *parent = nullptr);
    ~PanelClipList() override;

    void setEdge(PanelEdge edge);
    // The store's clips and the arrangement that groups them.
    void setItems(const QList<ClipItem> &clips, GroupBy groupBy);

    // The card size for a content area of height h on the top and bottom edges: 262 × max(h − 24, 150).
    static QSize horizontalCardSize(int contentHeight);
    // The card itself, without the gap around it.
    QSize cardSize() const;
    // The card of a clip on screen, in the list's coordinates; empty when it is not laid out.
    QRect cardRect(const QUuid &id) const;

    PanelListView *view() const { return m_view; }
    PanelListModel *listModel() const { return m_model; }
    PanelCardDelegate *delegate() const { return m_delegate; }

    // Asks the store for more when the clip is one of the last six listed.
    void loadMoreIfNearEnd(const ClipItem &clip);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void applyLayout();
    void noticeVisibleCards();
    void scrollToSelection(const std::optional<QUuid> &id);
    void centreOn(const QUuid &id);

    PanelModel *m_panel;
    Actions m_actions;
    PanelListView *m_view;
    PanelListModel *m_model;
    PanelCardDelegate *m_delegate;
    PanelEdge m_edge = PanelEdge::Bottom;
    QSet<QUuid> m_seen;
    QPointer<QVariantAnimation> m_scroll;
};

// What the content area shows while no clip is listed: why, and what to do about it.
class PanelEmptyState : public QWidget
{
    Q_OBJECT
public:
    explicit PanelEmptyState(PanelModel *model, QWidget *parent = nullptr);
    ~PanelEmptyState() override;

    QString symbol() const { return m_symbolName; }
    QString title() const;
    QString hint() const;

private:
    void refresh();

    PanelModel *m_model;
    QString m_symbolName;
    QLabel *m_symbol;
    QLabel *m_title;
    QLabel *m_hint;
};
