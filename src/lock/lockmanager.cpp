/*
 * Decides whether the app, the history and the sensitive clips are locked, and asks the system's
 * owner check to unlock them. Two deadlines hold the state, one for the app and history and one
 * for sensitive clips; a scope is open while its deadline lies ahead. A granted check opens them
 * for the chosen grace period, and a timer, a session event or lockNow closes them. Requests pass
 * through authenticate, which runs one prompt at a time, and their answers go out through finish.
 */
#include "lock/lockmanager.h"

#include "clips/clipservice.h"
#include "clips/spotlightindex.h"
#include "model/clipitem.h"
#include "model/defaults.h"
#include "platform/clock.h"
#include "platform/ownerauth.h"
#include "platform/platformlayers.h"
#include "platform/searchindex.h"
#include "platform/sessionevents.h"

namespace {
LockManager *g_shared = nullptr;
} // namespace

// The app lock covers the history as well, so either setting is enough.
bool isHistoryLockOn(const Defaults *defaults)
{
    const Defaults *d = defaults ? defaults : Defaults::standard();
    return d->boolean(kLockEnabledKey, false) || d->boolean(kLockHistoryKey, false);
}

LockManager::LockManager(const Options &options, QObject *parent)
    : QObject(parent)
    , m_options(options)
    , m_auth(options.auth)
    , m_clock(options.clock ? options.clock : PlatformLayers::clock())
{
    // Each deadline carries a pointer to its own signal, which lets open and close serve both.
    m_app.changed = &LockManager::unlockedUntilChanged;
    m_sensitive.changed = &LockManager::sensitiveUnlockedUntilChanged;
    for (Deadline *deadline : {&m_app, &m_sensitive}) {
        deadline->expiry = m_clock->createTimer(this);
        deadline->expiry->setSingleShot(true);
        // The timer only runs while its deadline is the timed one set with it: any other change stops it.
        connect(deadline->expiry, &ClockTimer::timeout, this, [this, deadline] { close(*deadline); });
    }
    if (SessionEvents *events = options.sessionEvents) {
        for (auto signal : {&SessionEvents::aboutToSleep, &SessionEvents::screensSlept,
                            &SessionEvents::screenLocked, &SessionEvents::sessionResignedActive})
            connect(events, signal, this, &LockManager::lockNow);
    }
}

LockManager::~LockManager()
{
    // Lets shared make a new manager instead of returning a dangling pointer. A manager that is
    // not the shared one leaves the pointer alone.
    if (g_shared == this)
        g_shared = nullptr;
}

LockManager *LockManager::shared()
{
    if (!g_shared)
        g_shared = new LockManager(Options{});
    return g_shared;
}

// Only swaps the pointer; the manager set before is not deleted.
void LockManager::setShared(LockManager *manager)
{
    g_shared = manager;
}

Defaults *LockManager::defaults() const
{
    return m_options.defaults ? m_options.defaults : Defaults::standard();
}

QDateTime LockManager::distantFuture()
{
    // Stands for an unlock with no time limit, so inFuture needs no special case for it.
    static const QDateTime future(QDate(4001, 1, 1), QTime(0, 0), Qt::UTC);
    return future;
}

// An invalid deadline means locked, and one equal to the present has already passed. Comparing
// with the clock keeps the answer right even if the expiry timer fires late.
bool LockManager::inFuture(const QDateTime &deadline) const
{
    return deadline.isValid() && deadline > m_clock->now();
}

bool LockManager::isUnlocked() const
{
    return inFuture(m_app.until);
}

bool LockManager::isSensitiveUnlocked() const
{
    return inFuture(m_sensitive.until);
}

bool LockManager::isLocked(LockScope scope) const
{
    const Defaults *d = defaults();
    switch (scope) {
    case LockScope::App:
        return d->boolean(kLockEnabledKey, false) && !isUnlocked();
    case LockScope::History:
        return isHistoryLockOn(d) && !isUnlocked();
    case LockScope::Sensitive:
        // With its own lock on, only the sensitive deadline counts, and an unlocked app does not
        // help. Otherwise sensitive clips follow the history.
        if (d->boolean(kLockSensitiveKey, false))
            return !isSensitiveUnlocked();
        return isHistoryLockOn(d) && !isUnlocked();
    }
    return false;
}

// The answer may run before this returns, when no prompt is needed or possible.
void LockManager::authenticate(const QString &reason, bool forSensitive, QObject *context, Answer answer)
{
    const QPointer<QObject> guard(context);
    // A null guard alone could mean that no context was given or that it was destroyed during the
    // prompt. Only in the second case must the answer be dropped.
    const bool hadContext = context != nullptr;
    // A sensitive request skips this shortcut, because an unlocked app says nothing about the
    // sensitive deadline.
    if (!forSensitive && isUnlocked()) {
        finish(true, guard, hadContext, answer);
        return;
    }
    // A second request during a prompt is refused at once, not queued, and leaves the last error
    // as it was.
    if (m_authenticating) {
        finish(false, guard, hadContext, answer);
        return;
    }
    OwnerAuth *auth = m_auth;
    if (!auth || !auth->isAvailable()) {
        setLastError(noPasswordMessage());
        m_lastAuthFinished = m_clock->now();
        finish(false, guard, hadContext, answer);
        return;
    }
    m_authenticating = true;
    Q_EMIT authenticatingChanged();
    auth->evaluate(reason, this, [this, forSensitive, guard, hadContext, answer](OwnerAuth::Result result) {
        const bool granted = result.outcome == OwnerAuth::Outcome::Success;
        switch (result.outcome) {
        case OwnerAuth::Outcome::Success:
            // A check passed for a sensitive clip opens the app's deadline too, but one passed for
            // the app leaves the sensitive deadline alone.
            markUnlocked();
            if (forSensitive)
                markSensitiveUnlocked();
            break;
        case OwnerAuth::Outcome::Failed:
            // A failure the system gives no text for leaves the earlier message, as a cancel does.
            if (!result.errorMessage.isEmpty())
                setLastError(result.errorMessage);
            break;
        case OwnerAuth::Outcome::Cancelled:
            break;
        case OwnerAuth::Outcome::Unavailable:
            setLastError(noPasswordMessage());
            break;
        }
        m_lastAuthFinished = m_clock->now();
        // Cleared before the answer runs, so that an answer which calls authenticate again is not
        // refused as a second request.
        m_authenticating = false;
        Q_EMIT authenticatingChanged();
        finish(granted, guard, hadContext, answer);
    });
}

