/*
 * Draws a clip as a list row and runs the row's Copy button. paint() reads the row's data, settles
 * once whether the clip is hidden, and hands both to paintClip(): directly for the row under the
 * pointer, otherwise through ViewPaint::drawCell() with a key describing the look. Drawing, clicks
 * and the tooltip all take the button's place from copyButtonRect(), so they agree in both layout
 * directions. Two persistent indexes carry state between calls: the row last drawn with the
 * button, and the row where a press on the button began.
 */
#include "views/cliprow.h"

#include "capture/clipactions.h"
#include "capture/toastcenter.h"
#include "lock/lockmanager.h"
#include "model/settingsstore.h"
#include "platform/clock.h"
#include "platform/platformlayers.h"
#include "views/clipcard.h"
#include "views/cliplabels.h"
#include "views/cliplistmodel.h"
#include "views/kindpill.h"
#include "views/softbadge.h"
#include "views/summaryline.h"
#include "views/viewpaint.h"

#include <QAbstractItemView>
#include <QCoreApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace {

constexpr qreal kBadge = 30;
constexpr qreal kButton = 22;

// sizeHint() measures with this font and paintClip() draws with it, so a change here moves the row
// height and the text together.
QFont titleFont()
{
    return ViewPaint::fixedFont(13.5, FontWeight::Medium);
}

QFont subtitleFont()
{
    return ViewPaint::fixedFont(11);
}

// Flips rect inside within for right-to-left rows. With within from 0 to 100, a rect from 10 to 30
// moves to 70 to 90; its width and vertical place stay.
QRectF mirrored(const QRectF &rect, const QRectF &within, bool rtl)
{
    if (!rtl)
        return rect;
    return QRectF(within.left() + within.right() - rect.right(), rect.top(), rect.width(), rect.height());
}

QRectF rowRect(const QRectF &itemRect)
{
    return itemRect.adjusted(ClipRow::kInsetX, ClipRow::kInsetY, -ClipRow::kInsetX, -ClipRow::kInsetY);
}

} // namespace

// The clock is not owned: the destructor leaves it alone, so a clock passed in has to outlive the
// delegate.
ClipRow::ClipRow(QObject *parent, Clock *clock)
    : QStyledItemDelegate(parent)
    , m_clock(clock ? clock : PlatformLayers::clock())
{ }

ClipRow::~ClipRow() = default;

void ClipRow::prepareView(QAbstractItemView *view)
{
    ClipCard::prepareView(view);
}

QString ClipRow::rowTitle(const ClipItem &clip, bool maskSensitive, bool sensitiveLocked)
{
    // Either flag is enough to hide the title, and neither touches a clip that is not sensitive.
    if (clip.isSensitive && (maskSensitive || sensitiveLocked))
        return QCoreApplication::translate("ClipRow", "Sensitive: hidden");
    const QString title = clip.displayTitle();
    if (!title.isEmpty())
        return title;
    return ClipKinds::title(clipKindOf(clip));
}

// The preference or the lock hides the clip on its own. There is no reveal here as there is in
// ClipPreview, so a row stays hidden while either holds.
bool ClipRow::hidesClip(const ClipItem &clip)
{
    if (!clip.isSensitive)
        return false;
    return SettingsStore::shared()->prefs().maskSensitive ||
        LockManager::shared()->isLocked(LockScope::Sensitive);
}

QString ClipRow::rowTitle(const ClipItem &clip)
{
    const bool hidden = hidesClip(clip);
    return rowTitle(clip, hidden, hidden);
}

// The caller passes now, so the age drawn in the row is the one paint() put in the picture's key.
QString ClipRow::rowSubtitle(const ClipItem &clip, const QDateTime &now)
{
    const QString dot = QStringLiteral(" \u00B7 ");
    return sourceTitle(clip) + dot + relativeDateText(clip.lastUsedAt, now) + dot + summaryLine(clip);
}

QRectF ClipRow::copyButtonRect(const QRectF &rect, Qt::LayoutDirection direction)
{
    // For an item of 300 by 50 at the origin the row spans 4 to 296 across and 3 to 47 down. The
    // button then starts at 296 - 12 - 22 = 262 and 25 - 11 = 14; right to left it starts at 16.
    const QRectF row = rowRect(rect);
    const QRectF button(row.right() - 12 - kButton, row.center().y() - kButton / 2, kButton, kButton);
    return mirrored(button, row, direction == Qt::RightToLeft);
}

