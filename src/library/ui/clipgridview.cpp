/*
 * Lays out the model's rows as cards or list rows under section headers, and paints, hit-tests and
 * scrolls from that one table of rectangles. relayout fills the table in content coordinates, so
 * it must run again whenever the rows, mode, card size, width or direction change; subtracting the
 * scroll offset gives viewport coordinates. Painting draws the cells touched and the pinned
 * header, then starts a timer that draws nearby cells ahead. The selected clip belongs to the
 * model: clicks and key moves leave as signals, and the selection is read back from there.
 */
#include "library/ui/clipgridview.h"

#include "capture/toastcenter.h"
#include "style/appfont.h"
#include "views/bandedscrollbar.h"
#include "views/clipcard.h"
#include "views/cliplistmodel.h"
#include "views/cliprow.h"
#include "views/viewpaint.h"

#include <QContextMenuEvent>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QHoverEvent>
#include <QKeyEvent>
#include <QLocale>
#include <QPainter>
#include <QScrollBar>
#include <QTimer>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>
#include <vector>

ClipGridView::ClipGridView(QWidget *parent)
    : QAbstractItemView(parent)
{
    setObjectName(QStringLiteral("clipGrid"));
    m_card = new ClipCard(this);
    m_row = new ClipRow(this);
    setItemDelegate(m_card);
    // Qt's own selection stays off, since the selected clip is the model's selectedID; a second
    // selection here could disagree with it.
    setSelectionMode(QAbstractItemView::NoSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setVerticalScrollBar(new BandedScrollBar(Qt::Vertical, this));
    // The viewport fills its own background, in paintEvent.
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Keeps the viewport's width from depending on the content's height. A bar that came and went
    // would change the number of columns, and with it the height that decides whether the bar is
    // needed.
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    setFrameShape(QFrame::NoFrame);
    ClipCard::prepareView(this);
    m_prepare = new QTimer(this);
    m_prepare->setSingleShot(true);
    // With no delay the timer fires once pending events are handled, and as a single shot it turns
    // several starts in a row into one run.
    m_prepare->setInterval(0);
    connect(m_prepare, &QTimer::timeout, this, &ClipGridView::prepareNearbyCells);
    m_scroll = new QVariantAnimation(this);
    m_scroll->setDuration(kScrollMs);
    m_scroll->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_scroll, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &value) { verticalScrollBar()->setValue(value.toInt()); });
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (const ClipItem *clip = m_model ? m_model->clipAt(index.row()) : nullptr) {
            // Remembered as the place where arrow keys start when the model has no selected clip;
            // keyPressEvent reads it.
            m_keyStart = clip->id;
            Q_EMIT clipClicked(*clip, QGuiApplication::keyboardModifiers());
        }
    });
    connect(this, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex &index) {
        if (const ClipItem *clip = m_model ? m_model->clipAt(index.row()) : nullptr)
            Q_EMIT clipDoubleClicked(*clip);
    });
}

ClipGridView::~ClipGridView() = default;

void ClipGridView::setClipModel(ClipListModel *model)
{
    // The old model's later resets and insertions must not lay out this view, whose rectangles
    // then follow another model.
    if (m_model)
        disconnect(m_model, nullptr, this, nullptr);
    m_model = model;
    setModel(model);
    if (model) {
        // Layout happens at once, not on the next event loop turn: painting, hit-testing and key
        // moves use a model row as an index into m_rects, so the two must have the same length.
        connect(model, &QAbstractItemModel::modelReset, this, &ClipGridView::doItemsLayout);
        connect(model, &QAbstractItemModel::layoutChanged, this, [this] { doItemsLayout(); });
        connect(model, &QAbstractItemModel::rowsInserted, this, &ClipGridView::doItemsLayout);
        connect(model, &QAbstractItemModel::rowsRemoved, this, &ClipGridView::doItemsLayout);
    }
    doItemsLayout();
}

// Heights are fixed by the card size while widths stretch to fill the line, so the grid can be
// laid out without asking the cards for their sizes.
int ClipGridView::cardHeight(CardSize size)
{
    switch (size) {
    case CardSize::Compact:
        return 150;
    case CardSize::Large:
        return 226;
    case CardSize::Comfortable:
        break;
    }
    return 178;
}

void ClipGridView::setListMode(bool list)
{
    if (m_listMode == list)
        return;
    m_listMode = list;
    // Both delegates live as long as the view; only the one in use changes, and it must match what
    // cellDelegate gives paintEvent.
    setItemDelegate(cellDelegate());
    doItemsLayout();
}

void ClipGridView::setCardSize(CardSize size)
{
    if (m_cardSize == size)
        return;
    m_cardSize = size;
    doItemsLayout();
}

