/*
 * Creates each cache on first use and turns the budget setting into its cost limit. Only the store
 * functions apply that limit, each to its own cache, so a lowered budget trims a cache at its next
 * insertion and not before.
 */
#include "views/previewcaches.h"

#include "model/settingsstore.h"

#include <limits>

namespace PreviewCaches {

namespace {

constexpr qint64 kMiB = 1'048'576;

// With a budget of 200 MiB, share(2) is 100 MiB. A budget of 0 stays 0, which the caches take as
// no limit.
qint64 share(qint64 divisor)
{
    return budgetBytes() / divisor;
}

} // namespace

ClipPictureCache &clipThumbnails()
{
    // At most 500 pictures; the cost limit of 0 holds until the first storeClipThumbnail().
    static ClipPictureCache cache(500, 0);
    return cache;
}

FilePictureCache &fileThumbnails()
{
    // 120 MiB until the first insertion sets the budget's share.
    static FilePictureCache cache(200, 120 * kMiB);
    return cache;
}

ClipPictureCache &linkImages()
{
    static ClipPictureCache cache(300, 0);
    return cache;
}

ClipPictureCache &linkIcons()
{
    static ClipPictureCache cache(300, 0);
    return cache;
}

qint64 budgetBytes()
{
    const qint64 mb = SettingsStore::previewCacheMB();
    if (mb <= 0)
        return 0;
    if (mb > std::numeric_limits<qint64>::max() / kMiB)
        return 0; // more than can be counted: as good as no limit
    return mb * kMiB;
}

qint64 cost(const QImage &image)
{
    // Widened before multiplying: 50,000 × 50,000 pixels already exceed a 32-bit int. A null image
    // costs 0.
    return qint64(image.width()) * qint64(image.height()) * 4;
}

void storeClipThumbnail(const QUuid &id, const QImage &image)
{
    clipThumbnails().setTotalCostLimit(share(2));
    clipThumbnails().insert(id, image, cost(image));
}

void storeFileThumbnail(const QString &key, const QImage &image)
{
    fileThumbnails().setTotalCostLimit(share(2));
    fileThumbnails().insert(key, image, cost(image));
}

void storeLinkImage(const QUuid &id, const QImage &image)
{
    linkImages().setTotalCostLimit(share(4));
    linkImages().insert(id, image, cost(image));
}

void storeLinkIcon(const QUuid &id, const QImage &image)
{
    linkIcons().setTotalCostLimit(share(4));
    linkIcons().insert(id, image, cost(image));
}

} // namespace PreviewCaches

void emptyPreviewCaches()
{
    PreviewCaches::clipThumbnails().clear();
    PreviewCaches::fileThumbnails().clear();
    PreviewCaches::linkImages().clear();
    PreviewCaches::linkIcons().clear();
}
