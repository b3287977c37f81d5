/*
 * Reduces two pictures to one number, 0 to 255, by walking their pixels in step.
 */
#pragma once

#include <QImage>

#include <algorithm>
#include <cstdlib>

// The largest difference of one colour channel (alpha included) between two pictures of one size, whatever
// their formats.
inline int largestDifference(const QImage &a, const QImage &b)
{
    // One shared 32-bit layout, not premultiplied, makes the QRgb casts below valid.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    int largest = 0;
    // The bounds come from the first picture alone, so the second must be no smaller.
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column) {
            // Red 10 against 13 and alpha 255 against 250 give 5, not 8.
            largest = std::max({largest, std::abs(qRed(p[column]) - qRed(q[column])),
                                std::abs(qGreen(p[column]) - qGreen(q[column])),
                                std::abs(qBlue(p[column]) - qBlue(q[column])),
                                std::abs(qAlpha(p[column]) - qAlpha(q[column]))});
        }
    }
    return largest;
}
