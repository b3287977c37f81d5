/*
 * Looks each answer up at the time of the call and delivers it through a zero timer, so done never
 * runs inside the call itself. Changing the tables afterwards does not alter an answer already on
 * its way.
 */
#pragma once

#include "platform/linkmetadata.h"

#include <QHash>
#include <QTimer>

// Pages and data by URL, answered on the next turn of the event loop; unknown URLs fail.
class FakeLinkMetadata final : public LinkMetadata
{
public:
    QHash<QUrl, Page> pages;
    QHash<QUrl, QByteArray> data;
    // Pages and data share this list, in call order, failed requests included.
    QList<QUrl> requested;

    void fetchPage(const QUrl &url, std::function<void(std::optional<Page>)> done) override
    {
        requested.append(url);
        const std::optional<Page> page = pages.contains(url) ? std::optional<Page>(pages.value(url))
                                                             : std::nullopt;
        QTimer::singleShot(0, [done = std::move(done), page] { done(page); });
    }

    void loadData(const QUrl &url, qint64 maxBytes,
                  std::function<void(std::optional<QByteArray>)> done) override
    {
        requested.append(url);
        std::optional<QByteArray> bytes;
        // The limit is inclusive: with maxBytes 10, 10 bytes are delivered and 11 fail like an
        // unknown URL.
        if (data.contains(url) && data.value(url).size() <= maxBytes)
            bytes = data.value(url);
        QTimer::singleShot(0, [done = std::move(done), bytes] { done(bytes); });
    }
};
