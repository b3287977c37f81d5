#pragma once

#include "model/snippet.h"
#include "transforms/snippets.h"

#include "transforms/ui/recordpage.h"

#include <optional>

class ClipService;
class ContentUnavailableView;
class QListView;
class QStackedWidget;
class QToolButton;
class SnippetListModel;
class SnippetRowDelegate;

// The snippets page of the Library: every stored snippet, narrowed by the Library's search text, where
// snippets are made, edited, deleted and used. Using one copies its expanded text: at once when it asks for
// no field, through the fill-in sheet when it does. The list re-reads the store when it changes. Main
// thread.
class SnippetsView : public RecordPage
{
    Q_OBJECT
public:
    // service null: the shared clip service.
    explicit SnippetsView(const QString &search = QString(), ClipService *service = nullptr,
                          QWidget *parent = nullptr);
    ~SnippetsView() override;

    QString search() const;
    // The Library calls it with its search text on every change.
    void setSearch(const QString &search);
    // What the built-in values read; tests fix the clock and the clipboard.
    void setSnippetContext(const SnippetContext &context) { m_context = context; }

    // The snippets shown, in store order.
    QList<Snippet> filteredSnippets() const;

    void useSnippet(const Snippet &snippet);
    void requestDeleteSnippet(const Snippet &snippet);
    void deleteSnippet(const Snippet &snippet);
    void editSnippet(const Snippet &snippet);
    void createSnippet();

    QListView *list() const { return m_list; }
    SnippetListModel *model() const { return m_model; }
    SnippetRowDelegate *delegate() const { return m_delegate; }
    ContentUnavailableView *emptyState() const { return m_empty; }
    bool showsEmptyState() const;
    QToolButton *newButton() const { return m_new; }
    std::optional<Snippet> toDelete() const { return m_toDelete; }

    void reload() override;

private:
    void showMenu(const QPoint &position);
    std::optional<Snippet> currentSnippet() const;

    SnippetContext m_context;
    SnippetListModel *m_model;
    SnippetRowDelegate *m_delegate;
    QStackedWidget *m_pages;
    ContentUnavailableView *m_empty;
    QListView *m_list;
    QToolButton *m_new;
    std::optional<Snippet> m_toDelete;
};
