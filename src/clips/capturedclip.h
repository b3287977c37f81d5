#pragma once

#include "model/clipkind.h"

#include <QByteArray>
#include <QSize>
#include <QString>
#include <QUrl>

#include <optional>

// What every producer of a new clip (the capture, the add-text intent, saving a text as a clip) hands to
// the ingest. Copied, never shared; it lives for one ingest.
struct CapturedClip
{
    ClipKind kind = ClipKind::Text;
    QString text;
    std::optional<QByteArray> richData;
    QString richType;
    std::optional<QByteArray> imageData;
    QString sourceApp;
    QString sourceBundleID;
    qint64 fileCount = 0;
    bool imageIsTIFF = false;
    std::optional<QByteArray> thumbData;
    std::optional<QSize> imageSize;
    std::optional<QString> contentHash;
    bool isScreenshot = false;
    // Only the capture reads these two: files whose sizes it checks, and a picture it reads later.
    std::optional<QList<QUrl>> sizeCheckURLs;
    bool readImageLater = false;
};

// 64 lower-case hex digits: SHA-256 of a kind prefix ("img:", "file:" or "txt:") and the payload. The text is
// encoded a chunk at a time, so a long one is never held twice; utf8Bytes, when given, receives its UTF-8
// length.
QString computeContentHash(const CapturedClip &clip, qint64 *utf8Bytes = nullptr);
QString sha256Hex(const QByteArray &digest);
