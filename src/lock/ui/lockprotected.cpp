/*
 * Swaps a widget's content for a lock card, and back, as the lock manager and the lock settings
 * dictate. Their signals lead to refresh(), which compares the manager's answer with m_covered and
 * lets setCovered() do the swap, including focus, the content's own windows and the fade. Showing,
 * activating or locking also starts a short timer, after which askNow() requests the unlock. The
 * result of that request isn't used directly: a success moves the manager's deadline, and its
 * signal uncovers the content through refresh().
 */
#include "lock/ui/lockprotected.h"

#include "lock/lockgrace.h"
#include "lock/lockmanager.h"
#include "lock/ui/lockcard.h"
#include "model/defaults.h"
#include "platform/clock.h"
#include "platform/platformlayers.h"

#include <QApplication>
#include <QEasingCurve>
#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QGridLayout>
#include <QPushButton>
#include <QVariantAnimation>

#include <utility>

// m_clock must stay declared before m_askTimer: members are initialised in the order of
// declaration, and the timer is created from the clock.
LockProtected::LockProtected(LockScope scope, QWidget *content, LockManager *lock, Defaults *defaults,
                             Clock *clock, QWidget *parent)
    : QWidget(parent)
    , m_scope(scope)
    , m_lock(lock)
    , m_defaults(defaults)
    , m_clock(clock ? clock : PlatformLayers::clock())
    , m_content(content)
    , m_card(new LockCard(scope, lock, this))
    , m_askTimer(m_clock->createTimer(this))
{
    auto *layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    // Both in one cell: the card takes the content's place, and the window keeps its size while covered.
    QSizePolicy policy = m_content->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    m_content->setSizePolicy(policy);
    layout->addWidget(m_content, 0, 0);
    layout->addWidget(m_card, 0, 0);
    m_card->hide();

    m_askTimer->setSingleShot(true);
    connect(m_askTimer, &ClockTimer::timeout, this, &LockProtected::askNow);

    if (lock) {
        connect(lock, &LockManager::unlockedUntilChanged, this, &LockProtected::refresh);
        connect(lock, &LockManager::sensitiveUnlockedUntilChanged, this, &LockProtected::refresh);
    }
    Defaults *d = m_defaults ? m_defaults : Defaults::standard();
    // Flipping a switch can lock or unlock the scope without moving either deadline, so the
    // manager's signals alone would miss it.
    connect(d, &Defaults::changed, this, [this](const QString &key) {
        if (key == kLockEnabledKey || key == kLockHistoryKey || key == kLockSensitiveKey ||
            key == LockGraces::kSettingKey)
            refresh();
    });
    // m_covered is first set to the opposite of the wanted state, because setCovered() returns
    // early when nothing changes. If locked, it becomes false and setCovered(true) follows; if
    // not, true and setCovered(false).
    m_covered = !(m_lock && m_lock->isLocked(m_scope));
    setCovered(!m_covered);
}

LockProtected::~LockProtected() = default;

void LockProtected::refresh()
{
    const bool locked = m_lock && m_lock->isLocked(m_scope);
    // A signal that leaves the answer as it was, such as a changed grace, neither restarts the
    // fade nor asks again.
    if (locked == m_covered)
        return;
    setCovered(locked);
    askIfNeeded();
}

void LockProtected::setCovered(bool covered)
{
    if (covered == m_covered)
        return;
    m_covered = covered;
    if (covered) {
        // Read before the content is hidden, since hiding moves the focus away. Focus outside the
        // content is left alone: it is neither remembered here nor moved to the Unlock button
        // below.
        QWidget *focus = QApplication::focusWidget();
        m_focusBeforeCover = (focus && m_content->isAncestorOf(focus)) ? focus : nullptr;
        m_card->show();
        m_card->raise();
        m_content->hide();
        hideContentWindows();
        if (m_focusBeforeCover)
            m_card->unlockButton()->setFocus(Qt::OtherFocusReason);
    } else {
        // Shown before the focus is handed back, as a hidden widget can't take it at once. The
        // focus moves only if the card holds it; if the remembered widget is gone or has left the
        // content, the content itself gets it.
        m_content->show();
        if (m_card->isAncestorOf(QApplication::focusWidget()) || m_card->hasFocus()) {
            if (m_focusBeforeCover && m_content->isAncestorOf(m_focusBeforeCover))
                m_focusBeforeCover->setFocus(Qt::OtherFocusReason);
            else
                m_content->setFocus(Qt::OtherFocusReason);
        }
        m_focusBeforeCover = nullptr;
        showContentWindows();
    }
    setAccessibleDescription(covered ? LockCard::title(m_scope) : QString());
    // When visible, the end of the fade hides the card; when not, no fade runs, so it has to be
    // hidden here.
    if (isVisible())
        fadeCard(covered);
    else if (!covered)
        m_card->hide();
    Q_EMIT coveredChanged(covered);
}

