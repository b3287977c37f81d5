/*
 * Typed reads on top of value(): a stored variant of another type gives an empty result and is
 * never converted.
 */
#include "platform/cloudkeyvaluestore.h"

QByteArray CloudKeyValueStore::data(const QString &key) const
{
    const QVariant v = value(key);
    return v.typeId() == QMetaType::QByteArray ? v.toByteArray() : QByteArray();
}

QVariantMap CloudKeyValueStore::dictionary(const QString &key) const
{
    const QVariant v = value(key);
    return v.typeId() == QMetaType::QVariantMap ? v.toMap() : QVariantMap();
}
