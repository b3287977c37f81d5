/*
 * Turns the raw arguments of an intent call into the map its handler receives. It walks the
 * declared parameters rather than the given map, so keys nobody declared never reach the result.
 * The first parameter that fails ends the run with a translated reason and no partial map.
 */
#include "platform/intentservice.h"

#include <QCoreApplication>

#include <limits>

std::optional<QVariantMap> IntentDescription::resolveArguments(const QVariantMap &given, QString *error) const
{
    // The error pointer is optional, so the message is written only when a caller asked for it.
    auto fail = [error](const QString &message) -> std::optional<QVariantMap> {
        if (error)
            *error = message;
        return std::nullopt;
    };

    QVariantMap resolved;
    for (const IntentParameter &p : parameters) {
        QVariant value = given.value(p.name);
        // An explicit null counts as absent and takes the default, just like a missing key.
        if (!value.isValid() || value.isNull())
            value = p.defaultValue;
        if (!value.isValid())
            return fail(
                QCoreApplication::translate("IntentService", "A value for “%1” is missing.").arg(p.title));

        if (p.type == IntentParameter::Type::String) {
            if (!value.canConvert<QString>())
                return fail(QCoreApplication::translate("IntentService", "“%1” must be text.").arg(p.title));
            resolved.insert(p.name, value.toString());
            continue;
        }

        bool ok = false;
        const qint64 number = value.toLongLong(&ok);
        // A fractional or textual value is refused rather than rounded into a different request.
        if (!ok || (value.metaType().id() == QMetaType::Double && value.toDouble() != double(number)))
            return fail(
                QCoreApplication::translate("IntentService", "“%1” must be a whole number.").arg(p.title));
        // Both bounds are inclusive and optional. With a minimum of 1 and no maximum, 0 is refused
        // and the message gives the largest qint64 as the upper end.
        if ((p.minimum && number < *p.minimum) || (p.maximum && number > *p.maximum)) {
            return fail(QCoreApplication::translate("IntentService", "“%1” must be between %2 and %3.")
                            .arg(p.title)
                            .arg(p.minimum.value_or(std::numeric_limits<qint64>::min()))
                            .arg(p.maximum.value_or(std::numeric_limits<qint64>::max())));
        }
        resolved.insert(p.name, number);
    }
    return resolved;
}
