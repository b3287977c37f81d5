/*
 * Reads the barcodes in a picture as text by giving ZXing an 8-bit grey copy; a null image, or one
 * without a usable code, gives an empty list.
 */
#include "platform/linux/zxingbarcodereader.h"

// text() in UTF-8, the form this ZXing release is moving to.
#define ZX_USE_UTF8 1
#include <ZXing/ReadBarcode.h>

QStringList ZXingBarcodeReader::readPayloads(const QImage &image) const
{
    if (image.isNull())
        return {};
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    // The view borrows gray's pixels, so gray must outlive the read. Rows may be padded (10 pixels
    // can take 12 bytes), hence the explicit stride.
    const ZXing::ImageView view(gray.constBits(), gray.width(), gray.height(), ZXing::ImageFormat::Lum,
                                int(gray.bytesPerLine()));
    ZXing::DecodeHints hints;
    hints.setTryHarder(true);
    hints.setTryRotate(true);
    QStringList payloads;
    for (const ZXing::Result &result : ZXing::ReadBarcodes(view, hints)) {
        if (!result.isValid() || result.contentType() == ZXing::ContentType::Binary)
            continue;
        payloads << QString::fromStdString(result.text());
    }
    return payloads;
}
