/*
 * Tests link previews from single address checks up to whole fetches. The table-driven tests call
 * LinkGuard, the request builder and the head parser directly, and one test feeds LinkPreviewer
 * from a fake metadata source. The fetch tests build a Harness, where LinkPreviewer drives
 * NetworkLinkMetadata through a gate that asks LinkGuard about a URL and maps one approved address
 * to a local HTTP server. The server answers from its route table and logs path, Host header and
 * bytes queued, so a test can prove what was not fetched as well as what was. Routes have to be in
 * place before a preview starts.
 */
#include "clips/imagecodec.h"
#include "clips/linkguard.h"
#include "clips/linkpreviewer.h"
#include "platform/fake/fakeclock.h"
#include "platform/fake/fakehostresolver.h"
#include "platform/fake/fakelinkmetadata.h"
#include "platform/linux/htmlheadreader.h"
#include "platform/linux/networklinkmetadata.h"

#include "snipvaletest.h"

#include <QBuffer>
#include <QImageWriter>
#include <QMutex>
#include <QTcpServer>
#include <QTcpSocket>

// Qt Test runs the private slots in declaration order. A slot named like a test plus _data fills
// that test's table first, and the test then runs once per row, so the two names must stay in
// step.
class TestLinkPreview : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void urlFromText_data();
    void urlFromText();
    void previewable_data();
    void previewable();
    void publicIPv4_data();
    void publicIPv4();
    void publicIPv6_data();
    void publicIPv6();
    void resolverCheck();
    void pinnedRequest();
    void headReader_data();
    void headReader();

    void previewFromMetadata();
    void fetchesTitleIconAndPicture();
    void refusedRedirectIsNotFetched_data();
    void refusedRedirectIsNotFetched();
    void refusedPicturesAreNotFetched();
    void redirectsAreCapped();
    void silentServerTimesOut();
    void hugeBodiesAreCut();
    void refusedStartAddress();
};

namespace {

// The "public" address the test's host names resolve to; the test gate sends it to loopback.
const QHostAddress testPublic(QStringLiteral("203.0.113.10"));

// QBuffer writes straight into bytes, so the array is complete once the writer has finished. The
// format is a Qt plugin name such as "png" or "jpeg"; if no plugin handles it, the result is
// empty.
QByteArray encoded(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter(&buffer, format).write(image);
    return bytes;
}

// A new QImage holds uninitialised pixels, so the fill is what makes the picture defined.
QImage filled(int w, int h, Qt::GlobalColor color)
{
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(color);
    return image;
}

// A small HTTP/1.1 server on 127.0.0.1 for the fetch tests. Each route answers once per request and closes.
class TestServer : public QObject
{
public:
    struct Route
    {
        // The defaults describe a complete 200 page that announces its length and closes after the
        // body.
        int status = 200;
        QByteArray contentType = "text/html";
        QByteArray body;
        QByteArray location;
        bool silent = false; // accept, read the request, never answer
        qint64 streamBytes = 0; // after body, stream this many filler bytes (no Content-Length)
        // Governs the header alone: when true, body.size() + streamBytes is announced; when false,
        // only the closing connection marks the end of the body.
        bool contentLength = true;
    };
    // Covers the common fields; silent, streamBytes and contentLength keep their defaults, and a
    // test that needs them sets them on the returned Route.
    static Route reply(int status, QByteArray contentType, QByteArray body, QByteArray location = {})
    {
        Route r;
        r.status = status;
        r.contentType = std::move(contentType);
        r.body = std::move(body);
        r.location = std::move(location);
        return r;
    }
    struct Request
    {
        QByteArray path;
        QByteArray host;
    };

    // Keyed by the request target exactly as sent, query included, so "/private" and
    // "/private?session=abc" are two separate routes.
    QHash<QByteArray, Route> routes;
    // In order of arrival. An entry is added before the answer is chosen, so silent and unknown
    // paths are logged too.
    QList<Request> requests;
    // Body bytes handed to the socket for each path, headers left out. This may run ahead of what
    // the client has read by whatever still sits in buffers, so tests compare it with generous
    // bounds.
    QHash<QByteArray, qint64> bytesSent;

    TestServer()
    {
        // Port 0 lets the system pick a free port, so parallel runs do not collide. The number is
        // known only after this call, which is why tests build their URLs from port() or origin().
        m_server.listen(QHostAddress::LocalHost, 0);
        connect(&m_server, &QTcpServer::newConnection, this, [this] {
            // One signal may stand for several waiting connections, so the queue is drained.
            while (QTcpSocket *socket = m_server.nextPendingConnection())
                serve(socket);
        });
    }