QAbstractItemDelegate *ClipGridView::cellDelegate() const
{
    return m_listMode ? static_cast<QAbstractItemDelegate *>(m_row) : m_card;
}

// A changed token is a request to scroll up; its value has no other use here. Given 5, 5 and 6,
// the first is only remembered, so a new view does not scroll, the second is ignored and the third
// starts the animation.
void ClipGridView::setScrollToTopToken(qint64 token)
{
    const bool first = !m_token.has_value();
    if (!first && *m_token == token)
        return;
    m_token = token;
    if (first)
        return;
    // A run still under way is ended so that the new one starts from where the list stands now.
    m_scroll->stop();
    m_scroll->setStartValue(verticalScrollBar()->value());
    m_scroll->setEndValue(0);
    m_scroll->start();
}

void ClipGridView::setFooter(QWidget *footer)
{
    if (m_footer == footer)
        return;
    if (m_footer)
        m_footer->hide();
    m_footer = footer;
    // placeFooter signals only a change, so starting from false makes a new footer that is already
    // in sight be reported.
    m_footerVisible = false;
    if (footer) {
        // As a child of the viewport the footer is clipped to it and moves with its contents.
        // setParent hides a widget, hence the show that follows.
        footer->setParent(viewport());
        footer->show();
    }
    doItemsLayout();
}

void ClipGridView::doItemsLayout()
{
    // Has to come first: the base class's layout calls updateGeometries, which takes the scroll
    // range from the content height computed here.
    relayout();
    QAbstractItemView::doItemsLayout();
}

// Goes through the rows once, from top to bottom. y is the top of the current line and rowBottom
// the lower edge of what has been placed so far. Clips before any header get -1 in m_headerOf and
// are counted in no section.
void ClipGridView::relayout()
{
    const int rows = m_model ? m_model->rowCount() : 0;
    m_rects.resize(rows);
    // Cells may have new sizes or other contents after a layout, so what was drawn before no
    // longer counts as prepared.
    m_drawn.assign(size_t(rows), false);
    m_headerOf.resize(rows);
    m_sectionCount.clear();
    const int width = std::max(1, viewport()->width() - 2 * kInsetX);
    const int minimum = CardSizes::minimumWidth(m_cardSize);
    // n columns take n minimum widths and n - 1 gaps, so adding one gap to the width lets a plain
    // division count them. With a width of 1000, a minimum of 240 and gaps of 12, 1012 / 252 gives
    // 4 columns, each (1000 - 36) / 4 = 241 wide. A view too narrow for one minimum still gets one
    // column.
    m_columns = std::max(1, (width + kGridSpacing) / (minimum + kGridSpacing));
    const int columnWidth = std::max(1, (width - (m_columns - 1) * kGridSpacing) / m_columns);
    const int height = cardHeight(m_cardSize);
    m_card->setCardSize(QSize(columnWidth, height));
    const bool rightToLeft = layoutDirection() == Qt::RightToLeft;

    int y = kInsetY;
    int column = 0;
    int header = -1;
    bool anyInSection = false;
    int rowBottom = y;
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    // One row is measured and its height used for all list rows. Row 0 is passed over when it is a
    // header with something after it, since a header is no list row.
    const int listHeight = rows > 0 && m_model
        ? m_row->sizeHint(option, m_model->index(m_model->isHeader(0) && rows > 1 ? 1 : 0)).height()
        : 0;
    for (int row = 0; row < rows; ++row) {
        if (m_model->isHeader(row)) {
            // The first header, with no clips before it, stays at the top inset; later ones are
            // set off from the previous section, even when that section is empty.
            if (anyInSection || header >= 0)
                y = rowBottom + kSectionSpacing;
            header = row;
            m_rects[row] = QRect(kInsetX, y, width, kHeaderHeight);
            m_headerOf[row] = row;
            m_sectionCount[row] = 0;
            y += kHeaderHeight + kListSpacing;
            rowBottom = y;
            column = 0;
            anyInSection = false;
            continue;
        }
        m_headerOf[row] = header;
        if (header >= 0)
            ++m_sectionCount[header];
        if (m_listMode) {
            // The first row under a header already stands at the right y, so the gap is added only
            // between rows.
            if (anyInSection)
                y = rowBottom + kListSpacing;
            m_rects[row] = QRect(kInsetX, y, width, listHeight);
            rowBottom = y + listHeight;
        } else {
            // The line is broken when another card needs room, not when the line fills up, so a
            // full last line leaves no empty line behind it.
            if (column == m_columns) {
                column = 0;
                y = rowBottom + kGridSpacing;
            }
            int x = kInsetX + column * (columnWidth + kGridSpacing);
            // Right to left a line starts at the right: the newest clip stands there.
            if (rightToLeft)
                x = viewport()->width() - x - columnWidth;
            m_rects[row] = QRect(x, y, columnWidth, height);
            rowBottom = y + height;
            ++column;
        }
        anyInSection = true;
    }
    // The height is built up as the rows, a gap if there are rows, the footer and the bottom
    // inset. placeFooter counts back from this end, so the two must change together.
    m_contentHeight = rows > 0 ? rowBottom : kInsetY;
    if (m_footer) {
        if (rows > 0)
            m_contentHeight += kSectionSpacing;
        m_contentHeight += m_footer->sizeHint().height();
    }
    m_contentHeight += kInsetY;
    updateGeometries();
    viewport()->update();
}

