/*
 * Reads and decodes clip pictures on a small thread pool of its own. A PictureSource takes along
 * either the bytes already in memory or the store to read them from, so the pool needs no view or
 * live clip. loadClipThumbnail() looks in the cache first, decodes on a miss, and stores the
 * result from a continuation that runs in the application object's thread, since the caches belong
 * to the main thread.
 */
#include "views/previewdecoding.h"

#include "clips/clipservice.h"
#include "clips/imagecodec.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "views/previewcaches.h"

#include "platform/background.h"
#include <QCoreApplication>
#include <QThread>
#include <QThreadPool>

namespace PreviewDecoding {

namespace {

Decoder &decoderSlot()
{
    static Decoder slot;
    return slot;
}

} // namespace

// Half the ideal thread count, held between 2 and 4: 2 cores give 2, 6 give 3, 16 give 4. The
// application object owns the pool, so it must exist before the first call.
QThreadPool *pool()
{
    static QThreadPool *instance = [] {
        auto *p = new QThreadPool(QCoreApplication::instance());
        // Enough to keep up with a scrolling grid, few enough to leave the other pools their cores.
        p->setMaxThreadCount(std::clamp(QThread::idealThreadCount() / 2, 2, 4));
        return p;
    }();
    return instance;
}

void setDecoder(Decoder decoder)
{
    decoderSlot() = std::move(decoder);
}

// The decoder that was set, or else the codec's thumbnail function.
Decoder decoder()
{
    if (decoderSlot())
        return decoderSlot();
    return [](const QByteArray &data, int maxPixelSize) {
        return ImageCodec::makeThumbnail(data, maxPixelSize);
    };
}

PictureSource PictureSource::of(const ClipItem &clip)
{
    PictureSource source;
    source.id = clip.id;
    // With the large data loaded, the clip's own bytes are final, even when absent. Otherwise a
    // read is worthwhile only if the store is known to hold a picture.
    if (clip.largeDataLoaded) {
        source.thumbData = clip.thumbData;
        source.imageData = clip.imageData;
    } else {
        source.fetch = clip.storedHasThumbData || clip.storedHasImageData;
        if (source.fetch && ClipService::shared())
            source.store = ClipService::shared()->container();
    }
    return source;
}

std::optional<ClipItem> fetchPictures(const std::shared_ptr<ModelStore> &store, const QUuid &id)
{
    if (!store)
        return std::nullopt;
    // Each call opens its own context, so pool threads share none with each other or with the main
    // thread.
    const std::unique_ptr<ModelContext> context = store->newContext();
    if (!context || !context->isOpen())
        return std::nullopt;
    const auto found = context->fetchClips(ClipQuery::withId(id).includingLargeData().limited(1));
    if (!found || found->isEmpty())
        return std::nullopt;
    return found->first();
}

QFuture<std::optional<QImage>> decodeField(const PictureSource &source, Field field, int maxPixelSize)
{
    // The decoder is picked here, on the calling thread, so a later setDecoder() does not affect
    // work already queued.
    return futureInBackground(pool(), [source, field, maxPixelSize, decode = decoder()] {
        std::optional<QByteArray> bytes = field == Field::Thumb ? source.thumbData : source.imageData;
        if (source.fetch) {
            const auto clip = fetchPictures(source.store, source.id);
            if (clip)
                bytes = field == Field::Thumb ? clip->thumbData : clip->imageData;
        }
        if (!bytes || bytes->isEmpty())
            return std::optional<QImage>();
        return decode(*bytes, maxPixelSize);
    });
}

} // namespace PreviewDecoding

QFuture<std::optional<QImage>> loadClipThumbnail(const ClipItem &clip)
{
    using namespace PreviewDecoding;
    if (auto hit = PreviewCaches::clipThumbnails().object(clip.id))
        return QtFuture::makeReadyFuture(std::optional<QImage>(*hit));

    PictureSource source = PictureSource::of(clip);
    const QUuid id = clip.id;
    QFuture<std::optional<QImage>> decoded;
    if (!source.fetch) {
        // The thumbnail bytes come first; the full image is decoded only when there are none.
        if (source.thumbData)
            decoded = decodeField(source, Field::Thumb, kThumbnailBound);
        else if (source.imageData)
            decoded = decodeField(source, Field::Image, kImageBound);
        else
            return QtFuture::makeReadyFuture(std::optional<QImage>());
    } else {
        // Which field serves is only known once the clip is read on the pool.
        decoded = futureInBackground(pool(), [source, decode = decoder()]() -> std::optional<QImage> {
            const auto stored = fetchPictures(source.store, source.id);
            if (!stored)
                return std::nullopt;
            if (stored->thumbData)
                return decode(*stored->thumbData, kThumbnailBound);
            if (stored->imageData)
                return decode(*stored->imageData, kImageBound);
            return std::nullopt;
        });
    }
    // The application object, not the view, receives the picture, so a view that has gone still fills the
    // cache for the next one.
    return decoded.then(QCoreApplication::instance(), [id](std::optional<QImage> picture) {
        // A failed or null picture is not cached, so the next request tries again, and callers get
        // an empty result instead of a null image.
        if (picture && !picture->isNull())
            PreviewCaches::storeClipThumbnail(id, *picture);
        else
            picture.reset();
        return picture;
    });
}
