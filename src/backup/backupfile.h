#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

#include <optional>

struct ClipItem;
class JsonStreamReader;
class JsonStreamWriter;
struct Pinboard;
struct Snippet;
struct UserTransform;

// A backup: everything the user keeps in the store, as one JSON document. The records carry the stored
// fields under the same names; the file holds no settings.
struct BackupFile
{
    struct BoardRec
    {
        QUuid id;
        QString name;
        QString symbol;
        QString colorHex;
        qint64 sortOrder = 0;
        QDateTime createdAt;

        static BoardRec from(const Pinboard &board);
        bool operator==(const BoardRec &) const = default;
    };

    struct SnippetRec
    {
        QUuid id;
        QString name;
        QString body;
        QString symbol;
        qint64 sortOrder = 0;
        qint64 useCount = 0;
        QDateTime createdAt;

        static SnippetRec from(const Snippet &snippet);
        bool operator==(const SnippetRec &) const = default;
    };

    struct TransformRec
    {
        QUuid id;
        QString name;
        // The stored languageRaw, whatever it holds.
        QString language;
        QString code;
        QString symbol;
        qint64 sortOrder = 0;
        QDateTime createdAt;

        static TransformRec from(const UserTransform &transform);
        bool operator==(const TransformRec &) const = default;
    };

    struct ClipRec
    {
        QUuid id;
        QDateTime createdAt;
        QDateTime lastUsedAt;
        QString kind;
        QString text;
        QString title;
        std::optional<QByteArray> richData;
        QString richType;
        std::optional<QByteArray> imageData;
        std::optional<QByteArray> thumbData;
        qint64 imageWidth = 0;
        qint64 imageHeight = 0;
        QString ocrText;
        QString sourceApp;
        QString sourceBundleID;
        QString deviceName;
        QString pinboardID;
        qint64 useCount = 0;
        QString contentHash;
        bool isSensitive = false;
        QString language;
        qint64 byteCount = 0;
        qint64 fileCount = 0;

        // Without images, the picture and thumbnail bytes stay behind; their sizes are still carried.
        static ClipRec from(const ClipItem &clip, bool includeImages);
        ClipItem toClip() const;
        bool operator==(const ClipRec &) const = default;
    };

    BackupFile();

    qint64 version = 1;
    QString app = QStringLiteral("Snipvale");
    QDateTime created;
    QList<BoardRec> pinboards;
    QList<SnippetRec> snippets;
    QList<TransformRec> transforms;
    QList<ClipRec> clips;

    // The whole document in the layout the export writes (clips last, no white space anywhere).
    QByteArray encode() const;
    // All or nothing: the full document, or nothing when any rule of the format is broken.
    static std::optional<BackupFile> decode(const QByteArray &json);

    // The pieces the streaming writer and reader are built from.
    static void encode(const BoardRec &board, JsonStreamWriter &writer);
    static void encode(const SnippetRec &snippet, JsonStreamWriter &writer);
    static void encode(const TransformRec &transform, JsonStreamWriter &writer);
    static void encode(const ClipRec &clip, JsonStreamWriter &writer);
    static bool decode(JsonStreamReader &reader, BoardRec *board);
    static bool decode(JsonStreamReader &reader, SnippetRec *snippet);
    static bool decode(JsonStreamReader &reader, TransformRec *transform);
    static bool decode(JsonStreamReader &reader, ClipRec *clip);

    // The accepted forms of dates (whole seconds, "Z" or an offset) and ids (8-4-4-4-12, either case).
    static std::optional<QDateTime> parseDate(const QByteArray &text);
    static std::optional<QUuid> parseUuid(const QByteArray &text);
    static std::optional<QByteArray> parseBase64(const QByteArray &text);
    static std::optional<qint64> parseInteger(const QByteArray &token);
};
