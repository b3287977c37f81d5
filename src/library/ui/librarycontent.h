#pragma once

#include "library/clipfetch.h"
#include "library/groupby.h"
#include "library/libraryfilter.h"
#include "library/librarysources.h"
#include "model/clipitem.h"
#include "model/pinboard.h"
#include "model/userscript.h"
#include "views/cardsize.h"

#include <QMessageBox>
#include <QPointer>
#include <QSet>
#include <QUuid>
#include <QWidget>

#include <optional>

class ClearConfirmation;
class ClipContextMenu;
class ClipGridView;
class ClipListModel;
class ClipService;
class ContentUnavailableView;
class DateRangeButton;
class ItemDetailView;
class DateRangeChip;
class Defaults;
class LibraryStore;
class LoadMoreFooter;
class PagerBar;
class QLabel;
class QLineEdit;
class QMenu;
class QProgressBar;
class QSplitter;
class QStackedWidget;
class QToolButton;
class SnippetsView;

// The Library's main column: the clips of the chosen view from a store of its own, with the search field, the
// date filter, the View and selection menus, the grid or list, the pager or load-more footer, the inspector
// column beside them, and every confirmation of deleting clips. It keeps the selection, the inspected clip,
// the search text and the date range; the view settings are read from the defaults at each use. Main thread.
class LibraryContent : public QWidget
{
    Q_OBJECT
public:
    // Clips per page are used within these bounds (what is stored stays as it is).
    static constexpr qint64 kMaxPageSize = 500;
    static constexpr qint64 kDefaultPageSize = 60;
    static constexpr int kInspectorMinimum = 300, kInspectorIdeal = 360, kInspectorMaximum = 480;

    // sources: the store and clock the list reads (default: the shared ones); service: the shared clip
    // service when null.
    explicit LibraryContent(const LibraryFilter &filter, QWidget *parent = nullptr,
                            const std::optional<LibrarySources> &sources = std::nullopt,
                            ClipService *service = nullptr);
    ~LibraryContent() override;

    LibraryFilter filter() const { return m_filter; }
    void setFilter(const LibraryFilter &filter);
    QString search() const { return m_search; }
    void setSearch(const QString &search);
    std::optional<ClipDateRange> dateRange() const { return m_dateRange; }
    void setDateRange(const std::optional<ClipDateRange> &range);

    QSet<QUuid> selection() const { return m_selection; }
    void setSelection(const QSet<QUuid> &selection);
    std::optional<QUuid> inspectedID() const { return m_inspectedID; }
    bool isInspectorShown() const { return m_showInspector; }
    std::optional<ClipItem> inspectedItem() const;

    // Derived at each use.
    QString viewTitle() const;
    QString windowTitleText() const;
    bool isSnippetsView() const;
    GroupBy grouping() const;
    CardSize cardSize() const;
    bool listMode() const;
    qint64 pageSize() const;
    static qint64 clampedPageSize(const Defaults *defaults);
    QList<ClipItem> displayedOrder() const;
    QList<Pinboard> boards() const { return m_boards; }
    QList<UserScript> scripts() const { return m_scripts; }

    // Clicks, the inspector and deleting.
    void clickClip(const ClipItem &clip, Qt::KeyboardModifiers modifiers);
    // The keyboard made this clip the current one: the inspector, when shown, follows it; with Shift the
    // selection reaches from the anchor to it, else the selection empties.
    void moveToClip(const ClipItem &clip, Qt::KeyboardModifiers modifiers);
    // Edit › Copy: the inspected clip, else the one selected clip.
    Q_INVOKABLE void copy();
    void inspect(const ClipItem &clip);
    void closeInspector();
    void toggleInspector();
    Q_INVOKABLE void deleteCommand();
    void requestDelete(const ClipItem &clip);
    void deleteClip(const ClipItem &clip);
    std::optional<QUuid> neighbourClipID(const ClipItem &clip) const;
    void performSelectionDelete();
    void showTransformPicker(const ClipItem &clip);
    // The clip's context menu as the grid shows it (owned by the content).
    ClipContextMenu *contextMenuFor(const ClipItem &clip);

    // The selection's actions.
    void selectAll();
    void copyAllCombined();
    void merge(const QString &separator);
    void pasteOneByOne();
    void requestSelectionDelete();
    void clearSelection();
    // The View menu's "Delete All in …".
    void deleteAllInView();
    // "libPageSize" or "libPagingMode" changed.
    void applyPagingChange();

