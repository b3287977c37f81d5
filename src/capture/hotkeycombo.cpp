/*
 * Converts a key combination between its recorded form, its display text and its stored JSON, and
 * decides which combinations may serve as global shortcuts. Writing goes from toJsonData() through
 * toJson(), and reading goes from fromJsonData() through fromJson(), which takes a result only
 * when each member passes its type check. Reading does not apply isValid(), so a caller that needs
 * a usable shortcut must ask for that itself.
 */
#include "capture/hotkeycombo.h"

#include "platform/hotkeys.h"
#include "platform/virtualkeys.h"

#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonValue>

#include <cmath>

namespace {

// JSON numbers arrive as doubles, so range and wholeness are checked before the cast. 9 gives 9,
// while 9.5, -1, 4294967296 and the string "9" give nothing.
std::optional<quint32> readUInt32(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    if (!std::isfinite(d) || d < 0 || d > 4294967295.0 || std::floor(d) != d)
        return std::nullopt;
    return quint32(d);
}

// The recorded glyph labels of keys that have a name on this desktop.
QString keyName(const QString &label)
{
    // The table holds untranslated names; translate() runs on each call, so a language change
    // shows at the next display.
    static const struct
    {
        const char16_t *glyph;
        const char *name;
    } names[] = {
        {u"↩", QT_TRANSLATE_NOOP("HotKeyCombo", "Return")}, {u"⇥", QT_TRANSLATE_NOOP("HotKeyCombo", "Tab")},
        {u"←", QT_TRANSLATE_NOOP("HotKeyCombo", "Left")},   {u"→", QT_TRANSLATE_NOOP("HotKeyCombo", "Right")},
        {u"↓", QT_TRANSLATE_NOOP("HotKeyCombo", "Down")},   {u"↑", QT_TRANSLATE_NOOP("HotKeyCombo", "Up")},
    };
    for (const auto &n : names) {
        if (label == QStringView(n.glyph))
            return QCoreApplication::translate("HotKeyCombo", n.name);
    }
    if (label == QLatin1String("Space"))
        return QCoreApplication::translate("HotKeyCombo", "Space");
    return label;
}

} // namespace

bool HotKeyCombo::isValid(quint32 keyCode, quint32 modifiers)
{
    if (VirtualKeys::isFunctionKey(keyCode))
        return true;
    if (modifiers & (HotKeys::Control | HotKeys::Option))
        return true;
    // Both bits must be set, so the masked value is compared with the whole mask: command alone
    // leaves 0x100, which is not 0x300.
    const quint32 commandShift = HotKeys::Command | HotKeys::Shift;
    return (modifiers & commandShift) == commandShift;
}

// The order is fixed and the key comes last. Modifiers 0xB00 with label "S" give
// "Alt+Shift+Super+S"; the key's text comes from the label, not from keyCode.
QString HotKeyCombo::display() const
{
    QStringList parts;
    if (modifiers & HotKeys::Control)
        parts << QCoreApplication::translate("HotKeyCombo", "Ctrl");
    if (modifiers & HotKeys::Option)
        parts << QCoreApplication::translate("HotKeyCombo", "Alt");
    if (modifiers & HotKeys::Shift)
        parts << QCoreApplication::translate("HotKeyCombo", "Shift");
    if (modifiers & HotKeys::Command)
        parts << QCoreApplication::translate("HotKeyCombo", "Super");
    parts << keyName(label);
    return parts.join(QLatin1Char('+'));
}

QJsonObject HotKeyCombo::toJson() const
{
    // A double holds each 32-bit whole number exactly, so both codes survive the round trip.
    return QJsonObject{
        {QStringLiteral("keyCode"), double(keyCode)},
        {QStringLiteral("modifiers"), double(modifiers)},
        {QStringLiteral("label"), label},
    };
}

QByteArray HotKeyCombo::toJsonData() const
{
    return QJsonDocument(toJson()).toJson(QJsonDocument::Compact);
}

std::optional<HotKeyCombo> HotKeyCombo::fromJson(const QJsonValue &value)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject o = value.toObject();
    const auto keyCode = readUInt32(o.value(QStringLiteral("keyCode")));
    const auto modifiers = readUInt32(o.value(QStringLiteral("modifiers")));
    const QJsonValue label = o.value(QStringLiteral("label"));
    // An absent member reads as undefined and fails the same type checks as a wrong one.
    if (!keyCode || !modifiers || !label.isString())
        return std::nullopt;
    return HotKeyCombo{*keyCode, *modifiers, label.toString()};
}

std::optional<HotKeyCombo> HotKeyCombo::fromJsonData(const QByteArray &data)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(data, &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return std::nullopt;
    return fromJson(doc.object());
}
