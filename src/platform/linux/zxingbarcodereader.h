#pragma once

#include "platform/barcodereader.h"

// ZXing-cpp over a grey-scale copy of the picture, every symbology it supports.
class ZXingBarcodeReader final : public BarcodeReader
{
public:
    QStringList readPayloads(const QImage &image) const override;
};
