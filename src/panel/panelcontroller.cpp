/*
 * Builds the clip panel, slides it in and out at a screen edge, and turns the keys typed into it
 * into moves, choices and deletions. makePanel wires the window once; after that an
 * application-wide event filter feeds keys to handlePanelKey and keeps track of open menus and
 * closing dialogs. Decisions about the keyboard are queued to a later turn of the event loop and
 * check the state again there, because focus, menus and the password prompt change in steps. A
 * choice made while a search is running is kept until resultsReady. Pasting, the library and the
 * settings all go through hidePanel first, so the keyboard is handed back before they start.
 */
#include "panel/panelcontroller.h"

#include "capture/clipactions.h"
#include "lock/lockmanager.h"
#include "model/defaults.h"
#include "model/settingsstore.h"
#include "panel/clippanel.h"
#include "panel/panelanimator.h"
#include "panel/panelmodel.h"
#include "panel/panelscreens.h"
#include "panel/panelwindowsystem.h"
#include "platform/clock.h"
#include "platform/motionpreference.h"
#include "platform/platformlayers.h"
#include "style/theme.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QImage>
#include <QMenu>
#include <QTimer>
#include <QWindow>

namespace {

// Set by shared() on first demand or by setShared(), and cleared when the controller it points to
// is destroyed.
PanelController *g_controller = nullptr;

const QString kFollowMouse = QStringLiteral("followMouse");
const QString kCloseOnBlur = QStringLiteral("closeOnBlur");
const QString kPlainByDefault = QStringLiteral("plainByDefault");
const QString kShortcutsPage = QStringLiteral("shortcuts");

// X11 keycodes of the digit row 1 … 9 (evdev codes 2 … 10), whatever the layout puts on those keys.
constexpr quint32 kFirstDigitScanCode = 10;

// The keypad flag is left out on purpose: a key that carries only Qt::KeypadModifier still counts
// as pressed without modifiers.
constexpr Qt::KeyboardModifiers kHeldModifiers = Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
    Qt::MetaModifier;

} // namespace

// Returns 1 to 9, or 0 when the key is no digit, so the result can be tested directly as a
// condition. The digit 0 itself is not recognised.
int panelDigitKey(const QKeyEvent &event)
{
    const int key = event.key();
    if (key >= Qt::Key_1 && key <= Qt::Key_9)
        return key - Qt::Key_0;
    // Reached when the layout or Shift puts another symbol on the digit row. Shift+1 on a US
    // keyboard arrives as Key_Exclam, but its X11 keycode 10 still gives 10 − 10 + 1 = 1. Keycode
    // 18 gives 9, and 19 is already out of range.
    const quint32 code = event.nativeScanCode();
    if (code >= kFirstDigitScanCode && code < kFirstDigitScanCode + 9)
        return int(code - kFirstDigitScanCode) + 1;
    return 0;
}

PanelController::PanelController(QObject *parent)
    : PanelController(Options(), parent)
{ }

PanelController::PanelController(Options options, QObject *parent)
    : QObject(parent)
    , m_options(std::move(options))
    , m_model(new PanelModel(this))
{
    // Typing after a choice that waits for the search result means the user changed their mind.
    connect(m_model, &PanelModel::queryChanged, this, [this] { m_pendingChoice.reset(); });
}

// The panel is deleted here in the body, while the model is a child that ~QObject deletes
// afterwards. The views inside the panel therefore never outlive the model they point to.
PanelController::~PanelController()
{
    // Another controller may have been set as the shared one meanwhile; destroying this one must
    // not clear that.
    if (g_controller == this)
        g_controller = nullptr;
    // The panel's dialogs hide while it is destroyed, when it is no longer a panel to look at.
    if (QCoreApplication *app = QCoreApplication::instance())
        app->removeEventFilter(this);
    if (m_panel)
        delete m_panel;
}

PanelController *PanelController::shared()
{
    // The application becomes the parent and deletes the controller when it is destroyed itself.
    if (!g_controller)
        g_controller = new PanelController(QCoreApplication::instance());
    return g_controller;
}

