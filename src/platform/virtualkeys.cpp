/*
 * Translates between Qt keys, stored key codes and X keysyms by linear search through two constant
 * tables, one for the main keys and one for the numeric keypad. A pressed key goes through
 * fromQtKey() to a code, and keysym() later takes that code to the symbol at the same position. No
 * code occurs in both tables, so a code alone tells a keypad key from its main-key twin. There is
 * no other state, and the functions may be called in any order.
 */
#include "platform/virtualkeys.h"

#include <Qt>

#include <array>

namespace {

// One physical key, which both lookup directions read, so a new key needs just one entry. The code
// must stay unique across both tables, because keysym() returns the first match.
struct Entry
{
    // Zero is a real code, the A key, so callers must test whether the optional holds a value, not
    // whether the code is nonzero.
    quint32 code;
    // The unshifted symbol, even for a key found through its shifted one: '<' gives code 43, and
    // 43 gives 0x2c, the comma.
    quint32 keysym;
    int qtKey;
    int shiftedQtKey; // what the key gives with Shift on a US layout; 0 for none
};

// clang-format off
constexpr std::array kKeys {
    Entry {0, 0x61, Qt::Key_A, 0}, Entry {1, 0x73, Qt::Key_S, 0}, Entry {2, 0x64, Qt::Key_D, 0},
    Entry {3, 0x66, Qt::Key_F, 0}, Entry {4, 0x68, Qt::Key_H, 0}, Entry {5, 0x67, Qt::Key_G, 0},
    Entry {6, 0x7a, Qt::Key_Z, 0}, Entry {7, 0x78, Qt::Key_X, 0}, Entry {8, 0x63, Qt::Key_C, 0},
    Entry {9, 0x76, Qt::Key_V, 0}, Entry {11, 0x62, Qt::Key_B, 0}, Entry {12, 0x71, Qt::Key_Q, 0},
    Entry {13, 0x77, Qt::Key_W, 0}, Entry {14, 0x65, Qt::Key_E, 0}, Entry {15, 0x72, Qt::Key_R, 0},
    Entry {16, 0x79, Qt::Key_Y, 0}, Entry {17, 0x74, Qt::Key_T, 0},
    Entry {18, 0x31, Qt::Key_1, Qt::Key_Exclam}, Entry {19, 0x32, Qt::Key_2, Qt::Key_At},
    Entry {20, 0x33, Qt::Key_3, Qt::Key_NumberSign}, Entry {21, 0x34, Qt::Key_4, Qt::Key_Dollar},
    Entry {22, 0x36, Qt::Key_6, Qt::Key_AsciiCircum}, Entry {23, 0x35, Qt::Key_5, Qt::Key_Percent},
    Entry {24, 0x3d, Qt::Key_Equal, Qt::Key_Plus}, Entry {25, 0x39, Qt::Key_9, Qt::Key_ParenLeft},
    Entry {26, 0x37, Qt::Key_7, Qt::Key_Ampersand}, Entry {27, 0x2d, Qt::Key_Minus, Qt::Key_Underscore},
    Entry {28, 0x38, Qt::Key_8, Qt::Key_Asterisk}, Entry {29, 0x30, Qt::Key_0, Qt::Key_ParenRight},
    Entry {30, 0x5d, Qt::Key_BracketRight, Qt::Key_BraceRight}, Entry {31, 0x6f, Qt::Key_O, 0},
    Entry {32, 0x75, Qt::Key_U, 0}, Entry {33, 0x5b, Qt::Key_BracketLeft, Qt::Key_BraceLeft},
    Entry {34, 0x69, Qt::Key_I, 0}, Entry {35, 0x70, Qt::Key_P, 0},
    Entry {36, 0xff0d, Qt::Key_Return, 0}, Entry {37, 0x6c, Qt::Key_L, 0}, Entry {38, 0x6a, Qt::Key_J, 0},
    Entry {39, 0x27, Qt::Key_Apostrophe, Qt::Key_QuoteDbl}, Entry {40, 0x6b, Qt::Key_K, 0},
    Entry {41, 0x3b, Qt::Key_Semicolon, Qt::Key_Colon}, Entry {42, 0x5c, Qt::Key_Backslash, Qt::Key_Bar},
    Entry {43, 0x2c, Qt::Key_Comma, Qt::Key_Less}, Entry {44, 0x2f, Qt::Key_Slash, Qt::Key_Question},
    Entry {45, 0x6e, Qt::Key_N, 0}, Entry {46, 0x6d, Qt::Key_M, 0},
    Entry {47, 0x2e, Qt::Key_Period, Qt::Key_Greater}, Entry {48, 0xff09, Qt::Key_Tab, Qt::Key_Backtab},
    Entry {49, 0x20, Qt::Key_Space, 0}, Entry {50, 0x60, Qt::Key_QuoteLeft, Qt::Key_AsciiTilde},
    Entry {51, 0xff08, Qt::Key_Backspace, 0}, Entry {53, 0xff1b, Qt::Key_Escape, 0},
    Entry {96, 0xffc2, Qt::Key_F5, 0}, Entry {97, 0xffc3, Qt::Key_F6, 0}, Entry {98, 0xffc4, Qt::Key_F7, 0},
    Entry {99, 0xffc0, Qt::Key_F3, 0}, Entry {100, 0xffc5, Qt::Key_F8, 0}, Entry {101, 0xffc6, Qt::Key_F9, 0},
    Entry {103, 0xffc8, Qt::Key_F11, 0}, Entry {105, 0xffca, Qt::Key_F13, 0},
    Entry {106, 0xffcd, Qt::Key_F16, 0}, Entry {107, 0xffcb, Qt::Key_F14, 0},
    Entry {109, 0xffc7, Qt::Key_F10, 0}, Entry {111, 0xffc9, Qt::Key_F12, 0},
    Entry {113, 0xffcc, Qt::Key_F15, 0}, Entry {114, 0xff63, Qt::Key_Insert, Qt::Key_Help},
    Entry {115, 0xff50, Qt::Key_Home, 0}, Entry {116, 0xff55, Qt::Key_PageUp, 0},
    Entry {117, 0xffff, Qt::Key_Delete, 0}, Entry {118, 0xffc1, Qt::Key_F4, 0},
    Entry {119, 0xff57, Qt::Key_End, 0}, Entry {120, 0xffbf, Qt::Key_F2, 0},
    Entry {121, 0xff56, Qt::Key_PageDown, 0}, Entry {122, 0xffbe, Qt::Key_F1, 0},
    Entry {123, 0xff51, Qt::Key_Left, 0}, Entry {124, 0xff53, Qt::Key_Right, 0},
    Entry {125, 0xff54, Qt::Key_Down, 0}, Entry {126, 0xff52, Qt::Key_Up, 0},
    Entry {64, 0xffce, Qt::Key_F17, 0}, Entry {79, 0xffcf, Qt::Key_F18, 0},
    Entry {80, 0xffd0, Qt::Key_F19, 0}, Entry {90, 0xffd1, Qt::Key_F20, 0},
};

// The numeric keypad, told apart from the main keys by Qt's keypad modifier.
constexpr std::array kKeypad {
    Entry {65, 0xffae, Qt::Key_Period, Qt::Key_Comma}, Entry {67, 0xffaa, Qt::Key_Asterisk, 0},
    Entry {69, 0xffab, Qt::Key_Plus, 0}, Entry {75, 0xffaf, Qt::Key_Slash, 0},
    Entry {76, 0xff8d, Qt::Key_Enter, 0}, Entry {78, 0xffad, Qt::Key_Minus, 0},
    Entry {81, 0xffbd, Qt::Key_Equal, 0},
    Entry {82, 0xffb0, Qt::Key_0, 0}, Entry {83, 0xffb1, Qt::Key_1, 0}, Entry {84, 0xffb2, Qt::Key_2, 0},
    Entry {85, 0xffb3, Qt::Key_3, 0}, Entry {86, 0xffb4, Qt::Key_4, 0}, Entry {87, 0xffb5, Qt::Key_5, 0},
    Entry {88, 0xffb6, Qt::Key_6, 0}, Entry {89, 0xffb7, Qt::Key_7, 0}, Entry {91, 0xffb8, Qt::Key_8, 0},
    Entry {92, 0xffb9, Qt::Key_9, 0},
};
// clang-format on

} // namespace

