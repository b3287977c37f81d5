#pragma once

#include "platform/linkmetadata.h"

#include <QNetworkRequest>
#include <QObject>

class Clock;
class QNetworkAccessManager;

// Fetches page heads and pictures over HTTP(S) with QNetworkAccessManager, under a guard:
// - every address fetched (the page, each redirect hop, the icon, the picture) goes through the gate on a
//   worker thread, and the connection goes to the address the gate approved: the request names that IP,
//   with the original name in the Host header and as the TLS peer name, so nothing is resolved twice;
// - redirects are followed by hand, at most maxRedirects of them;
// - a page is read up to the end of its head and never past maxPageBytes; data past its byte limit is
//   dropped and the transfer stopped;
// - each request gives up after its time limit, measured on the injected clock.
// No proxy, no cookies, no HTTP/2 (whose authority would name the IP).
class NetworkLinkMetadata final : public QObject, public LinkMetadata
{
    Q_OBJECT
public:
    struct Limits
    {
        int maxRedirects = 5;
        qint64 maxPageBytes = 2 * 1024 * 1024;
        qint64 timeoutMs = 8000;
    };

    NetworkLinkMetadata(AddressGate gate, Clock *clock, Limits limits, QObject *parent = nullptr);
    NetworkLinkMetadata(AddressGate gate, Clock *clock, QObject *parent = nullptr);
    ~NetworkLinkMetadata() override;

    void fetchPage(const QUrl &url, std::function<void(std::optional<Page>)> done) override;
    void loadData(const QUrl &url, qint64 maxBytes,
                  std::function<void(std::optional<QByteArray>)> done) override;

    // The request for url sent to address: the IP in the URL, the name in Host and as the TLS peer name,
    // redirects left to the caller, the fragment dropped.
    static QNetworkRequest pinnedRequest(const QUrl &url, const QHostAddress &address);

private:
    struct Transfer;
    struct Body
    {
        QByteArray bytes;
        QUrl url; // the address that answered, after redirects
        QByteArray contentType;
    };

    void get(const QUrl &url, qint64 maxBytes, bool headOnly, std::function<void(std::optional<Body>)> done);
    void startHop(const std::shared_ptr<Transfer> &transfer, const QUrl &url);
    void sendRequest(const std::shared_ptr<Transfer> &transfer, const QUrl &url, const QHostAddress &address);

    AddressGate m_gate;
    Clock *m_clock;
    Limits m_limits;
    QNetworkAccessManager *m_network;
};