void ClipGridView::updateGeometries()
{
    QScrollBar *bar = verticalScrollBar();
    // The largest offset puts the content's end at the viewport's lower edge: 1500 of content in a
    // viewport of 600 scrolls from 0 to 900. Content that fits gives 0.
    bar->setRange(0, std::max(0, m_contentHeight - viewport()->height()));
    bar->setPageStep(viewport()->height());
    bar->setSingleStep(40);
    // Follows the range, since setting the range can pull the offset back, and the footer's place
    // depends on the offset.
    placeFooter();
}

void ClipGridView::placeFooter()
{
    if (!m_footer)
        return;
    const int height = m_footer->sizeHint().height();
    // With a content height of 1500, an inset of 20, a footer of 50 and an offset of 900, the
    // footer's top is at 530 in the viewport.
    const int top = m_contentHeight - kInsetY - height - verticalOffset();
    m_footer->setGeometry(kInsetX, top, std::max(1, viewport()->width() - 2 * kInsetX), height);
    // A footer inside a hidden grid does not count as in sight. The signal goes out only when the
    // answer changes, although this runs at every scroll step.
    const bool visible = m_footer->geometry().intersects(viewport()->rect()) && isVisible();
    if (visible != m_footerVisible) {
        m_footerVisible = visible;
        Q_EMIT footerVisibilityChanged(visible);
    }
}

void ClipGridView::resizeEvent(QResizeEvent *event)
{
    QAbstractItemView::resizeEvent(event);
    // A new width can change the number of columns, so every rectangle is computed again, not just
    // the scroll range.
    relayout();
}

void ClipGridView::scrollContentsBy(int dx, int dy)
{
    // What stays in sight moves as it is drawn and only the strip coming into sight is drawn anew. The
    // pinned header and the hover mark stay where they are while the cards move under them: their places
    // before and after are drawn again.
    QWidget *port = viewport();
    // Negative when the list moves towards its end, positive towards its start; prepareNearbyCells
    // reads the sign to choose which side to draw first.
    if (dy != 0)
        m_lastScroll = dy;
    port->scroll(dx, dy);
    // QWidget::scroll moves child widgets too, so the footer has already shifted; this sets its
    // exact place and reports it coming into or going out of sight.
    placeFooter();
    const QRect band(0, 0, port->width(), kHeaderHeight + kListSpacing);
    port->update(band);
    // Scrolling up copies the pinned header's pixels downwards: with dy 30 they land 30 lower, on
    // top of cards, and must be painted over. Scrolling down moves them upwards, where the first
    // band covers them.
    if (dy > 0)
        port->update(band.translated(0, dy));
    // m_hoverRow is still the row last painted with the mark, and its cell has moved with the
    // scroll. It is redrawn without the mark, and below so is the row now under the pointer.
    if (m_hoverRow >= 0)
        updateCell(m_hoverRow);
    const QModelIndex hover = pointerIndex();
    if (hover.isValid() && hover.row() != m_hoverRow)
        updateCell(hover.row());
}

void ClipGridView::verticalScrollbarValueChanged(int value)
{
    // The base class asks the display server where the pointer is at every scroll step, a round trip per
    // frame; the hover events have told us already, and scrollContentsBy redraws the hover mark from that.
    QAbstractItemModel *items = model();
    // The base class also loads more rows when the end is reached; that part has to be done here,
    // as its method is not called.
    if (items && value == verticalScrollBar()->maximum() && items->canFetchMore(rootIndex()))
        items->fetchMore(rootIndex());
}

int ClipGridView::verticalOffset() const
{
    return verticalScrollBar()->value();
}

QRect ClipGridView::itemRect(int row) const
{
    // In content coordinates. A row outside the table, such as the -1 of an invalid index, gives
    // an empty rectangle, which scrollTo takes as nothing to do.
    return row >= 0 && row < m_rects.size() ? m_rects[row] : QRect();
}

