/*
 * Creates the application's actions once, keeps them under string names and builds menu bars out
 * of the same shared objects, so a menu item and its shortcut run one handler. Most handlers pass
 * the work on to a window, lock, panel or clip service, while the editing ones look for a target
 * by walking up from the focused widget. Editing is switched off while the active window is
 * locked, and the handlers check the lock again when they run. Clearing the history goes through
 * an unlock, a question and a second unlock before any clip is deleted.
 */
#include "app/appcommands.h"

#include "app/buildinfo.h"
#include "app/shelllock.h"
#include "app/updatemanager.h"
#include "app/updatesettingssection.h"
#include "app/windowmanager.h"
#include "capture/pastestack.h"
#include "clips/clipservice.h"
#include "library/libraryfilter.h"
#include "library/ui/librarynotifications.h"
#include "panel/shellpanel.h"
#include "style/theme.h"

#include <QAbstractSpinBox>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDialogButtonBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyleOptionMenuItem>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// The text of a text widget, for Select All; nothing for a widget that holds none.
std::optional<QString> textOf(QWidget *widget)
{
    // A null widget fails every cast and ends as nullopt, so callers may pass the focus unchecked.
    // An empty field gives an empty string instead, and selectAllCommand treats the two
    // differently.
    if (auto *line = qobject_cast<QLineEdit *>(widget))
        return line->text();
    if (auto *edit = qobject_cast<QTextEdit *>(widget))
        return edit->toPlainText();
    if (auto *plain = qobject_cast<QPlainTextEdit *>(widget))
        return plain->toPlainText();
    if (auto *spin = qobject_cast<QAbstractSpinBox *>(widget))
        return spin->text();
    // A combo box that is not editable has a current text but nothing to select in it, so it
    // counts as holding no text.
    if (auto *combo = qobject_cast<QComboBox *>(widget); combo && combo->isEditable())
        return combo->currentText();
    return std::nullopt;
}

// A menu of the menu bar. Its shortcut column is laid out in the menu's direction: right to left
// "Ctrl+," would show its comma first unless the keys are held together as a left-to-right run.
class CommandMenu : public QMenu
{
public:
    using QMenu::QMenu;

protected:
    void initStyleOption(QStyleOptionMenuItem *option, const QAction *action) const override
    {
        QMenu::initStyleOption(option, action);
        // Qt hands over label and shortcut as one string split by a tab. In "Settings…\tCtrl+,"
        // the tab is at index 9: left(10) keeps the label with its tab, which the style needs to
        // find the column, and mid(10) gives "Ctrl+," to be rearranged.
        const qsizetype tab = option->text.indexOf(u'\t');
        if (tab < 0)
            return;
        option->text = option->text.left(tab + 1)
            + Theme::keysText(option->text.mid(tab + 1), option->direction == Qt::RightToLeft);
    }
};

// With an active window this is the widget that window remembers as focused, which may be null;
// the application-wide focus is asked only when no window is active.
QWidget *focusWidget()
{
    QWidget *window = QApplication::activeWindow();
    return window ? window->focusWidget() : QApplication::focusWidget();
}

} // namespace

