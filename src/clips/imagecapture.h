#pragma once

#include <QByteArray>
#include <QSize>
#include <QString>

#include <optional>

// The picture fields of a captured clip that are settled before it is stored: a TIFF becomes PNG, the pixel
// size is read from the bytes kept, a 640-pixel JPEG thumbnail is made and the content hash follows the
// stored bytes.
struct ImageCapture
{
    static constexpr int thumbnailPixels = 640;

    bool isImage = false; // the clip's kind is image; nothing else is touched
    std::optional<QByteArray> imageData;
    bool imageIsTIFF = false;
    std::optional<QSize> imageSize;
    std::optional<QByteArray> thumbData;
    std::optional<QString> contentHash;

    // The content hash of an image clip: SHA-256 of "img:" and the picture bytes, in lower-case hex.
    static QString imageContentHash(const QByteArray &imageData);
};

ImageCapture prepareImageCapture(ImageCapture capture);
