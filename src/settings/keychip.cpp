/*
 * Paints a label's text over a rounded plate tinted from the palette at each paint, so the plate
 * follows the current colours.
 */
#include "settings/keychip.h"

#include "style/appfontmodifier.h"

#include <QPainter>

KeyChip::KeyChip(const QString &keys, QWidget *parent)
    : QLabel(keys, parent)
{
    setTextFormat(Qt::PlainText);
    // Key texts are not words: they keep their order in a right-to-left language.
    setLayoutDirection(Qt::LeftToRight);
    setContentsMargins(8, 3, 8, 3);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    AppFontModifier::apply(this, TextStyle::Callout, FontWeight::Semibold, FontDesign::Rounded);
}

KeyChip::~KeyChip() = default;

void KeyChip::paintEvent(QPaintEvent *event)
{
    {
        // The inner scope ends this painter before QLabel opens its own on the same widget; two
        // active painters on one widget would fail.
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QColor plate = palette().color(QPalette::WindowText);
        plate.setAlphaF(0.08f);
        p.setPen(Qt::NoPen);
        p.setBrush(plate);
        p.drawRoundedRect(QRectF(rect()), 6, 6);
    }
    QLabel::paintEvent(event);
}
