#include "capture/pasteboardreader.h"

#include "model/syncedprefs.h"
#include "platform/background.h"
#include "platform/pasteboard.h"

#include <QSet>
#include <QTextDocumentFragment>

namespace PasteboardReader {

namespace {

bool isPictureType(const QString &type)
{
    return type == PasteboardType::png || type == PasteboardType::tiff || type == PasteboardType::legacyPng ||
        type == PasteboardType::legacyTiff;
}

} // namespace

QString textFromHtml(const QByteArray &html)
{
    QString text = QTextDocumentFragment::fromHtml(QString::fromUtf8(html)).toPlainText();
    // Pictures stand in the text as object characters; they are no text of the copy.
    text.remove(QChar::ObjectReplacementCharacter);
    // The markup around a fragment (a leading <meta>, a closing block) leaves blank lines at its ends.
    while (!text.isEmpty() && text.front() == QLatin1Char('\n'))
        text.remove(0, 1);
    while (!text.isEmpty() && text.back() == QLatin1Char('\n'))
        text.chop(1);
    return text;
}

QList<QUrl> fileUrls(const QByteArray &uriList)
{
    QList<QUrl> urls;
    for (QByteArray line : uriList.split('\n')) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const QUrl url = QUrl::fromEncoded(line, QUrl::StrictMode);
        if (url.isValid() && url.isLocalFile() && !url.toLocalFile().isEmpty())
            urls << url;
    }
    return urls;
}

namespace {

// No cap on the text itself; a list of file references past this is no honest one.
constexpr qint64 kUnlimited = std::numeric_limits<qint64>::max();
constexpr qint64 kFileListLimit = 64 * 1024 * 1024;
constexpr qsizetype kDecodeInPlaceLimit = 1024 * 1024;
// Parsing HTML is far slower than decoding UTF-8: a page of it is already turned into text on the pool.
constexpr qsizetype kHtmlInPlaceLimit = 64 * 1024;

// One read of the clipboard's content, step by step in the order of precedence.
struct SnapshotRead
{
    Pasteboard *board = nullptr;
    bool captureFiles = true;
    bool captureImages = true;
    std::optional<qint64> fileLimit;
    QObject *context = nullptr;
    std::function<void(std::optional<CapturedClip>)> done;
    QSet<QString> types;
    CapturedClip clip;
};
using Read = std::shared_ptr<SnapshotRead>;

void readPicture(const Read &r)
{
    if (!r->captureImages) {
        r->done(std::nullopt);
        return;
    }
    // Whether the clipboard really holds picture data is decided when the picture is read.
    r->clip.kind = ClipKind::Image;
    r->clip.readImageLater = true;
    r->clip.isScreenshot = !r->types.isEmpty() &&
        std::all_of(r->types.cbegin(), r->types.cend(), isPictureType);
    r->done(std::move(r->clip));
}

void readRich(const Read &r, int step)
{
    static const std::pair<QLatin1StringView, const char *> forms[] = {{PasteboardType::html, "html"},
                                                                       {PasteboardType::rtf, "rtf"}};
    if (step >= int(std::size(forms))) {
        r->done(std::move(r->clip));
        return;
    }
    const auto &[type, raw] = forms[step];
    if (!r->types.contains(type)) {
        readRich(r, step + 1);
        return;
    }
    // Larger rich forms are left out; the limit stops the transfer, not only the keeping.
    r->board->requestData(type, kRichTextLimit, r->context, [r, step, raw](std::optional<QByteArray> rich) {
        if (!rich) {
            readRich(r, step + 1);
            return;
        }
        r->clip.richData = *rich;
        r->clip.richType = QString::fromLatin1(raw);
        r->clip.kind = ClipKind::RichText;
        r->done(std::move(r->clip));
    });
}

void htmlTextRead(const Read &r, const QByteArray &html, const QString &text)
{
    if (text.trimmed().isEmpty()) {
        readPicture(r);
        return;
    }
    r->clip.kind = ClipKind::RichText;
    r->clip.text = text;
    r->clip.richData = html;
    r->clip.richType = QStringLiteral("html");
    r->done(std::move(r->clip));
}

// Some web apps and editors offer a copy as HTML alone: it is kept as rich text, with the text the HTML
// shows. HTML that shows no text (a picture's <img>) leaves the copy to the picture.
void readHtmlOnly(const Read &r)
{
    if (!r->types.contains(PasteboardType::html)) {
        readPicture(r);
        return;
    }
    r->board->requestData(PasteboardType::html, kRichTextLimit, r->context,
                          [r](std::optional<QByteArray> html) {
                              if (!html || html->isEmpty()) {
                                  readPicture(r);
                                  return;
                              }
                              if (html->size() <= kHtmlInPlaceLimit || !r->context) {
                                  htmlTextRead(r, *html, textFromHtml(*html));
                                  return;
                              }
                              runInBackground(
                                  nullptr, r->context, [html = *html] { return textFromHtml(html); },
                                  [r, html = *html](const QString &text) { htmlTextRead(r, html, text); });
                          });
}

void textRead(const Read &r, const QString &text)
{
    if (text.isEmpty()) {
        readHtmlOnly(r);
        return;
    }
    r->clip.kind = ClipKind::Text;
    r->clip.text = text;
    readRich(r, 0);
}

void readText(const Read &r)
{
    if (!r->types.contains(PasteboardType::string)) {
        readHtmlOnly(r);
        return;
    }
    auto read = [r](std::optional<QByteArray> bytes) {
        const QByteArray utf8 = bytes.value_or(QByteArray());
        if (utf8.size() <= kDecodeInPlaceLimit || !r->context) {
            textRead(r, QString::fromUtf8(utf8));
            return;
        }
        // Decoding a text of many megabytes takes long enough to be felt: it is done on the pool.
        runInBackground(
            nullptr, r->context, [utf8] { return QString::fromUtf8(utf8); },
            [r](const QString &text) { textRead(r, text); });
    };
    r->board->requestData(PasteboardType::string, kUnlimited, r->context, read);
}

void readFiles(const Read &r)
{
    if (!r->types.contains(PasteboardType::fileUrl)) {
        readText(r);
        return;
    }
    r->board->requestData(PasteboardType::fileUrl, kFileListLimit, r->context,
                          [r](std::optional<QByteArray> list) {
                              const QList<QUrl> urls = fileUrls(list.value_or(QByteArray()));
                              if (urls.isEmpty()) {
                                  readText(r);
                                  return;
                              }
                              // The text and picture of the same copy are not considered either.
                              if (!r->captureFiles) {
                                  r->done(std::nullopt);
                                  return;
                              }
                              if (r->fileLimit)
                                  r->clip.sizeCheckURLs = urls;
                              QStringList paths;
                              for (const QUrl &url : urls)
                                  paths << url.toLocalFile();
                              r->clip.kind = ClipKind::File;
                              r->clip.text = paths.join(QLatin1Char('\n'));
                              r->clip.fileCount = urls.size();
                              r->done(std::move(r->clip));
                          });
}

} // namespace

