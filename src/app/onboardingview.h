#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

class Clock;
class ClockTimer;
class Defaults;
class HotKeySettings;
class KeySynth;
class QAbstractButton;
class QCheckBox;
class QLabel;
class QStackedWidget;
class QVBoxLayout;

// The first-run window's content: a welcome band, three pages (the panel's shortcut, where the icon lives,
// the Auto-Paste permission) and a navigation bar. Nothing in it is required; every choice can be changed
// later in the settings. The permission is looked at again every second. Main thread.
class OnboardingView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kPageCount = 3;
    static constexpr qint64 kTrustPollMs = 1000;

    struct Options
    {
        // Null members take the shared ones.
        HotKeySettings *hotKeys = nullptr;
        KeySynth *keySynth = nullptr;
        Clock *clock = nullptr;
        Defaults *defaults = nullptr;
        // Opens the settings on a page (by default the window manager's Settings window).
        std::function<void(const QString &page)> openSettings;
        // Whether the desktop shows tray icons at all.
        std::function<bool()> trayAvailable;
    };

    explicit OnboardingView(std::function<void()> close, QWidget *parent = nullptr);
    OnboardingView(std::function<void()> close, Options options, QWidget *parent = nullptr);
    ~OnboardingView() override;

    int page() const { return m_page; }
    bool isTrusted() const { return m_trusted; }
    void goBack();
    void goNext();
    void finish();

protected:
    void changeEvent(QEvent *event) override;

private:
    QWidget *buildBand();
    QWidget *buildShortcutPage();
    QWidget *buildPlacementPage();
    QWidget *buildAutoPastePage();
    QWidget *buildNavigationBar();
    QWidget *stepHeader(int number, const QString &title);
    QLabel *bodyText(const QString &text);
    QWidget *infoRow(const QString &symbol, const QColor &color, const QString &text,
                     QLabel **label = nullptr);
    QWidget *optionRow(const QString &symbol, const QString &title, const QString &detail);
    QWidget *card(QWidget *content);
    void refreshShortcuts();
    void refreshPlacement();
    void refreshTrust();
    void refreshNavigation();
    void restyle();
    void pollTrust();

    std::function<void()> m_close;
    Options m_options;
    int m_page = 0;
    bool m_trusted = false;
    ClockTimer *m_poll = nullptr;

    QStackedWidget *m_pages = nullptr;
    QWidget *m_keyCaps = nullptr;
    QLabel *m_noShortcut = nullptr;
    QLabel *m_handyShortcuts = nullptr;
    QLabel *m_defaultShortcut = nullptr;
    QCheckBox *m_menuBarToggle = nullptr;
    QWidget *m_trayWarning = nullptr;
    QLabel *m_trustSymbol = nullptr;
    QLabel *m_trustTitle = nullptr;
    QLabel *m_trustDetail = nullptr;
    QAbstractButton *m_allowButton = nullptr;
    QWidget *m_allowInfo = nullptr;
    QAbstractButton *m_back = nullptr;
    QAbstractButton *m_next = nullptr;
    QList<QWidget *> m_dots;
    QList<QWidget *> m_cards;
    QColor m_styledFor;
};

// Asks the desktop for the permission Auto-Paste needs, with its own prompt where it has one. The answer is
// learned by asking for the trust again later.
void requestAccessibilityPermission();
