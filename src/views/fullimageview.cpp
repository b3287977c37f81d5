/*
 * Shows one image clip scaled to fit, painting the best picture it has so far. start() sets off a
 * thumbnail load and a full decode side by side, and each answer repaints the view and emits
 * pictureChanged(). Both answers carry the run number they were started with and are dropped once
 * m_run has moved on. setItem() with another clip clears the pictures and starts at once if
 * visible, otherwise showEvent() starts it later.
 */
#include "views/fullimageview.h"

#include "views/fileclippreview.h"
#include "views/previewcaches.h"
#include "views/previewdecoding.h"
#include "views/viewpaint.h"

#include <QCoreApplication>
#include <QPainter>
#include <QPointer>

FullImageView::FullImageView(const ClipItem &item, QWidget *parent)
    : QWidget(parent)
    , m_item(item)
{
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

FullImageView::~FullImageView() = default;

void FullImageView::setItem(const ClipItem &item)
{
    const bool other = item.id != m_item.id;
    m_item = item;
    if (!other)
        return;
    m_full.reset();
    m_thumb.reset();
    m_started = false;
    // Needed even when the view is hidden: start() does not run then, and a late answer for the
    // former clip would still match the old number.
    ++m_run;
    if (isVisible())
        start();
    update();
}

QImage FullImageView::shownPicture() const
{
    if (m_full)
        return *m_full;
    if (m_thumb)
        return *m_thumb;
    // Covers the time before either answer arrives; a null image here makes paintEvent() draw the
    // symbol.
    return PreviewCaches::clipThumbnails().object(m_item.id).value_or(QImage());
}

void FullImageView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    if (!m_started)
        start();
}

void FullImageView::start()
{
    m_started = true;
    const quint64 run = ++m_run;
    const QPointer<FullImageView> self(this);
    using namespace PreviewDecoding;
    // Continued on the application object: the view may be gone by then.
    if (!m_thumb) {
        loadClipThumbnail(m_item).then(qApp, [self, run](std::optional<QImage> thumb) {
            // A thumbnail that comes after the full picture is dropped, as it would change nothing
            // on show.
            if (!self || self->m_run != run || !thumb || self->m_full)
                return;
            self->m_thumb = thumb;
            self->update();
            Q_EMIT self->pictureChanged();
        });
    }
    // Beside the thumbnail, not after it: without a stored thumbnail both read the whole picture, and one
    // after the other they took twice as long to show it.
    decodeField(PictureSource::of(m_item), Field::Image, kFullBound)
        .then(qApp, [self, run](std::optional<QImage> full) {
            if (!self || self->m_run != run || !full || full->isNull())
                return;
            self->m_full = full;
            self->update();
            Q_EMIT self->pictureChanged();
        });
}

void FullImageView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QImage picture = shownPicture();
    const ViewPaint::Colors colors = ViewPaint::colors(palette());
    if (picture.isNull()) {
        ViewPaint::drawSymbol(&painter, QRectF(rect()), QStringLiteral("photo"), colors.secondary,
                              ViewPaint::symbolSize(ViewPaint::styleFont(TextStyle::LargeTitle)));
        return;
    }
    // Smaller pictures are enlarged too. A 1000 by 1000 picture in an 800 by 400 view becomes 400
    // by 400 and starts at x = 200.
    const QSizeF fitted = QSizeF(picture.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    const QRectF target(QPointF((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
    painter.setClipPath(ViewPaint::roundedRect(target, 8));
    ViewPaint::drawPicture(&painter, target, picture, false);
}
