/*
 * Draws a clip's badge through one static paint routine, which the widget's paint event uses and
 * which works on a foreign painter too. The app icon is tried first, and the gradient tile is
 * built only when no icon was drawn.
 */
#include "views/softbadge.h"

#include "views/cliplabels.h"
#include "views/sourcebadge.h"
#include "views/viewpaint.h"

#include <QLinearGradient>
#include <QPainter>

SoftBadge::SoftBadge(const ClipItem &item, qreal size, QWidget *parent)
    : QWidget(parent)
    , m_item(item)
    , m_size(size)
{
    setFixedSize(sizeHint());
}

void SoftBadge::setItem(const ClipItem &item)
{
    m_item = item;
    update();
}

QSize SoftBadge::sizeHint() const
{
    return QSize(int(std::ceil(m_size)), int(std::ceil(m_size)));
}

void SoftBadge::paint(QPainter *painter, const QRectF &rect, const ClipItem &item)
{
    if (drawAppIcon(painter, rect, item.sourceBundleID))
        return;
    const qreal size = std::min(rect.width(), rect.height());
    // A rect that is not square gets the largest centred square: 40 × 24 gives a 24 × 24 tile that
    // starts 8 in from the left.
    const QRectF square(rect.center() - QPointF(size / 2, size / 2), QSizeF(size, size));
    const ClipKind kind = clipKindOf(item);
    const QColor tint = ClipKinds::tint(kind);
    // The gradient's corners are swapped by hand so that the full tint stays at the leading top
    // corner.
    const bool rtl = painter->layoutDirection() == Qt::RightToLeft;
    QLinearGradient gradient(rtl ? square.topRight() : square.topLeft(),
                             rtl ? square.bottomLeft() : square.bottomRight());
    gradient.setColorAt(0, tint);
    gradient.setColorAt(1, ViewPaint::withAlpha(tint, 0.72));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(gradient);
    painter->drawRoundedRect(square, cornerRadius(size), cornerRadius(size));
    painter->restore();
    ViewPaint::drawSymbol(painter, square, ClipKinds::symbol(kind), Qt::white, std::round(symbolSize(size)));
}

void SoftBadge::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(&painter, QRectF(rect()), m_item);
}
