/*
 * Creates the Library, Settings and welcome windows on first use, keeps them for reuse after
 * closing, and presents them. Sizes of the first two are saved through an event filter and
 * restored at creation. The same filter notices closings and, one event-loop turn later, settles
 * the activation policy and the idle lock from the windows still visible. The policy is Regular
 * while a window is shown or the dock setting is on, and Accessory otherwise.
 */
#include "app/windowmanager.h"

#include "app/onboardingview.h"
#include "app/shelllock.h"
#include "model/defaults.h"
#include "panel/shellpanel.h"
#include "platform/linux/xcbhelpers.h"
#include "platform/linux/xdgautostartloginitem.h"
#include "platform/loginitem.h"
#include "settings/settingspage.h"
#include "style/themedroot.h"

#include <QCloseEvent>
#include <QCursor>
#include <QGuiApplication>
#include <QLabel>
#include <QMainWindow>
#include <QScreen>
#include <QVBoxLayout>
#include <QWindow>

namespace {

// When set, shared() returns this manager in place of the built-in one; it is not owned here.
WindowManager *g_override = nullptr;

// Names the dynamic property that ties a window to the settings key of its saved frame.
const char *const kFrameKey = "snipvaleFrameKey";
const QString kOnboarded = QStringLiteral("onboarded");
const QString kShowDock = QStringLiteral("showDock");

QWidget *placeholder(const QString &text)
{
    auto *widget = new QWidget;
    auto *layout = new QVBoxLayout(widget);
    auto *label = new QLabel(text);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    layout->addWidget(label);
    return widget;
}

bool visible(const QPointer<QWidget> &window)
{
    return window && window->isVisible();
}

// Puts a window in front with the keyboard as the user's own request, once the window manager has it on
// screen (a request for a window not yet mapped goes unheard). Qt's own activation carries the time of the
// last input this application saw, which focus-stealing prevention rightly takes as stale when the user
// asked from outside, by starting the application again.
class FrontRequest : public QObject
{
public:
    static void send(QWidget *widget)
    {
        // A widget has no window handle until its native window exists, so this is called after
        // show().
        QWindow *window = widget->windowHandle();
        // Without an X11 connection there is nobody to send the request to.
        if (!window || !Xcb::qtConnection().connection)
            return;
        // A window already on screen can be activated at once; otherwise the filter waits for its
        // first exposure.
        if (window->isExposed()) {
            activate(window);
            return;
        }
        if (!window->findChild<FrontRequest *>(QString(), Qt::FindDirectChildrenOnly))
            window->installEventFilter(new FrontRequest(window));
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        auto *window = static_cast<QWindow *>(watched);
        if (event->type() == QEvent::Expose && window->isExposed()) {
            activate(window);
            // One request is enough: the filter removes itself, later rather than now because it
            // is still handling the event.
            deleteLater();
        }
        // The event is only observed; the window still gets it.
        return false;
    }

private:
    explicit FrontRequest(QWindow *window)
        : QObject(window)
    { }

    static void activate(QWindow *window)
    {
        const Xcb::QtConnection x11 = Xcb::qtConnection();
        Xcb::requestActivation(x11.connection, x11.root, xcb_window_t(window->winId()), XCB_CURRENT_TIME);
    }
};

} // namespace

