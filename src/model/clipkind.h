#pragma once

#include <QColor>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// What a clip holds. Stored as its raw text in ClipItem::kindRaw; the typed value is derived on each read.
enum class ClipKind { Text, RichText, Link, Image, File, Color, Code, Email, Phone };

// The coarse groups that filters, the sidebar and statistics use. Never stored.
enum class ClipGroup { Text, Links, Images, Files, Code, Colors, Contacts };

namespace ClipKinds {

QList<ClipKind> all();
// Exact, case-sensitive match with the nine raw values; anything else gives nothing.
std::optional<ClipKind> fromRaw(const QString &raw);
QString raw(ClipKind kind);
QString title(ClipKind kind);
QString symbol(ClipKind kind);
QColor tint(ClipKind kind);
bool isTextual(ClipKind kind);
ClipGroup group(ClipKind kind);

// JSON coding: one string holding the raw value; decoding any other value fails.
QString toJson(ClipKind kind);
std::optional<ClipKind> fromJson(const QJsonValue &value);

} // namespace ClipKinds

namespace ClipGroups {

QList<ClipGroup> all();
std::optional<ClipGroup> fromRaw(const QString &raw);
QString raw(ClipGroup group);
QString title(ClipGroup group);
QString symbol(ClipGroup group);
QList<ClipKind> kinds(ClipGroup group);
QColor tint(ClipGroup group);

// The group of a stored clip, read from its raw kind text without turning it into a kind first, so a
// damaged kind falls into Text.
ClipGroup ofStoredKind(const QString &kindRaw);

} // namespace ClipGroups
