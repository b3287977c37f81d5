#pragma once

#include <QList>
#include <QString>

#include <optional>

class Defaults;

// How a clip list grows: one list that loads more at its end, or numbered pages.
enum class PagingMode { Scroll, Pages };

namespace PagingModes {

QList<PagingMode> all();
QString raw(PagingMode mode);
std::optional<PagingMode> fromRaw(const QString &raw);
QString title(PagingMode mode);
// The mode chosen in "libPagingMode", read at each call: exactly "scroll" gives Scroll, anything else Pages.
PagingMode current(const Defaults *defaults = nullptr);

} // namespace PagingModes
