#pragma once

#include <QList>
#include <QString>

#include <optional>

class Defaults;

// The look of every clip card: a soft badge with a tint glow and hover actions, or a coloured header band.
enum class CardStyle { Soft, Classic };

namespace CardStyles {

QList<CardStyle> all();
QString raw(CardStyle style);
// Exact, case-sensitive match; any other text names no style.
std::optional<CardStyle> fromRaw(const QString &raw);
QString title(CardStyle style);
// "cardStyle" read at each call; absent or naming no style gives the soft look.
CardStyle current(const Defaults *defaults = nullptr);

} // namespace CardStyles
