/*
 * Shows and removes banners through asynchronous D-Bus calls and reports results through
 * callbacks, which are dropped when their context object is gone. m_slots ties each caller's id to
 * the number the service gave it. At most one Notify per id is under way; posts and removals that
 * arrive meanwhile are parked in the slot, and the answer handler in send() carries them out.
 * authorizationStatus() also learns whether the service reads markup, which decides how send()
 * writes the body.
 */
#include "platform/linux/freedesktopnotifier.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QPointer>

namespace {

const QString kBusService = QStringLiteral("org.freedesktop.DBus");
const QString kBusPath = QStringLiteral("/org/freedesktop/DBus");
const QString kBusInterface = QStringLiteral("org.freedesktop.DBus");

// Calls back on the main thread in a later turn, unless context was given and is gone by then.
template<typename Fn> void answerLater(QObject *owner, QObject *context, Fn fn)
{
    // The owner is the receiver, so a queued call is dropped if the owner is destroyed first.
    QMetaObject::invokeMethod(
        owner,
        [context = QPointer<QObject>(context), hadContext = context != nullptr,
         fn = std::move(fn)]() mutable {
            // A null QPointer alone cannot tell "no context given" from "context destroyed";
            // hadContext keeps the two apart.
            if (hadContext && !context)
                return;
            fn();
        },
        Qt::QueuedConnection);
}

} // namespace

FreedesktopNotifier::FreedesktopNotifier(QObject *parent)
    : FreedesktopNotifier(QDBusConnection::sessionBus(), parent)
{ }

FreedesktopNotifier::FreedesktopNotifier(const QDBusConnection &connection, QObject *parent)
    : Notifier(parent)
    , m_bus(connection)
{ }

FreedesktopNotifier::~FreedesktopNotifier() = default;

// Asks the bus up to two questions in a row: whether the service has an owner and, depending on
// the answer, what it can do or whether the bus could start it. The callback never runs inside
// this call, not even without a bus.
void FreedesktopNotifier::authorizationStatus(QObject *context,
                                              std::function<void(AuthorizationStatus)> callback)
{
    if (!callback)
        return;
    if (!m_bus.isConnected()) {
        answerLater(this, context,
                    [callback = std::move(callback)] { callback(AuthorizationStatus::Denied); });
        return;
    }
    const QDBusMessage hasOwner =
        QDBusMessage::createMethodCall(kBusService, kBusPath, kBusInterface, QStringLiteral("NameHasOwner"))
        << kService;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(hasOwner), this);
    QPointer<QObject> guard(context);
    const bool hadContext = context != nullptr;
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, watcher, guard, hadContext, callback = std::move(callback)]() mutable {
                watcher->deleteLater();
                const QDBusPendingReply<bool> owned = *watcher;
                // An error here is treated like "no owner" and falls through to the list of
                // activatable names.
                if (!owned.isError() && owned.value()) {
                    // Whether the service reads the body as markup decides how clip text must be written.
                    const QDBusMessage caps = QDBusMessage::createMethodCall(
                        kService, kPath, kService, QStringLiteral("GetCapabilities"));
                    auto *capsWatcher = new QDBusPendingCallWatcher(m_bus.asyncCall(caps), this);
                    connect(capsWatcher, &QDBusPendingCallWatcher::finished, this,
                            [this, capsWatcher, guard, hadContext, callback = std::move(callback)] {
                                capsWatcher->deleteLater();
                                const QDBusPendingReply<QStringList> reply = *capsWatcher;
                                // A failed GetCapabilities keeps the previous m_bodyMarkup; the
                                // service owns its name, so the answer is still Authorized.
                                if (!reply.isError())
                                    m_bodyMarkup = reply.value().contains(QStringLiteral("body-markup"));
                                if (!hadContext || guard)
                                    callback(AuthorizationStatus::Authorized);
                            });
                    return;
                }
                // A service the bus starts on the first call counts as present.
                const QDBusMessage list = QDBusMessage::createMethodCall(
                    kBusService, kBusPath, kBusInterface, QStringLiteral("ListActivatableNames"));
                auto *second = new QDBusPendingCallWatcher(m_bus.asyncCall(list), this);
                connect(second, &QDBusPendingCallWatcher::finished, this,
                        [second, guard, hadContext, callback = std::move(callback)] {
                            second->deleteLater();
                            const QDBusPendingReply<QStringList> names = *second;
                            if (hadContext && !guard)
                                return;
                            callback(!names.isError() && names.value().contains(kService)
                                         ? AuthorizationStatus::Authorized
                                         : AuthorizationStatus::Denied);
                        });
            });
}

