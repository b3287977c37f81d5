#include "panel/panelcliplist.h"

#include "panel/panelcarddelegate.h"
#include "panel/panellistmodel.h"
#include "panel/panelmodel.h"
#include "panel/panelrootview.h"
#include "style/appfontmodifier.h"
#include "style/symbols.h"

#include <QDrag>
#include <QHoverEvent>
#include <QLabel>
#include <QMimeData>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>
#include <QWheelEvent>

#include <algorithm>

namespace {

constexpr int kHorizontalGap = 14;
constexpr int kVerticalGap = 12;
constexpr int kScrollMs = 200;

} // namespace

PanelListView::PanelListView(QWidget *parent)
    : QListView(parent)
{
    viewport()->setAutoFillBackground(false);
    viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
}

void PanelListView::paintEvent(QPaintEvent *event)
{
    {
        // What lies behind the viewport, drawn as the window and the frame draw it: the window's own
        // background (none on a translucent window), then the frame's fill over it.
        QPainter painter(viewport());
        painter.setClipRegion(event->region());
        const QRect area = viewport()->rect();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (const std::optional<QColor> behind = backdrop(painter)) {
            // Both in one opaque fill: Qt hands blended fills of many lines to the global thread pool and
            // waits for it, which on a busy machine holds the paint up.
            painter.fillRect(area, *behind);
        } else {
            QWidget *top = window();
            painter.setBrushOrigin(-viewport()->mapTo(top, QPoint()));
            painter.fillRect(area, top->palette().brush(top->backgroundRole()));
            painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
            painter.fillRect(area, PanelRootView::frameFill(palette()));
        }
    }
    QListView::paintEvent(event);
}

std::optional<QColor> PanelListView::backdrop(QPainter &painter)
{
    const QColor fill = PanelRootView::frameFill(palette());
    QWidget *top = window();
    // On a translucent window the frame's fill lies over nothing: it is the pixel itself.
    if (top->testAttribute(Qt::WA_TranslucentBackground))
        return fill;
    const QBrush background = top->palette().brush(top->backgroundRole());
    if (background.style() != Qt::SolidPattern)
        return std::nullopt;
    // The fill blended over the window's colour, worked out by the same blending on a pixel of the
    // target's format; the result is opaque, so it fills exactly as blended.
    const QPaintDevice *target = painter.paintEngine() ? painter.paintEngine()->paintDevice() : nullptr;
    const QImage::Format format = target && target->devType() == QInternal::Image
        ? static_cast<const QImage *>(target)->format()
        : QImage::Format_RGB32;
    const BackdropKey key{format, background.color().rgba64(), fill.rgba64()};
    if (m_backdropKey != key) {
        QImage pixel(1, 1, format);
        QPainter blend(&pixel);
        blend.setCompositionMode(QPainter::CompositionMode_Source);
        blend.fillRect(pixel.rect(), background.color());
        blend.setCompositionMode(QPainter::CompositionMode_SourceOver);
        blend.fillRect(pixel.rect(), fill);
        blend.end();
        const QRgb rgb = pixel.pixel(0, 0);
        m_backdropKey = key;
        m_backdrop = qAlpha(rgb) == 255 ? std::optional<QColor>(QColor::fromRgb(rgb)) : std::nullopt;
    }
    return m_backdrop;
}

void PanelListView::changeRows(const std::function<void()> &change)
{
    QWidget *port = viewport();
    // A change made while another is under way (the store answering at once) is compared with the rest.
    if (!isVisible() || !model() || m_changing) {
        change();
        return;
    }
    m_changing = true;
    layoutNow();
    const QList<Cell> before = cellsInView();
    // What the change and its layout would repaint is worked out here instead; pixels scrolled meanwhile
    // stay where they are, which the comparison below takes into account.
    port->setAttribute(Qt::WA_UpdatesDisabled, true);
    change();
    layoutNow();
    hoverAtPointer();
    port->setAttribute(Qt::WA_UpdatesDisabled, false);
    m_changing = false;
    const QList<Cell> after = cellsInView();

    const auto drawsTheSame = [](const Cell &a, const Cell &b) {
        return !a.hovered && !b.hovered && a.rect == b.rect && a.marks == b.marks &&
            a.clip.has_value() == b.clip.has_value() &&
            (!a.clip || ClipListModel::sameRecord(*a.clip, *b.clip));
    };
    const auto unmatched = [&](const QList<Cell> &cells, const QList<Cell> &others) {
        QRegion region;
        for (const Cell &cell : cells) {
            const bool kept = std::any_of(others.begin(), others.end(),
                                          [&](const Cell &other) { return drawsTheSame(cell, other); });
            if (!kept) {
                const int reach = PanelCardDelegate::kReach;
                region += cell.rect.adjusted(-reach, -reach, reach, reach);
            }
        }
        return region;
    };
    const QRegion dirty = (unmatched(before, after) + unmatched(after, before)) & port->rect();
    if (!dirty.isEmpty())
        port->update(dirty);
}

