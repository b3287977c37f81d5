/*
 * Puts a stored clip or a plain string on the clipboard, in the forms other programs can paste.
 * Both write paths build a PasteboardContent, hand it to the board and end in finishWrite(), which
 * reports the change as the application's own and, for concealed content, starts a timed clear.
 * Sending the paste keystroke is a separate step, so a caller that wants a paste must write first.
 */
#include "capture/pasteboardwriter.h"

#include "capture/clipboardmonitor.h"
#include "capture/terminalapps.h"
#include "clips/clipservice.h"
#include "clips/imagecodec.h"
#include "model/clipitem.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "platform/clock.h"
#include "platform/keysynth.h"
#include "platform/pasteboard.h"
#include "platform/platformlayers.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QUrl>

namespace {

PasteboardWriter *g_shared = nullptr;

bool isPng(const QByteArray &data)
{
    // Compares the first four bytes of the PNG signature only; the rest of the data is not
    // checked.
    return data.startsWith("\x89\x50\x4E\x47");
}

// Gives empty data when the picture cannot be decoded or Qt has no working TIFF writer.
QByteArray tiffOf(const QByteArray &stored)
{
    const std::optional<QImage> image = ImageCodec::decodeFull(stored);
    if (!image || image->isNull())
        return {};
    QByteArray out;
    QBuffer buffer(&out);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "tiff");
    if (!writer.write(*image))
        return {};
    return out;
}

} // namespace

PasteboardWriter::PasteboardWriter(Pasteboard *board, KeySynth *keys, Clock *clock, QObject *parent)
    : QObject(parent)
    , m_board(board)
    , m_keys(keys)
    , m_clock(clock ? clock : Clock::system())
    , m_recordOwnChange([] { ClipboardMonitor::shared()->markOwnChange(); })
{ }

PasteboardWriter::~PasteboardWriter()
{
    // Clears the shared pointer so that shared() builds a new writer instead of returning a
    // deleted one.
    if (g_shared == this)
        g_shared = nullptr;
}

PasteboardWriter *PasteboardWriter::shared()
{
    if (!g_shared)
        g_shared = new PasteboardWriter(PlatformLayers::pasteboard(), PlatformLayers::keySynth(),
                                        PlatformLayers::clock());
    return g_shared;
}

void PasteboardWriter::setShared(PasteboardWriter *writer)
{
    g_shared = writer;
}

void PasteboardWriter::writeClip(const ClipItem &stored, bool plainTextOnly)
{
    // A copy, because loading the large fields fills them in and the caller's clip must stay as it
    // was.
    ClipItem clip = stored;
    // Lists and lookups hold clips without their large fields; the write needs the picture and the rich form.
    if (!clip.largeDataLoaded) {
        // Without a service the write goes on with the fields the clip already has.
        if (ClipService *service = ClipService::shared())
            service->mainContext()->loadLargeData(clip);
    }
    PasteboardContent content;
    content.currentHostOnly = clip.isSensitive;
    const std::optional<ClipKind> kind = ClipKinds::fromRaw(clip.kindRaw);
    if (kind == ClipKind::File) {
        QByteArrayList urls;
        for (const QString &path : clip.filePaths())
            urls << QUrl::fromLocalFile(path).toEncoded();
        if (!urls.isEmpty()) {
            content.setData(PasteboardType::fileUrl, urls.join("\r\n") + "\r\n");
            // File managers paste files only from their own forms; a paste back is always a copy.
            content.setData(PasteboardType::gnomeCopiedFiles, "copy\n" + urls.join('\n'));
            content.setData(PasteboardType::kdeCutSelection, "0");
        }
        // The text is offered beside the file forms, and alone when the clip has no paths.
        content.setData(PasteboardType::string, clip.text.toUtf8());
    } else if (kind == ClipKind::Image) {
        if (clip.imageData) {
            // The lazy TIFF callback can run after this method returned, so it captures its own
            // QByteArray, which shares the bytes instead of duplicating them.
            const QByteArray stored = *clip.imageData;
            if (isPng(stored)) {
                content.setData(PasteboardType::png, stored);
            } else if (const auto image = ImageCodec::decodeFull(stored)) {
                // Other formats are re-encoded as PNG. If that fails, only the PNG form is left
                // out and the TIFF offer still stands.
                if (const auto png = ImageCodec::pngData(*image))
                    content.setData(PasteboardType::png, *png);
            }
            // TIFF is many times larger than PNG and rarely asked for: made only when a reader wants it.
            content.setLazyData(PasteboardType::tiff, [stored] { return tiffOf(stored); });
        }
    } else {
        if (!plainTextOnly && clip.richData && kind == ClipKind::RichText) {
            // RTF is the fallback for a missing or unknown richType; "html" and "rtfd" choose
            // their own types.
            QString richType = PasteboardType::rtf;
            if (clip.richType == QLatin1String("html"))
                richType = PasteboardType::html;
            else if (clip.richType == QLatin1String("rtfd"))
                richType = PasteboardType::rtfd;
            content.setData(richType, *clip.richData);
        }
        content.setData(PasteboardType::string, clip.text.toUtf8());
    }
    if (clip.isSensitive)
        content.addConcealedMarkers();
    // An image clip without data that is not sensitive adds no form, so the clipboard is emptied
    // instead of keeping its earlier content.
    if (content.isEmpty())
        m_board->clear();
    else
        m_board->write(content);
    finishWrite(clip.isSensitive);
}

void PasteboardWriter::writePlainString(const QString &text, bool concealed)
{
    PasteboardContent content;
    content.currentHostOnly = concealed;
    content.setData(PasteboardType::string, text.toUtf8());
    if (concealed)
        content.addConcealedMarkers();
    m_board->write(content);
    finishWrite(concealed);
}

void PasteboardWriter::finishWrite(bool concealed)
{
    if (concealed) {
        // The count is read after the write, so it identifies this content. If it is 7 now and 8
        // when the timer fires, something newer is there and is left alone; an earlier concealed
        // write's timer is defused the same way.
        const qint64 count = m_board->changeCount();
        m_clock->singleShot(kConcealedClearMs, this, [this, count] { clearIfUnchanged(count); });
    }
    if (m_recordOwnChange)
        m_recordOwnChange();
}

void PasteboardWriter::clearIfUnchanged(qint64 changeCount)
{
    if (m_board->changeCount() != changeCount)
        return;
    m_board->clear();
    // Clearing is a change too, so it is reported like a write.
    if (m_recordOwnChange)
        m_recordOwnChange();
}

void PasteboardWriter::postPasteKeystroke()
{
    // The terminal list is read from the defaults at each paste, so a changed setting applies to
    // the next one.
    if (m_keys)
        m_keys->postPaste(TerminalApps::all(Defaults::standard()));
}
