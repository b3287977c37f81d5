/*
 * Converts accents to and from their stored names by position and holds the current accent in a
 * plain global.
 */
#include "model/accentpalette.h"

namespace {
// Same order as the enum: "rose" at index 3 is Rose. Reordering one alone would change what stored
// names mean.
const char *const kRaw[] = {"vale", "ocean", "violet", "rose", "amber", "graphite", "system"};
AccentPalette g_current = AccentPalette::Vale;
} // namespace

namespace AccentPalettes {

QList<AccentPalette> all()
{
    QList<AccentPalette> result;
    for (int i = 0; i < int(std::size(kRaw)); ++i)
        result << AccentPalette(i);
    return result;
}

std::optional<AccentPalette> fromRaw(const QString &raw)
{
    for (int i = 0; i < int(std::size(kRaw)); ++i) {
        if (raw == QLatin1String(kRaw[i]))
            return AccentPalette(i);
    }
    return std::nullopt;
}

QString raw(AccentPalette accent)
{
    return QString::fromLatin1(kRaw[int(accent)]);
}

AccentPalette current()
{
    return g_current;
}

void setCurrent(AccentPalette accent)
{
    g_current = accent;
}

} // namespace AccentPalettes
