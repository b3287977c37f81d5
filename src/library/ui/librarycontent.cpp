/*
 * Shows the clips that match a filter, a search and a date range, with a toolbar above them and a
 * detail panel beside them. This widget holds the search, range, selection and inspected id, and
 * passes them to a LibraryStore, which supplies the clips, and a ClipListModel, which the grid
 * draws. Signals from the store, the service and the settings lead back to refresh, which derives
 * what is visible from that state. A new page size replaces store and model together, so the state
 * kept here must be enough to rebuild both.
 */
#include "library/ui/librarycontent.h"

#include "capture/clipactions.h"
#include "capture/pastestack.h"
#include "capture/toastcenter.h"
#include "clips/clipservice.h"
#include "library/leavingclips.h"
#include "library/librarystore.h"
#include "library/pagingmode.h"
#include "library/ui/clearconfirmation.h"
#include "library/ui/clipcontextmenu.h"
#include "library/ui/clipgridview.h"
#include "library/ui/daterangebutton.h"
#include "library/ui/daterangechip.h"
#include "library/ui/librarynotifications.h"
#include "library/ui/loadmorefooter.h"
#include "library/ui/pagerbar.h"
#include "lock/lockmanager.h"
#include "model/clipkind.h"
#include "model/defaultnames.h"
#include "model/defaults.h"
#include "model/settingsstore.h"
#include "style/appfont.h"
#include "style/symbols.h"
#include "transforms/ui/contentunavailableview.h"
#include "transforms/ui/snippetsview.h"
#include "views/cardsize.h"
#include "views/clipcard.h"
#include "views/cliplistmodel.h"
#include "views/conditionaltoast.h"
#include "views/itemdetailview.h"
#include "views/transformpickerview.h"

#include <QActionGroup>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QProgressBar>
#include <QShortcut>
#include <QSplitter>
#include <QStackedWidget>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// These are the keys under which the view settings are stored. fillViewMenu writes them and
// onDefaultsChanged compares against them, so a key used by only one of the two would store a
// choice that the open view does not pick up.
const QString kGroupBy = QStringLiteral("groupBy");
const QString kViewMode = QStringLiteral("viewMode");
const QString kCardSize = QStringLiteral("cardSize");
const QString kCardStyle = QStringLiteral("cardStyle");
const QString kPageSize = QStringLiteral("libPageSize");
const QString kPagingMode = QStringLiteral("libPagingMode");
const QString kCheck = QStringLiteral("checkmark.circle.fill");

// copyAllCombined uses this to leave out the clips that it does not join as text.
bool isPictureOrFile(const ClipItem &clip)
{
    return clip.kindRaw == QLatin1String("image") || clip.kindRaw == QLatin1String("file");
}

QString cutShortText()
{
    // The division drops any part of a second, so a budget of 2500 ms would be shown as 2.
    return LibraryContent::tr(
        "The search took longer than %Ln seconds and was stopped. More clips may match.", nullptr,
        int(SearchBudget::kScanMs / 1000));
}

} // namespace