QList<PanelListView::Cell> PanelListView::cellsInView() const
{
    QList<Cell> cells;
    const auto *rows = qobject_cast<const ClipListModel *>(model());
    const auto *card = qobject_cast<const ClipCard *>(itemDelegate());
    if (!rows)
        return cells;
    // Rows just outside the viewport may draw into it.
    const int reach = PanelCardDelegate::kReach;
    const QRect area = viewport()->rect().adjusted(-reach, -reach, reach, reach);
    const int count = rows->rowCount();
    const auto cellAt = [&](int row) {
        return visualRect(rows->index(row));
    };
    // The rows in view are one run in the flow's order; it is found from a row under the viewport, or by
    // looking at every row when none is there.
    int first = 0;
    int last = count - 1;
    const QModelIndex seed = indexAt(viewport()->rect().center());
    if (seed.isValid()) {
        first = last = seed.row();
        while (first > 0 && cellAt(first - 1).intersects(area))
            --first;
        while (last + 1 < count && cellAt(last + 1).intersects(area))
            ++last;
    }
    const std::optional<QPoint> pointer = m_pointer && viewport()->underMouse() ? m_pointer : std::nullopt;
    static const QList<int> kMarkRoles{ClipListModel::IsHeaderRole,      ClipListModel::SectionIdRole,
                                       ClipListModel::SectionTitleRole,  ClipListModel::SectionBundleIDRole,
                                       ClipListModel::SelectedRole,      ClipListModel::MultiSelectedRole,
                                       ClipListModel::ShortcutIndexRole, PanelListModel::SectionCountRole};
    for (int row = first; row <= last; ++row) {
        const QModelIndex index = rows->index(row);
        Cell cell;
        cell.rect = visualRect(index);
        if (!cell.rect.isValid() || !cell.rect.intersects(area))
            continue;
        if (const ClipItem *clip = rows->clipAt(row))
            cell.clip = *clip;
        cell.marks.reserve(kMarkRoles.size());
        for (int role : kMarkRoles)
            cell.marks.append(rows->data(index, role));
        // The card under the pointer draws its hover bar, perhaps still from where the pointer was before.
        cell.hovered = (pointer && cell.rect.contains(*pointer)) || (card && card->hoverBarShown(index));
        cells.append(cell);
    }
    return cells;
}

bool PanelListView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::HoverEnter:
    case QEvent::HoverMove:
        m_pointer = static_cast<QHoverEvent *>(event)->position().toPoint();
        break;
    case QEvent::HoverLeave:
    case QEvent::Leave:
        m_pointer.reset();
        break;
    case QEvent::Wheel:
        m_pointer = static_cast<QWheelEvent *>(event)->position().toPoint();
        break;
    default:
        break;
    }
    return QListView::viewportEvent(event);
}

void PanelListView::dataChanged(const QModelIndex &topLeft, const QModelIndex &bottomRight,
                                const QList<int> &roles)
{
    // QListView lays every row out again and repaints the whole list whenever a row's data changes, in case
    // its size changed; here a row's size follows only whether it is a header, which its data never changes.
    if (!topLeft.isValid() || topLeft != bottomRight || !isVisible()) {
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
        return;
    }
    if (roles == QList<int>{ClipListModel::PicturesRole}) {
        // A picture arrives inside its card: only the card is drawn again.
        viewport()->setAttribute(Qt::WA_UpdatesDisabled, true);
        QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
        viewport()->setAttribute(Qt::WA_UpdatesDisabled, false);
        if (const auto *card = qobject_cast<const PanelCardDelegate *>(itemDelegate()))
            viewport()->update(card->cardRect(visualRect(topLeft)));
        return;
    }
    // The base class draws the row's cell again; a card's shadow, which grows with the selection, reaches
    // past it.
    QAbstractItemView::dataChanged(topLeft, bottomRight, roles);
    const int reach = PanelCardDelegate::kReach;
    viewport()->update(visualRect(topLeft).adjusted(-reach, -reach, reach, reach));
}

