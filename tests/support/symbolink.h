#pragma once

// What colour a one-colour symbol is drawn in, read from its pixels, with the desktop's icons in reach.

#include <QColor>
#include <QIcon>
#include <QImage>
#include <QPixmap>

// Test mode hides the system's data folders, where the desktop finds its icon themes.
inline void useBreezeIcons()
{
    QIcon::setThemeSearchPaths({QStringLiteral("/usr/share/icons")});
    QIcon::setThemeName(QStringLiteral("breeze"));
}

// The mean colour of the most opaque pixels (an ink may be translucent itself), without its opacity;
// invalid when nothing is drawn.
inline QColor inkOf(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    int most = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x)
            most = std::max(most, qAlpha(image.pixel(x, y)));
    }
    qint64 r = 0, g = 0, b = 0, n = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb p = image.pixel(x, y);
            if (most == 0 || qAlpha(p) < most * 9 / 10)
                continue;
            r += qRed(p);
            g += qGreen(p);
            b += qBlue(p);
            ++n;
        }
    }
    return n ? QColor(int(r / n), int(g / n), int(b / n)) : QColor();
}

inline QColor inkOf(const QIcon &icon, QIcon::Mode mode = QIcon::Normal)
{
    return inkOf(icon.pixmap(QSize(16, 16), 1.0, mode).toImage());
}

inline bool sameInk(const QColor &a, const QColor &b, int tolerance = 12)
{
    return a.isValid() && b.isValid() && std::abs(a.red() - b.red()) <= tolerance &&
        std::abs(a.green() - b.green()) <= tolerance && std::abs(a.blue() - b.blue()) <= tolerance;
}

#define QVERIFY_INK(actual, expected)                                                                        \
    QVERIFY2(sameInk(actual, expected),                                                                      \
             qPrintable(QStringLiteral("drawn in %1, expected %2").arg((actual).name(), (expected).name())))
