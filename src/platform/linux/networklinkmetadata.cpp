/*
 * Fetches the head of a web page or a size-limited block of data and hands the result to a
 * callback, with nullopt for failure. get() builds one shared Transfer, which then moves in a
 * loop: startHop() checks the URL and asks the gate for an address on the pool, sendRequest()
 * connects to that address, and a redirect leads back to startHop(). A complete head, the end of
 * the reply, a broken limit and the deadline all end in Transfer::finish(), where the first result
 * wins.
 */
#include "platform/linux/networklinkmetadata.h"

#include "platform/background.h"
#include "platform/clock.h"
#include "platform/linux/htmlheadreader.h"

#include <QFuture>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QThreadPool>
#include <QtConcurrent>

// The state of one get() across its redirects, shared by the reply handlers, the gate continuation
// and the deadline.
struct NetworkLinkMetadata::Transfer
{
    qint64 maxBytes = 0;
    bool headOnly = false;
    int redirectsLeft = 0;
    bool finished = false;
    // The reply of the current hop. Handlers compare their own reply with it, so late signals from
    // a hop already left behind are ignored.
    QPointer<QNetworkReply> reply;
    ClockTimer *deadline = nullptr;
    std::function<void(std::optional<Body>)> done;
    Body body;

    void finish(std::optional<Body> result)
    {
        if (finished)
            return;
        // Set before abort() below, which can emit finished() at once; the handlers then see the
        // flag and return instead of ending the transfer a second time.
        finished = true;
        if (deadline) {
            deadline->stop();
            deadline->deleteLater();
            deadline = nullptr;
        }
        if (reply) {
            QNetworkReply *r = reply;
            reply = nullptr;
            r->abort();
            r->deleteLater();
        }
        // Moved out before the call, so the transfer no longer holds what the callback captured
        // and cannot call it again.
        auto callback = std::move(done);
        done = nullptr;
        if (callback)
            callback(std::move(result));
    }
};

NetworkLinkMetadata::NetworkLinkMetadata(AddressGate gate, Clock *clock, Limits limits, QObject *parent)
    : QObject(parent)
    , m_gate(std::move(gate))
    , m_clock(clock ? clock : Clock::system())
    , m_limits(limits)
    , m_network(new QNetworkAccessManager(this))
{
    // A proxy would resolve the name itself and defeat the address check.
    m_network->setProxy(QNetworkProxy::NoProxy);
    m_network->setCookieJar(nullptr);
    // An automatic redirect would connect to a host the gate has not approved. sendRequest() takes
    // redirects back through startHop() instead.
    m_network->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
}

NetworkLinkMetadata::NetworkLinkMetadata(AddressGate gate, Clock *clock, QObject *parent)
    : NetworkLinkMetadata(std::move(gate), clock, Limits{}, parent)
{ }

NetworkLinkMetadata::~NetworkLinkMetadata() = default;

