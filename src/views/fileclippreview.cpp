/*
 * Shows a file clip as a picture where one can be had, else as a list of file names. loadPicture()
 * starts a FilePictureTask, which tries the stored preview and the clip's first image file in turn
 * and ends its future with a picture or an empty result. File access and decoding of that file run
 * on the preview pool, while the cache is used on the main thread. paintEvent() asks the shared
 * picture state what there is, runs the spinner while loading, and leaves the drawing to the
 * static paint().
 */
#include "views/fileclippreview.h"

#include "clips/imagecodec.h"
#include "views/previewcaches.h"
#include "views/previewdecoding.h"
#include "views/viewpaint.h"

#include "platform/background.h"
#include <QCoreApplication>
#include <QFileInfo>
#include <QPainter>
#include <QPromise>
#include <QTimer>

namespace {

// The result is empty when the file cannot be read as well as when the decoder gives nothing, so
// callers need one test for both.
std::optional<QImage> thumbnailWith(const PreviewDecoding::Decoder &decode, const QString &path,
                                    int maxPixelSize)
{
    const auto bytes = ImageCodec::readPictureFile(path);
    if (!bytes)
        return std::nullopt;
    return decode(*bytes, maxPixelSize);
}

// One run of the file preview's loading: each step either ends with a picture or hands over to the next,
// back on the main thread where the caches are.
class FilePictureTask : public std::enable_shared_from_this<FilePictureTask>
{
public:
    FilePictureTask(const ClipItem &item, bool large)
        : m_item(item)
        , m_large(large)
    {
        // Started here so that future() can be handed out before run() takes its first step.
        m_promise.start();
    }

    QFuture<std::optional<QImage>> future() { return m_promise.future(); }

    // A card with a stored preview tries that first and then the file; the large view tries the
    // file first and then the stored preview. Must be called on a task held by a shared_ptr, as
    // the steps call shared_from_this().
    void run()
    {
        if (!m_large && m_item.hasThumbData()) {
            m_triedStored = true;
            // The captured pointer keeps the task alive between steps, since loadPicture() drops
            // its own on return. The qApp context brings the continuation back to the main thread.
            loadClipThumbnail(m_item).then(qApp, [self = shared_from_this()](std::optional<QImage> picture) {
                if (picture)
                    self->finish(picture);
                else
                    self->tryFile();
            });
            return;
        }
        tryFile();
    }

private:
    void tryFile()
    {
        const auto path = FileClipPreview::firstImageFilePath(m_item);
        if (!path) {
            tryStored();
            return;
        }
        // Tested on the pool: a stalled network folder holds up a worker, never the view.
        futureInBackground(PreviewDecoding::pool(), [file = *path] {
            return QFileInfo::exists(file);
        }).then(qApp, [self = shared_from_this(), file = *path](bool exists) {
            if (!exists) {
                self->tryStored();
                return;
            }
            self->readFile(file);
        });
    }

    void readFile(const QString &path)
    {
        // The two sizes of one file are kept apart: "/a/b.png|L" and "/a/b.png|S" are separate
        // entries.
        const QString key = path + (m_large ? QStringLiteral("|L") : QStringLiteral("|S"));
        if (auto hit = PreviewCaches::fileThumbnails().object(key)) {
            finish(*hit);
            return;
        }
        const int size = m_large ? FileClipPreview::kLargeFilePixels : FileClipPreview::kSmallFilePixels;
        // The decoder is fetched here, before the work moves to the pool, and the worker uses its
        // captured copy.
        futureInBackground(PreviewDecoding::pool(), [path, size, decode = PreviewDecoding::decoder()] {
            return thumbnailWith(decode, path, size);
        }).then(qApp, [self = shared_from_this(), key](std::optional<QImage> picture) {
            // An empty image counts as a failure like no result at all: it is not cached, and the
            // stored preview gets its turn.
            if (picture && !picture->isNull()) {
                PreviewCaches::storeFileThumbnail(key, *picture);
                self->finish(picture);
            } else {
                self->tryStored();
            }
        });
    }

    void tryStored()
    {
        // A card has asked for the stored preview already; the same bytes give the same answer.
        if (!m_item.hasThumbData() || m_triedStored) {
            finish(std::nullopt);
            return;
        }
        // Only the large view gets this far, as a card with stored data has already tried it in
        // run().
        m_triedStored = true;
        loadClipThumbnail(m_item).then(
            qApp, [self = shared_from_this()](std::optional<QImage> picture) { self->finish(picture); });
    }

    // Each chain of steps ends here once. An empty picture is added as a result too, so whoever
    // waits finds a value in the finished future.
    void finish(const std::optional<QImage> &picture)
    {
        m_promise.addResult(picture);
        m_promise.finish();
    }

