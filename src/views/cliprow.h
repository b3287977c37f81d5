#pragma once

#include "model/clipitem.h"
#include "views/clipcard.h"

#include <QDateTime>
#include <QPersistentModelIndex>
#include <QStyledItemDelegate>

class Clock;
class QAbstractItemView;

// The list cell of one clip in the Library: badge, title and secondary line, a small picture for image
// clips, the pinned and multi-selected marks, and the kind pill that becomes a Copy button under the pointer.
// The row hides a sensitive clip's title itself, as it shows no preview. Drawn from ClipListModel's roles;
// header rows are drawn as section titles.
class ClipRow : public QStyledItemDelegate
{
    Q_OBJECT
public:
    static constexpr qreal kInsetX = 4;
    static constexpr qreal kInsetY = 3;
    static constexpr qreal kCorner = 12;

    explicit ClipRow(QObject *parent = nullptr, Clock *clock = nullptr);
    ~ClipRow() override;

    static void prepareView(QAbstractItemView *view);

    // "Sensitive: hidden" while the clip is to be hidden, else its one-line title, else its kind's title.
    static QString rowTitle(const ClipItem &clip, bool maskSensitive, bool sensitiveLocked);
    // Whether the shared settings and lock hide a sensitive clip: its title and its picture.
    static bool hidesClip(const ClipItem &clip);
    // The same, from the shared settings and lock.
    static QString rowTitle(const ClipItem &clip);
    // Source, age and summary joined by " · ".
    static QString rowSubtitle(const ClipItem &clip, const QDateTime &now);
    // The Copy button of a row in rect.
    static QRectF copyButtonRect(const QRectF &rect, Qt::LayoutDirection direction);
    // Whether the last drawing of index showed the Copy button.
    bool copyButtonShown(const QModelIndex &index) const;

    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override;
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override;
    bool editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                     const QModelIndex &index) override;
    bool helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                   const QModelIndex &index) override;

private:
    // What one drawing of a row shows besides its clip.
    struct Shown
    {
        const ClipCard::RowData &data;
        bool hovering;
        bool hidden;
        const PreviewPictures &pictures;
        const QDateTime &now;
    };
    void paintClip(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                   const Shown &shown, const QRectF &row) const;

    Clock *m_clock;
    mutable QPersistentModelIndex m_copyShownIndex;
    QPersistentModelIndex m_pressedIndex;
};