    quint16 port() const { return m_server.serverPort(); }
    QByteArray origin(const char *host) const
    {
        return QByteArray("http://") + host + ':' + QByteArray::number(port());
    }
    bool saw(const QByteArray &path) const
    {
        return std::any_of(requests.begin(), requests.end(),
                           [&](const Request &r) { return r.path == path; });
    }

private:
    // Reads one request from the socket and hands its path to answer(). The buffer is shared with
    // the lambda, so partial input survives between readyRead signals and is freed with the
    // connection.
    void serve(QTcpSocket *socket)
    {
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer] {
            *buffer += socket->readAll();
            // The blank line ends the request headers. Until it arrives the bytes are kept and the
            // next readyRead tries again, since TCP may split a request anywhere.
            const qsizetype end = buffer->indexOf("\r\n\r\n");
            if (end < 0)
                return;
            // The target is the second word of the first line: "GET /icon.png HTTP/1.1" gives
            // "/icon.png". Splitting at the line feed leaves a carriage return on each line, which
            // trimmed() removes from the host below.
            const QList<QByteArray> lines = buffer->left(end).split('\n');
            const QByteArray path = lines.value(0).split(' ').value(1);
            Request request{path, {}};
            for (const QByteArray &line : lines) {
                // Header names ignore case. Five characters are skipped for "host:", and the port
                // stays in the value, as in "site.example.com:40123".
                if (line.toLower().startsWith("host:"))
                    request.host = line.mid(5).trimmed();
            }
            requests.append(request);
            buffer->clear();
            answer(socket, path);
        });
    }

    // Writes the response for one path. Unlisted paths get a 404, so a stray fetch still receives
    // an answer instead of hanging the test.
    void answer(QTcpSocket *socket, const QByteArray &path)
    {
        const Route route = routes.value(path, reply(404, "text/plain", "not found"));
        // The socket stays open, so the client sees neither data nor a close and only its own
        // timeout can end the wait.
        if (route.silent)
            return;
        QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) +
            " X\r\nConnection: close\r\nContent-Type: " + route.contentType + "\r\n";
        if (!route.location.isEmpty())
            head += "Location: " + route.location + "\r\n";
        if (route.contentLength)
            head += "Content-Length: " + QByteArray::number(route.body.size() + route.streamBytes) + "\r\n";
        head += "\r\n";
        socket->write(head + route.body);
        // Assigned, not added: a second request for the same path starts the count again, and the
        // pump below adds to it.
        bytesSent[path] = route.body.size();
        if (route.streamBytes == 0) {
            // Pending data is still sent before the socket closes, so the body is not cut short
            // here.
            socket->disconnectFromHost();
            return;
        }
        // The pump is copied into the signal connection, so the remaining count must be shared
        // between that copy and the first direct call.
        auto left = std::make_shared<qint64>(route.streamBytes);
        auto pump = [this, socket, left, path] {
            // Filler is queued only while less than 256 KiB is waiting, in 64 KiB pieces, so the
            // queue stays under 320 KiB. Without that bound all 64 MiB would be queued at once and
            // bytesSent would no longer show where the client stopped reading.
            while (*left > 0 && socket->bytesToWrite() < 256 * 1024 &&
                   socket->state() == QAbstractSocket::ConnectedState) {
                const qint64 n = std::min<qint64>(*left, 64 * 1024);
                socket->write(QByteArray(n, 'x'));
                *left -= n;
                bytesSent[path] += n;
            }
            if (*left == 0)
                socket->disconnectFromHost();
        };
        // Each time the socket drains a little, the pump refills it. The direct call afterwards is
        // needed to start the stream when the route has no body of its own.
        connect(socket, &QTcpSocket::bytesWritten, socket, pump);
        pump();
    }

    QTcpServer m_server;
};

// Wires the real preview classes to the fake resolver, fake clock and local server. The gate
// captures this, so a Harness must stay where it was built for as long as metadata exists.
struct Harness
{
    FakeHostResolver resolver;
    FakeClock clock;
    TestServer server;
    // Guards gated and strays while the gate appends to them, which keeps both lists intact should
    // the gate be called from another thread.
    QMutex mutex;
    // Holds every URL put to the gate, refused ones included, so its size counts attempted fetches
    // and not just successful ones.
    QList<QUrl> gated;
    QList<QUrl> strays; // approved addresses the test would not contact
    NetworkLinkMetadata *metadata = nullptr;
    LinkPreviewer *previewer = nullptr;

    explicit Harness(NetworkLinkMetadata::Limits limits = {})
    {
        // Two names with only the public address, one with only a private address, and one with
        // both. Names not set here, such as unknown.example.com, are refused.
        resolver.set(QStringLiteral("site.example.com"), {testPublic});
        resolver.set(QStringLiteral("cdn.example.com"), {testPublic});
        resolver.set(QStringLiteral("internal.example.com"), {QHostAddress(QStringLiteral("10.0.0.7"))});
        resolver.set(QStringLiteral("mixed.example.com"),
                     {testPublic, QHostAddress(QStringLiteral("192.168.1.1"))});
        // The real guard decides; only its approval of the test's public address is sent to loopback, and
        // anything else it approves is refused and noted, so no test ever reaches beyond this machine.
        auto gate = [this](const QUrl &url) -> std::optional<QHostAddress> {
            // The lookup is done before the lock is taken, so the mutex covers only the lists and
            // the decision on the result.
            const auto address = LinkGuard::checkedAddress(url, &resolver);
            QMutexLocker lock(&mutex);
            gated.append(url);
            if (!address)
                return std::nullopt;
            if (*address == testPublic)
                return QHostAddress(QHostAddress::LocalHost);
            strays.append(url);
            return std::nullopt;
        };
        metadata = new NetworkLinkMetadata(gate, &clock, limits);
        previewer = new LinkPreviewer(metadata);
    }
    // The previewer goes first because it uses metadata. Both go before the members, since
    // metadata holds the clock and a gate that reaches the resolver, mutex and lists.
    ~Harness()
    {
        delete previewer;
        delete metadata;
    }