    ClipItem m_item;
    bool m_large;
    bool m_triedStored = false;
    QPromise<std::optional<QImage>> m_promise;
};

constexpr qreal kSpacing = 6;

// The left edge for something of this width at the reading side: in a rect from 0 to 100 a width
// of 12 starts at 0, or at 88 right to left.
qreal leadingX(const QRectF &rect, qreal width, bool rtl)
{
    return rtl ? rect.right() - width : rect.left();
}

// A symbol and one line of text from the rect's leading edge.
void paintLabel(QPainter *painter, const QRectF &rect, const QString &symbol, const QString &text,
                const QFont &font, const QColor &color)
{
    // The side comes from the painter, so the caller has to set its layout direction first.
    const bool rtl = painter->layoutDirection() == Qt::RightToLeft;
    const qreal icon = ViewPaint::symbolSize(font);
    const qreal gap = 4;
    ViewPaint::drawSymbol(painter, QRectF(leadingX(rect, icon, rtl), rect.top(), icon, rect.height()), symbol,
                          color, icon);
    // With an icon of 12 the text gives up 16 on the icon's side and keeps the other edge.
    const QRectF textRect = rtl ? rect.adjusted(0, 0, -(icon + gap), 0) : rect.adjusted(icon + gap, 0, 0, 0);
    painter->save();
    painter->setFont(font);
    painter->setPen(color);
    painter->drawText(textRect, Qt::AlignVCenter | ViewPaint::side(rtl),
                      ViewPaint::elided(text, font, textRect.width()));
    painter->restore();
}

} // namespace

// Reads and decodes on the calling thread, unlike loadPicture(), so the caller waits for the disk.
std::optional<QImage> fileThumbnail(const QString &path, int maxPixelSize)
{
    return thumbnailWith(PreviewDecoding::decoder(), path, maxPixelSize);
}

