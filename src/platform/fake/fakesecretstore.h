#pragma once

#include "platform/secretstore.h"

#include <QHash>
#include <QPair>

// Secrets in memory. Every call takes effect at once, in call order; its answer arrives in a later turn of
// the event loop. While unavailable every call fails and changes nothing.
class FakeSecretStore final : public SecretStore
{
    Q_OBJECT
public:
    explicit FakeSecretStore(QObject *parent = nullptr);
    ~FakeSecretStore() override;

    void readPassword(const QString &service, const QString &account, QObject *context,
                      std::function<void(ReadResult)> callback) override;
    void writePassword(const QString &service, const QString &account, const QByteArray &secret,
                       QObject *context = nullptr, std::function<void(bool ok)> callback = {}) override;
    void deletePassword(const QString &service, const QString &account, QObject *context = nullptr,
                        std::function<void(bool ok)> callback = {}) override;

    void setAvailable(bool available) { m_available = available; }
    bool contains(const QString &service, const QString &account) const;
    QByteArray secret(const QString &service, const QString &account) const;
    int itemCount() const { return int(m_items.size()); }

private:
    using Key = QPair<QString, QString>;
    QHash<Key, QByteArray> m_items;
    bool m_available = true;
};