// Does not delete the controller it replaces. After a null, the next call of shared() makes a new
// one.
void PanelController::setShared(PanelController *controller)
{
    g_controller = controller;
}

// Like the accessors below, looks at the options on each call and falls back to the
// application-wide object, so nothing is cached here.
Defaults *PanelController::defaults() const
{
    return m_options.defaults ? m_options.defaults : Defaults::standard();
}

Clock *PanelController::clock() const
{
    return m_options.clock ? m_options.clock : PlatformLayers::clock();
}

LockManager *PanelController::lock() const
{
    return m_options.lock ? m_options.lock : LockManager::shared();
}

PanelWindowSystem *PanelController::windowSystem() const
{
    return m_options.windowSystem ? m_options.windowSystem : PanelWindowSystem::forPlatform();
}

PanelAnimator *PanelController::animator() const
{
    return m_options.animator ? m_options.animator : PanelAnimator::system();
}

bool PanelController::reduceMotion() const
{
    MotionPreference *motion = m_options.motion ? m_options.motion : PlatformLayers::motionPreference();
    return motion->reduceMotion();
}

bool PanelController::rightToLeft() const
{
    return m_options.rightToLeft.value_or(Theme::isRightToLeft());
}

bool PanelController::boolSetting(const QString &key, bool fallback) const
{
    return defaults()->boolean(key, fallback);
}

// Stays true during the slide out, because the window is hidden only when the animation ends. Code
// that must not act on a leaving panel checks m_slidingOut as well.
bool PanelController::isVisible() const
{
    return m_panel && m_panel->isVisible();
}

PanelEdge PanelController::currentEdge() const
{
    return PanelEdges::current(defaults());
}

PanelScreen PanelController::targetScreen() const
{
    PanelScreens *screens = m_options.screens ? m_options.screens : PanelScreens::system();
    return PanelGeometry::targetScreen(*screens, boolSetting(kFollowMouse, true));
}

PanelFrames PanelController::panelFrames(PanelEdge edge, const PanelScreen &screen) const
{
    return PanelGeometry::panelFrames(edge, screen.available, PanelGeometry::panelHeight(defaults()),
                                      PanelGeometry::panelWidth(defaults()));
}

// Creates the window and its content without showing them, and makes the connections that last as
// long as the panel. Callers check m_panel first: a second run would build another panel and
// connect everything again.
ClipPanel *PanelController::makePanel()
{
    PanelWindowSystem *windows = windowSystem();
    auto *panel = new ClipPanel(windows->hasCompositor());
    QPointer<PanelController> self(this);
    PanelRootView::Callbacks callbacks;
    // The callbacks hold a QPointer rather than a bare this, so that one which runs after the
    // controller is gone does nothing.
    callbacks.onActivate = [self](const ClipItem &clip, bool flag) {
        if (self)
            self->activateClip(clip, flag);
    };
    callbacks.onOpenLibrary = [self] {
        if (self)
            self->openLibrary();
    };
    callbacks.onOpenSettings = [self] {
        if (self)
            self->openSettings(std::nullopt);
    };
    callbacks.onOpenShortcuts = [self] {
        if (self)
            self->openSettings(kShortcutsPage);
    };
    // A service set for the root view itself wins over the controller's own option. When neither
    // is set it stays null, and the fallbacks of the accessors above are not applied.
    PanelRootView::Services services = m_options.root;
    if (!services.defaults)
        services.defaults = m_options.defaults;
    if (!services.clock)
        services.clock = m_options.clock;
    if (!services.lock)
        services.lock = m_options.lock;
    m_root = new PanelRootView(m_model, std::move(callbacks), services);
    // The cards run the way the arrow keys move through them.
    m_root->setLayoutDirection(rightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
    panel->setContent(m_root);
    // Forces the native window into being. From here on windowHandle() is not null, which the
    // focus handler and the key filter rely on even before the panel is first shown.
    panel->winId();
    m_panel = panel;
    connect(m_root, &PanelRootView::resultsReady, this, &PanelController::resultsReady);

    // Losing the keyboard (to anything but a dialog or menu of the panel's own); the menus of the whole
    // application; the password prompt ending.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, [self] {
        if (!self || !self->m_panel)
            return;
        // isActive() also holds while a window transient to the panel has the focus. Only the
        // change from active to inactive counts as a loss, so focus moving between two foreign
        // windows is ignored.
        const bool active = self->m_panel->windowHandle()->isActive();
        const bool resigned = self->m_hadKeyboard && !active;
        self->m_hadKeyboard = active;
        if (resigned)
            self->panelDidResignKey();
    });
    qApp->installEventFilter(this);
    connect(lock(), &LockManager::authenticatingChanged, this, &PanelController::authenticatingChanged);
    return panel;
}

