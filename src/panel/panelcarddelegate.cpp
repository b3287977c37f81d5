/*
 * Lays out and paints the rows of the panel's list, which are either clip cards or section
 * headers. setLayout stores the orientation, card size and gap, and sizeHint turns them into cells
 * that are one gap larger than what is drawn in them. For a card, cardOption works out the
 * rectangle within the cell and ClipCard does the painting and event handling there. A header is
 * painted here by paintHeader and takes no editor events. The view has to lay its items out again
 * after setLayout, since the cell sizes follow from the stored values.
 */
#include "panel/panelcarddelegate.h"

#include "capture/toastcenter.h"
#include "panel/panellistmodel.h"
#include "style/appfont.h"
#include "style/symbols.h"
#include "views/viewpaint.h"

#include <QLocale>
#include <QPainter>
#include <QStyle>

namespace {

constexpr int kHeaderStrip = 30;
constexpr int kHeaderRow = 22;

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

} // namespace

PanelCardDelegate::PanelCardDelegate(QObject *parent, Clock *clock, Defaults *defaults)
    : ClipCard(parent, clock, defaults)
{
    setShowHoverActions(true);
}

PanelCardDelegate::~PanelCardDelegate() = default;

void PanelCardDelegate::setLayout(bool horizontal, QSize cardSize, int gap)
{
    m_horizontal = horizontal;
    m_card = cardSize;
    m_gap = gap;
    // The shared card is told its size with the margin on both sides, the same room cardOption
    // adds around the card's rectangle; the two have to change together.
    setCardSize(cardSize + QSize(2 * int(kMargin), 2 * int(kMargin)));
}

// Half the gap goes before the card and half stays after it. With a 262 pixel card and a gap of 14
// the cell is 276 wide and the card starts 7 in, so neighbouring cards stand 14 apart.
QRect PanelCardDelegate::cardRect(const QRect &cell) const
{
    if (m_horizontal)
        return QRect(cell.x() + m_gap / 2, cell.y(), m_card.width(), m_card.height());
    return QRect(cell.x(), cell.y() + m_gap / 2, cell.width(), m_card.height());
}

// Painting, editor events and help events all take their rectangle from here, so what the pointer
// hits agrees with what is drawn. The result may reach past the cell.
QStyleOptionViewItem PanelCardDelegate::cardOption(const QStyleOptionViewItem &option) const
{
    QStyleOptionViewItem card(option);
    const int margin = int(kMargin);
    card.rect = cardRect(option.rect).adjusted(-margin, -margin, margin, margin);
    return card;
}

QSize PanelCardDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &index) const
{
    const bool header = index.data(PanelListModel::IsHeaderRole).toBool();
    if (m_horizontal)
        return QSize((header ? kHeaderStrip : m_card.width()) + m_gap, m_card.height());
    // The extra 4 is the space paintHeader leaves above the header's text. With a gap of 12 a
    // header cell is 22 + 4 + 12 = 38 high: 6 + 4 above the row, 22 for it and 6 below.
    return QSize(m_card.width(), (header ? kHeaderRow + 4 : m_card.height()) + m_gap);
}

void PanelCardDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option,
                              const QModelIndex &index) const
{
    if (!index.data(PanelListModel::IsHeaderRole).toBool()) {
        ClipCard::paint(painter, cardOption(option), index);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    // paintHeader reads the direction back from the painter to decide whether to mirror, so it has
    // to be set before the call.
    painter->setLayoutDirection(option.direction);
    paintHeader(painter, option.rect, index, option.palette);
    painter->restore();
}

bool PanelCardDelegate::editorEvent(QEvent *event, QAbstractItemModel *model,
                                    const QStyleOptionViewItem &option, const QModelIndex &index)
{
    if (index.data(PanelListModel::IsHeaderRole).toBool())
        return false;
    return ClipCard::editorEvent(event, model, cardOption(option), index);
}

bool PanelCardDelegate::helpEvent(QHelpEvent *event, QAbstractItemView *view,
                                  const QStyleOptionViewItem &option, const QModelIndex &index)
{
    return ClipCard::helpEvent(event, view, cardOption(option), index);
}

void PanelCardDelegate::paintHeader(QPainter *painter, const QRect &cell, const QModelIndex &index,
                                    const QPalette &palette) const
{
    const QColor primary = palette.color(QPalette::WindowText);
    const QColor secondary = palette.color(QPalette::PlaceholderText);
    const QString title = index.data(PanelListModel::SectionTitleRole).toString();
    const QString count = QLocale().toString(index.data(PanelListModel::SectionCountRole).toInt());
    const QImage icon = appIcon(index.data(PanelListModel::SectionBundleIDRole).toString());
    if (!m_horizontal) {
        // Laid out from the left, then mirrored right to left.
        const bool rtl = painter->layoutDirection() == Qt::RightToLeft;
        // Reflects a rectangle within the cell when the direction is right to left: in a cell 300
        // wide starting at 0, an 18 pixel icon at 4 moves to 278.
        const auto placed = [&](const QRect &rect) {
            return QStyle::visualRect(painter->layoutDirection(), cell, rect);
        };
        const Qt::Alignment side = Qt::AlignVCenter | ViewPaint::side(rtl);
        int x = cell.x() + 4;
        const int y = cell.y() + m_gap / 2 + 4;
        if (!icon.isNull()) {
            painter->drawImage(placed(QRect(x, y + 2, 18, 18)), icon);
            x += 26;
        }
        painter->setFont(AppFont::font(12, FontWeight::Semibold));
        painter->setPen(primary);
        const QFontMetrics metrics(painter->font());
        painter->drawText(placed(QRect(x, y, cell.right() - x, kHeaderRow)), side, title);
        // The width is measured with the title's font, before the smaller font for the count is
        // set, so the count starts 8 pixels after the title's end.
        x += metrics.horizontalAdvance(title) + 8;
        painter->setFont(AppFont::font(11));
        painter->setPen(secondary);
        painter->drawText(placed(QRect(x, y, cell.right() - x, kHeaderRow)), side, count);
        return;
    }
    const QRect strip(cell.x() + m_gap / 2, cell.y(), kHeaderStrip, m_card.height());
    painter->setPen(Qt::NoPen);
    painter->setBrush(withAlpha(primary, 0.07));
    painter->drawRoundedRect(strip, kHeaderStrip / 2.0, kHeaderStrip / 2.0);
    int top = strip.y() + 8;
    if (!icon.isNull()) {
        painter->drawImage(QRect(strip.x() + 5, top, 20, 20), icon);
        top += 28;
    }
    // Keeps 8 pixels below and 16 for the count. For a strip 150 high at y 0 the bottom is 125;
    // with an icon the top is 36, which leaves 89 pixels for the title.
    const int bottom = strip.bottom() - 8 - 16;
    // The title reads from bottom to top.
    painter->save();
    // The origin moves to the middle of the free span before the turn, so a rectangle centred on
    // zero lands centred in the strip, its width running along the strip's height.
    painter->translate(strip.center().x(), (top + bottom) / 2.0);
    painter->rotate(-90);
    painter->setFont(AppFont::font(11, FontWeight::Semibold));
    painter->setPen(primary);
    // On a card too short for icon and count the span would be negative; it becomes zero instead.
    const int length = std::max(0, bottom - top);
    painter->drawText(QRect(-length / 2, -7, length, 14), Qt::AlignCenter,
                      QFontMetrics(painter->font()).elidedText(title, Qt::ElideRight, length));
    painter->restore();
    painter->setFont(AppFont::font(10));
    painter->setPen(secondary);
    painter->drawText(QRect(strip.x(), strip.bottom() - 8 - 14, strip.width(), 14), Qt::AlignCenter, count);
}