// The application object must exist before this runs, since the focus signals are connected to it
// here. The actions must also be added before the editing list is gathered, because that list is
// filled by name lookup.
AppCommands::AppCommands(QObject *parent)
    : QObject(parent)
{
    add(QStringLiteral("about"), tr("About Snipvale"), {}, &AppCommands::showAbout);
    add(QStringLiteral("checkForUpdates"), tr("Check for Updates…"), {}, &AppCommands::checkForUpdates);
    add(QStringLiteral("settings"), tr("Settings…"), QKeySequence(Qt::CTRL | Qt::Key_Comma),
        &AppCommands::openSettings);
    add(QStringLiteral("quit"), tr("Quit Snipvale"), QKeySequence::Quit, &AppCommands::quit);
    add(QStringLiteral("showPanel"), tr("Show Clipboard History"),
        QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_V), &AppCommands::showPanelToggle);
    add(QStringLiteral("toggleStack"), tr("Clip Queue On / Off"),
        QKeySequence(Qt::CTRL | Qt::ALT | Qt::SHIFT | Qt::Key_S), &AppCommands::toggleStack);
    // Ctrl+Shift+L, so that it stays apart from the Library's Ctrl+L.
    add(QStringLiteral("lockNow"), tr("Lock Snipvale Now"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_L),
        &AppCommands::lockNow);
    add(QStringLiteral("clearHistory"), tr("Clear History…"), {}, &AppCommands::requestClearHistory);
    add(QStringLiteral("closeWindow"), tr("Close Window"), QKeySequence(Qt::CTRL | Qt::Key_W),
        &AppCommands::closeWindow);
    // The last argument is the method looked up on the focused widget, not a method of this class.
    addResponderAction(QStringLiteral("undo"), tr("Undo"), QKeySequence::Undo, "undo");
    addResponderAction(QStringLiteral("redo"), tr("Redo"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                       "redo");
    addResponderAction(QStringLiteral("cut"), tr("Cut"), QKeySequence::Cut, "cut");
    addResponderAction(QStringLiteral("copy"), tr("Copy"), QKeySequence::Copy, "copy");
    addResponderAction(QStringLiteral("paste"), tr("Paste"), QKeySequence::Paste, "paste");
    add(QStringLiteral("delete"), tr("Delete"), {}, &AppCommands::deleteCommand);
    add(QStringLiteral("selectAll"), tr("Select All"), QKeySequence::SelectAll,
        &AppCommands::selectAllCommand);
    add(QStringLiteral("library"), tr("Library"), QKeySequence(Qt::CTRL | Qt::Key_L),
        &AppCommands::openLibrary);
    add(QStringLiteral("minimize"), tr("Minimize"), QKeySequence(Qt::CTRL | Qt::Key_M),
        &AppCommands::minimizeWindow);
    add(QStringLiteral("zoom"), tr("Zoom"), {}, &AppCommands::zoomWindow);
    add(QStringLiteral("website"), tr("Snipvale Website"), {}, &AppCommands::openWebsite);

    // Each name must match an action added above: a misspelt one would put a null in the list, and
    // refreshEditing dereferences every entry.
    for (const char *name : {"undo", "redo", "cut", "copy", "paste", "delete", "selectAll"})
        m_editing << action(QLatin1StringView(name));
    // Both signals are needed: the lock state depends on which window is active, and focus can
    // also move between widgets without the window changing.
    connect(qGuiApp, &QGuiApplication::focusWindowChanged, this, &AppCommands::refreshEditing);
    if (auto *widgets = qobject_cast<QApplication *>(QCoreApplication::instance()))
        connect(widgets, &QApplication::focusChanged, this, &AppCommands::refreshEditing);
}

AppCommands::~AppCommands()
{
    // The dialog is built without a parent, so no widget tree deletes it.
    delete m_about;
}

AppCommands *AppCommands::shared()
{
    // Built on the first call and kept until the process ends; the destructor therefore runs only
    // for instances created separately.
    static AppCommands *instance = new AppCommands;
    return instance;
}

// The name becomes the object name that action() searches for, so it must be unique: with
// duplicates the first one added wins. An empty key means no shortcut, and a null slot leaves the
// connecting to the caller.
QAction *AppCommands::add(const QString &name, const QString &text, const QKeySequence &key,
                          void (AppCommands::*slot)())
{
    auto *a = new QAction(text, this);
    a->setObjectName(name);
    a->setShortcut(key);
    if (slot)
        connect(a, &QAction::triggered, this, slot);
    m_actions << a;
    return a;
}

// The lambda keeps the bare pointer, so method must outlive the action, as string literals do. It
// is given without parentheses, which sendToFocus appends.
QAction *AppCommands::addResponderAction(const QString &name, const QString &text, const QKeySequence &key,
                                         const char *method)
{
    QAction *a = add(name, text, key, nullptr);
    connect(a, &QAction::triggered, this, [this, method] { sendToFocus(method); });
    return a;
}