// The windows the content opened (a question such as "Delete 3 clips?", a sheet with a clip's text) are
// not hidden with it: they go while covered, so nothing in them can be read or answered, and come back
// unchanged, drafts included, once unlocked. An open menu is closed.
void LockProtected::hideContentWindows()
{
    for (QWidget *widget : m_content->findChildren<QWidget *>()) {
        // Windows that were already hidden are not recorded, so uncovering doesn't bring them up.
        if (!widget->isWindow() || !widget->isVisible())
            continue;
        if (widget->windowType() == Qt::Popup) {
            widget->close();
            continue;
        }
        widget->hide();
        m_hiddenWindows << widget;
    }
}

void LockProtected::showContentWindows()
{
    // The list is emptied before any window is shown, so a new cover set off by show() would fill
    // a fresh list instead of the one being walked. Windows destroyed meanwhile have become null.
    const QList<QPointer<QWidget>> windows = std::exchange(m_hiddenWindows, {});
    for (const QPointer<QWidget> &window : windows) {
        if (window)
            window->show();
    }
}

// The card fades in over the content, and out over the content already back, then goes away.
void LockProtected::fadeCard(bool in)
{
    if (!m_fade) {
        m_fade = new QGraphicsOpacityEffect(m_card);
        m_fadeAnimation = new QVariantAnimation(this);
        m_fadeAnimation->setDuration(kFadeMs);
        m_fadeAnimation->setEasingCurve(QEasingCurve::OutCubic);
        connect(m_fadeAnimation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
            if (m_card->graphicsEffect())
                static_cast<QGraphicsOpacityEffect *>(m_card->graphicsEffect())->setOpacity(value.toReal());
        });
        connect(m_fadeAnimation, &QVariantAnimation::finished, this, [this] {
            // Drawn without the effect once it is opaque; gone once it is clear.
            m_card->setGraphicsEffect(nullptr);
            // setGraphicsEffect(nullptr) has just deleted the effect, which the card owned.
            // Clearing the pointer makes the next fade create a new one.
            m_fade = nullptr;
            if (!m_covered)
                m_card->hide();
        });
    }
    if (m_card->graphicsEffect() != m_fade)
        m_card->setGraphicsEffect(m_fade);
    // A fade reversed midway goes on from where it is: unlocking while the card is at 0.6 fades
    // from 0.6 to 0, without a jump to 1. The value must be read before stop(), after which the
    // state is no longer Running.
    const qreal from = m_fadeAnimation->state() == QAbstractAnimation::Running
        ? m_fadeAnimation->currentValue().toReal()
        : (in ? 0.0 : 1.0);
    m_fadeAnimation->stop();
    m_fade->setOpacity(from);
    m_fadeAnimation->setStartValue(from);
    m_fadeAnimation->setEndValue(in ? 1.0 : 0.0);
    m_fadeAnimation->start();
}

void LockProtected::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    watchWindow();
    askIfNeeded();
}

bool LockProtected::event(QEvent *event)
{
    // ParentChange reaches only the widget that was itself reparented; when an ancestor moves to
    // another window, the next showEvent() notices. If this widget is the window, its activation
    // arrives here, which is why watchWindow() installs no filter on it.
    if (event->type() == QEvent::ParentChange)
        watchWindow();
    else if (event->type() == QEvent::WindowActivate && window() == this)
        windowActivated();
    return QWidget::event(event);
}

void LockProtected::watchWindow()
{
    QWidget *current = window();
    if (current == m_window)
        return;
    if (m_window && m_window != this)
        m_window->removeEventFilter(this);
    m_window = current;
    if (m_window && m_window != this)
        m_window->installEventFilter(this);
}

bool LockProtected::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window && event->type() == QEvent::WindowActivate)
        windowActivated();
    return QWidget::eventFilter(watched, event);
}

void LockProtected::windowActivated()
{
    if (!m_lock)
        return;
    const QDateTime finished = m_lock->lastAuthFinished();
    // Example: Cancel closes the prompt and the window becomes active 100 ms later, so nothing is
    // asked; coming back after 2 seconds asks again.
    if (finished.isValid() && finished.msecsTo(m_clock->now()) < kAfterAuthQuietMs)
        return;
    askIfNeeded();
}

void LockProtected::askIfNeeded()
{
    if (!m_lock || !m_lock->isLocked(m_scope))
        return;
    // Showing and activation often come together; sharing one single-shot timer, they lead to one
    // prompt.
    m_askTimer->start(kAskDelayMs);
}

void LockProtected::askNow()
{
    // Checked again because the scope may have been unlocked during the delay.
    if (!m_lock || !m_lock->isLocked(m_scope))
        return;
    // A closed, hidden or never-shown window gets no prompt.
    if (!isVisible() || (m_window && (!m_window->isVisible() || m_window->isMinimized())))
        return;
    m_lock->authenticate(m_scope == LockScope::App ? LockManager::unlockAppReason()
                                                   : LockManager::unlockHistoryReason(),
                         false, this, {});
}
