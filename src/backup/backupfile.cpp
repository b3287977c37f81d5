/*
 * Writes backup records as JSON and reads them back under strict rules. Each record type has an
 * encode and a decode that must agree on member names, because decoding refuses a record that
 * lacks a required one. Decoding builds a table of fields that point into the record, and
 * readObject fills them in whatever order the members arrive. Text forms of dates, ids, byte data
 * and whole numbers pass through the parse functions, which give nothing on a malformed value, and
 * that refusal travels up until the whole document is refused. The whole-document calls lean on
 * BackupService for the header and on BackupReader for the walk.
 */
#include "backup/backupfile.h"

#include "backup/backupreader.h"
#include "backup/backupservice.h"
#include "backup/jsonstreamreader.h"
#include "backup/jsonstreamwriter.h"
#include "model/clipitem.h"
#include "model/pinboard.h"
#include "model/snippet.h"
#include "model/usertransform.h"

#include <QBuffer>

#include <array>
#include <cmath>
#include <functional>

// A new backup is stamped with the current time in UTC; decoding a document replaces the stamp
// with the one in the file.
BackupFile::BackupFile()
    : created(QDateTime::currentDateTimeUtc())
{ }

// Encoding --------------------------------------------------------------------------------------------------

void BackupFile::encode(const Pinboard &b, JsonStreamWriter &w)
{
    // Every member is written, whatever its value, since the matching decode treats each of them
    // as required. A member added here and made required there would make older backups
    // unreadable.
    w.beginObject();
    w.key("id"), w.uuid(b.id);
    w.key("name"), w.string(b.name);
    w.key("symbol"), w.string(b.symbol);
    w.key("colorHex"), w.string(b.colorHex);
    w.key("sortOrder"), w.integer(b.sortOrder);
    w.key("createdAt"), w.date(b.createdAt);
    w.endObject();
}

void BackupFile::encode(const Snippet &s, JsonStreamWriter &w)
{
    w.beginObject();
    w.key("id"), w.uuid(s.id);
    w.key("name"), w.string(s.name);
    w.key("body"), w.string(s.body);
    w.key("symbol"), w.string(s.symbol);
    w.key("sortOrder"), w.integer(s.sortOrder);
    w.key("useCount"), w.integer(s.useCount);
    w.key("createdAt"), w.date(s.createdAt);
    w.endObject();
}

void BackupFile::encode(const UserTransform &t, JsonStreamWriter &w)
{
    w.beginObject();
    w.key("id"), w.uuid(t.id);
    w.key("name"), w.string(t.name);
    w.key("language"), w.string(t.languageRaw);
    w.key("code"), w.string(t.code);
    w.key("symbol"), w.string(t.symbol);
    w.key("sortOrder"), w.integer(t.sortOrder);
    w.key("createdAt"), w.date(t.createdAt);
    w.endObject();
}

// Only the three byte fields are conditional. The reader takes them as optional, so a record
// written without images still decodes and simply has no picture.
void BackupFile::encode(const ClipItem &c, JsonStreamWriter &w, bool includeImages)
{
    w.beginObject();
    w.key("id"), w.uuid(c.id);
    w.key("createdAt"), w.date(c.createdAt);
    w.key("lastUsedAt"), w.date(c.lastUsedAt);
    w.key("kind"), w.string(c.kindRaw);
    w.key("text"), w.string(c.text);
    w.key("title"), w.string(c.title);
    // Data a clip does not have is left out, never written as null.
    if (c.richData)
        w.key("richData"), w.bytes(*c.richData);
    w.key("richType"), w.string(c.richType);
    if (includeImages && c.imageData)
        w.key("imageData"), w.bytes(*c.imageData);
    if (includeImages && c.thumbData)
        w.key("thumbData"), w.bytes(*c.thumbData);
    // Written even when the picture is left out or the clip has none, because the reader requires
    // both numbers.
    w.key("imageWidth"), w.integer(c.imageWidth);
    w.key("imageHeight"), w.integer(c.imageHeight);
    w.key("ocrText"), w.string(c.ocrText);
    w.key("sourceApp"), w.string(c.sourceApp);
    w.key("sourceBundleID"), w.string(c.sourceBundleID);
    w.key("deviceName"), w.string(c.deviceName);
    w.key("pinboardID"), w.string(c.pinboardID);
    w.key("useCount"), w.integer(c.useCount);
    w.key("contentHash"), w.string(c.contentHash);
    w.key("isSensitive"), w.boolean(c.isSensitive);
    w.key("language"), w.string(c.language);
    w.key("byteCount"), w.integer(c.byteCount);
    w.key("fileCount"), w.integer(c.fileCount);
    w.endObject();
}

