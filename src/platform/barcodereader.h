#pragma once

#include <QImage>
#include <QStringList>

// Finds barcodes (QR codes and the other symbologies the backend knows) in a picture. Blocking and
// thread-safe: callers run it on a worker thread.
class BarcodeReader
{
public:
    virtual ~BarcodeReader() = default;

    // The text payload of every barcode found, in detection order; codes without a text payload are left
    // out. Duplicates are kept: merging them is the caller's choice.
    virtual QStringList readPayloads(const QImage &image) const = 0;

    // The desktop's reader (ZXing); never null.
    static const BarcodeReader *system();
};
