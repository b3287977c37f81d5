/*
 * Shows the user's own transforms above the built-in ones on a single scrolling page. reload()
 * fetches the records into m_transforms and builds one model row for each in the same order, so a
 * row number indexes both; the clicks, keys and menu rely on this to find their record.
 * fitHeights() sizes both lists to their content and has to run whenever rows appear, vanish,
 * expand or collapse. Edits open a sheet, and deletions end in removeRecord(), with or without a
 * question first.
 */
#include "transforms/ui/transformsmanagerview.h"

#include "clips/clipservice.h"
#include "model/defaultnames.h"
#include "model/modelcontext.h"
#include "model/settingsstore.h"
#include "style/appfont.h"
#include "style/appfontmodifier.h"
#include "style/symbols.h"
#include "transforms/texttransform.h"
#include "transforms/ui/deleteconfirmation.h"
#include "transforms/ui/sheetform.h"
#include "transforms/ui/usertransformeditor.h"
#include "transforms/ui/usertransformrowdelegate.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QStandardItemModel>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {

// The built-ins' tree, which tells how tall its visible rows are.
class FittedTree : public QTreeWidget
{
public:
    using QTreeWidget::QTreeWidget;

    // Adds up the rows that can be seen: a closed group counts as one row, an open group with five
    // transforms as six. Looking at the direct parent is enough because fillBuiltins() makes just
    // two levels. The iterator wants a non-const tree, hence the cast; nothing is changed through
    // it.
    int contentHeight() const
    {
        int height = 0;
        for (QTreeWidgetItemIterator it(const_cast<FittedTree *>(this)); *it; ++it) {
            const QTreeWidgetItem *item = *it;
            if (!item->parent() || item->parent()->isExpanded())
                height += indexRowSizeHint(indexFromItem(item));
        }
        return height + 2 * frameWidth();
    }
};

} // namespace

TransformsManagerView::TransformsManagerView(ClipService *service, ScriptRunner *runner, QWidget *parent)
    : RecordPage(service, parent)
    , m_runner(runner)
    , m_intro(new QLabel(this))
    , m_userSection(new QGroupBox(tr("Your Transforms"), this))
    , m_list(new QListView(this))
    , m_model(new QStandardItemModel(this))
    , m_new(new QPushButton(this))
    , m_builtinSection(new QGroupBox(this))
    , m_builtins(new FittedTree(this))
{
    setWindowTitle(tr("Transforms"));
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    // The page takes the viewport's width, so only its height can make it scroll in the usual
    // case.
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    auto *page = new QWidget(scroll);
    auto *layout = new QVBoxLayout(page);
    scroll->setWidget(page);
    outer->addWidget(scroll);

    m_intro->setText(tr("Write your own transforms in JavaScript (everywhere) or Python, Node.js, Ruby, PHP, "
                        "Perl, Shell and AppleScript (on this computer). They sync to all your devices and "
                        "appear next to the built-ins."));
    m_intro->setTextFormat(Qt::PlainText);
    m_intro->setWordWrap(true);
    m_intro->setForegroundRole(QPalette::PlaceholderText);
    AppFontModifier::apply(m_intro, TextStyle::Callout);
    layout->addWidget(m_intro);

    // The user's transforms: as many rows as there are, scrolled with the page rather than on their own.
    m_list->setModel(m_model);
    // A view does not own its delegate, so the list is made its parent to have it deleted along
    // with the list.
    m_list->setItemDelegate(new UserTransformRowDelegate(m_list));
    m_list->setSelectionMode(QAbstractItemView::ExtendedSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // fitHeights() gives the list room for all its rows, so bars of its own would have nothing to
    // scroll.
    m_list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->setMouseTracking(true);
    m_list->setAccessibleName(tr("Your Transforms"));
    m_new->setText(tr("New Transform"));
    m_new->setIcon(Symbols::icon(QStringLiteral("plus.circle.fill"), QPalette::ButtonText));
    m_new->setFlat(true);
    auto *userLayout = new QVBoxLayout(m_userSection);
    userLayout->addWidget(m_list);
    userLayout->addWidget(m_new, 0, Qt::AlignLeading);
    layout->addWidget(m_userSection);

    m_builtinSection->setTitle(tr("Built-in (%1)").arg(TextTransform::builtins().size()));
    m_builtins->setHeaderHidden(true);
    m_builtins->setColumnCount(1);
    m_builtins->setSelectionMode(QAbstractItemView::NoSelection);
    // Tab reaches the tree, so groups can be opened from the keyboard, while a click does not take
    // the focus.
    m_builtins->setFocusPolicy(Qt::TabFocus);
    m_builtins->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_builtins->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_builtins->setFrameShape(QFrame::NoFrame);
    // The itemClicked handler below already toggles groups; expansion on double click would toggle
    // them a further time.
    m_builtins->setExpandsOnDoubleClick(false);
    m_builtins->setAccessibleName(m_builtinSection->title());
    auto *builtinLayout = new QVBoxLayout(m_builtinSection);
    builtinLayout->addWidget(m_builtins);
    layout->addWidget(m_builtinSection);
    layout->addStretch(1);
    // The groups start closed. Their height is first fitted by reload() at the end of the
    // constructor, since the expand and collapse signals are not yet connected.
    fillBuiltins();

    connect(m_new, &QPushButton::clicked, this, &TransformsManagerView::createTransform);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        // A plain click opens; Ctrl and Shift only select, for the delete command.
        if (index.isValid() && QGuiApplication::keyboardModifiers() == Qt::NoModifier &&
            index.row() < m_transforms.size())
            openEditor(m_transforms[index.row()]);
    });
    connect(m_list, &QListView::customContextMenuRequested, this, &TransformsManagerView::showMenu);
    // Only groups have children, so a click on a transform does nothing.
    connect(m_builtins, &QTreeWidget::itemClicked, this, [](QTreeWidgetItem *item) {
        if (item->childCount() > 0)
            item->setExpanded(!item->isExpanded());
    });
    // Covers groups opened by keyboard as well as by click; without it the fixed height would cut
    // off the new rows.
    connect(m_builtins, &QTreeWidget::itemExpanded, this, &TransformsManagerView::fitHeights);
    connect(m_builtins, &QTreeWidget::itemCollapsed, this, &TransformsManagerView::fitHeights);
    // Return opens the current row, whereas Delete works from the selection; with several rows
    // selected the two can differ.
    handleRowKeys(
        m_list,
        [this] {
            const QModelIndex current = m_list->currentIndex();
            if (current.isValid() && current.row() < m_transforms.size())
                openEditor(m_transforms[current.row()]);
        },
        [this] { deleteAtOffsets(selectedRows()); });
    followStore();
    reload();
}