QNetworkRequest NetworkLinkMetadata::pinnedRequest(const QUrl &url, const QHostAddress &address)
{
    QUrl pinned = url;
    pinned.setFragment(QString());
    pinned.setHost(address.toString());
    QNetworkRequest request(pinned);
    // The ASCII (punycode) form, which both the Host header and the certificate check need; an
    // international name would not survive toLatin1() otherwise.
    const QString name = url.host(QUrl::FullyEncoded);
    QByteArray host = name.toLatin1();
    // A port appears in Host only when the URL spells one out: with :8443 the header is name:8443,
    // while the TLS peer name stays the bare name.
    if (url.port() != -1)
        host += ':' + QByteArray::number(url.port());
    request.setRawHeader("Host", host);
    request.setPeerVerifyName(name);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setAttribute(QNetworkRequest::CookieLoadControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setRawHeader("User-Agent", "Mozilla/5.0 (X11; Linux x86_64) Snipvale/0.1 link preview");
    return request;
}

void NetworkLinkMetadata::fetchPage(const QUrl &url, std::function<void(std::optional<Page>)> done)
{
    // The result may come after this object is gone. The guard is tested before the limits of its
    // lifetime matter: without self there is no context for the continuation below, and done gets
    // nullopt.
    QPointer<NetworkLinkMetadata> self(this);
    get(url, m_limits.maxPageBytes, true, [self, done = std::move(done)](std::optional<Body> body) {
        if (!body || !self) {
            done(std::nullopt);
            return;
        }
        // Up to 2 MB of markup: read it on the pool, not on the main thread.
        futureInBackground(QThreadPool::globalInstance(), [body = std::move(*body)] {
            return HtmlHeadReader::read(body.bytes, body.url, body.contentType);
        }).then(self.data(), [done](Page page) { done(std::move(page)); });
    });
}

void NetworkLinkMetadata::loadData(const QUrl &url, qint64 maxBytes,
                                   std::function<void(std::optional<QByteArray>)> done)
{
    get(url, maxBytes, false, [done = std::move(done)](std::optional<Body> body) {
        // An empty body counts as a failure, so a caller that gets a value has at least one byte.
        if (!body || body->bytes.isEmpty()) {
            done(std::nullopt);
            return;
        }
        done(std::move(body->bytes));
    });
}

void NetworkLinkMetadata::get(const QUrl &url, qint64 maxBytes, bool headOnly,
                              std::function<void(std::optional<Body>)> done)
{
    auto transfer = std::make_shared<Transfer>();
    transfer->maxBytes = maxBytes;
    transfer->headOnly = headOnly;
    transfer->redirectsLeft = m_limits.maxRedirects;
    transfer->done = std::move(done);
    transfer->deadline = m_clock->createTimer(this);
    transfer->deadline->setSingleShot(true);
    // Weak, because the connection to destroyed below is the timer's strong hold. finish() deletes
    // the timer, and that releases the hold.
    std::weak_ptr<Transfer> weak = transfer;
    connect(transfer->deadline, &ClockTimer::timeout, this, [weak] {
        if (auto t = weak.lock())
            t->finish(std::nullopt);
    });
    // The transfer lives as long as a callback still holds it; the deadline holds it too.
    connect(transfer->deadline, &QObject::destroyed, this, [transfer] {});
    // Started once, before the first hop, so the limit covers gate lookups, redirects and the body
    // together. With 8000 ms, a lookup of 3 seconds leaves 5 for the rest.
    transfer->deadline->start(m_limits.timeoutMs);
    startHop(transfer, url);
}

void NetworkLinkMetadata::startHop(const std::shared_ptr<Transfer> &transfer, const QUrl &url)
{
    // Redirect targets pass this test too, so a Location with a scheme other than http or https
    // ends the transfer. So does an empty gate.
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QLatin1String("http") && scheme != QLatin1String("https")) || !m_gate) {
        transfer->finish(std::nullopt);
        return;
    }
    // The worker gets its own copy of the gate and does not reach into this object from the pool
    // thread.
    AddressGate gate = m_gate;
    futureInBackground(QThreadPool::globalInstance(), [gate, url] {
        return gate(url);
    }).then(this, [this, transfer, url](std::optional<QHostAddress> address) {
        // The deadline may have fired while the gate was working; no request may start for a
        // transfer that has already answered.
        if (transfer->finished)
            return;
        if (!address || address->isNull()) {
            transfer->finish(std::nullopt);
            return;
        }
        sendRequest(transfer, url, *address);
    });
}

