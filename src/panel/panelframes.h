#pragma once

#include "panel/paneledge.h"
#include "panel/panelscreens.h"

#include <QRect>

class Defaults;

// Where the panel stands when shown, and where it starts and ends its slide: the shown frame moved off the
// screen edge by its own depth plus 40, so that it lies wholly outside the free part of the screen.
struct PanelFrames
{
    QRect shown;
    QRect hidden;
    friend bool operator==(const PanelFrames &, const PanelFrames &) = default;
};

namespace PanelGeometry {

constexpr int kMargin = 10;
constexpr int kHiddenGap = 40;
constexpr double kDefaultHeight = 330;
constexpr double kDefaultWidth = 400;
// A window size outside these bounds (or no number at all) means the setting is absent.
constexpr double kMinSize = 1;
constexpr double kMaxSize = 10000;

// "panelHeight" and "panelWidth", read at each call; an absent value, one of another type, or one that is
// not a finite number from 1 to 10,000 gives the default.
double panelHeight(const Defaults *defaults);
double panelWidth(const Defaults *defaults);

// Framed against the free part of a screen; the sizes are used as given (a size beyond the screen makes a
// panel that reaches past it).
PanelFrames panelFrames(PanelEdge edge, const QRect &available, double height, double width);

// With followMouse the first screen whose frame holds the mouse; otherwise, or when none does, the main
// screen, else the first; with no screens at all an empty one.
PanelScreen targetScreen(const PanelScreens &screens, bool followMouse);

} // namespace PanelGeometry
