#pragma once

#include "platform/cloudkeyvaluestore.h"

// An in-memory key-value store; tests play the other machine with setRemoteValue.
class FakeKeyValueStore final : public CloudKeyValueStore
{
    Q_OBJECT
public:
    using CloudKeyValueStore::CloudKeyValueStore;

    bool synchronize() override
    {
        ++syncCount;
        return true;
    }
    QVariant value(const QString &key) const override { return values.value(key); }
    void setValue(const QString &key, const QVariant &value) override
    {
        values.insert(key, value);
        ++writeCount;
    }
    void remove(const QString &key) override { values.remove(key); }

    // A change made elsewhere: stored without counting as our write, then announced.
    void setRemoteValue(const QString &key, const QVariant &value)
    {
        values.insert(key, value);
        Q_EMIT changedExternally();
    }

    QVariantMap values;
    int writeCount = 0;
    int syncCount = 0;
};
