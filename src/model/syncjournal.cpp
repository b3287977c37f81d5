/*
 * Turns segments, snapshots, device manifests and the folder's marker into bytes and back, one
 * compact JSON object to a line. A segment or snapshot is a header line, a line for each change,
 * and a trailer with the number of changes and the SHA-256 of every byte before it. Encoding
 * builds the lines in that order, because the trailer depends on the rest; decoding checks the
 * header, then the checksum, then the changes and their count, and gives no partial result. The
 * functions for single lines let a caller handle a file piecewise, but that caller must keep the
 * count and the checksum itself.
 */
#include "model/syncjournal.h"

#include "model/uuidtext.h"

#include <QCryptographicHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>

namespace {

// Compared exactly when a file is read: changing one of these texts would make the files already
// written Foreign. A change of layout goes through the version number instead.
const QString kSegmentFormat = QStringLiteral("snipvale-journal");
const QString kSnapshotFormat = QStringLiteral("snipvale-snapshot");
const QString kManifestFormat = QStringLiteral("snipvale-device");
const QString kFolderFormat = QStringLiteral("snipvale-sync");

// Compact JSON has no raw line break, since one inside a string is escaped, so the added '\n'
// marks the end of a record and a reader can split on it.
QByteArray line(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact) + '\n';
}

// Only the exact upper-case text: the files are written by us, and another spelling means another writer.
std::optional<QUuid> strictUuid(const QJsonValue &value)
{
    // Checked before QUuid sees the text, because QUuid::fromString also takes lower case and
    // braces.
    static const QRegularExpression form(
        QStringLiteral("^[0-9A-F]{8}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{4}-[0-9A-F]{12}$"));
    if (!value.isString() || !form.match(value.toString()).hasMatch())
        return std::nullopt;
    return QUuid::fromString(value.toString());
}

// A whole number that JSON carried exactly (no fraction, within the range a double holds exactly).
std::optional<qint64> wholeNumber(const QJsonValue &value)
{
    if (!value.isDouble())
        return std::nullopt;
    const double d = value.toDouble();
    constexpr double kExact = 9007199254740992.0; // 2^53
    // The round trip through qint64 finds fractions: 1.5 becomes 1 and is refused, 3.0 is taken as
    // 3. Past 2^53 neighbouring integers share one double, so a sequence number up there could
    // silently turn into another.
    if (d != double(qint64(d)) || d < -kExact || d > kExact)
        return std::nullopt;
    return qint64(d);
}

std::optional<QJsonObject> objectLine(const QByteArray &bytes)
{
    // Empty input, an array, or anything after the closing brace gives nullopt; the callers decide
    // whether that means Foreign or Damaged.
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

QJsonObject encodeChange(const SyncChange &change)
{
    QJsonObject object{
        {QStringLiteral("t"), SyncChange::typeName(change.type)},
        {QStringLiteral("id"), uuidText(change.id)},
        {QStringLiteral("s"), change.stamp.text()},
        {QStringLiteral("op"), change.deleted ? QStringLiteral("del") : QStringLiteral("put")}};
    // A deletion has no "f" at all, and decodeChange does not look for one there.
    if (!change.deleted)
        object.insert(QStringLiteral("f"), change.fields);
    return object;
}

std::optional<SyncChange> decodeChange(const QJsonObject &object)
{
    // A missing or mistyped text member reads as an empty string, which is no known type and no
    // known op, so it fails the check below. One refused change makes decode refuse its whole
    // file.
    SyncChange change;
    const auto type = SyncChange::typeFromName(object.value(QStringLiteral("t")).toString());
    const auto id = strictUuid(object.value(QStringLiteral("id")));
    const auto stamp = HybridClock::Stamp::parse(object.value(QStringLiteral("s")).toString());
    const QString op = object.value(QStringLiteral("op")).toString();
    if (!type || !id || !stamp || (op != QLatin1String("put") && op != QLatin1String("del")))
        return std::nullopt;
    change.type = *type;
    change.id = *id;
    change.stamp = *stamp;
    change.deleted = op == QLatin1String("del");
    if (!change.deleted) {
        const QJsonValue fields = object.value(QStringLiteral("f"));
        if (!fields.isObject())
            return std::nullopt;
        change.fields = fields.toObject();
    }
    return change;
}

// The version of a file of ours: Foreign for another format, Newer for a later version.
SyncFileProblem versionProblem(const QJsonObject &header, const QString &key, const QString &format,
                               int version)
{
    // The format is compared first, so that another program's file is Foreign whatever its version
    // member holds. Where version 1 is the latest known, 2 gives Newer, while 0, 1.5 or no number
    // gives Damaged.
    if (header.value(key).toString() != format)
        return SyncFileProblem::Foreign;
    const auto v = wholeNumber(header.value(QStringLiteral("version")));
    if (!v || *v < 1)
        return SyncFileProblem::Damaged;
    return *v > version ? SyncFileProblem::Newer : SyncFileProblem::None;
}

} // namespace