namespace VirtualKeys {

// The flag decides between keys that share a Qt key: Key_5 gives 87 with it and 23 without.
std::optional<quint32> fromQtKey(int qtKey, bool keypad)
{
    // The keypad table has to be searched first, since digits and operators also occur among the
    // main keys. A flagged key that is not in it falls through to the main table, so Home sent
    // from the keypad still gives 115.
    if (keypad) {
        for (const Entry &e : kKeypad) {
            // Zero marks a missing shifted key, so it must not be compared: otherwise a qtKey of 0
            // would match the first entry without one.
            if (e.qtKey == qtKey || (e.shiftedQtKey != 0 && e.shiftedQtKey == qtKey))
                return e.code;
        }
    }
    // Keypad Enter comes without the keypad flag on some servers.
    if (qtKey == Qt::Key_Enter)
        return 76;
    for (const Entry &e : kKeys) {
        // Either symbol finds the key: Key_Plus and Key_Equal both give 24, and Key_Backtab gives
        // 48, the same as Tab.
        if (e.qtKey == qtKey || (e.shiftedQtKey != 0 && e.shiftedQtKey == qtKey))
            return e.code;
    }
    return std::nullopt;
}

// The order of the two searches does not affect the result. Keypad codes give the keypad's own
// keysyms: 87 gives 0xffb5, whereas 23 gives 0x35.
std::optional<quint32> keysym(quint32 keyCode)
{
    for (const Entry &e : kKeys) {
        if (e.code == keyCode)
            return e.keysym;
    }
    for (const Entry &e : kKeypad) {
        if (e.code == keyCode)
            return e.keysym;
    }
    return std::nullopt;
}

// True for F1 to F12 only, listed here in that order; F13 to F20 have table entries but answer
// false. The codes are scattered, so a range test would not work: 114, between F10 at 109 and F4
// at 118, is Insert.
bool isFunctionKey(quint32 keyCode)
{
    switch (keyCode) {
    case 122:
    case 120:
    case 99:
    case 118:
    case 96:
    case 97:
    case 98:
    case 100:
    case 101:
    case 109:
    case 103:
    case 111:
        return true;
    default:
        return false;
    }
}

} // namespace VirtualKeys
