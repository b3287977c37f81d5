#pragma once

#include "platform/secretstore.h"

// Secrets in the desktop's Secret Service through QtKeychain. Never falls back to storing a secret in the
// clear when no secret service answers: the call fails instead.
class KeychainSecretStore final : public SecretStore
{
    Q_OBJECT
public:
    explicit KeychainSecretStore(QObject *parent = nullptr);
    ~KeychainSecretStore() override;

    void readPassword(const QString &service, const QString &account, QObject *context,
                      std::function<void(ReadResult)> callback) override;
    void writePassword(const QString &service, const QString &account, const QByteArray &secret,
                       QObject *context = nullptr, std::function<void(bool ok)> callback = {}) override;
    void deletePassword(const QString &service, const QString &account, QObject *context = nullptr,
                        std::function<void(bool ok)> callback = {}) override;
};