// Sources and service fall back to the shared ones when they are not given. The widgets are built
// first, then the signals are connected, and the store comes last, because refresh and most of the
// setters use m_store without checking it.
LibraryContent::LibraryContent(const LibraryFilter &filter, QWidget *parent,
                               const std::optional<LibrarySources> &sources, ClipService *service)
    : QWidget(parent)
    , m_sources(sources ? *sources : LibrarySources::shared())
    , m_service(service ? service : ClipService::shared())
    , m_filter(filter)
{
    setObjectName(QStringLiteral("libraryContent"));
    auto *outer = new QHBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    m_splitter = new QSplitter(Qt::Horizontal);
    m_splitter->setChildrenCollapsible(false);
    outer->addWidget(m_splitter);

    m_column = new QWidget;
    m_column->setObjectName(QStringLiteral("libraryColumn"));
    auto *column = new QVBoxLayout(m_column);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto *toolbar = new QHBoxLayout;
    toolbar->setContentsMargins(12, 8, 12, 8);
    toolbar->setSpacing(6);
    m_searchField = new QLineEdit;
    m_searchField->setObjectName(QStringLiteral("librarySearch"));
    m_searchField->setPlaceholderText(tr("Search, or try kind:link or app:browser"));
    m_searchField->setClearButtonEnabled(true);
    LibraryNotifications::markSearchField(m_searchField);
    toolbar->addWidget(m_searchField, 1);
    // The desktop's Find key goes to the search, as in every window with one; a locked window has its
    // column hidden, and a hidden field takes no focus.
    auto *find = new QShortcut(QKeySequence::Find, this);
    connect(find, &QShortcut::activated, m_searchField, [this] {
        m_searchField->setFocus(Qt::ShortcutFocusReason);
        m_searchField->selectAll();
    });
    m_dateButton = new DateRangeButton(nullptr, m_sources.clock);
    toolbar->addWidget(m_dateButton);
    const QColor tint = palette().color(QPalette::ButtonText);
    m_viewButton = new QToolButton;
    m_viewButton->setObjectName(QStringLiteral("viewMenuButton"));
    m_viewButton->setText(tr("View"));
    m_viewButton->setIcon(Symbols::icon(QStringLiteral("slider.horizontal.3"), tint));
    m_viewButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_viewButton->setPopupMode(QToolButton::InstantPopup);
    m_viewButton->setAutoRaise(true);
    m_viewMenu = new QMenu(m_viewButton);
    m_viewButton->setMenu(m_viewMenu);
    // The menu stays empty until it is about to open and is then filled anew, so its totals, check
    // marks and titles match the state at that moment.
    connect(m_viewMenu, &QMenu::aboutToShow, this, &LibraryContent::fillViewMenu);
    toolbar->addWidget(m_viewButton);
    m_selectionButton = new QToolButton;
    m_selectionButton->setObjectName(QStringLiteral("selectionMenuButton"));
    m_selectionButton->setIcon(Symbols::icon(kCheck, tint));
    m_selectionButton->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_selectionButton->setPopupMode(QToolButton::InstantPopup);
    m_selectionButton->setAutoRaise(true);
    m_selectionMenu = new QMenu(m_selectionButton);
    m_selectionButton->setMenu(m_selectionMenu);
    connect(m_selectionMenu, &QMenu::aboutToShow, this, &LibraryContent::fillSelectionMenu);
    toolbar->addWidget(m_selectionButton);
    column->addLayout(toolbar);

    // The chip's button takes the same path as the date button, so removing the range updates
    // button, store and chip together.
    m_dateChip = new DateRangeChip([this] { setDateRange(std::nullopt); });
    column->addWidget(m_dateChip);
    m_cutShortNote = new QLabel(cutShortText());
    m_cutShortNote->setObjectName(QStringLiteral("searchCutShortNote"));
    m_cutShortNote->setWordWrap(true);
    m_cutShortNote->setForegroundRole(QPalette::PlaceholderText);
    m_cutShortNote->setContentsMargins(12, 0, 12, 6);
    m_cutShortNote->hide();
    column->addWidget(m_cutShortNote);

    m_deleting = new QWidget;
    m_deleting->setObjectName(QStringLiteral("deletionProgress"));
    {
        auto *row = new QHBoxLayout(m_deleting);
        row->setContentsMargins(14, 6, 14, 6);
        row->setSpacing(10);
        m_deletingLabel = new QLabel;
        m_deletingLabel->setFont(AppFont::font(TextStyle::Callout));
        row->addWidget(m_deletingLabel);
        m_deletingBar = new QProgressBar;
        m_deletingBar->setTextVisible(false);
        m_deletingBar->setMaximumHeight(8);
        row->addWidget(m_deletingBar, 1);
    }
    m_deleting->hide();
    column->addWidget(m_deleting);

    m_body = new QStackedWidget;
    m_grid = new ClipGridView;
    m_body->addWidget(m_grid);
    m_empty = new ContentUnavailableView(QStringLiteral("doc.on.clipboard"), tr("Nothing here yet"),
                                         QString());
    m_empty->setObjectName(QStringLiteral("emptyPlaceholder"));
    m_body->addWidget(m_empty);
    m_searchingPage = new QWidget;
    m_searchingPage->setObjectName(QStringLiteral("searchingPlaceholder"));
    {
        auto *layout = new QVBoxLayout(m_searchingPage);
        layout->setSpacing(10);
        layout->addStretch(1);
        auto *busy = new QProgressBar;
        busy->setRange(0, 0);
        busy->setMaximumWidth(160);
        layout->addWidget(busy, 0, Qt::AlignHCenter);
        auto *label = new QLabel(tr("Searching…"));
        label->setForegroundRole(QPalette::PlaceholderText);
        layout->addWidget(label, 0, Qt::AlignHCenter);
        layout->addStretch(1);
    }
    m_body->addWidget(m_searchingPage);
    column->addWidget(m_body, 1);

    m_pager = new PagerBar(nullptr);
    column->addWidget(m_pager);
    // The footer starts without a parent and is in no layout. refreshToolbar hands it to the grid
    // when the paging mode is Scroll, and the destructor deals with the case where nothing has
    // adopted it.
    m_footer = new LoadMoreFooter(nullptr, nullptr, m_sources.clock);
    m_footer->hide();
    m_splitter->addWidget(m_column);

    m_inspector = new QStackedWidget;
    m_inspector->setObjectName(QStringLiteral("inspectorColumn"));
    m_inspector->setMinimumWidth(kInspectorMinimum);
    m_inspector->setMaximumWidth(kInspectorMaximum);
    m_noClip = new ContentUnavailableView(QStringLiteral("sidebar.right"), tr("No Clip Selected"), QString());
    m_inspector->addWidget(m_noClip);
    m_splitter->addWidget(m_inspector);
    m_splitter->setStretchFactor(0, 1);
    m_splitter->setStretchFactor(1, 0);
    m_inspector->hide();

    // There are no size classes here: the content always draws the toast line.
    ConditionalToast::apply(m_column, true);
    // Kept for the life of the view; deleteAllInView raises it with the filter and title that hold
    // at that time.
    m_clear = new ClearConfirmation(this, {}, m_service);

    connect(m_searchField, &QLineEdit::textChanged, this, &LibraryContent::setSearch);
    connect(m_dateButton, &DateRangeButton::rangeChosen, this, &LibraryContent::setDateRange);
    connect(m_grid, &ClipGridView::clipClicked, this, &LibraryContent::clickClip);
    connect(m_grid, &ClipGridView::clipDoubleClicked, this,
            [](const ClipItem &clip) { ClipActions::copyClipWithToast(clip, false, true); });
    connect(m_grid, &ClipGridView::clipContextMenu, this, &LibraryContent::showContextMenu);
    connect(m_grid, &ClipGridView::clipKeyMoved, this, &LibraryContent::moveToClip);
    // The grid reports when the footer scrolls into or out of view, which the footer cannot tell
    // by itself.
    connect(m_grid, &ClipGridView::footerVisibilityChanged, m_footer, &LoadMoreFooter::setOnScreen);
    m_grid->cardDelegate()->setOnTransform([this](const ClipItem &clip) { showTransformPicker(clip); });
    m_grid->cardDelegate()->setOnDelete([this](const ClipItem &clip) { requestDelete(clip); });

    // These key signals come from a shared object and not from a child widget, so each handler
    // first checks that the history is unlocked and that clips, not snippets, are shown.
    LibraryNotifications *notes = LibraryNotifications::shared();
    connect(notes, &LibraryNotifications::spaceKey, this, [this] {
        if (!historyLocked() && !isSnippetsView())
            toggleInspector();
    });
    connect(notes, &LibraryNotifications::deleteKey, this, [this] {
        if (!historyLocked() && !isSnippetsView())
            deleteCommand();
    });
    connect(notes, &LibraryNotifications::selectAllClips, this, [this] {
        if (!historyLocked() && !isSnippetsView())
            selectAll();
    });
    connect(defaults(), &Defaults::changed, this, &LibraryContent::onDefaultsChanged);
    LeavingClips *leaving = m_service->leaving();
    connect(leaving, &LeavingClips::progressChanged, this, &LibraryContent::refreshDeletion);
    // A deletion may already be running when this view is created, so the bar is set from the
    // current counts and does not wait for the next progress signal.
    refreshDeletion(leaving->deleted(), leaving->asked());
    // Revisions are gathered: the first one schedules a reload for the next turn of the event loop
    // and later ones return at the flag. Three changes in a row therefore cause one reload, not
    // three.
    connect(m_service, &ClipService::revisionChanged, this, [this] {
        if (m_queriesPending)
            return;
        m_queriesPending = true;
        QTimer::singleShot(0, this, [this] {
            // Cleared before the work starts, so a revision that arrives during the reload
            // schedules another pass and is not lost.
            m_queriesPending = false;
            reloadQueries();
            refresh();
        });
    });

    // The order matters. Boards are loaded first because the title looks them up, the store must
    // exist before refresh reads it, and the grid gets its layout before the first body is shown.
    reloadQueries();
    buildStore();
    applyViewSettings();
    refresh();
}

