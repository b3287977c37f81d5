/*
 * Recognises text and barcodes in one decoded picture and can pick the barcode payloads out of the
 * resulting text again. recognize only moves recognizeNow to a pool thread. recognizeNow writes
 * barcodePrefix and qrCodeLines looks for it, so changing it would hide the payloads in texts
 * recognised earlier.
 */
#include "clips/imagerecognition.h"

#include "clips/imagecodec.h"
#include "model/graphemes.h"
#include "platform/barcodereader.h"
#include "platform/textrecognizer.h"

#include <QSet>
#include <QThreadPool>
#include <QtConcurrent>

namespace {
const QString barcodePrefix = QStringLiteral("QR code: ");
}

// Recognisers passed in are not owned; they must outlive this object and any recognition still
// running.
ImageRecognition::ImageRecognition(const TextRecognizer *text, const BarcodeReader *barcodes)
    : m_text(text ? text : TextRecognizer::system())
    , m_barcodes(barcodes ? barcodes : BarcodeReader::system())
{ }

QFuture<QString> ImageRecognition::recognize(const QByteArray &data) const
{
    // The task works on a copy, so this object may be destroyed before the task ends.
    const ImageRecognition self = *this;
    return QtConcurrent::run(QThreadPool::globalInstance(), [self, data] { return self.recognizeNow(data); });
}

QString ImageRecognition::recognizeNow(const QByteArray &data) const
{
    const auto image = ImageCodec::decodeUpright(data);
    if (!image)
        return QString();
    QStringList lines = m_text->recognizeLines(*image);
    QSet<QString> seen;
    for (const QString &payload : m_barcodes->readPayloads(*image)) {
        if (payload.isEmpty() || seen.contains(payload))
            continue;
        // Compares whole payloads, before the cut: two that differ only after the limit yield two
        // equal lines.
        seen.insert(payload);
        lines << barcodePrefix + Graphemes::prefix(payload, payloadCharacterLimit);
    }
    return lines.join(u'\n');
}

QStringList ImageRecognition::qrCodeLines(const QString &text)
{
    QStringList payloads;
    for (const QString &line : text.split(u'\n', Qt::SkipEmptyParts)) {
        if (line.startsWith(barcodePrefix))
            payloads << line.mid(barcodePrefix.size());
    }
    return payloads;
}
