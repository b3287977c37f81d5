/*
 * Declares the appearance modes and their text conversions; the enumerators' order matters, since
 * their numbers index the tables.
 */
#pragma once

#include <QList>
#include <QString>

#include <optional>

enum class AppearanceMode { System, Light, Dark };

namespace AppearanceModes {

QList<AppearanceMode> all();
std::optional<AppearanceMode> fromRaw(const QString &raw);
QString raw(AppearanceMode mode);
QString title(AppearanceMode mode);

} // namespace AppearanceModes
