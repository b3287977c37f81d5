#include "clips/capturedclip.h"

#include <QCryptographicHash>

QString sha256Hex(const QByteArray &digest)
{
    return QString::fromLatin1(digest.toHex());
}

namespace {

// Feeds the UTF-8 form of the text in chunks of about a mebibyte; a chunk never ends between the two halves
// of a surrogate pair, so the bytes are exactly those of the whole text's toUtf8().
qint64 addUtf8(QCryptographicHash &hash, const QString &text)
{
    constexpr qsizetype chunk = 1 << 20;
    qint64 bytes = 0;
    for (qsizetype start = 0; start < text.size();) {
        qsizetype end = std::min(text.size(), start + chunk);
        if (end < text.size() && text.at(end - 1).isHighSurrogate())
            ++end;
        const QByteArray utf8 = QStringView(text).sliced(start, end - start).toUtf8();
        hash.addData(utf8);
        bytes += utf8.size();
        start = end;
    }
    return bytes;
}

} // namespace

QString computeContentHash(const CapturedClip &clip, qint64 *utf8Bytes)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    qint64 bytes = 0;
    switch (clip.kind) {
    case ClipKind::Image:
        hash.addData(QByteArrayView("img:"));
        if (clip.imageData)
            hash.addData(*clip.imageData);
        bytes = -1;
        break;
    case ClipKind::File:
        hash.addData(QByteArrayView("file:"));
        bytes = addUtf8(hash, clip.text);
        break;
    default:
        hash.addData(QByteArrayView("txt:"));
        bytes = addUtf8(hash, clip.text);
        break;
    }
    if (utf8Bytes)
        *utf8Bytes = bytes < 0 ? clip.text.toUtf8().size() : bytes;
    return sha256Hex(hash.result());
}