void PanelListView::horizontalScrollbarValueChanged(int value)
{
    scrolledTo(horizontalScrollBar(), value);
}

void PanelListView::verticalScrollbarValueChanged(int value)
{
    scrolledTo(verticalScrollBar(), value);
}

void PanelListView::scrolledTo(const QScrollBar *bar, int value)
{
    // The base class asks the display server where the pointer is at every scroll step, a round trip per
    // frame; the hover events have told us already.
    QAbstractItemModel *rows = model();
    if (rows && value == bar->maximum() && rows->canFetchMore(rootIndex()))
        rows->fetchMore(rootIndex());
    hoverAtPointer();
}

void PanelListView::hoverAtPointer()
{
    if (!m_pointer || !viewport()->underMouse())
        return;
    const QPointF at(*m_pointer);
    QHoverEvent hover(QEvent::HoverMove, at, viewport()->mapToGlobal(at), at);
    QListView::viewportEvent(&hover);
}

void PanelListView::updateGeometries()
{
    QListView::updateGeometries();
    Q_EMIT geometriesUpdated();
}

void PanelListView::startDrag(Qt::DropActions supportedActions)
{
    // A drag copies: the clip stays in the history whatever the drop target does.
    const QModelIndex index = currentIndex().isValid() ? currentIndex()
                                                       : indexAt(mapFromGlobal(QCursor::pos()));
    QMimeData *data = model()->mimeData({index});
    if (!data)
        return;
    auto *drag = new QDrag(this);
    drag->setMimeData(data);
    drag->exec(supportedActions & Qt::CopyAction ? Qt::CopyAction : supportedActions, Qt::CopyAction);
}

PanelClipList::PanelClipList(PanelModel *model, Actions actions, std::shared_ptr<ModelStore> store,
                             Clock *clock, Defaults *defaults, QWidget *parent)
    : QWidget(parent)
    , m_panel(model)
    , m_actions(std::move(actions))
    , m_view(new PanelListView(this))
    , m_model(new PanelListModel(this, clock))
    , m_delegate(new PanelCardDelegate(this, clock, defaults))
{
    setObjectName(QStringLiteral("clipList"));
    m_model->setStore(std::move(store));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_view);

    m_view->setModel(m_model);
    m_view->setItemDelegate(m_delegate);
    m_view->setFrameShape(QFrame::NoFrame);
    m_view->setFocusPolicy(Qt::NoFocus);
    m_view->setSelectionMode(QAbstractItemView::NoSelection);
    m_view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    m_view->setWrapping(false);
    m_view->setResizeMode(QListView::Adjust);
    // In one pass: a layout in batches starts again from the first row whenever a page is appended, and the
    // scroll bar shrinks to the rows laid out so far, throwing the reader back.
    m_view->setLayoutMode(QListView::SinglePass);
    ClipCard::prepareView(m_view);
    // The hover bar's Transform opens the Library, where the transforms are; its Delete asks first.
    m_delegate->setOnTransform([this](const ClipItem &) {
        if (m_actions.openLibrary)
            m_actions.openLibrary();
    });
    m_delegate->setOnDelete([this](const ClipItem &clip) {
        if (m_actions.requestDelete)
            m_actions.requestDelete(clip);
    });
    m_view->setDragEnabled(true);
    m_view->setDragDropMode(QAbstractItemView::DragOnly);
    m_view->setDefaultDropAction(Qt::CopyAction);
    m_view->setContextMenuPolicy(Qt::CustomContextMenu);

    connect(m_view, &QListView::pressed, this, [this](const QModelIndex &index) {
        m_view->setCurrentIndex(index);
        if (const ClipItem *clip = m_model->clipAt(index.row()))
            m_panel->setSelectedID(clip->id);
    });
    connect(m_view, &QListView::doubleClicked, this, [this](const QModelIndex &index) {
        if (const ClipItem *clip = m_model->clipAt(index.row()); clip && m_actions.activate)
            m_actions.activate(*clip, false);
    });
    connect(m_view, &QWidget::customContextMenuRequested, this, [this](const QPoint &pos) {
        const QModelIndex index = m_view->indexAt(pos);
        if (const ClipItem *clip = m_model->clipAt(index.row()); clip && m_actions.contextMenu)
            m_actions.contextMenu(*clip, m_view->viewport()->mapToGlobal(pos));
    });
    connect(m_view, &PanelListView::geometriesUpdated, this, &PanelClipList::noticeVisibleCards);
    connect(m_view->horizontalScrollBar(), &QScrollBar::valueChanged, this,
            &PanelClipList::noticeVisibleCards);
    connect(m_view->verticalScrollBar(), &QScrollBar::valueChanged, this, &PanelClipList::noticeVisibleCards);
    connect(m_model, &QAbstractItemModel::modelReset, this, [this] { m_seen.clear(); });
    connect(model, &PanelModel::selectedIDChanged, this, [this](const std::optional<QUuid> &id) {
        m_model->setSelectedID(id);
        scrollToSelection(id);
    });
    m_model->setSelectedID(model->selectedID());
    // Off screen until shown: the ages need no minute refresh yet.
    m_model->setAgesTicking(false);
    applyLayout();
}