// Qt deletes children with their parent, but the footer has none while the grid is not using it.
// Deleting it only in that case avoids both a leak and a second delete.
LibraryContent::~LibraryContent()
{
    if (m_footer && !m_footer->parent())
        delete m_footer;
}

Defaults *LibraryContent::defaults() const
{
    return m_sources.defaults ? m_sources.defaults : Defaults::standard();
}

bool LibraryContent::historyLocked() const
{
    return LockManager::shared()->isLocked(LockScope::History);
}

// Turns the stored number into a usable page size. A missing value reads as 0, and 0 or any
// negative number gives kDefaultPageSize; a value above kMaxPageSize is cut to that maximum, and
// everything between is used as it stands.
qint64 LibraryContent::clampedPageSize(const Defaults *defaults)
{
    const qint64 stored = defaults->integer(kPageSize).value_or(0);
    if (stored < 1)
        return kDefaultPageSize;
    // A size stored elsewhere is used, but never so large that one page stalls the window.
    return std::min(stored, kMaxPageSize);
}

qint64 LibraryContent::pageSize() const
{
    // The size the current store was built with, which onDefaultsChanged compares with the setting
    // to see whether a rebuild is needed.
    return m_storePageSize;
}

// Makes a new store and model and carries over the date range, search, grouping, selection and
// inspected id from the members. It serves both the first build, when there is nothing to replace,
// and a change of page size, which the store takes in its constructor.
void LibraryContent::buildStore()
{
    // The old pair is remembered but kept alive until grid, pager and footer all point to the new
    // one. Deleting it earlier would leave them with dangling pointers while the switch is under
    // way.
    LibraryStore *old = m_store;
    ClipListModel *oldModel = m_model;
    m_storePageSize = clampedPageSize(defaults());
    m_store = new LibraryStore(m_sources, m_filter, m_storePageSize, std::nullopt, this);
    if (m_dateRange)
        m_store->setDateRange(m_dateRange);
    // A fresh store knows nothing of the text already in the search field, so the search is set
    // and run again here. Without this the field would show a query while the grid showed
    // unsearched clips.
    if (!m_search.isEmpty()) {
        m_store->setSearch(m_search);
        m_store->runSearch(false, true);
    }
    m_model = new ClipListModel(m_store, this, m_sources.clock);
    m_model->setGroupBy(grouping());
    m_model->setMultiSelectedIDs(m_selection);
    m_model->setSelectedID(m_inspectedID);
    m_grid->setClipModel(m_model);
    m_pager->setStore(m_store);
    m_footer->setStore(m_store);
    bindStore();
    if (old)
        old->deleteLater();
    if (oldModel)
        oldModel->deleteLater();
}

// Runs once for each new store, since connections to the old one end when it is destroyed.
void LibraryContent::bindStore()
{
    connect(m_store, &LibraryStore::itemsChanged, this, &LibraryContent::refresh);
    connect(m_store, &LibraryStore::totalChanged, this, &LibraryContent::refresh);
    connect(m_store, &LibraryStore::searchingChanged, this, &LibraryContent::refresh);
    // The page number doubles as the grid's scroll token, so moving from page 2 to page 3 hands
    // the grid a new token, while a plain refresh leaves it as it was.
    connect(m_store, &LibraryStore::pageChanged, this, [this](qint64 page) {
        m_grid->setScrollToTopToken(page);
        refresh();
    });
    // Sets the starting token, because a new store need not emit pageChanged for the page it
    // begins on.
    m_grid->setScrollToTopToken(m_store->page());
}

// Boards and scripts are kept as copies for the context menu and the title. They are only as new
// as the last call, which is why each service revision leads here before refresh.
void LibraryContent::reloadQueries()
{
    m_boards = m_service->boards();
    m_scripts = m_service->userScripts();
}

void LibraryContent::applyViewSettings()
{
    m_grid->setListMode(listMode());
    m_grid->setCardSize(cardSize());
    if (m_model)
        m_model->setGroupBy(grouping());
    // The card style has no setter among the calls above, so a change to it relies on this
    // repaint.
    m_grid->viewport()->update();
}

// Reacts to settings by key, whether they were changed from this view's menu or elsewhere.
// Appearance keys only restyle the grid and leave the store's paging alone; the two paging keys
// affect what the store loads. Other keys are ignored.
void LibraryContent::onDefaultsChanged(const QString &key)
{
    if (key == kGroupBy || key == kViewMode || key == kCardSize || key == kCardStyle) {
        applyViewSettings();
    } else if (key == kPageSize) {
        // Compares the clamped sizes, not the raw ones. If the setting goes from one number above
        // kMaxPageSize to another, the store already has the right size and only restarts.
        if (clampedPageSize(defaults()) != m_storePageSize)
            buildStore();
        else
            applyPagingChange();
        refresh();
    } else if (key == kPagingMode) {
        applyPagingChange();
    }
}

// Keeps the store with its filter, search and range, and only makes it start over. This suffices
// for a new paging mode, since that is not one of the arguments buildStore passes.
void LibraryContent::applyPagingChange()
{
    m_store->restart();
    refresh();
}

GroupBy LibraryContent::grouping() const
{
    // Both a missing setting and a text that matches no grouping end up as Date: value_or is
    // applied once to the stored string and once to the parsed result.
    return GroupBys::fromRaw(defaults()->string(kGroupBy).value_or(QStringLiteral("date")))
        .value_or(GroupBy::Date);
}

CardSize LibraryContent::cardSize() const
{
    return CardSizes::current(defaults());
}