// These names are stored in the files, so renaming one makes the existing changes of that type
// unreadable.
QString SyncChange::typeName(Type type)
{
    switch (type) {
    case Type::Clip:
        return QStringLiteral("clip");
    case Type::Board:
        return QStringLiteral("board");
    case Type::Transform:
        return QStringLiteral("transform");
    case Type::Snippet:
        return QStringLiteral("snippet");
    }
    return {};
}

std::optional<SyncChange::Type> SyncChange::typeFromName(const QString &name)
{
    // A new type must be added to this list as well as to typeName; otherwise its changes are
    // written but refused on reading.
    for (Type type : {Type::Clip, Type::Board, Type::Transform, Type::Snippet}) {
        if (typeName(type) == name)
            return type;
    }
    return std::nullopt;
}

QByteArray SyncJournalFile::encodeHeader() const
{
    QJsonObject header;
    if (kind == Kind::Segment) {
        header = {{QStringLiteral("segment"), kSegmentFormat},
                  {QStringLiteral("version"), kVersion},
                  {QStringLiteral("device"), uuidText(device)},
                  {QStringLiteral("seq"), seq}};
    } else {
        // A snapshot is numbered by its generation, and seq goes out as "through". checkHeader
        // hands that back through headerSeq.
        header = {{QStringLiteral("snapshot"), kSnapshotFormat},
                  {QStringLiteral("version"), kVersion},
                  {QStringLiteral("device"), uuidText(device)},
                  {QStringLiteral("generation"), generation},
                  {QStringLiteral("through"), seq}};
    }
    return line(header);
}

QByteArray SyncJournalFile::encodeChangeLine(const SyncChange &change)
{
    return line(encodeChange(change));
}

QByteArray SyncJournalFile::encodeTrailer(qint64 count, const QByteArray &sha256Hex)
{
    // The count is of changes only, without header and trailer. The sum is compared as text on
    // reading, so it must be the lower-case hex that toHex gives.
    return line({{QStringLiteral("end"), count}, {QStringLiteral("sha256"), QString::fromLatin1(sha256Hex)}});
}

QByteArray SyncJournalFile::encode() const
{
    QByteArray out = encodeHeader();
    for (const SyncChange &change : changes)
        out += encodeChangeLine(change);
    // Hashed before the trailer is added, line breaks included. With two changes the sum covers
    // three lines, and the fourth says "end":2.
    const QByteArray sum = QCryptographicHash::hash(out, QCryptographicHash::Sha256).toHex();
    out += encodeTrailer(qint64(changes.size()), sum);
    return out;
}

