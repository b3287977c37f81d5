/*
 * Assembles the panel's content and ties the shared PanelModel to the paged clip store. Query and
 * filter changes run from the model to the store; results come back through storeChanged and
 * refreshSections, which group them, fill the list and mirror the displayed order into the model
 * for keyboard moves. Boards and scripts are read separately and feed the chips, the filter cycle
 * and the context menu. The content widgets can be thrown away and built again, so whatever must
 * survive that lives in this view, the model or the store.
 */
#include "panel/panelrootview.h"

#include "capture/clipactions.h"
#include "capture/clipboardmonitor.h"
#include "capture/pastestack.h"
#include "capture/toastcenter.h"
#include "capture/ui/toasthost.h"
#include "clips/clipservice.h"
#include "library/librarystats.h"
#include "library/librarystore.h"
#include "library/ui/clipcontextmenu.h"
#include "lock/lockmanager.h"
#include "lock/ui/lockprotected.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "panel/capturestatusline.h"
#include "panel/panelchips.h"
#include "panel/panelcliplist.h"
#include "panel/panelcontrols.h"
#include "panel/panelmodel.h"
#include "panel/panelpreviewcard.h"
#include "panel/panelsearchfield.h"
#include "platform/clock.h"
#include "platform/platformlayers.h"
#include "style/appfontroot.h"
#include "style/theme.h"
#include "views/pinboardeditor.h"
#include "views/viewpaint.h"

#include <QCoreApplication>
#include <QDialog>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <utility>

namespace {

const QString kGroupByKey = QStringLiteral("panelGroupBy");

// The rounded frame of the panel: its fill and a faint white outline.
class PanelFrame : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        // Rounded only where the corners can show what lies behind the window.
        const qreal r = window()->testAttribute(Qt::WA_TranslucentBackground) ? PanelRootView::kCornerRadius
                                                                              : 0;
        // Inset by half a pixel, so that the one-pixel outline falls on whole pixels within the
        // widget.
        ViewPaint::drawFrame(&painter, QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), r,
                             QPen(QColor(255, 255, 255, 36), 1), PanelRootView::frameFill(palette()));
    }
};

// The shared board editor for a new board, as a sheet of the panel.
QDialog *makeNewBoardDialog(QWidget *parent)
{
    auto *editor = new PinboardEditor(std::nullopt, parent);
    editor->setObjectName(QStringLiteral("newBoardEditor"));
    return editor;
}

} // namespace