bool ClipRow::copyButtonShown(const QModelIndex &index) const
{
    // An empty persistent index equals an invalid model index, so without the first test an
    // invalid index would count as showing the button.
    return m_copyShownIndex.isValid() && m_copyShownIndex == index;
}

QSize ClipRow::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const auto *view = qobject_cast<const QAbstractItemView *>(option.widget);
    const int width = view ? view->viewport()->width() : 480;
    if (index.data(ClipListModel::IsHeaderRole).toBool())
        return QSize(width, int(ClipCard::kHeaderRowHeight));
    const qreal text = ViewPaint::lineHeight(titleFont()) + 2 + ViewPaint::lineHeight(subtitleFont());
    // Padding of 8 above and below, plus the insets that rowRect() takes off again. With text
    // lines of 17 and 14 the text needs 33, more than the badge's 30, and the row gets 8 + 33 + 8
    // + 6 = 55.
    return QSize(width, int(std::ceil(8 + std::max(kBadge, text) + 8 + 2 * kInsetY)));
}

void ClipRow::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const
{
    const ClipCard::RowData data = ClipCard::rowData(index);
    if (data.header || !data.clip) {
        paintSectionHeader(painter, option, data.sectionTitle);
        return;
    }
    const ClipItem &clip = *data.clip;
    const QRectF row = rowRect(QRectF(option.rect));
    const bool hovering = option.state & QStyle::State_MouseOver;
    // The pointer has left this row, so the record of its button is dropped. The member is mutable
    // because painting is const.
    if (!hovering && copyButtonShown(index))
        m_copyShownIndex = QPersistentModelIndex();
    const bool hidden = hidesClip(clip);
    // Asked for at every drawing, kept picture or not: asking starts the load the row waits for.
    const PreviewPictures pictures = clipKindOf(clip) == ClipKind::Image && !hidden
        ? ClipCard::rowPictures(index)
        : PreviewPictures();
    const QDateTime now = m_clock->now();
    // Shown holds references to the locals above, so it must not be kept beyond this call.
    const Shown shown{data, hovering, hidden, pictures, now};
    ViewPaint::paintInClipRects(painter, option.rect, [&] {
        // This path must not reuse a kept picture: paintClip() also records m_copyShownIndex, and
        // a reused picture would skip that.
        if (hovering) {
            // The copy button shows on one row at a time, and only while the pointer is over it.
            paintClip(painter, option, index, shown, row);
            return;
        }
        const ViewPaint::Colors colors = ViewPaint::colors(option.palette);
        // The part of a pixel by which the row's corner is off the grid. Item rects and the
        // present insets are whole, which gives (0, 0); an inset of 3.5 would give 0.5 and need
        // its own picture.
        const QPointF offset = row.topLeft() - QPointF(std::floor(row.left()), std::floor(row.top()));
        // A picture or app icon that arrives later brings another cacheKey(), so the row is drawn
        // anew and the drawing without it is not reused.
        QByteArray key = ViewPaint::lookKey(
            'R', data.selected, data.multiSelected, hidden, option.direction, option.rect.size(), offset,
            colors.primary.rgba64(), colors.background.rgba64(), colors.accent.rgba64(),
            pictures.picture.cacheKey(), appIcon(clip.sourceBundleID).cacheKey());
        // The age enters as its words, not as a time: the kept picture stays usable until the
        // wording changes.
        ViewPaint::appendText(key, relativeDateText(clip.lastUsedAt, now));
        key.append(ViewPaint::fontsKey());
        ViewPaint::drawCell(painter, option.rect, key, clip,
                            [&](QPainter *p) { paintClip(p, option, index, shown, row); });
    });
}

