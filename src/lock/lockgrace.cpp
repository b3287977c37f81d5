/*
 * Turns the stored number of seconds into one of a fixed set of grace periods, and a period into
 * its translated title. The list from all decides which numbers count: fromRaw searches it, and
 * current reads the setting through fromRaw.
 */
#include "lock/lockgrace.h"

#include "model/defaults.h"

#include <QCoreApplication>

namespace LockGraces {

// Shortest first. A period added to the enum must be added here too, or fromRaw rejects its value
// and current falls back to five minutes.
QList<LockGrace> all()
{
    return {LockGrace::EveryTime, LockGrace::Minute,    LockGrace::FiveMinutes, LockGrace::FifteenMinutes,
            LockGrace::Hour,      LockGrace::FourHours, LockGrace::Day};
}

std::optional<LockGrace> fromRaw(qint64 raw)
{
    // Only an exact match counts: 300 gives FiveMinutes, 301 gives nothing.
    for (LockGrace grace : all()) {
        if (qint64(grace) == raw)
            return grace;
    }
    return std::nullopt;
}

QString title(LockGrace grace)
{
    switch (grace) {
    case LockGrace::EveryTime:
        return QCoreApplication::translate("LockGrace", "Every time (when closed or in the background)");
    case LockGrace::Minute:
        return QCoreApplication::translate("LockGrace", "After 1 minute");
    case LockGrace::FiveMinutes:
        return QCoreApplication::translate("LockGrace", "After 5 minutes");
    case LockGrace::FifteenMinutes:
        return QCoreApplication::translate("LockGrace", "After 15 minutes");
    case LockGrace::Hour:
        return QCoreApplication::translate("LockGrace", "After 1 hour");
    case LockGrace::FourHours:
        return QCoreApplication::translate("LockGrace", "After 4 hours");
    case LockGrace::Day:
        return QCoreApplication::translate("LockGrace", "After 1 day");
    }
    // Reached only by a value cast from outside the enum.
    return {};
}

LockGrace current(const Defaults *defaults)
{
    const Defaults *d = defaults ? defaults : Defaults::standard();
    const qint64 raw = d->integer(kSettingKey).value_or(qint64(LockGrace::FiveMinutes));
    return fromRaw(raw).value_or(LockGrace::FiveMinutes);
}

} // namespace LockGraces
