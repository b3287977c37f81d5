#pragma once

#include "model/clipitem.h"
#include "views/previewpictures.h"

#include <QFuture>
#include <QImage>
#include <QWidget>

#include <memory>
#include <optional>

class QPainter;
class QTimer;

namespace ViewPaint {
struct Colors;
}

// A thumbnail of a picture file whose longer side is at most maxPixelSize, orientation applied; nothing when
// the path is not a regular readable picture file within the picture size limit. Any thread.
std::optional<QImage> fileThumbnail(const QString &path, int maxPixelSize);

// A clip of file references: the first picture among the files (or the stored preview) with a caption
// naming the file, else the list of file names. Small in cards, large in the detail view.
class FileClipPreview : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kSmallFilePixels = 640;
    static constexpr int kLargeFilePixels = 2200;
    static constexpr int kSmallRows = 4;
    static constexpr int kLargeRows = 50;

    FileClipPreview(const ClipItem &item, bool large, QWidget *parent = nullptr);
    ~FileClipPreview() override;

    void setItem(const ClipItem &item);
    const ClipItem &item() const { return m_item; }
    // What the preview shows now.
    PreviewPictures pictures();

    static QStringList imageFileExtensions();
    // The first file path whose extension, in lower case, names a picture format.
    static std::optional<QString> firstImageFilePath(const ClipItem &item);
    // The picture layout is tried while the clip has a picture file or a stored preview.
    static bool mayShowPicture(const ClipItem &item);
    // The caption under the picture: the file's name, "Image", or "%@ + %lld more".
    static QString pictureCaption(const ClipItem &item);
    // The list layout's rows, and its "+ %lld more" line (empty when there is none).
    static QStringList listedNames(const ClipItem &item, bool large);
    static QString moreLine(const ClipItem &item, bool large);

    // Finds the picture as the presentation prefers: a card the stored preview, then the file at 640
    // pixels; the large presentation the file at 2,200 pixels, then the stored preview. The file is tested
    // and read on the pool. Nothing when neither gives a picture.
    static QFuture<std::optional<QImage>> loadPicture(const ClipItem &item, bool large);

    static void paint(QPainter *painter, const QRectF &rect, const ClipItem &item, bool large,
                      const PreviewPictures &pictures, const ViewPaint::Colors &colors, int progressStep = 0);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    ClipItem m_item;
    bool m_large;
    std::shared_ptr<PreviewPictureState> m_state;
    QTimer *m_spinner;
    int m_spinnerStep = 0;
};

// The small picture frame the image previews share: the picture fitted on a faint rounded rectangle, or
// the "photo" symbol while there is none.
void paintPictureFrame(QPainter *painter, const QRectF &rect, const QImage &picture, qreal corner,
                       const ViewPaint::Colors &colors);
// The small progress mark of a picture still being looked for; step turns it.
void paintProgressMark(QPainter *painter, const QRectF &rect, const QColor &color, int step);
