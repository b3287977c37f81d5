#include "app/appdelegate.h"

#include "app/launchservices.h"
#include "app/shelllock.h"
#include "app/statusmenucontroller.h"
#include "app/updatemanager.h"
#include "app/windowmanager.h"
#include "capture/pastestack.h"
#include "library/ui/librarynotifications.h"
#include "model/defaults.h"
#include "panel/shellpanel.h"
#include "platform/clock.h"
#include "platform/platformlayers.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace {

const QString kShowMenuBar = QStringLiteral("showMenuBar");
const QString kMcpEnabled = QStringLiteral("mcpEnabled");
const QString kOnboarded = QStringLiteral("onboarded");

bool isTextWidget(const QObject *object)
{
    if (qobject_cast<const QLineEdit *>(object) || qobject_cast<const QTextEdit *>(object) ||
        qobject_cast<const QPlainTextEdit *>(object) || qobject_cast<const QAbstractSpinBox *>(object))
        return true;
    const auto *combo = qobject_cast<const QComboBox *>(object);
    return combo && combo->isEditable();
}

bool isEmptyText(const QObject *object)
{
    if (const auto *line = qobject_cast<const QLineEdit *>(object))
        return line->text().isEmpty();
    if (const auto *edit = qobject_cast<const QTextEdit *>(object))
        return edit->document()->isEmpty();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(object))
        return plain->document()->isEmpty();
    return false;
}

} // namespace

AppDelegate::AppDelegate(LaunchServices *services, QObject *parent)
    : AppDelegate(services, Options(), parent)
{ }

AppDelegate::AppDelegate(LaunchServices *services, Options options, QObject *parent)
    : QObject(parent)
    , m_services(services)
    , m_options(options)
    , m_statusMenu(new StatusMenuController(this))
{
    if (!m_options.defaults)
        m_options.defaults = Defaults::standard();
    if (!m_options.windows)
        m_options.windows = WindowManager::shared();
    if (!m_options.clock)
        m_options.clock = PlatformLayers::clock();
}

AppDelegate::~AppDelegate()
{
    if (m_keyMonitor)
        qApp->removeEventFilter(this);
}

HotKeyTargets AppDelegate::hotKeyTargets()
{
    WindowManager *windows = m_options.windows;
    HotKeyTargets targets;
    targets.isPanelVisible = [] {
        return ShellPanel::shared()->isVisible();
    };
    targets.hidePanel = [](bool animated) {
        ShellPanel::shared()->hide(animated);
    };
    targets.showPanel = [] {
        ShellPanel::shared()->show();
    };
    targets.toggleClipQueue = [] {
        PasteStack::shared()->toggle();
    };
    targets.pasteNextQueued = [] {
        if (!ShellLock::shared()->askIfHistoryLocked())
            PasteStack::shared()->pasteNext();
    };
    targets.showSettings = [windows] {
        windows->showSettings();
    };
    targets.showLibrary = [windows] {
        windows->showLibrary();
    };
    return targets;
}

void AppDelegate::startServices()
{
    if (m_started)
        return;
    m_started = true;
    WindowManager *windows = m_options.windows;
    Defaults *defaults = m_options.defaults;

    m_services->ignoreBrokenPipe(); // 1
    m_services->createClipService(); // 2
    m_services->startViewPrefsSync(); // 3
    m_services->createSyncMonitor(); // 4
    m_services->createUpdateManager(); // 5
    m_services->importLegacyClips(); // 6

    // 7: the tray icon, visible by "showMenuBar".
    m_statusMenu->setActions({
        [] { ShellPanel::shared()->show(); },
        [](const ClipItem &clip) { ShellPanel::shared()->chooseClipAfterDelay(clip); },
        [windows] { windows->showLibrary(); },
        [windows] { windows->showSettings(); },
        [] {
            if (UpdateManager *updates = UpdateManager::shared())
                updates->checkForUpdates();
        },
        [] { QCoreApplication::quit(); },
    });
    m_statusMenu->install();

    m_services->startClipboardMonitor(); // 8
    m_services->setAIAccessRunning(defaults->boolean(kMcpEnabled).value_or(false)); // 9
    m_services->createFeedbackCenter(); // 10

    // 11: Space and Delete in the Library window.
    qApp->installEventFilter(this);
    m_keyMonitor = true;

    m_services->registerGlobalHotKeys(hotKeyTargets()); // 12
    windows->updateActivationPolicy(); // 13
    // 14: any change of the settings shows in the tray icon and the policy within one event-loop turn.
    QPointer<AppDelegate> self(this);
    connect(defaults, &Defaults::changed, this, [self] {
        if (self)
            self->scheduleVisibilityPass();
    });
    m_services->migrateScriptTrust(); // 15
    if (!defaults->boolean(kOnboarded).value_or(false)) // 16
        windows->showOnboarding();
    // 17
    LaunchServices *services = m_services;
    m_options.clock->singleShot(kDeferredMaintenanceMs, this,
                                [services] { services->runDeferredMaintenance(); });
    m_services->reindexSpotlightIfDue(); // 18

    m_services->installSearchHandOff(
        [self](const QString &id) { return self && self->handleSpotlightActivity(id); });
    Q_EMIT launched();
}