void PanelController::prepareWhenIdle()
{
    QPointer<PanelController> self(this);
    clock()->singleShot(kPrepareDelayMs, this, [self] {
        if (self)
            self->prepareStep(0);
    });
}

// Step 0 makes the panel, step 1 places it and step 2 draws it once. The check at the top runs
// again before each step, so a showing in between ends the chain.
void PanelController::prepareStep(int step)
{
    // Shown meanwhile: the showing made all of it.
    if (m_prepared || (m_panel && m_panel->isVisible()))
        return;
    switch (step) {
    case 0:
        if (!m_panel)
            makePanel();
        break;
    case 1: {
        // Laid out at the size and edge it would show at now; the showing puts it there again.
        const PanelEdge edge = currentEdge();
        m_model->setEdge(edge);
        m_panel->setGeometry(panelFrames(edge, targetScreen()).hidden);
        break;
    }
    default: {
        // One frame drawn off screen: the fonts, glyphs, symbols and card pictures it needs are then at
        // hand, and the pictures still loading arrive before the hot key.
        const qreal ratio = m_panel->devicePixelRatioF();
        // The image is sized in device pixels: a panel of 1000 × 300 at ratio 2 needs 2000 × 600.
        // Setting the same ratio on the image lets render() go on drawing in the panel's own
        // coordinates.
        QImage frame(m_panel->size() * ratio, QImage::Format_ARGB32_Premultiplied);
        frame.setDevicePixelRatio(ratio);
        frame.fill(Qt::transparent);
        m_panel->render(&frame);
        m_prepared = true;
        return;
    }
    }
    // Each step in a turn of its own, so that a copy or a key arriving meanwhile is not held up long.
    QPointer<PanelController> self(this);
    QTimer::singleShot(0, this, [self, step] {
        if (self)
            self->prepareStep(step + 1);
    });
}

// On a hidden panel the order matters: place and opacity are set before show(), so that the first
// frame does not flash at the final place. On a visible one only a given filter is applied.
void PanelController::showPanel(const std::optional<LibraryFilter> &filter)
{
    if (isVisible()) {
        if (filter) {
            m_model->setFilter(*filter);
            m_model->requestFocus();
        }
        return;
    }
    // Makes the end callback of an earlier slide out stale, so that it cannot hide the panel being
    // shown now.
    ++m_generation;
    m_slidingOut = false;
    m_prepared = true;
    ClipPanel *panel = m_panel ? m_panel.data() : makePanel();
    PanelWindowSystem *windows = windowSystem();
    const PanelEdge edge = currentEdge();
    m_model->setEdge(edge);
    const PanelScreen screen = targetScreen();
    // Remembered for hidePanel, so that the panel leaves on the screen it came in on even if the
    // pointer has moved to another.
    m_currentScreen = screen;
    const PanelFrames frames = panelFrames(edge, screen);
    const bool fade = windows->hasCompositor();

    // The appearance applies to every window of the application; the panel follows it like the others.
    panel->setGeometry(frames.hidden);
    if (fade)
        panel->setWindowOpacity(0);
    windows->prepare(panel);
    panel->show();
    windows->takeKeyboard(panel, true);

    // The reset comes before the filter, so that it cannot undo the filter asked for.
    m_model->reset();
    if (filter)
        m_model->setFilter(*filter);

    // With reduced motion the panel is put in place at once and the step gets no frame, which
    // leaves only the fade, and that only under a compositor.
    const bool reduced = reduceMotion();
    if (reduced)
        panel->setGeometry(frames.shown);
    PanelAnimator::Step step;
    if (!reduced)
        step.frame = frames.shown;
    if (fade)
        step.opacity = 1.0;
    step.durationMs = reduced ? kShowReducedMs : kShowMs;
    step.easing = QEasingCurve::OutCubic;
    animator()->run(panel, step, {});
    installKeyMonitor();
}

