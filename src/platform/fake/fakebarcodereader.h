#pragma once

#include "platform/barcodereader.h"

// Answers every picture with the same payloads, in the given order.
class FakeBarcodeReader final : public BarcodeReader
{
public:
    explicit FakeBarcodeReader(QStringList payloads = {})
        : m_payloads(std::move(payloads))
    { }

    QStringList readPayloads(const QImage &image) const override
    {
        return image.isNull() ? QStringList() : m_payloads;
    }

private:
    QStringList m_payloads;
};
