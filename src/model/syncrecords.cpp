/*
 * Turns clips, pinboards, transforms and snippets into JSON objects and back. Each record type has
 * one list of Field entries, and each entry pairs a JSON key with a function that writes the
 * member and one that reads and checks it. encodeWith and decodeWith walk that list, so both
 * directions share the same keys. Large or binary values leave the object through the caller's
 * PutBlob and come back through GetBlob, with only a reference kept in the JSON.
 */
#include "model/syncrecords.h"

#include "model/uuidtext.h"

#include <QJsonValue>
#include <QRegularExpression>

namespace {

using SyncRecords::GetBlob;
using SyncRecords::PutBlob;

// How one stored field is written into a change and read back from one.
template<typename R> struct Field
{
    QString name;
    // False means that a blob could not be stored, which gives up the whole record.
    std::function<bool(const R &, QJsonObject &, const PutBlob &)> write;
    // Gets an undefined value when the key is absent, and decides for itself whether that is
    // allowed.
    std::function<bool(R &, const QJsonValue &, const GetBlob &)> read;
};

// The size is the count of bytes stored, which blobOf compares when it reads the reference.
QJsonObject blobRef(const QString &sum, qsizetype size)
{
    return {{QStringLiteral("blob"), sum}, {QStringLiteral("size"), qint64(size)}};
}

std::optional<QByteArray> blobOf(const QJsonValue &value, const GetBlob &getBlob)
{
    if (!value.isObject())
        return std::nullopt;
    const QJsonObject ref = value.toObject();
    const auto bytes = getBlob(ref.value(QStringLiteral("blob")).toString());
    // An absent or non-numeric size becomes -1, which no byte count equals, so such a reference is
    // refused.
    if (!bytes || ref.value(QStringLiteral("size")).toDouble(-1) != double(bytes->size()))
        return std::nullopt;
    return bytes;
}

// A text has two stored forms, a JSON string or a blob reference. The writer chooses by size,
// while the reader takes either one whatever the length.
template<typename R> Field<R> text(const char *name, QString R::*member)
{
    return {QString::fromLatin1(name),
            [member, key = QString::fromLatin1(name)](const R &r, QJsonObject &out, const PutBlob &put) {
                const QString &value = r.*member;
                // Long texts ride as blobs, so that a journal line stays small; the first check spares the
                // conversion for every short one.
                if (value.size() * 3 > SyncRecords::kInlineTextBytes) {
                    // A UTF-16 unit needs at most 3 bytes in UTF-8. A text of 21845 units takes at
                    // most 65535 bytes and is never converted; one of 21846 units is converted,
                    // but stays inline if it is plain ASCII, as it then has only 21846 bytes.
                    const QByteArray utf8 = value.toUtf8();
                    if (utf8.size() > SyncRecords::kInlineTextBytes) {
                        const auto sum = put(utf8);
                        if (!sum)
                            return false;
                        // The size of the UTF-8 bytes, not of the string, since the reader
                        // measures the blob.
                        out.insert(key, blobRef(*sum, utf8.size()));
                        return true;
                    }
                }
                out.insert(key, value);
                return true;
            },
            [member](R &r, const QJsonValue &value, const GetBlob &get) {
                if (value.isString()) {
                    r.*member = value.toString();
                    return true;
                }
                const auto bytes = blobOf(value, get);
                if (!bytes)
                    return false;
                r.*member = QString::fromUtf8(*bytes);
                return true;
            }};
}

// For members that may have no value. Bytes that are present go out as a blob however few they
// are.
template<typename R> Field<R> data(const char *name, std::optional<QByteArray> R::*member)
{
    return {QString::fromLatin1(name),
            [member, key = QString::fromLatin1(name)](const R &r, QJsonObject &out, const PutBlob &put) {
                const std::optional<QByteArray> &value = r.*member;
                // A clip without the data leaves the key out, as the store has none.
                if (!value)
                    return true;
                const auto sum = put(*value);
                if (!sum)
                    return false;
                out.insert(key, blobRef(*sum, value->size()));
                return true;
            },
            [member](R &r, const QJsonValue &value, const GetBlob &get) {
                // Only an absent key means no data. A JSON null is not undefined, so it goes on to
                // blobOf and fails.
                if (value.isUndefined()) {
                    r.*member = std::nullopt;
                    return true;
                }
                // The member may be overwritten before the check, because decodeWith passes a copy
                // that it drops on failure.
                r.*member = blobOf(value, get);
                return (r.*member).has_value();
            }};
}

// Written in UTC, so the text ends in Z and does not depend on the device's time zone.
template<typename R> Field<R> date(const char *name, QDateTime R::*member)
{
    return {QString::fromLatin1(name),
            [member, key = QString::fromLatin1(name)](const R &r, QJsonObject &out, const PutBlob &) {
                out.insert(key, (r.*member).toUTC().toString(Qt::ISODateWithMs));
                return true;
            },
            [member](R &r, const QJsonValue &value, const GetBlob &) {
                // Asks for the form the writer produces: a time with an offset such as +02:00, or
                // one without milliseconds, is refused. The expression is static, so it is built
                // once.
                static const QRegularExpression form(
                    QStringLiteral("^\\d{4}-\\d\\d-\\d\\dT\\d\\d:\\d\\d:\\d\\d\\.\\d{3}Z$"));
                if (!value.isString() || !form.match(value.toString()).hasMatch())
                    return false;
                // The pattern only looks at digits; month 13 passes it and is caught by isValid.
                const QDateTime at = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
                if (!at.isValid())
                    return false;
                r.*member = at.toUTC();
                return true;
            }};
}

template<typename R> Field<R> integer(const char *name, qint64 R::*member)
{
    return {QString::fromLatin1(name),
            [member, key = QString::fromLatin1(name)](const R &r, QJsonObject &out, const PutBlob &) {
                out.insert(key, r.*member);
                return true;
            },
            [member](R &r, const QJsonValue &value, const GetBlob &) {
                // Up to this bound a double holds every whole number exactly; above it neighbours
                // fall together, so a larger double is refused.
                constexpr double kExact = 9007199254740992.0; // 2^53
                // The fallback 0.5 is not whole, so a value that is no number fails like a
                // fraction does: 3.5 turns into 3 and no longer equals itself, while 3.0 passes as
                // 3.
                const double d = value.toDouble(0.5);
                if (!value.isDouble() || d != double(qint64(d)) || d < -kExact || d > kExact)
                    return false;
                r.*member = qint64(d);
                return true;
            }};
}

template<typename R> Field<R> boolean(const char *name, bool R::*member)
{
    return {QString::fromLatin1(name),
            [member, key = QString::fromLatin1(name)](const R &r, QJsonObject &out, const PutBlob &) {
                out.insert(key, r.*member);
                return true;
            },
            [member](R &r, const QJsonValue &value, const GetBlob &) {
                // There is no conversion: 1 or the string "true" is refused.
                if (!value.isBool())
                    return false;
                r.*member = value.toBool();
                return true;
            }};
}

template<typename R> Field<R> uuid(const char *name, QUuid R::*member)
{
    return {QString::fromLatin1(name),
            [member, key = QString::fromLatin1(name)](const R &r, QJsonObject &out, const PutBlob &) {
                out.insert(key, uuidText(r.*member));
                return true;
            },
            [member](R &r, const QJsonValue &value, const GetBlob &) {
                const QUuid id = QUuid::fromString(value.toString());
                // The id must come out as the same text it went in as. Text that does not parse
                // gives the null id, whose text differs from it. Other spellings of a valid id are
                // refused too, since the store looks records up by their id text.
                if (!value.isString() || value.toString().size() != 36 || uuidText(id) != value.toString())
                    return false;
                r.*member = id;
                return true;
            }};
}

// The strings are the keys in the sync folder, so renaming one makes records already written there
// unreadable. A new entry has the same effect on older records, because an absent key is refused
// by every kind of field but data. kindRaw and pinboardID are plain texts here, so their content
// is not checked.
const QList<Field<ClipItem>> &clipFields()
{
    static const QList<Field<ClipItem>> fields{
        uuid("id", &ClipItem::id),
        date("createdAt", &ClipItem::createdAt),
        date("lastUsedAt", &ClipItem::lastUsedAt),
        text("kindRaw", &ClipItem::kindRaw),
        text("text", &ClipItem::text),
        text("title", &ClipItem::title),
        data("richData", &ClipItem::richData),
        text("richType", &ClipItem::richType),
        data("imageData", &ClipItem::imageData),
        data("thumbData", &ClipItem::thumbData),
        integer("imageWidth", &ClipItem::imageWidth),
        integer("imageHeight", &ClipItem::imageHeight),
        text("ocrText", &ClipItem::ocrText),
        text("sourceApp", &ClipItem::sourceApp),
        text("sourceBundleID", &ClipItem::sourceBundleID),
        text("deviceName", &ClipItem::deviceName),
        text("pinboardID", &ClipItem::pinboardID),
        integer("useCount", &ClipItem::useCount),
        text("contentHash", &ClipItem::contentHash),
        boolean("isSensitive", &ClipItem::isSensitive),
        text("language", &ClipItem::language),
        integer("byteCount", &ClipItem::byteCount),
        integer("fileCount", &ClipItem::fileCount),
    };
    return fields;
}

// No entry is optional here: a board that lacks one of these keys does not decode.
const QList<Field<Pinboard>> &boardFields()
{
    static const QList<Field<Pinboard>> fields{
        uuid("id", &Pinboard::id),
        text("name", &Pinboard::name),
        text("symbol", &Pinboard::symbol),
        text("colorHex", &Pinboard::colorHex),
        integer("sortOrder", &Pinboard::sortOrder),
        date("createdAt", &Pinboard::createdAt),
    };
    return fields;
}

// The source in code is a text like the others, so a long one travels as a blob.
const QList<Field<UserTransform>> &transformFields()
{
    static const QList<Field<UserTransform>> fields{
        uuid("id", &UserTransform::id),
        text("name", &UserTransform::name),
        text("languageRaw", &UserTransform::languageRaw),
        text("code", &UserTransform::code),
        text("symbol", &UserTransform::symbol),
        integer("sortOrder", &UserTransform::sortOrder),
        date("createdAt", &UserTransform::createdAt),
    };
    return fields;
}

// useCount is among the fields, so it travels with the snippet and must be present to decode it.
const QList<Field<Snippet>> &snippetFields()
{
    static const QList<Field<Snippet>> fields{
        uuid("id", &Snippet::id),
        text("name", &Snippet::name),
        text("body", &Snippet::body),
        text("symbol", &Snippet::symbol),
        integer("sortOrder", &Snippet::sortOrder),
        integer("useCount", &Snippet::useCount),
        date("createdAt", &Snippet::createdAt),
    };
    return fields;
}

template<typename R>
std::optional<QJsonObject> encodeWith(const QList<Field<R>> &fields, const R &record, const PutBlob &put)
{
    QJsonObject out;
    for (const Field<R> &field : fields) {
        // Blobs put for earlier fields are not taken back when a later one fails; only the JSON
        // object is dropped.
        if (!field.write(record, out, put))
            return std::nullopt;
    }
    return out;
}

// Members without an entry in the list keep the value they had in the caller's record, and keys in
// the object that no entry names are ignored.
template<typename R>
bool decodeWith(const QList<Field<R>> &fields, const QJsonObject &in, const GetBlob &get, R *record)
{
    // Into a copy, so that a record that fails half way leaves the caller's as it was.
    R decoded = *record;
    for (const Field<R> &field : fields) {
        // QJsonObject::value gives an undefined value for an absent key, which is how a reader
        // notices the gap.
        if (!field.read(decoded, in.value(field.name), get))
            return false;
    }
    *record = std::move(decoded);
    return true;
}

} // namespace

