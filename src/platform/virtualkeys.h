#pragma once

#include <QtGlobal>

#include <optional>

// The virtual key codes that stored hot-key combinations use: key positions of the ANSI layout (9 = V,
// 1 = S, 43 = comma). The recorder turns a pressed Qt key into one, and the X11 backend turns one into the
// X keysym of the key at that position on a US layout.
namespace VirtualKeys {

// The code of the key that produces this Qt key on a US layout (shifted symbols included: '<' gives the
// comma key). keypad says the key came from the numeric keypad. Nothing for keys without a position.
std::optional<quint32> fromQtKey(int qtKey, bool keypad = false);

// The X keysym of the key at this position on a US layout, unshifted; nothing for an unknown code.
std::optional<quint32> keysym(quint32 keyCode);

bool isFunctionKey(quint32 keyCode);

} // namespace VirtualKeys
