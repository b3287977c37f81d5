#pragma once

#include <QImage>
#include <QList>
#include <QString>

#include <algorithm>
#include <cstdlib>
#include <utility>

// Where a picture's parts stand across: each band of pixel rows with ink (ink: more than 40 grey levels
// from ground) as the runs of its inked columns, letters and words closer than 7 pixels run together.
// mirror: the columns counted from the right, so that a left-to-right picture gives the places its mirror
// would have.
using InkBands = QList<QList<std::pair<int, int>>>;

inline InkBands inkBands(const QImage &picture, QRgb ground, bool mirror)
{
    const QImage image = picture.convertToFormat(QImage::Format_RGB32);
    const auto inked = [&](int x, int y) { return std::abs(qGray(image.pixel(x, y)) - qGray(ground)) > 40; };
    InkBands bands;
    QList<bool> columns;
    const auto close = [&] {
        QList<std::pair<int, int>> runs;
        for (int x = 0; x < columns.size(); ++x) {
            if (!columns.at(x))
                continue;
            const int at = mirror ? image.width() - 1 - x : x;
            if (!runs.isEmpty() && std::abs(at - runs.last().second) <= 6)
                runs.last().second = at;
            else
                runs.append({at, at});
        }
        for (auto &run : runs) {
            if (run.first > run.second)
                std::swap(run.first, run.second);
        }
        std::sort(runs.begin(), runs.end());
        if (!runs.isEmpty())
            bands << runs;
        columns.clear();
    };
    for (int y = 0; y < image.height(); ++y) {
        QList<bool> line(image.width(), false);
        bool any = false;
        for (int x = 0; x < image.width(); ++x)
            any |= (line[x] = inked(x, y));
        if (!any) {
            close();
            continue;
        }
        if (columns.isEmpty())
            columns = line;
        for (int x = 0; x < image.width(); ++x)
            columns[x] = columns[x] || line[x];
    }
    close();
    return bands;
}

// Empty when rightToLeft has every part of leftToRight at its mirrored place (within 3 pixels), else what
// differs first. At least minimumBands bands must have ink.
inline QString mirrorDifference(const QImage &leftToRight, const QImage &rightToLeft, QRgb ground,
                                qsizetype minimumBands = 1)
{
    if (leftToRight.size() != rightToLeft.size())
        return QStringLiteral("the pictures differ in size");
    const InkBands mirrored = inkBands(leftToRight, ground, true);
    const InkBands shown = inkBands(rightToLeft, ground, false);
    if (mirrored.size() < minimumBands)
        return QStringLiteral("only %1 bands with ink").arg(mirrored.size());
    if (shown.size() != mirrored.size())
        return QStringLiteral("%1 bands against %2").arg(shown.size()).arg(mirrored.size());
    for (qsizetype band = 0; band < shown.size(); ++band) {
        if (shown.at(band).size() != mirrored.at(band).size()) {
            return QStringLiteral("band %1: %2 parts against %3")
                .arg(band).arg(shown.at(band).size()).arg(mirrored.at(band).size());
        }
        for (qsizetype run = 0; run < shown.at(band).size(); ++run) {
            const auto [from, to] = shown.at(band).at(run);
            const auto [mirrorFrom, mirrorTo] = mirrored.at(band).at(run);
            if (std::abs(from - mirrorFrom) > 3 || std::abs(to - mirrorTo) > 3) {
                return QStringLiteral("band %1, part %2: %3..%4 against %5..%6")
                    .arg(band).arg(run).arg(from).arg(to).arg(mirrorFrom).arg(mirrorTo);
            }
        }
    }
    return {};
}
