/*
 * Lists the stored snippets and carries out what the user asks of them: use, edit, delete and
 * create. Data enters through reload(), which fetches the records into the list model; the model
 * applies the search text, and row actions take Snippet values back out of it. Using a snippet
 * ends in copySnippetText(), reached at once, after a clipboard read, or through the fill-in sheet
 * when the body has fields. Deleting either acts straight away or first parks the snippet in
 * m_toDelete while a question is open.
 */
#include "transforms/ui/snippetsview.h"

#include "clips/clipservice.h"
#include "model/defaultnames.h"
#include "model/modelcontext.h"
#include "model/settingsstore.h"
#include "style/symbols.h"
#include "transforms/ui/clipboardtext.h"
#include "transforms/ui/contentunavailableview.h"
#include "transforms/ui/deleteconfirmation.h"
#include "transforms/ui/snippeteditor.h"
#include "transforms/ui/snippetlistmodel.h"
#include "transforms/ui/snippetrowdelegate.h"
#include "transforms/ui/snippetusesheet.h"

#include <QHBoxLayout>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

SnippetsView::SnippetsView(const QString &search, ClipService *service, QWidget *parent)
    : RecordPage(service, parent)
    , m_model(new SnippetListModel(this))
    , m_delegate(new SnippetRowDelegate(this))
    , m_pages(new QStackedWidget(this))
    , m_empty(new ContentUnavailableView(
          QStringLiteral("text.badge.plus"), tr("No snippets yet"),
          tr("Snippets are reusable text, like email replies, addresses or code. Add placeholders like "
             "{{name}} and Snipvale asks for them each time you use the snippet."),
          this))
    , m_list(new QListView(this))
    , m_new(new QToolButton(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);

    auto *bar = new QHBoxLayout;
    bar->setContentsMargins(8, 6, 8, 6);
    bar->addStretch(1);
    m_new->setText(tr("New Snippet"));
    m_new->setIcon(Symbols::icon(QStringLiteral("plus"), QPalette::ButtonText));
    m_new->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    m_new->setAutoRaise(true);
    bar->addWidget(m_new);
    layout->addLayout(bar);

    m_list->setModel(m_model);
    m_list->setItemDelegate(m_delegate);
    // The view measures one row and takes its height for all, which holds because the delegate
    // makes every row equally tall.
    m_list->setUniformItemSizes(true);
    m_list->setSelectionMode(QAbstractItemView::SingleSelection);
    m_list->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The scroll bar then counts pixels, the unit in which reload() saves and restores the
    // position.
    m_list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    // Without tracking, the view hears of mouse moves only while a button is held down.
    m_list->setMouseTracking(true);
    m_list->setContextMenuPolicy(Qt::CustomContextMenu);
    m_list->setFrameShape(QFrame::NoFrame);
    m_list->setAccessibleName(tr("Snippets"));
    m_pages->addWidget(m_empty);
    m_pages->addWidget(m_list);
    layout->addWidget(m_pages, 1);

    m_empty->addAction(tr("New Snippet"));
    connect(m_empty->actionButton(), &QPushButton::clicked, this, &SnippetsView::createSnippet);
    connect(m_new, &QToolButton::clicked, this, &SnippetsView::createSnippet);
    connect(m_list, &QListView::clicked, this, [this](const QModelIndex &index) {
        if (index.isValid())
            useSnippet(m_model->snippetAt(index.row()));
    });
    connect(m_list, &QListView::customContextMenuRequested, this, &SnippetsView::showMenu);
    // The keyboard reaches what a click and the menu do: Return uses, Delete asks to delete.
    handleRowKeys(
        m_list,
        [this] {
            if (const auto snippet = currentSnippet())
                useSnippet(*snippet);
        },
        [this] {
            if (const auto snippet = currentSnippet())
                requestDeleteSnippet(*snippet);
        });
    followStore();

    // The search text goes in before the first load, so the rows are narrowed from the start.
    m_model->setSearch(search);
    reload();
}

SnippetsView::~SnippetsView() = default;

QString SnippetsView::search() const
{
    return m_model->search();
}

void SnippetsView::setSearch(const QString &search)
{
    m_model->setSearch(search);
}

// Reads the rows back out of the model, so the search filter is already applied.
QList<Snippet> SnippetsView::filteredSnippets() const
{
    QList<Snippet> shown;
    for (int row = 0; row < m_model->rowCount(); ++row)
        shown << m_model->snippetAt(row);
    return shown;
}

// A search without matches is not the empty state: reload() picks the page by storedCount(), not
// by the rows left after filtering.
bool SnippetsView::showsEmptyState() const
{
    return m_pages->currentWidget() == m_empty;
}

