#pragma once

#include "library/libraryfilter.h"
#include "panel/clippanel.h"
#include "panel/panelframes.h"
#include "panel/panelrootview.h"
#include "panel/shellpanel.h"

#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class Clock;
class Defaults;
class LockManager;
class MotionPreference;
class PanelAnimator;
class PanelModel;
class PanelScreens;
class PanelWindowSystem;
class QKeyEvent;

// The one owner of the history panel. It makes the panel at its first showing and keeps it; at every
// showing it picks screen, edge and frames and slides the panel in, and it slides it out again (or orders
// it out at once) when the user picks a clip, presses Escape or the hot key, or the panel loses the
// keyboard, except to a menu, a sheet of its own or the password prompt. A generation counter keeps a slide
// that has been overtaken from ordering out a panel shown again meanwhile. While the panel is shown every
// key press in it goes through handlePanelKey first. Main thread.
class PanelController : public QObject, public ShellPanel
{
    Q_OBJECT
public:
    static constexpr int kShowMs = 220;
    static constexpr int kShowReducedMs = 120;
    static constexpr int kHideMs = 160;
    static constexpr int kHideReducedMs = 100;
    static constexpr qint64 kRelockDelayMs = 500;
    // Losing the keyboard this soon after a password prompt ended is the prompt's doing, not the user's.
    static constexpr qint64 kAfterAuthQuietMs = 800;
    static constexpr qint64 kChooseDelayMs = 150;
    // How long after the application's start the panel is made ready for its first showing.
    static constexpr qint64 kPrepareDelayMs = 1000;

    // Every member left null (or empty) takes the application's own.
    struct Options
    {
        Defaults *defaults = nullptr;
        Clock *clock = nullptr;
        LockManager *lock = nullptr;
        MotionPreference *motion = nullptr;
        PanelScreens *screens = nullptr;
        PanelWindowSystem *windowSystem = nullptr;
        PanelAnimator *animator = nullptr;
        // The language's writing direction; none: the application's.
        std::optional<bool> rightToLeft;
        // The shell's windows and its lock, which the application wires; empty: the panel only closes.
        std::function<void()> showLibrary;
        // A settings page's raw value, or none for the page last shown.
        std::function<void(const std::optional<QString> &page)> showSettings;
        std::function<void()> relockIfIdle;
        PanelRootView::Services root;
    };

    explicit PanelController(QObject *parent = nullptr);
    explicit PanelController(Options options, QObject *parent = nullptr);
    ~PanelController() override;

    // Created on first use on the application's services.
    static PanelController *shared();
    // Tests install one of their own; nullptr goes back to the one made on first use.
    static void setShared(PanelController *controller);

    PanelModel *model() const { return m_model; }
    // None until the first showing or until the panel was made ready.
    ClipPanel *panel() const { return m_panel; }
    PanelRootView *rootView() const { return m_root; }
    int generation() const { return m_generation; }
    int menuTracking() const { return m_menuTracking; }

    // Once the application has been idle for a moment after its start, makes what the first showing needs
    // without showing anything: the window and its content, the store's first page, and what the first frame
    // draws (laid out at the frame it would show at, fonts, symbols, card pictures), one step per turn of
    // the event loop. A panel shown meanwhile is made then as before, and this does no more.
    void prepareWhenIdle();
    // The panel has been made ready, or shown.
    bool isPrepared() const { return m_prepared; }

    // No filter: shows the panel, or does nothing while it is visible. A filter: shows the panel on it, or
    // switches a visible panel to it where it stands.
    void showPanel(const std::optional<LibraryFilter> &filter = std::nullopt);
    void hidePanel(bool animated);

    PanelEdge currentEdge() const;
    PanelScreen targetScreen() const;
    PanelFrames panelFrames(PanelEdge edge, const PanelScreen &screen) const;

    // Swallow (true) or let the key go on to the search field (false).
    bool handlePanelKey(QKeyEvent *event);
    // Writes the clip back, reports the paste and presses Ctrl+V in the window the user was in (asking for
    // the password first for a sensitive clip). Does not touch the panel.
    void chooseClip(const ClipItem &clip, bool plainText);
    // The panel's own pick: hides it at once, then chooses; flag inverts "plainByDefault" for this one.
    void activateClip(const ClipItem &clip, bool flag);
    void deleteSelected();
    // A key choice made before the store published the result for the typed text waits for it.
    bool hasPendingChoice() const { return m_pendingChoice.has_value(); }

    // ShellPanel
    bool isVisible() const override;
    void show() override { showPanel(); }
    void hide(bool animated) override { hidePanel(animated); }
    void chooseClipAfterDelay(const ClipItem &clip) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // A Return or Ctrl+number waiting for the search result: index -1 is the selected (else first) clip.
    struct PendingChoice
    {
        int index = -1;
        bool plain = false;
    };

    ClipPanel *makePanel();
    void prepareStep(int step);
    Defaults *defaults() const;
    Clock *clock() const;
    LockManager *lock() const;
    PanelWindowSystem *windowSystem() const;
    PanelAnimator *animator() const;
    bool reduceMotion() const;
    bool rightToLeft() const;
    bool boolSetting(const QString &key, bool fallback) const;
    void installKeyMonitor();
    void removeKeyMonitor();
    void panelDidResignKey();
    void closeIfBlurred();
    bool authenticationQuiet() const;
    void menuDidEndTracking();
    bool isSheetOfPanel(const QWidget *dialog) const;
    void sheetDidEnd();
    void authenticatingChanged();
    void choose(const PendingChoice &choice);
    void resultsReady();
    bool handleCommandKey(QKeyEvent *event, bool historyLocked);
    void openLibrary();
    void openSettings(const std::optional<QString> &page);

    Options m_options;
    PanelModel *m_model;
    QPointer<ClipPanel> m_panel;
    QPointer<PanelRootView> m_root;
    bool m_keyMonitor = false;
    bool m_slidingOut = false;
    bool m_hadKeyboard = false;
    bool m_prepared = false;
    int m_menuTracking = 0;
    int m_generation = 0;
    std::optional<PanelScreen> m_currentScreen;
    std::optional<PendingChoice> m_pendingChoice;
};

// The digit 1 to 9 of a key press, read from the key itself so that Shift does not turn it into a sign
// ("!" for Shift+1); 0 for every other key.
int panelDigitKey(const QKeyEvent &event);