    QUrl url(const char *host, const char *path) const
    {
        return QUrl(QString::fromLatin1(server.origin(host) + path));
    }

    // Runs one preview to its single report.
    std::optional<LinkPreview> run(const QUrl &url)
    {
        // Waiting spins the event loop, which the server in this thread needs in order to answer.
        // The 20 seconds are real time; the fake clock stands still here, so the fetch timeout
        // does not fire during a run.
        bool reported = false;
        int reports = 0;
        std::optional<LinkPreview> result;
        previewer->preview(url, [&](std::optional<LinkPreview> preview) {
            result = std::move(preview);
            reported = true;
            ++reports;
        });
        if (!QTest::qWaitFor([&] { return reported; }, 20000))
            qWarning("preview never reported");
        QTest::qWait(20); // a second report would show up here
        if (reports > 1)
            qWarning("preview reported more than once");
        return result;
    }
};

} // namespace

void TestLinkPreview::urlFromText_data()
{
    // An empty expected url stands for text that yields no URL at all, because the test turns a
    // missing result into an empty string.
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("url");
    QTest::newRow("bare") << QStringLiteral("  example.com/a \n") << QStringLiteral("https://example.com/a");
    QTest::newRow("http kept") << QStringLiteral("http://example.com")
                               << QStringLiteral("http://example.com");
    // Begins with the letters http but is no address: no scheme is put in front, and nothing previews.
    QTest::newRow("httpbin word") << QStringLiteral("httpish") << QStringLiteral("httpish");
    QTest::newRow("unparsable") << QStringLiteral("exa mple.com") << QString();
}

void TestLinkPreview::urlFromText()
{
    QFETCH(QString, text);
    QFETCH(QString, url);
    const auto parsed = LinkGuard::urlFromText(text);
    QCOMPARE(parsed ? parsed->toString() : QString(), url);
    // No resolver is supplied, so the refusal cannot depend on a lookup: "httpish" parses as a
    // relative URL with neither scheme nor host.
    if (parsed && url == QLatin1String("httpish"))
        QVERIFY(!LinkGuard::checkedAddress(*parsed, nullptr));
}

void TestLinkPreview::previewable_data()
{
    QTest::addColumn<QString>("url");
    QTest::addColumn<bool>("allowed");
    QTest::newRow("plain") << QStringLiteral("https://www.example.com/page?q=1#top") << true;
    QTest::newRow("single label") << QStringLiteral("http://intranet/") << false;
    // Refused for being an IPv6 literal, although the address itself lies in global space.
    QTest::newRow("ipv6 literal") << QStringLiteral("http://[2606:4700::1]/") << false;
    QTest::newRow("user") << QStringLiteral("https://bob@example.com/") << false;
    QTest::newRow("password") << QStringLiteral("https://:pw@example.com/") << false;
    QTest::newRow(".local caps") << QStringLiteral("http://printer.LOCAL/") << false;
    // A trailing dot names the same host in DNS, so the suffix, single-label and loopback rules
    // have to hold with it too.
    QTest::newRow(".local root dot") << QStringLiteral("http://printer.local./") << false;
    QTest::newRow("single label root dot") << QStringLiteral("http://intranet./") << false;
    QTest::newRow("loopback root dot") << QStringLiteral("http://127.0.0.1./") << false;
    QTest::newRow(".localhost") << QStringLiteral("http://app.localhost/") << false;
    QTest::newRow(".corp") << QStringLiteral("http://wiki.corp/") << false;
    QTest::newRow("private quad") << QStringLiteral("http://192.168.0.1/") << false;
    QTest::newRow("public quad") << QStringLiteral("http://93.184.216.34/") << true;
    QTest::newRow("127.1") << QStringLiteral("http://127.1/") << false;
    QTest::newRow("0x7f.1") << QStringLiteral("http://0x7f.1/") << false;
    QTest::newRow("0177.0.0.1") << QStringLiteral("http://0177.0.0.1/") << false;
    QTest::newRow("10.1 short") << QStringLiteral("http://10.1/") << false;
    // Sensitive query keys match in any letter case but only as whole keys: TOKEN is refused while
    // tokens passes. Values and path segments are not searched, so q=token%3Dabc and /token/page
    // pass.
    QTest::newRow("token caps") << QStringLiteral("https://example.com/?TOKEN=abc") << false;
    QTest::newRow("api_key mixed") << QStringLiteral("https://example.com/?Api_Key=abc") << false;
    QTest::newRow("x-amz-signature") << QStringLiteral("https://s3.example.com/f?X-Amz-Signature=1") << false;
    QTest::newRow("value holds token") << QStringLiteral("https://example.com/?q=token%3Dabc") << true;
    QTest::newRow("keyword not exact") << QStringLiteral("https://example.com/?tokens=1") << true;
    // Fragments written as key=value are checked like the query, while a plain one such as #top is
    // allowed.
    QTest::newRow("fragment token") << QStringLiteral("https://example.com/cb#access_TOKEN=x") << false;
    QTest::newRow("path token") << QStringLiteral("https://example.com/token/page") << true;
}

