#pragma once

#include "lock/lockgrace.h"
#include "lock/lockscope.h"
#include "platform/ownerauth.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class ClockTimer;
class Clock;
class Defaults;
class ModelStore;
class SessionEvents;
struct ClipItem;

inline const QString kLockEnabledKey = QStringLiteral("lockEnabled");
inline const QString kLockHistoryKey = QStringLiteral("lockHistory");
inline const QString kLockSensitiveKey = QStringLiteral("lockSensitive");

// Whether the clipboard history is protected: "lockEnabled" or "lockHistory" is on (a value that is not a
// Boolean counts as off). Reads the settings on every call; defaults null: the standard settings.
bool isHistoryLockOn(const Defaults *defaults = nullptr);

// The one authority on whether the history and the sensitive clips may be seen. It keeps two unlock
// deadlines in memory only (every launch starts locked): one for the app and its history, one for the
// separate check on sensitive clips. Only a successful owner authentication opens them, for the grace the
// user chose; the end of the grace, lockNow() and the session's sleep, screen lock and user switch close
// them. The switches are read from the settings at every question, never cached. Main thread.
class LockManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(QDateTime unlockedUntil READ unlockedUntil NOTIFY unlockedUntilChanged)
    Q_PROPERTY(
        QDateTime sensitiveUnlockedUntil READ sensitiveUnlockedUntil NOTIFY sensitiveUnlockedUntilChanged)
    Q_PROPERTY(bool authenticating READ isAuthenticating NOTIFY authenticatingChanged)
    Q_PROPERTY(QString lastError READ lastError NOTIFY lastErrorChanged)
public:
    struct Options
    {
        // Null: nothing can unlock (every request fails as if the account had no password).
        OwnerAuth *auth = nullptr;
        // Null: nothing relocks but lockNow() and the end of the grace.
        SessionEvents *sessionEvents = nullptr;
        // Null: the standard settings, looked up at every question.
        Defaults *defaults = nullptr;
        // Null: the platform's clock.
        Clock *clock = nullptr;
        // The store whose clips go back into desktop search when the history lock goes off. Null: the
        // shared clip service's.
        std::function<std::shared_ptr<ModelStore>()> spotlightStore;
    };

    // The answer to a request: true when the caller may go on.
    using Answer = std::function<void(bool granted)>;

    explicit LockManager(const Options &options, QObject *parent = nullptr);
    ~LockManager() override;

    // The app's instance, installed at start-up; before that, one that nothing can unlock.
    static LockManager *shared();
    static void setShared(LockManager *manager);

    // Invalid: locked. distantFuture(): unlocked until the next relock.
    QDateTime unlockedUntil() const { return m_app.until; }
    QDateTime sensitiveUnlockedUntil() const { return m_sensitive.until; }
    bool isAuthenticating() const { return m_authenticating; }
    // Empty: none. Set by a failed authentication, cleared only by the next successful one.
    QString lastError() const { return m_lastError; }
    // When the last authentication attempt ended; invalid: none yet (the distant past).
    QDateTime lastAuthFinished() const { return m_lastAuthFinished; }

    bool isUnlocked() const;
    bool isSensitiveUnlocked() const;
    // A scope whose switch is off is never locked.
    bool isLocked(LockScope scope) const;

    // Asks the owner to authenticate unless the app is already unlocked (forSensitive false); a sensitive
    // request always asks and, on success, opens both deadlines. Only one prompt runs at a time: a request
    // made meanwhile is refused (false), not queued. The answer comes inside the call when no prompt is
    // needed, otherwise on the main thread when the prompt ends; it is dropped when context is destroyed
    // first (a null context never drops it).
    void authenticate(const QString &reason, bool forSensitive, QObject *context, Answer answer);
    // The gate before a sensitive clip is shown, copied, pasted or transformed.
    void confirmSensitive(QObject *context, Answer answer);
    // confirmSensitive() for a sensitive clip; true at once for any other.
    void confirmIfSensitive(const ClipItem &clip, QObject *context, Answer answer);
    // The gate of what hands out or removes clips in bulk: runs proceed at once while the history is not
    // locked, otherwise only after the owner unlocked it. A cancelled or refused prompt runs nothing.
    void unlockHistoryThen(QObject *context, std::function<void()> proceed);
    // Closes both deadlines at once, whatever the grace.
    void lockNow();

    // The word for what the owner authenticates with: "your password" here.
    QString biometryName() const;
    // Takes the clips out of desktop search while the history lock is on; otherwise rebuilds the index now.
    void applyHistoryLockToSpotlight();

    static QDateTime distantFuture();

    // The reasons the prompt shows.
    static QString unlockAppReason();
    static QString unlockHistoryReason();
    static QString sensitiveReason();
    static QString changeSettingsReason();
    static QString noPasswordMessage();

Q_SIGNALS:
    void unlockedUntilChanged();
    void sensitiveUnlockedUntilChanged();
    void authenticatingChanged();
    void lastErrorChanged();

private:
    // One unlock deadline with the timer that ends it when its grace runs out.
    struct Deadline
    {
        QDateTime until;
        ClockTimer *expiry = nullptr;
        void (LockManager::*changed)() = nullptr;
    };

    Defaults *defaults() const;
    void markUnlocked();
    void markSensitiveUnlocked();
    void open(Deadline &deadline);
    void close(Deadline &deadline);
    void setLastError(const QString &error);
    void finish(bool granted, QPointer<QObject> context, bool hadContext, const Answer &answer);
    bool inFuture(const QDateTime &deadline) const;

    Options m_options;
    // The check may be taken down at quit before the manager.
    QPointer<OwnerAuth> m_auth;
    Clock *m_clock;
    Deadline m_app;
    Deadline m_sensitive;
    bool m_authenticating = false;
    QString m_lastError;
    QDateTime m_lastAuthFinished;
};