void FreedesktopNotifier::requestAuthorization(QObject *context, std::function<void(bool granted)> callback)
{
    // There is nothing to ask on this desktop: banners are possible exactly when a service is there.
    authorizationStatus(context, [callback = std::move(callback)](AuthorizationStatus status) {
        // The wrapping lambda is never empty, so authorizationStatus() cannot notice a missing
        // callback; it has to be tested here.
        if (callback)
            callback(status == AuthorizationStatus::Authorized);
    });
}

void FreedesktopNotifier::post(const Notification &notification, QObject *context,
                               std::function<void(bool accepted)> callback)
{
    if (!m_bus.isConnected()) {
        if (callback)
            answerLater(this, context, [callback = std::move(callback)] { callback(false); });
        return;
    }
    // The first post under an id creates its slot, with serverId 0.
    Slot &slot = m_slots[notification.id];
    if (slot.pending) {
        // The replacement needs the number the first post gets; until then only the newest waits.
        slot.next = notification;
        // A post after a remove cancels the waiting close. With post A, remove, post B, all before
        // A's answer, B is sent under A's number and nothing is closed.
        slot.closeWhenAnswered = false;
        // For a parked post, true means only that it was taken; it is not sent yet, and a newer
        // post may still replace it.
        if (callback)
            answerLater(this, context, [callback = std::move(callback)] { callback(true); });
        return;
    }
    QDBusPendingCallWatcher *watcher = send(notification);
    if (!callback)
        return;
    QPointer<QObject> guard(context);
    const bool hadContext = context != nullptr;
    // Connected after the handler inside send(), so it runs second. That handler has already
    // called deleteLater() on the watcher, but the deletion waits for the event loop, so w can
    // still be read here.
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [guard, hadContext, callback = std::move(callback)](QDBusPendingCallWatcher *w) {
                if (hadContext && !guard)
                    return;
                callback(!QDBusPendingReply<quint32>(*w).isError());
            });
}

// Sends at once and marks the slot pending, so it must not be called while a Notify for the same
// id is unanswered. The returned watcher deletes itself after it finishes; callers may connect to
// it but must not keep it.
QDBusPendingCallWatcher *FreedesktopNotifier::send(const Notification &notification)
{
    Slot &slot = m_slots[notification.id];
    const QString summary = notification.title;
    // The protocol has no subtitle; it goes on the first line of the body.
    QString body = notification.subtitle.isEmpty()
        ? notification.body
        : notification.subtitle + QLatin1Char('\n') + notification.body;
    // Clip text is plain text: "a < b & c" must not be taken for markup.
    if (m_bodyMarkup)
        body = body.toHtmlEscaped();
    // The second argument is the number of the banner to replace, where 0 asks for a new one. The
    // final -1 leaves the display time to the service.
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService, QStringLiteral("Notify"));
    QVariantMap hints;
    hints.insert(QStringLiteral("suppress-sound"), true);
    // The product name as the desktop shows the sender; the executable's lower-case name is no name to show.
    call << QStringLiteral("Snipvale") << slot.serverId << QString() << summary << body << QStringList()
         << hints << qint32(-1);
    slot.pending = true;
    auto *watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
    // The id is copied because the notification may be gone when the answer comes; a parked one is
    // only a local of the handler below.
    const QString id = notification.id;
    connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, watcher, id] {
        watcher->deleteLater();
        const QDBusPendingReply<quint32> reply = *watcher;
        // Looked up again by id, since posts under new ids may have grown the hash and moved its
        // slots.
        auto it = m_slots.find(id);
        if (it == m_slots.end())
            return;
        it->pending = false;
        // After an error the old number stays, so the next post still tries to replace the same
        // banner.
        if (!reply.isError())
            it->serverId = reply.value();
        // next and closeWhenAnswered are never both set: post() clears the second when it sets the
        // first, and remove() does the reverse.
        if (it->next) {
            // Copied out and cleared before sending, because send() makes the slot pending again
            // and a newer post may then be parked in it.
            const Notification next = *it->next;
            it->next.reset();
            send(next);
            return;
        }
        if (it->closeWhenAnswered) {
            it->closeWhenAnswered = false;
            close(it->serverId);
        }
    });
    return watcher;
}

// A serverId of 0 means that no banner was ever shown for the slot, so there is nothing to close.
// The call's result is not awaited.
void FreedesktopNotifier::close(quint32 serverId)
{
    if (!serverId || !m_bus.isConnected())
        return;
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kService,
                                                       QStringLiteral("CloseNotification"));
    call << serverId;
    m_bus.asyncCall(call);
}

void FreedesktopNotifier::remove(const QString &id)
{
    auto it = m_slots.find(id);
    if (it == m_slots.end())
        return;
    // The number to close is not known until the answer is in, so the parked post is dropped and
    // the close is left to the handler in send().
    if (it->pending) {
        it->next.reset();
        it->closeWhenAnswered = true;
        return;
    }
    // The number stays: a later post under this id then reuses it.
    close(it->serverId);
}