void NetworkLinkMetadata::sendRequest(const std::shared_ptr<Transfer> &transfer, const QUrl &url,
                                      const QHostAddress &address)
{
    QNetworkRequest request = pinnedRequest(url, address);
    if (transfer->headOnly)
        request.setRawHeader("Accept", "text/html,application/xhtml+xml;q=0.9,*/*;q=0.5");
    else
        request.setRawHeader("Accept", "image/*,*/*;q=0.5");
    QNetworkReply *reply = m_network->get(request);
    // Limits what the reply holds in memory before readyRead takes it; the total is limited
    // separately by maxBytes.
    reply->setReadBufferSize(256 * 1024);
    transfer->reply = reply;
    // Each hop starts with an empty body and records the URL by name, not by IP. After redirects,
    // the last hop's URL is the one handed on with the bytes.
    transfer->body = Body{QByteArray(), url, QByteArray()};

    auto isRedirect = [](int status) {
        return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
    };

    // Headers arrive here before the body is used, which allows a redirect to be followed, or an
    // oversized download refused, without reading the content.
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, transfer, reply, url, isRedirect] {
        if (transfer->finished || transfer->reply != reply)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (isRedirect(status)) {
            const QByteArray location = reply->rawHeader("Location");
            // The reply is let go and disconnected before abort(), so the finished() it emits
            // cannot end a transfer that is about to continue with the next hop.
            transfer->reply = nullptr;
            reply->disconnect(this);
            reply->abort();
            reply->deleteLater();
            // Relative locations resolve against the name that was asked for, never against the IP.
            const QUrl next = url.resolved(QUrl::fromEncoded(location.trimmed()));
            // An empty Location would resolve to the same URL again. With maxRedirects at 5, five
            // redirects are followed and the sixth ends the transfer.
            if (location.isEmpty() || transfer->redirectsLeft <= 0) {
                transfer->finish(std::nullopt);
                return;
            }
            --transfer->redirectsLeft;
            startHop(transfer, next);
            return;
        }
        // A declared length over the limit fails a data download early. A page is exempt, since
        // its head may well end within the limit, and a reply without a length is still held to
        // the limit while reading.
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        if (!transfer->headOnly && length.isValid() && length.toLongLong() > transfer->maxBytes)
            transfer->finish(std::nullopt);
        transfer->body.contentType = reply->rawHeader("Content-Type");
    });

    connect(reply, &QNetworkReply::readyRead, this, [transfer, reply] {
        if (transfer->finished || transfer->reply != reply)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (status < 200 || status > 299) {
            reply->readAll(); // an error page: read and dropped, it ends in finished()
            return;
        }
        // Room for one byte past the limit is what reveals an overflow. With maxBytes 100 and 90
        // bytes held, room is 11: ten more bytes make 100, which is accepted, and an eleventh
        // makes 101, which is over.
        const qint64 room = transfer->maxBytes + 1 - transfer->body.bytes.size();
        transfer->body.bytes += reply->read(std::max<qint64>(room, 0));
        if (transfer->body.bytes.size() > transfer->maxBytes) {
            if (transfer->headOnly) {
                // A page head that does not end within the limit is read as far as the limit.
                transfer->body.bytes.truncate(transfer->maxBytes);
                transfer->finish(std::move(transfer->body));
            } else {
                transfer->finish(std::nullopt);
            }
            return;
        }
        // Stops the download as soon as the head is complete; the rest of the page is not needed.
        if (transfer->headOnly && HtmlHeadReader::headComplete(transfer->body.bytes))
            transfer->finish(std::move(transfer->body));
    });

    connect(reply, &QNetworkReply::finished, this, [transfer, reply] {
        if (transfer->finished || transfer->reply != reply)
            return;
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (reply->error() != QNetworkReply::NoError || status < 200 || status > 299) {
            transfer->finish(std::nullopt);
            return;
        }
        // Takes what is still buffered when the reply ends, under the same one-byte-over test as
        // in readyRead.
        const qint64 room = transfer->maxBytes + 1 - transfer->body.bytes.size();
        transfer->body.bytes += reply->read(std::max<qint64>(room, 0));
        if (transfer->body.bytes.size() > transfer->maxBytes) {
            if (!transfer->headOnly) {
                transfer->finish(std::nullopt);
                return;
            }
            transfer->body.bytes.truncate(transfer->maxBytes);
        }
        // A page that ended before its head was complete is also delivered, with whatever bytes it
        // had.
        transfer->finish(std::move(transfer->body));
    });
}