// Builds the same bytes as the streaming export, but in memory: the header's opening part, which
// ends inside the clips array, then the records, then the two closing brackets. With no clips the
// result ends in "clips":[]}.
QByteArray BackupFile::encode() const
{
    BackupService::Header header{version, app, created, pinboards, snippets, transforms};
    QByteArray out = header.encodeOpen();
    JsonStreamWriter writer(&out);
    bool first = true;
    for (const ClipItem &clip : clips) {
        if (!first)
            out.append(',');
        first = false;
        // Each clip gets its own buffer and writer, so the comma between records is added by hand
        // above and not by a writer that spans the array.
        QByteArray one;
        JsonStreamWriter clipWriter(&one);
        encode(clip, clipWriter);
        out.append(one);
    }
    out.append("]}");
    return out;
}

// Decoding --------------------------------------------------------------------------------------------------

std::optional<QDateTime> BackupFile::parseDate(const QByteArray &t)
{
    // yyyy-MM-ddTHH:mm:ss followed by Z or ±HH:MM; fractions of a second are refused.
    if (t.size() != 20 && t.size() != 25)
        return std::nullopt;
    // Accepts ASCII digits only. The usual number conversions would also let a sign or spaces
    // through, so " 5" could pass as a month. The value is stored only when every character is a
    // digit.
    auto digits = [&](int from, int count, int *value) {
        int v = 0;
        for (int i = from; i < from + count; ++i) {
            if (t[i] < '0' || t[i] > '9')
                return false;
            v = v * 10 + (t[i] - '0');
        }
        *value = v;
        return true;
    };
    // The length check above keeps all of these fixed positions inside the text. The parts are
    // tested from left to right, so the numbers are all set once this condition has passed.
    int y, mo, d, h, mi, s;
    if (!digits(0, 4, &y) || t[4] != '-' || !digits(5, 2, &mo) || t[7] != '-' || !digits(8, 2, &d) ||
        t[10] != 'T' || !digits(11, 2, &h) || t[13] != ':' || !digits(14, 2, &mi) || t[16] != ':' ||
        !digits(17, 2, &s))
        return std::nullopt;
    // The digits may still name a day or time that does not exist: 2023-02-29, hour 24 and second
    // 60 are refused here.
    const QDate date(y, mo, d);
    const QTime time(h, mi, s);
    if (!date.isValid() || !time.isValid())
        return std::nullopt;
    QDateTime result(date, time, Qt::UTC);
    if (t.size() == 20) {
        // The short form must end in a capital Z, and its time is already UTC.
        if (t[19] != 'Z')
            return std::nullopt;
        return result;
    }
    int oh, om;
    if ((t[19] != '+' && t[19] != '-') || !digits(20, 2, &oh) || t[22] != ':' || !digits(23, 2, &om) ||
        oh > 23 || om > 59)
        return std::nullopt;
    // The offset tells how far local time is ahead of UTC, so it is taken away again. For
    // 10:00:00+02:00 the offset is 7200 seconds and the result 08:00:00 UTC; for 10:00:00-05:30 it
    // is -19800, which gives 15:30:00 UTC. The result is in UTC for both forms, and the original
    // offset is not kept.
    const int offset = (oh * 3600 + om * 60) * (t[19] == '-' ? -1 : 1);
    return result.addSecs(-offset);
}