SyncFileProblem SyncJournalFile::checkHeader(QByteArrayView bytes, Kind kind, const QUuid &device,
                                             qint64 number, qint64 *headerSeq)
{
    const auto header = objectLine(bytes.toByteArray());
    if (!header)
        return SyncFileProblem::Foreign;
    const bool segment = kind == Kind::Segment;
    // Settled before any other member is read, because a newer format may have changed those and
    // would otherwise look Damaged.
    const SyncFileProblem version = versionProblem(
        *header, segment ? QStringLiteral("segment") : QStringLiteral("snapshot"),
        segment ? kSegmentFormat : kSnapshotFormat, kVersion);
    if (version != SyncFileProblem::None)
        return version;
    const auto writer = strictUuid(header->value(QStringLiteral("device")));
    const auto seq = wholeNumber(header->value(segment ? QStringLiteral("seq") : QStringLiteral("through")));
    // A segment has no generation; the 0 only lets it pass the shared check below.
    const auto generation = segment ? std::optional<qint64>(0)
                                    : wholeNumber(header->value(QStringLiteral("generation")));
    // The header must agree with the device and number the caller asked for: a file read as
    // segment 7 whose header says 6 is Damaged. Segments count from 1, but a snapshot's "through"
    // may be 0.
    if (!writer || *writer != device || !seq || !generation || *seq < (segment ? 1 : 0) ||
        (segment ? *seq != number : *generation != number))
        return SyncFileProblem::Damaged;
    if (headerSeq)
        *headerSeq = *seq;
    return SyncFileProblem::None;
}

std::optional<SyncChange> SyncJournalFile::decodeChangeLine(QByteArrayView bytes)
{
    const auto object = objectLine(bytes.toByteArray());
    return object ? decodeChange(*object) : std::nullopt;
}

bool SyncJournalFile::checkTrailer(QByteArrayView bytes, qint64 count, const QByteArray &sha256Hex)
{
    // For a reader that has counted and hashed the lines itself. decode does not use it, since it
    // compares the sum before the changes are read and the count after.
    const auto trailer = objectLine(bytes.toByteArray());
    if (!trailer)
        return false;
    const auto end = wholeNumber(trailer->value(QStringLiteral("end")));
    return end && *end == count &&
        trailer->value(QStringLiteral("sha256")).toString().toLatin1() == sha256Hex;
}

SyncJournalFile SyncJournalFile::decode(const QByteArray &bytes, Kind kind, const QUuid &device,
                                        qint64 number, SyncFileProblem *problem)
{
    // A failure returns a fresh object, so changes already read are dropped; problem is what tells
    // the caller of it.
    auto fail = [problem](SyncFileProblem why) {
        if (problem)
            *problem = why;
        return SyncJournalFile();
    };
    if (bytes.isEmpty())
        return fail(SyncFileProblem::Damaged);
    // A file cut off inside its last line ends here. It also means the search for the header's end
    // below finds a line break.
    if (!bytes.endsWith('\n'))
        return fail(SyncFileProblem::Damaged);
    const qsizetype headerEnd = bytes.indexOf('\n');
    SyncJournalFile file;
    file.kind = kind;
    const SyncFileProblem header = checkHeader(QByteArrayView(bytes).first(headerEnd), kind, device, number,
                                               &file.seq);
    if (header != SyncFileProblem::None)
        return fail(header);
    file.device = device;
    file.generation = kind == Kind::Segment ? 0 : number;

    // The trailer is the last line; everything before it is what its checksum covers.
    const qsizetype trailerStart = bytes.lastIndexOf('\n', bytes.size() - 2) + 1;
    // In "H\nC\nT\n" the header ends at 1 and the trailer starts at 4. With "H\n" alone the search
    // finds nothing, the start becomes 0, and the file is refused for having no trailer.
    if (trailerStart <= headerEnd)
        return fail(SyncFileProblem::Damaged);
    const auto trailer = objectLine(bytes.mid(trailerStart, bytes.size() - 1 - trailerStart));
    if (!trailer)
        return fail(SyncFileProblem::Damaged);
    const auto count = wholeNumber(trailer->value(QStringLiteral("end")));
    const QByteArray sum = QCryptographicHash::hash(QByteArrayView(bytes).first(trailerStart),
                                                    QCryptographicHash::Sha256)
                               .toHex();
    if (!count || trailer->value(QStringLiteral("sha256")).toString().toLatin1() != sum)
        return fail(SyncFileProblem::Damaged);

    // The byte before trailerStart is a line break, so each search in the loop finds one and stays
    // short of the trailer. A blank line is no JSON object and fails the file.
    qsizetype at = headerEnd + 1;
    while (at < trailerStart) {
        const qsizetype end = bytes.indexOf('\n', at);
        const auto object = objectLine(bytes.mid(at, end - at));
        const auto change = object ? decodeChange(*object) : std::nullopt;
        if (!change)
            return fail(SyncFileProblem::Damaged);
        file.changes.append(*change);
        at = end + 1;
    }
    // The sum has already matched, so a difference here means the trailer was written with the
    // wrong count.
    if (file.changes.size() != *count)
        return fail(SyncFileProblem::Damaged);
    if (problem)
        *problem = SyncFileProblem::None;
    return file;
}

