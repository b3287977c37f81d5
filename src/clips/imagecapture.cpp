/*
 * Settles the picture fields of a captured clip in one pass. The TIFF conversion has to come
 * first, because size, thumbnail and hash are all derived from the bytes left after it.
 */
#include "clips/imagecapture.h"

#include "clips/imagecodec.h"

#include <QCryptographicHash>

QString ImageCapture::imageContentHash(const QByteArray &imageData)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    // The prefix makes the result differ from a plain SHA-256 of the same bytes.
    hash.addData(QByteArrayView("img:"));
    hash.addData(imageData);
    return QString::fromLatin1(hash.result().toHex());
}

ImageCapture prepareImageCapture(ImageCapture capture)
{
    if (!capture.isImage || !capture.imageData)
        return capture;
    if (capture.imageIsTIFF) {
        if (const auto image = ImageCodec::decodeFull(*capture.imageData)) {
            if (const auto png = ImageCodec::pngData(*image))
                capture.imageData = *png;
        }
        capture.imageIsTIFF = false; // also when the conversion failed: the bytes stay as captured
    }
    if (const auto size = ImageCodec::imagePixelSize(*capture.imageData))
        capture.imageSize = *size;
    // Assigned even when no thumbnail could be made, which clears an earlier one; a failed size
    // reading above keeps the old size.
    capture.thumbData = ImageCodec::thumbnailJPEG(*capture.imageData, ImageCapture::thumbnailPixels);
    capture.contentHash = ImageCapture::imageContentHash(*capture.imageData);
    return capture;
}