// May be called again during a slide out, as the panel is still visible then; with animated false
// that hides it at once.
void PanelController::hidePanel(bool animated)
{
    if (!isVisible())
        return;
    removeKeyMonitor();
    // A search result that arrives after the panel has closed must not paste anything.
    m_pendingChoice.reset();
    m_model->setPreviewing(false);
    QPointer<PanelController> self(this);
    clock()->singleShot(kRelockDelayMs, this, [self] {
        if (!self)
            return;
        if (self->m_options.relockIfIdle)
            self->m_options.relockIfIdle();
    });
    // Each hide and each show takes a new number. If a slide out starts as 4 and a second hide
    // makes it 5, the callback of the first finds 5 ≠ 4 and leaves the panel alone.
    const int generation = ++m_generation;
    PanelWindowSystem *windows = windowSystem();
    // The keyboard goes back now, not at the end of the slide, so that typing reaches that window at once.
    windows->returnKeyboard(m_panel);

    if (animated && m_currentScreen) {
        const bool reduced = reduceMotion();
        const PanelFrames frames = panelFrames(currentEdge(), *m_currentScreen);
        PanelAnimator::Step step;
        if (!reduced)
            step.frame = frames.hidden;
        if (windows->hasCompositor())
            step.opacity = 0.0;
        step.durationMs = reduced ? kHideReducedMs : kHideMs;
        step.easing = QEasingCurve::InCubic;
        m_slidingOut = true;
        animator()->run(m_panel, step, [self, generation] {
            if (!self || self->m_generation != generation || !self->m_panel)
                return;
            self->m_slidingOut = false;
            self->m_panel->hide();
            // The fade ended at 0. Opacity goes back to 1 only after hide(), so that the panel
            // does not flash up again.
            self->m_panel->setWindowOpacity(1);
        });
        return;
    }
    m_slidingOut = false;
    m_panel->hide();
    m_panel->setWindowOpacity(1);
}

void PanelController::installKeyMonitor()
{
    removeKeyMonitor();
    // The event filter itself stays installed from makePanel on; this flag alone decides whether
    // the panel's keys go to handlePanelKey.
    m_keyMonitor = true;
}

void PanelController::removeKeyMonitor()
{
    m_keyMonitor = false;
}

