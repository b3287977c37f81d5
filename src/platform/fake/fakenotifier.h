#pragma once

#include "platform/notifier.h"

#include <QList>

// Notifications kept in memory. The authorization status is the test's to set; a request for it settles a
// status that is not yet determined by setGrantOnRequest. Answers arrive in a later turn of the event loop.
class FakeNotifier final : public Notifier
{
    Q_OBJECT
public:
    explicit FakeNotifier(QObject *parent = nullptr);
    ~FakeNotifier() override;

    void authorizationStatus(QObject *context, std::function<void(AuthorizationStatus)> callback) override;
    void requestAuthorization(QObject *context, std::function<void(bool granted)> callback) override;
    void post(const Notification &notification, QObject *context = nullptr,
              std::function<void(bool accepted)> callback = {}) override;
    void remove(const QString &id) override;

    void setStatus(AuthorizationStatus status) { m_status = status; }
    AuthorizationStatus status() const { return m_status; }
    void setGrantOnRequest(bool grant) { m_grantOnRequest = grant; }
    // The desktop refuses every post (no notification service).
    void setRefusePosts(bool refuse) { m_refusePosts = refuse; }
    int authorizationRequests() const { return m_requests; }

    // The notifications on show now, oldest first, at most one per id.
    QList<Notification> shown() const { return m_shown; }
    // Every accepted post, in order.
    QList<Notification> posted() const { return m_posted; }
    // Every remove() call's id, in order.
    QStringList removed() const { return m_removed; }

private:
    AuthorizationStatus m_status = AuthorizationStatus::NotDetermined;
    bool m_grantOnRequest = true;
    bool m_refusePosts = false;
    int m_requests = 0;
    QList<Notification> m_shown;
    QList<Notification> m_posted;
    QStringList m_removed;
};
