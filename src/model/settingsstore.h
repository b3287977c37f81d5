#pragma once

#include "model/syncedprefs.h"

#include <QJsonObject>
#include <QObject>
#include <QPointer>

#include <functional>

class Clock;
class ClockTimer;
class CloudKeyValueStore;
class Defaults;

// The single owner of the synced settings record: loads it, reconciles it with the key-value store, stamps
// every real change and writes it to both stores 0.4 s after the last change.
class SettingsStore : public QObject
{
    Q_OBJECT
public:
    static inline const QString kKey = QStringLiteral("snipvale.syncedPrefs");
    static constexpr qint64 kPersistDelayMs = 400;

    // Runs the start-up sequence at once.
    SettingsStore(Defaults *defaults, CloudKeyValueStore *keyValueStore, Clock *clock,
                  QObject *parent = nullptr);
    ~SettingsStore() override;

    static SettingsStore *shared();
    // Tests install an instance of their own; nullptr goes back to the default one.
    static void setShared(SettingsStore *store);

    const SyncedPrefs &prefs() const { return m_prefs; }
    void setPrefs(const SyncedPrefs &prefs);

    // Writes the current record to both stores now.
    void persistPrefs();
    // The delayed save; the application shell flushes it at quit.
    bool hasPendingPersist() const;
    void cancelPendingPersist();
    // At quit: a pending delayed save is cancelled and written at once.
    void flushPendingPersist();

    // Plain per-device settings, read at every call.
    static bool previewFiles();
    static qint64 previewCacheMB();
    static bool confirmDeleteSingle();
    static bool confirmDeleteBulk();

    // The rules engine converts one older rule (its coded form) into a current one, or answers an empty
    // object for one that does not read. Until it is installed the one-time conversion waits, so older rules
    // are never marked converted without being converted.
    using LegacyRuleMigrator = std::function<QJsonObject(const QJsonObject &autoRule)>;
    static void setLegacyRuleMigrator(LegacyRuleMigrator migrator);
    // The one-time conversion; runs at start-up, and again when the migrator is installed later.
    void migrateLegacyRules();
    // The application shell applies the appearance to its windows.
    using AppearanceApplier = std::function<void(AppearanceMode)>;
    static void setAppearanceApplier(AppearanceApplier applier);

Q_SIGNALS:
    // After every assignment of the record, with the value it replaced.
    void prefsChanged(const SyncedPrefs &previous);

private:
    void assign(const SyncedPrefs &prefs);
    void applyAppearance();
    void schedulePersist();
    void pullRemotePrefs();
    void pushPrefsIfNewer();

    Defaults *m_defaults;
    QPointer<CloudKeyValueStore> m_keyValueStore;
    Clock *m_clock;
    ClockTimer *m_persistTimer;
    SyncedPrefs m_prefs;
    bool m_applyingRemote = false;
    bool m_stamping = false;
};
