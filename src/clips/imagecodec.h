#pragma once

#include <QByteArray>
#include <QImage>
#include <QSize>
#include <QString>

#include <optional>

// Decoding, thumbnails and re-encoding of clip pictures. Synchronous and reentrant; callers run them off the
// main thread when the pictures may be large. Thumbnails apply the picture's orientation and never enlarge.
class ImageCodec
{
public:
    // Picture files above this size are not read for scans or previews.
    static constexpr qint64 pictureFileByteLimit = 25'000'000;
    static constexpr int jpegQuality = 80;
    static constexpr int fileThumbnailQuality = 72;

    // A decoded thumbnail whose longer side is at most maxPixelSize.
    static std::optional<QImage> makeThumbnail(const QByteArray &data, int maxPixelSize);
    // The stored pixel size of the first image, as the file records it.
    static std::optional<QSize> imagePixelSize(const QByteArray &data);
    // makeThumbnail encoded as JPEG.
    static std::optional<QByteArray> thumbnailJPEG(const QByteArray &data, int maxPixelSize,
                                                   int quality = jpegQuality);
    static std::optional<QByteArray> pngData(const QImage &image);
    // The first image at full size, as stored (no orientation applied).
    static std::optional<QImage> decodeFull(const QByteArray &data);
    // The upright picture at full size, for recognition.
    static std::optional<QImage> decodeUpright(const QByteArray &data);

    // The file preview: a JPEG thumbnail (quality 0.72) of a picture file. Only regular files of at most
    // byteLimit bytes are read.
    static std::optional<QByteArray> fileThumbnailJPEG(const QString &path, int maxPixelSize,
                                                       qint64 byteLimit = pictureFileByteLimit);
    // The bytes of a regular file of at most byteLimit bytes. Never blocks on a FIFO or device and never
    // reads past byteLimit + 1 bytes, also when the file grows while it is read.
    static std::optional<QByteArray> readPictureFile(const QString &path,
                                                     qint64 byteLimit = pictureFileByteLimit);
};
