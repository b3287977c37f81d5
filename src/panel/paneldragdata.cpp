/*
 * Offers one clip to a drop target as a file URL, a PNG picture or text, chosen once in the
 * constructor. URL and text go into QMimeData at once, while a picture is only flagged and its
 * bytes are loaded when asked for. The base class knows nothing of that picture, so the three
 * overrides must all answer for it.
 */
#include "panel/paneldragdata.h"

#include "model/clipquery.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"

#include <QBuffer>
#include <QImage>
#include <QUrl>

PanelDragData::PanelDragData(const ClipItem &clip, std::shared_ptr<ModelStore> store)
    : m_id(clip.id)
    , m_store(std::move(store))
{
    const std::optional<ClipKind> kind = ClipKinds::fromRaw(clip.kindRaw);
    if (kind == ClipKind::File) {
        const QStringList paths = clip.filePaths();
        if (!paths.isEmpty()) {
            // Only the first file goes along.
            setUrls({QUrl::fromLocalFile(paths.first())});
            return;
        }
    } else if (kind == ClipKind::Image && clip.byteCount > 0) {
        m_picture = true;
        return;
    }
    // Also the fallback for a file clip without paths, an image clip with a byte count of zero and
    // an unknown kind.
    setText(clip.text);
}

PanelDragData::~PanelDragData() = default;

QStringList PanelDragData::formats() const
{
    if (m_picture)
        return {kPng};
    return QMimeData::formats();
}

bool PanelDragData::hasFormat(const QString &mimeType) const
{
    if (m_picture)
        return mimeType == kPng;
    return QMimeData::hasFormat(mimeType);
}

QVariant PanelDragData::retrieveData(const QString &mimeType, QMetaType type) const
{
    if (m_picture) {
        if (mimeType != kPng)
            return {};
        // Nothing is cached, so each request reads the store again; a clip deleted since the drag
        // began yields an invalid QVariant.
        const QByteArray png = loadDragImage(m_store, m_id);
        return png.isEmpty() ? QVariant() : QVariant(png);
    }
    return QMimeData::retrieveData(mimeType, type);
}

QByteArray PanelDragData::loadDragImage(const std::shared_ptr<ModelStore> &store, const QUuid &id)
{
    if (!store)
        return {};
    std::unique_ptr<ModelContext> context = store->newContext();
    if (!context)
        return {};
    const auto found = context->fetchClips(ClipQuery::withId(id).includingLargeData().limited(1));
    if (!found || found->isEmpty() || !found->first().imageData)
        return {};
    const QByteArray &data = *found->first().imageData;
    // Decoding comes before the signature check, so damaged data that merely starts like a PNG is
    // not handed out.
    const QImage image = QImage::fromData(data);
    if (image.isNull())
        return {};
    // Stored PNG goes out as it is; anything else readable is turned into PNG.
    if (data.startsWith("\x89PNG\r\n\x1a\n"))
        return data;
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return {};
    return png;
}
