#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

#include <optional>

// One key combination of a global shortcut: the key's virtual code (ANSI positions, 9 = V), the modifier
// mask of HotKeys (command 0x100, shift 0x200, option 0x800, control 0x1000) and the key's label, fixed when
// it was recorded ("V", "⇥", "F5", "Space").
struct HotKeyCombo
{
    quint32 keyCode = 0;
    quint32 modifiers = 0;
    QString label;

    friend bool operator==(const HotKeyCombo &, const HotKeyCombo &) = default;

    // F1 to F12 with any modifiers; anything else needs control or option, or both command and shift.
    static bool isValid(quint32 keyCode, quint32 modifiers);
    bool isValid() const { return isValid(keyCode, modifiers); }

    // The combination as this desktop writes it: modifier names, then the key ("Shift+Super+V").
    QString display() const;

    // The stored form: {"keyCode": n, "modifiers": n, "label": "…"}. Reading needs all three members with
    // the right types (whole numbers within 32 bits, a string); anything else gives nothing.
    QJsonObject toJson() const;
    QByteArray toJsonData() const;
    static std::optional<HotKeyCombo> fromJson(const QJsonValue &value);
    static std::optional<HotKeyCombo> fromJsonData(const QByteArray &data);
};
