#pragma once

#include "views/lrucache.h"

#include <QImage>
#include <QString>
#include <QUuid>

// The four process-wide caches of decoded preview pictures. Their cost limits share out the preview budget
// ("previewCacheMB", read again at every insertion): half each for clip and file thumbnails, a quarter each
// for link pictures and site icons; a budget of 0 leaves them without a cost limit. Main thread only.
namespace PreviewCaches {

using ClipPictureCache = LruCache<QUuid, QImage>;
using FilePictureCache = LruCache<QString, QImage>;

ClipPictureCache &clipThumbnails();
// Keyed by the file's path, "|" and "L" (large) or "S" (small).
FilePictureCache &fileThumbnails();
ClipPictureCache &linkImages();
ClipPictureCache &linkIcons();

// The preview budget in bytes; 0 (also for a negative setting) means no limit.
qint64 budgetBytes();
// The cost of a picture: its width × height × 4.
qint64 cost(const QImage &image);

// Each sets its cache's cost limit from the budget first, then stores the picture.
void storeClipThumbnail(const QUuid &id, const QImage &image);
void storeFileThumbnail(const QString &key, const QImage &image);
void storeLinkImage(const QUuid &id, const QImage &image);
void storeLinkIcon(const QUuid &id, const QImage &image);

} // namespace PreviewCaches

// Removes every entry from all four caches; the memory settings' "free preview memory" action calls it.
// Pictures already held by a view stay on show.
void emptyPreviewCaches();
