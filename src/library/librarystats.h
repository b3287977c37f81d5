#pragma once

#include "library/statssnapshot.h"
#include "model/clipkind.h"

#include <QDateTime>
#include <QObject>

#include <memory>

class Clock;
class ClockTimer;
class LibraryStatsCounts;
class ModelStore;
class StoreSaver;
struct LibrarySources;

// One snapshot of counts over the whole store for the sidebar, the filter chips, the rules and the sync
// settings. Recomputed off the main thread whenever the store changes, at most once every 2 s, never two
// computations at once. Lives on the main thread.
class LibraryStats : public QObject
{
    Q_OBJECT
public:
    static constexpr qint64 kThrottleMs = 2000;

    LibraryStats(std::shared_ptr<ModelStore> store, StoreSaver *revision, Clock *clock,
                 QObject *parent = nullptr);
    ~LibraryStats() override;

    // The process-wide statistics on the shared library sources, created on first use.
    static LibraryStats *shared();

    const StatsSnapshot &value() const { return m_value; }
    bool running() const { return m_running; }
    // Snapshots computed since creation.
    int computations() const { return m_computations; }

    qint64 groupCount(ClipGroup group) const { return groupCount(group, m_value.groups); }
    static qint64 groupCount(ClipGroup group, const QHash<QString, qint64> &groups);

    // Starts a computation, or marks one more to run after the one in flight.
    void recompute();

    // The computation itself, over what was saved, counting every clip on the store's indexes, on a
    // connection of its own (blocking; off the main thread). Reads only. The statistics' own computations
    // give the same answer from the clips changed since the one before.
    static StatsSnapshot computeSnapshot(const std::shared_ptr<ModelStore> &store, const QDateTime &now);

Q_SIGNALS:
    void valueChanged();

private:
    void onRevision();
    void trigger();

    std::shared_ptr<ModelStore> m_store;
    StoreSaver *m_saver = nullptr;
    // A change waits for its save before it is counted; a save that failed, for the retry that succeeds.
    bool m_waitingForSave = false;
    bool m_saveFailed = false;
    Clock *m_clock;
    ClockTimer *m_throttle = nullptr;
    bool m_pendingTrigger = false;
    StatsSnapshot m_value;
    bool m_running = false;
    bool m_dirty = false;
    int m_computations = 0;
    // Carried from one computation to the next; only the computation in flight uses it.
    std::shared_ptr<LibraryStatsCounts> m_counts;
};
