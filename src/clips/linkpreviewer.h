#pragma once

#include "clips/linkpreview.h"

#include <QObject>
#include <QUrl>

#include <functional>
#include <optional>

class LinkMetadata;

// Builds the preview of a link clip from its page's metadata: title, icon (PNG, 96 pixels) and picture
// (JPEG, 720 pixels). Main thread; pictures are decoded and encoded on the thread pool. Every address the
// metadata layer contacts passes its gate (see LinkGuard::gate).
class LinkPreviewer : public QObject
{
    Q_OBJECT
public:
    static constexpr int iconPixels = 96;
    static constexpr int heroPixels = 720;
    // The picture limit of the capture (25 MB), also for icons and pictures of pages.
    static constexpr qint64 defaultPictureBytes = 25 * 1024 * 1024;

    explicit LinkPreviewer(LinkMetadata *metadata, QObject *parent = nullptr);

    void setPictureByteLimit(qint64 bytes) { m_pictureBytes = bytes; }

    // Reports once, on the main thread: none when the address is refused or the page did not answer.
    void preview(const QUrl &url, std::function<void(std::optional<LinkPreview>)> done);

private:
    LinkMetadata *m_metadata;
    qint64 m_pictureBytes = defaultPictureBytes;
};
