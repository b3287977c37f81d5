/*
 * Checks that shapes drawn through ViewPaint look the same as shapes painted directly with
 * QPainter. Both ways go through drawn(), which paints onto an off-screen image under the same
 * size, pixel ratio, backdrop and shift; largestDifference() then reduces the two images to one
 * number and a position. Pictures kept by ViewPaint outlive a single call, so the table test draws
 * each shape repeatedly, and a second test draws two shapes that differ only in their fill.
 */
#include "views/viewpaint.h"

#include <QImage>
#include <QPainter>
#include <QtTest>

#include <cmath>

namespace {

// Selects the ViewPaint function under test: fillRounded for Small, drawFrame for Frame. The table
// carries it as an int and the test casts it back.
enum class Kind { Small, Frame };

// Size, rect, radius and shift are in logical units. With kept false the result is the reference,
// and kind plays no part.
QImage drawn(Kind kind, bool kept, QSize size, qreal ratio, const QColor &backdrop, const QRectF &rect,
             qreal radius, const QPen &pen, const QColor &fill, QPoint shift = {})
{
    // The image is allocated in device pixels: 200 by 100 at a ratio of 1.25 becomes 250 by 125.
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    // Must be set before the painter begins, because the painter takes its scale from the image at
    // that point.
    image.setDevicePixelRatio(ratio);
    image.fill(backdrop);
    QPainter painter(&image);
    // Applied ahead of the branch, so a kept picture has to land where the translated painter
    // would have drawn the shape.
    painter.translate(shift);
    if (!kept) {
        // Set for the reference only; the ViewPaint functions receive the painter without this
        // hint.
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(pen);
        painter.setBrush(fill);
        painter.drawRoundedRect(rect, radius, radius);
    } else if (kind == Kind::Small) {
        ViewPaint::fillRounded(&painter, rect, radius, pen, fill);
    } else {
        ViewPaint::drawFrame(&painter, rect, radius, pen, fill);
    }
    return image;
}

// The largest difference of one channel of one pixel; the position of the first such pixel.
int largestDifference(const QImage &a, const QImage &b, QPoint *where)
{
    int largest = 0;
    for (int y = 0; y < a.height(); ++y) {
        // Rows can be read as QRgb because both images are 32-bit premultiplied. The bounds come
        // from the first image, so the second must have the same size.
        const auto *pa = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *pb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            const int d = std::max(
                {std::abs(qRed(pa[x]) - qRed(pb[x])), std::abs(qGreen(pa[x]) - qGreen(pb[x])),
                 std::abs(qBlue(pa[x]) - qBlue(pb[x])), std::abs(qAlpha(pa[x]) - qAlpha(pb[x]))});
            // The strict comparison keeps the first of several equal positions. For identical
            // images the position is never written, and the caller's value stays.
            if (d > largest) {
                largest = d;
                *where = QPoint(x, y);
            }
        }
    }
    return largest;
}

} // namespace

class TestViewPaintShapes : public QObject
{
    Q_OBJECT

private Q_SLOTS:

    void keptShapesLookAsDrawnInPlace_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QSize>("size");
        QTest::addColumn<QRectF>("rect");
        QTest::addColumn<qreal>("radius");
        QTest::addColumn<qreal>("penWidth");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QPoint>("shift");
        const QColor none;
        // The radius of 16.25 is half the height of 32.5, so the ends are full half circles. A pen
        // width of 0 means no outline.
        QTest::newRow("chip") << int(Kind::Small) << QSize(89, 34) << QRectF(0.75, 0.75, 87.5, 32.5) << 16.25
                              << 0.0 << 1.0 << QPoint();
        // With the shift the shape starts at 13.75, 12.75 and ends at 101.25, 45.25, so it still
        // fits the 120 by 60 image with its outline.
        QTest::newRow("chip, outlined, moved")
            << int(Kind::Small) << QSize(120, 60) << QRectF(10.75, 5.75, 87.5, 32.5) << 16.25 << 1.5 << 1.0
            << QPoint(3, 7);
        QTest::newRow("chip, twice the pixels")
            << int(Kind::Small) << QSize(89, 34) << QRectF(0.75, 0.75, 87.5, 32.5) << 16.25 << 1.5 << 2.0
            << QPoint();
        // The half-unit inset centres a pen of width 1 on whole pixels: the left edge at 0.5
        // covers 0 to 1.
        QTest::newRow("frame, square corners") << int(Kind::Frame) << QSize(640, 200)
                                               << QRectF(0.5, 0.5, 639, 199) << 0.0 << 1.0 << 1.0 << QPoint();
        QTest::newRow("frame, rounded") << int(Kind::Frame) << QSize(640, 200) << QRectF(0.5, 0.5, 639, 199)
                                        << 12.0 << 1.0 << 1.0 << QPoint();
        QTest::newRow("frame, rounded, twice the pixels")
            << int(Kind::Frame) << QSize(320, 120) << QRectF(0.5, 0.5, 319, 119) << 12.0 << 1.0 << 2.0
            << QPoint();
        // After the shift the top left corner lies at 6.25, 3.5, so the edges cover parts of
        // pixels.
        QTest::newRow("frame, moved, no pen")
            << int(Kind::Frame) << QSize(300, 150) << QRectF(4.25, 2.5, 280, 130) << 9.5 << 0.0 << 1.0
            << QPoint(2, 1);
        // Two corners of 12 take 24 of the 29 units on a side and leave 5 between them.
        QTest::newRow("frame too small for pieces")
            << int(Kind::Frame) << QSize(30, 30) << QRectF(0.5, 0.5, 29, 29) << 12.0 << 1.0 << 1.0
            << QPoint();
        QTest::newRow("a ratio of pixels that is not whole: drawn in place")
            << int(Kind::Frame) << QSize(200, 100) << QRectF(0.5, 0.5, 199, 99) << 12.0 << 1.0 << 1.25
            << QPoint();
    }

    void keptShapesLookAsDrawnInPlace()
    {
        QFETCH(int, kind);
        QFETCH(QSize, size);
        QFETCH(QRectF, rect);
        QFETCH(qreal, radius);
        QFETCH(qreal, penWidth);
        QFETCH(qreal, ratio);
        QFETCH(QPoint, shift);
        // Zero has to become Qt::NoPen, since a QPen of width 0 still draws a line one pixel wide.
        const QPen pen = penWidth > 0 ? QPen(QColor(255, 255, 255, 36), penWidth) : QPen(Qt::NoPen);
        QColor fill(239, 240, 241);
        fill.setAlphaF(0.96f);
        // The fill is slightly see-through, so the backdrop shows in the result. The transparent
        // one compares the alpha of the shape itself, the blue one the blended colour.
        for (const QColor &backdrop : {QColor(Qt::transparent), QColor(30, 60, 200)}) {
            // Twice: the second time from the kept picture.
            for (int round = 0; round < 2; ++round) {
                const QImage expected = drawn(Kind(kind), false, size, ratio, backdrop, rect, radius, pen,
                                              fill, shift);
                const QImage actual = drawn(Kind(kind), true, size, ratio, backdrop, rect, radius, pen, fill,
                                            shift);
                QPoint where;
                const int difference = largestDifference(expected, actual, &where);
                // Drawing over the picture's transparency first rounds once more for the fill and once for
                // the pen where both cover part of a pixel: a step for each at most.
                QVERIFY2(difference <= 2,
                         qPrintable(QStringLiteral("%1 at (%2, %3) over %4")
                                        .arg(difference)
                                        .arg(where.x())
                                        .arg(where.y())
                                        .arg(backdrop.name(QColor::HexArgb))));
            }
        }
    }

    void eachLookIsKeptApart()
    {
        // Two fills of one size: the second must not come from the first one's picture.
        const QSize size(60, 30);
        const QRectF rect(0.5, 0.5, 59, 29);
        // Red is drawn first with the same size, rect, radius and pen, so a picture looked up by
        // geometry alone would make the second image red as well.
        const QImage red = drawn(Kind::Small, true, size, 1, Qt::transparent, rect, 14.5, Qt::NoPen, Qt::red);
        const QImage blue = drawn(Kind::Small, true, size, 1, Qt::transparent, rect, 14.5, Qt::NoPen,
                                  Qt::blue);
        // This is the middle of the shape, away from the antialiased edge, so the colour must
        // match exactly.
        QCOMPARE(red.pixelColor(30, 15), QColor(Qt::red));
        QCOMPARE(blue.pixelColor(30, 15), QColor(Qt::blue));
    }
};

QTEST_MAIN(TestViewPaintShapes)
#include "tst_viewpaintshapes.moc"
