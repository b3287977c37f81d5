#include "app/statusmenucontroller.h"

#include "app/shelllock.h"
#include "app/symboliciconengine.h"
#include "capture/clipboardmonitor.h"
#include "capture/hotkeysettings.h"
#include "capture/pastestack.h"
#include "capture/toastcenter.h"
#include "clips/clipservice.h"
#include "model/clipkind.h"
#include "model/clipquery.h"
#include "model/defaults.h"
#include "model/graphemes.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "platform/hotkeys.h"
#include "style/symbols.h"
#include "style/systemcolors.h"
#include "style/theme.h"
#include "style/valemark.h"

#include <QAction>
#include <QCursor>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QPainter>
#include <QSystemTrayIcon>
#include <QTimer>

namespace {

const QString kShowMenuBar = QStringLiteral("showMenuBar");

QString kindSymbol(const QString &kindRaw)
{
    switch (ClipKinds::fromRaw(kindRaw).value_or(ClipKind::Text)) {
    case ClipKind::Text:
        return QStringLiteral("text.alignleft");
    case ClipKind::RichText:
        return QStringLiteral("textformat");
    case ClipKind::Link:
        return QStringLiteral("link");
    case ClipKind::Image:
        return QStringLiteral("photo");
    case ClipKind::File:
        return QStringLiteral("doc.fill");
    case ClipKind::Color:
        return QStringLiteral("paintpalette.fill");
    case ClipKind::Code:
        return QStringLiteral("chevron.left.forwardslash.chevron.right");
    case ClipKind::Email:
        return QStringLiteral("envelope.fill");
    case ClipKind::Phone:
        return QStringLiteral("phone.fill");
    }
    return QStringLiteral("text.alignleft");
}

// A menu title shows "&" as a mnemonic and splits at a tab; a clip's title is shown as it is.
QString menuText(QString text)
{
    text.replace(u'\t', u' ');
    text.replace(QStringLiteral("&"), QStringLiteral("&&"));
    return text;
}

// The keys of the menu's items act only while it is open, and are handled by the menu itself: as window
// shortcuts they would clash with the same keys of the Library's menu bar.
const char *const kMenuKey = "snipvaleMenuKey";

QString keyColumn(const QString &keys)
{
    return Theme::keysText(keys, QGuiApplication::isRightToLeft());
}

void setMenuKey(QAction *action, const QKeySequence &key)
{
    action->setText(action->text() + u'\t' + keyColumn(key.toString(QKeySequence::NativeText)));
    action->setProperty(kMenuKey, key);
}

QIcon dotIcon(const QColor &color)
{
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawEllipse(QRectF(4, 4, 8, 8));
    painter.end();
    QIcon icon;
    // The state line is a disabled item; its dot keeps its colour there.
    icon.addPixmap(pixmap, QIcon::Normal);
    icon.addPixmap(pixmap, QIcon::Disabled);
    return icon;
}

// A global shortcut as the menu shows it: only a one-character key (not Space or F5).
QKeySequence globalSequence(const HotKeyCombo &combo)
{
    if (combo.label.size() != 1)
        return {};
    Qt::KeyboardModifiers mods;
    if (combo.modifiers & HotKeys::Command)
        mods |= Qt::MetaModifier;
    if (combo.modifiers & HotKeys::Shift)
        mods |= Qt::ShiftModifier;
    if (combo.modifiers & HotKeys::Option)
        mods |= Qt::AltModifier;
    if (combo.modifiers & HotKeys::Control)
        mods |= Qt::ControlModifier;
    const QKeySequence key(combo.label.toUpper());
    if (key.isEmpty())
        return {};
    return QKeySequence(QKeyCombination(mods, key[0].key()));
}

// Items that a global hot key also reaches show that key, the one that works from every app: the
// combination as this desktop names it. While the menu is open it has the keyboard, so the menu itself
// answers the key.
void setGlobalKey(QAction *action, const std::optional<HotKeyCombo> &combo)
{
    if (!combo)
        return;
    const QKeySequence sequence = globalSequence(*combo);
    if (sequence.isEmpty())
        return;
    action->setText(action->text() + u'\t' + keyColumn(combo->display()));
    action->setProperty(kMenuKey, sequence);
}

} // namespace

