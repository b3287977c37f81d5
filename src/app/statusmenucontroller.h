#pragma once

#include "model/clipitem.h"

#include <QIcon>
#include <QObject>
#include <QPointer>
#include <QSystemTrayIcon>

#include <functional>

class ClipService;
class ClipboardMonitor;
class Defaults;
class HotKeySettings;
class PasteStack;
class QAction;
class QMenu;
class ShellLock;

// The application's tray icon and its menu. The icon tells whether capturing is paused or the Clip Queue is
// on; the menu is built afresh each time it opens and whenever what it shows changes (some tray hosts read
// it before they show it): recent and pinned clips (choosing one pastes it), the capture state, the Clip
// Queue, the lock, the windows, updates and Quit. A left click opens the menu too. Main thread.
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
    void rebuildMenu();
    // The menu rebuilt at once and shown at the pointer.
    void popUpMenu();
    QAction *clipMenuItem(const ClipItem &clip, QObject *parent);
    QList<ClipItem> fetchPinnedClips() const;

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
    bool m_rebuildQueued = false;
    bool m_inputsConnected = false;
};