// Sees the events of every object in the application, so each case narrows down what it was sent
// to. Only a key that handlePanelKey has used up is stopped; menus and dialogs are merely
// observed.
bool PanelController::eventFilter(QObject *watched, QEvent *event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
        // Keys reach the panel's window before any of its widgets; a dialog or menu of its own is another
        // window and gets its keys untouched.
        if (m_keyMonitor && m_panel && watched == m_panel->windowHandle())
            return handlePanelKey(static_cast<QKeyEvent *>(event));
        break;
    case QEvent::Show:
        if (auto *menu = qobject_cast<QMenu *>(watched); menu && menu->isWindow()) {
            // A count rather than a flag, because a submenu opens while its parent menu is still
            // open: 1, 2, then back to 1 and 0.
            ++m_menuTracking;
            // A menu destroyed while open never sends its Hide.
            connect(menu, &QObject::destroyed, this, &PanelController::menuDidEndTracking,
                    Qt::UniqueConnection);
        }
        break;
    case QEvent::Hide:
        if (auto *menu = qobject_cast<QMenu *>(watched); menu && menu->isWindow()) {
            // Without this, a menu destroyed after its Hide would be counted down twice. With two
            // menus open, closing and destroying one would then bring the count from 2 to 0 while
            // the other is still up.
            disconnect(menu, &QObject::destroyed, this, &PanelController::menuDidEndTracking);
            menuDidEndTracking();
        } else if (auto *dialog = qobject_cast<QDialog *>(watched); dialog && isSheetOfPanel(dialog)) {
            sheetDidEnd();
        }
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

void PanelController::menuDidEndTracking()
{
    // Held at 0 in case a menu hides whose Show was never counted, such as one already open when
    // the filter was installed.
    m_menuTracking = std::max(0, m_menuTracking - 1);
    QPointer<PanelController> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            // Checked in a later turn, when another menu may already have opened in place of the
            // closed one; the keyboard is then left to that menu.
            if (self && self->m_menuTracking == 0 && self->isVisible() && !self->m_slidingOut) {
                self->windowSystem()->takeKeyboard(self->m_panel, false);
            }
        },
        Qt::QueuedConnection);
}

// True for a top-level dialog whose parent widget lies in the panel. A dialog opened from another
// dialog does not count, since its owner's window is that dialog.
bool PanelController::isSheetOfPanel(const QWidget *dialog) const
{
    const QWidget *owner = dialog->parentWidget();
    return m_panel && dialog->isWindow() && owner && owner->window() == m_panel;
}

void PanelController::sheetDidEnd()
{
    // The window manager hands the keyboard on to whatever it likes when a dialog closes, often the window
    // behind the panel: the panel takes it back, and with it closing on blur works again.
    QPointer<PanelController> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self && self->m_menuTracking == 0 && self->isVisible() && !self->m_slidingOut &&
                !self->m_panel->hasSheet()) {
                self->windowSystem()->takeKeyboard(self->m_panel, false);
            }
        },
        Qt::QueuedConnection);
}

// True while the password prompt is up and for kAfterAuthQuietMs after it ended, as the focus may
// still be wandering then. Before any authentication the time is invalid and the answer is false.
bool PanelController::authenticationQuiet() const
{
    LockManager *manager = lock();
    if (manager->isAuthenticating())
        return true;
    const QDateTime finished = manager->lastAuthFinished();
    return finished.isValid() && finished.msecsTo(clock()->now()) < kAfterAuthQuietMs;
}

void PanelController::panelDidResignKey()
{
    if (!boolSetting(kCloseOnBlur, true))
        return;
    if (m_menuTracking > 0 || authenticationQuiet())
        return;
    QPointer<PanelController> self(this);
    // Closing waits for a later turn, because the focus can pass through no window at all on its
    // way to a dialog or menu of the panel.
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (self)
                self->closeIfBlurred();
        },
        Qt::QueuedConnection);
}

// Repeats the checks of panelDidResignKey with the state as it is now, and also gives up when the
// panel has the keyboard again or has a dialog open.
void PanelController::closeIfBlurred()
{
    if (m_menuTracking != 0 || authenticationQuiet())
        return;
    if (!isVisible() || m_slidingOut || m_panel->windowHandle()->isActive())
        return;
    if (m_panel->hasSheet())
        return;
    hidePanel(true);
}

// Acts only on the end of an authentication: takes the keyboard back from wherever the prompt left
// it and puts the cursor in the search field again.
void PanelController::authenticatingChanged()
{
    if (lock()->isAuthenticating())
        return;
    QPointer<PanelController> self(this);
    QMetaObject::invokeMethod(
        this,
        [self] {
            if (!self || !self->isVisible() || self->m_slidingOut)
                return;
            self->windowSystem()->takeKeyboard(self->m_panel, false);
            self->m_model->requestFocus();
        },
        Qt::QueuedConnection);
}