StatusMenuController::StatusMenuController(QObject *parent)
    : QObject(parent)
    , m_menu(new QMenu)
    , m_refreshTimer(new QTimer(this))
{
    m_menu->setObjectName(QStringLiteral("statusMenu"));
    m_menu->installEventFilter(this);
    // Opened, it is made anew: whatever changed since, also what no change signal tells of, shows.
    connect(m_menu, &QMenu::aboutToShow, this, &StatusMenuController::rebuildMenu);
    m_refreshTimer->setSingleShot(true);
    m_refreshTimer->setInterval(kRefreshDelayMs);
    connect(m_refreshTimer, &QTimer::timeout, this, [this] {
        // An open menu is left alone; it is built again the next time it opens.
        if (!m_menu->isVisible())
            refreshInBackground();
    });
}

StatusMenuController::~StatusMenuController()
{
    delete m_tray;
    delete m_menu;
}

void StatusMenuController::setServices(Services services)
{
    m_services = std::move(services);
}

ClipService *StatusMenuController::clips() const
{
    return m_services.clips ? m_services.clips : ClipService::shared();
}

ClipboardMonitor *StatusMenuController::monitor() const
{
    return m_services.monitor ? m_services.monitor : ClipboardMonitor::shared();
}

PasteStack *StatusMenuController::stack() const
{
    return m_services.stack ? m_services.stack : PasteStack::shared();
}

HotKeySettings *StatusMenuController::hotKeys() const
{
    return m_services.hotKeys ? m_services.hotKeys : HotKeySettings::shared();
}

Defaults *StatusMenuController::defaults() const
{
    return m_services.defaults ? m_services.defaults : Defaults::standard();
}

void StatusMenuController::install()
{
    if (m_tray)
        return;
    m_tray = new QSystemTrayIcon(this);
    m_tray->setToolTip(QStringLiteral("Snipvale"));
    m_tray->setContextMenu(m_menu);
    // A left click opens the same menu as the right one.
    connect(m_tray, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
        if (reason == QSystemTrayIcon::Trigger)
            popUpMenu();
    });
    connectInputs();
    refreshIcon();
    rebuildMenu();
    setStatusItemVisible(defaults()->boolean(kShowMenuBar).value_or(true));
}

bool StatusMenuController::isStatusItemVisible() const
{
    return m_tray && m_tray->isVisible() && QSystemTrayIcon::isSystemTrayAvailable();
}

void StatusMenuController::setStatusItemVisible(bool visible)
{
    if (m_tray && m_tray->isVisible() != visible)
        m_tray->setVisible(visible);
}

void StatusMenuController::connectInputs()
{
    if (m_inputsConnected)
        return;
    m_inputsConnected = true;
    connect(monitor(), &ClipboardMonitor::pausedChanged, this, [this] {
        refreshIcon();
        scheduleRebuild();
    });
    connect(stack(), &PasteStack::activeChanged, this, [this] {
        refreshIcon();
        scheduleRebuild();
    });
    connect(stack(), &PasteStack::queueChanged, this, &StatusMenuController::scheduleRebuild);
    connect(clips(), &ClipService::revisionChanged, this, &StatusMenuController::scheduleRebuild);
    connect(hotKeys(), &HotKeySettings::changed, this, &StatusMenuController::scheduleRebuild);
    // The lock closing hides the clips at once, not after a pause: a tray host may read the closed menu.
    connect(
        ShellLock::shared(), &ShellLock::changed, this,
        [this] {
            m_refreshTimer->stop();
            if (!m_menu->isVisible())
                refreshMenu();
        },
        Qt::QueuedConnection);
    // The lock's switches decide the lock items.
    connect(defaults(), &Defaults::changed, this, [this](const QString &key) {
        if (key.startsWith(QLatin1StringView("lock")))
            scheduleRebuild();
    });
    // The pause and queue symbols are drawn in the accent colour.
    connect(SettingsStore::shared(), &SettingsStore::prefsChanged, this, [this](const SyncedPrefs &previous) {
        if (previous.accent != SettingsStore::shared()->prefs().accent)
            refreshIcon();
    });
}

