#include "style/roundedshape.h"

#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>

#include <cmath>

namespace RoundedShape {

namespace {

void drawDirect(QPainter *painter, const QRectF &rect, qreal radius, const QPen &pen, const QColor &fill)
{
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(pen);
    painter->setBrush(fill);
    painter->drawRoundedRect(rect, radius, radius);
    painter->restore();
}

qreal deviceRatio(const QPainter *painter)
{
    return painter->device() ? painter->device()->devicePixelRatio() : 1.0;
}

// A kept picture lands on the same device pixels as the shape drawn in place only when the painter moves
// by whole pixels and each of them is a whole number of device pixels.
bool keepable(const QPainter *painter)
{
    const QTransform &t = painter->deviceTransform();
    if (t.type() > QTransform::TxTranslate)
        return false;
    const qreal ratio = deviceRatio(painter);
    return ratio == std::round(ratio) && t.dx() == std::round(t.dx()) && t.dy() == std::round(t.dy()) &&
        painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

QString keyOf(const char *kind, const QRectF &local, const QSize &size, qreal radius, const QPen &pen,
              const QColor &fill, qreal ratio)
{
    return QStringLiteral("snipvale.%1:%2,%3,%4,%5:%6x%7:%8:%9,%10,%11:%12@%13")
        .arg(QLatin1StringView(kind))
        .arg(local.x())
        .arg(local.y())
        .arg(local.width())
        .arg(local.height())
        .arg(size.width())
        .arg(size.height())
        .arg(radius)
        .arg(int(pen.style()))
        .arg(pen.widthF())
        .arg(QString::number(pen.color().rgba64(), 16))
        .arg(QString::number(fill.rgba64(), 16))
        .arg(ratio);
}

// The shape at local (inside a picture of size, in logical pixels), drawn over transparency.
QPixmap picture(const char *kind, const QRectF &local, const QSize &size, qreal radius, const QPen &pen,
                const QColor &fill, qreal ratio)
{
    const QString key = keyOf(kind, local, size, radius, pen, fill, ratio);
    QPixmap pixmap;
    if (QPixmapCache::find(key, &pixmap))
        return pixmap;
    pixmap = QPixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        drawDirect(&painter, local, radius, pen, fill);
    }
    QPixmapCache::insert(key, pixmap);
    return pixmap;
}

qreal reach(const QPen &pen)
{
    return pen.style() == Qt::NoPen ? 0.0 : std::max<qreal>(pen.widthF(), 1.0) / 2;
}

} // namespace

void draw(QPainter *painter, const QRectF &rect, qreal radius, const QPen &pen, const QColor &fill)
{
    if (!keepable(painter) || rect.isEmpty()) {
        drawDirect(painter, rect, radius, pen, fill);
        return;
    }
    // The picture starts at the whole pixel before the shape, so that the shape keeps its place within
    // the pixels it falls on; one pixel more on each side for the pen and the antialiasing.
    const qreal out = reach(pen) + 1;
    const QPointF origin(std::floor(rect.left() - out), std::floor(rect.top() - out));
    const QRectF local = rect.translated(-origin);
    const QSize size(int(std::ceil(local.right() + out)), int(std::ceil(local.bottom() + out)));
    painter->drawPixmap(origin, picture("rounded", local, size, radius, pen, fill, deviceRatio(painter)));
}

void drawFrame(QPainter *painter, const QRectF &rect, qreal radius, const QPen &pen, const QColor &fill)
{
    const qreal out = reach(pen) + 1;
    const QPointF origin(std::floor(rect.left() - out), std::floor(rect.top() - out));
    const QRectF local = rect.translated(-origin);
    const QSize size(int(std::ceil(local.right() + out)), int(std::ceil(local.bottom() + out)));
    // Each corner piece reaches past the curve, the pen and the antialiasing; the piece between two
    // corners is one pixel wide.
    const int corner = int(std::ceil(std::max(local.left(), local.top()) + radius + out)) + 1;
    if (!keepable(painter) || 2 * corner + 1 > std::min(size.width(), size.height())) {
        draw(painter, rect, radius, pen, fill);
        return;
    }
    const int small = 2 * corner + 1;
    // The same shape, as small as keeps its corners whole: its edges lie at the same place within their
    // pixels as the large one's.
    const QRectF smallShape(
        local.topLeft(),
        QSizeF(local.width() - (size.width() - small), local.height() - (size.height() - small)));
    const qreal ratio = deviceRatio(painter);
    const QPixmap piece = picture("frame", smallShape, QSize(small, small), radius, pen, fill, ratio);
    const int r = int(ratio);
    const int w = size.width();
    const int h = size.height();
    const int middleW = w - 2 * corner;
    const int middleH = h - 2 * corner;
    // Whole device pixels of the piece repeated, without smoothing: each comes out as it was drawn.
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->translate(origin);
    const auto part = [&](int x, int y, int width, int height, int sx, int sy, int sw, int sh) {
        painter->drawPixmap(QRect(x, y, width, height), piece, QRect(sx * r, sy * r, sw * r, sh * r));
    };
    const int far = corner + 1;
    // Corners.
    part(0, 0, corner, corner, 0, 0, corner, corner);
    part(w - corner, 0, corner, corner, far, 0, corner, corner);
    part(0, h - corner, corner, corner, 0, far, corner, corner);
    part(w - corner, h - corner, corner, corner, far, far, corner, corner);
    // Edges.
    part(corner, 0, middleW, corner, corner, 0, 1, corner);
    part(corner, h - corner, middleW, corner, corner, far, 1, corner);
    part(0, corner, corner, middleH, 0, corner, corner, 1);
    part(w - corner, corner, corner, middleH, far, corner, corner, 1);
    // Inside: the fill alone, as the shape drawn in place covers those pixels whole.
    painter->fillRect(QRect(corner, corner, middleW, middleH), fill);
    painter->restore();
}

} // namespace RoundedShape
