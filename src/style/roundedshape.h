#pragma once

#include <QColor>
#include <QPen>
#include <QRectF>

class QPainter;

// Rounded rectangles drawn the way an antialiased QPainter::drawRoundedRect draws them, from pictures kept
// for their size, radius, pen and fill: the raster engine spends a tenth of a millisecond on every curved
// shape whatever its size, and the panel's chips and frame draw a dozen of them at each showing.
namespace RoundedShape {

// A small shape (a chip, a badge): kept whole.
void draw(QPainter *painter, const QRectF &rect, qreal radius, const QPen &pen, const QColor &fill);

// A shape of any size (a window's frame): its corners and one row and column of its edges are kept, and
// the rest is those repeated, as its straight edges and its inside are the same all along.
void drawFrame(QPainter *painter, const QRectF &rect, qreal radius, const QPen &pen, const QColor &fill);

} // namespace RoundedShape
