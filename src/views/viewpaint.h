#pragma once

#include "model/clipitem.h"
#include "style/appfont.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QPalette>
#include <QPen>
#include <QRectF>
#include <QString>

#include <functional>

class QPainter;

// The drawing pieces that the painted clip views share: their colours, fonts at the reference design's
// sizes, symbols, rounded shapes, soft shadows and blocks of text. What is slow to make (symbol pictures,
// shadows, laid-out text) is kept in small caches keyed by everything that changes its look. Main thread.
namespace ViewPaint {

struct Colors
{
    QColor primary; // text and strokes
    QColor secondary; // text of lesser weight
    QColor background; // the window background behind cards and rows
    QColor accent;
    bool dark = false;
};
Colors colors(const QPalette &palette);
QColor withAlpha(QColor color, qreal alpha);
// The classic header's text colour on a tint: black at 0.82 above a relative luminance of 0.18 (linear
// components), white at or below it.
QColor textColorOn(const QColor &tint);
double relativeLuminance(const QColor &color);

// The app font at a size of the reference design, whose body text is 13 points; scaled with the desktop's
// own body size so fixed sizes and text styles keep their proportions.
QFont fixedFont(double points, std::optional<FontWeight> weight = std::nullopt,
                std::optional<FontDesign> design = std::nullopt);
QFont styleFont(TextStyle style, std::optional<FontWeight> weight = std::nullopt,
                std::optional<FontDesign> design = std::nullopt);
// The pixel size a symbol drawn "at" a font of points takes.
qreal symbolSize(double points);
qreal symbolSize(const QFont &font);

QPainterPath roundedRect(const QRectF &rect, qreal radius);
// A stroke of width drawn inside the rounded rectangle's edge.
void strokeInside(QPainter *painter, const QRectF &rect, qreal radius, const QColor &color, qreal width);
// A rounded rectangle as an antialiased drawRoundedRect draws it, from a picture kept for its size, place
// within its pixel, radius, pen and fill: the raster engine spends a tenth of a millisecond on every curved
// shape whatever its size, and the panel's chips and frame draw a dozen of them at each showing.
void fillRounded(QPainter *painter, const QRectF &rect, qreal radius, const QPen &pen, const QColor &fill);
// The same for a shape of any size (a window's frame): its corners and one row and column of its edges are
// kept, and the rest is those repeated, as its straight edges and its inside are the same all along.
void drawFrame(QPainter *painter, const QRectF &rect, qreal radius, const QPen &pen, const QColor &fill);
// A blurred rounded rectangle under rect, moved by offset; radius is the blur's.
void drawShadow(QPainter *painter, const QRectF &rect, qreal corner, const QColor &color, qreal radius,
                const QPointF &offset);
// A symbol of size pixels centred in box, in one colour; rotation in degrees about its centre.
void drawSymbol(QPainter *painter, const QRectF &box, const QString &symbol, const QColor &color, qreal size,
                qreal rotation = 0);
// A picture scaled to fit (aspect kept) or to fill (cut) inside rect, smoothly.
void drawPicture(QPainter *painter, const QRectF &rect, const QImage &picture, bool fill);

struct TextBlock
{
    QString text;
    QFont font;
    QColor color;
    // 0: no limit.
    int maxLines = 1;
    Qt::Alignment alignment = Qt::AlignLeading | Qt::AlignTop;
    // The text's own direction; code, links and paths stay left to right.
    Qt::LayoutDirection direction = Qt::LayoutDirectionAuto;
};
// The height the block takes at a width.
qreal textHeight(const TextBlock &block, qreal width);
// Draws the block from the top of rect, wrapping at its width; the last line that fits is cut with "…"
// when text is left over. Gives the height used.
qreal drawText(QPainter *painter, const QRectF &rect, const TextBlock &block);
// One line cut with "…" to a width.
QString elided(const QString &text, const QFont &font, qreal width);
// The side a line of text stands on: the right one when right is true. Absolute, because a painter in a
// right-to-left application mirrors a plain left or right, which would undo a side already mirrored.
inline Qt::Alignment side(bool right)
{
    return Qt::AlignAbsolute | (right ? Qt::AlignRight : Qt::AlignLeft);
}
qreal lineHeight(const QFont &font);

// Draws what paint draws inside bounds (whole logical pixels) from a picture kept under key, made by paint on
// first use; key must name everything paint's result depends on. Paints straight onto painter wherever a
// kept picture would not land on the same pixels (a scaled or turned painter, a fractional offset or pixel
// ratio, opacity, another composition mode).
void drawLayer(QPainter *painter, const QRect &bounds, const QByteArray &key,
               const std::function<void(QPainter *)> &paint);
// The values a kept picture's look depends on, as its key (plain values, copied byte for byte).
template<typename... Values> QByteArray lookKey(const Values &...values)
{
    QByteArray key;
    key.reserve(int((sizeof values + ...)));
    (key.append(reinterpret_cast<const char *>(&values), qsizetype(sizeof values)), ...);
    return key;
}
// Appends a text to a key, its length first, so that two texts side by side stay apart.
void appendText(QByteArray &key, const QString &text);
// Draws a whole cell of a clip (a card, a row) inside bounds from a picture kept under key, as drawLayer
// does, from a larger cache of its own: key names everything but the clip's record that the cell's look
// depends on, and the kept picture is used again only while clip draws the same as the record it was made
// from. Scrolling back and forth, or drawing a strip of a cell drawn a moment ago, then only copies pixels.
void drawCell(QPainter *painter, const QRect &bounds, const QByteArray &key, const ClipItem &clip,
              const std::function<void(QPainter *)> &paint);
// The kept cells have room for those of a few screens of a host that only draws what it shows; a host that
// draws cells ahead of its scroll asks here for the room they need (bytes of pixels), until it asks for 0
// or is gone.
void keepRoomForCells(const QObject *host, qint64 bytes);
// Lets go of every kept picture and laid-out text but the cells each widget showed last, as many as its
// area holds: what was scrolled past, drawn ahead or shown in a window since closed is drawn again when it
// shows again, pixel for pixel as before. Called at each rest of the user (MemoryTrim).
void keepOnlyShown();
// The bytes of pixels the kept cells hold.
qint64 keptCellBytes();
// What the app's fonts are now, as part of a key: cells kept across a change of font must not be used again.
const QByteArray &fontsKey();
// Off: every layer and cell is painted straight away (tests compare the two).
void setLayersKept(bool kept);
// Calls paint once for each rectangle of the region being painted that meets bounds, with the painter clipped
// to that rectangle. Under a clip of several rectangles (a scrolled-in strip and a card that changed) the
// raster engine blends every fill, picture and glyph span by span, handing the spans to the global thread
// pool and waiting for it; under one rectangle it takes its direct road. Each pixel is still drawn once.
void paintInClipRects(QPainter *painter, const QRect &bounds, const std::function<void()> &paint);

// Empties the caches of symbols, shadows and laid-out text (tests, and a changed font or palette).
void emptyCaches();

} // namespace ViewPaint