QRect ClipGridView::visualRect(const QModelIndex &index) const
{
    if (!index.isValid())
        return {};
    return itemRect(index.row()).translated(0, -verticalOffset());
}

// The first row whose lower edge is at y or beyond, found by binary search. Lower edges of 50,
// 200, 200 and 390 with y 120 give row 1. Below the last row it gives the row count, so callers
// check or clamp it before indexing.
int ClipGridView::firstRowBelow(int y) const
{
    // The rects' bottoms grow with the row, except within one line of cards, where they are equal.
    auto it = std::lower_bound(m_rects.cbegin(), m_rects.cend(), y,
                               [](const QRect &rect, int value) { return rect.bottom() < value; });
    return int(it - m_rects.cbegin());
}

QModelIndex ClipGridView::indexAt(const QPoint &point) const
{
    if (!m_model)
        return {};
    const QPoint at = point + QPoint(0, verticalOffset());
    // Starts at the line that reaches the point and tries its cells in turn, ending at the first
    // row that begins below it. A point in a gap between cells gives no index.
    for (int row = firstRowBelow(at.y()); row < m_rects.size() && m_rects[row].top() <= at.y(); ++row) {
        if (m_rects[row].contains(at))
            return m_model->index(row);
    }
    return {};
}

void ClipGridView::scrollTo(const QModelIndex &index, ScrollHint)
{
    const QRect rect = itemRect(index.row());
    if (rect.isNull())
        return;
    QScrollBar *bar = verticalScrollBar();
    // A section's header stays at the top over the clips scrolling under it.
    const int covered = m_headerOf.value(index.row(), -1) >= 0 ? kHeaderHeight + kListSpacing : 0;
    // Moves no further than needed, and not at all for a cell already in sight; the hint is
    // ignored. A cell at 1000 with 40 covered and an inset of 20 sets the bar to 940, which leaves
    // it clear of the pinned header.
    if (rect.top() - covered < bar->value())
        bar->setValue(rect.top() - covered - kInsetY);
    else if (rect.bottom() > bar->value() + viewport()->height())
        bar->setValue(rect.bottom() - viewport()->height() + kInsetY);
}

QModelIndex ClipGridView::moveCursor(CursorAction, Qt::KeyboardModifiers)
{
    // The base class calls this for its own key navigation. Keeping the current index turns that
    // off, as keyPressEvent moves from the model's selected clip instead.
    return currentIndex();
}

QStyleOptionViewItem ClipGridView::cellOption(int row) const
{
    QStyleOptionViewItem option;
    initViewItemOption(&option);
    option.rect = visualRect(m_model->index(row));
    return option;
}

QString ClipGridView::pinnedHeaderTitle() const
{
    if (!m_model || m_rects.isEmpty())
        return {};
    const int top = verticalOffset();
    // Past the last row, as when a tall footer fills the view, the search gives the row count; the
    // clamp keeps the last section's header pinned there.
    const int row = std::min<int>(firstRowBelow(top), m_rects.size() - 1);
    const int header = m_headerOf.value(row, -1);
    if (header < 0 || m_rects[header].top() >= top)
        return {};
    return m_model->index(header).data(ClipListModel::SectionTitleRole).toString();
}

void ClipGridView::paintHeader(QPainter *painter, const QRect &rect, int row) const
{
    const QModelIndex index = m_model->index(row);
    const QString title = index.data(ClipListModel::SectionTitleRole).toString();
    // A header without a title is left blank but keeps its height, since relayout does not look at
    // titles.
    if (title.isEmpty())
        return;
    painter->save();
    QColor bar = palette().color(QPalette::Window);
    // Slightly see-through, so cards passing under the pinned header remain faintly visible.
    bar.setAlphaF(0.94);
    painter->fillRect(rect, bar);
    QRect inner = rect.adjusted(4, 6, -4, -6);
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    // The painter takes the application's direction, not this view's: the texts follow the view's.
    painter->setLayoutDirection(layoutDirection());
    const Qt::Alignment side = Qt::AlignVCenter | ViewPaint::side(rtl);
    const QImage icon = appIcon(index.data(ClipListModel::SectionBundleIDRole).toString());
    int x = 0;
    if (!icon.isNull()) {
        const QRect iconRect = QStyle::alignedRect(layoutDirection(), Qt::AlignLeft | Qt::AlignVCenter,
                                                   QSize(18, 18), inner);
        painter->drawImage(iconRect, icon);
        x = 18 + 8;
    }
    const QFont titleFont = AppFont::font(TextStyle::Subheadline, FontWeight::Semibold);
    const QFont countFont = AppFont::font(TextStyle::Caption);
    QRect textRect = rtl ? inner.adjusted(0, 0, -x, 0) : inner.adjusted(x, 0, 0, 0);
    painter->setFont(titleFont);
    painter->setPen(palette().color(QPalette::WindowText));
    // Receives the space the title took, so that the count can follow 8 pixels after it. With an
    // icon (18 + 8) and a title 60 wide, the count starts 94 from the inner edge; right to left
    // the same distances run from the right.
    QRect used;
    painter->drawText(textRect, side, title, &used);
    textRect = rtl ? textRect.adjusted(0, 0, -(used.width() + 8), 0)
                   : textRect.adjusted(used.width() + 8, 0, 0, 0);
    painter->setFont(countFont);
    painter->setPen(palette().color(QPalette::PlaceholderText));
    painter->drawText(textRect, side, QLocale().toString(m_sectionCount.value(row)));
    painter->restore();
}

