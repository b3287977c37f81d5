#include "views/viewpaint.h"

#include "platform/memorytrim.h"
#include "style/symbols.h"
#include "style/theme.h"
#include "views/lrucache.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHash>
#include <QObject>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QSet>
#include <QStyle>
#include <QTextLayout>
#include <QWidget>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace ViewPaint {

namespace {

using PixmapCache = LruCache<QString, QPixmap>;

qint64 pixmapCost(const QPixmap &pixmap)
{
    return qint64(pixmap.width()) * pixmap.height() * 4;
}

PixmapCache &symbolCache()
{
    static PixmapCache cache(600, 8 * 1024 * 1024);
    return cache;
}

PixmapCache &shadowCache()
{
    static PixmapCache cache(48, 24 * 1024 * 1024);
    return cache;
}

// Pictures scaled for the size they are drawn at, so that a redraw copies pixels instead of resampling.
PixmapCache &scaledCache()
{
    static PixmapCache cache(400, 16 * 1024 * 1024);
    return cache;
}

struct LaidOut
{
    std::shared_ptr<QTextLayout> layout;
    // Lines of layout drawn as they are; after them the cut last line, when there is one.
    int lines = 0;
    QString tail;
    qreal tailY = 0;
    qreal height = 0;
};

// Borders drawn once per size, width and colour: stroking a rounded outline is the dearest step of a cell.
PixmapCache &borderCache()
{
    static PixmapCache cache(64, 24 * 1024 * 1024);
    return cache;
}

// Rounded shapes of the windows' chrome (chips, fields, frames), by their look. Kept through the rests: few
// and small, and drawing them again is what a showing of the panel would wait for.
PixmapCache &shapeCache()
{
    static PixmapCache cache(128, 4 * 1024 * 1024);
    return cache;
}

// Whole layers of cells (a card's shadow, background and border), by their look.
LruCache<QByteArray, QPixmap> &layerCache()
{
    static LruCache<QByteArray, QPixmap> cache(64, 12 * 1024 * 1024);
    return cache;
}

// A whole cell and the record it was drawn from, without the record's large fields; the widget it last
// showed on and when (drawings ahead of a scroll into pictures show nowhere).
struct KeptCell
{
    QPixmap picture;
    ClipItem record;
    qsizetype richSize = -1;
    qsizetype imageSize = -1;
    qsizetype thumbSize = -1;
    QPointer<QWidget> shownOn;
    quint64 shownAt = 0;
};

// The cells of a few screens of the panel: every cell scrolled in is drawn in strips, and the later strips
// copy pixels. Hosts that draw ahead add the room of what they draw (keepRoomForCells); kept cells are
// resident memory, so the room follows what is drawn instead of a worst case.
constexpr qint64 kCellRoom = 8 * 1024 * 1024;

LruCache<QByteArray, KeptCell> &cellCache()
{
    static LruCache<QByteArray, KeptCell> cache(240, kCellRoom);
    return cache;
}

// Counts the cells copied onto widgets, so that the last ones shown are known at rest.
quint64 &showings()
{
    static quint64 count = 0;
    return count;
}

// The widget a cell is being drawn onto, when it is one.
QWidget *shownOn(const QPainter *painter)
{
    QPaintDevice *device = painter->device();
    return device && device->devType() == QInternal::Widget ? static_cast<QWidget *>(device) : nullptr;
}

QHash<const QObject *, qint64> &cellRoomAsked()
{
    static QHash<const QObject *, qint64> asked;
    return asked;
}

void applyCellRoom()
{
    qint64 room = kCellRoom;
    for (qint64 bytes : std::as_const(cellRoomAsked()))
        room += bytes;
    cellCache().setTotalCostLimit(room);
}

qsizetype blobSize(const std::optional<QByteArray> &blob)
{
    return blob ? blob->size() : -1;
}

bool &layersKept()
{
    static bool kept = true;
    return kept;
}

// One-line texts cut to a width, by font, width and text.
LruCache<QString, QString> &elidedCache()
{
    static LruCache<QString, QString> cache(2000, 0);
    return cache;
}

LruCache<QString, LaidOut> &textCache()
{
    static LruCache<QString, LaidOut> cache(500, 600'000);
    return cache;
}

// The pieces a cell is drawn from: shadows, borders, layers, scaled pictures and laid-out texts.
void emptyPieceCaches()
{
    layerCache().clear();
    shadowCache().clear();
    borderCache().clear();
    scaledCache().clear();
    textCache().clear();
    elidedCache().clear();
}

// At each rest of the user the kept pictures shrink to what the windows show.
[[maybe_unused]] const bool kFollowsRests = (MemoryTrim::addRelease([] { keepOnlyShown(); }), true);

// QFont::key() spells the whole description out at each call; the caches below name fonts by it often.
const QString &fontKey(const QFont &font)
{
    static QHash<QFont, QString> keys;
    auto found = keys.constFind(font);
    if (found == keys.constEnd()) {
        if (keys.size() > 256)
            keys.clear();
        found = keys.insert(font, font.key());
    }
    return *found;
}

// Whether the transform only moves by whole pixels.
bool movesByWholePixels(const QTransform &transform)
{
    return transform.type() <= QTransform::TxTranslate && transform.dx() == std::round(transform.dx()) &&
        transform.dy() == std::round(transform.dy());
}

// A picture copied one to one onto whole pixels. Smoothing and antialiasing change nothing there, but either
// turns the raster engine off its direct blend (the smoothing one onto span blending on the global thread
// pool, waiting for it): both are off for the copy.
void blitWhole(QPainter *painter, const QPoint &at, const QPixmap &pixmap)
{
    if (!movesByWholePixels(painter->deviceTransform())) {
        painter->drawPixmap(at, pixmap);
        return;
    }
    const bool antialiased = painter->testRenderHint(QPainter::Antialiasing);
    const bool smooth = painter->testRenderHint(QPainter::SmoothPixmapTransform);
    painter->setRenderHint(QPainter::Antialiasing, false);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    painter->drawPixmap(at, pixmap);
    painter->setRenderHint(QPainter::Antialiasing, antialiased);
    painter->setRenderHint(QPainter::SmoothPixmapTransform, smooth);
}

qreal linear(qreal c)
{
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

QString colorKey(const QColor &color)
{
    return QString::number(color.rgba(), 16);
}

void drawShapeInPlace(QPainter *painter, const QRectF &rect, qreal radius, const QPen &pen,
                      const QColor &fill)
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

// A kept shape lands on the same device pixels as the shape drawn in place only when the painter moves by
// whole pixels and each of them is a whole number of device pixels.
bool shapeKeepable(const QPainter *painter)
{
    const qreal ratio = deviceRatio(painter);
    return movesByWholePixels(painter->deviceTransform()) && ratio == std::round(ratio) &&
        painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

QString shapeKey(const char *kind, const QRectF &local, const QSize &size, qreal radius, const QPen &pen,
                 const QColor &fill, qreal ratio)
{
    return QStringLiteral("%1:%2,%3,%4,%5:%6x%7:%8:%9,%10,%11:%12@%13")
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
        .arg(colorKey(pen.color()))
        .arg(colorKey(fill))
        .arg(ratio);
}

// The shape at local (inside a picture of size, in logical pixels), drawn over transparency.
QPixmap shapePicture(const char *kind, const QRectF &local, const QSize &size, qreal radius, const QPen &pen,
                     const QColor &fill, qreal ratio)
{
    const QString key = shapeKey(kind, local, size, radius, pen, fill, ratio);
    if (auto hit = shapeCache().object(key))
        return *hit;
    QPixmap pixmap(size * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    {
        QPainter painter(&pixmap);
        drawShapeInPlace(&painter, local, radius, pen, fill);
    }
    shapeCache().insert(key, pixmap, pixmapCost(pixmap));
    return pixmap;
}

qreal penReach(const QPen &pen)
{
    return pen.style() == Qt::NoPen ? 0.0 : std::max<qreal>(pen.widthF(), 1.0) / 2;
}

// Where a kept shape's picture goes: from the whole pixel before the shape, so that the shape keeps its
// place within the pixels it falls on, with one pixel more on each side for the pen and the antialiasing.
struct ShapePlace
{
    qreal out;
    QPointF origin;
    // The shape within the picture, and the picture's size, in logical pixels.
    QRectF local;
    QSize size;
};

ShapePlace shapePlace(const QRectF &rect, const QPen &pen)
{
    const qreal out = penReach(pen) + 1;
    const QPointF origin(std::floor(rect.left() - out), std::floor(rect.top() - out));
    const QRectF local = rect.translated(-origin);
    return {out, origin, local,
            QSize(int(std::ceil(local.right() + out)), int(std::ceil(local.bottom() + out)))};
}

// Three box blurs of the alpha channel come close to a Gaussian of the same reach.
void boxBlur(QImage &alpha, int radius)
{
    if (radius < 1)
        return;
    const int w = alpha.width();
    const int h = alpha.height();
    std::vector<int> line(std::max(w, h));
    const int span = 2 * radius + 1;
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            uchar *row = alpha.scanLine(y);
            for (int x = 0; x < w; ++x)
                line[x] = row[x];
            int sum = 0;
            for (int x = -radius; x <= radius; ++x)
                sum += line[std::clamp(x, 0, w - 1)];
            for (int x = 0; x < w; ++x) {
                row[x] = uchar(sum / span);
                sum += line[std::min(x + radius + 1, w - 1)] - line[std::max(x - radius, 0)];
            }
        }
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y)
                line[y] = alpha.scanLine(y)[x];
            int sum = 0;
            for (int y = -radius; y <= radius; ++y)
                sum += line[std::clamp(y, 0, h - 1)];
            for (int y = 0; y < h; ++y) {
                alpha.scanLine(y)[x] = uchar(sum / span);
                sum += line[std::min(y + radius + 1, h - 1)] - line[std::max(y - radius, 0)];
            }
        }
    }
}

QString normalisedBreaks(const QString &text)
{
    QString out = text;
    out.replace(QLatin1String("\r\n"), QString(QChar::LineSeparator));
    out.replace(QLatin1Char('\n'), QChar::LineSeparator);
    out.replace(QLatin1Char('\r'), QChar::LineSeparator);
    out.replace(QChar::ParagraphSeparator, QChar::LineSeparator);
    return out;
}

Qt::LayoutDirection directionOf(const TextBlock &block, const QString &text)
{
    if (block.direction != Qt::LayoutDirectionAuto)
        return block.direction;
    return text.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight;
}

LaidOut layOut(const TextBlock &block, qreal width)
{
    LaidOut out;
    const int lineWidth = std::max(1, int(width));
    QString text = block.text;
    bool capped = false;
    if (block.maxLines > 0) {
        // Nothing past what the lines can hold is laid out, however long the text.
        const qsizetype room = qsizetype(block.maxLines) * (lineWidth / 2 + 2);
        if (text.size() > room) {
            text.truncate(room);
            capped = true;
        }
    }
    text = normalisedBreaks(text);
    const Qt::LayoutDirection direction = directionOf(block, text);

    out.layout = std::make_shared<QTextLayout>(text, block.font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    option.setTextDirection(direction);
    option.setAlignment(QStyle::visualAlignment(direction, block.alignment & Qt::AlignHorizontal_Mask));
    out.layout->setTextOption(option);
    out.layout->setCacheEnabled(true);

    const qreal leading = QFontMetricsF(block.font).leading();
    qreal y = 0;
    out.layout->beginLayout();
    for (;;) {
        QTextLine line = out.layout->createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(lineWidth);
        const bool last = block.maxLines > 0 && out.lines + 1 == block.maxLines;
        const int end = line.textStart() + line.textLength();
        if (last && (end < text.size() || capped)) {
            // The last line that may show, with text after it: cut it where it would leave the width.
            const int lineEnd = text.indexOf(QChar::LineSeparator, line.textStart());
            QString segment = text.mid(line.textStart(), lineEnd < 0 ? -1 : lineEnd - line.textStart());
            const bool more = capped || lineEnd >= 0 || end < text.size();
            const QFontMetricsF metrics(block.font);
            if (more && metrics.horizontalAdvance(segment) <= lineWidth)
                segment += QChar(0x2026);
            out.tail = metrics.elidedText(segment, Qt::ElideRight, lineWidth);
            if (more && !out.tail.endsWith(QChar(0x2026)))
                out.tail = metrics.elidedText(segment + QChar(0x2026), Qt::ElideRight, lineWidth);
            out.tailY = y;
            y += line.height();
            break;
        }
        line.setPosition(QPointF(0, y));
        y += line.height() + leading;
        ++out.lines;
        if (block.maxLines > 0 && out.lines == block.maxLines)
            break;
    }
    out.layout->endLayout();
    out.height = std::ceil(y);
    return out;
}

const LaidOut &laidOut(const TextBlock &block, qreal width)
{
    static LaidOut scratch;
    const QString key = QString::number(qHash(block.text)) + QLatin1Char('|') +
        QString::number(block.text.size()) + QLatin1Char('|') + fontKey(block.font) + QLatin1Char('|') +
        QString::number(int(width)) + QLatin1Char('|') + QString::number(block.maxLines) + QLatin1Char('|') +
        QString::number(int(block.alignment)) + QLatin1Char('|') + QString::number(int(block.direction));
    if (auto hit = textCache().object(key)) {
        scratch = *hit;
        return scratch;
    }
    scratch = layOut(block, width);
    textCache().insert(key, scratch, std::min<qsizetype>(block.text.size(), 4000) + 64);
    return scratch;
}

} // namespace

Colors colors(const QPalette &palette)
{
    Colors c;
    c.background = palette.color(QPalette::Base);
    c.primary = palette.color(QPalette::Text);
    c.secondary = withAlpha(c.primary, 0.6);
    c.accent = Theme::accentColor();
    c.dark = c.background.lightnessF() < 0.5;
    return c;
}

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(color.alphaF() * alpha));
    return color;
}