// Judges the URL text alone; no resolver is involved, so host names pass here whatever they would
// resolve to.
void TestLinkPreview::previewable()
{
    QFETCH(QString, url);
    QFETCH(bool, allowed);
    QCOMPARE(LinkGuard::isPreviewableURL(QUrl(url)), allowed);
}

void TestLinkPreview::publicIPv4_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("isPublic");
    // Each range: one before, first, last, one after.
    const struct
    {
        const char *before, *first, *last, *after;
    } ranges[] = {
        {nullptr, "0.0.0.0", "0.255.255.255", "1.0.0.0"},
        {"9.255.255.255", "10.0.0.0", "10.255.255.255", "11.0.0.0"},
        {"100.63.255.255", "100.64.0.0", "100.127.255.255", "100.128.0.0"},
        {"126.255.255.255", "127.0.0.0", "127.255.255.255", "128.0.0.0"},
        {"169.253.255.255", "169.254.0.0", "169.254.255.255", "169.255.0.0"},
        {"172.15.255.255", "172.16.0.0", "172.31.255.255", "172.32.0.0"},
        {"191.255.255.255", "192.0.0.0", "192.0.0.255", "192.0.1.0"},
        {"192.167.255.255", "192.168.0.0", "192.168.255.255", "192.169.0.0"},
        {"198.17.255.255", "198.18.0.0", "198.19.255.255", "198.20.0.0"},
        {"223.255.255.255", "224.0.0.0", "255.255.255.255", nullptr},
    };
    for (const auto &r : ranges) {
        if (r.before)
            QTest::newRow(r.before) << QString::fromLatin1(r.before) << true;
        QTest::newRow(r.first) << QString::fromLatin1(r.first) << false;
        QTest::newRow(r.last) << QString::fromLatin1(r.last) << false;
        if (r.after)
            QTest::newRow(r.after) << QString::fromLatin1(r.after) << true;
    }
}

void TestLinkPreview::publicIPv4()
{
    QFETCH(QString, address);
    QFETCH(bool, isPublic);
    QCOMPARE(LinkGuard::isPublicIPv4(QHostAddress(address).toIPv4Address()), isPublic);
}

void TestLinkPreview::publicIPv6_data()
{
    QTest::addColumn<QString>("address");
    QTest::addColumn<bool>("isPublic");
    QTest::newRow("global") << QStringLiteral("2606:4700::1111") << true;
    QTest::newRow("unspecified") << QStringLiteral("::") << false;
    QTest::newRow("loopback") << QStringLiteral("::1") << false;
    QTest::newRow("mapped private") << QStringLiteral("::ffff:10.0.0.1") << false;
    QTest::newRow("mapped public") << QStringLiteral("::ffff:8.8.8.8") << true;
    QTest::newRow("compatible loopback") << QStringLiteral("::127.0.0.1") << false;
    QTest::newRow("compatible public") << QStringLiteral("::8.8.8.8") << true;
    QTest::newRow("nat64 private") << QStringLiteral("64:ff9b::192.168.1.1") << false;
    QTest::newRow("nat64 public") << QStringLiteral("64:ff9b::8.8.8.8") << true;
    // The first byte is 0 here as well, since the first group is 0001, but no IPv4 address is
    // embedded. It guards against refusing everything that starts with a zero byte.
    QTest::newRow("other first byte 0") << QStringLiteral("1::1") << true;
    QTest::newRow("fc00") << QStringLiteral("fc00::1") << false;
    QTest::newRow("fdff") << QStringLiteral("fdff:ffff::1") << false;
    // The link-local block fe80::/10 runs up to febf, so both ends are refused and fec0, the next
    // value, counts as public.
    QTest::newRow("fe80") << QStringLiteral("fe80::1") << false;
    QTest::newRow("febf") << QStringLiteral("febf::1") << false;
    QTest::newRow("fec0 site-local") << QStringLiteral("fec0::1") << true;
    QTest::newRow("multicast") << QStringLiteral("ff02::1") << false;
}

void TestLinkPreview::publicIPv6()
{
    QFETCH(QString, address);
    QFETCH(bool, isPublic);
    const QHostAddress a(address);
    // Without this, a mistyped row would give a null address, and the rows expecting false could
    // pass for the wrong reason.
    QVERIFY(!a.isNull());
    QCOMPARE(LinkGuard::isPublicAddress(a), isPublic);
    // An IPv6 address has 16 bytes; an array of 15 must be refused rather than read past its end.
    QVERIFY(!LinkGuard::isPublicIPv6(QByteArray(15, '\1')));
}