WindowManager::WindowManager(Defaults *defaults, LoginItem *loginItem, QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_loginItem(loginItem)
{
    m_onboardingFactory = [](std::function<void()> close) {
        return new OnboardingView(std::move(close));
    };
}

WindowManager::~WindowManager()
{
    // The windows have no parent and closing them does not delete them, so they are deleted here.
    delete m_library;
    delete m_settings;
    delete m_onboarding;
}

WindowManager *WindowManager::shared()
{
    if (g_override)
        return g_override;
    // Built only when first asked for with no override set, and never deleted, so it stays usable
    // until the process ends.
    static WindowManager *instance = new WindowManager(Defaults::standard(), new XdgAutostartLoginItem);
    return instance;
}

void WindowManager::setShared(WindowManager *manager)
{
    g_override = manager;
}

QMainWindow *WindowManager::makeMainWindow(const QString &title, QWidget *root, int width, int height,
                                           const QString &frameKey)
{
    auto *window = new QMainWindow;
    window->setWindowTitle(title);
    // Closing only hides the window; the next show finds it with its content as the user left it.
    window->setAttribute(Qt::WA_DeleteOnClose, false);
    window->setCentralWidget(new ThemedRoot(root));
    if (m_menuBarBuilder)
        m_menuBarBuilder(window);
    window->installEventFilter(this);
    restoreFrame(window, frameKey, width, height);
    return window;
}

void WindowManager::restoreFrame(QWidget *window, const QString &frameKey, int width, int height)
{
    // The default size, kept when no usable saved one is found.
    window->resize(width, height);
    if (!frameKey.isEmpty()) {
        window->setProperty(kFrameKey, frameKey);
        // "x y width height", as an earlier run saved it; only the size is used, the window opens centred.
        const QStringList parts = m_defaults->string(frameKey).value_or(QString()).split(u' ');
        if (parts.size() == 4) {
            bool okW = false, okH = false;
            const int w = parts[2].toInt(&okW), h = parts[3].toInt(&okH);
            // Both sides must lie between 100 and 20000. "40 60 900 700" gives a window of 900 by
            // 700, while "40 60 90 700" is ignored as a whole because 90 is too small.
            if (okW && okH && w >= 100 && h >= 100 && w <= 20000 && h <= 20000)
                window->resize(w, h);
        }
    }
    // Opens on the screen where the pointer is, or on the primary one when the pointer is on none.
    QScreen *screen = QGuiApplication::screenAt(QCursor::pos());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (screen) {
        QRect frame = window->frameGeometry();
        // On an available area of 1920 by 1040 at 0,0 a frame of 900 by 700 gets its top left
        // corner at 510,170.
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
}

void WindowManager::saveFrame(QWidget *window)
{
    const QString key = window->property(kFrameKey).toString();
    // The welcome window has no key, so its size is never stored. Hidden windows are skipped,
    // since only a size seen on screen counts.
    if (key.isEmpty() || !window->isVisible())
        return;
    // The geometry without the window manager's frame, which is what resize() takes when the size
    // is restored.
    const QRect g = window->geometry();
    const QString value = QStringLiteral("%1 %2 %3 %4").arg(g.x()).arg(g.y()).arg(g.width()).arg(g.height());
    // An unchanged frame is not written again.
    if (m_defaults->string(key) != value)
        m_defaults->setValue(key, value);
}

void WindowManager::present(QWidget *window)
{
    // Set directly, because the window is not visible yet and updateActivationPolicy() would not
    // count it.
    setPolicy(ActivationPolicy::Regular);
    window->show();
    window->raise();
    window->activateWindow();
}

void WindowManager::showLibrary()
{
    if (!m_library) {
        QWidget *root = m_libraryFactory ? m_libraryFactory()
                                         : placeholder(tr("The Library is not part of this version yet."));
        // The Library's own content puts the history's lock cover around itself.
        m_library = makeMainWindow(QStringLiteral("Snipvale"), root, kLibraryWidth, kLibraryHeight,
                                   kLibraryFrame);
    }
    present(m_library);
}

void WindowManager::showSettings(const std::optional<QString> &page)
{
    // Stored before the content is built, so that the page is already in the settings when the
    // factory runs. Without a page the stored one stays.
    if (page)
        m_defaults->setValue(SettingsPages::storedKey(), *page);
    if (!m_settings) {
        QWidget *root = m_settingsFactory ? m_settingsFactory()
                                          : placeholder(tr("Settings are not part of this version yet."));
        m_settings = makeMainWindow(tr("Snipvale Settings"),
                                    ShellLock::shared()->protect(root, ShellLock::Scope::App), kSettingsWidth,
                                    kSettingsHeight, kSettingsFrame);
    }
    present(m_settings);
}

void WindowManager::showOnboarding()
{
    // Offered once, also when the user quits without finishing.
    m_defaults->setValue(kOnboarded, true);
    if (!m_onboarding) {
        // The view keeps this function, so it checks that the manager still exists before using
        // it.
        QPointer<WindowManager> self(this);
        QWidget *view = m_onboardingFactory([self] {
            if (self && self->m_onboarding)
                self->m_onboarding->close();
        });
        auto *window = new QWidget;
        window->setWindowTitle(tr("Welcome to Snipvale"));
        window->setAttribute(Qt::WA_DeleteOnClose, false);
        auto *layout = new QVBoxLayout(window);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->addWidget(new ThemedRoot(view));
        window->setFixedSize(kOnboardingWidth, kOnboardingHeight);
        window->installEventFilter(this);
        // An empty key means no saved size: the window gets its fixed size and is centred.
        restoreFrame(window, QString(), kOnboardingWidth, kOnboardingHeight);
        m_onboarding = window;
    }
    present(m_onboarding);
}

void WindowManager::reopen()
{
    if (visible(m_onboarding))
        present(m_onboarding);
    else
        showLibrary();
    // Sent after presenting, when the native window exists. An open welcome window takes
    // precedence over the Library here as well.
    FrontRequest::send(visible(m_onboarding) ? m_onboarding : m_library);
}

bool WindowManager::isAnyWindowVisible() const
{
    return visible(m_library) || visible(m_settings) || visible(m_onboarding);
}

void WindowManager::updateActivationPolicy()
{
    // The dock setting counts as off until it has been stored.
    const bool dock = m_defaults->boolean(kShowDock).value_or(false);
    setPolicy(isAnyWindowVisible() || dock ? ActivationPolicy::Regular : ActivationPolicy::Accessory);
}

void WindowManager::setPolicy(ActivationPolicy policy)
{
    // Listeners hear only real changes, so this may be called as often as needed.
    if (m_policy == policy)
        return;
    m_policy = policy;
    Q_EMIT activationPolicyChanged(policy);
}

void WindowManager::relockIfIdle()
{
    ShellLock *lock = ShellLock::shared();
    if (!lock->relocksWhenIdle())
        return;
    // The welcome window is not counted, so having it open does not hold back the lock.
    if (visible(m_library) || visible(m_settings))
        return;
    // An open panel is still in use, so the lock waits.
    if (ShellPanel::shared()->isVisible())
        return;
    lock->lockNow();
}

bool WindowManager::setLaunchAtLogin(bool on, QString *error)
{
    if (!m_loginItem) {
        if (error)
            *error = tr("Starting at login is not available.");
        return false;
    }
    // The login item gives the result and is handed the error pointer as it came, null included.
    return on ? m_loginItem->registerItem(error) : m_loginItem->unregisterItem(error);
}

bool WindowManager::eventFilter(QObject *watched, QEvent *event)
{
    auto *window = qobject_cast<QWidget *>(watched);
    // Only top-level windows matter here; events of anything else pass straight on.
    if (window && window->isWindow()) {
        switch (event->type()) {
        case QEvent::Resize:
            // Only the size is used again (the window opens centred), so moves are not written.
            saveFrame(window);
            break;
        case QEvent::Close:
            // Must happen now: once the window is hidden, saveFrame() would refuse it.
            saveFrame(window);
            // One turn later the closing window no longer counts as visible.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    updateActivationPolicy();
                    // Runs after the same wait, or the closing window would still count as visible
                    // and keep the lock open.
                    relockIfIdle();
                },
                Qt::QueuedConnection);
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(watched, event);
}