std::optional<QUuid> BackupFile::parseUuid(const QByteArray &t)
{
    if (t.size() != 36)
        return std::nullopt;
    // The shape is checked character by character first, because QUuid also reads other spellings,
    // such as an id in braces.
    for (int i = 0; i < 36; ++i) {
        const bool hyphen = i == 8 || i == 13 || i == 18 || i == 23;
        const char c = t[i];
        const bool hex = (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
        if (hyphen ? c != '-' : !hex)
            return std::nullopt;
    }
    // QUuid reports a failed parse as the null id, so a null result counts as valid only when the
    // text really spells out the null id.
    const QUuid id = QUuid::fromString(QLatin1String(t));
    if (id.isNull() && t != "00000000-0000-0000-0000-000000000000")
        return std::nullopt;
    return id;
}

// Accepts only the standard alphabet, padded to a multiple of four characters, with no line
// breaks. The alphabet table is built once, on the first call.
std::optional<QByteArray> BackupFile::parseBase64(const QByteArray &t)
{
    static const auto alphabet = [] {
        std::array<bool, 256> table{};
        for (const char c :
             QByteArrayView("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/"))
            table[static_cast<unsigned char>(c)] = true;
        return table;
    }();
    if (t.size() % 4 != 0)
        return std::nullopt;
    const char *data = t.constData();
    qsizetype n = t.size();
    // Fill characters only at the very end, at most two.
    qsizetype fill = 0;
    while (fill < 2 && n > 0 && data[n - 1] == '=') {
        --n;
        ++fill;
    }
    // Only the part before the padding is checked, so a fill character further in fails as a
    // character outside the alphabet. "QQ==" leaves "QQ" to check and passes; "Q===" leaves "Q="
    // and is refused.
    for (qsizetype i = 0; i < n; ++i) {
        if (!alphabet[static_cast<unsigned char>(data[i])])
            return std::nullopt;
    }
    auto decoded = QByteArray::fromBase64Encoding(t, QByteArray::AbortOnBase64DecodingErrors);
    if (!decoded)
        return std::nullopt;
    // Empty text decodes to zero bytes. It is returned as an empty array that is not null, which
    // keeps data of no length apart from no data.
    return decoded.decoded.isNull() ? QByteArray("") : std::move(decoded.decoded);
}

std::optional<qint64> BackupFile::parseInteger(const QByteArray &token)
{
    // Plain digits are converted directly, so large values keep full precision. One that does not
    // fit in 64 bits is refused here and does not fall through to the floating-point path.
    if (!token.contains('.') && !token.contains('e') && !token.contains('E')) {
        bool ok = false;
        const qint64 value = token.toLongLong(&ok);
        return ok ? std::optional<qint64>(value) : std::nullopt;
    }
    // A whole number written with a fraction or exponent (3.0, 1e3) is still that number.
    bool ok = false;
    const double value = token.toDouble(&ok);
    // The bounds are -2^63, which still fits, and 2^63, which is one too many; both are exact as
    // doubles, while the largest 64-bit integer is not, hence the >= on the upper side. The check
    // must come before the cast, which is undefined out of range. So 1e3 gives 1000, while 1.5 and
    // 1e19 give nothing.
    if (!ok || !std::isfinite(value) || std::floor(value) != value || value < -9223372036854775808.0 ||
        value >= 9223372036854775808.0)
        return std::nullopt;
    return static_cast<qint64>(value);
}

namespace {

// One member of a record: its name, whether it must be there, and how its value is read.
struct Field
{
    const char *name;
    bool required;
    // Holds a pointer to a member of the record being decoded, so a field list must not outlive
    // that record.
    std::function<bool(JsonStreamReader &)> read;
};

// Like the readers below, this leaves the target untouched when the value has the wrong type or
// form, and returns false so that the record is refused.
bool readText(JsonStreamReader &r, QString *out)
{
    QByteArray utf8;
    if (!r.readString(&utf8))
        return false;
    *out = QString::fromUtf8(utf8);
    return true;
}

bool readInt(JsonStreamReader &r, qint64 *out)
{
    QByteArray token;
    if (!r.readNumber(&token))
        return false;
    const auto value = BackupFile::parseInteger(token);
    if (!value)
        return false;
    *out = *value;
    return true;
}

bool readDate(JsonStreamReader &r, QDateTime *out)
{
    QByteArray text;
    if (!r.readString(&text))
        return false;
    const auto date = BackupFile::parseDate(text);
    if (!date)
        return false;
    *out = *date;
    return true;
}

bool readUuid(JsonStreamReader &r, QUuid *out)
{
    QByteArray text;
    if (!r.readString(&text))
        return false;
    const auto id = BackupFile::parseUuid(text);
    if (!id)
        return false;
    *out = *id;
    return true;
}

bool readData(JsonStreamReader &r, std::optional<QByteArray> *out)
{
    // The type has to be looked at before anything is read. The null is then consumed, so that the
    // reader moves on to the next member.
    if (r.peek() == JsonStreamReader::Type::Null) {
        out->reset();
        return r.readNull();
    }
    QByteArray text;
    if (!r.readString(&text))
        return false;
    *out = BackupFile::parseBase64(text);
    // An empty optional at this point means malformed base64, not missing data, and refuses the
    // record.
    return out->has_value();
}

// Reads one object against its field list. Members may come in any order, and if a name is
// repeated its value is read again, so the later one stands. On false the record may be half
// filled and must be thrown away.
bool readObject(JsonStreamReader &r, const QList<Field> &fields)
{
    if (!r.enterObject())
        return false;
    QList<bool> seen(fields.size(), false);
    QByteArray name;
    while (r.nextMember(&name)) {
        qsizetype index = -1;
        for (qsizetype i = 0; i < fields.size(); ++i) {
            if (name == fields[i].name) {
                index = i;
                break;
            }
        }
        // A name that is not in the list is stepped over, so a record with extra members can still
        // be read.
        if (index < 0) {
            if (!r.skipValue())
                return false;
            continue;
        }
        if (!fields[index].read(r))
            return false;
        seen[index] = true;
    }
    // The loop ends both at the closing brace and on an error, and only this check tells the two
    // apart.
    if (r.failed())
        return false;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (fields[i].required && !seen[i])
            return false;
    }
    return true;
}

} // namespace

