/*
 * Converts variants to JSON and back, keeping types that JSON alone would lose. Booleans, strings
 * and arrays are written plainly; integers, doubles, bytes, dates and nested maps become an object
 * whose single key names the type. toJson and fromJson recurse through lists and maps, and the two
 * dictionary functions apply them to each member of a top-level object. One unreadable value
 * anywhere makes the whole decoding fail.
 */
#include "platform/propertylistjson.h"

#include <QDateTime>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace PropertyListJson {

namespace {

// For example, the integer 5 becomes {"int":"5"}.
QJsonObject tagged(const char *tag, const QJsonValue &value)
{
    return QJsonObject{{QLatin1String(tag), value}};
}

} // namespace

QJsonValue toJson(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Bool:
        return value.toBool();
    case QMetaType::QString:
        return value.toString();
    case QMetaType::Int:
    case QMetaType::LongLong:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::Short:
        // Kept as text so that 64-bit values survive JSON's doubles.
        return tagged("int", QString::number(value.toLongLong()));
    // Tagged because a plain 5.0 would be read back as an integer. A float comes back as a double.
    case QMetaType::Double:
    case QMetaType::Float:
        return tagged("double", value.toDouble());
    case QMetaType::QByteArray:
        return tagged("data", QString::fromLatin1(value.toByteArray().toBase64()));
    // Milliseconds since the epoch name the instant only: the time zone is not kept, and fromJson
    // returns the date in UTC.
    case QMetaType::QDateTime:
        return tagged("date", double(value.toDateTime().toMSecsSinceEpoch()));
    // Both kinds of list give the same array, so a string list is read back as a variant list.
    case QMetaType::QStringList:
    case QMetaType::QVariantList: {
        QJsonArray array;
        for (const QVariant &v : value.toList())
            array.append(toJson(v));
        return array;
    }
    // The tag keeps a map apart from the tagged values: a map holding "int" with the text "5"
    // becomes {"dict":{"int":"5"}}, not the integer 5.
    case QMetaType::QVariantMap: {
        QJsonObject object;
        const QVariantMap map = value.toMap();
        for (auto it = map.cbegin(); it != map.cend(); ++it)
            object.insert(it.key(), toJson(it.value()));
        return tagged("dict", object);
    }
    default:
        return QJsonValue(QJsonValue::Null);
    }
}

// An empty optional means the JSON could not be read; it travels up through each enclosing list
// and map, so no partial value is returned.
std::optional<QVariant> fromJson(const QJsonValue &json)
{
    switch (json.type()) {
    case QJsonValue::Bool:
        return QVariant(json.toBool());
    case QJsonValue::String:
        return QVariant(json.toString());
    case QJsonValue::Double: {
        // A plain number, as a person or another tool writes it: Qt's reader keeps a whole number within
        // 64 bits as an integer (5, 5.0, 1e3), every other one as a double.
        const QVariant number = json.toVariant();
        if (number.typeId() == QMetaType::LongLong)
            return QVariant(number.toLongLong());
        return QVariant(json.toDouble());
    }
    case QJsonValue::Array: {
        QVariantList list;
        for (const QJsonValue &v : json.toArray()) {
            auto item = fromJson(v);
            if (!item)
                return std::nullopt;
            list << *item;
        }
        return QVariant(list);
    }
    case QJsonValue::Object: {
        const QJsonObject object = json.toObject();
        // Every tagged value has exactly one member, so an empty object or one with several is
        // refused.
        if (object.size() != 1)
            return std::nullopt;
        const QString tag = object.constBegin().key();
        const QJsonValue inner = object.constBegin().value();
        // A known tag whose content has the wrong JSON type matches no branch and ends at the
        // nullopt below, just like an unknown tag.
        if (tag == QLatin1String("int") && inner.isString()) {
            bool ok = false;
            const qlonglong n = inner.toString().toLongLong(&ok);
            // Text such as "12x", or a number beyond 64 signed bits, is refused instead of
            // becoming 0.
            return ok ? std::optional<QVariant>(QVariant(n)) : std::nullopt;
        }
        if (tag == QLatin1String("double") && inner.isDouble())
            return QVariant(inner.toDouble());
        if (tag == QLatin1String("data") && inner.isString()) {
            // Strict decoding: an invalid character fails the value, where Qt's default would skip
            // it.
            auto decoded = QByteArray::fromBase64Encoding(inner.toString().toLatin1(),
                                                          QByteArray::AbortOnBase64DecodingErrors);
            if (!decoded)
                return std::nullopt;
            return QVariant(decoded.decoded);
        }
        if (tag == QLatin1String("date") && inner.isDouble())
            return QVariant(QDateTime::fromMSecsSinceEpoch(qint64(inner.toDouble()), Qt::UTC));
        if (tag == QLatin1String("dict") && inner.isObject()) {
            QVariantMap map;
            const QJsonObject members = inner.toObject();
            for (auto it = members.constBegin(); it != members.constEnd(); ++it) {
                auto item = fromJson(it.value());
                if (!item)
                    return std::nullopt;
                map.insert(it.key(), *item);
            }
            return QVariant(map);
        }
        return std::nullopt;
    }
    default:
        return std::nullopt;
    }
}

// The outermost map carries no "dict" tag, as decodeDictionary expects an object there anyway;
// maps inside it are tagged by toJson.
QByteArray encodeDictionary(const QVariantMap &map)
{
    QJsonObject object;
    for (auto it = map.cbegin(); it != map.cend(); ++it)
        object.insert(it.key(), toJson(it.value()));
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}

std::optional<QVariantMap> decodeDictionary(const QByteArray &bytes, QString *error)
{
    QJsonParseError parseError;
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parseError);
    // Valid JSON with another root, such as [1], is refused as well and gets its own message
    // because the parser reports no error for it.
    if (parseError.error != QJsonParseError::NoError || !doc.isObject()) {
        if (error)
            *error = parseError.error != QJsonParseError::NoError ? parseError.errorString()
                                                                  : QStringLiteral("not a JSON object");
        return std::nullopt;
    }
    QVariantMap map;
    const QJsonObject object = doc.object();
    for (auto it = object.constBegin(); it != object.constEnd(); ++it) {
        auto value = fromJson(it.value());
        if (!value) {
            // The message names the top-level key, even when the unreadable value is deep inside
            // it. error may be null and is left untouched on success.
            if (error)
                *error = QStringLiteral("unreadable value for \"%1\"").arg(it.key());
            return std::nullopt;
        }
        map.insert(it.key(), *value);
    }
    return map;
}

} // namespace PropertyListJson