bool LibraryContent::listMode() const
{
    return defaults()->string(kViewMode).value_or(QStringLiteral("grid")) == QLatin1String("list");
}

bool LibraryContent::isSnippetsView() const
{
    return m_filter.filterCase() == LibraryFilter::Case::Snippets;
}

QString LibraryContent::viewTitle() const
{
    if (m_filter.filterCase() == LibraryFilter::Case::Pinboard) {
        for (const Pinboard &board : m_boards) {
            // The filter's payload holds the board id in upper case without braces, so the id is
            // brought to the same form. Comparing QUuid's default text would never match.
            if (board.id.toString(QUuid::WithoutBraces).toUpper() == m_filter.payload())
                return DefaultNames::display(board.name);
        }
        // Reached when the filter names a board that is not in the loaded list, so the title still
        // has something to show.
        return tr("Board");
    }
    return m_filter.title();
}

QString LibraryContent::windowTitleText() const
{
    if (isSnippetsView())
        return viewTitle();
    // The translation fills in the count first and arg then inserts the title, so a percent sign
    // in a board's name is not taken for a placeholder.
    return tr("%1 — %Ln clips", nullptr, m_store ? int(m_store->total()) : 0).arg(viewTitle());
}

// An equal filter returns early, so choosing the current view again does not disturb the store.
// The search, range and selection held here stay as they are.
void LibraryContent::setFilter(const LibraryFilter &filter)
{
    if (filter == m_filter)
        return;
    m_filter = filter;
    m_store->setFilter(filter);
    refresh();
}

void LibraryContent::setSearch(const QString &search)
{
    // Lets callers other than the field set the search. If the texts differ, setText emits
    // textChanged, which enters this method again and does the whole job; the outer call then
    // finds search equal to m_search and stops. When the user types, the field already matches and
    // this step is skipped.
    if (m_searchField->text() != search)
        m_searchField->setText(search);
    if (search == m_search)
        return;
    m_search = search;
    m_store->setSearch(search);
    // The snippets page is built on first use and takes the search of that time, so later changes
    // have to be passed on to it.
    if (m_snippets)
        m_snippets->setSearch(search);
    refresh();
}

void LibraryContent::setDateRange(const std::optional<ClipDateRange> &range)
{
    // The member is kept besides the store's own copy because buildStore needs it for the next
    // store and refreshToolbar decides by it whether the chip shows.
    m_dateRange = range;
    m_dateButton->setRange(range);
    // The chip keeps its old text when the range is removed; refreshToolbar hides it in that case.
    if (range)
        m_dateChip->setRange(*range);
    m_store->setDateRange(range);
    refresh();
}

// Changes to the selection go through here, so that the member, the highlighted cards and the
// selection button cannot drift apart.
void LibraryContent::setSelection(const QSet<QUuid> &selection)
{
    m_selection = selection;
    m_model->setMultiSelectedIDs(selection);
    refreshToolbar();
}

// Derives the whole view from the current state and may be called at any time once the store
// exists. Several signals can lead here for one change, so repeated calls must stay harmless.
void LibraryContent::refresh()
{
    refreshBody();
    refreshToolbar();
    refreshInspector();
    refreshTitle();
}

QString LibraryContent::placeholderTitle() const
{
    // Reads the page that is really on top and not the store's state, so the answer matches what
    // the user sees. It is empty while clips or snippets are shown.
    if (m_body->currentWidget() == m_searchingPage)
        return tr("Searching…");
    if (m_body->currentWidget() == m_empty)
        return m_empty->titleLabel()->text();
    return {};
}

QString LibraryContent::placeholderDescription() const
{
    return m_body->currentWidget() == m_empty ? m_empty->descriptionLabel()->text() : QString();
}

// Picks one page in a fixed order: snippets, then clips, then the searching page, then the empty
// page. Because clips come before searching, results already on screen stay there while a search
// runs, and the busy page appears only when there is nothing to show.
void LibraryContent::refreshBody()
{
    // A search that ran out of time says so over the clips it found, or in place of the hint when it found
    // none.
    const bool cutShort = !isSnippetsView() && m_store->searchCutShort() && !m_store->searching();
    m_cutShortNote->setVisible(cutShort && !m_store->items().isEmpty());
    if (isSnippetsView()) {
        // Created when snippets are first opened and then kept in the stack, so switching back and
        // forth reuses the same page.
        if (!m_snippets) {
            m_snippets = new SnippetsView(m_search, m_service);
            m_body->addWidget(m_snippets);
        }
        m_body->setCurrentWidget(m_snippets);
        return;
    }
    if (!m_store->items().isEmpty()) {
        m_body->setCurrentWidget(m_grid);
        return;
    }
    if (m_store->searching()) {
        m_body->setCurrentWidget(m_searchingPage);
        return;
    }
    // The store's own trimming decides whether there is a search at all.
    const QString query = m_search.trimmed();
    if (!query.isEmpty()) {
        m_empty->titleLabel()->setText(tr("No Results for “%1”").arg(query));
        m_empty->descriptionLabel()->setText(cutShort ? cutShortText()
                                                      : tr("Check the spelling or try a new search."));
    } else {
        m_empty->titleLabel()->setText(tr("Nothing here yet"));
        m_empty->descriptionLabel()->setText(m_filter.filterCase() == LibraryFilter::Case::All
                                                 ? tr("Copy something and it shows up here, on every device.")
                                                 : tr("No clips match this view."));
    }
    m_empty->descriptionLabel()->setVisible(true);
    m_body->setCurrentWidget(m_empty);
}

void LibraryContent::refreshToolbar()
{
    const bool snippets = isSnippetsView();
    m_dateButton->setVisible(!snippets);
    m_viewButton->setVisible(!snippets);
    m_selectionButton->setVisible(!m_selection.isEmpty());
    m_selectionButton->setText(tr("%Ln selected", nullptr, int(m_selection.size())));
    m_dateChip->setVisible(m_dateRange.has_value() && !snippets);
    const PagingMode mode = m_store->mode();
    // Pager and footer exclude each other: the pager belongs to Pages mode and needs at least one
    // clip, while the footer belongs to Scroll mode. Passing null takes the footer out of the grid
    // again.
    m_pager->setVisible(mode == PagingMode::Pages && m_store->total() > 0 && !snippets);
    m_grid->setFooter(mode == PagingMode::Scroll ? m_footer : nullptr);
}