void ClipGridView::paintBackground(QPainter *painter, const QRegion &region) const
{
    // As Qt fills a widget's background, but one rectangle of the region at a time under a clip of that
    // rectangle alone: under the clip of the whole region its raster engine blends the fill span by span and
    // hands every fill of 96 rows or more to the global thread pool, waiting for it (a scroll's strip and the
    // pinned header's band make two rectangles at every step).
    const QWidget *port = viewport();
    if (!port->autoFillBackground())
        return;
    const QBrush brush = port->palette().brush(port->backgroundRole());
    const QGradient *gradient = brush.gradient();
    // Gradients in these modes stretch over whatever is filled. Filling just the dirty rectangle
    // would squeeze the whole gradient into it, so the full viewport is filled and the clip limits
    // what is touched.
    const bool wholeDevice = gradient &&
        (gradient->coordinateMode() == QGradient::ObjectBoundingMode ||
         gradient->coordinateMode() == QGradient::ObjectMode);
    painter->save();
    if (brush.style() != Qt::SolidPattern)
        painter->setBrushOrigin(-port->mapToGlobal(QPoint(0, 0)));
    for (const QRect &rect : region) {
        painter->setClipRect(rect);
        if (brush.style() == Qt::TexturePattern)
            painter->drawTiledPixmap(rect, brush.texture(), rect.topLeft());
        else if (wholeDevice)
            painter->fillRect(port->rect(), brush);
        else
            painter->fillRect(rect, brush);
    }
    // Also drops the clip of the last rectangle, which would otherwise cut off the cells painted
    // next.
    painter->restore();
}

void ClipGridView::paintEvent(QPaintEvent *event)
{
    QPainter painter(viewport());
    paintBackground(&painter, event->region());
    if (!m_model)
        return;
    const int top = verticalOffset();
    QAbstractItemDelegate *delegate = cellDelegate();
    const QModelIndex hover = pointerIndex();
    // Records which row is painted with the hover mark, so that later events know which cell has
    // to lose it.
    m_hoverRow = hover.isValid() ? hover.row() : -1;
    // A scroll asks for two strips (the one coming into sight and the header's): each cell touching one of
    // them is drawn once, clipped to them.
    std::vector<int> rows;
    for (const QRect &dirty : event->region()) {
        // A card's glow reaches a little beyond its cell: the cells that near are drawn too.
        const QRect area = dirty.translated(0, top).adjusted(-kCellSpill, -kCellSpill, kCellSpill,
                                                             kCellSpill);
        for (int row = firstRowBelow(area.top()); row < m_rects.size() && m_rects[row].top() <= area.bottom();
             ++row) {
            if (m_rects[row].intersects(area))
                rows.push_back(row);
        }
    }
    // Overlapping strips collect a row twice: 4, 5, 6 and 6, 7 become 4, 5, 6, 7. Drawing a
    // translucent part twice would make it darker.
    std::sort(rows.begin(), rows.end());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (const int row : rows) {
        const QRect rect = m_rects[row].translated(0, -top);
        if (m_model->isHeader(row)) {
            paintHeader(&painter, rect, row);
            continue;
        }
        QStyleOptionViewItem option = cellOption(row);
        option.rect = rect;
        if (hover.isValid() && hover.row() == row)
            option.state |= QStyle::State_MouseOver;
        delegate->paint(&painter, option, m_model->index(row));
        // Cells painted on screen need no drawing ahead, so prepareNearbyCells passes over them
        // until the next layout.
        if (size_t(row) < m_drawn.size())
            m_drawn[size_t(row)] = true;
    }
    m_prepare->start();
    // The header of the section under the top edge stays there, pushed up by the next one.
    const int row = m_rects.isEmpty() ? -1 : std::min<int>(firstRowBelow(top), m_rects.size() - 1);
    const int header = row >= 0 ? m_headerOf.value(row, -1) : -1;
    if (header >= 0 && m_rects[header].top() < top) {
        // At 0 the header rests on the top edge; a negative value pushes it out. With a header of
        // 32 and a spacing of 8, a next header 25 below the edge gives 25 - 40 = -15.
        int y = 0;
        for (int next = row; next < m_rects.size(); ++next) {
            if (m_model->isHeader(next) && next != header) {
                y = std::min(0, m_rects[next].top() - top - kHeaderHeight - kListSpacing);
                break;
            }
            // Ends the search soon, so that a long section is not walked to its end at every
            // paint.
            if (m_rects[next].top() - top > kHeaderHeight * 2)
                break;
        }
        paintHeader(&painter, QRect(kInsetX, y, m_rects[header].width(), kHeaderHeight), header);
    }
}