void AppDelegate::scheduleVisibilityPass()
{
    if (m_iconPassQueued)
        return;
    m_iconPassQueued = true;
    QMetaObject::invokeMethod(this, &AppDelegate::applyVisibilityPrefs, Qt::QueuedConnection);
}

void AppDelegate::applyVisibilityPrefs()
{
    m_iconPassQueued = false;
    ++m_visibilityPasses;
    // Anything but a stored Boolean reads as "show".
    const bool show = m_options.defaults->boolean(kShowMenuBar).value_or(true);
    if (m_statusMenu->isInstalled())
        m_statusMenu->setStatusItemVisible(show);
    m_options.windows->updateActivationPolicy();
}

void AppDelegate::reopen()
{
    // Without a tray or a dock a second start is the one way back to a window hidden behind others: it
    // always brings one to the front.
    m_options.windows->reopen();
}

void AppDelegate::applicationWillTerminate()
{
    m_services->stopAIAccess();
    m_services->flushSettings();
    m_services->saveClips();
}

bool AppDelegate::handleSpotlightActivity(const QString &uniqueId)
{
    // The result itself is dropped; once unlocked the user opens it again.
    if (ShellLock::shared()->askIfHistoryLocked())
        return true;
    const QUuid id(uniqueId);
    if (id.isNull())
        return false;
    const std::optional<ClipItem> clip = m_services->clip(id);
    if (!clip)
        return false;
    LaunchServices *services = m_services;
    // The message follows the copy: a sensitive clip that the user does not confirm is not copied.
    m_services->copyClip(*clip, [services](bool copied) {
        if (copied)
            services->showHUD(tr("Copied from the desktop search"), QStringLiteral("checkmark.circle.fill"));
    });
    return true;
}

bool AppDelegate::passSelectAllOn(QObject *watched, QKeyEvent *event)
{
    // A line edit claims Ctrl+A even when it is empty; there Select All must reach the command, which then
    // selects the listed clips.
    if (!event->matches(QKeySequence::SelectAll) || watched != QApplication::focusWidget())
        return false;
    if (!isTextWidget(watched) || !isEmptyText(watched))
        return false;
    // The Library's search field keeps its Ctrl+A, empty too: there it is how a field is cleared, and the
    // Backspace that follows must not find every clip selected.
    if (LibraryNotifications::isSearchField(qobject_cast<const QWidget *>(watched)))
        return false;
    event->ignore();
    return true;
}

bool AppDelegate::libraryKeyMonitor(QObject *watched, QKeyEvent *event)
{
    QWidget *library = m_options.windows->libraryWindow();
    if (!library || !library->isActiveWindow())
        return false;
    auto *widget = qobject_cast<QWidget *>(watched);
    if (!widget || widget->window() != library)
        return false;
    // Only the first delivery counts; the same event passed up to the parents is not looked at again.
    QWidget *focus = library->focusWidget();
    if (watched != (focus ? focus : library))
        return false;

    // Backspace is the reference design's Delete, Delete its Forward Delete, and Ctrl its command key.
    const int key = event->key();
    const bool isDelete = key == Qt::Key_Backspace || key == Qt::Key_Delete;
    const bool isSpace = key == Qt::Key_Space;
    if (!isDelete && !isSpace)
        return false;
    const Qt::KeyboardModifiers mods = event->modifiers() & ~Qt::KeypadModifier;
    if (isDelete && (mods & (Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier)))
        return false;
    if (isSpace && mods != Qt::NoModifier)
        return false;

    // Text keeps its keys, the search field's too while it is empty.
    if (focus && isTextWidget(focus))
        return false;
    if (isSpace)
        Q_EMIT LibraryNotifications::shared()->spaceKey();
    else
        Q_EMIT LibraryNotifications::shared()->deleteKey();
    return true;
}

bool AppDelegate::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ShortcutOverride) {
        if (passSelectAllOn(watched, static_cast<QKeyEvent *>(event)))
            return true;
    } else if (event->type() == QEvent::KeyPress) {
        if (libraryKeyMonitor(watched, static_cast<QKeyEvent *>(event)))
            return true;
    }
    return QObject::eventFilter(watched, event);
}