void LibraryContent::refreshDeletion(qint64 deleted, qint64 asked)
{
    // Zero asked means that no deletion is running. The row is then hidden, and the early return
    // also keeps the division below from dividing by zero.
    m_deleting->setVisible(asked > 0);
    if (asked <= 0)
        return;
    m_deletingLabel->setText(tr("Deleting %Ln clips…", nullptr, int(std::min<qint64>(asked, INT_MAX))));
    // The bar counts in thousandths, so that any number of clips fits its range.
    m_deletingBar->setRange(0, 1000);
    // Multiplied before dividing, since whole-number division would otherwise give 0 until the
    // end. With 3 of 8 clips deleted this is 3000 / 8, so the bar stands at 375 of 1000.
    m_deletingBar->setValue(int(deleted * 1000 / asked));
}

void LibraryContent::refreshTitle()
{
    Q_EMIT titleChanged(windowTitleText());
}

// Looks through the loaded clips first and asks the service only when the id is not among them.
// The inspector can therefore keep showing a clip that the current page, filter or search no
// longer contains. A deleted clip gives no value.
std::optional<ClipItem> LibraryContent::inspectedItem() const
{
    if (!m_inspectedID)
        return std::nullopt;
    for (const ClipItem &clip : m_store->items()) {
        if (clip.id == *m_inspectedID)
            return clip;
    }
    return m_service->item(*m_inspectedID);
}

// Brings the panel in line with m_showInspector and m_inspectedID. A hidden panel drops its detail
// view, and an id without a clip shows the "No Clip Selected" page.
void LibraryContent::refreshInspector()
{
    m_inspector->setVisible(m_showInspector);
    if (!m_showInspector) {
        if (m_detail) {
            // Deleted later and not at once, because closing can be started by the detail view's
            // own callback, and the view must outlive the call it is making.
            m_detail->deleteLater();
            m_detail = nullptr;
        }
        return;
    }
    const std::optional<ClipItem> item = inspectedItem();
    if (!item) {
        if (m_detail) {
            m_detail->deleteLater();
            m_detail = nullptr;
        }
        m_inspector->setCurrentWidget(m_noClip);
        return;
    }
    // refresh runs on every store change. Keeping the view while the id is the same stops such a
    // refresh from throwing away an edit in progress.
    if (m_detail && m_detail->item().id == item->id)
        return;
    if (m_detail)
        m_detail->deleteLater();
    // One detail view per clip: another clip starts afresh, its editing and reveal states too.
    m_detail = new ItemDetailView(
        *item, [this] { closeInspector(); }, false);
    m_inspector->addWidget(m_detail);
    m_inspector->setCurrentWidget(m_detail);
    // Widens the panel only when it is narrower than its minimum, so a width the user has dragged
    // is kept. The space comes from the clip column: with sizes 900 and 0 the column gets 900 less
    // kInspectorIdeal, and never less than 1.
    const QList<int> sizes = m_splitter->sizes();
    if (sizes.size() == 2 && sizes[1] < kInspectorMinimum)
        m_splitter->setSizes({std::max(1, sizes[0] + sizes[1] - kInspectorIdeal), kInspectorIdeal});
}

// The id and the panel's visibility are set together but are independent: a clip can be inspected
// while the panel is hidden, and copy and delete then still act on it.
void LibraryContent::setInspected(const std::optional<QUuid> &id, bool show)
{
    m_inspectedID = id;
    m_showInspector = show;
    m_model->setSelectedID(id);
    refreshInspector();
}

// A plain click clears the selection and opens the clip, Ctrl toggles one clip, and Shift selects
// a stretch. Plain and Ctrl clicks move the anchor, but Shift leaves it, so a second Shift click
// measures from the same start.
void LibraryContent::clickClip(const ClipItem &clip, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ShiftModifier) {
        // As on every desktop: Shift extends from the anchor, Ctrl+Shift adds that stretch.
        QSet<QUuid> selection = rangeTo(clip);
        if (modifiers & Qt::ControlModifier)
            selection.unite(m_selection);
        setSelection(selection);
        return;
    }
    m_anchor = clip.id;
    if (modifiers & Qt::ControlModifier) {
        QSet<QUuid> selection = m_selection;
        // remove returns false when the clip was not selected, so one call both tests and takes
        // out, and insert covers the other case.
        if (!selection.remove(clip.id))
            selection.insert(clip.id);
        setSelection(selection);
        return;
    }
    setSelection({});
    inspect(clip);
}

// Returns the clips between the anchor and this one, both included, in the order shown. With A B C
// D E on screen, the anchor at D and a click on B, from is 3 and to is 1, which gives B, C and D.
// Without an anchor it starts from the inspected clip, or from the clicked one.
QSet<QUuid> LibraryContent::rangeTo(const ClipItem &clip)
{
    if (!m_anchor)
        m_anchor = m_inspectedID ? m_inspectedID : std::optional<QUuid>(clip.id);
    const QList<ClipItem> &order = m_model->clips();
    qsizetype from = -1, to = -1;
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (m_anchor && order[i].id == *m_anchor && from < 0)
            from = i;
        if (order[i].id == clip.id && to < 0)
            to = i;
    }
    // The anchor may have left the loaded clips after a page or filter change. There is no stretch
    // to measure then, so only the clicked clip is selected.
    if (from < 0 || to < 0)
        return {clip.id};
    QSet<QUuid> range;
    for (qsizetype i = std::min(from, to); i <= std::max(from, to); ++i)
        range.insert(order[i].id);
    return range;
}

// Handles keyboard movement. The inspected clip follows the keys, but the panel keeps its state,
// so moving through the grid does not open a closed panel. Shift extends from the anchor as a
// click does; without it the selection is cleared.
void LibraryContent::moveToClip(const ClipItem &clip, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ShiftModifier) {
        setSelection(rangeTo(clip));
    } else {
        m_anchor = clip.id;
        setSelection({});
    }
    setInspected(clip.id, m_showInspector);
}