// Returns true when the key is used up and false to let it reach the widgets, such as the search
// field. While the history is locked, keys that would paste, preview or delete are swallowed
// without effect; moving, changing the filter and Escape go on working.
bool PanelController::handlePanelKey(QKeyEvent *event)
{
    if (!isVisible())
        return false;
    const bool locked = lock()->isLocked(LockScope::History);
    const Qt::KeyboardModifiers mods = event->modifiers();
    const bool shift = mods & Qt::ShiftModifier;
    const bool command = mods & Qt::ControlModifier;
    const bool noModifier = !(mods & kHeldModifiers);
    const bool queryEmpty = m_model->query().isEmpty();

    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter: {
        if (locked)
            return true;
        // Index −1 stands for the selected clip. Shift inverts the setting: with plainByDefault
        // on, Return gives true != false, so plain text, and Shift+Return gives true != true, so
        // formatted.
        const PendingChoice choice{-1, boolSetting(kPlainByDefault, false) != shift};
        // The cards on screen still belong to the previous query, so choosing now could paste the
        // wrong clip. resultsReady carries the choice out later.
        if (m_root && m_root->resultPending())
            m_pendingChoice = choice;
        else
            choose(choice);
        return true;
    }
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        // Qt reports Shift+Tab as Key_Backtab, so both forms step backwards.
        m_model->cycleFilter(shift || event->key() == Qt::Key_Backtab ? -1 : 1);
        return true;
    case Qt::Key_Space:
        if (locked)
            return true;
        // Once something is typed, a space belongs to the query and falls through to the search
        // field.
        if (noModifier && queryEmpty) {
            m_model->setPreviewing(!m_model->previewing());
            return true;
        }
        break;
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        if (locked)
            return true;
        // With text in the field, the plain key edits the text and only Ctrl deletes the clip.
        if (command || queryEmpty) {
            deleteSelected();
            return true;
        }
        return false;
    case Qt::Key_Escape:
        // Each press undoes one layer: first the preview, then the query, and last the panel
        // itself. A waiting choice is dropped in all three cases.
        m_pendingChoice.reset();
        if (m_model->previewing())
            m_model->setPreviewing(false);
        else if (!queryEmpty)
            m_model->setQuery(QString());
        else
            hidePanel(true);
        return true;
    case Qt::Key_Left:
    case Qt::Key_Right: {
        // While there is text, the plain arrows move the cursor in it; Ctrl makes them move
        // through the cards.
        if (!command && !queryEmpty)
            return false;
        int step = event->key() == Qt::Key_Left ? -1 : 1;
        // In a language written right to left the strip runs from the right, so the arrows swap.
        if (rightToLeft() && PanelEdges::isHorizontal(m_model->edge()))
            step = -step;
        m_model->move(step);
        return true;
    }
    case Qt::Key_Down:
        m_model->move(1);
        return true;
    case Qt::Key_Up:
        m_model->move(-1);
        return true;
    default:
        break;
    }
    if (!command)
        return false;
    return handleCommandKey(event, locked);
}

bool PanelController::handleCommandKey(QKeyEvent *event, bool historyLocked)
{
    // Digits are tested before the switch because they may be known only by their scan code.
    // Ctrl+3 becomes index 2, the third visible clip.
    if (const int digit = panelDigitKey(*event)) {
        if (historyLocked)
            return true;
        const bool shift = event->modifiers() & Qt::ShiftModifier;
        const PendingChoice choice{digit - 1, boolSetting(kPlainByDefault, false) != shift};
        if (m_root && m_root->resultPending())
            m_pendingChoice = choice;
        else
            choose(choice);
        return true;
    }
    switch (event->key()) {
    case Qt::Key_F:
        m_model->requestFocus();
        return true;
    case Qt::Key_Y:
        if (!historyLocked)
            m_model->setPreviewing(!m_model->previewing());
        return true;
    case Qt::Key_P:
        if (!historyLocked) {
            if (std::optional<ClipItem> clip = m_model->selected())
                ClipActions::togglePin(*clip);
        }
        return true;
    case Qt::Key_Comma:
        openSettings(std::nullopt);
        return true;
    case Qt::Key_L:
        openLibrary();
        return true;
    default:
        return false;
    }
}

