#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// Title, icon and representative picture of a web page. Requests start on the main thread and report there,
// exactly once each.
class LinkMetadata
{
public:
    struct Page
    {
        std::optional<QString> title;
        std::optional<QUrl> iconUrl;
        std::optional<QUrl> imageUrl;
    };

    // Decides, for every address a fetch is about to contact (the page, each redirect hop, the icon, the
    // picture), which network address to connect to, or refuses it. Blocking: run on a worker thread.
    using AddressGate = std::function<std::optional<QHostAddress>(const QUrl &)>;

    virtual ~LinkMetadata() = default;

    // The page's metadata; none on refusal, error or time-out.
    virtual void fetchPage(const QUrl &url, std::function<void(std::optional<Page>)> done) = 0;
    // The bytes at url, at most maxBytes of them; none when refused, failed, timed out or larger.
    virtual void loadData(const QUrl &url, qint64 maxBytes,
                          std::function<void(std::optional<QByteArray>)> done) = 0;
};
