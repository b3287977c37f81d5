/*
 * Fetches a page's metadata, then loads its icon and picture side by side and joins both results
 * in one shared Pending. The second arrival starts build on the thread pool, and the finished
 * preview goes to done back on the previewer's own thread. An icon or picture that is absent or
 * not loaded leaves its field empty without failing the preview.
 */
#include "clips/linkpreviewer.h"

#include "clips/imagecodec.h"
#include "platform/background.h"
#include "platform/linkmetadata.h"

#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent>

namespace {

struct Pending
{
    std::optional<QString> title;
    std::optional<QByteArray> iconData;
    std::optional<QByteArray> imageData;
    // Icon and picture each count down once, even without an address: 2 to 1, then 1 to 0 starts
    // the build. It is a plain int, so both arrivals must come on the same thread.
    int waiting = 2;
    std::function<void(std::optional<LinkPreview>)> done;
};

LinkPreview build(const Pending &p)
{
    LinkPreview preview;
    preview.title = p.title;
    if (p.iconData) {
        if (const auto thumb = ImageCodec::makeThumbnail(*p.iconData, LinkPreviewer::iconPixels))
            preview.icon = ImageCodec::pngData(*thumb);
    }
    if (p.imageData)
        preview.hero = ImageCodec::thumbnailJPEG(*p.imageData, LinkPreviewer::heroPixels);
    return preview;
}

} // namespace

LinkPreviewer::LinkPreviewer(LinkMetadata *metadata, QObject *parent)
    : QObject(parent)
    , m_metadata(metadata)
{ }

void LinkPreviewer::preview(const QUrl &url, std::function<void(std::optional<LinkPreview>)> done)
{
    const QString scheme = url.scheme().toLower();
    if (!m_metadata || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https"))) {
        // The refusal is queued, so on this path done does not run before preview has returned.
        QMetaObject::invokeMethod(
            this, [done = std::move(done)] { done(std::nullopt); }, Qt::QueuedConnection);
        return;
    }
    QPointer<LinkPreviewer> self(this);
    m_metadata->fetchPage(
        url, [self, done = std::move(done)](std::optional<LinkMetadata::Page> page) mutable {
            // The fetch can outlive the previewer; done is then dropped uncalled.
            if (!self)
                return;
            if (!page) {
                done(std::nullopt);
                return;
            }
            auto pending = std::make_shared<Pending>();
            pending->title = page->title;
            pending->done = std::move(done);
            auto arrived = [self, pending] {
                if (--pending->waiting > 0 || !self)
                    return;
                // Both slots are settled by now, so the pool thread reads pending while nothing
                // writes to it.
                futureInBackground(QThreadPool::globalInstance(), [pending] {
                    return build(*pending);
                }).then(self.data(), [pending](LinkPreview preview) { pending->done(std::move(preview)); });
            };
            auto load = [self, arrived](const std::optional<QUrl> &address,
                                        std::optional<QByteArray> Pending::*slot,
                                        std::shared_ptr<Pending> target) {
                if (!address) {
                    // A missing address still has to arrive, with its slot left empty, or the
                    // count would stay at 1.
                    QMetaObject::invokeMethod(self.data(), arrived, Qt::QueuedConnection);
                    return;
                }
                self->m_metadata->loadData(*address, self->m_pictureBytes,
                                           [target, slot, arrived](std::optional<QByteArray> data) {
                                               (*target).*slot = std::move(data);
                                               arrived();
                                           });
            };
            load(page->iconUrl, &Pending::iconData, pending);
            load(page->imageUrl, &Pending::imageData, pending);
        });
}