QAction *AppCommands::action(const QString &name) const
{
    for (QAction *a : m_actions) {
        if (a->objectName() == name)
            return a;
    }
    // buildMenuBar reads null as a separator, so an unknown name there shows up as a line in the
    // menu instead of failing.
    return nullptr;
}

void AppCommands::buildMenuBar(QMainWindow *window)
{
    QMenuBar *bar = window->menuBar();
    // Without this, a second call for the same window would append the menus again.
    bar->clear();
    const auto menu = [bar](const QString &title, const QList<QAction *> &items) {
        // The bar owns the menu, while the actions stay owned by this object and can appear in the
        // menus of several windows. Passing a title to addMenu would create a plain QMenu, without
        // the shortcut layout.
        auto *m = new CommandMenu(title, bar);
        bar->addMenu(m);
        for (QAction *a : items) {
            if (a)
                m->addAction(a);
            else
                m->addSeparator();
        }
        return m;
    };
    const auto a = [this](const char *name) {
        return action(QLatin1StringView(name));
    };
    menu(QStringLiteral("&Snipvale"),
         {a("about"), a("checkForUpdates"), nullptr, a("settings"), nullptr, a("quit")});
    menu(tr("&File"),
         {a("showPanel"), a("toggleStack"), nullptr, a("lockNow"), nullptr, a("clearHistory"), nullptr,
          a("closeWindow")});
    QMenu *edit = menu(
        tr("&Edit"),
        {a("undo"), a("redo"), nullptr, a("cut"), a("copy"), a("paste"), a("delete"), a("selectAll")});
    // Refreshing on opening shows the current state; the direct call after it sets the state for
    // shortcuts used before the menu is ever opened.
    connect(edit, &QMenu::aboutToShow, this, &AppCommands::refreshEditing);
    refreshEditing();
    menu(tr("&Window"), {a("library"), nullptr, a("minimize"), a("zoom")});
    menu(tr("&Help"), {a("website")});
}

// A service set on this object takes precedence over the shared one.
ClipService *AppCommands::clips() const
{
    return m_clips ? m_clips : ClipService::shared();
}

// The two windows answer to different lock scopes: the Library to History, the settings to App.
// Any other window, or none, counts as unlocked, so editing stays enabled in dialogs.
bool AppCommands::isActiveWindowLocked() const
{
    QWidget *window = QApplication::activeWindow();
    if (!window)
        return false;
    const WindowManager *windows = WindowManager::shared();
    if (window == windows->libraryWindow())
        return ShellLock::shared()->isLocked(ShellLock::Scope::History);
    if (window == windows->settingsWindow())
        return ShellLock::shared()->isLocked(ShellLock::Scope::App);
    return false;
}

void AppCommands::refreshEditing()
{
    // The shared lock may be a different object than last time. Comparing first keeps one
    // connection to the current lock; connecting on every call would pile up duplicates, and each
    // change would then run this several times.
    if (ShellLock *lock = ShellLock::shared(); lock != m_watchedLock) {
        if (m_watchedLock)
            disconnect(m_watchedLock, nullptr, this, nullptr);
        m_watchedLock = lock;
        connect(lock, &ShellLock::changed, this, &AppCommands::refreshEditing);
    }
    const bool enabled = !isActiveWindowLocked();
    for (QAction *a : std::as_const(m_editing))
        a->setEnabled(enabled);
}

// Offers the command to the focused widget and then to its parents until one has a method of that
// name without arguments, known to the meta-object system. "copy" is looked up as "copy()": a line
// edit answers it itself, while a widget lacking it leaves it to its parent.
void AppCommands::sendToFocus(const char *method)
{
    // A shortcut may fire before the commands' enabled state has caught up with the lock.
    if (isActiveWindowLocked())
        return;
    for (QWidget *w = focusWidget(); w; w = w->parentWidget()) {
        const QByteArray signature = QByteArray(method) + "()";
        if (w->metaObject()->indexOfMethod(signature.constData()) >= 0) {
            QMetaObject::invokeMethod(w, method);
            return;
        }
        // Checked after the lookup, so the window itself is still asked, but a dialog never passes
        // the command on to the window that owns it.
        if (w->isWindow())
            return;
    }
}