// A name passes only if it has at least one answer and all of its answers are public. One private
// or null address spoils a good one beside it, and both an empty answer and an unknown name count
// as refusal.
void TestLinkPreview::resolverCheck()
{
    FakeHostResolver resolver;
    resolver.set(QStringLiteral("ok.example.com"),
                 {QHostAddress(QStringLiteral("8.8.8.8")), QHostAddress(QStringLiteral("2606:4700::1"))});
    resolver.set(QStringLiteral("mixed.example.com"),
                 {QHostAddress(QStringLiteral("8.8.8.8")), QHostAddress(QStringLiteral("10.0.0.1"))});
    resolver.set(QStringLiteral("mapped.example.com"), {QHostAddress(QStringLiteral("::ffff:127.0.0.1"))});
    resolver.set(QStringLiteral("sitelocal.example.com"), {QHostAddress(QStringLiteral("fec0::5"))});
    resolver.set(QStringLiteral("empty.example.com"), {});
    resolver.set(QStringLiteral("odd.example.com"),
                 {QHostAddress(QStringLiteral("8.8.8.8")), QHostAddress()});
    QVERIFY(LinkGuard::resolvesToPublicAddress(QStringLiteral("ok.example.com"), &resolver));
    QVERIFY(!LinkGuard::resolvesToPublicAddress(QStringLiteral("mixed.example.com"), &resolver));
    QVERIFY(!LinkGuard::resolvesToPublicAddress(QStringLiteral("mapped.example.com"), &resolver));
    QVERIFY(LinkGuard::resolvesToPublicAddress(QStringLiteral("sitelocal.example.com"), &resolver));
    QVERIFY(!LinkGuard::resolvesToPublicAddress(QStringLiteral("empty.example.com"), &resolver));
    QVERIFY(!LinkGuard::resolvesToPublicAddress(QStringLiteral("odd.example.com"), &resolver));
    QVERIFY(!LinkGuard::resolvesToPublicAddress(QStringLiteral("unknown.example.com"), &resolver));

    // With two public answers the first one is returned, and that is the address the connection is
    // then made to.
    QCOMPARE(LinkGuard::checkedAddress(QUrl(QStringLiteral("https://ok.example.com/")), &resolver),
             std::optional<QHostAddress>(QHostAddress(QStringLiteral("8.8.8.8"))));
    // The name resolves well in both URLs, so the refusals come from the scheme and from the
    // session key.
    QVERIFY(!LinkGuard::checkedAddress(QUrl(QStringLiteral("ftp://ok.example.com/")), &resolver));
    QVERIFY(!LinkGuard::checkedAddress(QUrl(QStringLiteral("https://ok.example.com/?session=1")), &resolver));
}

// The request goes to the checked address itself, so no second lookup can lead elsewhere. The
// original name then has to travel in the Host header and in the name the TLS certificate is
// verified against.
void TestLinkPreview::pinnedRequest()
{
    const QUrl url(QStringLiteral("https://Site.Example.com:8443/a/b?x=1#frag"));
    const QNetworkRequest v4 = NetworkLinkMetadata::pinnedRequest(
        url, QHostAddress(QStringLiteral("93.184.216.34")));
    // The port, path and query survive, and the fragment is dropped. QUrl lowercases the host,
    // hence site.example.com in the header, with the port because the URL names one.
    QCOMPARE(v4.url(), QUrl(QStringLiteral("https://93.184.216.34:8443/a/b?x=1")));
    QCOMPARE(v4.rawHeader("Host"), QByteArray("site.example.com:8443"));
    QCOMPARE(v4.peerVerifyName(), QStringLiteral("site.example.com"));
    // The fallback given is true, so the comparison fails unless the attribute has really been set
    // to false.
    QCOMPARE(v4.attribute(QNetworkRequest::Http2AllowedAttribute, true).toBool(), false);
    // Redirects must come back to the caller, because each new address has to pass the gate before
    // it is contacted.
    QCOMPARE(v4.attribute(QNetworkRequest::RedirectPolicyAttribute).toInt(),
             int(QNetworkRequest::ManualRedirectPolicy));

    const QNetworkRequest v6 = NetworkLinkMetadata::pinnedRequest(
        QUrl(QStringLiteral("http://site.example.com/")), QHostAddress(QStringLiteral("2606:4700::1")));
    // An IPv6 address needs brackets in a URL. This URL names no port, so the Host header has none
    // either.
    QCOMPARE(v6.url(), QUrl(QStringLiteral("http://[2606:4700::1]/")));
    QCOMPARE(v6.rawHeader("Host"), QByteArray("site.example.com"));
}

