#pragma once

#include <QObject>
#include <QPointer>

class ClipService;
class QAction;
class QMainWindow;
class QMenu;
class QMessageBox;
class QWidget;
class ShellLock;

// The application's own commands, one QAction each, and the menu bar the Library and Settings windows
// carry. Ctrl stands where the reference design has the command key. The editing commands go to the
// widget with the focus, and from it up through its parents: a view answers "delete" by declaring
// Q_INVOKABLE void deleteCommand(). They are disabled while the window in front is under the lock cover,
// and Clear History asks to unlock a locked history first. Main thread.
class AppCommands : public QObject
{
    Q_OBJECT
public:
    explicit AppCommands(QObject *parent = nullptr);
    ~AppCommands() override;

    static AppCommands *shared();

    // Null: the shared clip service.
    void setClipService(ClipService *clips) { m_clips = clips; }

    // Gives a window the menu bar with every command.
    void buildMenuBar(QMainWindow *window);

    QAction *action(const QString &name) const;
    QList<QAction *> actions() const { return m_actions; }

    // The command bodies.
    void selectAllCommand();
    void showPanelToggle();
    // The File menu's Clear History: unlocks a locked history first, then asks.
    void requestClearHistory();
    // Asks first; the returned box is open (window-modal over the active window) until the user answers.
    QMessageBox *confirmClearHistory();
    // Clears every clip that is on no board.
    void clearHistory();
    void showAbout();
    void openWebsite();

    // Whether the Library or Settings window in front shows the lock cover in place of its content.
    bool isActiveWindowLocked() const;
    // Enables the editing commands exactly while the window in front is not locked.
    void refreshEditing();

private:
    QAction *add(const QString &name, const QString &text, const QKeySequence &key,
                 void (AppCommands::*slot)());
    QAction *addResponderAction(const QString &name, const QString &text, const QKeySequence &key,
                                const char *method);
    void sendToFocus(const char *method);
    void deleteCommand();
    void closeWindow();
    void minimizeWindow();
    void zoomWindow();
    void checkForUpdates();
    void openSettings();
    void openLibrary();
    void toggleStack();
    void lockNow();
    void quit();
    ClipService *clips() const;

    QList<QAction *> m_actions;
    QList<QAction *> m_editing;
    // The lock whose changes refreshEditing follows; the shared one may be replaced.
    QPointer<ShellLock> m_watchedLock;
    ClipService *m_clips = nullptr;
    QPointer<QWidget> m_about;
};
