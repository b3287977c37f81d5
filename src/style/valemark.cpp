/*
 * Builds a leafy frond around one cubic curve and either paints it or writes it as SVG. The leaves
 * are placed once along the curve in unit coordinates; stemPath and leafPath then map them into a
 * rectangle, so painting and both icons share the same shapes. The upright mark needs y flipped:
 * drawUpright does this with the painter's transform, the SVG functions point by point in svgPath.
 */
#include "style/valemark.h"

#include <QPainter>
#include <QPainterPathStroker>
#include <QTextStream>

#include <cmath>

namespace ValeMark {

const QPointF kStem[4] = {{0.3, 0.1}, {0.255, 0.56}, {0.42, 0.86}, {0.76, 0.79}};

QPointF stemPoint(double t)
{
    const double u = 1 - t;
    return u * u * u * kStem[0] + 3 * u * u * t * kStem[1] + 3 * u * t * t * kStem[2] + t * t * t * kStem[3];
}

// The direction of the curve's derivative at t, in radians and in unit coordinates, before a
// rectangle stretches the shape.
double stemAngle(double t)
{
    const double u = 1 - t;
    const QPointF d = 3 * u * u * (kStem[1] - kStem[0]) + 6 * u * t * (kStem[2] - kStem[1]) +
        3 * t * t * (kStem[3] - kStem[2]);
    return std::atan2(d.y(), d.x());
}

const QList<Leaf> &leaves()
{
    static const QList<Leaf> list = [] {
        QList<Leaf> out;
        for (int i = 0; i < 12; ++i) {
            // s runs from 0 to 1 over the pairs, moving t1 from 0.15 to 0.91. The sine makes the
            // leaves about 0.118 long at the first pair, 0.235 at the sixth and 0.05 at the last.
            const double s = i / 11.0;
            const double t1 = std::min(0.97, 0.15 + 0.76 * s);
            const double length = 0.05 + 0.185 * std::sin(M_PI * (0.12 + 0.88 * s));
            const double width = 0.27 * length;
            // The pair's second leaf starts 0.03 further along the curve and leans 0.98 radians,
            // about 56 degrees, to the other side.
            const double t2 = std::min(0.97, t1 + 0.03);
            out.append({stemPoint(t1), stemAngle(t1) + 0.98, length, width});
            out.append({stemPoint(t2), stemAngle(t2) - 0.98, length, width});
        }
        // Base and angle are stemPoint(0.985) and stemAngle(0.985) written out as numbers, so this
        // leaf does not follow a change to kStem.
        out.append({QPointF(0.744818243125, 0.79290095875), -0.1743103515177985, 0.075, 0.024});
        return out;
    }();
    return list;
}

namespace {

QPointF mapped(const QRectF &r, const QPointF &unit)
{
    return {r.left() + r.width() * unit.x(), r.top() + r.height() * unit.y()};
}

} // namespace

QPainterPath stemPath(const QRectF &rect)
{
    QPainterPath path(mapped(rect, kStem[0]));
    path.cubicTo(mapped(rect, kStem[1]), mapped(rect, kStem[2]), mapped(rect, kStem[3]));
    return path;
}

QPainterPath leafPath(const Leaf &leaf, const QRectF &rect)
{
    const QPointF d(std::cos(leaf.angle), std::sin(leaf.angle));
    // A quadratic curve reaches only half as far out as its control point, so each side bulges by
    // width / 2 and the leaf is about width across.
    const QPointF n = leaf.width * QPointF(-std::sin(leaf.angle), std::cos(leaf.angle));
    const QPointF tip = leaf.base + leaf.length * d;
    const QPointF middle = leaf.base + 0.48 * leaf.length * d;
    QPainterPath path(mapped(rect, leaf.base));
    path.quadTo(mapped(rect, middle + n), mapped(rect, tip));
    path.quadTo(mapped(rect, middle - n), mapped(rect, leaf.base));
    path.setFillRule(Qt::WindingFill);
    return path;
}

double lineWidth(const QRectF &rect)
{
    return 0.026 * rect.width();
}

void draw(QPainter *painter, const QColor &color, const QRectF &rect)
{
    if (!painter)
        return;
    painter->save();
    QPen pen(color, lineWidth(rect));
    pen.setCapStyle(Qt::RoundCap);
    painter->setPen(pen);
    painter->setBrush(Qt::NoBrush);
    painter->drawPath(stemPath(rect));
    painter->setPen(Qt::NoPen);
    painter->setBrush(color);
    for (const Leaf &leaf : leaves())
        painter->drawPath(leafPath(leaf, rect));
    painter->restore();
}

void drawUpright(QPainter *painter, const QColor &color, const QRectF &rect)
{
    if (!painter)
        return;
    painter->save();
    // Together these send y to top + bottom - y: with top 10 and bottom 30, 10 and 30 change
    // places and the rectangle still covers itself.
    painter->translate(0, rect.top() + rect.bottom());
    painter->scale(1, -1);
    draw(painter, color, rect);
    painter->restore();
}

namespace {

// The closing Z is left to the caller, because the application icon's stroked stem has to stay
// open. Flipping within size keeps a mark in place only if its rectangle is centred, as 40 to 216
// is in 256.
QString svgPath(const QPainterPath &path, double size)
{
    QString d;
    QTextStream out(&d);
    out.setRealNumberPrecision(4);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    // Upright: y flipped within the square.
    const auto pt = [&](const QPointF &p) {
        out << p.x() << ' ' << (size - p.y());
    };
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        if (e.isMoveTo()) {
            out << (d.isEmpty() ? "M" : " M");
            pt(e);
        } else if (e.isLineTo()) {
            out << " L";
            pt(e);
        } else if (e.isCurveTo()) {
            // QPainterPath stores a curve as three elements, this one and two data elements after
            // it, which are read here and then skipped. The leaves' quadTo curves arrive as cubics
            // too.
            out << " C";
            pt(e);
            out << ' ';
            pt(path.elementAt(i + 1));
            out << ' ';
            pt(path.elementAt(i + 2));
            i += 2;
        }
    }
    out.flush();
    return d;
}

} // namespace