void TestLinkPreview::headReader_data()
{
    QTest::addColumn<QByteArray>("html");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("icon");
    QTest::addColumn<QString>("image");
    // The og:title wins over the title element. Relative links resolve against /dir/page.html:
    // "/fav.ico" starts at the root, while "pic.jpg" lands in /dir/. Entities are decoded, and
    // "shortcut icon" counts as an icon.
    QTest::newRow("open graph first")
        << QByteArray("<html><head><title>Plain</title><meta property=\"og:title\" content=\"Rich &amp; Co\">"
                      "<link rel=\"shortcut icon\" href=\"/fav.ico\"><meta property='og:image' "
                      "content='pic.jpg'></head>")
        << QStringLiteral("Rich & Co") << QStringLiteral("https://example.com/fav.ico")
        << QStringLiteral("https://example.com/dir/pic.jpg");
    // Upper-case tags, unquoted attributes, numeric entities and surrounding white space all have
    // to be handled. The address starting with // takes its scheme from the page, here https.
    QTest::newRow("title fallback, touch icon")
        << QByteArray("<HEAD><TITLE>\n  Caf&#233; &#x2014; menu </TITLE><link rel=apple-touch-icon "
                      "href=//cdn.example.net/t.png>")
        << QStringLiteral("Caf\u00e9 \u2014 menu") << QStringLiteral("https://cdn.example.net/t.png")
        << QString();
    QTest::newRow("script and comment ignored")
        << QByteArray("<head><script>var s='<title>fake</title>';</script><!-- <title>no</title> "
                      "--><title>Real</title></head>")
        << QStringLiteral("Real") << QString() << QString();
    QTest::newRow("body ends the head")
        << QByteArray("<title>Head</title><body><meta property=\"og:image\" content=\"/late.jpg\">")
        << QStringLiteral("Head") << QString() << QString();
    // Input stops at a byte cap in real fetches, so an unclosed title still counts as far as it
    // got, while the next row's tag without its closing bracket is dropped.
    QTest::newRow("cut off") << QByteArray("<head><title>Cut") << QStringLiteral("Cut") << QString()
                             << QString();
    QTest::newRow("cut inside tag") << QByteArray(
                                           "<head><title>T</title><meta property=\"og:image\" content=\"/x")
                                    << QStringLiteral("T") << QString() << QString();
    QTest::newRow("non-web icon") << QByteArray(
                                         "<link rel=icon href=\"javascript:alert(1)\"><title>J</title>")
                                  << QStringLiteral("J") << QString() << QString();
    // The bytes are not valid UTF-8 and read properly only through the declared charset. The
    // literal is split before the final e because it would otherwise be taken as another digit of
    // the hex escape.
    QTest::newRow("latin-1") << QByteArray("<meta charset=\"iso-8859-1\"><title>Gr\xfc\xdf"
                                           "e</title>")
                             << QStringLiteral("Gr\u00fc\u00dfe") << QString() << QString();
    QTest::newRow("nothing") << QByteArray("not html at all") << QString() << QString() << QString();
}

void TestLinkPreview::headReader()
{
    QFETCH(QByteArray, html);
    QFETCH(QString, title);
    QFETCH(QString, icon);
    QFETCH(QString, image);
    const auto page = HtmlHeadReader::read(html, QUrl(QStringLiteral("https://example.com/dir/page.html")));
    QCOMPARE(page.title.value_or(QString()), title);
    // A missing icon or picture becomes an empty string, matching the empty columns of the table.
    QCOMPARE(page.iconUrl ? page.iconUrl->toString() : QString(), icon);
    QCOMPARE(page.imageUrl ? page.imageUrl->toString() : QString(), image);
}

void TestLinkPreview::previewFromMetadata()
{
    FakeLinkMetadata metadata;
    LinkPreviewer previewer(&metadata);
    const QUrl page(QStringLiteral("https://news.example.com/a"));
    const QUrl icon(QStringLiteral("https://news.example.com/i.png"));
    const QUrl hero(QStringLiteral("https://news.example.com/h.jpg"));
    auto run = [&](const QUrl &url) {
        // The outer optional tells whether the callback has run, the inner one whether there was a
        // preview; a single optional could not tell "not yet" from "none".
        std::optional<std::optional<LinkPreview>> result;
        previewer.preview(url, [&](std::optional<LinkPreview> p) { result = p; });
        if (!QTest::qWaitFor([&] { return result.has_value(); }, 5000))
            return std::optional<LinkPreview>{};
        return *result;
    };

    // Only a title.
    metadata.pages[page] = {QStringLiteral("Headline"), std::nullopt, std::nullopt};
    QCOMPARE(run(page),
             std::optional<LinkPreview>(LinkPreview{QStringLiteral("Headline"), std::nullopt, std::nullopt}));

    // The picture fails to load, or is no picture: title and icon stay.
    metadata.pages[page] = {QStringLiteral("Headline"), icon, hero};
    metadata.data[icon] = encoded(filled(32, 32, Qt::green), "png");
    const auto noHero = run(page);
    // No data has been set for the picture's address at this point, so its load fails without
    // taking the title or icon with it.
    QVERIFY(noHero && noHero->title && noHero->icon && !noHero->hero);
    // An icon of 32 pixels keeps its size; small ones are not enlarged.
    QCOMPARE(ImageCodec::imagePixelSize(*noHero->icon), std::optional<QSize>(QSize(32, 32)));
    metadata.data[hero] = "<html>not a picture</html>";
    QVERIFY(!run(page)->hero);

    // Nothing at all is still a preview; a page that fails is none.
    metadata.pages[page] = {};
    // An empty preview is a value, distinct from the nullopt of a page that could not be loaded.
    QCOMPARE(run(page), std::optional<LinkPreview>(LinkPreview{}));
    QVERIFY(!run(QUrl(QStringLiteral("https://news.example.com/missing"))));
    // Not web addresses: never handed to the metadata layer.
    metadata.requested.clear();
    QVERIFY(!run(QUrl(QStringLiteral("file:///etc/passwd"))));
    QVERIFY(!run(QUrl(QStringLiteral("httpish"))));
    // The list was cleared first because the earlier runs had filled it.
    QVERIFY(metadata.requested.isEmpty());
}

