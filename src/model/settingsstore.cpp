/*
 * Keeps one settings record in memory and in two stores, and lets the copy with the later modified
 * stamp win. At start-up the local copy is loaded, a newer remote one replaces it, older rules are
 * converted, and the result is sent out if it is newer than the remote one. Later changes pass
 * through assign, which stamps them and starts the delayed save; a remote copy passes through it
 * too but keeps its own stamp. The flags m_applyingRemote and m_stamping tell assign when not to
 * stamp.
 */
#include "model/settingsstore.h"

#include "model/defaults.h"
#include "platform/clock.h"
#include "platform/cloudkeyvaluestore.h"
#include "platform/platformlayers.h"

#include <algorithm>

namespace {
// A QPointer, so once the installed store is destroyed, shared goes back to the default one by
// itself.
QPointer<SettingsStore> g_override;
SettingsStore::LegacyRuleMigrator g_ruleMigrator;
SettingsStore::AppearanceApplier g_appearanceApplier;
} // namespace

SettingsStore::SettingsStore(Defaults *defaults, CloudKeyValueStore *keyValueStore, Clock *clock,
                             QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_keyValueStore(keyValueStore)
    , m_clock(clock)
    , m_persistTimer(clock->createTimer(this))
{
    m_persistTimer->setSingleShot(true);
    m_persistTimer->setInterval(kPersistDelayMs);
    connect(m_persistTimer, &ClockTimer::timeout, this, &SettingsStore::persistPrefs);

    // The first assignment is silent: no stamp, no save. Undecodable bytes stay until the next save.
    if (auto stored = m_defaults->data(kKey)) {
        if (auto decoded = SyncedPrefs::decode(*stored))
            m_prefs = *decoded;
    }
    applyAppearance();
    if (m_keyValueStore)
        m_keyValueStore->synchronize();
    // The order matters: if the conversion came before the pull, its fresh stamp could make old
    // local settings look newer than the remote copy, which would then be refused and overwritten
    // by the push.
    pullRemotePrefs();
    migrateLegacyRules();
    pushPrefsIfNewer();
    if (m_keyValueStore) {
        connect(m_keyValueStore, &CloudKeyValueStore::changedExternally, this,
                &SettingsStore::pullRemotePrefs, Qt::QueuedConnection);
    }
}

SettingsStore::~SettingsStore() = default;

SettingsStore *SettingsStore::shared()
{
    if (g_override)
        return g_override;
    static SettingsStore *instance = new SettingsStore(Defaults::standard(), PlatformLayers::keyValueStore(),
                                                       PlatformLayers::clock());
    return instance;
}

void SettingsStore::setShared(SettingsStore *store)
{
    g_override = store;
}

void SettingsStore::setLegacyRuleMigrator(LegacyRuleMigrator migrator)
{
    g_ruleMigrator = std::move(migrator);
}

void SettingsStore::setAppearanceApplier(AppearanceApplier applier)
{
    g_appearanceApplier = std::move(applier);
}

void SettingsStore::setPrefs(const SyncedPrefs &prefs)
{
    assign(prefs);
}

void SettingsStore::assign(const SyncedPrefs &prefs)
{
    const SyncedPrefs previous = m_prefs;
    m_prefs = prefs;
    if (previous.accent != m_prefs.accent || previous.appearance != m_prefs.appearance)
        applyAppearance();
    // A call with changed content assigns a stamped copy through a nested call, where m_stamping
    // stops a second round. Listeners thus hear of it twice: first with the unstamped record as
    // the previous value, then with the record from before the call.
    if (!m_applyingRemote && !m_stamping && !(previous == m_prefs)) {
        m_stamping = true;
        // If the previous stamp is 12:00:05.000 and the clock here says 12:00:00.000, the new
        // stamp is 12:00:05.001.
        SyncedPrefs stamped = m_prefs;
        // Never before the record it changes: after adopting a copy from a computer whose clock runs
        // ahead, a change here must still be the newer one everywhere, or the two would stay apart.
        stamped.modified = std::max(m_clock->now(), previous.modified.addMSecs(1));
        assign(stamped);
        m_stamping = false;
        schedulePersist();
    }
    Q_EMIT prefsChanged(previous);
}

void SettingsStore::applyAppearance()
{
    AccentPalettes::setCurrent(m_prefs.accent);
    if (g_appearanceApplier)
        g_appearanceApplier(m_prefs.appearance);
}

void SettingsStore::schedulePersist()
{
    // Changes at 0, 200 and 500 ms lead to one write, at 900 ms.
    m_persistTimer->stop();
    m_persistTimer->start();
}

bool SettingsStore::hasPendingPersist() const
{
    return m_persistTimer->isActive();
}

void SettingsStore::cancelPendingPersist()
{
    m_persistTimer->stop();
}

void SettingsStore::flushPendingPersist()
{
    if (!hasPendingPersist())
        return;
    // persistPrefs does not stop the timer, so without this the record would be written a second
    // time when it fires.
    cancelPendingPersist();
    persistPrefs();
}

void SettingsStore::persistPrefs()
{
    const QByteArray bytes = m_prefs.encode();
    if (bytes.isEmpty())
        return;
    m_defaults->setValue(kKey, bytes);
    if (m_keyValueStore)
        m_keyValueStore->setValue(kKey, bytes);
}

void SettingsStore::pullRemotePrefs()
{
    if (!m_keyValueStore)
        return;
    const QVariant raw = m_keyValueStore->value(kKey);
    if (raw.typeId() != QMetaType::QByteArray)
        return;
    const QByteArray bytes = raw.toByteArray();
    const auto remote = SyncedPrefs::decode(bytes);
    // Strictly newer: a copy of our own last write carries an equal stamp and is ignored.
    if (!remote || !(remote->modified > m_prefs.modified))
        return;
    m_applyingRemote = true;
    assign(*remote);
    m_applyingRemote = false;
    // The bytes are kept as received, not encoded again, so members that decode does not know
    // survive here until the next save.
    m_defaults->setValue(kKey, bytes);
}

// A record that was never changed is not sent. A missing or undecodable remote value does not hold
// the push back; one with an equal or later stamp does.
void SettingsStore::pushPrefsIfNewer()
{
    if (!m_keyValueStore || SyncedPrefs::isDistantPast(m_prefs.modified))
        return;
    const QByteArray bytes = m_prefs.encode();
    const QVariant raw = m_keyValueStore->value(kKey);
    if (raw.typeId() == QMetaType::QByteArray) {
        if (const auto remote = SyncedPrefs::decode(raw.toByteArray());
            remote && remote->modified >= m_prefs.modified)
            return;
    }
    m_keyValueStore->setValue(kKey, bytes);
    m_keyValueStore->synchronize();
}

void SettingsStore::migrateLegacyRules()
{
    if (m_prefs.rulesMigrated)
        return;
    SyncedPrefs copy = m_prefs;
    if (copy.rulesV2.isEmpty() && !copy.rules.isEmpty()) {
        if (!g_ruleMigrator)
            return;
        for (const QJsonValue &rule : std::as_const(copy.rules)) {
            const QJsonObject converted = g_ruleMigrator(rule.toObject());
            // One older rule that does not read makes the whole older list read as empty.
            if (converted.isEmpty()) {
                copy.rulesV2 = QJsonArray();
                break;
            }
            copy.rulesV2.append(converted);
        }
    }
    copy.rulesMigrated = true;
    if (SyncedPrefs::isDistantPast(m_prefs.modified)) {
        // A record that was never changed stays unstamped: a stamp would make this device's defaults look
        // newer than the user's real settings on other machines. Converted rules are kept on this device
        // only, so that the conversion is done once and the rules keep their ids from one launch to the next.
        const bool changed = copy.rulesV2 != m_prefs.rulesV2;
        // Set so that assign neither stamps the copy nor schedules a save, which would write to
        // the remote store too.
        m_stamping = true;
        assign(copy);
        m_stamping = false;
        if (changed) {
            const QByteArray bytes = m_prefs.encode();
            if (!bytes.isEmpty())
                m_defaults->setValue(kKey, bytes);
        }
        return;
    }
    assign(copy);
}

// This and the three readers below use the standard defaults, not the ones given to the
// constructor, so a store installed with setShared does not alter them.
bool SettingsStore::previewFiles()
{
    return Defaults::standard()->boolean(QStringLiteral("previewFiles"), true);
}

qint64 SettingsStore::previewCacheMB()
{
    return Defaults::standard()->integer(QStringLiteral("previewCacheMB"), 200);
}

bool SettingsStore::confirmDeleteSingle()
{
    return Defaults::standard()->boolean(QStringLiteral("confirmDeleteSingle"), true);
}

bool SettingsStore::confirmDeleteBulk()
{
    return Defaults::standard()->boolean(QStringLiteral("confirmDeleteBulk"), true);
}
