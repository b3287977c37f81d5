#pragma once

#include <QList>
#include <QString>

#include <optional>

class Defaults;

// How long an unlock lasts. The raw value, in seconds, is what the setting "lockGraceSeconds" stores.
enum class LockGrace : int {
    EveryTime = 0, // until the next relock
    Minute = 60,
    FiveMinutes = 300,
    FifteenMinutes = 900,
    Hour = 3600,
    FourHours = 14400,
    Day = 86400,
};

namespace LockGraces {

inline const QString kSettingKey = QStringLiteral("lockGraceSeconds");

QList<LockGrace> all();
// Nothing for a value that is not one of the seven.
std::optional<LockGrace> fromRaw(qint64 raw);
inline int seconds(LockGrace grace)
{
    return int(grace);
}
QString title(LockGrace grace);
// The grace the user chose; a missing, non-integer or unknown value gives five minutes. defaults null: the
// standard settings.
LockGrace current(const Defaults *defaults = nullptr);

} // namespace LockGraces
