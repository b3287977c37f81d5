#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

#include "model/clipitem.h"
#include "model/pinboard.h"
#include "model/snippet.h"
#include "model/usertransform.h"

class JsonStreamReader;
class JsonStreamWriter;

// A backup: everything the user keeps in the store, as one JSON document. The records are the store's own,
// written with their stored fields under the same names (a clip's kindRaw as "kind", a transform's
// languageRaw as "language"); the file holds no settings and none of the store's bookkeeping.
struct BackupFile
{
    BackupFile();

    qint64 version = 1;
    QString app = QStringLiteral("Snipvale");
    QDateTime created;
    QList<Pinboard> pinboards;
    QList<Snippet> snippets;
    QList<UserTransform> transforms;
    QList<ClipItem> clips;

    // The whole document in the layout the export writes (clips last, no white space anywhere).
    QByteArray encode() const;
    // All or nothing: the full document, or nothing when any rule of the format is broken.
    static std::optional<BackupFile> decode(const QByteArray &json);

    // The pieces the streaming writer and reader are built from.
    static void encode(const Pinboard &board, JsonStreamWriter &writer);
    static void encode(const Snippet &snippet, JsonStreamWriter &writer);
    static void encode(const UserTransform &transform, JsonStreamWriter &writer);
    // Without images, the picture and thumbnail bytes stay behind; their sizes are still carried.
    static void encode(const ClipItem &clip, JsonStreamWriter &writer, bool includeImages = true);
    static bool decode(JsonStreamReader &reader, Pinboard *board);
    static bool decode(JsonStreamReader &reader, Snippet *snippet);
    static bool decode(JsonStreamReader &reader, UserTransform *transform);
    static bool decode(JsonStreamReader &reader, ClipItem *clip);

    // The accepted forms of dates (whole seconds, "Z" or an offset) and ids (8-4-4-4-12, either case).
    static std::optional<QDateTime> parseDate(const QByteArray &text);
    static std::optional<QUuid> parseUuid(const QByteArray &text);
    static std::optional<QByteArray> parseBase64(const QByteArray &text);
    static std::optional<qint64> parseInteger(const QByteArray &token);
};