void LibraryContent::copy()
{
    if (historyLocked())
        return;
    // The inspected clip comes before the selection. A selection is used only when it holds
    // exactly one clip; with several and none inspected nothing is copied, as copyAllCombined
    // serves that case.
    std::optional<ClipItem> clip = inspectedItem();
    if (!clip && m_selection.size() == 1)
        clip = m_service->item(*m_selection.cbegin());
    if (clip)
        ClipActions::copyClipWithToast(*clip, false, true);
}

void LibraryContent::inspect(const ClipItem &clip)
{
    setInspected(clip.id, true);
}

// Forgets the clip as well as hiding the panel, so copy and delete have no inspected clip to act
// on afterwards.
void LibraryContent::closeInspector()
{
    setInspected(std::nullopt, false);
}

void LibraryContent::toggleInspector()
{
    if (m_showInspector) {
        closeInspector();
        return;
    }
    // Opens the clip last inspected or else one from the selection. A QSet has no order, so with
    // several selected it may be any of them. Nothing opens if the candidate is not among the
    // loaded clips.
    std::optional<QUuid> candidate = m_inspectedID;
    if (!candidate && !m_selection.isEmpty())
        candidate = *m_selection.cbegin();
    if (!candidate)
        return;
    for (const ClipItem &clip : m_store->items()) {
        if (clip.id == *candidate) {
            inspect(clip);
            return;
        }
    }
}

void LibraryContent::deleteCommand()
{
    // Checked here as well as in the key handler, so the lock also holds for callers that come
    // another way.
    if (historyLocked())
        return;
    // A selection takes precedence over the inspected clip, so one command never deletes both.
    if (!m_selection.isEmpty()) {
        requestSelectionDelete();
        return;
    }
    if (const std::optional<ClipItem> item = inspectedItem())
        requestDelete(*item);
}

void LibraryContent::requestDelete(const ClipItem &clip)
{
    if (!SettingsStore::confirmDeleteSingle()) {
        deleteClip(clip);
        return;
    }
    // Only one question for a single clip is open at a time; a second request replaces the first.
    if (m_clipConfirmation)
        m_clipConfirmation->close();
    // The dialog answers later, when this widget may be gone. The QPointer then reads null and the
    // callback does nothing.
    QPointer<LibraryContent> self(this);
    const QUuid id = clip.id;
    m_clipConfirmation = openDestructiveQuestion(
        this, tr("Delete this clip?"), tr("This also removes it from your other devices."), tr("Delete"),
        [self, id] {
            // The clip is read again: one deleted while the dialog was open is not reported as deleted.
            if (!self)
                return;
            if (const std::optional<ClipItem> fresh = self->m_service->item(id))
                self->deleteClip(*fresh);
        },
        {});
}

// Deletes without asking; requestDelete decides whether a question comes first. It also takes the
// clip out of the selection, so the count does not include a clip that no longer exists.
void LibraryContent::deleteClip(const ClipItem &clip)
{
    // Both values are read before the removal, because afterwards the clip may no longer be in the
    // model and its neighbour could not be found.
    const std::optional<QUuid> neighbour = neighbourClipID(clip);
    const bool wasShown = m_inspectedID == clip.id;
    if (m_selection.contains(clip.id)) {
        QSet<QUuid> selection = m_selection;
        selection.remove(clip.id);
        setSelection(selection);
    }
    m_service->remove(clip);
    if (wasShown)
        setInspected(neighbour, neighbour.has_value());
    ToastCenter::shared()->showToast(tr("Clip deleted"), QStringLiteral("trash"), false);
}

QList<ClipItem> LibraryContent::displayedOrder() const
{
    return m_model->clips();
}

// Prefers the next clip and falls back to the one before. With A B C shown, deleting B gives C and
// deleting C gives B; a lone clip or one not on display gives no value, and deleteClip then closes
// the panel.
std::optional<QUuid> LibraryContent::neighbourClipID(const ClipItem &clip) const
{
    const QList<ClipItem> &order = m_model->clips();
    for (qsizetype i = 0; i < order.size(); ++i) {
        if (order[i].id != clip.id)
            continue;
        if (i + 1 < order.size())
            return order[i + 1].id;
        if (i > 0)
            return order[i - 1].id;
        return std::nullopt;
    }
    return std::nullopt;
}

void LibraryContent::performSelectionDelete()
{
    // The ids are copied out first, since clearing the selection empties the set they come from.
    const QList<QUuid> ids(m_selection.cbegin(), m_selection.cend());
    setSelection({});
    m_service->deleteItems(ids);
}

void LibraryContent::showTransformPicker(const ClipItem &clip)
{
    auto *picker = new TransformPickerView(clip, std::nullopt, this);
    // open returns at once and nobody keeps the pointer, so the picker has to delete itself when
    // it closes.
    picker->setAttribute(Qt::WA_DeleteOnClose);
    picker->setMinimumSize(TransformPickerView::kMinimumWidth, TransformPickerView::kMinimumHeight);
    picker->setWindowModality(Qt::WindowModal);
    picker->open();
}

ClipContextMenu *LibraryContent::contextMenuFor(const ClipItem &clip)
{
    // The Library offers no paste.
    ClipActionHandlers handlers;
    // The menu's actions lead to the same methods as the card's own buttons, so a delete from the
    // menu asks the same question.
    handlers.open = [this](const ClipItem &c) {
        inspect(c);
    };
    handlers.transform = [this](const ClipItem &c) {
        showTransformPicker(c);
    };
    handlers.remove = [this](const ClipItem &c) {
        requestDelete(c);
    };
    return new ClipContextMenu(clip, m_boards, m_scripts, handlers, nullptr, this);
}

void LibraryContent::showContextMenu(const ClipItem &clip, const QPoint &globalPos)
{
    ClipContextMenu *menu = contextMenuFor(clip);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // popup does not wait for a choice, so the menu must outlive this call; the attribute set
    // above frees it once it closes.
    menu->popup(globalPos);
}

// The selection is a set without order, so the clips are sorted from oldest to newest. The stable
// sort leaves clips with equal times in the order they were fetched.
QList<ClipItem> LibraryContent::selectedInDateOrder() const
{
    QList<ClipItem> clips = fetchClipsByIDs(QList<QUuid>(m_selection.cbegin(), m_selection.cend()),
                                            m_service->mainContext());
    std::stable_sort(clips.begin(), clips.end(),
                     [](const ClipItem &a, const ClipItem &b) { return a.createdAt < b.createdAt; });
    return clips;
}

