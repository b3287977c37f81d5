/*
 * Translates the two card looks to and from their stored names, gives their titles and reads the
 * chosen look from the settings.
 */
#include "views/cardstyle.h"

#include "model/defaults.h"

#include <QCoreApplication>

namespace CardStyles {

QList<CardStyle> all()
{
    return {CardStyle::Soft, CardStyle::Classic};
}

QString raw(CardStyle style)
{
    // Whatever is not Soft is written as classic; a third look would need a branch here and in
    // title().
    return style == CardStyle::Soft ? QStringLiteral("soft") : QStringLiteral("classic");
}

std::optional<CardStyle> fromRaw(const QString &raw)
{
    if (raw == QLatin1String("soft"))
        return CardStyle::Soft;
    if (raw == QLatin1String("classic"))
        return CardStyle::Classic;
    return std::nullopt;
}

QString title(CardStyle style)
{
    return style == CardStyle::Soft ? QCoreApplication::translate("CardStyle", "Soft glow")
                                    : QCoreApplication::translate("CardStyle", "Classic header");
}

CardStyle current(const Defaults *defaults)
{
    const Defaults *d = defaults ? defaults : Defaults::standard();
    return fromRaw(d->string(QStringLiteral("cardStyle")).value_or(QString())).value_or(CardStyle::Soft);
}

} // namespace CardStyles
