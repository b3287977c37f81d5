#pragma once

#include "capture/hotkeycombo.h"
#include "model/backgroundstoreread.h"
#include "model/clipitem.h"

#include <QHash>
#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>
#include <memory>
#include <optional>

class ClipService;
class ClipboardMonitor;
class Defaults;
class HotKeySettings;
class ModelContext;
class ModelStore;
class PasteStack;
class QAction;
class QMenu;
class QTimer;
class ShellLock;

// The application's tray icon and its menu. The icon tells whether capturing is paused or the Clip Queue is
// on; the menu is built afresh each time it opens and kept up to date while it is closed (some tray hosts
// read it before they show it): recent and pinned clips (choosing one pastes it), the capture state, the
// Clip Queue, the lock, the windows, updates and Quit. A left click opens the menu too. Main thread.
//
// Keeping it up to date is on every capture's road, so a burst of changes is answered once, shortly after
// the last, and only the clip items that changed are touched when nothing else did. That refresh reads its
// clips on a connection of its own thread, since the main connection pays for re-reading what the writer
// just changed; opening the menu still reads everything at once on the main thread.
class StatusMenuController : public QObject
{
    Q_OBJECT
public:
    static constexpr int kRecentCount = 9;
    static constexpr int kPinnedCount = 25;
    static constexpr int kTitleLength = 52;

    enum class IconState { Mark, Paused, Queue };
    Q_ENUM(IconState)

    struct Services
    {
        // Null members take the shared ones.
        ClipService *clips = nullptr;
        ClipboardMonitor *monitor = nullptr;
        PasteStack *stack = nullptr;
        HotKeySettings *hotKeys = nullptr;
        Defaults *defaults = nullptr;
        // The icon of an application by its id (a null image when none).
        std::function<QImage(const QString &bundleId)> appIcon;
    };
    struct Actions
    {
        std::function<void()> showPanel;
        std::function<void(const ClipItem &)> chooseClip;
        std::function<void()> openLibrary;
        std::function<void()> openSettings;
        std::function<void()> checkForUpdates;
        std::function<void()> quit;
    };

    explicit StatusMenuController(QObject *parent = nullptr);
    ~StatusMenuController() override;

    void setServices(Services services);
    void setActions(Actions actions) { m_actions = std::move(actions); }

    // Creates the tray icon, its menu and the icon subscriptions; its visibility follows "showMenuBar".
    void install();
    bool isInstalled() const { return m_tray != nullptr; }
    // Shown and the desktop has a tray: no tray counts as hidden.
    bool isStatusItemVisible() const;
    void setStatusItemVisible(bool visible);

    void refreshIcon();
    IconState iconState() const;
    QIcon currentIcon() const { return m_icon; }
    QSystemTrayIcon *trayIcon() const { return m_tray; }

    QMenu *menu() const { return m_menu; }
    // Every item made anew.
    void rebuildMenu();
    // What the menu shows read again; the items brought up to date, in place where only clips changed.
    void refreshMenu();
    // The time a change waits for the next one before the closed menu is brought up to date.
    static constexpr int kRefreshDelayMs = 80;
    // The menu rebuilt at once and shown at the pointer.
    void popUpMenu();
    QAction *clipMenuItem(const ClipItem &clip, QObject *parent);

    // Actions of the menu.
    void togglePause();
    void unlock();
    void pasteEntry(const QUuid &id);

    // The key that chooses an item while the menu is open; empty for none.
    static QKeySequence menuKey(const QAction *action);
    // The tray picture of the mark: the icon theme's symbolic mark, which a tray that loads icons by name
    // draws in its panel's colour, and pixmaps of it in the given colour for the others.
    static QIcon markIcon(const QColor &color);

Q_SIGNALS:
    void menuRebuilt();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // What the menu shows, as read for one build: two equal ones make the same items.
    struct ClipEntry
    {
        QUuid id;
        QString text;
        QString bundleId;
        QString kindRaw;
        friend bool operator==(const ClipEntry &, const ClipEntry &) = default;
    };
    struct Content
    {
        bool clipsShown = false;
        QString authenticationName;
        QList<ClipEntry> recent;
        QList<ClipEntry> pinned;
        bool paused = false;
        bool queueActive = false;
        qsizetype queued = 0;
        bool lockNowShown = false;
        std::optional<HotKeyCombo> panelKey;
        std::optional<HotKeyCombo> libraryKey;
        std::optional<HotKeyCombo> settingsKey;
        QRgb accent = 0;
        friend bool operator==(const Content &, const Content &) = default;
        // The same items, only other clips in them.
        bool sameShape(const Content &other) const;
    };
    struct ClipLists
    {
        QList<ClipEntry> recent;
        QList<ClipEntry> pinned;
    };
    Content readContent() const;
    // All of the content but its clip lists.
    Content readState() const;
    static ClipLists readClipLists(ModelContext *context);
    static QList<ClipEntry> readClips(ModelContext *context, const QString &where, int limit);
    static ClipEntry entryFor(const ClipItem &clip);
    void refreshInBackground();
    void applyContent(Content content);
    QIcon clipIcon(const ClipEntry &entry);
    void buildMenu(const Content &content);
    void fillClipItem(QAction *action, const ClipEntry &entry);
    QAction *newClipItem(const ClipEntry &entry, QObject *parent);

    void scheduleRebuild();
    void connectInputs();
    ClipService *clips() const;
    ClipboardMonitor *monitor() const;
    PasteStack *stack() const;
    HotKeySettings *hotKeys() const;
    Defaults *defaults() const;

    Services m_services;
    Actions m_actions;
    QPointer<QSystemTrayIcon> m_tray;
    QMenu *m_menu = nullptr;
    QIcon m_icon;
    QTimer *m_refreshTimer = nullptr;
    std::optional<Content> m_content;
    QList<QAction *> m_recentItems;
    QList<QAction *> m_pinnedItems;
    // Icons by application id or kind for the current accent colour: made once, not on every build.
    QHash<QString, QIcon> m_icons;
    QRgb m_iconsAccent = 0;
    bool m_inputsConnected = false;
    // A read is applied only when no build or later read started after it.
    BackgroundStoreRead<ClipLists> m_read;
};
