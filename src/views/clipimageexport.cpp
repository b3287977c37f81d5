/*
 * Gives out a clip's stored picture by id, either as bytes or as drag data that reads nothing
 * until a target asks. Both routes end in pngData(), which does the look-up on the clip service's
 * thread and blocks a caller on any other thread until it is done. The drag object keeps the first
 * answer, found or not, for its remaining reads.
 */
#include "views/clipimageexport.h"

#include "capture/toastcenter.h"
#include "clips/clipservice.h"
#include "model/modelcontext.h"

#include <QCoreApplication>
#include <QMimeData>
#include <QThread>

namespace {

std::optional<QByteArray> storedPicture(const QUuid &id)
{
    const auto found = ClipService::shared()->mainContext()->fetchClips(
        ClipQuery::withId(id).limited(1).includingLargeData());
    // A failed fetch, an unknown id and a clip without a picture all give the same empty result.
    if (!found || found->isEmpty() || !found->first().imageData)
        return std::nullopt;
    return found->first().imageData;
}

// Asks the store only when a target reads the picture, which on X11 is at the drop.
class ClipImageMimeData final : public QMimeData
{
public:
    explicit ClipImageMimeData(ClipImageExport image)
        : m_image(image)
    { }

    QStringList formats() const override { return {ClipImageExport::kMimeType}; }
    bool hasFormat(const QString &mimeType) const override { return mimeType == ClipImageExport::kMimeType; }

protected:
    QVariant retrieveData(const QString &mimeType, QMetaType) const override
    {
        if (mimeType != ClipImageExport::kMimeType)
            return {};
        // Unset means not asked yet, while an empty array means asked and nothing found, so a
        // failed look-up is not repeated either.
        if (!m_bytes)
            m_bytes = m_image.pngData().value_or(QByteArray());
        if (m_bytes->isEmpty() && !m_reported) {
            m_reported = true;
            ToastCenter::shared()->showToast(ClipImageExport::unavailableMessage(),
                                             QStringLiteral("exclamationmark.triangle.fill"), true);
        }
        return m_bytes->isEmpty() ? QVariant() : QVariant(*m_bytes);
    }

private:
    ClipImageExport m_image;
    // One drop may read the data more than once; the store is asked once.
    mutable std::optional<QByteArray> m_bytes;
    mutable bool m_reported = false;
};

} // namespace

std::optional<QByteArray> ClipImageExport::pngData() const
{
    QObject *service = ClipService::shared();
    // A blocking queued call to the caller's own thread would deadlock, so that case reads
    // directly.
    if (QThread::currentThread() == service->thread())
        return storedPicture(id);
    std::optional<QByteArray> bytes;
    const QUuid clipId = id;
    // Capturing bytes by reference holds because this call returns only after the lambda has run.
    QMetaObject::invokeMethod(
        service, [&bytes, clipId] { bytes = storedPicture(clipId); }, Qt::BlockingQueuedConnection);
    return bytes;
}

QMimeData *ClipImageExport::mimeData() const
{
    return new ClipImageMimeData(*this);
}

QString ClipImageExport::unavailableMessage()
{
    return QCoreApplication::translate("ClipImageExport", "The picture is no longer available.");
}