void StatusMenuController::scheduleRebuild()
{
    // Each change puts the refresh off again, so that a burst of them costs one.
    m_refreshTimer->start();
}

StatusMenuController::IconState StatusMenuController::iconState() const
{
    if (monitor()->isPaused())
        return IconState::Paused;
    if (stack()->isActive())
        return IconState::Queue;
    return IconState::Mark;
}

QIcon StatusMenuController::markIcon(const QColor &color)
{
    return SymbolicIconEngine::icon(QStringLiteral(":/icons/snipvale-symbolic.svg"),
                                    QStringLiteral("snipvale-symbolic"), color);
}

void StatusMenuController::refreshIcon()
{
    const QColor accent = Theme::accentColor();
    switch (iconState()) {
    case IconState::Paused:
        m_icon = Symbols::icon(QStringLiteral("pause.circle"), accent);
        break;
    case IconState::Queue:
        m_icon = Symbols::icon(QStringLiteral("square.stack.3d.up.fill"), accent);
        break;
    case IconState::Mark:
        // One colour like the panel's text, so the mark stands out on light and dark panels alike.
        m_icon = markIcon(QGuiApplication::palette().color(QPalette::WindowText));
        break;
    }
    if (m_tray)
        m_tray->setIcon(m_icon);
}

StatusMenuController::ClipEntry StatusMenuController::entryFor(const ClipItem &clip)
{
    QString title;
    if (clip.isSensitive) {
        title = QStringLiteral("•••••• ") + tr("Sensitive");
    } else {
        title = clip.displayTitle();
        if (title.isEmpty())
            title = ClipKinds::title(ClipKinds::fromRaw(clip.kindRaw).value_or(ClipKind::Text));
    }
    return {clip.id, menuText(Graphemes::prefix(title, kTitleLength)), clip.sourceBundleID, clip.kindRaw};
}

// Only what a title and an icon are made of: the rest of a row is never read for the menu.
QList<StatusMenuController::ClipEntry> StatusMenuController::readClips(ModelContext *context,
                                                                       const QString &where, int limit)
{
    static const QStringList columns{
        QStringLiteral("id"),          QStringLiteral("kindRaw"),        QStringLiteral("text"),
        QStringLiteral("title"),       QStringLiteral("ocrText"),        QStringLiteral("imageWidth"),
        QStringLiteral("imageHeight"), QStringLiteral("sourceBundleID"), QStringLiteral("isSensitive")};
    ClipQuery query = ClipQuery::all(ClipQuery::Sort::RecentFirst).limited(limit);
    if (!where.isEmpty())
        query.andWhere(where);
    const auto rows = context->fetchClipColumns(columns, query);
    QList<ClipEntry> entries;
    if (!rows)
        return entries;
    entries.reserve(rows->size());
    // One record filled again for each row: a new one would draw a fresh id from the processor's random
    // source each time, which costs more than the rest of the row.
    ClipItem clip;
    for (const QVariantList &row : *rows) {
        clip.id = QUuid::fromString(row.at(0).toString());
        clip.kindRaw = row.at(1).toString();
        clip.text = row.at(2).toString();
        clip.title = row.at(3).toString();
        clip.ocrText = row.at(4).toString();
        clip.imageWidth = row.at(5).toLongLong();
        clip.imageHeight = row.at(6).toLongLong();
        clip.sourceBundleID = row.at(7).toString();
        clip.isSensitive = row.at(8).toLongLong() != 0;
        entries << entryFor(clip);
    }
    return entries;
}

StatusMenuController::ClipLists StatusMenuController::readClipLists(ModelContext *context)
{
    return {readClips(context, {}, kRecentCount),
            readClips(context, QStringLiteral("pinboardID != ''"), kPinnedCount)};
}