void ClipGridView::prepareNearbyCells()
{
    if (!m_model || !isVisible() || m_rects.isEmpty())
        return;
    // The first drawing of a card lays out its texts and scales its pictures, several milliseconds each,
    // where a later one reuses them: the cards a page above and below the visible ones are drawn once off
    // screen while the window is idle, so that scrolling to them only paints. A few at a time, so that no
    // turn of the event loop waits long.
    const int height = viewport()->height();
    const int top = verticalOffset();
    // The range runs from one page above the viewport to one page below it. At offset 1000 with a
    // height of 600 it covers 400 to 2200.
    const int first = firstRowBelow(top - height);
    const int last = firstRowBelow(top + 2 * height);
    const int rows = int(m_rects.size());
    // The cells drawn ahead are kept as pictures only while there is room for all of them with those shown.
    const qreal dpr = viewport()->devicePixelRatioF();
    qint64 room = 0;
    for (int row = std::max(0, first); row < std::min(rows, last); ++row) {
        const QRect rect = m_rects[row].adjusted(-kCellSpill, -kCellSpill, kCellSpill, kCellSpill);
        // Four bytes for each device pixel, with the glow's margin included. A cell of 260 by 200
        // with its margin, at a pixel ratio of 2, needs 520 × 400 × 4 = 832,000 bytes. 64-bit
        // factors keep the product from overflowing.
        room += qint64(std::ceil(rect.width() * dpr)) * qint64(std::ceil(rect.height() * dpr)) * 4;
    }
    ViewPaint::keepRoomForCells(this, room);
    QElapsedTimer spent;
    spent.start();
    QAbstractItemDelegate *delegate = cellDelegate();
    // Returns whether to go on. Skipped rows cost nothing and say yes; a drawn one says no once
    // the time slice is used up. The time is checked after drawing, so each run that stops early
    // has still finished at least one cell.
    const auto prepare = [&](int row) {
        if (size_t(row) >= m_drawn.size() || m_drawn[size_t(row)] || m_model->isHeader(row) ||
            row == m_hoverRow)
            return true;
        m_drawn[size_t(row)] = true;
        const QRect rect = m_rects[row];
        const QSize pixels(int(std::ceil(rect.width() * dpr)), int(std::ceil(rect.height() * dpr)));
        // One image serves all cells of the same size and is not cleared in between: the picture
        // is discarded, and only what the delegate keeps from drawing it matters.
        if (m_scratch.size() != pixels) {
            m_scratch = QImage(pixels, QImage::Format_ARGB32_Premultiplied);
            m_scratch.setDevicePixelRatio(dpr);
        }
        QPainter painter(&m_scratch);
        QStyleOptionViewItem option = cellOption(row);
        option.rect = QRect(QPoint(0, 0), rect.size());
        delegate->paint(&painter, option, m_model->index(row));
        return spent.elapsed() < kPrepareSliceMs;
    };
    // The way the list last moved first.
    bool more = true;
    const auto downwards = [&] {
        for (int row = std::max(0, firstRowBelow(top)); row < std::min(rows, last) && more; ++row)
            more = prepare(row);
    };
    const auto upwards = [&] {
        for (int row = std::min(rows, firstRowBelow(top)) - 1; row >= first && more; --row)
            more = prepare(row);
    };
    // Nothing scrolled yet counts as downwards. The two passes meet at the first visible row
    // without sharing it, and when the first runs out of time the second does nothing, as more is
    // already false.
    if (m_lastScroll <= 0) {
        downwards();
        upwards();
    } else {
        upwards();
        downwards();
    }
    // Time ran out with cells possibly left, so another turn is asked for; m_drawn lets it skip
    // those already done.
    if (!more)
        m_prepare->start();
    else
        m_scratch = QImage(); // the drawing ahead is done: a card's pixels are not kept for the next round
}

