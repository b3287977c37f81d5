#pragma once

#include <QList>
#include <QString>

#include <optional>

// How a clip list is arranged: one list, or sections by date, app or kind group.
enum class GroupBy { None, Date, App, Kind };

namespace GroupBys {

QList<GroupBy> all();
QString raw(GroupBy groupBy);
// Exactly one of the four raw values; anything else gives nothing.
std::optional<GroupBy> fromRaw(const QString &raw);
QString title(GroupBy groupBy);

} // namespace GroupBys
