#include "panel/panelcliplist.h"

#include "app/appfontmodifier.h"
#include "app/symbols.h"
#include "panel/panelcarddelegate.h"
#include "panel/panellistmodel.h"
#include "panel/panelmodel.h"
#include "panel/panelrootview.h"

#include <QDrag>
#include <QLabel>
#include <QMimeData>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QVariantAnimation>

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
        QWidget *top = window();
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        if (top->testAttribute(Qt::WA_TranslucentBackground)) {
            painter.fillRect(area, Qt::transparent);
        } else {
            painter.setBrushOrigin(-viewport()->mapTo(top, QPoint()));
            painter.fillRect(area, top->palette().brush(top->backgroundRole()));
        }
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter.fillRect(area, PanelRootView::frameFill(palette()));
    }
    QListView::paintEvent(event);
}

void PanelListView::setModel(QAbstractItemModel *model)
{
    QListView::setModel(model);
    if (!model)
        return;
    connect(model, &QAbstractItemModel::dataChanged, this, [this] {
        // Within an append the model names the earlier rows whose clips changed: none of those in view.
        if (!m_appending)
            modelSaidMore();
    });
    connect(model, &QAbstractItemModel::rowsInserted, this, [this](const QModelIndex &, int first) {
        if (m_appending && first == m_appendFrom)
            m_appendInserted = true;
        else
            modelSaidMore();
    });
    connect(model, &QAbstractItemModel::modelReset, this, &PanelListView::modelSaidMore);
    connect(model, &QAbstractItemModel::layoutChanged, this, &PanelListView::modelSaidMore);
    connect(model, &QAbstractItemModel::rowsRemoved, this, &PanelListView::modelSaidMore);
    connect(model, &QAbstractItemModel::rowsMoved, this, &PanelListView::modelSaidMore);
}

void PanelListView::modelSaidMore()
{
    if (m_appending)
        m_appendBroken = true;
    else
        m_appendFrom = -1;
}

void PanelListView::beginAppend(int firstNew)
{
    m_appendFrom = firstNew;
    m_appending = true;
    m_appendBroken = false;
    m_appendInserted = false;
}

void PanelListView::endAppend()
{
    m_appending = false;
    if (m_appendBroken || !m_appendInserted)
        m_appendFrom = -1;
}

void PanelListView::doItemsLayout()
{
    const int first = std::exchange(m_appendFrom, -1);
    QAbstractItemModel *rows = model();
    if (first < 0 || m_appending || !rows || !isVisible()) {
        QListView::doItemsLayout();
        return;
    }
    // The rows before first keep their places: they grow only at the end.
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, true);
    QListView::doItemsLayout();
    viewport()->setAttribute(Qt::WA_UpdatesDisabled, false);
    ++m_quietLayouts;
    const QRect area = viewport()->rect();
    const int count = rows->rowCount(rootIndex());
    for (int row = first; row < count; ++row) {
        const QRect cell = visualRect(rows->index(row, 0, rootIndex()));
        if (cell.intersects(area))
            viewport()->update(cell);
    }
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
    const bool append = onlyAppends(clips, groupBy);
    if (append)
        m_view->beginAppend(m_model->rowCount());
    m_model->setItems(clips, groupBy);
    if (append)
        m_view->endAppend();
    m_model->setSelectedID(m_panel->selectedID());
}

bool PanelClipList::onlyAppends(const QList<ClipItem> &clips, GroupBy groupBy)
{
    const QList<ClipItem> &shown = m_model->clips();
    // Right to left the rows are placed from the far end of the whole list, which moves as it grows.
    if (!m_view->isVisible() || m_view->isRightToLeft() || groupBy != GroupBy::None ||
        m_model->groupBy() != GroupBy::None || shown.isEmpty() || clips.size() <= shown.size())
        return false;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        if (clips.at(i).id != shown.at(i).id)
            return false;
    }
    // The cards in view are drawn again only if their clips changed; they are where the layout put them.
    m_view->layoutNow();
    const QRect area = m_view->viewport()->rect();
    for (int row = 0; row < shown.size(); ++row) {
        const QRect cell = m_view->visualRect(m_model->index(row));
        if (!cell.isValid() || !cell.intersects(area))
            continue;
        if (!ClipListModel::sameRecord(clips.at(row), shown.at(row)))
            return false;
    }
    return true;
}

void PanelClipList::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    applyLayout();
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
    const QModelIndex first = m_view->indexAt(area.topLeft() + QPoint(1, 1));
    for (int row = first.isValid() ? first.row() : 0; row < rows; ++row) {
        const QRect cell = m_view->visualRect(m_model->index(row));
        if (!cell.isValid() || !cell.intersects(area)) {
            // Past the visible part in the direction of the flow: nothing further is visible.
            if (cell.isValid() && (cell.left() > area.right() || cell.top() > area.bottom()))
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
    const int offset = horizontal ? cell.center().x() - area.center().x()
                                  : cell.center().y() - area.center().y();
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
