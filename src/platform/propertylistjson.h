#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QVariant>

#include <optional>

// Property-list values (Booleans, integers, doubles, texts, bytes, dates, lists and dictionaries) kept in
// JSON without losing their types: the settings distinguish "absent", "not a Boolean" and a value, and an
// integer 5 is not the double 5.0 nor the text "5".
//
// Booleans, texts and lists map to JSON as they are; every other value is a one-member object:
// {"int": "123"}, {"double": 1.5}, {"data": "<base64>"}, {"date": <ms since 1970>}, {"dict": {...}}.
// A plain JSON number, written by hand or by another tool, reads as an integer when it is whole (5, 5.0)
// and as a double otherwise (1.5).
namespace PropertyListJson {

QJsonValue toJson(const QVariant &value);
// Nothing when the JSON holds something that is not a property-list value.
std::optional<QVariant> fromJson(const QJsonValue &json);

// A whole dictionary as a compact JSON document, and back; nothing for a damaged document.
QByteArray encodeDictionary(const QVariantMap &map);
std::optional<QVariantMap> decodeDictionary(const QByteArray &bytes, QString *error = nullptr);

} // namespace PropertyListJson