// The order of the steps matters: the services are filled in first, the store exists before
// buildContent reads its items, and storeChanged runs last, when the connections and the model's
// loading hook are in place.
PanelRootView::PanelRootView(PanelModel *model, Callbacks callbacks, Services services, QWidget *parent)
    : QWidget(parent)
    , m_model(model)
    , m_callbacks(std::move(callbacks))
    , m_services(std::move(services))
{
    setObjectName(QStringLiteral("panelRoot"));
    // Services left out by the caller are replaced by the shared ones here. The settings and the
    // lock stay null in m_services and are resolved at each use, so code here goes through
    // defaults() and lock() to get them.
    if (!m_services.clips)
        m_services.clips = ClipService::shared();
    if (!m_services.stats)
        m_services.stats = LibraryStats::shared();
    if (!m_services.settings)
        m_services.settings = SettingsStore::shared();
    if (!m_services.stack)
        m_services.stack = PasteStack::shared();
    if (!m_services.monitor)
        m_services.monitor = ClipboardMonitor::shared();
    if (!m_services.toasts)
        m_services.toasts = ToastCenter::shared();
    if (!m_services.clock)
        m_services.clock = PlatformLayers::clock();
    if (!m_services.newBoardEditor)
        m_services.newBoardEditor = makeNewBoardDialog;

    setAttribute(Qt::WA_TranslucentBackground);
    // Set on the root, because child widgets inherit direction and locale from their parent.
    setLayoutDirection(Theme::isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    setLocale(Theme::appLocale());
    AppFontRoot::apply(this);

    const LibrarySources sources = m_services.sources.value_or(LibrarySources::shared());
    m_store = new LibraryStore(sources, LibraryFilter::all(), kPageSize, PagingMode::Scroll, this);
    // Hidden, the panel leaves the store's changes for its next showing: every copy would otherwise
    // update a list that no one sees.
    m_store->setWatchesStore(isVisible());

    // Must come before the boards are read: taking new boards updates m_chips, which this call
    // creates.
    buildContent();
    readBoardsAndScripts();

    connect(m_store, &LibraryStore::itemsChanged, this, &PanelRootView::storeChanged);
    connect(m_store, &LibraryStore::searchingChanged, this, [this](bool searching) {
        // The result lands in the same turn, right after the flag drops.
        if (!searching) {
            // Queued, so it runs after the result has been stored. If another search has begun by
            // then, nothing is announced and the end of that search does it instead.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    if (!resultPending())
                        Q_EMIT resultsReady();
                },
                Qt::QueuedConnection);
        }
    });
    // While hidden, the panel only notes that something changed; showEvent then makes a single
    // read, however many changes there were.
    connect(m_services.clips, &ClipService::revisionChanged, this, [this] {
        if (isVisible())
            readBoardsAndScriptsSoon();
        else
            m_boardsMissed = true;
    });
    connect(m_services.stats, &LibraryStats::valueChanged, this, &PanelRootView::statsChanged);
    // The signal carries the preferences as they were before, so the old accent can be compared
    // with the present one. Changes to other preferences leave the content standing.
    connect(m_services.settings, &SettingsStore::prefsChanged, this, [this](const SyncedPrefs &previous) {
        // The accent is the content's identity: a new one builds the content anew.
        if (previous.accent != m_services.settings->prefs().accent)
            buildContent();
    });
    // Regroups the clips already loaded; the store is not asked for them again.
    connect(defaults(), &Defaults::changed, this, [this](const QString &key) {
        if (key == kGroupByKey)
            refreshSections();
    });
    // Locking the history has to take an open preview away, and unlocking may bring it back.
    connect(lock(), &LockManager::unlockedUntilChanged, this, &PanelRootView::updatePreview);

    // The selection is dropped before the search starts, so that syncVisible finds none and picks
    // the first result. Otherwise a selected clip that also matches the new text would stay
    // selected further down.
    connect(model, &PanelModel::queryChanged, this, [this](const QString &query) {
        m_model->setSelectedID(std::nullopt);
        m_store->setSearch(query);
    });
    connect(model, &PanelModel::filterChanged, this, [this](const LibraryFilter &filter) {
        m_model->setSelectedID(std::nullopt);
        m_store->setFilter(filter);
    });
    connect(model, &PanelModel::focusTokenChanged, this, &PanelRootView::focusSearch);
    connect(model, &PanelModel::pendingDeleteChanged, this, &PanelRootView::takePendingDelete);
    connect(model, &PanelModel::edgeChanged, this, &PanelRootView::layoutForEdge);
    connect(model, &PanelModel::previewingChanged, this, &PanelRootView::updatePreview);
    connect(model, &PanelModel::selectedIDChanged, this, &PanelRootView::updatePreview);

    // The hook is a plain function that no disconnect removes, so it holds a guarded pointer and
    // does nothing once the store is gone.
    QPointer<LibraryStore> store(m_store);
    m_model->onNearEnd = [store] {
        if (store)
            store->loadMore();
    };
    m_model->cycle = chipFilters();
    // The store was created before itemsChanged was connected, so whatever it already lists is
    // taken over here.
    storeChanged();
}

QColor PanelRootView::frameFill(const QPalette &palette)
{
    QColor fill = palette.color(QPalette::Window);
    fill.setAlphaF(0.96f);
    return fill;
}

PanelRootView::PanelRootView(PanelModel *model, Callbacks callbacks)
    : PanelRootView(model, std::move(callbacks), Services())
{ }

PanelRootView::~PanelRootView()
{
    // The model has to outlive this view, since it is still used here. Without this line it would
    // keep calling a hook that belongs to a view that is gone.
    m_model->onNearEnd = nullptr;
}

Defaults *PanelRootView::defaults() const
{
    return m_services.defaults ? m_services.defaults : Defaults::standard();
}

LockManager *PanelRootView::lock() const
{
    return m_services.lock ? m_services.lock : LockManager::shared();
}

bool PanelRootView::resultPending() const
{
    return m_store->searching();
}

// Read from the settings at each call; an unset or unrecognised value means no grouping.
GroupBy PanelRootView::groupBy() const
{
    return GroupBys::fromRaw(defaults()->string(kGroupByKey).value_or(QString())).value_or(GroupBy::None);
}