void LockManager::finish(bool granted, QPointer<QObject> context, bool hadContext, const Answer &answer)
{
    if (!answer || (hadContext && !context))
        return;
    answer(granted);
}

void LockManager::confirmSensitive(QObject *context, Answer answer)
{
    // With neither lock on there is nothing to confirm, and the answer is yes at once.
    const bool sensitiveLock = defaults()->boolean(kLockSensitiveKey, false);
    if (!sensitiveLock && !isHistoryLockOn(defaults())) {
        finish(true, context, context != nullptr, answer);
        return;
    }
    if (sensitiveLock && isSensitiveUnlocked()) {
        finish(true, context, context != nullptr, answer);
        return;
    }
    // With only the history lock on, an unlocked app shows sensitive clips without asking again.
    authenticate(sensitiveReason(), sensitiveLock, context, std::move(answer));
}

void LockManager::confirmIfSensitive(const ClipItem &clip, QObject *context, Answer answer)
{
    if (!clip.isSensitive) {
        finish(true, context, context != nullptr, answer);
        return;
    }
    confirmSensitive(context, std::move(answer));
}

// An empty proceed returns before any prompt. A refusal drops proceed without a call, so the
// caller learns nothing of it here.
void LockManager::unlockHistoryThen(QObject *context, std::function<void()> proceed)
{
    if (!proceed)
        return;
    if (!isLocked(LockScope::History)) {
        proceed();
        return;
    }
    authenticate(unlockHistoryReason(), false, context, [proceed = std::move(proceed)](bool granted) {
        if (granted)
            proceed();
    });
}

// Also clears the last error, so a message from an earlier failed try does not outlive the unlock.
void LockManager::markUnlocked()
{
    setLastError({});
    open(m_app);
}

void LockManager::markSensitiveUnlocked()
{
    open(m_sensitive);
}

void LockManager::open(Deadline &deadline)
{
    // Read at the moment of unlocking; a later change of the setting does not move a deadline
    // already set.
    const LockGrace grace = LockGraces::current(defaults());
    // Otherwise the timer of an earlier timed unlock could close one that has no time limit.
    deadline.expiry->stop();
    if (grace == LockGrace::EveryTime) {
        deadline.until = distantFuture();
    } else {
        // Five minutes is 300 seconds, so the deadline lies 300000 ms ahead and the timer runs as
        // long.
        const qint64 ms = qint64(LockGraces::seconds(grace)) * 1000;
        deadline.until = m_clock->now().addMSecs(ms);
        deadline.expiry->start(ms);
    }
    Q_EMIT(this->*deadline.changed)();
}

void LockManager::close(Deadline &deadline)
{
    deadline.expiry->stop();
    // Already closed: nothing changes and no signal goes out, so locking twice is quiet.
    if (!deadline.until.isValid())
        return;
    deadline.until = QDateTime();
    Q_EMIT(this->*deadline.changed)();
}

void LockManager::lockNow()
{
    // The sensitive deadline goes first, so a listener to the app's change finds both closed.
    close(m_sensitive);
    close(m_app);
}

void LockManager::setLastError(const QString &error)
{
    if (m_lastError == error)
        return;
    m_lastError = error;
    Q_EMIT lastErrorChanged();
}

QString LockManager::biometryName() const
{
    // Without an owner check this falls through to the password wording, as it does for a device
    // with no biometry.
    switch (m_auth ? m_auth->biometry() : OwnerAuth::Biometry::None) {
    case OwnerAuth::Biometry::TouchId:
        return QStringLiteral("Touch ID");
    case OwnerAuth::Biometry::FaceId:
        return QStringLiteral("Face ID");
    case OwnerAuth::Biometry::OpticId:
        return QStringLiteral("Optic ID");
    case OwnerAuth::Biometry::None:
        break;
    }
    return tr("your password");
}

void LockManager::applyHistoryLockToSpotlight()
{
    // With the lock on, the clips' domain is deleted from the search index, where they could
    // otherwise still be found. With it off, they are handed over for indexing again.
    if (isHistoryLockOn(defaults())) {
        if (SearchIndex *index = Spotlight::index())
            index->deleteDomain(kSpotlightDomain);
        return;
    }
    const std::shared_ptr<ModelStore> store = m_options.spotlightStore ? m_options.spotlightStore()
                                                                       : ClipService::shared()->container();
    reindexSpotlightIfDue(store, true);
}

QString LockManager::unlockAppReason()
{
    return tr("Unlock Snipvale");
}

QString LockManager::unlockHistoryReason()
{
    return tr("Unlock your clipboard history");
}

QString LockManager::sensitiveReason()
{
    return tr("Show this sensitive clip");
}

QString LockManager::changeSettingsReason()
{
    return tr("Change Snipvale's lock settings");
}

// Serves both cases: no check available before the prompt, and a check that reports itself
// unavailable afterwards.
QString LockManager::noPasswordMessage()
{
    return tr("Set a password or passcode on this device to use the lock.");
}
