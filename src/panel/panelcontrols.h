#pragma once

#include <QWidget>

#include <functional>

class ClipboardMonitor;
class Defaults;
class PasteStack;
class QLabel;
class QMenu;
class QToolButton;

// The end of the panel's header: the Clip Queue badge while the queue is on, a dot that tells whether
// clipboard monitoring runs, the Open Library button and the More menu (arrangement, monitoring, queue,
// Library, Settings, Keyboard Shortcuts, Quit). It follows the queue, the monitor and "panelGroupBy".
class PanelControls : public QWidget
{
    Q_OBJECT
public:
    struct Callbacks
    {
        std::function<void()> onOpenLibrary;
        std::function<void()> onOpenSettings;
        std::function<void()> onOpenShortcuts;
        // Null: the application quits.
        std::function<void()> onQuit;
    };

    PanelControls(PasteStack *stack, ClipboardMonitor *monitor, Defaults *defaults, Callbacks callbacks,
                  QWidget *parent = nullptr);
    ~PanelControls() override;

    QWidget *queueBadge() const { return m_badge; }
    QString queueBadgeText() const;
    QWidget *monitoringDot() const { return m_dot; }
    QToolButton *libraryButton() const { return m_library; }
    QToolButton *moreButton() const { return m_more; }
    // The More menu as it is built each time it opens.
    QMenu *moreMenu() const { return m_menu; }
    void rebuildMoreMenu();

protected:
    void changeEvent(QEvent *event) override;

private:
    void updateState();
    void updateIcons();
    void setGroupBy(const QString &raw);

    PasteStack *m_stack;
    ClipboardMonitor *m_monitor;
    Defaults *m_defaults;
    Callbacks m_callbacks;
    QWidget *m_badge;
    QLabel *m_badgeIcon;
    QLabel *m_badgeText;
    QWidget *m_dot;
    QToolButton *m_library;
    QToolButton *m_more;
    QMenu *m_menu;
};