// Indexes follow m_items, the order after grouping, and a repeated id keeps its first one: A, B, A
// gives A 0 and B 1.
QHash<QUuid, int> PanelRootView::positions() const
{
    QHash<QUuid, int> positions;
    for (int i = 0; i < m_items.size(); ++i)
        positions.insert(m_items.at(i).id, positions.value(m_items.at(i).id, i));
    return positions;
}

QList<LibraryFilter> PanelRootView::chipFilters() const
{
    return PanelChips::chipFilters(m_boards, m_services.stats->value());
}

// Replaces the whole widget tree with one built from kept state: the boards, the statistics, the
// store's items and the model. As it runs again when the accent changes, pointers to the parts,
// such as m_search or m_list, are valid only until the next build and should be fetched from the
// members at each use.
void PanelRootView::buildContent()
{
    ++m_builds;
    // Takes all the old parts with it, so the members that point to them must not be used until
    // they are set again below.
    delete m_content;
    m_content = new QWidget(this);
    m_content->setObjectName(QStringLiteral("panelContent"));
    // The content is in no layout of this view; its size is set by hand here and in resizeEvent.
    m_content->setGeometry(rect());
    m_content->setAttribute(Qt::WA_TranslucentBackground);

    auto *frame = new PanelFrame(m_content);
    frame->setObjectName(QStringLiteral("panelFrame"));
    auto *frameLayout = new QVBoxLayout(m_content);
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(frame);

    m_body = new QWidget;
    m_body->setObjectName(QStringLiteral("panelBody"));
    // The old header went with the old content. layoutForEdge deletes m_header, so a pointer left
    // over from the last build would be deleted twice.
    m_header = nullptr;
    m_search = new PanelSearchField(m_model, m_body);
    m_chips = new PanelChipStrip(m_model, m_body);
    m_chips->setSources(m_boards, m_services.stats->value());
    connect(m_chips, &PanelChipStrip::newBoardRequested, this, &PanelRootView::openNewBoard);
    PanelControls::Callbacks controls{m_callbacks.onOpenLibrary, m_callbacks.onOpenSettings,
                                      m_callbacks.onOpenShortcuts, m_callbacks.onQuit};
    m_controls = new PanelControls(m_services.stack, m_services.monitor, defaults(), controls, m_body);

    m_area = new QStackedWidget(m_body);
    m_area->setObjectName(QStringLiteral("contentArea"));
    m_empty = new PanelEmptyState(m_model, m_area);
    PanelClipList::Actions actions;
    actions.activate = m_callbacks.onActivate;
    actions.requestDelete = [this](const ClipItem &clip) {
        requestDelete(clip);
    };
    actions.openLibrary = m_callbacks.onOpenLibrary;
    actions.loadMore = [this] {
        m_store->loadMore();
    };
    actions.contextMenu = [this](const ClipItem &clip, const QPoint &pos) {
        openContextMenu(clip, pos);
    };
    m_list = new PanelClipList(m_model, std::move(actions), m_services.clips->container(), m_services.clock,
                               m_services.defaults, m_area);
    m_area->addWidget(m_empty);
    m_area->addWidget(m_list);
    m_status = new CaptureStatusLine(m_services.monitor, m_services.clips, m_services.clock, m_body);

    // The cover wraps the body alone. The preview card is a child of m_content and lies outside
    // it, which is why updatePreview checks the history lock itself.
    m_cover = new LockProtected(LockScope::History, m_body, lock(), defaults(), m_services.clock, frame);
    auto *coverLayout = new QVBoxLayout(frame);
    coverLayout->setContentsMargins(0, 0, 0, 0);
    coverLayout->addWidget(m_cover);

    m_preview = new PanelPreviewCard(m_model, lock(), m_content);
    m_preview->setGeometry(m_content->rect());
    m_toast = new ToastHost(m_content, m_services.toasts);
    // Needs the parts created above: it moves the search field, chips and controls into a header
    // and lays out the list area and the status line.
    layoutForEdge();
    // Fills the new list from what the store already holds, without a new query. During
    // construction m_items is still empty, so the empty state stays in front until storeChanged
    // has run.
    m_list->setItems(m_store->items(), groupBy());
    m_area->setCurrentWidget(m_items.isEmpty() ? static_cast<QWidget *>(m_empty) : m_list);
    m_content->show();
    updatePreview();
    // A rebuild destroys the field that held the keyboard focus. In an active window the new one
    // takes it over; otherwise the focus is left alone.
    if (window()->isActiveWindow())
        focusSearch();
}

