/*
 * Draws a selectable tile with a miniature screen, a bar along one edge and a caption, and fades
 * it between its idle and selected looks. setSelected() sets the logical state at once and lets
 * the animation move m_emphasis towards 0 or 1. Each step requests a repaint, and paintEvent()
 * turns m_emphasis into the bar's colour and the border's opacity. The caption's weight follows
 * m_selected directly and so changes without a fade.
 */
#include "settings/edgeoption.h"

#include "style/appfont.h"
#include "style/theme.h"

#include <QEasingCurve>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace {

constexpr int kSpacing = 6;

// Alpha is blended along with the colour: between 0.28 and 1, t = 0.5 gives 0.64.
QColor blend(const QColor &from, const QColor &to, double t)
{
    return QColor::fromRgbF(float(from.redF() + (to.redF() - from.redF()) * t),
                            float(from.greenF() + (to.greenF() - from.greenF()) * t),
                            float(from.blueF() + (to.blueF() - from.blueF()) * t),
                            float(from.alphaF() + (to.alphaF() - from.alphaF()) * t));
}

QFont captionFont(bool selected)
{
    return AppFont::font(TextStyle::Caption, selected ? FontWeight::Semibold : FontWeight::Regular);
}

} // namespace

EdgeOption::EdgeOption(PanelEdge edge, QWidget *parent)
    : QAbstractButton(parent)
    , m_edge(edge)
    , m_animation(new QVariantAnimation(this))
{
    setCheckable(true);
    // Tiles do not uncheck one another; whoever owns them calls setSelected() on each.
    setAutoExclusive(false);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(PanelEdges::label(edge));
    setText(PanelEdges::label(edge));
    setLayoutDirection(Qt::LeftToRight);
    // A spring that settles without overshooting much, as the highlight moves to the chosen tile.
    m_animation->setDuration(350);
    m_animation->setEasingCurve(QEasingCurve::OutBack);
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_emphasis = value.toDouble();
        update();
    });
}

EdgeOption::~EdgeOption() = default;

void EdgeOption::setSelected(bool selected)
{
    {
        // Done before the early return below, because a click toggles a checkable button by
        // itself. Clicking the selected tile unchecks it, and setSelected(true) has to restore the
        // check although m_selected is unchanged. The blocker keeps that from emitting toggled.
        const QSignalBlocker blocker(this);
        setChecked(selected);
    }
    if (m_selected == selected)
        return;
    m_selected = selected;
    m_animation->stop();
    // Starts from the value now drawn, so a change of mind halfway, say at 0.4, turns back without
    // a jump.
    m_animation->setStartValue(m_emphasis);
    m_animation->setEndValue(selected ? 1.0 : 0.0);
    if (isVisible()) {
        m_animation->start();
    } else {
        // Nobody would see the fade of a hidden tile, so it takes the final look directly.
        m_emphasis = selected ? 1.0 : 0.0;
        update();
    }
}

// The bar keeps 5 units from the screen's outline and takes 34% of its depth. For Bottom on 96 x
// 64 the size is 86 x 21.76 and the centre (48, 48.12), so the bar runs from y = 37.24 to 59.
QRectF EdgeOption::barRect(PanelEdge edge, const QSizeF &screen)
{
    const double w = screen.width(), h = screen.height();
    QSizeF size;
    QPointF centre;
    switch (edge) {
    case PanelEdge::Bottom:
        size = {w - 10, 0.34 * h};
        centre = {w / 2, h - 5 - 0.17 * h};
        break;
    case PanelEdge::Top:
        size = {w - 10, 0.34 * h};
        centre = {w / 2, 5 + 0.17 * h};
        break;
    case PanelEdge::Left:
        size = {0.34 * w, h - 10};
        centre = {5 + 0.17 * w, h / 2};
        break;
    case PanelEdge::Right:
        size = {0.34 * w, h - 10};
        centre = {w - 5 - 0.17 * w, h / 2};
        break;
    }
    return {centre - QPointF(size.width() / 2, size.height() / 2), size};
}

QSize EdgeOption::sizeHint() const
{
    // Measured in the selected, heavier font, so the tile has room for its caption in both states
    // and keeps its size when chosen.
    const QFontMetrics metrics(captionFont(true));
    const int width = std::max(kScreenWidth, metrics.horizontalAdvance(text()));
    return {width, kScreenHeight + kSpacing + metrics.height()};
}

void EdgeOption::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // The OutBack curve runs past its end value, above 1 or below 0, which would give colour
    // components and alphas out of range.
    const double t = std::clamp(m_emphasis, 0.0, 1.0);
    const QColor primary = palette().color(QPalette::WindowText);
    const QColor accent = Theme::accentColor();

    // A tile wider than the miniature centres it: at a width of 120 the screen starts at x = 12.
    const QRectF screen((width() - kScreenWidth) / 2.0, 0, kScreenWidth, kScreenHeight);
    QColor face = primary;
    face.setAlphaF(0.07f);
    p.setPen(Qt::NoPen);
    p.setBrush(face);
    p.drawRoundedRect(screen, 8, 8);

    QColor idle = primary;
    idle.setAlphaF(0.28f);
    p.setBrush(blend(idle, accent, t));
    p.drawRoundedRect(barRect(m_edge, screen.size()).translated(screen.topLeft()), 5, 5);

    // The border lies inside the screen's outline.
    QColor border = accent;
    border.setAlphaF(float(t));
    p.setPen(QPen(border, 2));
    p.setBrush(Qt::NoBrush);
    // The pen is 2 wide and centred on its path, so an inset of 1 puts the stroke on the outermost
    // 2 pixels; the radius shrinks from 8 to 7 to match.
    p.drawRoundedRect(screen.adjusted(1, 1, -1, -1), 7, 7);

    p.setPen(primary);
    p.setFont(captionFont(m_selected));
    const QRectF caption(0, kScreenHeight + kSpacing, width(), height() - kScreenHeight - kSpacing);
    p.drawText(caption, Qt::AlignHCenter | Qt::AlignTop, text());

    if (hasFocus()) {
        p.setPen(QPen(palette().color(QPalette::Highlight), 1, Qt::DotLine));
        p.drawRoundedRect(screen.adjusted(-2, -2, 2, 2), 9, 9);
    }
}