void AppCommands::deleteCommand()
{
    if (isActiveWindowLocked())
        return;
    QWidget *focus = focusWidget();
    // The text widgets are handled by type because they offer no common delete slot. A read-only
    // one still ends the command here; otherwise it would climb on and could trigger an ancestor's
    // deleteCommand().
    if (auto *line = qobject_cast<QLineEdit *>(focus)) {
        if (!line->isReadOnly())
            line->del();
        return;
    }
    if (auto *edit = qobject_cast<QTextEdit *>(focus)) {
        // textCursor() returns a copy, yet deleteChar() on it edits the document: the selection if
        // there is one, else the character after the cursor.
        if (!edit->isReadOnly())
            edit->textCursor().deleteChar();
        return;
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(focus)) {
        if (!plain->isReadOnly())
            plain->textCursor().deleteChar();
        return;
    }
    sendToFocus("deleteCommand");
}

void AppCommands::selectAllCommand()
{
    if (isActiveWindowLocked())
        return;
    QWidget *focus = focusWidget();
    const std::optional<QString> text = textOf(focus);
    // A field containing "abc" gets its text selected. An empty field has nothing to select, so
    // the command goes on to the clips, unless it is a search field, which keeps it. No focus at
    // all also leads to the clips.
    if (text && (!text->isEmpty() || LibraryNotifications::isSearchField(focus))) {
        // QComboBox has no selectAll() of its own; the other types textOf accepts have it as a
        // slot.
        if (auto *combo = qobject_cast<QComboBox *>(focus); combo && combo->lineEdit())
            combo->lineEdit()->selectAll();
        else
            QMetaObject::invokeMethod(focus, "selectAll");
        return;
    }
    // Also with no window of ours in front: the Library, when open, selects its clips.
    Q_EMIT LibraryNotifications::shared()->selectAllClips();
}

void AppCommands::showPanelToggle()
{
    ShellPanel *panel = ShellPanel::shared();
    if (panel->isVisible())
        panel->hide(true);
    else
        panel->show();
}

void AppCommands::requestClearHistory()
{
    // The callback may run after this object is gone, so it holds a guarded pointer instead of
    // this.
    QPointer<AppCommands> self(this);
    ShellLock::shared()->unlockHistoryThen([self] {
        if (self)
            self->confirmClearHistory();
    });
}

// Returns while the question is still open, since open() does not block; the answer arrives
// through buttonClicked. The box deletes itself on closing, so a caller must not keep the bare
// pointer beyond that.
QMessageBox *AppCommands::confirmClearHistory()
{
    auto *box = new QMessageBox(QApplication::activeWindow());
    box->setWindowTitle(QStringLiteral("Snipvale"));
    box->setIconPixmap(QIcon(QStringLiteral(":/icons/snipvale.svg")).pixmap(64, 64));
    box->setText(tr("Clear clipboard history?"));
    box->setInformativeText(
        tr("Pinned clips are kept. This also removes the clips from your other devices."));
    QPushButton *clear = box->addButton(tr("Clear History"), QMessageBox::DestructiveRole);
    clear->setObjectName(QStringLiteral("clearHistory"));
    QPushButton *cancel = box->addButton(tr("Cancel"), QMessageBox::RejectRole);
    cancel->setObjectName(QStringLiteral("cancel"));
    // Enter confirms the clearing and Escape cancels it.
    box->setDefaultButton(clear);
    box->setEscapeButton(cancel);
    box->setAttribute(Qt::WA_DeleteOnClose);
    QPointer<QPushButton> clearButton(clear);
    // Buttons are compared by pointer, as their labels change with the language.
    connect(box, &QMessageBox::buttonClicked, this, [this, clearButton](QAbstractButton *button) {
        if (!button || button != clearButton)
            return;
        // The lock may have closed again while the question was open.
        QPointer<AppCommands> self(this);
        ShellLock::shared()->unlockHistoryThen([self] {
            if (self)
                self->clearHistory();
        });
    });
    box->open();
    return box;
}

