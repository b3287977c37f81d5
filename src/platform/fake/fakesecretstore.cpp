/*
 * Secrets are kept in a hash keyed by service and account together. Each operation works out its
 * result and changes the hash inside the call, then hands a copy of that result to runLater. Later
 * calls or a change of availability therefore can't alter an answer already on its way.
 */
#include "platform/fake/fakesecretstore.h"

#include "platform/fake/runlater.h"

FakeSecretStore::FakeSecretStore(QObject *parent)
    : SecretStore(parent)
{ }

FakeSecretStore::~FakeSecretStore() = default;

void FakeSecretStore::readPassword(const QString &service, const QString &account, QObject *context,
                                   std::function<void(ReadResult)> callback)
{
    ReadResult result;
    if (!m_available) {
        // Failed comes before the lookup, so an unavailable store never claims that an item is
        // NotFound.
        result.status = Status::Failed;
    } else if (const auto it = m_items.constFind({service, account}); it != m_items.constEnd()) {
        result.status = Status::Ok;
        result.secret = *it;
    } else {
        result.status = Status::NotFound;
    }
    if (callback)
        runLater(this, context, [result, callback = std::move(callback)] { callback(result); });
}

void FakeSecretStore::writePassword(const QString &service, const QString &account, const QByteArray &secret,
                                    QObject *context, std::function<void(bool ok)> callback)
{
    const bool ok = m_available;
    if (ok)
        m_items.insert({service, account}, secret);
    // Without a callback the write has still happened; just the answer is dropped.
    if (callback)
        runLater(this, context, [ok, callback = std::move(callback)] { callback(ok); });
}

void FakeSecretStore::deletePassword(const QString &service, const QString &account, QObject *context,
                                     std::function<void(bool ok)> callback)
{
    const bool ok = m_available;
    // Removing an absent item changes nothing and still answers true.
    if (ok)
        m_items.remove({service, account});
    if (callback)
        runLater(this, context, [ok, callback = std::move(callback)] { callback(ok); });
}

bool FakeSecretStore::contains(const QString &service, const QString &account) const
{
    return m_items.contains({service, account});
}

QByteArray FakeSecretStore::secret(const QString &service, const QString &account) const
{
    // A missing item gives an empty array, as a stored empty secret does; contains() tells them
    // apart. Availability isn't consulted.
    return m_items.value({service, account});
}