PanelClipList::~PanelClipList() = default;

QSize PanelClipList::horizontalCardSize(int contentHeight)
{
    return QSize(kHorizontalCardWidth, std::max(contentHeight - 24, kMinCardHeight));
}

QSize PanelClipList::cardSize() const
{
    return m_delegate->panelCardSize();
}

void PanelClipList::setEdge(PanelEdge edge)
{
    if (edge == m_edge)
        return;
    m_edge = edge;
    applyLayout();
    // The other orientation starts at its beginning.
    m_view->scrollToTop();
    m_view->horizontalScrollBar()->setValue(0);
}

void PanelClipList::setItems(const QList<ClipItem> &clips, GroupBy groupBy)
{
    m_view->changeRows([&] {
        m_model->setItems(clips, groupBy);
        m_model->setSelectedID(m_panel->selectedID());
    });
}

void PanelClipList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyLayout();
}

void PanelClipList::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    m_model->setAgesTicking(true);
}

void PanelClipList::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The panel slid out, or the empty state took the list's place.
    m_model->setAgesTicking(false);
}

void PanelClipList::applyLayout()
{
    const bool horizontal = PanelEdges::isHorizontal(m_edge);
    if (horizontal) {
        m_view->setFlow(QListView::LeftToRight);
        // The outer inset (16) is the viewport margin plus half a gap inside each cell.
        m_view->setInsets(16 - kHorizontalGap / 2, 8, 16 - kHorizontalGap / 2, 0);
        m_delegate->setLayout(true, horizontalCardSize(height()), kHorizontalGap);
    } else {
        m_view->setFlow(QListView::TopToBottom);
        m_view->setInsets(14, 8 - kVerticalGap / 2, 14, 8 - kVerticalGap / 2);
        m_delegate->setLayout(false, QSize(std::max(1, width() - 28), kVerticalCardHeight), kVerticalGap);
    }
    m_view->doItemsLayout();
}

QRect PanelClipList::cardRect(const QUuid &id) const
{
    const int row = m_model->rowOf(id);
    if (row < 0)
        return {};
    const QRect cell = m_view->visualRect(m_model->index(row));
    if (!cell.isValid())
        return {};
    const QRect card = m_delegate->cardRect(cell);
    return QRect(m_view->viewport()->mapTo(this, card.topLeft()), card.size());
}

void PanelClipList::loadMoreIfNearEnd(const ClipItem &clip)
{
    const int position = m_model->positions().value(clip.id, 0);
    const int count = int(m_model->positions().size());
    if (position >= count - kNearEnd && m_actions.loadMore)
        m_actions.loadMore();
}

void PanelClipList::noticeVisibleCards()
{
    const QRect area = m_view->viewport()->rect();
    QSet<QUuid> now;
    QList<ClipItem> appeared;
    const int rows = m_model->rowCount();
    // Right to left the flow starts at the right.
    const bool rtl = m_view->isRightToLeft();
    const QModelIndex first =
        m_view->indexAt(rtl ? area.topRight() + QPoint(-1, 1) : area.topLeft() + QPoint(1, 1));
    for (int row = first.isValid() ? first.row() : 0; row < rows; ++row) {
        const QRect cell = m_view->visualRect(m_model->index(row));
        if (!cell.isValid() || !cell.intersects(area)) {
            // Past the visible part in the direction of the flow: nothing further is visible.
            const bool beyond = rtl ? cell.right() < area.left() : cell.left() > area.right();
            if (cell.isValid() && (beyond || cell.top() > area.bottom()))
                break;
            continue;
        }
        if (const ClipItem *clip = m_model->clipAt(row)) {
            now.insert(clip->id);
            if (!m_seen.contains(clip->id))
                appeared.append(*clip);
        }
    }
    m_seen = now;
    for (const ClipItem &clip : std::as_const(appeared))
        loadMoreIfNearEnd(clip);
}