// Selects every match and not just the loaded page. If the store has a list of matching ids it is
// applied at once; otherwise the service looks them up with the store's filter and range, and the
// same lambda runs when the answer arrives.
void LibraryContent::selectAll()
{
    QPointer<LibraryContent> self(this);
    const auto apply = [self](const QList<QUuid> &ids) {
        // An empty result leaves the present selection alone and shows no message.
        if (!self || ids.isEmpty())
            return;
        self->setSelection(QSet<QUuid>(ids.cbegin(), ids.cend()));
        ToastCenter::shared()->showToast(tr("%Ln clips selected", nullptr, int(ids.size())), kCheck, false);
    };
    if (const std::optional<QList<QUuid>> matches = m_store->matchIDs()) {
        apply(*matches);
        return;
    }
    // Giving this as context runs the continuation in the widget's thread and cancels it if the
    // widget is destroyed first.
    m_service->matchingIDs(m_store->filter(), m_store->dateRange(), true).then(this, apply);
}

// Joins the texts of the selected clips from oldest to newest, one line break between each: "a"
// and "b" become "a\nb". Pictures and files are skipped, and a selection of nothing else gives the
// "Nothing to copy" message.
void LibraryContent::copyAllCombined()
{
    QStringList texts;
    std::optional<ClipItem> sensitive;
    for (const ClipItem &clip : selectedInDateOrder()) {
        if (isPictureOrFile(clip))
            continue;
        texts << clip.text;
        // One sensitive clip is enough to treat the whole text as sensitive. The first one found
        // is kept, as it is the clip that whenAllowed is asked about.
        if (clip.isSensitive && !sensitive)
            sensitive = clip;
    }
    const QString text = texts.join(QLatin1Char('\n'));
    if (text.isEmpty()) {
        ToastCenter::shared()->showToast(tr("Nothing to copy"), QStringLiteral("exclamationmark.triangle"),
                                         true);
        return;
    }
    const QString message = tr("%Ln clips copied as one", nullptr, int(m_selection.size()));
    if (!sensitive) {
        ClipActions::copyTextWithToast(text, message, false);
        return;
    }
    // A sensitive part is used only once the lock allows it, and is written concealed.
    QPointer<LibraryContent> self(this);
    // The text is captured by value, so what gets copied is what was selected at the time of the
    // command, even if the permission comes later.
    ClipActions::whenAllowed(*sensitive, [self, text, message](const ClipItem &) {
        if (self)
            ClipActions::copyTextWithToast(text, message, true);
    });
}

void LibraryContent::merge(const QString &separator)
{
    const QList<ClipItem> clips = fetchClipsByIDs(QList<QUuid>(m_selection.cbegin(), m_selection.cend()),
                                                  m_service->mainContext());
    QPointer<LibraryContent> self(this);
    // Merging ends later, so the result is handled in a continuation. Without a result it stops
    // early, and the selection stays for another try.
    m_service->mergeClips(clips, separator).then(this, [self](const std::optional<IngestResult> &result) {
        if (!self || !result)
            return;
        // Read again: the new clip may have gone while the ingest ran.
        const std::optional<ClipItem> fresh = self->m_service->item(result->item.id);
        if (!fresh)
            return;
        // The message comes before the selection is cleared because it takes its count from it.
        ToastCenter::shared()->showToast(tr("Merged %Ln clips", nullptr, int(self->m_selection.size())),
                                         kCheck, false);
        self->setSelection({});
        self->inspect(*fresh);
    });
}

void LibraryContent::pasteOneByOne()
{
    // The queue is loaded oldest first, and before the selection is cleared, since the list is
    // built from it.
    PasteStack::shared()->load(selectedInDateOrder());
    setSelection({});
}

void LibraryContent::requestSelectionDelete()
{
    const qsizetype count = m_selection.size();
    if (count == 0)
        return;
    // One clip follows the setting for single deletions and two or more the one for bulk
    // deletions, so a selection of one asks just as deleting that clip directly would.
    const bool ask = count >= 2 ? SettingsStore::confirmDeleteBulk() : SettingsStore::confirmDeleteSingle();
    if (!ask) {
        performSelectionDelete();
        return;
    }
    if (m_selectionConfirmation)
        m_selectionConfirmation->close();
    QPointer<LibraryContent> self(this);
    m_selectionConfirmation = openDestructiveQuestion(
        this, tr("Delete %Ln clips?", nullptr, int(count)),
        tr("This also removes them from your other devices and can't be undone."),
        tr("Delete %Ln", nullptr, int(count)),
        [self] {
            if (self)
                self->performSelectionDelete();
        },
        {});
}

void LibraryContent::clearSelection()
{
    setSelection({});
}

void LibraryContent::deleteAllInView()
{
    const LibraryFilter::Case c = m_filter.filterCase();
    // Pinned clips are included only when the view itself is about them, that is the pinned view
    // or a board. In any other view the confirmation is told to leave them out.
    const bool includePinned = c == LibraryFilter::Case::Pinned || c == LibraryFilter::Case::Pinboard;
    m_clear->raise(m_filter, viewTitle(), includePinned);
}

namespace {

struct PickerEntry
{
    QString text;
    QString symbol;
    QVariant value;
};

// Adds a submenu in which one entry can be checked. If current equals none of the values, as with
// a stored page size of 75, no entry is checked, but each can still be chosen.
void addPicker(QMenu *menu, const QString &title, const QList<PickerEntry> &entries, const QVariant &current,
               std::function<void(const QVariant &)> choose)
{
    QMenu *picker = menu->addMenu(title);
    auto *group = new QActionGroup(picker);
    group->setExclusive(true);
    const QColor tint = menu->palette().color(QPalette::WindowText);
    for (const PickerEntry &entry : entries) {
        QAction *action = picker->addAction(entry.text);
        if (!entry.symbol.isEmpty())
            action->setIcon(Symbols::icon(entry.symbol, tint));
        action->setCheckable(true);
        action->setChecked(entry.value == current);
        action->setData(entry.value);
        group->addAction(action);
        // The value is captured by copy, because the entries are often a temporary list that is
        // gone when the user picks something.
        QObject::connect(action, &QAction::triggered, menu, [choose, value = entry.value] { choose(value); });
    }
}

} // namespace

