#pragma once

#include "rules/runnerrecords.h"

#include <QFuture>
#include <QHash>
#include <QObject>

class Clock;
class SecretStore;

// Sends one clip to the address of a webhook action: refuses sensitive clips and unsafe addresses, limits
// each action to 20 calls a minute, fills the query or the message, adds the user's headers from the
// secret store, follows no redirect and gives up 10 s after the start. Main thread; only the network
// wait happens elsewhere.
class WebhookSender : public QObject
{
    Q_OBJECT
public:
    static inline const QString kService = QStringLiteral("com.quillmark.snipvale.rules");
    static constexpr int kCallsPerMinute = 20;
    static constexpr qint64 kBodyLimit = 1'000'000;
    static constexpr qint64 kDeadlineMs = 10'000;
    static constexpr qsizetype kPayloadTextLimit = 100'000;
    static constexpr qsizetype kQueryTextLimit = 1'500;

    WebhookSender(SecretStore *secrets, Clock *clock, QObject *parent = nullptr);
    ~WebhookSender() override;

    static WebhookSender *shared();
    static void setShared(WebhookSender *sender);

    // The secret-store account of one header value: the action id, ".", the header name in lower case.
    static QString account(const QUuid &actionId, const QString &headerName);
    // An HTTP token: visible ASCII without separators.
    static bool isValidHeaderName(const QString &name);

    // Replaces the stored value (the empty text removes it); done tells whether it was stored.
    void setHeaderValue(const QString &value, const QUuid &actionId, const QString &headerName,
                        QObject *context, std::function<void(bool ok)> done);
    void headerValue(const QUuid &actionId, const QString &headerName, QObject *context,
                     std::function<void(std::optional<QString>)> done);
    // Removing a header or a whole action removes its stored values.
    void forgetHeader(const QUuid &actionId, const QString &headerName);
    void forgetAction(const RuleAction &action);
    // After the rule list changed: forgets the values of every header name of every action (of any kind)
    // that was in the list before and is gone now. A list that no longer reads is left alone, so damaged
    // settings never cost the user's secrets.
    void forgetRemovedHeaders(const QJsonArray &before, const QJsonArray &after);

    static QHash<QString, QString> payloadFields(const RuleClip &clip, const QString &ruleName);
    static QByteArray standardMessage(const QHash<QString, QString> &fields, bool test);

    QFuture<RuleOutcome> send(const RuleAction &action, const QString &ruleName, const RuleClip &clip,
                              bool test);

private:
    struct Call;
    void readHeaders(std::shared_ptr<Call> call, qsizetype index);
    void transmit(std::shared_ptr<Call> call);

    SecretStore *m_secrets;
    Clock *m_clock;
    QHash<QUuid, QList<QDateTime>> m_recentCalls;
};