void PanelClipList::scrollToSelection(const std::optional<QUuid> &id)
{
    if (!id)
        return;
    // Measured once the list has its size and its rows are laid out: a selection made while the panel is
    // being built would otherwise centre the card in a viewport that is about to grow.
    QPointer<PanelClipList> self(this);
    const QUuid target = *id;
    QMetaObject::invokeMethod(
        this,
        [self, target] {
            if (self && self->m_panel->selectedID() == target)
                self->centreOn(target);
        },
        Qt::QueuedConnection);
}

void PanelClipList::centreOn(const QUuid &id)
{
    // A panel made ready off screen has a size of its own until it is shown: centring there would leave
    // the list scrolled when it opens (right to left by as much as the card was off the small middle).
    if (!isVisible())
        return;
    m_view->layoutNow();
    const int row = m_model->rowOf(id);
    if (row < 0)
        return;
    const QRect cell = m_view->visualRect(m_model->index(row));
    if (!cell.isValid())
        return;
    const bool horizontal = PanelEdges::isHorizontal(m_edge);
    QScrollBar *bar = horizontal ? m_view->horizontalScrollBar() : m_view->verticalScrollBar();
    const QRect area = m_view->viewport()->rect();
    int offset = horizontal ? cell.center().x() - area.center().x() : cell.center().y() - area.center().y();
    // Right to left the list's scroll bar runs from the right: a higher value shows cards further left.
    if (horizontal && m_view->isRightToLeft())
        offset = -offset;
    const int target = std::clamp(bar->value() + offset, bar->minimum(), bar->maximum());
    if (m_scroll)
        m_scroll->stop();
    auto *animation = new QVariantAnimation(this);
    animation->setStartValue(bar->value());
    animation->setEndValue(target);
    animation->setDuration(kScrollMs);
    animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(animation, &QVariantAnimation::valueChanged, bar,
            [bar](const QVariant &v) { bar->setValue(v.toInt()); });
    m_scroll = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

PanelEmptyState::PanelEmptyState(PanelModel *model, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_symbol(new QLabel(this))
    , m_title(new QLabel(this))
    , m_hint(new QLabel(this))
{
    setObjectName(QStringLiteral("emptyState"));
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(8);
    layout->addStretch(1);
    for (QLabel *label : {m_symbol, m_title, m_hint}) {
        label->setAlignment(Qt::AlignCenter);
        label->setWordWrap(true);
        layout->addWidget(label);
    }
    layout->addStretch(1);
    AppFontModifier::apply(m_title, TextStyle::Headline);
    AppFontModifier::apply(m_hint, TextStyle::Callout);
    QPalette secondary = m_hint->palette();
    secondary.setColor(QPalette::WindowText, palette().color(QPalette::PlaceholderText));
    m_hint->setPalette(secondary);
    connect(model, &PanelModel::queryChanged, this, &PanelEmptyState::refresh);
    connect(model, &PanelModel::filterChanged, this, &PanelEmptyState::refresh);
    refresh();
}

PanelEmptyState::~PanelEmptyState() = default;

QString PanelEmptyState::title() const
{
    return m_title->text();
}

QString PanelEmptyState::hint() const
{
    return m_hint->text();
}

void PanelEmptyState::refresh()
{
    const QString query = m_model->query();
    if (!query.isEmpty()) {
        m_symbolName = QStringLiteral("magnifyingglass");
        m_title->setText(tr("No clips match “%1”").arg(query));
        m_hint->setText(tr("Try kind:link, app:browser, is:pinned, \"exact phrase\" or /regex/"));
    } else if (m_model->filter() != LibraryFilter::all()) {
        m_symbolName = QStringLiteral("doc.on.clipboard");
        m_title->setText(tr("No clips in this view"));
        m_hint->setText(tr("Press Tab to switch filters, or choose All."));
    } else {
        m_symbolName = QStringLiteral("doc.on.clipboard");
        m_title->setText(tr("Nothing here yet"));
        m_hint->setText(tr("Copy something and it appears here instantly."));
    }
    m_symbol->setPixmap(
        Symbols::tinted(m_symbolName, palette().color(QPalette::PlaceholderText), 34, devicePixelRatioF()));
}
