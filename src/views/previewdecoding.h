#pragma once

#include "model/clipitem.h"

#include <QByteArray>
#include <QFuture>
#include <QImage>

#include <functional>
#include <memory>
#include <optional>

class ModelStore;
class QThreadPool;

// Pictures for the previews are decoded here, on a pool of their own and never on the main thread. Only a
// clip's id and its encoded bytes go to the pool; a clip read without its pictures is fetched there again on
// a store context of the task's own. Results come back on the main thread.
namespace PreviewDecoding {

// The bounds of the longer side: a stored thumbnail, the picture of an image clip without one, the detail
// view's rendering, a link's hero picture and its site icon.
constexpr int kThumbnailBound = 8192;
constexpr int kImageBound = 700;
constexpr int kFullBound = 2600;
constexpr int kLinkImageBound = 2600;
constexpr int kLinkIconBound = 256;

QThreadPool *pool();

// Decodes encoded bytes into a picture whose longer side is at most maxPixelSize, orientation applied.
// Runs on the pool. Tests put a probe in its place; nullptr restores the real one.
using Decoder = std::function<std::optional<QImage>(const QByteArray &data, int maxPixelSize)>;
void setDecoder(Decoder decoder);
Decoder decoder();

enum class Field { Thumb, Image };

// The clip's field as the pool sees it: the bytes at hand when the clip was read with its pictures,
// otherwise read from the store on the pool.
struct PictureSource
{
    QUuid id;
    bool fetch = false;
    std::optional<QByteArray> thumbData;
    std::optional<QByteArray> imageData;
    std::shared_ptr<ModelStore> store;

    static PictureSource of(const ClipItem &clip);
};

// Runs on the pool: the clip with its pictures from a context of its own, or nothing.
std::optional<ClipItem> fetchPictures(const std::shared_ptr<ModelStore> &store, const QUuid &id);

// Decodes one field of a clip on the pool; nothing when it is absent or not a picture.
QFuture<std::optional<QImage>> decodeField(const PictureSource &source, Field field, int maxPixelSize);

} // namespace PreviewDecoding

// The one way views get a clip's thumbnail: from the clip thumbnail cache at once, else decoded on the pool
// (the stored thumbnail within 8,192 pixels, or without one the picture within 700) and then cached, also
// when the view that asked is gone by then. Nothing, and nothing cached, when there is no picture.
QFuture<std::optional<QImage>> loadClipThumbnail(const ClipItem &clip);
