/*
 * Paints one accent colour as a round button of fixed size. The fill comes first, then either the
 * check mark with a wide ring or a thin outline, and the focus line last, on top. setCurrent()
 * switches between the two looks and asks for a repaint; the room for the ring is part of the size
 * from the start, so selecting a swatch moves nothing around it.
 */
#include "settings/accentswatch.h"

#include "style/symbols.h"
#include "style/systemcolors.h"
#include "style/theme.h"

#include <QConicalGradient>
#include <QPainter>

namespace {
// The wide ring lies this far outside the swatch and is this wide.
constexpr int kRingGap = 3;
constexpr int kRingWidth = 2;
} // namespace

AccentSwatch::AccentSwatch(AccentPalette accent, QWidget *parent)
    : QAbstractButton(parent)
    , m_accent(accent)
{
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(Theme::label(accent));
    setToolTip(accent == AccentPalette::System ? tr("Use your system accent colour") : Theme::label(accent));
    setFixedSize(sizeHint());
}

AccentSwatch::~AccentSwatch() = default;

void AccentSwatch::setCurrent(bool current)
{
    if (m_current == current)
        return;
    m_current = current;
    update();
}

QSize AccentSwatch::sizeHint() const
{
    // Room for gap and ring on both sides: 2 * (3 + 2) = 10 more than the diameter.
    const int side = kDiameter + 2 * (kRingGap + kRingWidth);
    return {side, side};
}

void AccentSwatch::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF circle(QPointF(width() - kDiameter, height() - kDiameter) / 2.0,
                        QSizeF(kDiameter, kDiameter));
    if (m_accent == AccentPalette::System) {
        QConicalGradient wheel(circle.center(), 90);
        const QColor stops[] = {SystemColors::red(),   SystemColors::orange(), SystemColors::yellow(),
                                SystemColors::green(), SystemColors::blue(),   SystemColors::purple()};
        for (int i = 0; i < 6; ++i)
            wheel.setColorAt(i / 6.0, stops[i]);
        // The six colours sit at 0, 1/6 and so on up to 5/6. Repeating the first at 1.0 lets the
        // last blend back into it, without a hard edge at the top.
        wheel.setColorAt(1.0, stops[0]);
        p.setBrush(wheel);
    } else {
        p.setBrush(Theme::color(m_accent));
    }
    p.setPen(Qt::NoPen);
    p.drawEllipse(circle);

    QColor ring = palette().color(QPalette::WindowText);
    if (m_current) {
        const QPixmap check = Symbols::tinted(QStringLiteral("checkmark"), Qt::white, 11,
                                              devicePixelRatioF());
        // The pixmap's size is in device pixels, so it is divided by its ratio to get the size to
        // draw: 22 pixels at ratio 2 take up 11.
        const QSizeF size = QSizeF(check.size()) / check.devicePixelRatio();
        p.drawPixmap(QRectF(circle.center() - QPointF(size.width(), size.height()) / 2.0, size), check,
                     QRectF(check.rect()));
        ring.setAlphaF(0.55f);
        p.setPen(QPen(ring, kRingWidth));
        p.setBrush(Qt::NoBrush);
        // Drawn inside the outline that lies kRingGap outside the swatch.
        const qreal inset = kRingWidth / 2.0;
        // A pen straddles its path, so the path runs 3 + 2 - 1 = 4 outside the swatch and the
        // stroke covers 3 to 5, right up to the widget's edge.
        p.drawEllipse(circle.adjusted(-kRingGap - kRingWidth + inset, -kRingGap - kRingWidth + inset,
                                      kRingGap + kRingWidth - inset, kRingGap + kRingWidth - inset));
    } else {
        ring.setAlphaF(0.12f);
        p.setPen(QPen(ring, 1));
        p.setBrush(Qt::NoBrush);
        // Half a pixel inwards, so the 1-wide line stays within the filled circle.
        p.drawEllipse(circle.adjusted(0.5, 0.5, -0.5, -0.5));
    }
    if (hasFocus()) {
        QColor focus = palette().color(QPalette::Highlight);
        p.setPen(QPen(focus, 1, Qt::DotLine));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
    }
}
