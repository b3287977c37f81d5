#pragma once

#include <QList>
#include <QString>

#include <optional>

class Defaults;

// The width class of the Library's cards; the grid lays out adaptive columns no narrower than it.
enum class CardSize { Compact, Comfortable, Large };

namespace CardSizes {

QList<CardSize> all();
QString raw(CardSize size);
// Exact, case-sensitive match; "Large" names no size.
std::optional<CardSize> fromRaw(const QString &raw);
QString title(CardSize size);
// The minimum card width in the Library grid, in device-independent pixels.
int minimumWidth(CardSize size);
// "cardSize" read at each call; absent or naming no size gives Comfortable.
CardSize current(const Defaults *defaults = nullptr);

} // namespace CardSizes