TransformsManagerView::~TransformsManagerView() = default;

// Fills the tree once, with one group for each category and its transforms below. The items are
// enabled but neither selectable nor editable.
void TransformsManagerView::fillBuiltins()
{
    const QColor color = palette().color(QPalette::Text);
    const QFont font = AppFont::font(TextStyle::Callout);
    for (const QString &category : TextTransform::categories()) {
        auto *group = new QTreeWidgetItem(m_builtins, {TextTransform::categoryTitle(category)});
        group->setFlags(Qt::ItemIsEnabled);
        for (const TextTransform &transform : TextTransform::inCategory(category)) {
            auto *row = new QTreeWidgetItem(group, {transform.name()});
            row->setIcon(0, Symbols::icon(transform.symbol(), color));
            row->setFont(0, font);
            row->setFlags(Qt::ItemIsEnabled);
        }
    }
}

// Needs m_model already filled, because the heights are summed from its rows. An empty list is
// hidden, so that it leaves no gap above the New Transform button.
void TransformsManagerView::fitHeights()
{
    // Both lists are as tall as their rows, so the page scrolls as one.
    m_builtins->setFixedHeight(static_cast<FittedTree *>(m_builtins)->contentHeight());

    int listHeight = 0;
    for (int row = 0; row < m_model->rowCount(); ++row)
        listHeight += m_list->sizeHintForRow(row);
    m_list->setFixedHeight(listHeight + 2 * m_list->frameWidth());
    m_list->setVisible(m_model->rowCount() > 0);
}

