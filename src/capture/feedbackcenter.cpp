/*
 * Answers a copy or a paste with a sound and a notification, each off until its own setting turns
 * it on. didCopy and didPaste play the sound directly and pass the notification to post, which
 * throttles it, settles its text and queues deliver. deliver asks the notifier for permission,
 * shows the banner and has it removed after a while. The text is chosen in previewBody, which
 * keeps sensitive or locked content out of it.
 */
#include "capture/feedbackcenter.h"

#include "model/clipitem.h"
#include "model/defaultnames.h"
#include "model/defaults.h"
#include "model/textutil.h"
#include "platform/clock.h"
#include "platform/platformlayers.h"
#include "platform/sounds.h"

namespace {
// While set, it takes precedence over the default instance, which is then not even built. Setting
// it to null brings the default back.
FeedbackCenter *g_override = nullptr;
} // namespace

FeedbackCenter::FeedbackCenter(Notifier *center, Sounds *sounds, Defaults *defaults, Clock *clock,
                               QObject *parent)
    : QObject(parent)
    , m_center(center)
    , m_sounds(sounds)
    , m_defaults(defaults)
    , m_clock(clock)
{ }

FeedbackCenter::~FeedbackCenter() = default;

FeedbackCenter *FeedbackCenter::shared()
{
    if (g_override)
        return g_override;
    static FeedbackCenter *instance = new FeedbackCenter(PlatformLayers::notifier(), PlatformLayers::sounds(),
                                                         Defaults::standard(), PlatformLayers::clock());
    return instance;
}

void FeedbackCenter::setShared(FeedbackCenter *center)
{
    g_override = center;
}

const QStringList &FeedbackCenter::soundNames()
{
    return Sounds::names();
}

QString FeedbackCenter::soundName(const QString &key, const QString &fallback) const
{
    // A stored name counts only if it is spelled exactly like a known sound: "pop" does not match
    // "Pop" and gives the fallback.
    const auto stored = m_defaults->string(key);
    return stored && soundNames().contains(*stored, Qt::CaseSensitive) ? *stored : fallback;
}

QString FeedbackCenter::copySoundName() const
{
    return soundName(kSoundCopyName, QStringLiteral("Pop"));
}

QString FeedbackCenter::pasteSoundName() const
{
    return soundName(kSoundPasteName, QStringLiteral("Tink"));
}

// The throttle in post doesn't cover the sound, so quick copies can each be heard while showing a
// single banner.
void FeedbackCenter::didCopy(const ClipItem &clip)
{
    if (m_defaults->boolean(kPlaySound, false) && m_sounds)
        m_sounds->play(copySoundName());
    if (m_defaults->boolean(kNotifyCopy, false))
        post(tr("Copied"), clip, true);
}

void FeedbackCenter::didPaste(const ClipItem &clip)
{
    if (m_defaults->boolean(kSoundPaste, false) && m_sounds)
        m_sounds->play(pasteSoundName());
    if (m_defaults->boolean(kNotifyPaste, false))
        post(tr("Pasted"), clip, false);
}

void FeedbackCenter::post(const QString &title, const ClipItem &clip, bool withSource)
{
    const QDateTime now = m_clock->now();
    // Copies and pastes share this limit. A dropped notice leaves m_lastNotice alone, so a steady
    // stream of copies still shows one now and then instead of silencing itself.
    if (m_lastNotice && m_lastNotice->msecsTo(now) <= kThrottleMs)
        return;
    m_lastNotice = now;
    QString subtitle;
    if (withSource && !clip.sourceApp.isEmpty())
        subtitle = tr("from %1").arg(DefaultNames::display(clip.sourceApp));
    // Built before the call is queued, so the text reflects the lock state at the copy or paste
    // and the clip need not outlive this call.
    const QString body = previewBody(clip);
    QMetaObject::invokeMethod(
        this, [this, title, subtitle, body] { deliver(title, subtitle, body); }, Qt::QueuedConnection);
}

bool FeedbackCenter::historyLockOn() const
{
    return m_defaults->boolean(QStringLiteral("lockEnabled"), false) ||
        m_defaults->boolean(QStringLiteral("lockHistory"), false);
}

// The order matters: a sensitive clip stays hidden even when the history is unlocked, and the lock
// is tested before any content is read. With no m_isUnlocked installed, a history lock that is on
// counts as locked.
QString FeedbackCenter::previewBody(const ClipItem &clip) const
{
    if (clip.isSensitive)
        return tr("Sensitive clip (hidden)");
    if (historyLockOn() && !(m_isUnlocked && m_isUnlocked()))
        return tr("Snipvale is locked");
    const ClipKind kind = ClipKinds::fromRaw(clip.kindRaw).value_or(ClipKind::Text);
    if (kind == ClipKind::File) {
        const QStringList names = clip.fileNames();
        // tr puts the count in place of %Ln, then arg fills in the name: three files a, b and c
        // read "a and 2 more".
        if (names.size() >= 2)
            return tr("%1 and %Ln more", nullptr, int(names.size() - 1)).arg(names.first());
        if (names.size() == 1)
            return names.first();
        return tr("File");
    }
    if (kind == ClipKind::Image) {
        // A width below 1 means there is no usable size to show.
        if (clip.imageWidth < 1)
            return tr("Image");
        return tr("Image %1×%2")
            .arg(TextUtil::plainDigits(clip.imageWidth), TextUtil::plainDigits(clip.imageHeight));
    }
    const QString title = clip.displayTitle();
    return title.isEmpty() ? ClipKinds::title(kind) : title;
}

// Skips the settings and the throttle, so the user gets an answer at once, but deliver still shows
// nothing without permission.
void FeedbackCenter::sendTest()
{
    const QString body = tr(
        "Notifications are on. You will see a banner like this when something is copied or pasted.");
    QMetaObject::invokeMethod(
        this, [this, body] { deliver(QStringLiteral("Snipvale"), QString(), body); }, Qt::QueuedConnection);
}

void FeedbackCenter::authorizationStatus(QObject *context,
                                         std::function<void(Notifier::AuthorizationStatus)> callback)
{
    // Without a notifier the answer comes before this call returns. The callback is tested first,
    // since calling an empty std::function throws.
    if (!m_center) {
        if (callback)
            callback(Notifier::AuthorizationStatus::NotDetermined);
        return;
    }
    m_center->authorizationStatus(context, std::move(callback));
}

void FeedbackCenter::deliver(const QString &title, const QString &subtitle, const QString &body)
{
    if (!m_center)
        return;
    // Permission is asked for at every delivery, so a change the user makes takes effect with the
    // next notice.
    m_center->authorizationStatus(this, [this, title, subtitle, body](Notifier::AuthorizationStatus status) {
        if (status != Notifier::AuthorizationStatus::Authorized || !m_center)
            return;
        // Posting under the one id replaces the banner on screen in place.
        m_center->post(Notifier::Notification{kRequestId, title, subtitle, body});
        m_clock->singleShot(kRemoveAfterMs, this, [this] {
            if (m_center)
                m_center->remove(kRequestId);
        });
    });
}