namespace SyncRecords {

// The overloads differ only in the field list they pick. An empty result always comes from
// putBlob, as no other write step can fail.
std::optional<QJsonObject> encode(const ClipItem &clip, const PutBlob &putBlob)
{
    return encodeWith(clipFields(), clip, putBlob);
}

std::optional<QJsonObject> encode(const Pinboard &board, const PutBlob &putBlob)
{
    return encodeWith(boardFields(), board, putBlob);
}

std::optional<QJsonObject> encode(const UserTransform &transform, const PutBlob &putBlob)
{
    return encodeWith(transformFields(), transform, putBlob);
}

std::optional<QJsonObject> encode(const Snippet &snippet, const PutBlob &putBlob)
{
    return encodeWith(snippetFields(), snippet, putBlob);
}

// The record pointer must not be null, since decodeWith copies from it before reading anything. On
// false the record is unchanged.
bool decode(const QJsonObject &fields, const GetBlob &getBlob, ClipItem *clip)
{
    return decodeWith(clipFields(), fields, getBlob, clip);
}

bool decode(const QJsonObject &fields, const GetBlob &getBlob, Pinboard *board)
{
    return decodeWith(boardFields(), fields, getBlob, board);
}

bool decode(const QJsonObject &fields, const GetBlob &getBlob, UserTransform *transform)
{
    return decodeWith(transformFields(), fields, getBlob, transform);
}

bool decode(const QJsonObject &fields, const GetBlob &getBlob, Snippet *snippet)
{
    return decodeWith(snippetFields(), fields, getBlob, snippet);
}

} // namespace SyncRecords