// Refills the model, then puts the current row and the scroll position back. The current snippet
// is followed by its rowId because row numbers shift: if it stood at row 3 and the record at row 1
// is gone, rowOf() finds it at row 2. When rowOf() gives a negative row, no row is made current
// here.
void SnippetsView::reload()
{
    // Both are read before the model changes; afterwards the index could be invalid or point at
    // another snippet.
    const std::optional<Snippet> current = currentSnippet();
    const int scroll = m_list->verticalScrollBar()->value();
    // A fetch that yields no value counts as an empty list.
    m_model->setSnippets(service()->mainContext()->fetchSnippets().value_or(QList<Snippet>()));
    m_pages->setCurrentWidget(m_model->storedCount() == 0 ? static_cast<QWidget *>(m_empty) : m_list);
    if (current) {
        const int row = m_model->rowOf(current->rowId);
        // Setting the current index can also scroll the list, so it is left alone when the row is
        // already right.
        if (row >= 0 && m_list->currentIndex().row() != row)
            m_list->setCurrentIndex(m_model->index(row));
    }
    // A list that was laid out anew keeps its place.
    if (m_list->verticalScrollBar()->value() != scroll) {
        // Item views lay out lazily, and setValue() clamps to the scroll bar's range. With a stale
        // range of 0 to 0, a saved position of 240 would end up as 0, so the layout is forced
        // first.
        m_list->doItemsLayout();
        m_list->verticalScrollBar()->setValue(scroll);
    }
}

// Empty when no row is current. The result holds its own copy, so it stays usable after the model
// is refilled.
std::optional<Snippet> SnippetsView::currentSnippet() const
{
    const QModelIndex index = m_list->currentIndex();
    if (!index.isValid())
        return std::nullopt;
    return m_model->snippetAt(index.row());
}

void SnippetsView::createSnippet()
{
    openSheet(new SnippetEditor(std::nullopt, service(), this));
}

void SnippetsView::editSnippet(const Snippet &snippet)
{
    openSheet(new SnippetEditor(snippet, service(), this));
}

// Takes one of three ways: fields open the sheet, as a body with {{name}} does; a body that needs
// no clipboard read is copied at once; otherwise the copy waits for the clipboard text.
void SnippetsView::useSnippet(const Snippet &snippet)
{
    if (!snippetFields(snippet.body).isEmpty()) {
        openSheet(new SnippetUseSheet(snippet, service(), this, m_context));
        return;
    }
    // A clipboard already present in m_context wins over the real one, even when its text is
    // empty.
    if (m_context.clipboard || !ClipboardText::isUsedBy(snippet.body)) {
        copySnippetText(service(), snippet, expandSnippet(snippet.body, {}, m_context));
        return;
    }
    // The text arrives in a callback, so the snippet is captured by value; the caller's reference
    // may be gone by then.
    ClipboardText::read(this, [this, snippet](const QString &text) {
        // The text goes into a copy of the context. Stored in m_context it would count as fixed,
        // and later uses would no longer read the clipboard.
        SnippetContext context = m_context;
        context.clipboard = text;
        copySnippetText(service(), snippet, expandSnippet(snippet.body, {}, context));
    });
}

// The setting decides whether to ask. Without a question the record is removed here and m_toDelete
// is not touched; with one, m_toDelete holds the snippet until either callback empties it.
void SnippetsView::requestDeleteSnippet(const Snippet &snippet)
{
    if (!SettingsStore::confirmDeleteSingle()) {
        service()->mainContext()->remove(snippet);
        service()->markChanged(true);
        return;
    }
    m_toDelete = snippet;
    setConfirmation(openDeleteConfirmation(
        this, tr("Delete the snippet “%1”?").arg(DefaultNames::display(snippet.name)), tr("Delete Snippet"),
        [this, snippet] { deleteSnippet(snippet); }, [this] { m_toDelete.reset(); }));
}

// Removes without asking, so callers that want the question go through requestDeleteSnippet().
void SnippetsView::deleteSnippet(const Snippet &snippet)
{
    service()->mainContext()->remove(snippet);
    service()->markChanged(true);
    m_toDelete.reset();
}

void SnippetsView::showMenu(const QPoint &position)
{
    const QModelIndex index = m_list->indexAt(position);
    if (!index.isValid())
        return;
    // The actions run after the menu is up, when a reload may have moved the rows, so they hold
    // the snippet itself and not its row.
    const Snippet snippet = m_model->snippetAt(index.row());
    popupMenu(m_list, position,
              {{QStringLiteral("doc.on.doc"), tr("Use"),
                [this, snippet] {
                    useSnippet(snippet);
                }},
               {QStringLiteral("pencil"), tr("Edit…"),
                [this, snippet] {
                    editSnippet(snippet);
                }},
               {QStringLiteral("trash"), tr("Delete…"), [this, snippet] {
                    requestDeleteSnippet(snippet);
                }}});
}