// Runs at each build and whenever the edge changes. The search field, chips and controls are kept
// with their state, such as typed text; only the header and the layouts are made anew.
void PanelRootView::layoutForEdge()
{
    const PanelEdge edge = m_model->edge();
    // The parts move out of the other edge's layouts into a header of this edge's.
    delete m_body->layout();
    auto *header = new QWidget(m_body);
    header->setObjectName(QStringLiteral("panelHeader"));
    // The three parts change parent before the old header is deleted, which would otherwise delete
    // them as its children.
    m_search->setParent(header);
    m_chips->setParent(header);
    m_controls->setParent(header);
    delete m_header;
    m_header = header;
    // A strip puts everything in one row, with the chips taking the spare width. A column is too
    // narrow for that, so the search field and the controls share the first row and the chips go
    // below.
    if (PanelEdges::isHorizontal(edge)) {
        auto *row = new QHBoxLayout(m_header);
        row->setSpacing(12);
        m_search->setFixedWidth(PanelSearchField::kHorizontalWidth);
        row->addWidget(m_search, 0, Qt::AlignVCenter);
        row->addWidget(m_chips, 1, Qt::AlignVCenter);
        row->addWidget(m_controls, 0, Qt::AlignVCenter);
        row->setContentsMargins(14, 12, 14, 8);
    } else {
        auto *column = new QVBoxLayout(m_header);
        column->setSpacing(8);
        auto *top = new QHBoxLayout;
        top->setSpacing(10);
        // Lifts the fixed width a horizontal edge may have set before, so the field can stretch
        // over the row again.
        m_search->setMinimumWidth(0);
        m_search->setMaximumWidth(QWIDGETSIZE_MAX);
        top->addWidget(m_search, 1, Qt::AlignVCenter);
        top->addWidget(m_controls, 0, Qt::AlignVCenter);
        column->addLayout(top);
        column->addWidget(m_chips);
        column->setContentsMargins(14, 12, 14, 8);
    }
    // Changing a widget's parent hides it, so each moved part has to be shown again.
    m_search->show();
    m_chips->show();
    m_controls->show();
    auto *layout = new QVBoxLayout(m_body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_header);
    layout->addWidget(m_area, 1);
    auto *statusRow = new QHBoxLayout;
    statusRow->setContentsMargins(16, 2, 16, 9);
    statusRow->addWidget(m_status);
    layout->addLayout(statusRow);
    m_list->setEdge(edge);
}

// While a search is still running, resultsReady is held back; the handler of searchingChanged
// announces it once the search has ended.
void PanelRootView::storeChanged()
{
    refreshSections();
    if (!resultPending())
        Q_EMIT resultsReady();
}

// The one route from the store's items to the display, taken when the store changes and when the
// grouping does. It rebuilds the sections, the flat list m_items, the list widget's rows and the
// model's visible clips together, so that keyboard moves follow the order on screen.
void PanelRootView::refreshSections()
{
    const GroupBy arrangement = groupBy();
    m_sections = buildSections(m_store->items(), arrangement);
    m_items.clear();
    if (m_sections.size() == 1) {
        // One section (no arrangement) holds the store's list itself: shared, not copied clip by clip.
        m_items = m_sections.first().items;
    } else {
        for (const ClipSection &section : std::as_const(m_sections))
            m_items.append(section.items);
    }
    // The list gets the store's own order together with the arrangement, not the flattened
    // m_items.
    m_list->setItems(m_store->items(), arrangement);
    m_area->setCurrentWidget(m_items.isEmpty() ? static_cast<QWidget *>(m_empty) : m_list);
    // Ids are compared in order, so a moved clip counts as a change just like an added or removed
    // one. A clip edited in place leaves the ids equal and the selection untouched.
    QList<QUuid> ids;
    ids.reserve(m_items.size());
    for (const ClipItem &clip : std::as_const(m_items))
        ids.append(clip.id);
    // The model always holds the fresh records; the selection only moves when the listed clips change.
    m_model->visible = m_items;
    if (ids != m_listedIDs) {
        m_listedIDs = ids;
        syncVisible(m_items);
    }
    // Runs even when the ids are the same, so that an open preview is handed the fresh record.
    updatePreview();
}