// Works in left-to-right coordinates and mirrors each rect when it is drawn. The badge sits at the
// leading edge, trailing moves inwards past each mark that is present, and the text gets what
// remains between them.
void ClipRow::paintClip(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index,
                        const Shown &shown, const QRectF &row) const
{
    const ClipCard::RowData &data = shown.data;
    const ClipItem &clip = *data.clip;
    const ViewPaint::Colors colors = ViewPaint::colors(option.palette);
    const bool rtl = option.direction == Qt::RightToLeft;
    const bool marked = data.selected || data.multiSelected;
    const bool hovering = shown.hovering;

    painter->save();
    painter->setLayoutDirection(option.direction);
    painter->setRenderHint(QPainter::Antialiasing);
    // The row's background and border, the same for every row of a size and mark; nothing drawn over them
    // reaches the border.
    const QColor fill = marked ? ViewPaint::withAlpha(colors.accent, 0.14) : colors.background;
    const QColor border = marked ? colors.accent
                                 : ViewPaint::withAlpha(colors.primary, colors.dark ? 0.12 : 0.06);
    const QPointF offset = row.topLeft() - QPointF(std::floor(row.left()), std::floor(row.top()));
    const qreal size[2] = {row.width(), row.height()};
    // The layer is shared by rows with the same key, so the lambda below may depend only on what
    // goes into it. A title or a hover state drawn there would turn up in other rows.
    QByteArray key("r");
    key.append(reinterpret_cast<const char *>(size), sizeof size);
    key.append(reinterpret_cast<const char *>(&offset), sizeof offset);
    const QRgba64 colours[3] = {fill.rgba64(), border.rgba64(), colors.background.rgba64()};
    key.append(reinterpret_cast<const char *>(colours), sizeof colours);
    key.append(marked ? '2' : '1');
    ViewPaint::drawLayer(painter, row.toAlignedRect().adjusted(-1, -1, 1, 1), key, [&](QPainter *p) {
        p->setPen(Qt::NoPen);
        // A marked row's tint lies on the ground the view draws behind its rows, drawn here too: in a kept
        // picture the text then lies on opaque pixels, where the raster engine keeps the font's sub-pixel
        // antialiasing (over translucent ones it falls back to grey).
        if (marked) {
            p->setBrush(colors.background);
            p->drawRoundedRect(row, kCorner, kCorner);
        }
        p->setBrush(fill);
        p->drawRoundedRect(row, kCorner, kCorner);
        ViewPaint::strokeInside(p, row, kCorner, border, marked ? 2 : 1);
    });
    painter->setPen(Qt::NoPen);

    const qreal left = row.left() + 12;
    // In a row from 4 to 296 this starts at 284. The Copy button and its gap bring it to 250, and
    // an image's 52 + 12 to 186.
    qreal trailing = row.right() - 12;
    const qreal centre = row.center().y();
    SoftBadge::paint(painter, mirrored(QRectF(left, centre - kBadge / 2, kBadge, kBadge), row, rtl), clip);

    if (hovering) {
        const QRectF button = copyButtonRect(QRectF(option.rect), option.direction);
        painter->save();
        painter->setBrush(ViewPaint::withAlpha(colors.primary, 0.06));
        painter->drawRoundedRect(button, 5, 5);
        painter->restore();
        ViewPaint::drawSymbol(painter, button, QStringLiteral("doc.on.doc"), colors.primary,
                              ViewPaint::symbolSize(13));
        trailing -= kButton;
        // Lets copyButtonShown() answer for this row. Setting it replaces the row recorded before,
        // so one row at most is on record.
        m_copyShownIndex = index;
    } else {
        const ClipKind kind = clipKindOf(clip);
        const QSizeF pill = KindPill::sizeFor(kind);
        KindPill::paint(
            painter,
            mirrored(QRectF(trailing - pill.width(), row.top(), pill.width(), row.height()), row, rtl), kind);
        trailing -= pill.width();
    }
    trailing -= 12;
    if (data.multiSelected) {
        const qreal size = ViewPaint::symbolSize(13);
        ViewPaint::drawSymbol(painter,
                              mirrored(QRectF(trailing - size, row.top(), size, row.height()), row, rtl),
                              QStringLiteral("checkmark.circle.fill"), colors.accent, size);
        trailing -= size + 12;
    }
    if (clip.isPinned()) {
        const qreal size = ViewPaint::symbolSize(11);
        ViewPaint::drawSymbol(painter,
                              mirrored(QRectF(trailing - size, row.top(), size, row.height()), row, rtl),
                              QStringLiteral("pin.fill"), markOrange(colors.dark), size);
        trailing -= size + 12;
    }
    // A hidden clip's picture would give away what its title hides.
    if (clipKindOf(clip) == ClipKind::Image && !shown.hidden) {
        const PreviewPictures &pictures = shown.pictures;
        if (!pictures.picture.isNull()) {
            const QRectF frame(trailing - 52, centre - 17, 52, 34);
            // Inside this block shown is the mirrored frame and hides the parameter of the same
            // name.
            const QRectF shown = mirrored(frame, row, rtl);
            painter->save();
            painter->setClipPath(ViewPaint::roundedRect(shown, 6), Qt::IntersectClip);
            ViewPaint::drawPicture(painter, shown, pictures.picture, true);
            painter->restore();
        }
        // The space is taken even while the picture is still missing, so the text does not shift
        // when it arrives.
        trailing -= 52 + 12;
    }

    const qreal textLeft = left + kBadge + 12;
    // The last gap of 12 shrinks to 8. With trailing at 186 and textLeft at 58 the width is 186 +
    // 12 - 8 - 58 = 132; a row too narrow for its marks gets 0, not a negative width.
    const qreal textWidth = std::max<qreal>(0, trailing + 12 - 8 - textLeft);
    const QFont title = titleFont();
    const QFont subtitle = subtitleFont();
    const qreal titleHeight = ViewPaint::lineHeight(title);
    const qreal subtitleHeight = ViewPaint::lineHeight(subtitle);
    // Centres both lines and the 2 between them as one block: heights of 17 and 14 start 16.5
    // above the centre.
    const qreal top = centre - (titleHeight + 2 + subtitleHeight) / 2;
    const auto line = [&](const QRectF &rect, const QString &text, const QFont &font, const QColor &color) {
        painter->setFont(font);
        painter->setPen(color);
        // Each line reads in its own direction ("#ff0000" keeps its "#" in front), on the row's side.
        const int direction = text.isRightToLeft() ? Qt::TextForceRightToLeft : Qt::TextForceLeftToRight;
        painter->drawText(mirrored(rect, row, rtl), Qt::AlignVCenter | ViewPaint::side(rtl) | direction,
                          ViewPaint::elided(text, font, rect.width()));
    };
    line(QRectF(textLeft, top, textWidth, titleHeight), rowTitle(clip, shown.hidden, shown.hidden), title,
         colors.primary);
    line(QRectF(textLeft, top + titleHeight + 2, textWidth, subtitleHeight), rowSubtitle(clip, shown.now),
         subtitle, colors.secondary);
    painter->restore();
}

