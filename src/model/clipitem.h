#pragma once

#include "model/clipkind.h"

#include <QByteArray>
#include <QDateTime>
#include <QStringList>
#include <QUuid>

#include <optional>

// One stored clip: one record for each distinct content that was copied. A plain value; the store keeps it
// and the views re-read it when the clip service's revision moves.
struct ClipItem
{
    ClipItem();

    QUuid id;
    QDateTime createdAt;
    QDateTime lastUsedAt;
    QString kindRaw = QStringLiteral("text");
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

    // Store bookkeeping. Ids may repeat, so the store names a record by its row; 0 means not inserted.
    qint64 rowId = 0;
    // Lists and searches fetch clips without the three large fields; then these say whether each is
    // present in the store, and an update leaves the stored large fields as they are.
    bool largeDataLoaded = true;
    bool storedHasRichData = false;
    bool storedHasImageData = false;
    bool storedHasThumbData = false;
    // False for a clip fetched without its text: an update then leaves the stored text as it is.
    bool textLoaded = true;

    ClipKind kind() const;
    void setKind(ClipKind kind);
    bool isPinned() const { return !pinboardID.isEmpty(); }
    QStringList filePaths() const;
    QStringList fileNames() const;
    QString displayTitle() const;
    QString searchText() const;

    bool hasRichData() const { return largeDataLoaded ? richData.has_value() : storedHasRichData; }
    bool hasImageData() const { return largeDataLoaded ? imageData.has_value() : storedHasImageData; }
    bool hasThumbData() const { return largeDataLoaded ? thumbData.has_value() : storedHasThumbData; }

    // Field-by-field equality of the stored values (not the bookkeeping).
    bool sameContentAs(const ClipItem &other) const;
    // The same without the three large fields, which a caller that keeps no copy of them compares apart.
    bool sameSmallFieldsAs(const ClipItem &other) const;
    // Equality of the bookkeeping: the row and what of the record was read.
    bool sameBookkeepingAs(const ClipItem &other) const;
    // Every member, as the other records compare.
    bool operator==(const ClipItem &other) const = default;
};