double relativeLuminance(const QColor &color)
{
    const QColor c = color.toRgb();
    return 0.2126 * linear(c.redF()) + 0.7152 * linear(c.greenF()) + 0.0722 * linear(c.blueF());
}

QColor textColorOn(const QColor &tint)
{
    if (relativeLuminance(tint) > 0.18)
        return QColor::fromRgbF(0, 0, 0, 0.82f);
    return Qt::white;
}

QFont fixedFont(double points, std::optional<FontWeight> weight, std::optional<FontDesign> design)
{
    return AppFont::font(points * AppFont::styleSize(TextStyle::Body) / 13.0, weight, design);
}

QFont styleFont(TextStyle style, std::optional<FontWeight> weight, std::optional<FontDesign> design)
{
    return AppFont::font(style, weight, design);
}

qreal symbolSize(const QFont &font)
{
    return std::round(QFontMetricsF(font).ascent());
}

qreal symbolSize(double points)
{
    return symbolSize(fixedFont(points));
}

QPainterPath roundedRect(const QRectF &rect, qreal radius)
{
    QPainterPath path;
    path.addRoundedRect(rect, radius, radius);
    return path;
}

void strokeInside(QPainter *painter, const QRectF &rect, qreal radius, const QColor &color, qreal width)
{
    if (color.alpha() == 0 || rect.isEmpty() || width <= 0)
        return;
    const qreal half = width / 2;
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    // Drawn at a whole pixel, with the rect's fraction of a pixel inside the picture, so that the cached
    // border lands where a stroke would.
    const QPointF origin(std::floor(rect.left()), std::floor(rect.top()));
    const QPointF fraction(std::round((rect.left() - origin.x()) * 4) / 4,
                           std::round((rect.top() - origin.y()) * 4) / 4);
    const QSize size(int(std::ceil(rect.width() + fraction.x())) + 1,
                     int(std::ceil(rect.height() + fraction.y())) + 1);
    const QString key = QStringLiteral("%1x%2|%3,%4|%5|%6|%7|%8|%9")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(fraction.x())
                            .arg(fraction.y())
                            .arg(rect.width())
                            .arg(radius)
                            .arg(width)
                            .arg(colorKey(color))
                            .arg(dpr);
    QPixmap border;
    if (auto hit = borderCache().object(key)) {
        border = *hit;
    } else {
        QImage image(QSize(int(std::ceil(size.width() * dpr)), int(std::ceil(size.height() * dpr))),
                     QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        {
            QPainter p(&image);
            p.setRenderHint(QPainter::Antialiasing);
            p.scale(dpr, dpr);
            p.setBrush(Qt::NoBrush);
            p.setPen(QPen(color, width));
            const QRectF inner(fraction.x(), fraction.y(), rect.width(), rect.height());
            p.drawRoundedRect(inner.adjusted(half, half, -half, -half), std::max<qreal>(0, radius - half),
                              std::max<qreal>(0, radius - half));
        }
        border = QPixmap::fromImage(image);
        border.setDevicePixelRatio(dpr);
        borderCache().insert(key, border, pixmapCost(border));
    }
    blitWhole(painter, origin.toPoint(), border);
}

void fillRounded(QPainter *painter, const QRectF &rect, qreal radius, const QPen &pen, const QColor &fill)
{
    if (!shapeKeepable(painter) || rect.isEmpty()) {
        drawShapeInPlace(painter, rect, radius, pen, fill);
        return;
    }
    const ShapePlace place = shapePlace(rect, pen);
    blitWhole(painter, place.origin.toPoint(),
              shapePicture("rounded", place.local, place.size, radius, pen, fill, deviceRatio(painter)));
}

void drawFrame(QPainter *painter, const QRectF &rect, qreal radius, const QPen &pen, const QColor &fill)
{
    const auto [out, origin, local, size] = shapePlace(rect, pen);
    // Each corner piece reaches past the curve, the pen and the antialiasing; the piece between two
    // corners is one pixel wide.
    const int corner = int(std::ceil(std::max(local.left(), local.top()) + radius + out)) + 1;
    if (!shapeKeepable(painter) || 2 * corner + 1 > std::min(size.width(), size.height())) {
        fillRounded(painter, rect, radius, pen, fill);
        return;
    }
    const int small = 2 * corner + 1;
    // The same shape, as small as keeps its corners whole: its edges lie at the same place within their
    // pixels as the large one's.
    const QRectF smallShape(
        local.topLeft(),
        QSizeF(local.width() - (size.width() - small), local.height() - (size.height() - small)));
    const qreal ratio = deviceRatio(painter);
    const QPixmap piece = shapePicture("frame", smallShape, QSize(small, small), radius, pen, fill, ratio);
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

void drawShadow(QPainter *painter, const QRectF &rect, qreal corner, const QColor &color, qreal radius,
                const QPointF &offset)
{
    if (color.alpha() == 0 || rect.isEmpty())
        return;
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const int pad = int(std::ceil(radius * 1.5)) + 1;
    const QSize size(int(std::ceil(rect.width())) + 2 * pad, int(std::ceil(rect.height())) + 2 * pad);
    const QString key = QStringLiteral("%1x%2|%3|%4|%5|%6")
                            .arg(size.width())
                            .arg(size.height())
                            .arg(corner)
                            .arg(radius)
                            .arg(colorKey(color))
                            .arg(dpr);
    QPixmap shadow;
    if (auto hit = shadowCache().object(key)) {
        shadow = *hit;
    } else {
        QImage alpha(QSize(int(size.width() * dpr), int(size.height() * dpr)), QImage::Format_Alpha8);
        alpha.fill(0);
        {
            QPainter p(&alpha);
            p.setRenderHint(QPainter::Antialiasing);
            p.setPen(Qt::NoPen);
            p.setBrush(Qt::black);
            p.scale(dpr, dpr);
            p.drawRoundedRect(QRectF(pad, pad, rect.width(), rect.height()), corner, corner);
        }
        boxBlur(alpha, int(std::round(radius * dpr / 2)));
        QImage tinted(alpha.size(), QImage::Format_ARGB32_Premultiplied);
        tinted.fill(color);
        {
            QPainter p(&tinted);
            p.setCompositionMode(QPainter::CompositionMode_DestinationIn);
            p.drawImage(0, 0, alpha);
        }
        shadow = QPixmap::fromImage(tinted);
        shadow.setDevicePixelRatio(dpr);
        shadowCache().insert(key, shadow, pixmapCost(shadow));
    }
    painter->drawPixmap(rect.topLeft() + offset - QPointF(pad, pad), shadow);
}

void drawSymbol(QPainter *painter, const QRectF &box, const QString &symbol, const QColor &color, qreal size,
                qreal rotation)
{
    const int px = std::max(1, int(std::round(size)));
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QString key = symbol + QLatin1Char('|') + colorKey(color) + QLatin1Char('|') + QString::number(px) +
        QLatin1Char('|') + QString::number(dpr);
    QPixmap pixmap;
    if (auto hit = symbolCache().object(key)) {
        pixmap = *hit;
    } else {
        pixmap = Symbols::tinted(symbol, color, px, dpr);
        symbolCache().insert(key, pixmap, pixmapCost(pixmap));
    }
    if (pixmap.isNull())
        return;
    const QSizeF drawn = QSizeF(pixmap.size()) / pixmap.devicePixelRatio();
    const QPointF centre = box.center();
    painter->save();
    painter->setRenderHint(QPainter::SmoothPixmapTransform);
    if (rotation != 0) {
        painter->translate(centre);
        painter->rotate(rotation);
        painter->translate(-centre);
    }
    painter->drawPixmap(QRectF(centre - QPointF(drawn.width() / 2, drawn.height() / 2), drawn), pixmap,
                        QRectF(QPointF(0, 0), QSizeF(pixmap.size())));
    painter->restore();
}

void drawPicture(QPainter *painter, const QRectF &rect, const QImage &picture, bool fill)
{
    if (picture.isNull() || rect.isEmpty())
        return;
    const QSizeF source = picture.size();
    QSizeF drawn = source.scaled(rect.size(), fill ? Qt::KeepAspectRatioByExpanding : Qt::KeepAspectRatio);
    const QRectF target(rect.center() - QPointF(drawn.width() / 2, drawn.height() / 2), drawn);
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    const QSize pixels(std::max(1, int(std::round(drawn.width() * dpr))),
                       std::max(1, int(std::round(drawn.height() * dpr))));
    QPixmap scaled;
    const QString key = QString::number(picture.cacheKey()) + QLatin1Char('|') +
        QString::number(pixels.width()) + QLatin1Char('x') + QString::number(pixels.height());
    if (auto hit = scaledCache().object(key)) {
        scaled = *hit;
    } else if (pixels.width() * qint64(pixels.height()) > 16'000'000) {
        // Larger than any screen: drawn straight from the picture, never kept.
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(target, picture);
        painter->restore();
        return;
    } else {
        scaled = QPixmap::fromImage(picture.size() == pixels ? picture
                                                             : picture.scaled(pixels, Qt::IgnoreAspectRatio,
                                                                              Qt::SmoothTransformation));
        scaled.setDevicePixelRatio(dpr);
        scaledCache().insert(key, scaled, pixmapCost(scaled));
    }
    painter->save();
    painter->setClipRect(rect, Qt::IntersectClip);
    painter->drawPixmap(target.topLeft(), scaled);
    painter->restore();
}

void setLayersKept(bool kept)
{
    layersKept() = kept;
    layerCache().clear();
    cellCache().clear();
}

namespace {

// Whether a picture kept for bounds lands on the pixels that painting straight would give.
bool keepsPictures(const QPainter *painter, const QRect &bounds)
{
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    return layersKept() && !bounds.isEmpty() && movesByWholePixels(painter->transform()) &&
        dpr == std::round(dpr) && dpr >= 1 && painter->opacity() == 1.0 &&
        painter->compositionMode() == QPainter::CompositionMode_SourceOver;
}

// The key of a kept picture: the caller's, the pixel ratio and the size in pixels.
QByteArray pictureKey(const QPainter *painter, const QRect &bounds, const QByteArray &key)
{
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QByteArray fullKey = key;
    fullKey.append(reinterpret_cast<const char *>(&dpr), sizeof dpr);
    const int size[2] = {bounds.width(), bounds.height()};
    fullKey.append(reinterpret_cast<const char *>(size), sizeof size);
    return fullKey;
}

// The hidden widget through which cells are drawn into their pictures. Qt's raster engine draws glyphs in
// the font's own antialiasing (sub-pixel, when the desktop asks for it) only on a widget: straight into an
// image it draws them grey, so a kept cell's text looked unlike the same cell drawn straight. Rendered
// through a widget into the picture, the text takes the font's antialiasing wherever its ground is opaque.
class CellCanvas : public QWidget
{
public:
    CellCanvas()
    {
        setObjectName(QStringLiteral("cellCanvas"));
        setAttribute(Qt::WA_DontShowOnScreen);
    }

    const std::function<void(QPainter *)> *paint = nullptr;
    QPoint origin;
    QPainter::RenderHints hints;
    Qt::LayoutDirection direction = Qt::LeftToRight;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHints(hints);
        p.setLayoutDirection(direction);
        p.translate(-origin);
        (*paint)(&p);
    }
};

CellCanvas *cellCanvas()
{
    // Reachable until the process ends, as the caches' pictures are; never shown.
    static QPointer<CellCanvas> canvas;
    if (!canvas && qobject_cast<QApplication *>(QCoreApplication::instance()))
        canvas = new CellCanvas;
    return canvas;
}

// What paint draws inside bounds, as a picture with painter's hints and direction. Glyphs: whether paint
// draws text (then through the canvas, when it draws at the painter's pixel ratio).
QPixmap pictureOf(const QPainter *painter, const QRect &bounds, const std::function<void(QPainter *)> &paint,
                  bool glyphs)
{
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    QImage image(bounds.size() * int(dpr), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::transparent);
    CellCanvas *canvas = glyphs ? cellCanvas() : nullptr;
    if (canvas && !canvas->paint && canvas->devicePixelRatioF() == dpr) {
        canvas->paint = &paint;
        canvas->origin = bounds.topLeft();
        canvas->hints = painter->renderHints();
        canvas->direction = painter->layoutDirection();
        if (canvas->size() != bounds.size())
            canvas->resize(bounds.size());
        canvas->render(&image, QPoint(), QRegion(QRect(QPoint(), bounds.size())), QWidget::RenderFlags());
        canvas->paint = nullptr;
    } else {
        QPainter p(&image);
        p.setRenderHints(painter->renderHints());
        p.setLayoutDirection(painter->layoutDirection());
        p.translate(-bounds.topLeft());
        paint(&p);
    }
    return QPixmap::fromImage(std::move(image));
}

} // namespace

void drawLayer(QPainter *painter, const QRect &bounds, const QByteArray &key,
               const std::function<void(QPainter *)> &paint)
{
    if (!keepsPictures(painter, bounds)) {
        paint(painter);
        return;
    }
    const QByteArray fullKey = pictureKey(painter, bounds, key);
    QPixmap layer;
    if (auto hit = layerCache().object(fullKey)) {
        layer = *hit;
    } else {
        layer = pictureOf(painter, bounds, paint, false);
        layerCache().insert(fullKey, layer, pixmapCost(layer));
    }
    blitWhole(painter, bounds.topLeft(), layer);
}

void drawCell(QPainter *painter, const QRect &bounds, const QByteArray &key, const ClipItem &clip,
              const std::function<void(QPainter *)> &paint)
{
    if (!keepsPictures(painter, bounds)) {
        paint(painter);
        return;
    }
    QByteArray fullKey = pictureKey(painter, bounds, key);
    fullKey.append(clip.id.toRfc4122());
    QWidget *widget = shownOn(painter);
    const auto markShown = [widget](KeptCell &cell) {
        if (widget) {
            cell.shownOn = widget;
            cell.shownAt = ++showings();
        }
    };
    if (KeptCell *hit = cellCache().find(fullKey)) {
        KeptCell &kept = *hit;
        if (blobSize(clip.richData) == kept.richSize && blobSize(clip.imageData) == kept.imageSize &&
            blobSize(clip.thumbData) == kept.thumbSize && kept.record.sameSmallFieldsAs(clip) &&
            kept.record.sameBookkeepingAs(clip)) {
            markShown(kept);
            blitWhole(painter, bounds.topLeft(), kept.picture);
            return;
        }
    }
    KeptCell kept;
    markShown(kept);
    kept.picture = pictureOf(painter, bounds, paint, true);
    kept.record = clip;
    // The cell's picture stands for them; a kept copy would only hold their memory.
    kept.record.richData.reset();
    kept.record.imageData.reset();
    kept.record.thumbData.reset();
    kept.richSize = blobSize(clip.richData);
    kept.imageSize = blobSize(clip.imageData);
    kept.thumbSize = blobSize(clip.thumbData);
    blitWhole(painter, bounds.topLeft(), kept.picture);
    cellCache().insert(fullKey, kept, pixmapCost(kept.picture));
}

void keepOnlyShown()
{
    // The cells each widget showed last, newest first, as many as its area holds, with room for the
    // shadows of cells cut by its edges.
    struct Shown
    {
        quint64 at;
        QWidget *widget;
        qint64 cost;
        QByteArray key;
    };
    std::vector<Shown> shown;
    cellCache().forEach([&](const QByteArray &key, const KeptCell &cell, qint64 cost) {
        if (cell.shownOn)
            shown.push_back({cell.shownAt, cell.shownOn.data(), cost, key});
    });
    std::sort(shown.begin(), shown.end(), [](const Shown &a, const Shown &b) { return a.at > b.at; });
    QHash<const QWidget *, qint64> room;
    QSet<QByteArray> kept;
    for (const Shown &cell : shown) {
        auto left = room.find(cell.widget);
        if (left == room.end()) {
            const qreal dpr = cell.widget->devicePixelRatioF();
            const qint64 area = qint64(std::ceil(cell.widget->width() * dpr)) *
                qint64(std::ceil(cell.widget->height() * dpr)) * 4;
            left = room.insert(cell.widget, area + area / 2);
        }
        if (cell.cost > *left)
            continue;
        *left -= cell.cost;
        kept.insert(cell.key);
    }
    cellCache().removeIf([&](const QByteArray &key, const KeptCell &) { return !kept.contains(key); });
    // Everything else is made again from the clips when a cell is next drawn anew.
    emptyPieceCaches();
}

qint64 keptCellBytes()
{
    return cellCache().totalCost();
}

void appendText(QByteArray &key, const QString &text)
{
    const qsizetype size = text.size();
    key.append(reinterpret_cast<const char *>(&size), sizeof size);
    key.append(reinterpret_cast<const char *>(text.constData()), size * qsizetype(sizeof(QChar)));
}

void keepRoomForCells(const QObject *host, qint64 bytes)
{
    QHash<const QObject *, qint64> &asked = cellRoomAsked();
    if (!asked.contains(host))
        QObject::connect(host, &QObject::destroyed, [host] {
            cellRoomAsked().remove(host);
            applyCellRoom();
        });
    asked.insert(host, std::max<qint64>(0, bytes));
    applyCellRoom();
}

const QByteArray &fontsKey()
{
    struct Seen
    {
        AppFont::Config config;
        QFont font;
        QByteArray key;
    };
    static std::optional<Seen> seen;
    const AppFont::Config &config = AppFont::config();
    const QFont font = fixedFont(13);
    if (!seen || !(seen->config == config) || seen->font != font) {
        seen = Seen{config, font, QByteArray()};
        seen->key = (fontKey(font) + QLatin1Char('|') + config.main + QLatin1Char('|') + config.arabic +
                     QLatin1Char('|') + config.devanagari + QLatin1Char('|') + QString::number(config.scale))
                        .toUtf8();
    }
    return seen->key;
}

void paintInClipRects(QPainter *painter, const QRect &bounds, const std::function<void()> &paint)
{
    const QTransform &transform = painter->transform();
    QPaintEngine *engine = painter->paintEngine();
    const QTransform device = painter->deviceTransform();
    if (!engine || transform.type() > QTransform::TxTranslate || !movesByWholePixels(device)) {
        paint();
        return;
    }
    // The system clip is the region being painted, in device pixels; empty when the whole device is.
    QRegion region = engine->systemClip();
    const qreal dpr = painter->device() ? painter->device()->devicePixelRatioF() : 1.0;
    if (region.isEmpty() || dpr != 1.0) {
        paint();
        return;
    }
    if (region.rectCount() == 1 && !painter->hasClipping()) {
        paint(); // one rectangle already
        return;
    }
    region.translate(-int(device.dx()), -int(device.dy()));
    if (painter->hasClipping())
        region &= painter->clipRegion();
    region &= bounds;
    if (region.isEmpty()) {
        paint(); // nothing of it shows, but what painting asks for (pictures, hover state) still happens
        return;
    }
    for (const QRect &rect : region) {
        painter->save();
        painter->setClipRect(rect, Qt::IntersectClip);
        paint();
        painter->restore();
    }
}

qreal textHeight(const TextBlock &block, qreal width)
{
    return laidOut(block, width).height;
}

qreal drawText(QPainter *painter, const QRectF &rect, const TextBlock &block)
{
    if (block.text.isEmpty())
        return 0;
    const LaidOut &laid = laidOut(block, rect.width());
    painter->save();
    painter->setPen(block.color);
    painter->setFont(block.font);
    const QPointF origin = rect.topLeft();
    for (int i = 0; i < laid.lines; ++i)
        laid.layout->lineAt(i).draw(painter, origin);
    if (!laid.tail.isEmpty()) {
        const QString text = normalisedBreaks(block.text);
        const Qt::LayoutDirection direction = directionOf(block, text);
        int flags = int(QStyle::visualAlignment(direction, block.alignment & Qt::AlignHorizontal_Mask)) |
            Qt::AlignTop | Qt::TextSingleLine;
        if (direction == Qt::LeftToRight)
            flags |= Qt::TextForceLeftToRight;
        else
            flags |= Qt::TextForceRightToLeft;
        painter->drawText(QRectF(origin.x(), origin.y() + laid.tailY, rect.width(), lineHeight(block.font)),
                          flags, laid.tail);
    }
    painter->restore();
    return laid.height;
}

QString elided(const QString &text, const QFont &font, qreal width)
{
    // One line is all that shows: no more than a screen's width of it is measured.
    QString line = text.left(600);
    for (QChar &c : line) {
        if (c == QLatin1Char('\n') || c == QLatin1Char('\r') || c == QChar::LineSeparator ||
            c == QChar::ParagraphSeparator || c == QLatin1Char('\t'))
            c = QLatin1Char(' ');
    }
    const QString key = fontKey(font) + QLatin1Char('|') + QString::number(width) + QLatin1Char('|') + line;
    if (auto hit = elidedCache().object(key))
        return *hit;
    const QString cut = QFontMetricsF(font).elidedText(line, Qt::ElideRight, width);
    elidedCache().insert(key, cut, 0);
    return cut;
}

qreal lineHeight(const QFont &font)
{
    return std::ceil(QFontMetricsF(font).height());
}

void emptyCaches()
{
    symbolCache().clear();
    emptyPieceCaches();
    cellCache().clear();
}

} // namespace ViewPaint
