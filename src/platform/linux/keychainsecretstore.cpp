#include "platform/linux/keychainsecretstore.h"

#include <QPointer>

#include <qt6keychain/keychain.h>

KeychainSecretStore::KeychainSecretStore(QObject *parent)
    : SecretStore(parent)
{
}

KeychainSecretStore::~KeychainSecretStore() = default;

void KeychainSecretStore::readPassword(const QString &service, const QString &account, QObject *context,
                                       std::function<void(ReadResult)> callback)
{
    auto *job = new QKeychain::ReadPasswordJob(service, this);
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->setKey(account);
    QPointer<QObject> guard(context);
    const bool hadContext = context != nullptr;
    connect(job, &QKeychain::Job::finished, this, [guard, hadContext, callback](QKeychain::Job *done) {
        if ((hadContext && !guard) || !callback)
            return;
        ReadResult result;
        if (done->error() == QKeychain::NoError) {
            result.status = Status::Ok;
            result.secret = static_cast<QKeychain::ReadPasswordJob *>(done)->binaryData();
        } else if (done->error() == QKeychain::EntryNotFound) {
            result.status = Status::NotFound;
        }
        callback(result);
    });
    job->start();
}

void KeychainSecretStore::writePassword(const QString &service, const QString &account, const QByteArray &secret,
                                        QObject *context, std::function<void(bool ok)> callback)
{
    auto *job = new QKeychain::WritePasswordJob(service, this);
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->setKey(account);
    job->setBinaryData(secret);
    QPointer<QObject> guard(context);
    const bool hadContext = context != nullptr;
    connect(job, &QKeychain::Job::finished, this, [guard, hadContext, callback](QKeychain::Job *done) {
        if ((hadContext && !guard) || !callback)
            return;
        callback(done->error() == QKeychain::NoError);
    });
    job->start();
}

void KeychainSecretStore::deletePassword(const QString &service, const QString &account, QObject *context,
                                         std::function<void(bool ok)> callback)
{
    auto *job = new QKeychain::DeletePasswordJob(service, this);
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->setKey(account);
    QPointer<QObject> guard(context);
    const bool hadContext = context != nullptr;
    connect(job, &QKeychain::Job::finished, this, [guard, hadContext, callback](QKeychain::Job *done) {
        if ((hadContext && !guard) || !callback)
            return;
        callback(done->error() == QKeychain::NoError || done->error() == QKeychain::EntryNotFound);
    });
    job->start();
}