QString appIconSvg()
{
    constexpr double size = 256;
    const QRectF markRect(40, 40, 176, 176);
    QString svg;
    QTextStream out(&svg);
    // The gradient repeats Vale's stops 0, 1 and 3 from the theme in hexadecimal: 0.03, 0.31, 0.26
    // gives 8, 79, 66, which is #084f42.
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
        << "  <defs>\n"
        << "    <linearGradient id=\"vale\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\">\n"
        << "      <stop offset=\"0\" stop-color=\"#084f42\"/>\n"
        << "      <stop offset=\"0.5\" stop-color=\"#0f8f75\"/>\n"
        << "      <stop offset=\"1\" stop-color=\"#4fe0b0\"/>\n"
        << "    </linearGradient>\n"
        << "  </defs>\n"
        << "  <rect x=\"8\" y=\"8\" width=\"240\" height=\"240\" rx=\"54\" fill=\"url(#vale)\"/>\n";
    out.setRealNumberPrecision(4);
    out.setRealNumberNotation(QTextStream::FixedNotation);
    out << "  <path d=\"" << svgPath(stemPath(markRect), size) << "\" fill=\"none\" stroke=\"#ffffff\" "
        << "stroke-width=\"" << lineWidth(markRect) << "\" stroke-linecap=\"round\"/>\n";
    for (const Leaf &leaf : leaves())
        out << "  <path d=\"" << svgPath(leafPath(leaf, markRect), size) << " Z\" fill=\"#ffffff\"/>\n";
    out << "</svg>\n";
    out.flush();
    return svg;
}

QString symbolicIconSvg()
{
    constexpr double size = 16;
    const QRectF markRect(0.5, 0.5, 15, 15);
    QPainterPathStroker stroker;
    stroker.setWidth(lineWidth(markRect));
    stroker.setCapStyle(Qt::RoundCap);
    QList<QPainterPath> parts{stroker.createStroke(stemPath(markRect))};
    for (const Leaf &leaf : leaves())
        parts << leafPath(leaf, markRect);
    QString svg;
    QTextStream out(&svg);
    // The style sheet names the colour the way desktops that recolour by class expect; the others fill
    // every shape with their own.
    out << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"16\" height=\"16\" viewBox=\"0 0 16 16\">\n"
        << "  <style type=\"text/css\" id=\"current-color-scheme\">.ColorScheme-Text { color: #2e3436; "
           "}</style>\n";
    for (const QPainterPath &part : parts)
        out << "  <path class=\"ColorScheme-Text\" fill=\"currentColor\" d=\"" << svgPath(part, size)
            << " Z\"/>\n";
    out << "</svg>\n";
    out.flush();
    return svg;
}

} // namespace ValeMark
