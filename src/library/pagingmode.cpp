/*
 * Turns the two ways a clip list can grow into fixed text and back, gives each a translated label,
 * and reads the one in force from the settings.
 */
#include "library/pagingmode.h"

#include "model/defaults.h"

#include <QCoreApplication>

namespace PagingModes {

QList<PagingMode> all()
{
    return {PagingMode::Scroll, PagingMode::Pages};
}

QString raw(PagingMode mode)
{
    return mode == PagingMode::Scroll ? QStringLiteral("scroll") : QStringLiteral("pages");
}

std::optional<PagingMode> fromRaw(const QString &raw)
{
    // The match is exact, letter case included: "Scroll" gives nothing here, while current() takes
    // that same value as Pages.
    if (raw == QLatin1String("scroll"))
        return PagingMode::Scroll;
    if (raw == QLatin1String("pages"))
        return PagingMode::Pages;
    return std::nullopt;
}

QString title(PagingMode mode)
{
    return mode == PagingMode::Scroll
        ? QCoreApplication::translate("PagingMode", "Keep scrolling (load more)")
        : QCoreApplication::translate("PagingMode", "Numbered pages");
}

PagingMode current(const Defaults *defaults)
{
    // Null stands for the shared standard settings.
    const Defaults *d = defaults ? defaults : Defaults::standard();
    return d->string(QStringLiteral("libPagingMode")) == QStringLiteral("scroll") ? PagingMode::Scroll
                                                                                  : PagingMode::Pages;
}

} // namespace PagingModes
