/*
 * Lists the views of the library as rows of a two-column tree, name and count, and reports the one
 * chosen. Each rebuild reads the statistics, boards and snippets afresh and fills the model and
 * m_rows side by side; a number stored in the items leads from a tree row back to its filter.
 * Changes of the data or the palette only schedule a rebuild, so several in a row cost one. A
 * click goes through choose, which emits selectionChosen, while setSelection and rebuild only move
 * the mark, with m_marking keeping the tree's own signals from being taken for clicks.
 */
#include "library/ui/librarysidebar.h"

#include "capture/clipactions.h"
#include "capture/toastcenter.h"
#include "clips/clipservice.h"
#include "clips/colorsyntax.h"
#include "library/librarystats.h"
#include "library/ui/clearconfirmation.h"
#include "model/defaultnames.h"
#include "model/modelcontext.h"
#include "model/settingsstore.h"
#include "style/symbols.h"
#include "style/theme.h"
#include "views/pinboardeditor.h"

#include <QApplication>
#include <QEvent>
#include <QHeaderView>
#include <QLocale>
#include <QMenu>
#include <QPainter>
#include <QStandardItemModel>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTimer>
#include <QToolButton>
#include <QTreeView>
#include <QtMath>
#include <QVBoxLayout>

namespace {

// Holds the row's place in m_rows plus one. Items without it, such as section headers, read as 0,
// and less one that is -1: no row.
constexpr int kRowRole = Qt::UserRole + 1;

// Contacts leaves the switch and takes the final return, which also gives any value outside the
// enum a symbol.
QString groupSymbol(ClipGroup group)
{
    switch (group) {
    case ClipGroup::Text:
        return QStringLiteral("text.alignleft");
    case ClipGroup::Links:
        return QStringLiteral("link");
    case ClipGroup::Images:
        return QStringLiteral("photo");
    case ClipGroup::Files:
        return QStringLiteral("doc.fill");
    case ClipGroup::Code:
        return QStringLiteral("chevron.left.forwardslash.chevron.right");
    case ClipGroup::Colors:
        return QStringLiteral("paintpalette.fill");
    case ClipGroup::Contacts:
        break;
    }
    return QStringLiteral("person.crop.circle");
}

// Both the payload of a board's filter and the key into the board counts. The two have to be
// spelled alike, upper case without braces, or the count is not found and shows as none.
QString boardIdText(const Pinboard &board)
{
    return board.id.toString(QUuid::WithoutBraces).toUpper();
}

const QColor kDestructive(0xD7, 0x2C, 0x2C);

// Text in a script the interface font lacks is drawn in a fallback font, and a line of that text alone
// takes the fallback's own ascent and descent, which can be smaller than the interface font's: Devanagari
// fonts hang their vowel signs above their ascent, so such a row would be shorter than a Latin one, with
// the signs at its very top. A row of such text gets the line a text mixing both scripts would have: the
// interface font's and the fallback's on one baseline. Rows whose text the interface font draws itself are
// left to the style untouched.
class ScriptRowDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Measures the text as it would really be laid out and changes the style's height only when
    // that line falls short of the shared one; the width stays the style's.
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const Line line = measure(opt);
        if (!line.shorterThanShared())
            return size;
        // As tall as the style makes a row of the interface font's own letters, and taller by what the
        // fallback's line reaches beyond the interface font's.
        opt.text = QStringLiteral("X");
        // The difference between this row and the plain letter's line is what the style adds
        // around text. With a row of 22, a Latin line of 16 and a shared line of 20, the height
        // becomes 22 - 16 + 20 = 26.
        const int latinRow =
            style(opt)->sizeFromContents(QStyle::CT_ItemViewItem, &opt, QSize(), opt.widget).height();
        const Line latin = measure(opt);
        size.setHeight(std::max(size.height(), latinRow - latin.ownHeight() + line.sharedHeight()));
        return size;
    }

    // Has to make the same test as sizeHint, so that a row made taller is also the one drawn on
    // the shared baseline. Other rows go to the base class with the option as it came.
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QStyleOptionViewItem opt = option;
        initStyleOption(&opt, index);
        const Line line = measure(opt);
        if (!line.shorterThanShared()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const QStyle *style = ScriptRowDelegate::style(opt);
        // Taken while the option still holds its text, since the style works out the text's place
        // from it. The text is then cleared, so that the style draws the background, icon and
        // focus but no letters of its own.
        const QRect textRect = style->subElementRect(QStyle::SE_ItemViewItemText, &opt, opt.widget);
        const QString text = opt.text;
        opt.text.clear();
        style->drawControl(QStyle::CE_ItemViewItem, &opt, painter, opt.widget);

        // As the style lays out and colours an item's text, with the baseline moved to the shared line's.
        const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, opt.widget) + 1;
        const QRect box = textRect.adjusted(margin, 0, -margin, 0);
        QTextOption textOption;
        textOption.setWrapMode(QTextOption::NoWrap);
        textOption.setTextDirection(opt.direction);
        textOption.setAlignment(QStyle::visualAlignment(opt.direction, opt.displayAlignment));
        // Elided before layout because the line does not wrap: a long name would otherwise run on
        // past the box.
        QTextLayout layout(QFontMetrics(opt.font).elidedText(text, opt.textElideMode, box.width()), opt.font);
        layout.setTextOption(textOption);
        layout.beginLayout();
        QTextLine textLine = layout.createLine();
        layout.endLayout();
        if (!textLine.isValid())
            return;
        textLine.setLineWidth(box.width());
        // The shared line, not the text's own, is centred. In a box 26 high with a shared line of
        // 20 the top is at 3; a shared ascent of 15 puts the baseline at 18.
        const int sharedTop = box.top() + (box.height() - line.sharedHeight()) / 2;
        const qreal baseline = sharedTop + line.sharedAscent;
        // Picks the palette group as for other items: disabled first, then inactive when the
        // window is not the active one, else normal. Without it a selected row would keep its
        // active colours in a background window.
        QPalette::ColorGroup group = opt.state & QStyle::State_Enabled ? QPalette::Normal
                                                                       : QPalette::Disabled;
        if (group == QPalette::Normal && !(opt.state & QStyle::State_Active))
            group = QPalette::Inactive;
        painter->save();
        painter->setPen(opt.palette.color(
            group, opt.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        painter->setClipRect(opt.rect);
        // The position given to draw is the line's top left, not its baseline, so the text's own
        // ascent is taken off: baseline 18 with an ascent of 12 draws from 6.
        textLine.draw(painter, QPointF(box.left(), baseline - textLine.ascent()));
        painter->restore();
    }

private:
    // The own values are those of the text as laid out; the shared ones are the larger of these
    // and the interface font's, so they are never below the own. Left at zero, all four compare
    // equal and the row counts as an ordinary one.
    struct Line
    {
        qreal ownAscent = 0;
        qreal ownDescent = 0;
        qreal sharedAscent = 0;
        qreal sharedDescent = 0;

        // Ascent and descent are tested apart: a fallback font may be tall enough in sum and still
        // fall short on one side of the baseline.
        bool shorterThanShared() const { return ownAscent < sharedAscent || ownDescent < sharedDescent; }
        int ownHeight() const { return qCeil(ownAscent + ownDescent); }
        int sharedHeight() const { return qCeil(sharedAscent + sharedDescent); }
    };

    static const QStyle *style(const QStyleOptionViewItem &opt)
    {
        return opt.widget ? opt.widget->style() : QApplication::style();
    }

    // Lays the text out once, without a width limit, so that the fallback fonts really used decide
    // the ascent and descent. An item with nothing to display gives the zero line, which leaves it
    // to the style.
    static Line measure(const QStyleOptionViewItem &opt)
    {
        Line line;
        if (opt.text.isEmpty() || !(opt.features & QStyleOptionViewItem::HasDisplay))
            return line;
        QTextLayout layout(opt.text, opt.font);
        layout.beginLayout();
        const QTextLine own = layout.createLine();
        layout.endLayout();
        if (!own.isValid())
            return line;
        const QFontMetricsF metrics(opt.font);
        line.ownAscent = own.ascent();
        line.ownDescent = own.descent();
        line.sharedAscent = std::max(own.ascent(), metrics.ascent());
        line.sharedDescent = std::max(own.descent(), metrics.descent());
        return line;
    }
};

} // namespace

