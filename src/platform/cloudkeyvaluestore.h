#pragma once

#include <QObject>
#include <QVariant>

// The key-value store that carries the synced settings record and the view-preference mirror between the
// user's machines. Values are property-list values (bytes, dictionaries, numbers, texts).
class CloudKeyValueStore : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;
    ~CloudKeyValueStore() override = default;

    // Exchanges changes with the backing store; returns whether that worked.
    virtual bool synchronize() = 0;
    // An invalid QVariant when the key holds nothing.
    virtual QVariant value(const QString &key) const = 0;
    virtual void setValue(const QString &key, const QVariant &value) = 0;
    virtual void remove(const QString &key) = 0;

    QByteArray data(const QString &key) const;
    QVariantMap dictionary(const QString &key) const;

Q_SIGNALS:
    // Values changed from outside this process (another machine, or another process here). Delivered on
    // the thread the store lives on.
    void changedExternally();
};