// Without a selection, index −1 falls back to the first visible clip. A digit beyond the list does
// nothing and leaves the panel open: Ctrl+7 with four clips gives index 6, which is not below 4.
void PanelController::choose(const PendingChoice &choice)
{
    std::optional<ClipItem> clip;
    const QList<ClipItem> &visible = m_model->visible;
    if (choice.index < 0) {
        clip = m_model->selected();
        if (!clip && !visible.isEmpty())
            clip = visible.first();
    } else if (choice.index < visible.size()) {
        clip = visible.at(choice.index);
    }
    if (!clip)
        return;
    // The panel goes first and without a slide, because hidePanel returns the keyboard to the
    // window that the clip is meant for.
    hidePanel(false);
    chooseClip(*clip, choice.plain);
}

void PanelController::resultsReady()
{
    if (!m_pendingChoice || !m_root || m_root->resultPending())
        return;
    // Copied before the reset: choose() hides the panel, which clears m_pendingChoice, so a
    // reference into it would not survive.
    const PendingChoice choice = *m_pendingChoice;
    m_pendingChoice.reset();
    choose(choice);
}

void PanelController::chooseClip(const ClipItem &clip, bool plainText)
{
    ClipActions::chooseClip(clip, plainText);
}

// The flag inverts the plain text setting, just as Shift does for Return.
void PanelController::activateClip(const ClipItem &clip, bool flag)
{
    const bool plain = boolSetting(kPlainByDefault, false) != flag;
    hidePanel(false);
    chooseClip(clip, plain);
}

void PanelController::chooseClipAfterDelay(const ClipItem &clip)
{
    QPointer<PanelController> self(this);
    // The clip is captured by value, since the caller's reference may be gone when the timer
    // fires. The plain text setting is not consulted on this path.
    clock()->singleShot(kChooseDelayMs, this, [self, clip] {
        if (self)
            self->chooseClip(clip, false);
    });
}

void PanelController::deleteSelected()
{
    const std::optional<ClipItem> clip = m_model->selected();
    if (!clip)
        return;
    const QList<ClipItem> &visible = m_model->visible;
    // The position is needed to find a neighbour to select. A selected clip that is not among the
    // visible ones is not deleted.
    qsizetype index = -1;
    for (qsizetype i = 0; i < visible.size(); ++i) {
        if (visible.at(i).id == clip->id) {
            index = i;
            break;
        }
    }
    if (index < 0)
        return;
    // With confirmation on, nothing is deleted here and the selection stays; the clip is only
    // marked as waiting for the answer.
    if (SettingsStore::confirmDeleteSingle()) {
        m_model->setPendingDelete(*clip);
        return;
    }
    // The clip after it is selected next, or the one before when it was the last: of three clips,
    // deleting index 1 selects index 2, and deleting index 2 selects index 1. Deleting the only
    // clip leaves no selection.
    std::optional<QUuid> next;
    if (index + 1 < visible.size())
        next = visible.at(index + 1).id;
    else if (index > 0)
        next = visible.at(index - 1).id;
    // Moved before the deletion, so that the selection does not point to a clip that is gone.
    m_model->setSelectedID(next);
    ClipActions::deleteClipWithToast(*clip);
}

void PanelController::openLibrary()
{
    hidePanel(false);
    if (m_options.showLibrary)
        m_options.showLibrary();
}

// Without a page, showSettings gets an empty optional, which leaves the choice of page to it. The
// panel is hidden even when no showSettings is set.
void PanelController::openSettings(const std::optional<QString> &page)
{
    hidePanel(false);
    if (m_options.showSettings)
        m_options.showSettings(page);
}
