/*
 * Builds the panel's row of filter chips, paints them and scrolls the row when it is wider than
 * the panel. New boards and statistics enter through setSources, which rebuilds the row when the
 * chips would differ. Each filter chip is stored beside its filter at the same index, and a press
 * only hands that filter to the model. The highlight comes back through the model's filterChanged
 * signal, so a filter set elsewhere is shown the same way. The scroll bar stays hidden but holds
 * the position: wheel, arrows and selection all move it, and its signals show or hide the arrows.
 */
#include "panel/panelchips.h"

#include "capture/toastcenter.h"
#include "clips/colorsyntax.h"
#include "library/librarystats.h"
#include "model/clipkind.h"
#include "model/defaultnames.h"
#include "model/uuidtext.h"
#include "panel/panelmodel.h"
#include "panel/panelrootview.h"
#include "style/appfont.h"
#include "style/symbols.h"
#include "style/theme.h"
#include "views/viewpaint.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QWheelEvent>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kChipPadX = 10;
constexpr int kChipPadY = 6;
constexpr int kAppPad = 5;
constexpr int kAppIcon = 18;
constexpr int kSymbolSize = 13;
constexpr int kPlusPad = 7;
constexpr int kPlusSize = 11;
constexpr int kSpacing = 6;
constexpr int kDividerHeight = 16;
constexpr int kArrowWidth = 30;
constexpr int kArrowIcon = 14;
// Pixels the strip runs for one notch of a wheel.
constexpr int kWheelNotch = 60;

const QColor kOrange(255, 149, 0);
const QColor kPink(255, 45, 85);

QColor withAlpha(QColor color, qreal alpha)
{
    color.setAlphaF(float(alpha));
    return color;
}

// Used both to measure a chip in sizeHint and to paint it, so the title fits the width reserved
// for it.
QFont chipFont()
{
    return AppFont::font(12, FontWeight::Medium);
}

// The arrow over one end of the chip strip. The chips fade out under it into the panel's colour, so that a
// chip cut at the edge reads as one of more; pressing it pages the strip on that way.
class StripArrow : public QAbstractButton
{
public:
    // The side is the one on screen, not the reading direction: right to left, the arrow towards
    // the start is built with atLeft false.
    StripArrow(bool atLeft, QWidget *parent)
        : QAbstractButton(parent)
        , m_atLeft(atLeft)
    {
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::NoFocus);
        // Has the button repainted when the pointer enters or leaves, which the dimming in
        // paintEvent depends on.
        setAttribute(Qt::WA_Hover);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        const QColor fill = PanelRootView::frameFill(palette());
        QColor clear = fill;
        clear.setAlpha(0);
        // The fade runs from the edge facing the chips to the strip's outer end and is solid from
        // halfway: of 30 pixels, the outer 15 hide the chips fully.
        const QPointF inner = m_atLeft ? QPointF(rect().topRight()) : QPointF(rect().topLeft());
        const QPointF outer = m_atLeft ? QPointF(rect().topLeft()) : QPointF(rect().topRight());
        QLinearGradient fade(inner, outer);
        fade.setColorAt(0, clear);
        fade.setColorAt(0.5, fill);
        fade.setColorAt(1, fill);
        painter.fillRect(rect(), fade);
        QColor ink = palette().color(QPalette::WindowText);
        if (!underMouse())
            ink.setAlphaF(0.7f);
        const QRect icon(m_atLeft ? 2 : width() - 2 - kArrowIcon, (height() - kArrowIcon) / 2, kArrowIcon,
                         kArrowIcon);
        const QString symbol = m_atLeft ? QStringLiteral("chevron.backward")
                                        : QStringLiteral("chevron.forward");
        painter.drawPixmap(icon, Symbols::tinted(symbol, ink, kArrowIcon, devicePixelRatioF()));
    }

private:
    bool m_atLeft;
};