// A copy takes two events: a left press on the button stores the row, and a release on the same
// row's button copies. Other events, other buttons and rows without a clip go to the base class.
bool ClipRow::editorEvent(QEvent *event, QAbstractItemModel *model, const QStyleOptionViewItem &option,
                          const QModelIndex &index)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease &&
        type != QEvent::MouseButtonDblClick)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const auto *mouse = static_cast<QMouseEvent *>(event);
    const ClipCard::RowData data = ClipCard::rowData(index);
    if (!data.clip || mouse->button() != Qt::LeftButton)
        return QStyledItemDelegate::editorEvent(event, model, option, index);
    const bool hit = copyButtonRect(QRectF(option.rect), option.direction).contains(mouse->position());
    // A double click counts as a press, as Qt sends it in place of the second press; quick
    // repeated clicks thus copy each time. A press beside the button clears the stored row.
    if (type != QEvent::MouseButtonRelease) {
        m_pressedIndex = hit ? QPersistentModelIndex(index) : QPersistentModelIndex();
        return hit;
    }
    // Dragging off the button before letting go cancels the copy. The persistent index follows its
    // row if others are inserted or removed between press and release.
    const bool act = hit && m_pressedIndex == index;
    m_pressedIndex = QPersistentModelIndex();
    if (act)
        ClipActions::copyClipWithToast(*data.clip, false, true);
    return hit;
}

bool ClipRow::helpEvent(QHelpEvent *event, QAbstractItemView *view, const QStyleOptionViewItem &option,
                        const QModelIndex &index)
{
    if (event->type() == QEvent::ToolTip && !index.data(ClipListModel::IsHeaderRole).toBool()) {
        const QRectF button = copyButtonRect(QRectF(option.rect), option.direction);
        if (button.contains(event->pos())) {
            // Given the button's rect, Qt hides the tip once the pointer leaves the button, even
            // if it is still on the row.
            QToolTip::showText(event->globalPos(), QCoreApplication::translate("ClipRow", "Copy"),
                               view->viewport(), button.toAlignedRect());
            return true;
        }
    }
    return QStyledItemDelegate::helpEvent(event, view, option, index);
}