// Keeps the selection as long as its clip is listed, otherwise moves it to the first clip, or to
// none in an empty list. With B selected, going from A, B, C to A, C selects A.
void PanelRootView::syncVisible(const QList<ClipItem> &items)
{
    m_model->visible = items;
    if (const std::optional<QUuid> selected = m_model->selectedID()) {
        for (const ClipItem &clip : items) {
            if (clip.id == *selected)
                return;
        }
    }
    m_model->setSelectedID(items.isEmpty() ? std::nullopt : std::optional<QUuid>(items.first().id));
}

// Reads at once on the main connection, for callers that need the answer before they go on: the
// constructor, a showing after missed changes and the context menu.
void PanelRootView::readBoardsAndScripts()
{
    m_read.overtake();
    takeBoardsAndScripts(m_services.clips->boards(), m_services.clips->userScripts());
}

// Reads on a context other than the main one and takes the result when it arrives. It falls back
// to the direct read when there is no store, when the main context has unsaved changes before or
// after the read, or when the read fails.
void PanelRootView::readBoardsAndScriptsSoon()
{
    const std::shared_ptr<ModelStore> store = m_services.clips->container();
    // What the main connection has not saved yet only it can see.
    if (!store || m_services.clips->mainContext()->hasChanges()) {
        readBoardsAndScripts();
        return;
    }
    // The first function captures nothing of the view and works on the context it is given; the
    // second brings the result back into the view. The third goes through readBoardsAndScriptsSoon
    // again, so that the check for unsaved changes is repeated as well.
    m_read.start(
        this, store,
        [](ModelContext *context) -> std::optional<BoardsAndScripts> {
            std::optional<QList<Pinboard>> boards = context->fetchBoards();
            // A failed fetch is kept apart from an empty list, which is a valid answer and clears
            // the boards.
            if (!boards)
                return std::nullopt;
            return BoardsAndScripts{std::move(*boards), ClipService::userScripts(context)};
        },
        [this](std::optional<BoardsAndScripts> read) {
            // The read failed, or the main connection took changes meanwhile that it could not see.
            if (!read || m_services.clips->mainContext()->hasChanges()) {
                readBoardsAndScripts();
                return;
            }
            takeBoardsAndScripts(std::move(read->first), std::move(read->second));
        },
        [this] { readBoardsAndScriptsSoon(); });
}

void PanelRootView::takeBoardsAndScripts(QList<Pinboard> boards, QList<UserScript> scripts)
{
    // Stored before the comparison of the boards, since scripts can change while the boards stay
    // equal. They are used only when a menu opens, so nothing needs refreshing for them.
    m_scripts = std::move(scripts);
    // Equal boards end here, which spares the chips an update at each unrelated change in the
    // clips.
    if (boards == m_boards)
        return;
    m_boards = std::move(boards);
    statsChanged();
}

// Serves changes of the boards as well as of the statistics. The chips and the model's filter
// cycle are updated together from the same data, so that Tab steps through the filters on offer.
void PanelRootView::statsChanged()
{
    m_chips->setSources(m_boards, m_services.stats->value());
    m_model->cycle = chipFilters();
}

// The single place that decides whether the preview shows: the flag is set, the selected clip is
// listed and the history is unlocked. It is called for changes of any of these, often with the
// same clip, which setClip takes without rebuilding its content.
void PanelRootView::updatePreview()
{
    if (!m_preview)
        return;
    const std::optional<ClipItem> selected = m_model->selected();
    if (m_model->previewing() && selected && !lock()->isLocked(LockScope::History))
        m_preview->setClip(selected);
    else
        m_preview->setClip(std::nullopt);
}

void PanelRootView::focusSearch()
{
    if (m_search)
        m_search->focusText();
}

void PanelRootView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // Before the first frame, so that it shows the store as it is now.
    if (std::exchange(m_boardsMissed, false))
        readBoardsAndScripts();
    m_store->setWatchesStore(true);
    // Only the first showing starts the delayed focus below; later ones depend on focus requests
    // made through the model.
    if (m_appeared)
        return;
    m_appeared = true;
    // The window may take a moment to get the keyboard; the field gets the focus then.
    QPointer<PanelRootView> self(this);
    m_services.clock->singleShot(kSearchFocusDelayMs, this, [self] {
        if (self)
            self->focusSearch();
    });
}

void PanelRootView::hideEvent(QHideEvent *event)
{
    QWidget::hideEvent(event);
    // The counterpart of showEvent: from here on, changes wait for the next showing.
    m_store->setWatchesStore(false);
}