void readPasteboardSnapshot(Pasteboard *board, const SyncedPrefs &prefs, std::optional<qint64> fileLimit,
                            QObject *context, std::function<void(std::optional<CapturedClip>)> done)
{
    const QStringList typeList = board->types();
    const QSet<QString> types(typeList.cbegin(), typeList.cend());
    if (types.contains(PasteboardType::autoGenerated) || types.contains(PasteboardType::transient)) {
        done(std::nullopt);
        return;
    }
    if (prefs.ignoreConcealed && (board->isConcealed() || types.contains(PasteboardType::passwordManager))) {
        done(std::nullopt);
        return;
    }
    auto read = std::make_shared<SnapshotRead>();
    read->board = board;
    read->captureFiles = prefs.captureFiles;
    read->captureImages = prefs.captureImages;
    read->fileLimit = fileLimit;
    read->context = context;
    read->done = std::move(done);
    read->types = types;
    if (types.contains(PasteboardType::remoteClipboard))
        read->clip.sourceApp = QStringLiteral("Universal Clipboard");
    readFiles(read);
}

void readPasteboardImage(Pasteboard *board, qint64 limit, QObject *context,
                         std::function<void(std::optional<PictureData>)> done)
{
    const qint64 tiffLimit = limit > std::numeric_limits<qint64>::max() / 4 ? limit : limit * 4;
    const bool offersTiff = board->types().contains(PasteboardType::tiff);
    board->requestData(
        PasteboardType::png, limit, context,
        [board, tiffLimit, offersTiff, context, done = std::move(done)](std::optional<QByteArray> png) {
            if (png && !png->isEmpty()) {
                done(PictureData{*png, false});
                return;
            }
            if (!offersTiff) {
                done(std::nullopt);
                return;
            }
            board->requestData(PasteboardType::tiff, tiffLimit, context,
                               [done](std::optional<QByteArray> tiff) {
                                   if (tiff && !tiff->isEmpty())
                                       done(PictureData{*tiff, true});
                                   else
                                       done(std::nullopt);
                               });
        });
}

} // namespace PasteboardReader
