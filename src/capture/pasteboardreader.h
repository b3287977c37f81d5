#pragma once

#include "clips/capturedclip.h"

#include <QObject>

#include <functional>
#include <optional>

class Pasteboard;
struct SyncedPrefs;

// Decides what of the clipboard's content, if anything, becomes a clip: markers first, then file
// references, then text (with HTML or RTF), then HTML alone with the text it shows, then a picture, whose
// bytes are read later. Every read waits for the owner without holding up the main thread.
namespace PasteboardReader {

constexpr qint64 kRichTextLimit = 1'499'999;

struct PictureData
{
    QByteArray data;
    bool isTIFF = false;
};

// fileLimit: the capture's file limit; none leaves sizeCheckURLs unset. The representations are read
// through requestData(), so the owner never holds up the main thread; done answers on the main thread, at
// once when the types alone decide. Compare change counts afterwards: the clipboard may have moved on.
void readPasteboardSnapshot(Pasteboard *board, const SyncedPrefs &prefs, std::optional<qint64> fileLimit,
                            QObject *context, std::function<void(std::optional<CapturedClip>)> done);
// PNG within the limit, else TIFF within four times the limit, else nothing. Answers on the main thread.
void readPasteboardImage(Pasteboard *board, qint64 limit, QObject *context,
                         std::function<void(std::optional<PictureData>)> done);

// The text an HTML fragment (UTF-8) shows, as a plain-text reader of it would see it; pictures left out.
QString textFromHtml(const QByteArray &html);

// The file:// entries of a text/uri-list, in order; comments and other schemes are left out.
QList<QUrl> fileUrls(const QByteArray &uriList);

} // namespace PasteboardReader