// Rebuilds the menu from the stored settings. The pickers do not touch the grid: they write a
// setting, and onDefaultsChanged applies it.
void LibraryContent::fillViewMenu()
{
    m_viewMenu->clear();
    const QColor tint = palette().color(QPalette::WindowText);
    Defaults *d = defaults();
    m_viewMenu->addAction(Symbols::icon(QStringLiteral("checkmark.circle"), tint),
                          tr("Select All (%Ln)", nullptr, int(qMin<qint64>(m_store->total(), INT_MAX))), this,
                          &LibraryContent::selectAll);
    m_viewMenu->addSeparator();
    // Makes the function that stores a choice as text under the given key. It captures the
    // settings pointer and the key by value, since it runs long after this method has returned.
    const auto storeText = [d](const QString &key) {
        return [d, key](const QVariant &value) {
            d->setValue(key, value.toString());
        };
    };
    // Matched to GroupBys::all() by position. The array has four entries, so a new or moved
    // grouping needs the same change here, or the index would pick the wrong symbol or run past
    // the end.
    const QString groupSymbols[] = {QStringLiteral("clock"), QStringLiteral("calendar"),
                                    QStringLiteral("app.dashed"), QStringLiteral("square.grid.2x2")};
    QList<PickerEntry> arrange;
    int i = 0;
    for (GroupBy g : GroupBys::all())
        arrange << PickerEntry{GroupBys::title(g), groupSymbols[i++], GroupBys::raw(g)};
    addPicker(m_viewMenu, tr("Arrange"), arrange, d->string(kGroupBy).value_or(QStringLiteral("date")),
              storeText(kGroupBy));
    m_viewMenu->addSeparator();
    const QString viewMode = d->string(kViewMode).value_or(QStringLiteral("grid"));
    addPicker(m_viewMenu, tr("Layout"),
              {{tr("Cards"), QStringLiteral("square.grid.2x2"), QStringLiteral("grid")},
               {tr("List"), QStringLiteral("list.bullet"), QStringLiteral("list")}},
              viewMode, storeText(kViewMode));
    // The size applies to cards only, so the picker is left out while the list layout is in use.
    if (viewMode == QLatin1String("grid")) {
        QList<PickerEntry> sizes;
        for (CardSize s : CardSizes::all())
            sizes << PickerEntry{CardSizes::title(s), QString(), CardSizes::raw(s)};
        addPicker(m_viewMenu, tr("Card size"), sizes,
                  d->string(kCardSize).value_or(QStringLiteral("comfortable")), storeText(kCardSize));
    }
    m_viewMenu->addSeparator();
    QList<PickerEntry> modes;
    for (PagingMode m : PagingModes::all())
        modes << PickerEntry{PagingModes::title(m), QString(), PagingModes::raw(m)};
    addPicker(m_viewMenu, tr("Paging"), modes, d->string(kPagingMode).value_or(QStringLiteral("pages")),
              storeText(kPagingMode));
    QList<PickerEntry> perPage;
    // The numbers are held as qint64, the type the stored setting is read as, and written back
    // with toLongLong, so size is kept as a number and not as text like the other settings.
    for (qint64 n : {25, 50, 60, 100, 200, 500})
        perPage << PickerEntry{QLocale().toString(n), QString(), QVariant(n)};
    addPicker(m_viewMenu, tr("Clips per page"), perPage, QVariant(d->integer(kPageSize).value_or(60)),
              [d](const QVariant &value) { d->setValue(kPageSize, value.toLongLong()); });
    m_viewMenu->addSeparator();
    QAction *clear = m_viewMenu->addAction(Symbols::icon(QStringLiteral("trash"), QColor(0xD7, 0x2C, 0x2C)),
                                           tr("Delete All in “%1”…").arg(viewTitle()), this,
                                           &LibraryContent::deleteAllInView);
    clear->setObjectName(QStringLiteral("deleteAllInView"));
}

void LibraryContent::fillSelectionMenu()
{
    m_selectionMenu->clear();
    const QColor tint = palette().color(QPalette::WindowText);
    const qsizetype count = m_selection.size();
    // Combining, merging and queueing need at least two clips. For a single one only deleting and
    // clearing are offered.
    if (count >= 2) {
        m_selectionMenu->addAction(Symbols::icon(QStringLiteral("doc.on.doc"), tint), tr("Copy All Combined"),
                                   this, &LibraryContent::copyAllCombined);
        QMenu *merge = m_selectionMenu->addMenu(Symbols::icon(QStringLiteral("arrow.triangle.merge"), tint),
                                                tr("Merge into One Clip"));
        const QList<std::pair<QString, QString>> separators = {
            {tr("New line"), QStringLiteral("\n")},
            {tr("Blank line"), QStringLiteral("\n\n")},
            {tr("Space", "separator"), QStringLiteral(" ")},
            {tr("Comma"), QStringLiteral(", ")},
            {tr("Tab", "separator"), QStringLiteral("\t")}};
        // Each action keeps its own copy of the separator. Inside the loop merge means the
        // submenu, so the method has to be called as this->merge.
        for (const auto &[text, separator] : separators)
            merge->addAction(text, this, [this, separator] { this->merge(separator); });
        m_selectionMenu->addAction(Symbols::icon(QStringLiteral("square.stack.3d.up.fill"), tint),
                                   tr("Paste One by One (Clip Queue)"), this, &LibraryContent::pasteOneByOne);
    }
    m_selectionMenu->addAction(Symbols::icon(QStringLiteral("trash"), QColor(0xD7, 0x2C, 0x2C)),
                               tr("Delete %Ln", nullptr, int(count)), this,
                               &LibraryContent::requestSelectionDelete);
    m_selectionMenu->addAction(Symbols::icon(QStringLiteral("xmark"), tint), tr("Clear Selection"), this,
                               &LibraryContent::clearSelection);
}

// Null while the panel is hidden or has no clip. The view is replaced when another clip is
// inspected, so callers should not hold on to the pointer.
ItemDetailView *LibraryContent::detailView() const
{
    return m_detail;
}
