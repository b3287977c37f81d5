#pragma once

#include "model/clipitem.h"

#include <QObject>
#include <QUuid>

#include <functional>
#include <optional>

class Clock;
class ClockTimer;
class ClipService;
class Defaults;
class RuleLog;

// Deletes clips some minutes after a rule asked for it. The due times live in the per-device defaults, so
// they survive a restart; a sweep at start and one about every 20 s deletes what has fallen due, sparing
// clips the user has put on a board. The 20 s timer runs only while some delete is waiting, so that an
// application without timed deletes is never woken for them. Main thread.
class AutoDeleteScheduler : public QObject
{
    Q_OBJECT
public:
    static inline const QString kKey = QStringLiteral("ruleAutoDeleteDue");
    static constexpr qint64 kSweepIntervalMs = 20'000;
    static constexpr qint64 kSweepToleranceMs = 5'000;

    // What a sweep needs of the clip store. fetch answers nothing when the fetch failed, and an empty
    // optional inside when no clip has the id.
    struct ClipAccess
    {
        std::function<std::optional<std::optional<ClipItem>>(const QUuid &id)> fetch;
        std::function<void(const ClipItem &clip)> remove;
    };
    static ClipAccess accessFor(ClipService *service);

    AutoDeleteScheduler(Defaults *defaults, Clock *clock, ClipAccess access, RuleLog *log,
                        QObject *parent = nullptr);
    ~AutoDeleteScheduler() override;

    static AutoDeleteScheduler *shared();
    static void setShared(AutoDeleteScheduler *scheduler);

    // One sweep after the current main-thread work, then one every 20 s while a delete is waiting. A second
    // call does nothing.
    void start();
    bool isStarted() const { return m_timer != nullptr; }
    void schedule(const QUuid &clipId, qint64 minutes);
    void sweep();

    // Due times in seconds since 1970, by clip id text; empty when the stored value has another form.
    QHash<QString, double> dueMap() const;

private:
    void writeMap(const QHash<QString, double> &map);
    // Runs the sweep timer exactly while the due map holds an entry.
    void armForWaitingDeletes();

    Defaults *m_defaults;
    Clock *m_clock;
    ClipAccess m_access;
    RuleLog *m_log;
    ClockTimer *m_timer = nullptr;
};