StatusMenuController::Content StatusMenuController::readContent() const
{
    Content content = readState();
    if (content.clipsShown) {
        ClipLists lists = readClipLists(clips()->mainContext());
        content.recent = std::move(lists.recent);
        content.pinned = std::move(lists.pinned);
    }
    return content;
}

StatusMenuController::Content StatusMenuController::readState() const
{
    ShellLock *lock = ShellLock::shared();
    Content content;
    content.clipsShown = !lock->isHistoryLockOn() || lock->isUnlocked();
    if (!content.clipsShown)
        content.authenticationName = lock->authenticationName();
    content.paused = monitor()->isPaused();
    content.queueActive = stack()->isActive();
    content.queued = stack()->queue().size();
    content.lockNowShown = (lock->isHistoryLockOn() || lock->isSensitiveLockOn()) && lock->isUnlocked();
    content.panelKey = hotKeys()->panel();
    content.libraryKey = hotKeys()->library();
    content.settingsKey = hotKeys()->settings();
    content.accent = Theme::accentColor().rgba();
    return content;
}

bool StatusMenuController::Content::sameShape(const Content &other) const
{
    Content mine = *this;
    Content theirs = other;
    if (mine.recent.size() != theirs.recent.size() || mine.pinned.size() != theirs.pinned.size())
        return false;
    mine.recent.clear();
    mine.pinned.clear();
    theirs.recent.clear();
    theirs.pinned.clear();
    return mine == theirs;
}

QIcon StatusMenuController::clipIcon(const ClipEntry &entry)
{
    const QRgb accent = Theme::accentColor().rgba();
    if (accent != m_iconsAccent) {
        m_icons.clear();
        m_iconsAccent = accent;
    }
    const QString key = entry.bundleId + u'\n' + entry.kindRaw;
    if (const auto it = m_icons.constFind(key); it != m_icons.constEnd())
        return *it;
    const QImage appImage = m_services.appIcon ? m_services.appIcon(entry.bundleId) : appIcon(entry.bundleId);
    QIcon icon;
    if (!appImage.isNull())
        icon = QIcon(
            QPixmap::fromImage(appImage.scaled(16, 16, Qt::KeepAspectRatio, Qt::SmoothTransformation)));
    else
        icon = Symbols::icon(kindSymbol(entry.kindRaw), Theme::accentColor());
    m_icons.insert(key, icon);
    return icon;
}

void StatusMenuController::fillClipItem(QAction *action, const ClipEntry &entry)
{
    // Each setter tells the menu (and a tray host reading it) only of a real change.
    action->setText(Theme::ownDirectionText(entry.text, QGuiApplication::isRightToLeft()));
    action->setData(entry.id);
    const QIcon icon = clipIcon(entry);
    if (action->icon().cacheKey() != icon.cacheKey())
        action->setIcon(icon);
}

QAction *StatusMenuController::newClipItem(const ClipEntry &entry, QObject *parent)
{
    auto *action = new QAction(parent);
    fillClipItem(action, entry);
    // The item's clip is read when it is chosen: an item brought up to date in place shows another one.
    connect(action, &QAction::triggered, this, [this, action] { pasteEntry(action->data().toUuid()); });
    return action;
}

QAction *StatusMenuController::clipMenuItem(const ClipItem &clip, QObject *parent)
{
    return newClipItem(entryFor(clip), parent);
}

void StatusMenuController::rebuildMenu()
{
    // A read still on its way is older than this one.
    m_read.overtake();
    // Icons of applications are looked up again: one may have been installed since.
    m_icons.clear();
    buildMenu(readContent());
}

void StatusMenuController::refreshMenu()
{
    m_read.overtake();
    applyContent(readContent());
}

