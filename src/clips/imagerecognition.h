#pragma once

#include <QByteArray>
#include <QFuture>
#include <QString>
#include <QStringList>

class BarcodeReader;
class TextRecognizer;

// Text and barcode recognition of a clip picture. The result is one text: the recognised lines, then one
// "QR code: " line per distinct barcode payload, joined by line feeds.
class ImageRecognition
{
public:
    static constexpr qsizetype payloadCharacterLimit = 2'000;

    explicit ImageRecognition(const TextRecognizer *text = nullptr, const BarcodeReader *barcodes = nullptr);

    // On the thread pool; "" when the data is no picture or nothing is found.
    QFuture<QString> recognize(const QByteArray &data) const;
    // The same, blocking, for callers already on a worker thread.
    QString recognizeNow(const QByteArray &data) const;

    // The barcode payloads of a recognised text: its lines that begin with "QR code: ", prefix removed.
    static QStringList qrCodeLines(const QString &text);

private:
    const TextRecognizer *m_text;
    const BarcodeReader *m_barcodes;
};