QByteArray SyncManifest::encode() const
{
    QJsonObject object{{QStringLiteral("manifest"), kManifestFormat},
                       {QStringLiteral("version"), kVersion},
                       {QStringLiteral("device"), uuidText(device)},
                       {QStringLiteral("name"), name},
                       {QStringLiteral("lastSeq"), lastSeq},
                       {QStringLiteral("written"), written.toUTC().toString(Qt::ISODateWithMs)}};
    // Generations start at 1; without a snapshot the member is left out, which decode accepts.
    if (snapshotGeneration > 0) {
        object.insert(QStringLiteral("snapshot"),
                      QJsonObject{{QStringLiteral("generation"), snapshotGeneration},
                                  {QStringLiteral("through"), snapshotThrough}});
    }
    return line(object);
}

std::optional<SyncManifest> SyncManifest::decode(const QByteArray &bytes, const QUuid &device,
                                                 SyncFileProblem *problem)
{
    auto fail = [problem](SyncFileProblem why) -> std::optional<SyncManifest> {
        if (problem)
            *problem = why;
        return std::nullopt;
    };
    const auto object = objectLine(bytes);
    // An empty manifest counts as Damaged, while other bytes that are no JSON object count as
    // Foreign.
    if (!object)
        return fail(bytes.isEmpty() ? SyncFileProblem::Damaged : SyncFileProblem::Foreign);
    const SyncFileProblem version = versionProblem(*object, QStringLiteral("manifest"), kManifestFormat,
                                                   kVersion);
    if (version != SyncFileProblem::None)
        return fail(version);
    SyncManifest manifest;
    const auto writer = strictUuid(object->value(QStringLiteral("device")));
    const auto lastSeq = wholeNumber(object->value(QStringLiteral("lastSeq")));
    const QJsonValue name = object->value(QStringLiteral("name"));
    manifest.written = QDateTime::fromString(object->value(QStringLiteral("written")).toString(),
                                             Qt::ISODateWithMs);
    if (!writer || *writer != device || !lastSeq || *lastSeq < 0 || !name.isString() ||
        !manifest.written.isValid())
        return fail(SyncFileProblem::Damaged);
    manifest.device = *writer;
    manifest.name = name.toString();
    manifest.lastSeq = *lastSeq;
    const QJsonValue snapshot = object->value(QStringLiteral("snapshot"));
    // Only an absent member means no snapshot; an explicit null is not undefined and fails below.
    if (!snapshot.isUndefined()) {
        const auto generation = wholeNumber(snapshot.toObject().value(QStringLiteral("generation")));
        const auto through = wholeNumber(snapshot.toObject().value(QStringLiteral("through")));
        // A snapshot cannot reach past the device's last sequence number: with lastSeq 12, through
        // 10 is accepted and 13 is Damaged.
        if (!snapshot.isObject() || !generation || !through || *generation < 1 || *through < 0 ||
            *through > *lastSeq)
            return fail(SyncFileProblem::Damaged);
        manifest.snapshotGeneration = *generation;
        manifest.snapshotThrough = *through;
    }
    if (problem)
        *problem = SyncFileProblem::None;
    return manifest;
}

namespace SyncFolderMarker {

QByteArray encode()
{
    return line({{QStringLiteral("format"), kFolderFormat}, {QStringLiteral("version"), kVersion}});
}

SyncFileProblem check(const QByteArray &bytes)
{
    // An empty marker is Foreign here, unlike an empty manifest.
    const auto object = objectLine(bytes);
    if (!object)
        return SyncFileProblem::Foreign;
    return versionProblem(*object, QStringLiteral("format"), kFolderFormat, kVersion);
}

} // namespace SyncFolderMarker