void StatusMenuController::refreshInBackground()
{
    const std::shared_ptr<ModelStore> store = clips()->container();
    // What the main connection has not saved yet only it can see.
    if (!store || clips()->mainContext()->hasChanges() || !readState().clipsShown) {
        refreshMenu();
        return;
    }
    m_read.start(
        this, store, [](ModelContext *context) { return readClipLists(context); },
        [this](std::optional<ClipLists> lists) {
            // A menu that opened meanwhile already shows newer clips; a change since has its own refresh
            // coming.
            if (m_menu->isVisible() || m_refreshTimer->isActive())
                return;
            Content content = readState();
            // The read failed, the lock closed meanwhile, or the main connection holds unsaved changes
            // the read could not see: read here.
            if (!lists || !content.clipsShown || clips()->mainContext()->hasChanges()) {
                refreshMenu();
                return;
            }
            content.recent = std::move(lists->recent);
            content.pinned = std::move(lists->pinned);
            applyContent(std::move(content));
        },
        [this] {
            if (!m_menu->isVisible())
                refreshInBackground();
        });
}

void StatusMenuController::applyContent(Content content)
{
    if (m_content && *m_content == content)
        return;
    if (!m_content || !content.sameShape(*m_content)) {
        buildMenu(content);
        return;
    }
    for (qsizetype i = 0; i < content.recent.size(); ++i) {
        if (content.recent.at(i) != m_content->recent.at(i))
            fillClipItem(m_recentItems.at(i), content.recent.at(i));
    }
    for (qsizetype i = 0; i < content.pinned.size(); ++i) {
        if (content.pinned.at(i) != m_content->pinned.at(i))
            fillClipItem(m_pinnedItems.at(i), content.pinned.at(i));
    }
    m_content = std::move(content);
    Q_EMIT menuRebuilt();
}

