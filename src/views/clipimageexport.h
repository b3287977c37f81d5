#pragma once

#include <QByteArray>
#include <QString>
#include <QUuid>

#include <optional>

class QMimeData;

// The picture of an image clip handed out as PNG: by Save As and by a drag. It holds only the clip's id;
// the bytes are read from the store when they are asked for, so nothing is read while a share is merely
// offered, and a clip deleted meanwhile gives nothing rather than an empty picture.
struct ClipImageExport
{
    QUuid id;

    static inline const QString kMimeType = QStringLiteral("image/png");

    // The stored picture, unchanged (the clip service stores pictures as PNG); none when the clip is gone or
    // holds no picture. The look-up runs on the main thread, where the store's main context lives; from any
    // other thread the call waits for it there.
    std::optional<QByteArray> pngData() const;
    // Drag data of one format, "image/png", read only when the drop asks for it. A drop of a clip deleted
    // meanwhile gets nothing and shows unavailableMessage(). The caller owns the object.
    QMimeData *mimeData() const;

    static QString unavailableMessage();
};