// The two statistics give the same chips, apart from the boards'.
bool sameChips(const StatsSnapshot &a, const StatsSnapshot &b)
{
    // Boards are left out because setSources compares them itself. A group going from 4 clips to 5
    // gives equal lists here, one going from 0 to 1 does not.
    if (PanelChips::chipFilters({}, a) != PanelChips::chipFilters({}, b))
        return false;
    const QList<AppEntry> appsA = PanelChips::topApps(a);
    const QList<AppEntry> appsB = PanelChips::topApps(b);
    // With both ends given, lists of different lengths count as unequal. Order matters too, since
    // the chips stand in the order of the apps.
    return std::equal(appsA.begin(), appsA.end(), appsB.begin(), appsB.end(),
                      [](const AppEntry &x, const AppEntry &y) {
                          return x.name == y.name && x.bundleID == y.bundleID;
                      });
}

} // namespace

namespace PanelChips {

// rebuild makes its chips in this order and under the same conditions, but with its own code. A
// change to one has to be made in the other, or Tab would step through filters that do not match
// the row, and sameChips would miss a needed rebuild.
QList<LibraryFilter> chipFilters(const QList<Pinboard> &boards, const StatsSnapshot &stats)
{
    QList<LibraryFilter> filters{LibraryFilter::all(), LibraryFilter::pinned()};
    for (const Pinboard &board : boards)
        filters << LibraryFilter::pinboard(uuidText(board.id));
    for (ClipGroup group : ClipGroups::all()) {
        if (LibraryStats::groupCount(group, stats.groups) >= 1)
            filters << LibraryFilter::group(group);
    }
    if (stats.screenshots >= 1)
        filters << LibraryFilter::screenshots();
    return filters;
}

QList<AppEntry> topApps(const StatsSnapshot &stats)
{
    // Gives a shorter list when there are fewer apps, and keeps the order the statistics have.
    return stats.apps.mid(0, kTopApps);
}

} // namespace PanelChips

// An empty title gives the round button with the symbol alone; sizeHint and paintEvent both tell
// it by that.
PanelChip::PanelChip(const QString &title, const QString &symbol, const QColor &color, QWidget *parent)
    : QAbstractButton(parent)
    , m_title(title)
    , m_symbol(symbol)
    , m_color(color)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
    setText(title);
    setAccessibleName(title);
}

// The title stays empty here too, so m_app has to be tested before the title wherever the looks
// are told apart. The caller supplies the tooltip and the accessible name.
PanelChip::PanelChip(const QImage &appIcon, QWidget *parent)
    : QAbstractButton(parent)
    , m_appIcon(appIcon)
    , m_app(true)
{
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::NoFocus);
}

PanelChip::~PanelChip() = default;

void PanelChip::setSelected(bool selected)
{
    if (selected == m_selected)
        return;
    m_selected = selected;
    update();
}

// An app chip is 18 + 2 * 5 = 28 pixels square and the plus button 11 + 2 * 7 = 25. A titled chip
// whose text is 40 wide needs 20 + 13 + 4 + 40 = 77. paintEvent uses the same paddings, so the two
// change together.
QSize PanelChip::sizeHint() const
{
    if (m_app)
        return QSize(kAppIcon + 2 * kAppPad, kAppIcon + 2 * kAppPad);
    if (m_title.isEmpty())
        return QSize(kPlusSize + 2 * kPlusPad, kPlusSize + 2 * kPlusPad);
    const QFontMetrics metrics(chipFont());
    return QSize(kChipPadX * 2 + kSymbolSize + 4 + metrics.horizontalAdvance(m_title),
                 kChipPadY * 2 + std::max(kSymbolSize, metrics.height()));
}

