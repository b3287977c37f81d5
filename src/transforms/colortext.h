#pragma once

#include <QString>

#include <array>
#include <optional>

// Colours written as text, as the colour transforms read them.
namespace ColorText {

// "#rgb", "rgb", "#rrggbb" or "rrggbb" around optional white space; the components 0 to 255.
std::optional<std::array<int, 3>> parseHex(const QString &text);
// The first three decimal numbers anywhere in the text, each capped at 255.
std::optional<std::array<int, 3>> parseRgb(const QString &text);

QString toRgbFunction(const std::array<int, 3> &rgb);
QString toHex(const std::array<int, 3> &rgb);

} // namespace ColorText
