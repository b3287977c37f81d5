/*
 * Ties the three card sizes to their stored names, translated titles and minimum widths, and reads
 * the chosen size from the settings.
 */
#include "views/cardsize.h"

#include "model/defaults.h"

#include <QCoreApplication>

namespace {
// The enum's value is the index into these three tables, so they must keep its order. A new size
// needs an entry in each of them, in all(), and a higher loop bound in fromRaw().
const char *const kRaw[] = {"compact", "comfortable", "large"};
const char *const kTitles[] = {
    QT_TRANSLATE_NOOP("CardSize", "Compact"),
    QT_TRANSLATE_NOOP("CardSize", "Comfortable"),
    QT_TRANSLATE_NOOP("CardSize", "Large"),
};
const int kMinimumWidths[] = {230, 270, 340};
} // namespace

namespace CardSizes {

QList<CardSize> all()
{
    return {CardSize::Compact, CardSize::Comfortable, CardSize::Large};
}

QString raw(CardSize size)
{
    return QString::fromLatin1(kRaw[int(size)]);
}

std::optional<CardSize> fromRaw(const QString &raw)
{
    for (int i = 0; i < 3; ++i) {
        if (raw == QLatin1String(kRaw[i]))
            return CardSize(i);
    }
    return std::nullopt;
}

QString title(CardSize size)
{
    return QCoreApplication::translate("CardSize", kTitles[int(size)]);
}

int minimumWidth(CardSize size)
{
    return kMinimumWidths[int(size)];
}

CardSize current(const Defaults *defaults)
{
    const Defaults *d = defaults ? defaults : Defaults::standard();
    return fromRaw(d->string(QStringLiteral("cardSize")).value_or(QString())).value_or(CardSize::Comfortable);
}

} // namespace CardSizes
