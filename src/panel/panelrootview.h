#pragma once

#include "library/clipsection.h"
#include "library/groupby.h"
#include "library/libraryfilter.h"
#include "library/librarysources.h"
#include "model/backgroundstoreread.h"
#include "model/clipitem.h"
#include "model/pinboard.h"
#include "model/userscript.h"

#include <QDialog>
#include <QHash>
#include <QMessageBox>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <utility>

class CaptureStatusLine;
class ClipService;
class ClipboardMonitor;
class Clock;
class Defaults;
class LibraryStats;
class LibraryStore;
class LockManager;
class LockProtected;
class PanelChipStrip;
class PanelClipList;
class PanelControls;
class PanelEmptyState;
class PanelModel;
class PanelPreviewCard;
class PanelSearchField;
class PasteStack;
class QBoxLayout;
class QStackedWidget;
class SettingsStore;
class ToastCenter;
class ToastHost;

// The whole content of the history panel. It owns the panel's own clip list (all clips, 40 at a time,
// growing as the user scrolls), feeds it the model's search text and filter, arranges its clips into
// sections for the card list and keeps the model's listed clips, Tab filters and load-more call current for
// the keyboard. It lays out the header (search field, chips, controls), the cards or the empty state and
// the capture status line by the panel's edge, under the history lock's cover and a rounded frame, with the
// preview of the selected clip, the toast line, the new-board sheet and the "Delete this clip?" question
// over it. An accent change rebuilds all of that; the model and the store stay. Main thread.
class PanelRootView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kCornerRadius = 22;
    static constexpr qint64 kPageSize = 40;
    static constexpr qint64 kSearchFocusDelayMs = 120;

    // The rounded frame's fill: the window colour, slightly translucent (the blur of desktops that have
    // one).
    static QColor frameFill(const QPalette &palette);

    struct Callbacks
    {
        // The flag inverts "plainByDefault" for this one choice.
        std::function<void(const ClipItem &, bool flag)> onActivate;
        std::function<void()> onOpenLibrary;
        std::function<void()> onOpenSettings;
        std::function<void()> onOpenShortcuts;
        // Null: the application quits.
        std::function<void()> onQuit;
    };

    // Every member left null takes the application's shared instance.
    struct Services
    {
        std::optional<LibrarySources> sources;
        ClipService *clips = nullptr;
        LibraryStats *stats = nullptr;
        SettingsStore *settings = nullptr;
        PasteStack *stack = nullptr;
        ClipboardMonitor *monitor = nullptr;
        LockManager *lock = nullptr;
        ToastCenter *toasts = nullptr;
        Defaults *defaults = nullptr;
        Clock *clock = nullptr;
        // The editor of a new board, as a window-modal dialog of parent that saves the board itself.
        std::function<QDialog *(QWidget *parent)> newBoardEditor;
    };

    PanelRootView(PanelModel *model, Callbacks callbacks, Services services, QWidget *parent = nullptr);
    PanelRootView(PanelModel *model, Callbacks callbacks);
    ~PanelRootView() override;

    LibraryStore *store() const { return m_store; }
    // The store has not yet published the result for the search text and filter in force.
    bool resultPending() const;

    GroupBy groupBy() const;
    QList<ClipSection> sections() const { return m_sections; }
    QList<ClipItem> items() const { return m_items; }
    // Each clip id's first index in items().
    QHash<QUuid, int> positions() const;
    QList<Pinboard> boards() const { return m_boards; }
    QList<UserScript> userScripts() const { return m_scripts; }
    QList<LibraryFilter> chipFilters() const;

    // Asks first when "confirmDeleteSingle" is on; otherwise deletes at once.
    void requestDelete(const ClipItem &clip);
    void performDelete(const ClipItem &clip);
    std::optional<ClipItem> deleteTarget() const { return m_deleteTarget; }
    QMessageBox *deleteDialog() const { return m_deleteDialog; }
    QDialog *newBoardSheet() const { return m_newBoardSheet; }
    void openNewBoard();
    void openContextMenu(const ClipItem &clip, const QPoint &globalPos);

    // The parts of the content as built now (an accent change builds them anew).
    QWidget *content() const { return m_content; }
    PanelSearchField *searchField() const { return m_search; }
    PanelChipStrip *chipStrip() const { return m_chips; }
    PanelControls *controls() const { return m_controls; }
    PanelClipList *clipList() const { return m_list; }
    PanelEmptyState *emptyState() const { return m_empty; }
    QStackedWidget *contentArea() const { return m_area; }
    CaptureStatusLine *statusLine() const { return m_status; }
    PanelPreviewCard *previewCard() const { return m_preview; }
    LockProtected *lockCover() const { return m_cover; }
    int contentBuilds() const { return m_builds; }

Q_SIGNALS:
    // The store has published the result for the search text and filter in force, and the model's listed
    // clips follow it.
    void resultsReady();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    Defaults *defaults() const;
    LockManager *lock() const;
    void buildContent();
    void layoutForEdge();
    void storeChanged();
    void refreshSections();
    void syncVisible(const QList<ClipItem> &items);
    void readBoardsAndScripts();
    // After a change: on a connection of its own thread when the main one has nothing unsaved, since the
    // main one pays for re-reading what the capture writer just changed.
    void readBoardsAndScriptsSoon();
    void takeBoardsAndScripts(QList<Pinboard> boards, QList<UserScript> scripts);
    void statsChanged();
    void updatePreview();
    void focusSearch();
    void takePendingDelete(const std::optional<ClipItem> &clip);
    void askDelete();

    PanelModel *m_model;
    Callbacks m_callbacks;
    Services m_services;
    LibraryStore *m_store;
    QList<ClipSection> m_sections;
    QList<ClipItem> m_items;
    QList<QUuid> m_listedIDs;
    QList<Pinboard> m_boards;
    QList<UserScript> m_scripts;
    // One started before the latest synchronous read is dropped.
    using BoardsAndScripts = std::pair<QList<Pinboard>, QList<UserScript>>;
    BackgroundStoreRead<BoardsAndScripts> m_read;
    std::optional<ClipItem> m_deleteTarget;
    QPointer<QMessageBox> m_deleteDialog;
    QPointer<QDialog> m_newBoardSheet;
    int m_builds = 0;
    bool m_appeared = false;
    // Boards or scripts changed while the panel was hidden: read once it shows.
    bool m_boardsMissed = false;

    QWidget *m_content = nullptr;
    QWidget *m_body = nullptr;
    QWidget *m_header = nullptr;
    LockProtected *m_cover = nullptr;
    PanelSearchField *m_search = nullptr;
    PanelChipStrip *m_chips = nullptr;
    PanelControls *m_controls = nullptr;
    QStackedWidget *m_area = nullptr;
    PanelClipList *m_list = nullptr;
    PanelEmptyState *m_empty = nullptr;
    CaptureStatusLine *m_status = nullptr;
    PanelPreviewCard *m_preview = nullptr;
    ToastHost *m_toast = nullptr;
};