void StatusMenuController::buildMenu(const Content &content)
{
    // The old items go with the next event-loop turn: one may be the item whose choice is running now.
    const QList<QAction *> old = m_menu->actions();
    for (QAction *action : old) {
        m_menu->removeAction(action);
        if (action->parent() == m_menu)
            action->deleteLater();
        else if (auto *submenu = qobject_cast<QMenu *>(action->parent());
                 submenu && submenu->parent() == m_menu)
            submenu->deleteLater();
    }
    m_recentItems.clear();
    m_pinnedItems.clear();

    QAction *show = m_menu->addAction(tr("Show Clipboard History"));
    show->setObjectName(QStringLiteral("showPanel"));
    setGlobalKey(show, content.panelKey);
    connect(show, &QAction::triggered, this, [this] {
        if (m_actions.showPanel)
            m_actions.showPanel();
    });
    m_menu->addSeparator();

    if (content.clipsShown) {
        if (!content.recent.isEmpty()) {
            m_menu->addAction(tr("Recent"))->setEnabled(false);
            for (const ClipEntry &entry : content.recent) {
                m_recentItems << newClipItem(entry, m_menu);
                m_menu->addAction(m_recentItems.constLast());
            }
        } else {
            m_menu->addAction(tr("Nothing copied yet"))->setEnabled(false);
        }
    } else {
        m_menu->addAction(tr("Clips are locked"))->setEnabled(false);
        QAction *unlockItem = m_menu->addAction(tr("Unlock with %1…").arg(content.authenticationName));
        unlockItem->setObjectName(QStringLiteral("unlock"));
        connect(unlockItem, &QAction::triggered, this, &StatusMenuController::unlock);
    }
    if (!content.pinned.isEmpty()) {
        auto *submenu = new QMenu(tr("Pinned"), m_menu);
        submenu->setIcon(Symbols::icon(QStringLiteral("pin.fill"), Theme::accentColor()));
        for (const ClipEntry &entry : content.pinned) {
            m_pinnedItems << newClipItem(entry, submenu);
            submenu->addAction(m_pinnedItems.constLast());
        }
        m_menu->addMenu(submenu)->setObjectName(QStringLiteral("pinned"));
    }
    m_menu->addSeparator();

    const bool paused = content.paused;
    QAction *state = m_menu->addAction(paused ? tr("Monitoring paused") : tr("Watching the clipboard"));
    state->setObjectName(QStringLiteral("captureState"));
    state->setIcon(dotIcon(paused ? SystemColors::orange() : SystemColors::green()));
    state->setEnabled(false);
    QAction *pause = m_menu->addAction(paused ? tr("Resume Monitoring") : tr("Pause Monitoring"));
    pause->setObjectName(QStringLiteral("togglePause"));
    connect(pause, &QAction::triggered, this, &StatusMenuController::togglePause);

    QAction *toggleQueue = m_menu->addAction(
        content.queueActive ? tr("Turn Clip Queue Off (%Ln queued)", nullptr, int(content.queued))
                            : tr("Turn Clip Queue On"));
    toggleQueue->setObjectName(QStringLiteral("toggleStack"));
    connect(toggleQueue, &QAction::triggered, this, [this] { stack()->toggle(); });
    if (content.queueActive && content.queued > 0) {
        QAction *next = m_menu->addAction(tr("Paste Next in Stack"));
        next->setObjectName(QStringLiteral("pasteNext"));
        connect(next, &QAction::triggered, this, [this] {
            if (!ShellLock::shared()->askIfHistoryLocked())
                stack()->pasteNext();
        });
    }
    if (content.lockNowShown) {
        QAction *lockNow = m_menu->addAction(tr("Lock Snipvale Now"));
        lockNow->setObjectName(QStringLiteral("lockNow"));
        connect(lockNow, &QAction::triggered, this, [] { ShellLock::shared()->lockNow(); });
    }
    m_menu->addSeparator();

    QAction *library = m_menu->addAction(tr("Open Library…"));
    library->setObjectName(QStringLiteral("openLibrary"));
    setGlobalKey(library, content.libraryKey);
    connect(library, &QAction::triggered, this, [this] {
        if (m_actions.openLibrary)
            m_actions.openLibrary();
    });
    QAction *settings = m_menu->addAction(tr("Settings…"));
    settings->setObjectName(QStringLiteral("openSettings"));
    setGlobalKey(settings, content.settingsKey);
    connect(settings, &QAction::triggered, this, [this] {
        if (m_actions.openSettings)
            m_actions.openSettings();
    });
    QAction *updates = m_menu->addAction(tr("Check for Updates…"));
    connect(updates, &QAction::triggered, this, [this] {
        if (m_actions.checkForUpdates)
            m_actions.checkForUpdates();
    });
    m_menu->addSeparator();
    QAction *quit = m_menu->addAction(tr("Quit Snipvale"));
    quit->setObjectName(QStringLiteral("quit"));
    setMenuKey(quit, QKeySequence(Qt::CTRL | Qt::Key_Q));
    connect(quit, &QAction::triggered, this, [this] {
        if (m_actions.quit)
            m_actions.quit();
    });
    m_content = content;
    Q_EMIT menuRebuilt();
}

bool StatusMenuController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_menu && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        const QKeySequence pressed(key->keyCombination());
        for (QAction *action : m_menu->actions()) {
            const QVariant menuKey = action->property(kMenuKey);
            if (menuKey.isValid() && menuKey.value<QKeySequence>() == pressed && action->isEnabled()) {
                m_menu->hide();
                action->trigger();
                return true;
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

QKeySequence StatusMenuController::menuKey(const QAction *action)
{
    return action ? action->property(kMenuKey).value<QKeySequence>() : QKeySequence();
}

void StatusMenuController::popUpMenu()
{
    rebuildMenu();
    m_menu->popup(QCursor::pos());
}

void StatusMenuController::togglePause()
{
    // Resuming takes the clipboard's change count as seen, so nothing copied while paused is kept later.
    monitor()->setPaused(!monitor()->isPaused());
}

void StatusMenuController::unlock()
{
    ShellLock::shared()->authenticate(tr("Unlock your clipboard history"), false, [](bool) {});
}

void StatusMenuController::pasteEntry(const QUuid &id)
{
    // The menu may have been built before the lock closed again.
    if (id.isNull() || ShellLock::shared()->askIfHistoryLocked())
        return;
    const std::optional<ClipItem> clip = clips()->item(id);
    if (clip && m_actions.chooseClip)
        m_actions.chooseClip(*clip);
}
