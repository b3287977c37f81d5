/*
 * Maps each appearance mode to an untranslated text and a translated title by using the
 * enumerator's number as an index into two arrays.
 */
#include "model/appearancemode.h"

#include <QCoreApplication>

namespace {
// Both arrays follow the enumerators' order: index 2 is Dark in each, so a new or moved mode must
// change both together.
const char *const kRaw[] = {"system", "light", "dark"};
const char *const kTitles[] = {
    QT_TRANSLATE_NOOP("AppearanceMode", "System"),
    QT_TRANSLATE_NOOP("AppearanceMode", "Light"),
    QT_TRANSLATE_NOOP("AppearanceMode", "Dark"),
};
} // namespace

namespace AppearanceModes {

QList<AppearanceMode> all()
{
    return {AppearanceMode::System, AppearanceMode::Light, AppearanceMode::Dark};
}

std::optional<AppearanceMode> fromRaw(const QString &raw)
{
    for (int i = 0; i < 3; ++i) {
        if (raw == QLatin1String(kRaw[i]))
            return AppearanceMode(i);
    }
    return std::nullopt;
}

QString raw(AppearanceMode mode)
{
    return QString::fromLatin1(kRaw[int(mode)]);
}

QString title(AppearanceMode mode)
{
    return QCoreApplication::translate("AppearanceMode", kTitles[int(mode)]);
}

} // namespace AppearanceModes