void PanelRootView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_content)
        m_content->setGeometry(rect());
    if (m_preview)
        m_preview->setGeometry(m_content->rect());
}

// Deletes requested through the model are confirmed whatever the setting says, unlike those that
// go through requestDelete.
void PanelRootView::takePendingDelete(const std::optional<ClipItem> &clip)
{
    if (!clip)
        return;
    // Clearing signals again and re-enters this method with no clip, which the check above ends.
    // The clip is still valid afterwards, because the signal passes on the setter's argument and
    // not the member just cleared.
    m_model->setPendingDelete(std::nullopt);
    m_deleteTarget = clip;
    askDelete();
}

// The route for deletes from the list and the context menu: the setting decides between asking
// first and deleting at once.
void PanelRootView::requestDelete(const ClipItem &clip)
{
    if (SettingsStore::confirmDeleteSingle()) {
        m_deleteTarget = clip;
        askDelete();
        return;
    }
    ClipActions::deleteClipWithToast(clip);
}

// Opens the question without waiting for the answer, which arrives through the signals connected
// below. Callers set m_deleteTarget first, as the box reads it only when a button is pressed.
void PanelRootView::askDelete()
{
    // A second request while one is asked replaces the clip asked about.
    if (m_deleteDialog)
        return;
    auto *box = new QMessageBox(QMessageBox::Warning, tr("Delete this clip?"),
                                tr("This also removes it from your other devices."), QMessageBox::Cancel,
                                this);
    box->setObjectName(QStringLiteral("deleteConfirmation"));
    box->setWindowModality(Qt::WindowModal);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPushButton *remove = box->addButton(tr("Delete"), QMessageBox::DestructiveRole);
    remove->setObjectName(QStringLiteral("confirmDelete"));
    // Makes Enter cancel, so that deleting takes a deliberate choice.
    box->setDefaultButton(QMessageBox::Cancel);
    // The box says which button ended it before it finishes, and finishing forgets the clip asked about.
    connect(box, &QMessageBox::buttonClicked, this, [this, remove](QAbstractButton *button) {
        if (button == remove && m_deleteTarget)
            performDelete(*m_deleteTarget);
    });
    // Covers Cancel and Esc too, so no clip stays behind as a target once the box is gone.
    connect(box, &QDialog::finished, this, [this] { m_deleteTarget.reset(); });
    m_deleteDialog = box;
    box->open();
}

void PanelRootView::performDelete(const ClipItem &clip)
{
    // The question may have been open a while: what is deleted is the clip as stored now, if still there.
    ClipActions::deleteClipWithToast(clip);
    // The parameter may refer to the clip inside m_deleteTarget, so the reset has to follow its
    // last use.
    m_deleteTarget.reset();
    if (m_deleteDialog)
        m_deleteDialog->close();
}

// Opens at most one sheet at a time. The dialog comes from a replaceable factory, and a null
// result opens nothing.
void PanelRootView::openNewBoard()
{
    if (m_newBoardSheet)
        return;
    QDialog *sheet = m_services.newBoardEditor(window());
    if (!sheet)
        return;
    // Set here and not in the factory, so that any dialog it returns blocks the panel's window and
    // deletes itself when closed.
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    m_newBoardSheet = sheet;
    sheet->open();
}

void PanelRootView::openContextMenu(const ClipItem &clip, const QPoint &globalPos)
{
    ClipActionHandlers handlers;
    // A copy, so that the handler below works without a pointer to this view.
    const auto library = m_callbacks.onOpenLibrary;
    // The panel has no detail or transform view of its own: both open the Library.
    handlers.open = [library](const ClipItem &) {
        if (library)
            library();
    };
    handlers.transform = handlers.open;
    // Paste in the menu takes the same route as activating a clip in the list.
    handlers.paste = m_callbacks.onActivate;
    // The remove handler guards against the view being gone by the time it is called.
    QPointer<PanelRootView> self(this);
    handlers.remove = [self](const ClipItem &item) {
        if (self)
            self->requestDelete(item);
    };
    // The menu lists boards and scripts as they are now, not as a read on its way will find them.
    if (m_read.isRunning())
        readBoardsAndScripts();
    auto *menu = new ClipContextMenu(clip, m_boards, m_scripts, std::move(handlers), m_services.settings,
                                     this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Returns at once; the menu stays open by itself and is deleted when it closes.
    menu->popup(globalPos);
}
