/*
 * Each call makes one QtKeychain job, readies it in prepared(), connects its finished signal to
 * the callback wrapped by answer(), and starts it. The outcome arrives later through that
 * callback, translated by the small reader function each method passes in. The store keeps no
 * state between calls, and the jobs delete themselves.
 */
#include "platform/linux/keychainsecretstore.h"

#include <QPointer>

#include <qt6keychain/keychain.h>

namespace {

// Every job: this machine's secret service only (never a plain file), gone when it has answered.
template<typename Job> Job *prepared(Job *job, const QString &account)
{
    // Without a usable secret service the job ends in an error, which the callbacks see as a
    // failed call.
    job->setInsecureFallback(false);
    job->setAutoDelete(true);
    job->setKey(account);
    return job;
}

// The callback runs unless the caller gave a context object that is gone by now.
template<typename Result>
std::function<void(QKeychain::Job *)> answer(QObject *context, std::function<void(Result)> callback,
                                             std::function<Result(QKeychain::Job *)> read)
{
    // A null QPointer looks the same whether no context was given or it has since been destroyed,
    // so hadContext remembers which it was.
    QPointer<QObject> guard(context);
    const bool hadContext = context != nullptr;
    return [guard, hadContext, callback, read](QKeychain::Job *done) {
        if ((hadContext && !guard) || !callback)
            return;
        callback(read(done));
    };
}

} // namespace

KeychainSecretStore::KeychainSecretStore(QObject *parent)
    : SecretStore(parent)
{ }

KeychainSecretStore::~KeychainSecretStore() = default;

void KeychainSecretStore::readPassword(const QString &service, const QString &account, QObject *context,
                                       std::function<void(ReadResult)> callback)
{
    auto *job = prepared(new QKeychain::ReadPasswordJob(service, this), account);
    // Connected before start(), with the store as receiver: once the store is destroyed, no
    // callback runs.
    connect(job, &QKeychain::Job::finished, this,
            answer<ReadResult>(context, callback, [](QKeychain::Job *done) {
                ReadResult result;
                // Errors other than a missing entry leave status at the default of ReadResult.
                if (done->error() == QKeychain::NoError) {
                    result.status = Status::Ok;
                    // The cast holds because this function is connected to a ReadPasswordJob
                    // alone.
                    result.secret = static_cast<QKeychain::ReadPasswordJob *>(done)->binaryData();
                } else if (done->error() == QKeychain::EntryNotFound) {
                    result.status = Status::NotFound;
                }
                return result;
            }));
    job->start();
}

void KeychainSecretStore::writePassword(const QString &service, const QString &account,
                                        const QByteArray &secret, QObject *context,
                                        std::function<void(bool ok)> callback)
{
    auto *job = prepared(new QKeychain::WritePasswordJob(service, this), account);
    job->setBinaryData(secret);
    connect(job, &QKeychain::Job::finished, this, answer<bool>(context, callback, [](QKeychain::Job *done) {
                return done->error() == QKeychain::NoError;
            }));
    job->start();
}

void KeychainSecretStore::deletePassword(const QString &service, const QString &account, QObject *context,
                                         std::function<void(bool ok)> callback)
{
    auto *job = prepared(new QKeychain::DeletePasswordJob(service, this), account);
    connect(job, &QKeychain::Job::finished, this, answer<bool>(context, callback, [](QKeychain::Job *done) {
                // An entry that is already gone counts as deleted, so deleting twice reports
                // success both times.
                return done->error() == QKeychain::NoError || done->error() == QKeychain::EntryNotFound;
            }));
    job->start();
}