    // What is shown.
    LibraryStore *store() const { return m_store; }
    ClipListModel *model() const { return m_model; }
    ClipGridView *grid() const { return m_grid; }
    QLineEdit *searchField() const { return m_searchField; }
    DateRangeButton *dateButton() const { return m_dateButton; }
    DateRangeChip *dateChip() const { return m_dateChip; }
    // Over the clips of a search that ran out of time: that they may not be all.
    QLabel *cutShortNote() const { return m_cutShortNote; }
    QToolButton *viewMenuButton() const { return m_viewButton; }
    QToolButton *selectionMenuButton() const { return m_selectionButton; }
    QMenu *viewMenu() const { return m_viewMenu; }
    QMenu *selectionMenu() const { return m_selectionMenu; }
    void fillViewMenu();
    void fillSelectionMenu();
    PagerBar *pager() const { return m_pager; }
    LoadMoreFooter *loadMoreFooter() const { return m_footer; }
    SnippetsView *snippetsView() const { return m_snippets; }
    QStackedWidget *body() const { return m_body; }
    // The placeholder's title while the list is empty ("Searching…", "No Results for …", "Nothing here
    // yet"); empty while clips are listed.
    QString placeholderTitle() const;
    QString placeholderDescription() const;
    QStackedWidget *inspectorColumn() const { return m_inspector; }
    ItemDetailView *detailView() const;
    QMessageBox *selectionConfirmation() const { return m_selectionConfirmation; }
    QMessageBox *clipConfirmation() const { return m_clipConfirmation; }
    ClearConfirmation *clearConfirmation() const { return m_clear; }
    // Shown while clips are being deleted, with how far the deletion has got.
    QWidget *deletionProgress() const { return m_deleting; }
    QProgressBar *deletionBar() const { return m_deletingBar; }
    QLabel *deletionLabel() const { return m_deletingLabel; }

Q_SIGNALS:
    void titleChanged(const QString &title);

private:
    void buildStore();
    void bindStore();
    void reloadQueries();
    void refresh();
    void refreshToolbar();
    void refreshBody();
    void refreshInspector();
    void refreshTitle();
    void refreshDeletion(qint64 deleted, qint64 asked);
    void applyViewSettings();
    void onDefaultsChanged(const QString &key);
    bool historyLocked() const;
    void setInspected(const std::optional<QUuid> &id, bool show);
    // The clips of the displayed order from the anchor to this one, both included; just this one when the
    // anchor is not listed. Without an anchor yet, the inspected clip (else this one) becomes it.
    QSet<QUuid> rangeTo(const ClipItem &clip);
    void showContextMenu(const ClipItem &clip, const QPoint &globalPos);
    QList<ClipItem> selectedInDateOrder() const;
    Defaults *defaults() const;

    LibrarySources m_sources;
    ClipService *m_service;
    LibraryFilter m_filter;
    QString m_search;
    std::optional<ClipDateRange> m_dateRange;
    QSet<QUuid> m_selection;
    std::optional<QUuid> m_inspectedID;
    // Where a Shift-click or Shift-arrow selection starts: the clip last clicked or moved to without Shift.
    std::optional<QUuid> m_anchor;
    bool m_showInspector = false;
    qint64 m_storePageSize = 0;

    QList<Pinboard> m_boards;
    QList<UserScript> m_scripts;

    LibraryStore *m_store = nullptr;
    ClipListModel *m_model = nullptr;
    QSplitter *m_splitter;
    QWidget *m_column;
    QLineEdit *m_searchField;
    DateRangeButton *m_dateButton;
    DateRangeChip *m_dateChip;
    QLabel *m_cutShortNote;
    QToolButton *m_viewButton;
    QMenu *m_viewMenu;
    QToolButton *m_selectionButton;
    QMenu *m_selectionMenu;
    QStackedWidget *m_body;
    ClipGridView *m_grid;
    SnippetsView *m_snippets = nullptr;
    ContentUnavailableView *m_empty;
    QWidget *m_searchingPage;
    PagerBar *m_pager;
    LoadMoreFooter *m_footer;
    QStackedWidget *m_inspector;
    ContentUnavailableView *m_noClip;
    QPointer<ItemDetailView> m_detail;
    QPointer<QMessageBox> m_selectionConfirmation;
    QPointer<QMessageBox> m_clipConfirmation;
    ClearConfirmation *m_clear;
    QWidget *m_deleting;
    QLabel *m_deletingLabel;
    QProgressBar *m_deletingBar;
    bool m_queriesPending = false;
};
