/*
 * Mirrors the view preferences between the local defaults and a shared key-value store as one
 * dictionary with a modification stamp. start() pulls, then pushes if the local side is newer, and
 * only then listens to both sides. Later, an external change leads to pull(), and a local one to
 * localChanged(), which stamps and pushes. The last snapshot tells a real local change from the
 * echo of a pull.
 */
#include "model/viewprefssync.h"

#include "model/defaults.h"
#include "platform/clock.h"
#include "platform/cloudkeyvaluestore.h"
#include "platform/platformlayers.h"

ViewPrefsSync::ViewPrefsSync(Defaults *defaults, CloudKeyValueStore *keyValueStore, Clock *clock,
                             QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_keyValueStore(keyValueStore)
    , m_clock(clock)
{ }

// Created on first use and kept for the life of the process. Creating it does not begin syncing;
// start() must still be called.
ViewPrefsSync *ViewPrefsSync::shared()
{
    static ViewPrefsSync *instance = new ViewPrefsSync(Defaults::standard(), PlatformLayers::keyValueStore(),
                                                       PlatformLayers::clock());
    return instance;
}

void ViewPrefsSync::start()
{
    if (m_started)
        return;
    m_started = true;
    if (m_keyValueStore)
        m_keyValueStore->synchronize();
    // Pulling comes before pushing so that newer remote values are taken first; the stamps are
    // then equal and pushIfNewer() sends nothing.
    pull();
    m_lastSnapshot = snapshot();
    pushIfNewer();
    if (m_keyValueStore)
        connect(m_keyValueStore, &CloudKeyValueStore::changedExternally, this, &ViewPrefsSync::pull,
                Qt::QueuedConnection);
    connect(m_defaults, &Defaults::changed, this, &ViewPrefsSync::localChanged, Qt::QueuedConnection);
}

// Holds the values as text, for comparison only; push() sends the original variants. A key with no
// value is left out, so unset and empty stay different.
QMap<QString, QString> ViewPrefsSync::snapshot() const
{
    QMap<QString, QString> result;
    for (const QString &key : kKeys) {
        const QVariant value = m_defaults->value(key);
        if (value.isValid())
            result.insert(key, value.toString());
    }
    return result;
}

double ViewPrefsSync::localStamp() const
{
    return m_defaults->number(kStampKey).value_or(0.0);
}

double ViewPrefsSync::remoteStamp() const
{
    if (!m_keyValueStore)
        return 0.0;
    // Only numeric stamps count. A missing one, or one of another type such as text, reads as 0,
    // older than any positive local stamp.
    const QVariant stamp = m_keyValueStore->dictionary(kKvsKey).value(QStringLiteral("_modified"));
    switch (stamp.typeId()) {
    case QMetaType::Double:
    case QMetaType::LongLong:
    case QMetaType::Int:
        return stamp.toDouble();
    default:
        return 0.0;
    }
}

double ViewPrefsSync::nowStamp() const
{
    // Seconds with a millisecond fraction: 1500 ms gives 1.5.
    return double(m_clock->now().toMSecsSinceEpoch()) / 1000.0;
}

void ViewPrefsSync::pull()
{
    if (!m_keyValueStore)
        return;
    const QVariantMap remote = m_keyValueStore->dictionary(kKvsKey);
    if (remote.isEmpty())
        return;
    const QVariant stamp = remote.value(QStringLiteral("_modified"));
    if (stamp.typeId() != QMetaType::Double && stamp.typeId() != QMetaType::LongLong &&
        stamp.typeId() != QMetaType::Int)
        return;
    const double remoteValue = stamp.toDouble();
    // Equal stamps change nothing, and neither does a NaN, because the test is a negated "greater
    // than". With a local stamp of 200.5, a remote 200.5 is ignored and 201.0 is applied.
    if (!(remoteValue > localStamp()))
        return;
    m_applying = true;
    for (const QString &key : kKeys) {
        // A preference absent from the remote dictionary keeps its local value.
        auto it = remote.constFind(key);
        if (it != remote.constEnd())
            m_defaults->setValue(key, *it);
    }
    // Takes over the remote stamp rather than the current time, so both sides count as equal and
    // the values are not sent back.
    m_defaults->setValue(kStampKey, remoteValue);
    m_lastSnapshot = snapshot();
    m_applying = false;
}

void ViewPrefsSync::pushIfNewer()
{
    const double local = localStamp();
    const double remote = remoteStamp();
    if (snapshot().isEmpty())
        return;
    // With no stamp on either side nothing was ever changed through this mirror, so this device has no
    // newer values to offer; pushing would overwrite the user's other machines with whatever is here.
    if (local == 0.0 && remote == 0.0)
        return;
    if (local > remote)
        push();
}

void ViewPrefsSync::localChanged()
{
    if (m_applying)
        return;
    // This slot is queued, so it usually runs after pull() has cleared m_applying. The snapshot
    // taken there then equals the current one, which stops the echo, as it does for changes to
    // unrelated settings.
    const auto current = snapshot();
    if (current == m_lastSnapshot)
        return;
    m_lastSnapshot = current;
    // The stamp must be written before push(), which reads it back. It is not among kKeys, so
    // writing it does not count as another change.
    m_defaults->setValue(kStampKey, nowStamp());
    push();
}

void ViewPrefsSync::push()
{
    if (!m_keyValueStore)
        return;
    QVariantMap dictionary;
    dictionary.insert(QStringLiteral("_modified"), localStamp());
    for (const QString &key : kKeys) {
        const QVariant value = m_defaults->value(key);
        if (value.isValid())
            dictionary.insert(key, value);
    }
    m_keyValueStore->setValue(kKvsKey, dictionary);
    m_keyValueStore->synchronize();
}