// Rebuilds the rows when the records differ from those shown, and carries the selection and the
// current row over by rowId. If the records 7, 8 and 9 are shown with 7 and 9 selected, and 8 is
// then deleted, rows 0 and 2 were selected before and rows 0 and 1 are afterwards.
void TransformsManagerView::reload()
{
    const QList<UserTransform> transforms = service()->mainContext()->fetchTransforms().value_or(
        QList<UserTransform>());
    // Unchanged records keep their rows, and with them the selection. The first call with nothing
    // stored also ends here, and its fitHeights() hides the list.
    if (transforms == m_transforms && m_model->rowCount() == transforms.size()) {
        fitHeights();
        return;
    }
    // Row numbers refer to the old m_transforms, so they are turned into ids before the list is
    // replaced.
    QSet<qint64> selected;
    for (int row : selectedRows())
        selected.insert(m_transforms[row].rowId);
    // 0 stands for no current row.
    const qint64 current = m_list->currentIndex().isValid()
        ? m_transforms.value(m_list->currentIndex().row()).rowId
        : 0;

    m_transforms = transforms;
    // Clearing the model also drops the view's selection and current index, which is why both were
    // saved above.
    m_model->clear();
    for (const UserTransform &transform : transforms) {
        auto *item = new QStandardItem(DefaultNames::display(transform.name));
        item->setData(ScriptLanguages::title(transform.language()), UserTransformRowDelegate::LanguageRole);
        item->setData(transform.symbol, UserTransformRowDelegate::SymbolRole);
        item->setEditable(false);
        m_model->appendRow(item);
    }
    for (int row = 0; row < transforms.size(); ++row) {
        const QModelIndex index = m_model->index(row, 0);
        // NoUpdate moves the current row without selecting it, and Select below adds to the
        // selection. The view's own setCurrentIndex() would select the row and could drop others.
        if (transforms[row].rowId == current)
            m_list->selectionModel()->setCurrentIndex(index, QItemSelectionModel::NoUpdate);
        if (selected.contains(transforms[row].rowId))
            m_list->selectionModel()->select(index, QItemSelectionModel::Select);
    }
    fitHeights();
}

// Rows without a record in m_transforms are left out, so callers can index it with the result.
QSet<int> TransformsManagerView::selectedRows() const
{
    QSet<int> rows;
    const QModelIndexList indexes = m_list->selectionModel()->selectedIndexes();
    for (const QModelIndex &index : indexes) {
        if (index.row() < m_transforms.size())
            rows.insert(index.row());
    }
    return rows;
}

void TransformsManagerView::openEditor(const UserTransform &transform)
{
    openSheet(new UserTransformEditor(transform, service(), m_runner, this));
}

// std::nullopt in place of a transform opens the editor without an existing record.
void TransformsManagerView::createTransform()
{
    openSheet(new UserTransformEditor(std::nullopt, service(), m_runner, this));
}

// The common end of both ways to delete: the record goes first, then the service is told of the
// change.
void TransformsManagerView::removeRecord(const UserTransform &transform)
{
    service()->mainContext()->remove(transform);
    service()->markChanged(true);
}

// When the setting asks for no confirmation, the record is removed at once and m_toDelete stays as
// it was. Otherwise m_toDelete holds the transform while the question is open, and either callback
// empties it. The transform is captured by value, because a reload in the meantime can replace
// m_transforms.
void TransformsManagerView::deleteTransform(const UserTransform &transform)
{
    if (!SettingsStore::confirmDeleteSingle()) {
        removeRecord(transform);
        return;
    }
    m_toDelete = transform;
    setConfirmation(openDeleteConfirmation(
        this, tr("Delete the transform “%1”?").arg(DefaultNames::display(transform.name)),
        tr("Delete Transform"), [this, transform] { confirmDelete(transform); },
        [this] { m_toDelete.reset(); }));
}

void TransformsManagerView::deleteAtOffsets(const QSet<int> &rows)
{
    if (rows.isEmpty())
        return;
    // A QSet has no order, so the lowest row is searched for: the rows 4, 1 and 3 lead to row 1,
    // and that one record goes on to deleteTransform().
    const int first = *std::min_element(rows.begin(), rows.end());
    if (first < 0 || first >= m_transforms.size())
        return;
    deleteTransform(m_transforms[first]);
}

void TransformsManagerView::confirmDelete(const UserTransform &transform)
{
    removeRecord(transform);
    m_toDelete.reset();
}

void TransformsManagerView::showMenu(const QPoint &position)
{
    const QModelIndex index = m_list->indexAt(position);
    if (!index.isValid() || index.row() >= m_transforms.size())
        return;
    // The menu acts on the row under the pointer, whatever is selected. The record is copied
    // because a reload may change the rows before an action runs.
    const UserTransform transform = m_transforms[index.row()];
    popupMenu(m_list, position,
              {{QStringLiteral("pencil"), tr("Edit…"),
                [this, transform] {
                    openEditor(transform);
                }},
               {QStringLiteral("trash"), tr("Delete…"), [this, transform] {
                    deleteTransform(transform);
                }}});
}