void ClipGridView::changeEvent(QEvent *event)
{
    // Cards are placed from the other side in the new direction, so their rectangles have to be
    // computed again.
    if (event->type() == QEvent::LayoutDirectionChange)
        relayout();
    if (event->type() == QEvent::StyleChange) {
        if (auto *bar = qobject_cast<BandedScrollBar *>(verticalScrollBar()))
            bar->followApplicationStyle();
    }
    QAbstractItemView::changeEvent(event);
}

void ClipGridView::hideEvent(QHideEvent *event)
{
    // A hidden grid gives up its room for cell pictures. When it is shown again, painting starts
    // the timer, and prepareNearbyCells asks for the room anew.
    ViewPaint::keepRoomForCells(this, 0);
    QAbstractItemView::hideEvent(event);
}

void ClipGridView::updateCell(int row)
{
    // Accepts -1, which stands for no hovered row, so callers need not test for it.
    if (row >= 0 && row < m_rects.size())
        viewport()->update(itemRect(row)
                               .translated(0, -verticalOffset())
                               .adjusted(-kCellSpill, -kCellSpill, kCellSpill, kCellSpill));
}

void ClipGridView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                               const QList<int> &roles)
{
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    // The view draws a changed cell's own rect again; its glow beyond it too.
    if (topLeft.isValid() && topLeft == bottomRight)
        updateCell(topLeft.row());
}

QModelIndex ClipGridView::pointerIndex() const
{
    // Where the hover events last put the pointer: asking the display server each time costs a round trip.
    return m_pointer && viewport()->underMouse() ? indexAt(*m_pointer) : QModelIndex();
}

bool ClipGridView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove: {
        m_pointer = static_cast<QHoverEvent *>(event)->position().toPoint();
        const QModelIndex hover = pointerIndex();
        // Redraws only when the pointer passes to another row, not at each move within one.
        // m_hoverRow is left alone here: paintEvent sets it when the new mark is drawn.
        if ((hover.isValid() ? hover.row() : -1) != m_hoverRow) {
            updateCell(m_hoverRow);
            updateCell(hover.row());
        }
        break;
    }
    case QEvent::HoverLeave:
        // With no position kept, the next paint finds no row under the pointer, draws this one
        // without its mark and sets m_hoverRow to -1.
        m_pointer.reset();
        updateCell(m_hoverRow);
        break;
    default:
        break;
    }
    return QAbstractItemView::viewportEvent(event);
}

void ClipGridView::contextMenuEvent(QContextMenuEvent *event)
{
    // From the keyboard the menu is the current clip's, where that clip stands, whatever the pointer is over.
    if (event->reason() == QContextMenuEvent::Keyboard) {
        openMenuAtCurrent();
        return;
    }
    const QModelIndex index = indexAt(event->pos());
    if (const ClipItem *clip = m_model && index.isValid() ? m_model->clipAt(index.row()) : nullptr)
        Q_EMIT clipContextMenu(*clip, event->globalPos());
}

ClipListModel *ClipGridView::clipModel() const
{
    return m_model;
}

int ClipGridView::currentClipRow() const
{
    if (!m_model)
        return -1;
    const std::optional<QUuid> id = m_model->selectedID();
    return id ? m_model->rowOf(*id) : -1;
}

int ClipGridView::firstClipRow() const
{
    for (int row = 0; row < m_rects.size(); ++row) {
        if (!m_model->isHeader(row))
            return row;
    }
    return -1;
}

int ClipGridView::lastClipRow() const
{
    for (int row = int(m_rects.size()) - 1; row >= 0; --row) {
        if (!m_model->isHeader(row))
            return row;
    }
    return -1;
}

// Finds the clip nearest in x on the next line above (step -1) or below (step 1), or -1 if there
// is none. Headers are skipped, so a move crosses sections. From the fourth card down to a line of
// two, it picks the second.
int ClipGridView::lineNeighbour(int row, int step) const
{
    const QRect from = m_rects[row];
    int lineTop = -1;
    int best = -1;
    for (int r = row + step; r >= 0 && r < m_rects.size(); r += step) {
        if (m_model->isHeader(r))
            continue;
        const QRect rect = m_rects[r];
        if (lineTop < 0) {
            // Rows are laid out line by line: the first clip on another line begins the line wanted.
            if (rect.top() == from.top())
                continue;
            lineTop = rect.top();
        } else if (rect.top() != lineTop) {
            break;
        }
        // Comparing centres works in both layout directions. At equal distance the first card met
        // is kept.
        if (best < 0 ||
            std::abs(rect.center().x() - from.center().x()) <
                std::abs(m_rects[best].center().x() - from.center().x()))
            best = r;
    }
    return best;
}