void paintPictureFrame(QPainter *painter, const QRectF &rect, const QImage &picture, qreal corner,
                       const ViewPaint::Colors &colors)
{
    if (picture.isNull()) {
        const qreal size = ViewPaint::symbolSize(ViewPaint::styleFont(TextStyle::LargeTitle));
        ViewPaint::drawSymbol(painter, rect, QStringLiteral("photo"), colors.secondary, size);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    const QPainterPath frame = ViewPaint::roundedRect(rect, corner);
    painter->fillPath(frame, ViewPaint::withAlpha(colors.primary, 0.05));
    // Intersecting keeps a clip the caller has set; replacing it could let the picture show
    // outside.
    painter->setClipPath(frame, Qt::IntersectClip);
    ViewPaint::drawPicture(painter, rect, picture, false);
    painter->restore();
}

void paintProgressMark(QPainter *painter, const QRectF &rect, const QColor &color, int step)
{
    const qreal size = 16;
    const QRectF box(rect.center() - QPointF(size / 2, size / 2), QSizeF(size, size));
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(QPen(ViewPaint::withAlpha(color, 0.25), 2));
    // Half the pen's width of 2 is taken off each side, so the ring stays inside the box.
    painter->drawEllipse(box.adjusted(1, 1, -1, -1));
    painter->setPen(QPen(color, 2, Qt::SolidLine, Qt::RoundCap));
    // Qt counts arcs in sixteenths of a degree, and negative angles run clockwise. Step 14 is
    // treated as 2 and starts the quarter arc at -60 degrees, or -960.
    painter->drawArc(box.adjusted(1, 1, -1, -1), -(step % 12) * 30 * 16, 90 * 16);
    painter->restore();
}

FileClipPreview::FileClipPreview(const ClipItem &item, bool large, QWidget *parent)
    : QWidget(parent)
    , m_item(item)
    , m_large(large)
    , m_state(std::make_shared<PreviewPictureState>())
    , m_spinner(new QTimer(this))
{
    // Twelve steps make a turn, so the mark goes round in 960 ms. The timer is started by
    // paintEvent(), not here.
    m_spinner->setInterval(80);
    connect(m_spinner, &QTimer::timeout, this, [this] {
        ++m_spinnerStep;
        update();
    });
}

FileClipPreview::~FileClipPreview() = default;

void FileClipPreview::setItem(const ClipItem &item)
{
    // A new clip starts afresh; the same clip keeps its state, so a failed look stays a list.
    if (item.id != m_item.id)
        m_state = std::make_shared<PreviewPictureState>();
    m_item = item;
    update();
}

// Called from paintEvent(), so painting is what asks for the picture; the callback repaints, and
// that painting asks here again.
PreviewPictures FileClipPreview::pictures()
{
    return PreviewPictureState::pictures(m_state, m_item, m_large, this, [this] { update(); });
}

// Lower case and without the dot, as firstImageFilePath() compares them with a lower-cased suffix.
QStringList FileClipPreview::imageFileExtensions()
{
    return {QStringLiteral("png"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"),
            QStringLiteral("heic"), QStringLiteral("gif"),  QStringLiteral("tiff"),
            QStringLiteral("tif"),  QStringLiteral("webp"), QStringLiteral("bmp")};
}

// Goes by the name alone, so "photo.PNG" counts even if the file is gone. It does not touch the
// disk, which lets painting call it; tryFile() tests for the file later.
std::optional<QString> FileClipPreview::firstImageFilePath(const ClipItem &item)
{
    static const QStringList extensions = imageFileExtensions();
    for (const QString &path : item.filePaths()) {
        if (extensions.contains(QFileInfo(path).suffix().toLower()))
            return path;
    }
    return std::nullopt;
}

// True means a picture is worth trying for, not that one will load; paint() therefore checks
// fileFailed as well.
bool FileClipPreview::mayShowPicture(const ClipItem &item)
{
    return item.hasThumbData() || firstImageFilePath(item).has_value();
}

QString FileClipPreview::pictureCaption(const ClipItem &item)
{
    const QStringList names = item.fileNames();
    // A clip of three files whose first is "a.png" reads "a.png + 2 more"; with a count below two
    // the name stands alone.
    if (item.fileCount < 2)
        return names.isEmpty() ? QCoreApplication::translate("FileClipPreview", "Image") : names.first();
    return QCoreApplication::translate("FileClipPreview", "%1 + %2 more")
        .arg(names.isEmpty() ? QString() : names.first())
        .arg(item.fileCount - 1);
}

QStringList FileClipPreview::listedNames(const ClipItem &item, bool large)
{
    return item.fileNames().mid(0, large ? kLargeRows : kSmallRows);
}

QString FileClipPreview::moreLine(const ClipItem &item, bool large)
{
    const qsizetype names = item.fileNames().size();
    // The large list gets no such line, even when kLargeRows cuts it. In a card, if kSmallRows
    // were 3, five names would give "+ 2 more" and three would give nothing.
    if (large || names < kSmallRows + 1)
        return {};
    return QCoreApplication::translate("FileClipPreview", "+ %1 more").arg(names - kSmallRows);
}

QFuture<std::optional<QImage>> FileClipPreview::loadPicture(const ClipItem &item, bool large)
{
    auto task = std::make_shared<FilePictureTask>(item, large);
    // Taken before run(), which may finish at once, as for a clip with neither a stored preview
    // nor an image file.
    QFuture<std::optional<QImage>> future = task->future();
    task->run();
    return future;
}

void FileClipPreview::paint(QPainter *painter, const QRectF &rect, const ClipItem &item, bool large,
                            const PreviewPictures &pictures, const ViewPaint::Colors &colors,
                            int progressStep)
{
    const bool rtl = painter->layoutDirection() == Qt::RightToLeft;
    // A clip that may have a picture keeps the picture layout until loading has failed; then the
    // names are listed.
    if (mayShowPicture(item) && !pictures.fileFailed) {
        const QFont captionFont = ViewPaint::styleFont(TextStyle::Caption2);
        const qreal caption = ViewPaint::lineHeight(captionFont);
        // The caption's place is set aside first: 120 high with a caption of 14 leaves 100 for the
        // picture, and the caption fills 106 to 120. A rect too low for both gives the picture no
        // height.
        const QRectF area(rect.left(), rect.top(), rect.width(),
                          std::max<qreal>(0, rect.height() - caption - kSpacing));
        if (pictures.picture.isNull())
            paintProgressMark(painter, area, colors.secondary, progressStep);
        else
            paintPictureFrame(painter, area, pictures.picture, 9, colors);
        paintLabel(painter, QRectF(rect.left(), area.bottom() + kSpacing, rect.width(), caption),
                   QStringLiteral("doc"), pictureCaption(item), captionFont, colors.secondary);
        return;
    }
    const QFont rowFont = ViewPaint::styleFont(TextStyle::Callout);
    const qreal rowHeight = ViewPaint::lineHeight(rowFont);
    qreal y = rect.top();
    painter->save();
    // Cuts off a row that crosses the bottom edge; the loop stops at the first one that would
    // start below it.
    painter->setClipRect(rect, Qt::IntersectClip);
    for (const QString &name : listedNames(item, large)) {
        if (y > rect.bottom())
            break;
        paintLabel(painter, QRectF(rect.left(), y, rect.width(), rowHeight), QStringLiteral("doc"), name,
                   rowFont, colors.primary);
        y += rowHeight + kSpacing;
    }
    const QString more = moreLine(item, large);
    if (!more.isEmpty()) {
        const QFont font = ViewPaint::styleFont(TextStyle::Caption);
        painter->setFont(font);
        painter->setPen(colors.secondary);
        painter->drawText(QRectF(rect.left(), y, rect.width(), ViewPaint::lineHeight(font)),
                          Qt::AlignVCenter | ViewPaint::side(rtl), more);
    }
    painter->restore();
}

void FileClipPreview::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setLayoutDirection(layoutDirection());
    // Asked before the spinner is decided on, so that the loading flag tested below belongs to the
    // pictures drawn in this pass.
    const PreviewPictures shown = pictures();
    const ViewPaint::Colors colors = ViewPaint::colors(palette());
    if (shown.loading && mayShowPicture(m_item)) {
        if (!m_spinner->isActive())
            m_spinner->start();
    } else {
        // Without this the timer would go on repainting the widget every 80 ms after the picture
        // has arrived or failed.
        m_spinner->stop();
    }
    paint(&painter, QRectF(rect()), m_item, m_large, shown, colors, m_spinnerStep);
}
