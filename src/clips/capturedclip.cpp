#include "clips/capturedclip.h"

#include <QCryptographicHash>

QString sha256Hex(const QByteArray &digest)
{
    return QString::fromLatin1(digest.toHex());
}

QString computeContentHash(const CapturedClip &clip)
{
    QCryptographicHash hash(QCryptographicHash::Sha256);
    switch (clip.kind) {
    case ClipKind::Image:
        hash.addData(QByteArrayView("img:"));
        if (clip.imageData)
            hash.addData(*clip.imageData);
        break;
    case ClipKind::File:
        hash.addData(QByteArrayView("file:"));
        hash.addData(clip.text.toUtf8());
        break;
    default:
        hash.addData(QByteArrayView("txt:"));
        hash.addData(clip.text.toUtf8());
        break;
    }
    return sha256Hex(hash.result());
}
