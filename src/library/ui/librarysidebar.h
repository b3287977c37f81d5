#pragma once

#include "library/appentry.h"
#include "library/libraryfilter.h"
#include "model/clipkind.h"
#include "model/pinboard.h"

#include <QPointer>
#include <QToolButton>
#include <QWidget>

#include <optional>

class BoardDeleteConfirmation;
class ClearConfirmation;
class ClipService;
class LibraryStats;
class QMenu;
class QStandardItem;
class QStandardItemModel;
class QTreeView;

// The Library's list of views: all clips, today, pinned, snippets, each board, each type, screenshots, the
// apps used last, the devices and the sensitive clips, each with its number of clips. Choosing a row
// changes the Library's view. Boards are created and edited here, and the row menus clear a view, unpin
// everything, ignore an app or delete a board. Main thread.
class LibrarySidebar : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kMaxApps = 20;

    enum class RowKind { Fixed, Snippets, Board, Group, Screenshots, App, Device, Sensitive };
    struct Row
    {
        RowKind kind = RowKind::Fixed;
        LibraryFilter filter;
        QString text;
        QString symbol;
        qint64 count = 0;
        std::optional<Pinboard> board;
        AppEntry app;
    };

    // stats, service: the shared ones when null.
    explicit LibrarySidebar(const std::optional<LibraryFilter> &selection, QWidget *parent = nullptr,
                            LibraryStats *stats = nullptr, ClipService *service = nullptr);
    ~LibrarySidebar() override;

    std::optional<LibraryFilter> selection() const { return m_selection; }
    // From the screen: marks the row, reports nothing.
    void setSelection(const std::optional<LibraryFilter> &selection);

    // What the list shows now: the section headers and the rows, in order.
    QStringList headers() const;
    QList<Row> rows() const { return m_rows; }
    std::optional<Row> row(const LibraryFilter &filter) const;
    QTreeView *list() const { return m_list; }
    QToolButton *newBoardButton() const { return m_newBoard; }

    // The row menus; null for a row without one.
    QMenu *menuFor(const LibraryFilter &filter, QWidget *parent);
    static QString deviceSymbol(const QString &name);

    void requestClear(const LibraryFilter &filter, const QString &name, bool includePinned);
    void afterClear(const LibraryFilter &filter);
    void askDeleteBoard(const Pinboard &board);
    void deleteBoardNow(const Pinboard &board);
    void showNewBoard();
    void editBoard(const Pinboard &board);

    ClearConfirmation *clearConfirmation() const { return m_clear; }
    BoardDeleteConfirmation *boardConfirmation() const { return m_boardDelete; }

    void rebuild();

Q_SIGNALS:
    // The user chose a row, or a clear or a board deletion moved the view.
    void selectionChosen(const std::optional<LibraryFilter> &selection);

protected:
    void changeEvent(QEvent *event) override;

private:
    void choose(const LibraryFilter &filter);
    void markSelection();
    void scheduleRebuild();
    QStandardItem *addRow(QStandardItem *parent, const Row &row, const QIcon &icon);

    QPointer<LibraryStats> m_stats;
    ClipService *m_service;
    std::optional<LibraryFilter> m_selection;
    QTreeView *m_list;
    QStandardItemModel *m_model;
    QPointer<QToolButton> m_newBoard;
    QList<Row> m_rows;
    QStringList m_headers;
    ClearConfirmation *m_clear;
    BoardDeleteConfirmation *m_boardDelete;
    bool m_rebuildPending = false;
    bool m_marking = false;
};