// Null for the statistics or the service means the shared one. The first rebuild comes last, when
// the model, the view and the connections it relies on are in place.
LibrarySidebar::LibrarySidebar(const std::optional<LibraryFilter> &selection, QWidget *parent,
                               LibraryStats *stats, ClipService *service)
    : QWidget(parent)
    , m_stats(stats ? stats : LibraryStats::shared())
    , m_service(service ? service : ClipService::shared())
    , m_selection(selection)
{
    setObjectName(QStringLiteral("librarySidebar"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    m_list = new QTreeView;
    m_list->setObjectName(QStringLiteral("sidebarList"));
    m_list->setHeaderHidden(true);
    m_list->setRootIsDecorated(false);
    m_list->setItemsExpandable(false);
    m_list->setUniformRowHeights(true);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setIconSize(QSize(18, 18));
    m_list->setItemDelegate(new ScriptRowDelegate(m_list));
    m_model = new QStandardItemModel(this);
    m_list->setModel(m_model);
    layout->addWidget(m_list);

    // The confirmations call back later, after the user has answered; the guarded pointer turns a
    // call that comes after the sidebar's end into nothing.
    QPointer<LibrarySidebar> self(this);
    m_clear = new ClearConfirmation(
        this,
        [self](const LibraryFilter &filter) {
            if (self)
                self->afterClear(filter);
        },
        m_service);
    m_boardDelete = new BoardDeleteConfirmation(this, [self](const Pinboard &board) {
        if (self)
            self->deleteBoardNow(board);
    });

    connect(m_list->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex &current) {
                // The mark is being moved by the code, not by the user; going on would report a
                // choice nobody made.
                if (m_marking)
                    return;
                // A number of 3 gives m_rows[2]; a header or an invalid index gives 0 and so -1.
                // The mark goes back to the chosen row only once the current event is done,
                // because the selection model is still in the middle of its change here.
                const int index = current.siblingAtColumn(0).data(kRowRole).toInt() - 1;
                if (index >= 0 && index < m_rows.size())
                    choose(m_rows[index].filter);
                else // a section header is never the chosen row
                    QTimer::singleShot(0, this, &LibrarySidebar::markSelection);
            });
    connect(m_list, &QTreeView::customContextMenuRequested, this, [this](const QPoint &pos) {
        // A click below the last row gives an invalid index, which reads as -1 like a header and
        // opens no menu.
        const int index = m_list->indexAt(pos).siblingAtColumn(0).data(kRowRole).toInt() - 1;
        if (index < 0 || index >= m_rows.size())
            return;
        // popup returns at once, so the menu cannot be deleted here; it deletes itself when it
        // closes.
        if (QMenu *menu = menuFor(m_rows[index].filter, this)) {
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(m_list->viewport()->mapToGlobal(pos));
        }
    });
    if (m_stats)
        connect(m_stats, &LibraryStats::valueChanged, this, &LibrarySidebar::scheduleRebuild);
    connect(m_service, &ClipService::revisionChanged, this, &LibrarySidebar::scheduleRebuild);
    rebuild();
}

LibrarySidebar::~LibrarySidebar() = default;

void LibrarySidebar::changeEvent(QEvent *event)
{
    QWidget::changeEvent(event);
    // The headers and counts are drawn in the secondary colour of the palette they were built with.
    if (event->type() == QEvent::PaletteChange)
        scheduleRebuild();
}

// Gathers all requests of one pass of the event loop into a single rebuild. It also keeps the rows
// from being torn down inside the signal that asked for it.
void LibrarySidebar::scheduleRebuild()
{
    if (m_rebuildPending)
        return;
    m_rebuildPending = true;
    QTimer::singleShot(0, this, [this] {
        // Cleared before the rebuild, so that a change signalled while it runs schedules another
        // instead of being lost.
        m_rebuildPending = false;
        rebuild();
    });
}

// Goes by the name alone, in any case: "Work iPhone" gives the phone, and a name with neither word
// gets the laptop.
QString LibrarySidebar::deviceSymbol(const QString &name)
{
    const QString lower = name.toLower();
    if (lower.contains(QLatin1String("ipad")))
        return QStringLiteral("ipad");
    if (lower.contains(QLatin1String("iphone")))
        return QStringLiteral("iphone");
    return QStringLiteral("laptopcomputer");
}

// Adds to m_rows first, so its new size is already the row's number counted from one. Both columns
// carry the number; a count of zero is left blank. Without a parent the row goes to the top level.
QStandardItem *LibrarySidebar::addRow(QStandardItem *parent, const Row &row, const QIcon &icon)
{
    m_rows << row;
    auto *item = new QStandardItem(icon, row.text);
    item->setData(int(m_rows.size()), kRowRole);
    auto *count = new QStandardItem(row.count > 0 ? QLocale().toString(row.count) : QString());
    count->setData(int(m_rows.size()), kRowRole);
    count->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
    count->setForeground(palette().color(QPalette::PlaceholderText));
    (parent ? parent : m_model->invisibleRootItem())->appendRow({item, count});
    return item;
}

// Empties and refills everything, so pointers to items, indexes and the button of the Boards
// header do not outlive a call. The chosen filter is kept in m_selection and marked again at the
// end.
void LibrarySidebar::rebuild()
{
    const StatsSnapshot stats = m_stats ? m_stats->value() : StatsSnapshot();
    const QList<Pinboard> boards = m_service->boards();
    // A failed fetch counts as no snippets: the row stays, with its count blank.
    const qint64 snippets = m_service->mainContext()->fetchSnippets().value_or(QList<Snippet>()).size();
    // Clearing and filling the model move the current row; the flag stays up until the rows are
    // complete, so that none of this reaches choose.
    m_marking = true;
    m_model->clear();
    m_rows.clear();
    m_headers.clear();
    // Appends the header at once and returns it as the parent for its section's rows. It is
    // enabled but not selectable and has no row number. The spare item fills the count column,
    // where the Boards header has its button.
    const auto header = [this](const QString &title) {
        m_headers << title;
        auto *item = new QStandardItem(title);
        item->setFlags(Qt::ItemIsEnabled);
        QFont font = item->font();
        font.setBold(true);
        item->setFont(font);
        item->setForeground(palette().color(QPalette::PlaceholderText));
        auto *spare = new QStandardItem;
        spare->setFlags(Qt::ItemIsEnabled);
        m_model->appendRow({item, spare});
        return item;
    };
    // Despite its name it also adds the Snippets, Screenshots, Device and Sensitive rows. Without
    // a valid colour the icon follows the palette's text colour.
    const auto fixed = [&](RowKind kind, const LibraryFilter &filter, const QString &title,
                           const QString &symbol, qint64 count, QStandardItem *parent = nullptr,
                           const QColor &color = QColor()) {
        Row row;
        row.kind = kind;
        row.filter = filter;
        row.text = title;
        row.symbol = symbol;
        row.count = count;
        addRow(parent, row,
               color.isValid() ? Symbols::icon(symbol, color) : Symbols::icon(symbol, QPalette::WindowText));
    };

    fixed(RowKind::Fixed, LibraryFilter::all(), tr("All Clips"), QStringLiteral("tray.full.fill"),
          stats.total);
    fixed(RowKind::Fixed, LibraryFilter::today(), tr("Today"), QStringLiteral("sun.max.fill"), stats.today);
    fixed(RowKind::Fixed, LibraryFilter::pinned(), tr("Pinned"), QStringLiteral("pin.fill"), stats.pinned);
    fixed(RowKind::Snippets, LibraryFilter::snippets(), tr("Snippets"), QStringLiteral("text.badge.plus"),
          snippets);

    QStandardItem *boardsHeader = header(tr("Boards"));
    // The view owns the button of the header row and drops it with the rows: a new one each time.
    m_newBoard = new QToolButton;
    m_newBoard->setObjectName(QStringLiteral("newBoard"));
    m_newBoard->setAutoRaise(true);
    m_newBoard->setToolTip(tr("New board"));
    m_newBoard->setAccessibleName(tr("New board"));
    m_newBoard->setIcon(Symbols::icon(QStringLiteral("plus"), QPalette::WindowText));
    connect(m_newBoard, &QToolButton::clicked, this, &LibrarySidebar::showNewBoard);
    // Needs the header to be in the model already, since its row number is taken from there.
    m_list->setIndexWidget(m_model->index(boardsHeader->row(), 1), m_newBoard);
    // Boards are listed even without clips, unlike the types below. A colour text that cannot be
    // read falls back to the accent colour.
    for (const Pinboard &board : boards) {
        Row row;
        row.kind = RowKind::Board;
        row.filter = LibraryFilter::pinboard(boardIdText(board));
        row.text = DefaultNames::display(board.name);
        row.symbol = board.symbol;
        row.count = stats.boards.value(boardIdText(board), 0);
        row.board = board;
        const QColor color = colorFromText(board.colorHex).value_or(Theme::accentColor());
        addRow(boardsHeader, row, Symbols::icon(board.symbol, color));
    }

    QStandardItem *types = header(tr("Types"));
    // Only groups with clips get a row, so a chosen one can vanish at the next rebuild; the header
    // stays even when none is left.
    for (ClipGroup group : ClipGroups::all()) {
        const qint64 count = LibraryStats::groupCount(group, stats.groups);
        if (count <= 0)
            continue;
        Row row;
        row.kind = RowKind::Group;
        row.filter = LibraryFilter::group(group);
        row.text = ClipGroups::title(group);
        row.symbol = groupSymbol(group);
        row.count = count;
        // The icon takes the tint of the group's first kind, so every group must have at least
        // one.
        addRow(types, row, Symbols::icon(row.symbol, ClipKinds::tint(ClipGroups::kinds(group).constFirst())));
    }
    if (stats.screenshots > 0)
        fixed(RowKind::Screenshots, LibraryFilter::screenshots(), tr("Screenshots"),
              QStringLiteral("camera.viewfinder"), stats.screenshots, types, QColor(255, 45, 85));

    if (!stats.apps.isEmpty()) {
        QStandardItem *apps = header(tr("Apps"));
        // Takes the first kMaxApps entries in the order the statistics give them; nothing is
        // sorted here.
        for (const AppEntry &entry : stats.apps.mid(0, kMaxApps)) {
            Row row;
            row.kind = RowKind::App;
            // The filter keeps the stored name, and only the text shown goes through DefaultNames.
            // Building the filter from the shown text could miss the clips.
            row.filter = LibraryFilter::app(entry.name);
            row.text = DefaultNames::display(entry.name);
            row.count = entry.count;
            row.app = entry;
            const QImage image = appIcon(entry.bundleID);
            QIcon icon;
            if (image.isNull()) {
                row.symbol = QStringLiteral("app.fill");
                icon = Symbols::icon(row.symbol, QPalette::WindowText);
            } else {
                // 36 is twice the list's icon size of 18, which leaves pixels to spare on a dense
                // screen; the proportions are kept.
                icon = QIcon(
                    QPixmap::fromImage(image.scaled(36, 36, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
            }
            addRow(apps, row, icon);
        }
    }

    // One device alone makes no section; two give the header and two rows.
    if (stats.devices.size() >= 2) {
        QStandardItem *devices = header(tr("Devices"));
        QStringList names = stats.devices.keys();
        std::sort(names.begin(), names.end()); // plain comparison of the text, case-sensitive
        for (const QString &name : std::as_const(names))
            fixed(RowKind::Device, LibraryFilter::device(name), name, deviceSymbol(name),
                  stats.devices.value(name, 0), devices);
    }

    if (stats.sensitive > 0)
        fixed(RowKind::Sensitive, LibraryFilter::sensitive(), tr("Sensitive"), QStringLiteral("lock.fill"),
              stats.sensitive);

    // New rows start collapsed and the user cannot open them, so without this the sections would
    // show only their headers.
    m_list->expandAll();
    m_list->header()->setStretchLastSection(false);
    // Clearing the model removed its columns, so the modes are set anew, and only now that the
    // rows have brought both columns back: a mode can be given only to a section that exists. The
    // name takes the spare width, the count just what it needs.
    m_list->header()->setSectionResizeMode(0, QHeaderView::Stretch);
    m_list->header()->setSectionResizeMode(1, QHeaderView::ResizeToContents);
    // markSelection raises and lowers the same plain flag, so calling it before the rows are
    // complete would lift the guard too early.
    m_marking = false;
    markSelection();
}

QStringList LibrarySidebar::headers() const
{
    return m_headers;
}

// Returns a copy, which stays valid when a rebuild empties m_rows.
std::optional<LibrarySidebar::Row> LibrarySidebar::row(const LibraryFilter &filter) const
{
    for (const Row &r : m_rows) {
        if (r.filter == filter)
            return r;
    }
    return std::nullopt;
}

// Makes the tree show m_selection without reporting a choice. If no row has that filter, as when a
// chosen type has run out of clips, the mark is cleared but m_selection stays, and a later rebuild
// that brings the row back marks it again.
void LibrarySidebar::markSelection()
{
    m_marking = true;
    QModelIndex found;
    if (m_selection) {
        for (int i = 0; i < m_rows.size() && !found.isValid(); ++i) {
            if (m_rows[i].filter != *m_selection)
                continue;
            // Looks for the row's number, i + 1, and stops at the first hit. The search has to be
            // recursive because the rows of boards, types, apps and devices are children of their
            // headers.
            const QModelIndexList hits = m_model->match(m_model->index(0, 0), kRowRole, i + 1, 1,
                                                        Qt::MatchExactly | Qt::MatchRecursive);
            if (!hits.isEmpty())
                found = hits.constFirst();
        }
    }
    if (found.isValid())
        m_list->selectionModel()->setCurrentIndex(
            found, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    else
        m_list->selectionModel()->clear();
    m_marking = false;
}

// Does not emit selectionChosen, which lets a receiver of that signal call it without starting a
// loop.
void LibrarySidebar::setSelection(const std::optional<LibraryFilter> &selection)
{
    m_selection = selection;
    markSelection();
}

// The choice is stored before the signal goes out, so a receiver that asks for selection() already
// gets the new one.
void LibrarySidebar::choose(const LibraryFilter &filter)
{
    m_selection = filter;
    markSelection();
    Q_EMIT selectionChosen(m_selection);
}

// Returns null when no row has this filter or the row is Snippets, so the caller must test for it.
// Otherwise the menu belongs to the given parent, and nothing here deletes it.
QMenu *LibrarySidebar::menuFor(const LibraryFilter &filter, QWidget *parent)
{
    const std::optional<Row> r = row(filter);
    if (!r || r->kind == RowKind::Snippets)
        return nullptr;
    auto *menu = new QMenu(parent);
    const auto item = [this, menu](const QString &text, const QString &symbol, bool destructive,
                                   std::function<void()> action) {
        QAction *a = menu->addAction(text);
        if (!symbol.isEmpty())
            a->setIcon(destructive ? Symbols::icon(symbol, kDestructive)
                                   : Symbols::icon(symbol, QPalette::WindowText));
        connect(a, &QAction::triggered, this, std::move(action));
        return a;
    };
    // The actions run after menuFor has returned, so they take the filter, name and flag by value;
    // a reference to anything local would be dangling by then.
    const auto clearItem = [&](const QString &text, const QString &symbol, bool destructive,
                               const QString &name, bool includePinned) {
        item(text, symbol, destructive,
             [this, filter, name, includePinned] { requestClear(filter, name, includePinned); });
    };
    switch (r->kind) {
    case RowKind::Fixed:
        // Three rows are of this kind, so what is neither All Clips nor Today is Pinned. Another
        // fixed row would need a branch of its own, or it would get the pinned clips' actions.
        if (filter == LibraryFilter::all()) {
            clearItem(tr("Clear History (Keep Pinned)…"), QStringLiteral("trash"), false, tr("All Clips"),
                      false);
            clearItem(tr("Delete Everything Including Pinned…"), QStringLiteral("trash.fill"), true,
                      tr("All Clips"), true);
        } else if (filter == LibraryFilter::today()) {
            clearItem(tr("Delete Today’s Clips…"), QStringLiteral("trash"), true, tr("Today"), false);
        } else {
            item(tr("Unpin All"), QStringLiteral("pin.slash"), false, [this] { m_service->unpinAll(); });
            clearItem(tr("Delete All Pinned Clips…"), QStringLiteral("trash"), true, tr("Pinned"), true);
        }
        break;
    case RowKind::Board: {
        // Set by rebuild for rows of the Board kind only, which is what makes reading it valid
        // here. The actions keep this copy, whatever happens to the rows while the menu is open.
        const Pinboard board = *r->board;
        item(tr("Edit…"), QString(), false, [this, board] { editBoard(board); });
        // Passes true for the pinned clips, as Pinned and "Delete Everything" do; the entries for
        // types, apps, devices and the rest pass false.
        clearItem(tr("Delete All Clips in This Board…"), QStringLiteral("trash"), true,
                  DefaultNames::display(board.name), true);
        // The dots announce a question. The setting is read here for the text and again in
        // askDeleteBoard for the action.
        item(SettingsStore::confirmDeleteSingle() ? tr("Delete Board…") : tr("Delete Board"), QString(), true,
             [this, board] { askDeleteBoard(board); });
        break;
    }
    case RowKind::Group:
        clearItem(tr("Delete All %1…").arg(ClipGroups::title(filter.clipGroup())), QStringLiteral("trash"),
                  true, ClipGroups::title(filter.clipGroup()), false);
        break;
    case RowKind::Screenshots:
        clearItem(tr("Delete All Screenshots…"), QStringLiteral("trash"), true, tr("Screenshots"), false);
        break;
    case RowKind::App: {
        const AppEntry app = r->app;
        const QString shown = DefaultNames::display(app.name);
        // An app known only by name gets no such entry, since the action is given the bundle
        // identifier to go by.
        if (!app.bundleID.isEmpty())
            item(tr("Never Save Clips from %1").arg(shown), QStringLiteral("nosign"), false,
                 [app] { ClipActions::ignoreApp(app.bundleID, app.name); });
        clearItem(tr("Delete All Clips from %1…").arg(shown), QStringLiteral("trash"), true, shown, false);
        break;
    }
    case RowKind::Device:
        clearItem(tr("Delete All Clips from %1…").arg(filter.payload()), QStringLiteral("trash"), true,
                  filter.payload(), false);
        break;
    case RowKind::Sensitive:
        clearItem(tr("Delete All Sensitive Clips…"), QStringLiteral("trash"), true, tr("Sensitive"), false);
        break;
    case RowKind::Snippets:
        break;
    }
    return menu;
}

void LibrarySidebar::requestClear(const LibraryFilter &filter, const QString &name, bool includePinned)
{
    m_clear->raise(filter, name, includePinned);
}

// All Clips, Today, Pinned and Snippets keep their rows even when empty, so the view stays. Any
// other view changes to All Clips: clearing Links, for example, may bring its count to 0, and the
// next rebuild then leaves out its row.
void LibrarySidebar::afterClear(const LibraryFilter &filter)
{
    switch (filter.filterCase()) {
    case LibraryFilter::Case::All:
    case LibraryFilter::Case::Today:
    case LibraryFilter::Case::Pinned:
    case LibraryFilter::Case::Snippets:
        return;
    default:
        choose(LibraryFilter::all());
    }
}

void LibrarySidebar::askDeleteBoard(const Pinboard &board)
{
    if (SettingsStore::confirmDeleteSingle())
        m_boardDelete->setBoard(board);
    else
        deleteBoardNow(board);
}

void LibrarySidebar::deleteBoardNow(const Pinboard &board)
{
    // The view moves to All Clips before the board goes, so that neither the sidebar nor a
    // receiver of selectionChosen is left on a deleted board. With another view chosen, or none,
    // the selection is untouched.
    if (m_selection == LibraryFilter::pinboard(boardIdText(board)))
        choose(LibraryFilter::all());
    m_service->deleteBoard(board);
}

// open returns at once and the editor deletes itself on closing, so no result is read here; the
// list is rebuilt when the service signals a new revision.
void LibrarySidebar::showNewBoard()
{
    auto *editor = new PinboardEditor(std::nullopt, this);
    editor->setObjectName(QStringLiteral("newBoardEditor"));
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setWindowModality(Qt::WindowModal);
    editor->open();
}

// Starts from the board as it was when the menu was built, and otherwise runs like the editor for
// a new one.
void LibrarySidebar::editBoard(const Pinboard &board)
{
    auto *editor = new PinboardEditor(board, this);
    editor->setObjectName(QStringLiteral("boardEditor"));
    editor->setAttribute(Qt::WA_DeleteOnClose);
    editor->setWindowModality(Qt::WindowModal);
    editor->open();
}