void TestLinkPreview::fetchesTitleIconAndPicture()
{
    Harness h;
    // The picture sits on a second host name, so the test can see that each fetch carries the name
    // of its own URL and not that of the page.
    h.server.routes["/"] = TestServer::reply(
        200, "text/html; charset=utf-8",
        "<html><head><title>Fallback</title><meta property=\"og:title\" content=\"Snipvale &amp; Friends\">"
        "<link rel=\"icon\" href=\"/icon.png\"><meta property=\"og:image\" content=\"" +
            h.server.origin("cdn.example.com") + "/hero.jpg\"></head><body>hello</body></html>");
    h.server.routes["/icon.png"] = TestServer::reply(200, "image/png",
                                                     encoded(filled(200, 200, Qt::red), "png"));
    h.server.routes["/hero.jpg"] = TestServer::reply(200, "image/jpeg",
                                                     encoded(filled(1600, 1000, Qt::blue), "jpeg"));

    const auto preview = h.run(h.url("site.example.com", "/"));
    QVERIFY(preview);
    QCOMPARE(preview->title, std::optional<QString>(QStringLiteral("Snipvale & Friends")));
    QVERIFY(preview->icon && preview->icon->startsWith("\x89PNG"));
    // The 200 pixel square comes out at 96, so large icons are scaled down.
    QCOMPARE(ImageCodec::imagePixelSize(*preview->icon), std::optional<QSize>(QSize(96, 96)));
    QVERIFY(preview->hero && preview->hero->startsWith("\xff\xd8"));
    // The width is brought to 720 and the proportions are kept: 1600 by 1000 times 0.45 is 720 by
    // 450.
    QCOMPARE(ImageCodec::imagePixelSize(*preview->hero), std::optional<QSize>(QSize(720, 450)));

    // Each of the three fetches went through the gate and reached the checked address with its own name.
    QCOMPARE(h.gated.size(), 3);
    QVERIFY(h.strays.isEmpty());
    QCOMPARE(h.server.requests.size(), 3);
    for (const auto &request : h.server.requests) {
        const QByteArray expectedHost = request.path == "/hero.jpg" ? "cdn.example.com" : "site.example.com";
        QCOMPARE(request.host, expectedHost + ':' + QByteArray::number(h.server.port()));
    }
}

void TestLinkPreview::refusedRedirectIsNotFetched_data()
{
    // The %1 stands for the server's port, which is known only once a Harness exists.
    QTest::addColumn<QByteArray>("location");
    QTest::newRow("private name") << QByteArray("http://internal.example.com:%1/private");
    QTest::newRow("loopback literal") << QByteArray("http://127.0.0.1:%1/private");
    QTest::newRow("short loopback") << QByteArray("http://127.1:%1/private");
    // One of this name's answers is the public test address, which the gate would send to loopback
    // if a single good answer were enough.
    QTest::newRow("one private answer") << QByteArray("http://mixed.example.com:%1/private");
    // The host is acceptable here, so the session key in the query is the only ground for refusal.
    QTest::newRow("sensitive query") << QByteArray("http://site.example.com:%1/private?session=abc");
    QTest::newRow("other scheme") << QByteArray("ftp://site.example.com:%1/private");
}

void TestLinkPreview::refusedRedirectIsNotFetched()
{
    QFETCH(QByteArray, location);
    Harness h;
    h.server.routes["/"] = TestServer::reply(302, "text/html", "moved",
                                             location.replace("%1", QByteArray::number(h.server.port())));
    h.server.routes["/private"] = TestServer::reply(200, "text/html", "<title>Private</title>");
    // The server looks up the full target, so the variant with a query needs its own entry. Both
    // would answer with a proper page, so a redirect that was followed would show up as a preview.
    h.server.routes["/private?session=abc"] = h.server.routes["/private"];
    QVERIFY(!h.run(h.url("site.example.com", "/")));
    QVERIFY(!h.server.saw("/private"));
    QVERIFY(!h.server.saw("/private?session=abc"));
    QVERIFY(h.strays.isEmpty());
}

// Refused pictures do not cost the page its preview: the title stays, and icon and hero are simply
// absent.
void TestLinkPreview::refusedPicturesAreNotFetched()
{
    Harness h;
    const QByteArray port = QByteArray::number(h.server.port());
    h.server.routes["/"] = TestServer::reply(
        200, "text/html",
        "<head><title>Only a title</title><link rel=icon href=\"http://internal.example.com:" + port +
            "/icon.png\"><meta property=\"og:image\" content=\"http://127.0.0.1:" + port +
            "/hero.jpg\"></head>");
    h.server.routes["/icon.png"] = TestServer::reply(200, "image/png",
                                                     encoded(filled(50, 50, Qt::red), "png"));
    h.server.routes["/hero.jpg"] = TestServer::reply(200, "image/jpeg",
                                                     encoded(filled(50, 50, Qt::red), "jpeg"));
    const auto preview = h.run(h.url("site.example.com", "/"));
    QVERIFY(preview);
    QCOMPARE(*preview, (LinkPreview{QStringLiteral("Only a title"), std::nullopt, std::nullopt}));
    // Only the page itself was requested. Both pictures have working routes, so a fetch let
    // through to the server would have been counted.
    QCOMPARE(h.server.requests.size(), 1);
    QVERIFY(h.strays.isEmpty());
}

