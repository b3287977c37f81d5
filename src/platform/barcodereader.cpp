/*
 * Hands out one shared ZXing reader, built on first use.
 */
#include "platform/barcodereader.h"

#include "platform/linux/zxingbarcodereader.h"

const BarcodeReader *BarcodeReader::system()
{
    static const ZXingBarcodeReader reader;
    return &reader;
}