namespace {

// This and the helpers below bind a member name to the address of its target. All but dataField
// mark the member as required.
Field textField(const char *name, QString *field)
{
    return {name, true, [field](JsonStreamReader &r) {
                return readText(r, field);
            }};
}

Field integerField(const char *name, qint64 *field)
{
    return {name, true, [field](JsonStreamReader &r) {
                return readInt(r, field);
            }};
}

Field dateField(const char *name, QDateTime *field)
{
    return {name, true, [field](JsonStreamReader &r) {
                return readDate(r, field);
            }};
}

Field uuidField(const char *name, QUuid *field)
{
    return {name, true, [field](JsonStreamReader &r) {
                return readUuid(r, field);
            }};
}

// Byte data may be missing or null; both mean the clip has none.
Field dataField(const char *name, std::optional<QByteArray> *field)
{
    return {name, false, [field](JsonStreamReader &r) {
                return readData(r, field);
            }};
}

Field boolField(const char *name, bool *field)
{
    return {name, true, [field](JsonStreamReader &r) {
                return r.readBool(field);
            }};
}

} // namespace

bool BackupFile::decode(JsonStreamReader &r, Pinboard *b)
{
    return readObject(r,
                      {uuidField("id", &b->id), textField("name", &b->name), textField("symbol", &b->symbol),
                       textField("colorHex", &b->colorHex), integerField("sortOrder", &b->sortOrder),
                       dateField("createdAt", &b->createdAt)});
}

bool BackupFile::decode(JsonStreamReader &r, Snippet *s)
{
    return readObject(r,
                      {uuidField("id", &s->id), textField("name", &s->name), textField("body", &s->body),
                       textField("symbol", &s->symbol), integerField("sortOrder", &s->sortOrder),
                       integerField("useCount", &s->useCount), dateField("createdAt", &s->createdAt)});
}

// The language is taken as plain text here, even if it names none that is known; the merge settles
// on one later.
bool BackupFile::decode(JsonStreamReader &r, UserTransform *t)
{
    return readObject(r,
                      {uuidField("id", &t->id), textField("name", &t->name),
                       textField("language", &t->languageRaw), textField("code", &t->code),
                       textField("symbol", &t->symbol), integerField("sortOrder", &t->sortOrder),
                       dateField("createdAt", &t->createdAt)});
}

// The names repeat those that encode writes for a clip. A difference in a required name breaks
// every import, while one in a byte field goes unnoticed: the data is skipped as unknown and the
// clip arrives without it.
bool BackupFile::decode(JsonStreamReader &r, ClipItem *c)
{
    return readObject(r,
                      {uuidField("id", &c->id),
                       dateField("createdAt", &c->createdAt),
                       dateField("lastUsedAt", &c->lastUsedAt),
                       textField("kind", &c->kindRaw),
                       textField("text", &c->text),
                       textField("title", &c->title),
                       dataField("richData", &c->richData),
                       textField("richType", &c->richType),
                       dataField("imageData", &c->imageData),
                       dataField("thumbData", &c->thumbData),
                       integerField("imageWidth", &c->imageWidth),
                       integerField("imageHeight", &c->imageHeight),
                       textField("ocrText", &c->ocrText),
                       textField("sourceApp", &c->sourceApp),
                       textField("sourceBundleID", &c->sourceBundleID),
                       textField("deviceName", &c->deviceName),
                       textField("pinboardID", &c->pinboardID),
                       integerField("useCount", &c->useCount),
                       textField("contentHash", &c->contentHash),
                       boolField("isSensitive", &c->isSensitive),
                       textField("language", &c->language),
                       integerField("byteCount", &c->byteCount),
                       integerField("fileCount", &c->fileCount)});
}

std::optional<BackupFile> BackupFile::decode(const QByteArray &json)
{
    // QBuffer needs an array it could modify, hence the copy. Qt shares the bytes until one side
    // changes, and this buffer is only read.
    QByteArray copy = json;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    BackupService::Header header;
    QList<ClipItem> clips;
    // The callback takes over each record and always continues, so the reader never reports
    // Stopped here. Too large, unreadable and malformed documents all end as nothing.
    const auto status = BackupReader::read(&buffer, &header, [&clips](ClipItem &clip) {
        clips.append(std::move(clip));
        return true;
    });
    if (status != BackupReader::Status::Ok)
        return std::nullopt;
    BackupFile file;
    file.version = header.version;
    file.app = header.app;
    file.created = header.created;
    file.pinboards = header.pinboards;
    file.snippets = header.snippets;
    file.transforms = header.transforms;
    file.clips = std::move(clips);
    return file;
}
