#pragma once

#include <QScrollBar>

// A scroll bar drawn by the application's style exactly as a plain one, in bands of fewer than 96 pixel rows.
// Qt 6.4's raster engine hands every fill and line of 96 rows or more to the global thread pool, split in
// tasks of 64 rows, and waits for all of them: a bar of 760 pixels wakes a dozen threads for each of its
// fills, and a scrolling view redraws its bar at every step, so on a busy machine the wait for those threads
// to be scheduled makes steps miss their frame. Drawn into a picture of fewer rows the engine blends on its
// own thread. The bands, copied together, are the bar the style draws whole wherever the style fills the
// bar's ground (the desktop styles do); over a ground it leaves translucent the blending may round
// differently.
class BandedScrollBar : public QScrollBar
{
    Q_OBJECT
public:
    // The most pixel rows the engine blends without the thread pool.
    static constexpr int kBandRows = 95;

    explicit BandedScrollBar(Qt::Orientation orientation, QWidget *parent = nullptr);

    // Draws with the application's style again after it was replaced: a widget drawing through a style of
    // its own is not told, its owner is (QEvent::StyleChange).
    void followApplicationStyle();
};
