/*
 * Fills a rounded box with the palette's base colour and, when outlined, strokes the same path
 * over it.
 */
#include "views/roundedpanel.h"

#include <QPainter>
#include <QPainterPath>

RoundedPanel::RoundedPanel(qreal radius, bool outlined, QWidget *parent)
    : QWidget(parent)
    , m_radius(radius)
    , m_outlined(outlined)
{ }

RoundedPanel::~RoundedPanel() = default;

void RoundedPanel::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the centre of the 1-pixel line on pixel centres, so the stroke
    // ends at the widget's edge instead of being clipped.
    const QRectF box = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath shape;
    shape.addRoundedRect(box, m_radius, m_radius);
    painter.fillPath(shape, palette().color(QPalette::Base));
    if (m_outlined) {
        QColor line = palette().color(QPalette::WindowText);
        line.setAlphaF(0.08);
        painter.setPen(QPen(line, 1));
        painter.drawPath(shape);
    }
}