int ClipGridView::rowAfterKey(int row, int key) const
{
    const bool rtl = layoutDirection() == Qt::RightToLeft;
    if (key == Qt::Key_Left || key == Qt::Key_Right) {
        // Right to left, the next clip lies to the left, so the steps swap: Right then goes back
        // one row and Left goes on one. The walk does not stop at the end of a line but continues
        // on the neighbouring one.
        const int step = (key == Qt::Key_Right) != rtl ? 1 : -1;
        if (row < 0)
            return firstClipRow();
        for (int r = row + step; r >= 0 && r < m_rects.size(); r += step) {
            if (!m_model->isHeader(r))
                return r;
        }
        return -1;
    }
    // Without a starting row, End goes to the last clip and all other keys to the first.
    if (key == Qt::Key_Home || row < 0)
        return key == Qt::Key_End ? lastClipRow() : firstClipRow();
    if (key == Qt::Key_End)
        return lastClipRow();
    const int step = key == Qt::Key_Up || key == Qt::Key_PageUp ? -1 : 1;
    if (key == Qt::Key_Up || key == Qt::Key_Down)
        return lineNeighbour(row, step);
    // A page: the lines that fit in the visible height.
    int at = row;
    for (int next = lineNeighbour(at, step); next >= 0; next = lineNeighbour(at, step)) {
        if (std::abs(m_rects[next].bottom() - m_rects[row].bottom()) > viewport()->height())
            break;
        at = next;
    }
    // Where even the next line is more than a page away, the key still moves by that one line
    // instead of getting stuck.
    return at == row ? lineNeighbour(row, step) : at;
}

void ClipGridView::openMenuAtCurrent()
{
    const int row = currentClipRow();
    const ClipItem *clip = row >= 0 ? m_model->clipAt(row) : nullptr;
    if (!clip)
        return;
    // Brings the clip into sight before its rectangle is read, so that the menu opens over it.
    // Cutting the rectangle to the viewport keeps the corner visible for a cell only partly shown.
    scrollTo(m_model->index(row));
    const QRect rect = visualRect(m_model->index(row)).intersected(viewport()->rect());
    const QPoint corner = isRightToLeft() ? rect.topRight() + QPoint(-12, 12)
                                          : rect.topLeft() + QPoint(12, 12);
    Q_EMIT clipContextMenu(*clip, viewport()->mapToGlobal(corner));
}

void ClipGridView::keyPressEvent(QKeyEvent *event)
{
    if (!m_model) {
        QAbstractItemView::keyPressEvent(event);
        return;
    }
    // Arrows and Enter on the number pad carry this modifier; without removing it they would not
    // match the tests below.
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    const int key = event->key();
    if (key == Qt::Key_Menu || (key == Qt::Key_F10 && mods == Qt::ShiftModifier)) {
        openMenuAtCurrent();
        event->accept();
        return;
    }
    const int current = currentClipRow();
    if ((key == Qt::Key_Return || key == Qt::Key_Enter) && mods == Qt::NoModifier) {
        if (const ClipItem *clip = current >= 0 ? m_model->clipAt(current) : nullptr)
            Q_EMIT clipDoubleClicked(*clip);
        event->accept();
        return;
    }
    static const QSet<int> moves{Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                 Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    // Shift is let through and handed on with clipKeyMoved. Moves with Ctrl, Alt or Meta, and all
    // other keys, are left to the base class.
    if (!moves.contains(key) || (mods & ~Qt::ShiftModifier)) {
        QAbstractItemView::keyPressEvent(event);
        return;
    }
    // Accepted even if nothing moves, so that an arrow key at the first or last clip is not passed
    // on to the parent widget.
    event->accept();
    int from = current;
    if (from < 0 && m_keyStart)
        from = m_model->rowOf(*m_keyStart);
    const int target = rowAfterKey(from, key);
    const ClipItem *clip = target >= 0 ? m_model->clipAt(target) : nullptr;
    if (!clip || target == current)
        return;
    // A receiver of the signal may change the model, which could leave the pointer dangling, so
    // the clip is copied first. For the same reason its row is looked up again afterwards, and
    // there is no scrolling if it has gone.
    const ClipItem moved = *clip;
    m_keyStart = moved.id;
    Q_EMIT clipKeyMoved(moved, mods);
    const int row = m_model->rowOf(moved.id);
    if (row >= 0)
        scrollTo(m_model->index(row));
}
