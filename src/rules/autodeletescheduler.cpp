/*
 * Deletes clips once their scheduled time has passed. The due times live in the defaults as a map
 * from clip id to seconds since 1970, so they outlast the process; schedule() adds to that map and
 * sweep() works it off. start() queues a first sweep and creates a repeating timer, which runs
 * only while the map has entries. Clips are reached through two callbacks, so the sweep itself
 * does not depend on the clip service.
 */
#include "rules/autodeletescheduler.h"

#include "clips/clipservice.h"
#include "model/clipquery.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/uuidtext.h"
#include "platform/clock.h"
#include "platform/platformlayers.h"
#include "rules/rulelog.h"
#include "rules/rulenumber.h"

#include <QCoreApplication>
#include <QPointer>

namespace {
// Takes precedence over the built-in instance in shared() while set; it is not owned here, and
// null brings the built-in one back.
AutoDeleteScheduler *g_override = nullptr;
}

// The callbacks hold a guarded pointer and so may outlive the service. The fetch result has two
// levels: an empty outer optional means the lookup failed, an empty inner one means the clip does
// not exist. sweep() treats the two differently.
AutoDeleteScheduler::ClipAccess AutoDeleteScheduler::accessFor(ClipService *service)
{
    QPointer<ClipService> guarded(service);
    ClipAccess access;
    access.fetch = [guarded](const QUuid &id) -> std::optional<std::optional<ClipItem>> {
        if (!guarded)
            return std::nullopt;
        const auto found = guarded->mainContext()->fetchClips(ClipQuery::withId(id).limited(1));
        if (!found)
            return std::nullopt;
        if (found->isEmpty())
            return std::optional<ClipItem>();
        return std::optional<ClipItem>(found->first());
    };
    access.remove = [guarded](const ClipItem &clip) {
        if (guarded)
            guarded->remove(clip);
    };
    return access;
}

AutoDeleteScheduler::AutoDeleteScheduler(Defaults *defaults, Clock *clock, ClipAccess access, RuleLog *log,
                                         QObject *parent)
    : QObject(parent)
    , m_defaults(defaults)
    , m_clock(clock)
    , m_access(std::move(access))
    , m_log(log)
{ }

AutoDeleteScheduler::~AutoDeleteScheduler() = default;

AutoDeleteScheduler *AutoDeleteScheduler::shared()
{
    if (g_override)
        return g_override;
    // Created on the first call without an override and never deleted.
    static AutoDeleteScheduler *instance = new AutoDeleteScheduler(
        Defaults::standard(), PlatformLayers::clock(), accessFor(ClipService::shared()), RuleLog::shared());
    return instance;
}

void AutoDeleteScheduler::setShared(AutoDeleteScheduler *scheduler)
{
    g_override = scheduler;
}

void AutoDeleteScheduler::start()
{
    // The timer doubles as the started mark, so a second call neither creates another timer nor
    // connects twice.
    if (m_timer)
        return;
    // Catches what fell due while the program was not running, before the first timer firing.
    QMetaObject::invokeMethod(this, &AutoDeleteScheduler::sweep, Qt::QueuedConnection);
    m_timer = m_clock->createTimer(this);
    m_timer->setSingleShot(false);
    m_timer->setInterval(kSweepIntervalMs);
    connect(m_timer, &ClockTimer::timeout, this, &AutoDeleteScheduler::sweep);
    // The due times may also be written from outside (a reset of the defaults, a restored backup).
    connect(m_defaults, &Defaults::changed, this, [this](const QString &key) {
        // schedule() does not touch the timer itself; this handler starts it when the first entry
        // arrives.
        if (key == kKey)
            armForWaitingDeletes();
    });
    armForWaitingDeletes();
}

void AutoDeleteScheduler::armForWaitingDeletes()
{
    if (!m_timer)
        return;
    const bool waiting = !dueMap().isEmpty();
    if (waiting && !m_timer->isActive())
        m_timer->start();
    else if (!waiting && m_timer->isActive())
        m_timer->stop();
}

QHash<QString, double> AutoDeleteScheduler::dueMap() const
{
    const QVariant stored = m_defaults->value(kKey);
    if (stored.typeId() != QMetaType::QVariantMap && stored.typeId() != QMetaType::QVariantHash)
        return {};
    QHash<QString, double> map;
    const QVariantMap values = stored.toMap();
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        switch (it.value().typeId()) {
        case QMetaType::Double:
        case QMetaType::Float:
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
            map.insert(it.key(), it.value().toDouble());
            break;
        default:
            return {};
        }
    }
    return map;
}

void AutoDeleteScheduler::writeMap(const QHash<QString, double> &map)
{
    QVariantMap values;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        values.insert(it.key(), it.value());
    m_defaults->setValue(kKey, values);
}

// The earlier time wins when a clip is scheduled twice: with 1000 stored, a new due time of 1200
// leaves 1000, while 900 replaces it.
void AutoDeleteScheduler::schedule(const QUuid &clipId, qint64 minutes)
{
    QHash<QString, double> map = dueMap();
    const double now = double(m_clock->now().toMSecsSinceEpoch()) / 1000.0;
    double due = now + double(RuleNumber::delaySeconds(minutes));
    const QString key = uuidText(clipId);
    if (auto it = map.constFind(key); it != map.cend())
        due = std::min(due, it.value());
    map.insert(key, due);
    writeMap(map);
}

void AutoDeleteScheduler::sweep()
{
    const QHash<QString, double> map = dueMap();
    if (map.isEmpty()) {
        armForWaitingDeletes();
        return;
    }
    const double now = double(m_clock->now().toMSecsSinceEpoch()) / 1000.0;
    // Entries are removed from a copy, so the loop's iterator over the original stays valid.
    QHash<QString, double> remaining = map;
    bool anyDue = false;
    for (auto it = map.cbegin(); it != map.cend(); ++it) {
        // An entry due exactly now is handled in this sweep.
        if (it.value() > now)
            continue;
        anyDue = true;
        const QUuid id = QUuid::fromString(it.key());
        // A key that is no id can never match a clip, so it is dropped once due.
        if (id.isNull()) {
            remaining.remove(it.key());
            continue;
        }
        const auto fetched = m_access.fetch ? m_access.fetch(id) : std::nullopt;
        // A failed fetch says nothing about the clip: the entry stays for the next sweep, so a timed delete
        // is never silently lost.
        if (!fetched)
            continue;
        remaining.remove(it.key());
        // The clip is already gone: its entry is dropped and nothing is logged.
        if (!*fetched)
            continue;
        const ClipItem &clip = **fetched;
        // A clip on a pinboard is kept. Its entry is already removed, so taking it off the board
        // later does not revive the delete.
        if (!clip.pinboardID.isEmpty())
            continue;
        m_access.remove(clip);
        m_log->add(QCoreApplication::translate("RuleLog", "Timed delete"),
                   QCoreApplication::translate("RuleLog", "Delete"), true,
                   QCoreApplication::translate("RuleLog", "Deleted a clip as scheduled."));
    }
    // Nothing is written when every due entry had a failed fetch, as the map is then unchanged.
    if (anyDue && remaining != map)
        writeMap(remaining);
}
