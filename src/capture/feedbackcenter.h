#pragma once

#include "platform/notifier.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>

#include <functional>
#include <optional>

class Clock;
class Defaults;
class Sounds;
struct ClipItem;

// Tells the user that a copy was captured or a clip pasted: a short sound and a banner, each switched on
// separately. All banners share one id, so at most one is on screen; copy and paste banners share one
// 0.4 s throttle, and each banner is taken down 6 s after it went up. Main thread.
class FeedbackCenter : public QObject
{
    Q_OBJECT
public:
    static inline const QString kRequestId = QStringLiteral("snipvale.feedback");
    static constexpr qint64 kThrottleMs = 400;
    static constexpr qint64 kRemoveAfterMs = 6000;

    static inline const QString kNotifyCopy = QStringLiteral("notifyCopy");
    static inline const QString kNotifyPaste = QStringLiteral("notifyPaste");
    static inline const QString kPlaySound = QStringLiteral("playSound");
    static inline const QString kSoundCopyName = QStringLiteral("soundCopyName");
    static inline const QString kSoundPaste = QStringLiteral("soundPaste");
    static inline const QString kSoundPasteName = QStringLiteral("soundPasteName");

    FeedbackCenter(Notifier *center, Sounds *sounds, Defaults *defaults, Clock *clock,
                   QObject *parent = nullptr);
    ~FeedbackCenter() override;

    static FeedbackCenter *shared();
    static void setShared(FeedbackCenter *center);

    Notifier *center() const { return m_center; }
    Sounds *sounds() const { return m_sounds; }
    // The fourteen names the pickers offer, in their order.
    static const QStringList &soundNames();

    void didCopy(const ClipItem &clip);
    void didPaste(const ClipItem &clip);
    // The throttled banner; withSource names the clip's source app in the subtitle.
    void post(const QString &title, const ClipItem &clip, bool withSource);
    QString previewBody(const ClipItem &clip) const;
    // The settings' test banner: no throttle, and the throttle's clock is not moved.
    void sendTest();
    void authorizationStatus(QObject *context, std::function<void(Notifier::AuthorizationStatus)> callback);
    // Puts one banner up when notifications are allowed, and takes it down 6 s later.
    void deliver(const QString &title, const QString &subtitle, const QString &body);

    QString copySoundName() const;
    QString pasteSoundName() const;

    // Whether the lock manager is open now. Wired by the application shell; until then a switched-on lock
    // counts as closed, so no clip content reaches a banner.
    void setUnlockedProbe(std::function<bool()> isUnlocked) { m_isUnlocked = std::move(isUnlocked); }

private:
    bool historyLockOn() const;
    QString soundName(const QString &key, const QString &fallback) const;

    QPointer<Notifier> m_center;
    QPointer<Sounds> m_sounds;
    Defaults *m_defaults;
    Clock *m_clock;
    std::optional<QDateTime> m_lastNotice; // none: the distant past
    std::function<bool()> m_isUnlocked;
};
