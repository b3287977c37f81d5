/*
 * Works out how large the panel is, on which screen it stands and where. The size setting fixes
 * only the depth from the edge; the length along it comes from the available area less a margin at
 * both ends. The hidden frame is the shown one moved outwards, so a slide changes the position and
 * not the size.
 */
#include "panel/panelframes.h"

#include "model/defaults.h"

#include <cmath>

namespace PanelGeometry {

namespace {

double sizeSetting(const Defaults *defaults, const QString &key, double fallback)
{
    const Defaults *d = defaults ? defaults : Defaults::standard();
    const std::optional<double> stored = d->number(key);
    // NaN compares false with both bounds, so without the finite test it would pass as a valid
    // size.
    if (!stored || !std::isfinite(*stored) || *stored < kMinSize || *stored > kMaxSize)
        return fallback;
    return *stored;
}

} // namespace

double panelHeight(const Defaults *defaults)
{
    return sizeSetting(defaults, QStringLiteral("panelHeight"), kDefaultHeight);
}

double panelWidth(const Defaults *defaults)
{
    return sizeSetting(defaults, QStringLiteral("panelWidth"), kDefaultWidth);
}

PanelFrames panelFrames(PanelEdge edge, const QRect &available, double height, double width)
{
    const int h = int(std::lround(height));
    const int w = int(std::lround(width));
    const QRect v = available;
    // QRect's right() and bottom() are one short of the edge; the edges themselves are x + width, y + height.
    const int minX = v.x();
    const int maxX = v.x() + v.width();
    const int minY = v.y();
    const int maxY = v.y() + v.height();
    PanelFrames frames;
    switch (edge) {
    case PanelEdge::Bottom:
        // For an area of 1920 x 1040 at 0,0 and a height of 330 this gives 1900 x 330 at 10,700;
        // the hidden frame then starts at y 1070, 30 below the area.
        frames.shown = QRect(minX + kMargin, maxY - kMargin - h, v.width() - 2 * kMargin, h);
        frames.hidden = frames.shown.translated(0, h + kHiddenGap);
        break;
    case PanelEdge::Top:
        frames.shown = QRect(minX + kMargin, minY + kMargin, v.width() - 2 * kMargin, h);
        frames.hidden = frames.shown.translated(0, -(h + kHiddenGap));
        break;
    case PanelEdge::Left:
        frames.shown = QRect(minX + kMargin, minY + kMargin, w, v.height() - 2 * kMargin);
        frames.hidden = frames.shown.translated(-(w + kHiddenGap), 0);
        break;
    case PanelEdge::Right:
        frames.shown = QRect(maxX - kMargin - w, minY + kMargin, w, v.height() - 2 * kMargin);
        frames.hidden = frames.shown.translated(w + kHiddenGap, 0);
        break;
    }
    return frames;
}

PanelScreen targetScreen(const PanelScreens &screens, bool followMouse)
{
    const QList<PanelScreen> all = screens.screens();
    if (followMouse) {
        const QPoint mouse = screens.cursorPosition();
        for (const PanelScreen &screen : all) {
            if (screen.frame.contains(mouse))
                return screen;
        }
    }
    const int primary = screens.primaryIndex();
    // An index outside the list, such as -1, falls through to the first screen.
    if (primary >= 0 && primary < all.size())
        return all.at(primary);
    if (!all.isEmpty())
        return all.first();
    return {};
}

} // namespace PanelGeometry
