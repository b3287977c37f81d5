/*
 * Shows a colour clip as a filled swatch with its text on one line below. The static paint() draws
 * from its arguments alone, so the swatch can also be drawn without a widget; paintEvent() passes
 * it the stored text and the palette. The size hints and paint() share the same minimum heights,
 * spacing and label font.
 */
#include "views/colorswatch.h"

#include "clips/colorsyntax.h"
#include "views/viewpaint.h"

#include <QPainter>

namespace {

constexpr qreal kSpacing = 8;

QFont labelFont()
{
    return ViewPaint::styleFont(TextStyle::Callout, std::nullopt, FontDesign::Monospaced);
}

} // namespace

ColorSwatch::ColorSwatch(const QString &text, bool large, QWidget *parent)
    : QWidget(parent)
    , m_text(text)
    , m_large(large)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void ColorSwatch::setText(const QString &text)
{
    m_text = text;
    update();
}

QSize ColorSwatch::minimumSizeHint() const
{
    // With a label line of 18 a large swatch asks for 140 + 8 + 18 = 166, a small one for 86.
    return QSize(60, int(minimumSwatchHeight(m_large) + kSpacing + ViewPaint::lineHeight(labelFont())));
}

QSize ColorSwatch::sizeHint() const
{
    return minimumSizeHint().expandedTo(QSize(200, 0));
}

QColor ColorSwatch::swatchColor(const QString &text)
{
    // The desktop's neutral grey, as the system grey of the reference design.
    return colorFromCSS(text).value_or(QColor(0x8E, 0x8E, 0x93));
}

void ColorSwatch::paint(QPainter *painter, const QRectF &rect, const QString &text, bool large,
                        const ViewPaint::Colors &colors)
{
    const QFont font = labelFont();
    const qreal label = ViewPaint::lineHeight(font);
    // The swatch takes the height the label leaves, but not less than its minimum. In a large rect
    // 100 high with a label of 18, 74 is left and 140 is used.
    const qreal swatchHeight = std::max(minimumSwatchHeight(large), rect.height() - kSpacing - label);
    const qreal top = rect.center().y() - (swatchHeight + kSpacing + label) / 2;
    // When the block is taller than the rect, centring would start above it; the swatch then
    // starts at the rect's top and the excess runs out below.
    const QRectF swatch(rect.left(), std::max(rect.top(), top), rect.width(), swatchHeight);
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(swatchColor(text));
    painter->drawRoundedRect(swatch, 12, 12);
    painter->restore();
    ViewPaint::strokeInside(painter, swatch, 12, ViewPaint::withAlpha(colors.primary, 0.12), 1);

    painter->save();
    painter->setFont(font);
    painter->setPen(colors.primary);
    const QRectF textRect(rect.left(), swatch.bottom() + kSpacing, rect.width(), label);
    // A colour's value is code: right to left "#ff0000" would show its "#" at the end.
    painter->drawText(textRect, Qt::AlignCenter | Qt::TextSingleLine | Qt::TextForceLeftToRight,
                      ViewPaint::elided(text.trimmed(), font, rect.width()));
    painter->restore();
}

void ColorSwatch::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    paint(&painter, QRectF(rect()), m_text, m_large, ViewPaint::colors(palette()));
}