void AppCommands::clearHistory()
{
    QPointer<ClipService> service(clips());
    // The IDs arrive later. Holding the service in a guarded pointer deletes them from the same
    // service that listed them, or not at all if it has gone; passing this as context drops the
    // step if this object is destroyed first.
    service->matchingIDs(LibraryFilter::all(), std::nullopt, false)
        .then(this, [service](const QList<QUuid> &ids) {
            if (service && !ids.isEmpty())
                service->deleteItems(ids);
        });
}

void AppCommands::showAbout()
{
    // Built on first use and then reused: closing merely hides it, as it is not set to delete on
    // close.
    if (!m_about) {
        auto *dialog = new QDialog;
        dialog->setWindowTitle(tr("About Snipvale"));
        auto *layout = new QVBoxLayout(dialog);
        layout->setSpacing(8);
        auto *icon = new QLabel;
        icon->setPixmap(QIcon(QStringLiteral(":/icons/snipvale.svg")).pixmap(96, 96));
        icon->setAlignment(Qt::AlignCenter);
        layout->addWidget(icon);
        auto *name = new QLabel(QStringLiteral("<b>Snipvale</b>"));
        name->setAlignment(Qt::AlignCenter);
        layout->addWidget(name);
        auto *version = new QLabel(
            tr("Version %1").arg(UpdateSettingsSection::versionText(appShortVersion(), appBuildNumber())));
        version->setObjectName(QStringLiteral("aboutVersion"));
        version->setAlignment(Qt::AlignCenter);
        version->setTextInteractionFlags(Qt::TextSelectableByMouse);
        layout->addWidget(version);
        auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close);
        // An action-role button emits neither accepted nor rejected, so the dialog stays open
        // after a click. Close has the reject role, which is why rejected is connected to close
        // below.
        QPushButton *website = buttons->addButton(tr("Snipvale Website"), QDialogButtonBox::ActionRole);
        connect(website, &QPushButton::clicked, this, &AppCommands::openWebsite);
        connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::close);
        layout->addWidget(buttons);
        // Must follow the last addWidget, as the hint depends on the contents. A hint of 220×260
        // becomes 300×260, while one 340 wide stays as it is.
        dialog->setFixedSize(dialog->sizeHint().expandedTo(QSize(300, 0)));
        m_about = dialog;
    }
    // If the dialog is already open behind another window, show() alone would not bring it
    // forward.
    m_about->show();
    m_about->raise();
    m_about->activateWindow();
}

void AppCommands::openWebsite()
{
    QDesktopServices::openUrl(QUrl(QStringLiteral(SNIPVALE_WEBSITE_URL)));
}

void AppCommands::closeWindow()
{
    // close() sends a close event, which the window may refuse.
    if (QWidget *window = QApplication::activeWindow())
        window->close();
}

void AppCommands::minimizeWindow()
{
    if (QWidget *window = QApplication::activeWindow())
        window->showMinimized();
}

void AppCommands::zoomWindow()
{
    QWidget *window = QApplication::activeWindow();
    if (!window)
        return;
    // The state is read from the window each time, so this also restores a window maximized by
    // other means.
    if (window->isMaximized())
        window->showNormal();
    else
        window->showMaximized();
}

void AppCommands::checkForUpdates()
{
    // Without an update manager the command does nothing.
    if (UpdateManager *updates = UpdateManager::shared())
        updates->checkForUpdates();
}

void AppCommands::openSettings()
{
    WindowManager::shared()->showSettings();
}

void AppCommands::openLibrary()
{
    WindowManager::shared()->showLibrary();
}

void AppCommands::toggleStack()
{
    PasteStack::shared()->toggle();
}

void AppCommands::lockNow()
{
    ShellLock::shared()->lockNow();
}

void AppCommands::quit()
{
    QCoreApplication::quit();
}
