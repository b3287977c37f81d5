/*
 * Measures and draws a capsule holding a clip kind's symbol and title, either as a widget or
 * directly with a caller's painter. Both ways go through the static sizeFor() and paint(), which
 * use the same font and padding, so a change to the layout in one must be matched in the other.
 * The widget keeps only its kind and hands it to them.
 */
#include "views/kindpill.h"

#include "views/viewpaint.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>

namespace {

constexpr qreal kPadX = 7;
constexpr qreal kPadY = 2.5;
constexpr qreal kGap = 3;

QFont pillFont()
{
    return ViewPaint::fixedFont(10, FontWeight::Semibold);
}

} // namespace

KindPill::KindPill(ClipKind kind, QWidget *parent)
    : QWidget(parent)
    , m_kind(kind)
{
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void KindPill::setKind(ClipKind kind)
{
    m_kind = kind;
    // The title's width differs from kind to kind and the size policy is fixed, so the layout has
    // to ask for the hint again.
    updateGeometry();
    update();
}

QSize KindPill::sizeHint() const
{
    // toSize() rounds to the nearest pixel, so the extra one keeps the widget from being smaller
    // than the pill: 60.4 by 18 becomes 61 by 19.
    return sizeFor(m_kind).toSize() + QSize(1, 1);
}

QSizeF KindPill::sizeFor(ClipKind kind)
{
    const QFont font = pillFont();
    // Asked for by every card and row drawn: measured once per title and font.
    static QHash<QFont, QHash<QString, QSizeF>> sizes;
    // Must come before the reference below is taken, as clearing would leave it dangling. At most
    // 17 fonts are held at a time.
    if (sizes.size() > 16)
        sizes.clear();
    QHash<QString, QSizeF> &byTitle = sizes[font];
    const QString title = ClipKinds::title(kind);
    if (const auto found = byTitle.constFind(title); found != byTitle.constEnd())
        return *found;
    const QFontMetricsF metrics(font);
    const qreal symbol = ViewPaint::symbolSize(font);
    // A font height of 12.3 gives 13 + 5 = 18.
    const QSizeF size(kPadX + symbol + kGap + metrics.horizontalAdvance(title) + kPadX,
                      std::ceil(metrics.height()) + 2 * kPadY);
    byTitle.insert(title, size);
    return size;
}

void KindPill::paint(QPainter *painter, const QRectF &rect, ClipKind kind)
{
    const QSizeF size = sizeFor(kind);
    const bool rtl = painter->layoutDirection() == Qt::RightToLeft;
    // The pill keeps its measured width even when the rect is narrower.
    const qreal x = rtl ? rect.right() - size.width() : rect.left();
    const QRectF pill(x, rect.center().y() - size.height() / 2, size.width(), size.height());
    const QColor tint = ClipKinds::tint(kind);
    const QFont font = pillFont();
    const qreal symbol = ViewPaint::symbolSize(font);

    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(ViewPaint::withAlpha(tint, 0.13));
    painter->drawRoundedRect(pill, pill.height() / 2, pill.height() / 2);
    const QRectF inner = pill.adjusted(kPadX, kPadY, -kPadX, -kPadY);
    const QRectF symbolBox(rtl ? inner.right() - symbol : inner.left(), inner.top(), symbol, inner.height());
    ViewPaint::drawSymbol(painter, symbolBox, ClipKinds::symbol(kind), tint, symbol);
    painter->setFont(font);
    painter->setPen(tint);
    // With the symbol and gap taken off the leading side, the title's measured width is what
    // remains.
    const QRectF textBox = rtl ? inner.adjusted(0, 0, -(symbol + kGap), 0)
                               : inner.adjusted(symbol + kGap, 0, 0, 0);
    painter->drawText(textBox, Qt::AlignVCenter | ViewPaint::side(rtl),
                      ClipKinds::title(kind));
    painter->restore();
}

void KindPill::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // paint() picks the leading side from the painter, so the widget's direction is handed over
    // first.
    painter.setLayoutDirection(layoutDirection());
    paint(&painter, QRectF(rect()), m_kind);
}