void PanelChip::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor primary = palette().color(QPalette::WindowText);
    const QColor accent = Theme::accentColor();
    // Drawn in by half the 1.5 pixel outline of a selected app chip, so the stroke is not cut at
    // the widget's edge.
    const QRectF area = QRectF(rect()).adjusted(0.75, 0.75, -0.75, -0.75);
    const qreal radius = area.height() / 2;
    const qreal dpr = devicePixelRatioF();

    if (m_app) {
        ViewPaint::fillRounded(&painter, area, radius, m_selected ? QPen(accent, 1.5) : QPen(Qt::NoPen),
                               m_selected ? withAlpha(accent, 0.28) : withAlpha(primary, 0.07));
        const QRect iconRect((width() - kAppIcon) / 2, (height() - kAppIcon) / 2, kAppIcon, kAppIcon);
        if (!m_appIcon.isNull())
            painter.drawImage(iconRect, m_appIcon);
        else
            painter.drawPixmap(iconRect, Symbols::tinted(QStringLiteral("app.fill"), primary, kAppIcon, dpr));
        return;
    }
    // The plus button has no selected look: it is not among m_chips, so updateSelection does not
    // reach it.
    if (m_title.isEmpty()) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(withAlpha(primary, 0.07));
        painter.drawEllipse(area);
        const QRect iconRect((width() - kPlusSize) / 2, (height() - kPlusSize) / 2, kPlusSize, kPlusSize);
        painter.drawPixmap(iconRect, Symbols::tinted(m_symbol, primary, kPlusSize, dpr));
        return;
    }
    const QColor ink = m_selected ? QColor(Qt::white) : primary;
    ViewPaint::fillRounded(&painter, area, radius, Qt::NoPen,
                           m_selected ? m_color : withAlpha(primary, 0.07));
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The positions are mirrored by hand. In a chip 77 wide the symbol starts at 10 and the text
    // at 27; right to left the symbol starts at 54 and the text takes 10 to 50. AlignLeading then
    // keeps the text against the symbol in both directions.
    const int symbolX = rtl ? width() - kChipPadX - kSymbolSize : kChipPadX;
    painter.drawPixmap(QRect(symbolX, (height() - kSymbolSize) / 2, kSymbolSize, kSymbolSize),
                       Symbols::tinted(m_symbol, ink, kSymbolSize, dpr));
    painter.setFont(chipFont());
    painter.setPen(ink);
    const QRect textRect = rtl
        ? QRect(kChipPadX, 0, width() - 2 * kChipPadX - kSymbolSize - 4, height())
        : QRect(kChipPadX + kSymbolSize + 4, 0, width() - 2 * kChipPadX - kSymbolSize - 4, height());
    painter.drawText(textRect, Qt::AlignVCenter | Qt::AlignLeading | Qt::TextSingleLine, m_title);
}

