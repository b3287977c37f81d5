#pragma once

#include "model/clipitem.h"
#include "views/cardstyle.h"
#include "views/clippreview.h"
#include "views/previewpictures.h"
#include "views/viewpaint.h"

#include <QModelIndex>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

#include <functional>
#include <optional>

class Clock;
class Defaults;
class QAbstractItemView;

// The grid cell of one clip in the history panel and the Library: a painted card in the user's card style
// (soft, with a gradient badge, a tint glow and a hover action bar; or classic, with a tinted header band).
// It draws the ClipItem of ClipListModel::ClipRole with its SelectedRole, MultiSelectedRole and
// ShortcutIndexRole; header rows are drawn as section titles across the view. The pointer's hover comes from
// the view (State_MouseOver); the hover bar's buttons are hit in editorEvent and explained in tooltips.
class ClipCard : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using ClipCallback = std::function<void(const ClipItem &clip)>;

    enum class Action { Copy, TogglePin, Transform, Delete };
    struct HoverButton
    {
        Action action;
        QString symbol;
        QString text;
        QRectF rect;
    };

    // The room around each card for its shadow.
    static constexpr qreal kMargin = 6;
    static constexpr qreal kCorner = 16;
    static constexpr qreal kHeaderRowHeight = 30;

    // clock gives "now" for the ages; defaults holds "cardStyle". Null: the platform's and the standard.
    explicit ClipCard(QObject *parent = nullptr, Clock *clock = nullptr, Defaults *defaults = nullptr);
    ~ClipCard() override;

    // The hover bar may show (soft look only).
    void setShowHoverActions(bool show) { m_showHoverActions = show; }
    bool showHoverActions() const { return m_showHoverActions; }
    // "Transform…" shows for textual clips only while this is set.
    void setOnTransform(ClipCallback callback) { m_onTransform = std::move(callback); }
    // Set: Delete calls it (the caller may confirm). Unset: Delete removes the clip at once.
    void setOnDelete(ClipCallback callback) { m_onDelete = std::move(callback); }
    // The size of a card, shadow room included.
    void setCardSize(const QSize &size) { m_cardSize = size; }
    QSize cardSize() const { return m_cardSize; }

    // Sets what the view must do for hover: pointer tracking and hover events on its viewport.
    static void prepareView(QAbstractItemView *view);

    CardStyle style() const;
    // The hover bar's buttons for a clip in a card rect (shadow room included), in the order shown.
    QList<HoverButton> hoverButtons(const ClipItem &clip, const QRectF &rect,
                                    Qt::LayoutDirection direction) const;
    // Whether the last drawing of index showed its hover bar.
    bool hoverBarShown(const QModelIndex &index) const;
    // The shortcut badge's text for a number ("Ctrl+3").
    static QString shortcutText(int number);
    // The header band's gradient colours and its text colour (classic look).
    static QColor headerTextColor(const ClipItem &clip);

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

    // What the card needs of a model row: from a ClipListModel without copying, else through its roles.
    struct RowData
    {
        std::optional<ClipItem> clip;
        bool header = false;
        QString sectionTitle;
        bool selected = false;
        bool multiSelected = false;
        std::optional<int> shortcut;
    };
    static RowData rowData(const QModelIndex &index);
    static PreviewPictures rowPictures(const QModelIndex &index);

    void run(Action action, const ClipItem &clip) const;

private:
    // What one drawing of a card shows besides its clip.
    struct Shown
    {
        const RowData &row;
        const ViewPaint::Colors &colors;
        ClipPreview::Mask mask;
        const PreviewPictures &pictures;
        const QString &age;
        bool rtl;
    };
    // hover: the view's option while the hover bar shows, else null.
    void paintSoft(QPainter *painter, const QRectF &card, const ClipItem &clip, const Shown &shown,
                   const QStyleOptionViewItem *hover, const QModelIndex &index) const;
    void paintClassic(QPainter *painter, const QRectF &full, const ClipItem &clip, const Shown &shown) const;
    void paintFooter(QPainter *painter, const QRectF &footer, const ClipItem &clip, bool classic,
                     const QColor &secondary) const;
    bool showsTransform(const ClipItem &clip) const;

    Clock *m_clock;
    Defaults *m_defaults;
    bool m_showHoverActions = true;
    ClipCallback m_onTransform;
    ClipCallback m_onDelete;
    QSize m_cardSize{282, 206};
    mutable QPersistentModelIndex m_hoverBarIndex;
    QPersistentModelIndex m_pressedIndex;
    std::optional<Action> m_pressedAction;
};

// The header row of a section in a card grid or a row list: its title across the view.
void paintSectionHeader(QPainter *painter, const QStyleOptionViewItem &option, const QString &title);
// The ages on cards and rows: "now", then minutes, hours, days.
QString clipAgeText(const ClipItem &clip, Clock *clock);
// The system orange of sensitive and pinned marks.
QColor markOrange(bool dark);
