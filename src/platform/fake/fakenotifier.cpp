/*
 * Calls change the recorded state before they return, while their answers go through runLater and
 * arrive in a later turn. A test can therefore check shown(), posted() and removed() straight
 * after a call, without spinning the event loop. A refused post touches neither list.
 */
#include "platform/fake/fakenotifier.h"

#include "platform/fake/runlater.h"

FakeNotifier::FakeNotifier(QObject *parent)
    : Notifier(parent)
{ }

FakeNotifier::~FakeNotifier() = default;

void FakeNotifier::authorizationStatus(QObject *context, std::function<void(AuthorizationStatus)> callback)
{
    if (!callback)
        return;
    // The status is read when the answer is delivered, as the system reads its settings asynchronously.
    runLater(this, context, [this, callback = std::move(callback)] { callback(m_status); });
}

void FakeNotifier::requestAuthorization(QObject *context, std::function<void(bool granted)> callback)
{
    ++m_requests;
    // A settled status is kept: after Denied, another request is counted but still answers false.
    if (m_status == AuthorizationStatus::NotDetermined)
        m_status = m_grantOnRequest ? AuthorizationStatus::Authorized : AuthorizationStatus::Denied;
    if (!callback)
        return;
    // Fixed here, so a setStatus before delivery doesn't alter this answer.
    const bool granted = m_status == AuthorizationStatus::Authorized;
    runLater(this, context, [granted, callback = std::move(callback)] { callback(granted); });
}

void FakeNotifier::post(const Notification &notification, QObject *context,
                        std::function<void(bool accepted)> callback)
{
    const bool accepted = !m_refusePosts;
    if (accepted) {
        // Posting ids a, b, a leaves b, a on show and three entries in m_posted.
        m_shown.removeIf([&](const Notification &n) { return n.id == notification.id; });
        m_shown.append(notification);
        m_posted.append(notification);
    }
    if (callback)
        runLater(this, context, [accepted, callback = std::move(callback)] { callback(accepted); });
}

void FakeNotifier::remove(const QString &id)
{
    m_removed.append(id);
    m_shown.removeIf([&](const Notification &n) { return n.id == id; });
}