PanelChipStrip::PanelChipStrip(PanelModel *model, QWidget *parent)
    : QScrollArea(parent)
    , m_model(model)
    , m_row(new QWidget)
    , m_layout(new QHBoxLayout(m_row))
    , m_back(new StripArrow(!isRightToLeft(), this))
    , m_forward(new StripArrow(isRightToLeft(), this))
{
    setObjectName(QStringLiteral("chipStrip"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Lets the row grow to the viewport's width when the chips are few; the stretch that rebuild
    // adds last takes up the spare room.
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);
    viewport()->setAutoFillBackground(false);
    m_row->setAutoFillBackground(false);
    m_layout->setContentsMargins(0, 0, 0, 0);
    m_layout->setSpacing(kSpacing);
    setWidget(m_row);

    m_back->setObjectName(QStringLiteral("chipsBack"));
    m_back->setToolTip(tr("Earlier filters"));
    m_back->setAccessibleName(tr("Earlier filters"));
    m_forward->setObjectName(QStringLiteral("chipsForward"));
    m_forward->setToolTip(tr("More filters"));
    m_forward->setAccessibleName(tr("More filters"));
    connect(m_back, &QAbstractButton::clicked, this, [this] { page(Towards::Start); });
    connect(m_forward, &QAbstractButton::clicked, this, [this] { page(Towards::End); });
    // The range changes when the chips or the width do, the value when the strip is scrolled.
    // Either can decide whether chips are hidden at an end.
    connect(horizontalScrollBar(), &QScrollBar::rangeChanged, this, &PanelChipStrip::updateScrollButtons);
    connect(horizontalScrollBar(), &QScrollBar::valueChanged, this, &PanelChipStrip::updateScrollButtons);

    connect(model, &PanelModel::filterChanged, this, [this] {
        updateSelection();
        // Tab may step to a chip that lies beyond an end of the strip.
        for (qsizetype i = 0; i < m_chips.size(); ++i) {
            // The margin of 30 + 6 pixels brings the chip clear of the arrow that may cover the
            // strip's end, not merely inside the viewport.
            if (m_chips.at(i)->isSelected())
                ensureWidgetVisible(m_chips.at(i), kArrowWidth + kSpacing, 0);
        }
    });
    rebuild();
    updateScrollButtons();
}

PanelChipStrip::~PanelChipStrip() = default;

void PanelChipStrip::setSources(const QList<Pinboard> &boards, const StatsSnapshot &stats)
{
    // The chips show no counts: statistics that give the same chips (every copy moves a count) leave the
    // strip as it stands, rather than building every chip anew.
    const bool same = !m_chips.isEmpty() && boards == m_boards && sameChips(stats, m_stats);
    // Stored even when the chips stay, so that the next call compares with the latest sources. The
    // comparison above has to come before this.
    m_boards = boards;
    m_stats = stats;
    if (!same)
        rebuild();
}

void PanelChipStrip::addItem(QWidget *item)
{
    m_layout->addWidget(item, 0, Qt::AlignVCenter);
    // A widget added to a strip already on screen stays hidden until shown, and the strip would measure
    // itself without it.
    item->show();
}

// The two lists grow together here, which updateSelection relies on when it matches them by index.
// The press does not touch the chip's own state; whether it is selected is read at the moment of
// the press.
void PanelChipStrip::addChip(PanelChip *chip, const LibraryFilter &filter, bool toggles)
{
    m_chips << chip;
    m_targets << filter;
    addItem(chip);
    PanelModel *model = m_model;
    connect(chip, &QAbstractButton::clicked, this, [model, chip, filter, toggles] {
        // Only an app chip toggles: pressed while selected it goes back to all clips.
        model->setFilter(toggles && chip->isSelected() ? LibraryFilter::all() : filter);
    });
}

void PanelChipStrip::addDivider()
{
    auto *line = new QFrame;
    line->setFrameShape(QFrame::VLine);
    line->setFixedHeight(kDividerHeight);
    line->setObjectName(QStringLiteral("chipDivider"));
    addItem(line);
    ++m_dividers;
}

void PanelChipStrip::rebuild()
{
    // Taking an item out of the layout does not delete its widget, so both are deleted. The
    // stretch has no widget, and deleting a null pointer does nothing.
    while (QLayoutItem *item = m_layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    // The chips these lists point to are gone by now; they have to be emptied before
    // updateSelection walks them again.
    m_chips.clear();
    m_targets.clear();
    m_dividers = 0;
    const QColor accent = Theme::accentColor();

    addChip(new PanelChip(tr("All"), QStringLiteral("tray.full.fill"), accent), LibraryFilter::all(), false);
    addChip(new PanelChip(tr("Pinned"), QStringLiteral("pin.fill"), kOrange), LibraryFilter::pinned(), false);
    for (const Pinboard &board : std::as_const(m_boards)) {
        // A board whose colour text yields no colour gets the accent colour.
        const QColor color = colorFromText(board.colorHex).value_or(accent);
        addChip(new PanelChip(DefaultNames::display(board.name), board.symbol, color),
                LibraryFilter::pinboard(uuidText(board.id)), false);
    }
    // Goes in through addItem rather than addChip: it stands for no filter, so it must not take an
    // index in m_chips and m_targets. It is never painted with its colour, hence the empty one.
    auto *plus = new PanelChip(QString(), QStringLiteral("plus"), QColor());
    plus->setObjectName(QStringLiteral("newBoard"));
    plus->setToolTip(tr("New board"));
    plus->setAccessibleName(tr("New board"));
    connect(plus, &QAbstractButton::clicked, this, &PanelChipStrip::newBoardRequested);
    addItem(plus);
    m_newBoard = plus;
    addDivider();

    for (ClipGroup group : ClipGroups::all()) {
        if (LibraryStats::groupCount(group, m_stats.groups) < 1)
            continue;
        addChip(new PanelChip(ClipGroups::title(group), ClipGroups::symbol(group), ClipGroups::tint(group)),
                LibraryFilter::group(group), false);
    }
    if (m_stats.screenshots >= 1) {
        addChip(new PanelChip(tr("Screenshots"), QStringLiteral("camera.viewfinder"), kPink),
                LibraryFilter::screenshots(), false);
    }
    const QList<AppEntry> apps = PanelChips::topApps(m_stats);
    // Without app chips there is nothing to set apart, so the row has one divider instead of two.
    if (!apps.isEmpty())
        addDivider();
    for (const AppEntry &app : apps) {
        auto *chip = new PanelChip(appIcon(app.bundleID));
        chip->setToolTip(DefaultNames::display(app.name));
        chip->setAccessibleName(DefaultNames::display(app.name));
        // The filter matches the app by its stored name, while the icon is looked up by the bundle
        // ID and the tooltip shows the display name.
        addChip(chip, LibraryFilter::app(app.name), true);
    }
    m_layout->addStretch(1);
    int height = 0;
    // The strip does not scroll up or down for the user, so it takes the height of its tallest
    // item. The stretch has no widget and is skipped.
    for (int i = 0; i < m_layout->count(); ++i) {
        if (QWidget *item = m_layout->itemAt(i)->widget())
            height = std::max(height, item->sizeHint().height());
    }
    setFixedHeight(height);
    // Fresh chips start unselected, so the model's current filter has to be applied to them.
    updateSelection();
}

// A filter that no chip stands for leaves all of them unselected.
void PanelChipStrip::updateSelection()
{
    const LibraryFilter current = m_model->filter();
    for (qsizetype i = 0; i < m_chips.size(); ++i)
        m_chips.at(i)->setSelected(m_targets.at(i) == current);
}

void PanelChipStrip::wheelEvent(QWheelEvent *event)
{
    QScrollBar *bar = horizontalScrollBar();
    // When everything fits there is nothing to run, and the ignored event can go on to the parent
    // widget.
    if (bar->maximum() <= bar->minimum()) {
        event->ignore();
        return;
    }
    // The strip only runs sideways, so a wheel turned up or down runs it too: up towards the start.
    const QPoint pixels = event->pixelDelta();
    const QPoint angle = event->angleDelta();
    const bool sideways = std::abs(angle.x()) > std::abs(angle.y());
    int delta = 0;
    // Pixel distances, where the device reports them, are used as they are. Otherwise an angle of
    // 120, one notch, gives 60 pixels. Multiplying first keeps small turns: 30 gives 15, where
    // dividing first would give 0.
    if (!pixels.isNull())
        delta = sideways ? pixels.x() : pixels.y();
    else
        delta = (sideways ? angle.x() : angle.y()) * kWheelNotch / 120;
    // A sideways wheel moves the chips the way it turns; written right to left, the start is on the right.
    if (sideways && isRightToLeft())
        delta = -delta;
    // A wheel turned up has a positive delta and lowers the value: from 100, one notch leads to
    // 40. The bar itself keeps the value within its range.
    bar->setValue(bar->value() - delta);
    event->accept();
}

void PanelChipStrip::resizeEvent(QResizeEvent *event)
{
    QScrollArea::resizeEvent(event);
    // A resize that leaves the scroll range unchanged sends no rangeChanged, so the arrows are
    // placed here as well.
    placeScrollButtons();
}

void PanelChipStrip::placeScrollButtons()
{
    const QRect area = viewport()->geometry();
    const QRect left(area.left(), area.top(), kArrowWidth, area.height());
    // QRect's right edge is the last pixel inside, hence the 1: in an area from 0 to 299 the arrow
    // starts at 270 and covers 30 pixels.
    const QRect right(area.right() - kArrowWidth + 1, area.top(), kArrowWidth, area.height());
    m_back->setGeometry(isRightToLeft() ? right : left);
    m_forward->setGeometry(isRightToLeft() ? left : right);
    // The arrows are siblings of the viewport and overlap it, so they have to lie on top to be
    // seen and pressed.
    m_back->raise();
    m_forward->raise();
}

void PanelChipStrip::updateScrollButtons()
{
    const QScrollBar *bar = horizontalScrollBar();
    placeScrollButtons();
    // At the very start the back arrow goes, at the very end the forward one; with nothing to
    // scroll both conditions fail and neither shows.
    m_back->setVisible(bar->value() > bar->minimum());
    m_forward->setVisible(bar->value() < bar->maximum());
}

void PanelChipStrip::page(Towards towards)
{
    QScrollBar *bar = horizontalScrollBar();
    // Two thirds of the visible width, so some of the chips stay in view as a landmark: 300 pixels
    // move by 200. The lower bound of 1 keeps a very narrow strip moving.
    const int step = std::max(1, viewport()->width() * 2 / 3);
    // The value counts from the reading start in either direction, so right to left needs no
    // change of sign here. A step past an end stops at that end.
    bar->setValue(bar->value() + (towards == Towards::End ? step : -step));
}
