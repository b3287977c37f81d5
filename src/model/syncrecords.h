#pragma once

#include "model/clipitem.h"
#include "model/pinboard.h"
#include "model/snippet.h"
#include "model/usertransform.h"

#include <QJsonObject>

#include <functional>
#include <optional>

// The stored records as the sync folder carries them: every stored field under its stored name, dates with
// their milliseconds, the three data fields of a clip and any text over 64 KiB as blobs named by their
// SHA-256. Decoding takes a record only when every field is there and of its type; the store's bookkeeping
// never travels.
namespace SyncRecords {

inline constexpr qsizetype kInlineTextBytes = 65536;

// Writes a blob and gives its name, or none when it could not be written.
using PutBlob = std::function<std::optional<QString>(const QByteArray &bytes)>;
// The bytes of a blob, or none when they are not (yet) there.
using GetBlob = std::function<std::optional<QByteArray>(const QString &sha256)>;

// None when a blob could not be written.
std::optional<QJsonObject> encode(const ClipItem &clip, const PutBlob &putBlob);
std::optional<QJsonObject> encode(const Pinboard &board, const PutBlob &putBlob);
std::optional<QJsonObject> encode(const UserTransform &transform, const PutBlob &putBlob);
std::optional<QJsonObject> encode(const Snippet &snippet, const PutBlob &putBlob);

bool decode(const QJsonObject &fields, const GetBlob &getBlob, ClipItem *clip);
bool decode(const QJsonObject &fields, const GetBlob &getBlob, Pinboard *board);
bool decode(const QJsonObject &fields, const GetBlob &getBlob, UserTransform *transform);
bool decode(const QJsonObject &fields, const GetBlob &getBlob, Snippet *snippet);

} // namespace SyncRecords
