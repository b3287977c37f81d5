#pragma once

#include <QColor>
#include <QList>
#include <QPainterPath>
#include <QPointF>
#include <QRectF>
#include <QString>

class QPainter;

// The application's mark, a leafy frond: a curved stem with twelve pairs of leaves and one at its tip, in
// one colour, scaled into any rectangle. Unit coordinates run 0 to 1 across the rectangle with y growing
// in the painter's y direction; an upright mark is drawn with y flipped (uprightTransform).
namespace ValeMark {

struct Leaf
{
    QPointF base;
    double angle = 0; // radians, from base towards the tip
    double length = 0;
    double width = 0; // distance of the two side control points from the axis
};

// P0 to P3 of the stem's cubic curve.
extern const QPointF kStem[4];

QPointF stemPoint(double t);
double stemAngle(double t);
// The 25 leaves: the pairs in stem order, then the tip leaf. Computed once.
const QList<Leaf> &leaves();

QPainterPath stemPath(const QRectF &rect);
QPainterPath leafPath(const Leaf &leaf, const QRectF &rect);
double lineWidth(const QRectF &rect);

// Strokes the stem and fills every leaf in color; the painter's state is as it was afterwards.
void draw(QPainter *painter, const QColor &color, const QRectF &rect);
// Draws the mark upright (stem rising from the bottom left) into rect of a y-down painter.
void drawUpright(QPainter *painter, const QColor &color, const QRectF &rect);

// The application icon as SVG: the upright mark in white on a rounded square in the Vale gradient.
QString appIconSvg();
// The symbolic icon as SVG: the upright mark alone on 16 units, every part a filled shape in the one
// colour desktops replace by their own (a stroked stem would not follow them).
QString symbolicIconSvg();

} // namespace ValeMark