void TestLinkPreview::redirectsAreCapped()
{
    Harness h;
    // Each hop points to the one below, so /hop5 needs five redirects to reach /hop0 and /hop6
    // needs six. The relative locations must resolve against the named URL; against the loopback
    // address the guard would refuse them.
    for (int i = 1; i <= 6; ++i)
        h.server.routes["/hop" + QByteArray::number(i)] = TestServer::reply(
            301, "text/html", {}, "/hop" + QByteArray::number(i - 1));
    h.server.routes["/hop0"] = TestServer::reply(200, "text/html", "<title>Arrived</title>");
    const auto five = h.run(h.url("site.example.com", "/hop5"));
    QVERIFY(five);
    QCOMPARE(five->title, std::optional<QString>(QStringLiteral("Arrived")));
    // The first run reached /hop0, so the log must be emptied before its absence can mean
    // anything.
    h.server.requests.clear();
    QVERIFY(!h.run(h.url("site.example.com", "/hop6")));
    QVERIFY(!h.server.saw("/hop0"));
}

void TestLinkPreview::silentServerTimesOut()
{
    Harness h;
    h.server.routes["/silent"].silent = true;
    bool reported = false;
    // Starts as a present but empty preview, so the final check passes only if the callback has
    // replaced it with nullopt.
    std::optional<LinkPreview> result{LinkPreview{}};
    h.previewer->preview(h.url("site.example.com", "/silent"), [&](std::optional<LinkPreview> p) {
        result = p;
        reported = true;
    });
    // The clock is moved only once the request has arrived, so the time passes while an answer is
    // awaited.
    QTRY_VERIFY(h.server.saw("/silent"));
    // The limit is 8000 on the fake clock: 7999 must not end the fetch, and one more must. The
    // short real wait lets an early report come through.
    h.clock.advance(7999);
    QTest::qWait(20);
    QVERIFY(!reported);
    h.clock.advance(1);
    QTRY_VERIFY(reported);
    QVERIFY(!result);
}

// Checks both ways of limiting a transfer: refusing it on the announced length, and stopping it
// after counting the bytes received.
void TestLinkPreview::hugeBodiesAreCut()
{
    Harness h;
    const qint64 pageCap = 2 * 1024 * 1024;
    // A head that never ends: read as far as the cap, parsed, and the transfer stopped.
    TestServer::Route page = TestServer::reply(
        200, "text/html",
        "<html><head><title>Endless</title><meta property=\"og:image\" content=\"/big.jpg\">");
    page.streamBytes = 64 * 1024 * 1024;
    // With no length announced, the page cannot be judged by its header and has to be stopped
    // while it streams.
    page.contentLength = false;
    h.server.routes["/"] = page;
    // The stream starts with a valid small JPEG, so a missing hero is due to the size and not to
    // undecodable data.
    TestServer::Route big = TestServer::reply(200, "image/jpeg", encoded(filled(10, 10, Qt::red), "jpeg"));
    big.streamBytes = 64 * 1024 * 1024;
    h.server.routes["/big.jpg"] = big; // announced as 64 MB: refused on its header
    TestServer::Route unannounced = big;
    unannounced.contentLength = false;
    h.server.routes["/quiet.jpg"] = unannounced;
    h.previewer->setPictureByteLimit(1024 * 1024);

    const auto preview = h.run(h.url("site.example.com", "/"));
    QVERIFY(preview);
    QCOMPARE(preview->title, std::optional<QString>(QStringLiteral("Endless")));
    QVERIFY(!preview->hero);
    QTest::qWait(50);
    // Data already in socket buffers counts as sent, hence 8 MiB of slack over the 2 MiB cap. The
    // resulting 10 MiB is still far below the 64 MiB on offer, and the wait before it lets a
    // transfer that had not stopped show itself.
    QVERIFY2(h.server.bytesSent["/"] < pageCap + 8 * 1024 * 1024,
             QByteArray::number(h.server.bytesSent["/"]).constData());
    QVERIFY(h.server.bytesSent["/big.jpg"] < 16 * 1024 * 1024);

    // A picture without a length is cut off at the limit.
    std::optional<std::optional<QByteArray>> data;
    // Called on the metadata layer directly, to see the limit without any picture decoding behind
    // it. As in the earlier test, the outer optional marks that the callback has run.
    h.metadata->loadData(h.url("site.example.com", "/quiet.jpg"), 1024 * 1024,
                         [&](std::optional<QByteArray> d) { data = d; });
    QTRY_VERIFY(data.has_value());
    // Unlike a page, whose first part is still parsed, a picture over the limit is given up whole.
    QVERIFY(!*data);
    QTest::qWait(50);
    QVERIFY(h.server.bytesSent["/quiet.jpg"] < 16 * 1024 * 1024);
}

// The first address gets no special treatment: a private answer, a scheme other than http or
// https, and an unknown name each end the preview before any connection is made.
void TestLinkPreview::refusedStartAddress()
{
    Harness h;
    h.server.routes["/"] = TestServer::reply(200, "text/html", "<title>Never</title>");
    QVERIFY(!h.run(h.url("internal.example.com", "/")));
    QVERIFY(!h.run(QUrl(QStringLiteral("ftp://site.example.com/"))));
    QVERIFY(!h.run(h.url("unknown.example.com", "/")));
    QVERIFY(h.server.requests.isEmpty());
    QVERIFY(h.strays.isEmpty());
}

// The test class declares Q_OBJECT in a .cpp file, so its moc output has to be included here,
// after the class, or the meta-object code would be missing at link time.
SNIPVALE_TEST_MAIN(TestLinkPreview)
#include "tst_linkpreview.moc"
