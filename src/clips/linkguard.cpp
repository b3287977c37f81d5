/*
 * Decides whether a link may be fetched for a preview, first from the URL itself and then from the
 * addresses its host resolves to. isPreviewableURL does the first part without any lookup.
 * checkedAddress adds the scheme test and the lookup, and gate wraps it as a callback for
 * LinkMetadata. The address tests all end in isPublicIPv4 or isPublicIPv6, and a lookup passes
 * only when every answer is public.
 */
#include "clips/linkguard.h"

#include "platform/hostresolver.h"

#include <QUrlQuery>

#include <arpa/inet.h>

namespace {

// The leading dot ties a match to a whole label: "nas.lan" is caught, "milan" is not. Hosts are
// lowered before the comparison, so entries must be lower case.
const QStringList &localSuffixes()
{
    static const QStringList list{QStringLiteral(".local"), QStringLiteral(".internal"),
                                  QStringLiteral(".lan"),   QStringLiteral(".home"),
                                  QStringLiteral(".corp"),  QStringLiteral(".localhost")};
    return list;
}

// Names are compared whole and in lower case, so new entries must be lower case too; "keyword"
// does not match "key".
const QStringList &sensitiveQueryNames()
{
    static const QStringList list{
        QStringLiteral("token"),
        QStringLiteral("access_token"),
        QStringLiteral("id_token"),
        QStringLiteral("refresh_token"),
        QStringLiteral("auth"),
        QStringLiteral("key"),
        QStringLiteral("apikey"),
        QStringLiteral("api_key"),
        QStringLiteral("secret"),
        QStringLiteral("sig"),
        QStringLiteral("signature"),
        QStringLiteral("code"),
        QStringLiteral("otp"),
        QStringLiteral("password"),
        QStringLiteral("passwd"),
        QStringLiteral("reset"),
        QStringLiteral("session"),
        QStringLiteral("sessionid"),
        QStringLiteral("jwt"),
        QStringLiteral("magic"),
        QStringLiteral("invite"),
        QStringLiteral("ticket"),
        QStringLiteral("x-amz-signature"),
        QStringLiteral("x-amz-credential"),
        QStringLiteral("x-goog-signature"),
    };
    return list;
}

bool inRange(quint32 address, quint32 network, int prefix)
{
    // Shifting a 32-bit value by 32 is undefined, hence the separate case for prefix 0. A prefix
    // of 12 gives the mask 0xFFF00000.
    const quint32 mask = prefix == 0 ? 0 : ~quint32(0) << (32 - prefix);
    return (address & mask) == (network & mask);
}

quint32 ipv4At(const QByteArray &bytes, int offset)
{
    // Reads in network order, first byte highest. Unsigned bytes keep values from 0x80 up from
    // being sign-extended. The caller must make sure that four bytes exist at offset.
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData()) + offset;
    return (quint32(b[0]) << 24) | (quint32(b[1]) << 16) | (quint32(b[2]) << 8) | quint32(b[3]);
}

} // namespace

std::optional<QUrl> LinkGuard::urlFromText(const QString &text)
{
    QString trimmed = text.trimmed();
    if (!trimmed.toLower().startsWith(QLatin1String("http")))
        trimmed.prepend(QLatin1String("https://"));
    const QUrl url(trimmed, QUrl::StrictMode);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

bool LinkGuard::isPublicIPv4(quint32 a)
{
    if (a >= 0xE0000000u) // 224.0.0.0 and above: multicast, reserved, broadcast
        return false;
    return !(inRange(a, 0x00000000u, 8) || inRange(a, 0x0A000000u, 8) || inRange(a, 0x7F000000u, 8) ||
             inRange(a, 0x64400000u, 10) || inRange(a, 0xA9FE0000u, 16) || inRange(a, 0xAC100000u, 12) ||
             inRange(a, 0xC0000000u, 24) || inRange(a, 0xC0A80000u, 16) || inRange(a, 0xC6120000u, 15));
}

bool LinkGuard::isPublicIPv6(const QByteArray &bytes)
{
    if (bytes.size() != 16)
        return false;
    const auto *b = reinterpret_cast<const uchar *>(bytes.constData());
    auto zeros = [&](int from, int to) {
        for (int i = from; i < to; ++i)
            if (b[i] != 0)
                return false;
        return true;
    };
    if (zeros(0, 16))
        return false; // unspecified
    if (zeros(0, 15) && b[15] == 1)
        return false; // loopback
    if (zeros(0, 10) && b[10] == 0xFF && b[11] == 0xFF)
        return isPublicIPv4(ipv4At(bytes, 12)); // IPv4-mapped
    if (zeros(0, 12))
        return isPublicIPv4(ipv4At(bytes, 12)); // IPv4-compatible ::a.b.c.d
    if (b[0] == 0x00 && b[1] == 0x64 && b[2] == 0xFF && b[3] == 0x9B && zeros(4, 12))
        return isPublicIPv4(ipv4At(bytes, 12)); // NAT64 64:ff9b::a.b.c.d
    if (b[0] == 0xFC || b[0] == 0xFD)
        return false; // unique local
    if (b[0] == 0xFE && b[1] >= 0x80 && b[1] <= 0xBF)
        return false; // link-local
    if (b[0] == 0xFF)
        return false; // multicast
    return true;
}

bool LinkGuard::isPublicAddress(const QHostAddress &address)
{
    switch (address.protocol()) {
    case QAbstractSocket::IPv4Protocol:
        return isPublicIPv4(address.toIPv4Address());
    case QAbstractSocket::IPv6Protocol: {
        const Q_IPV6ADDR v6 = address.toIPv6Address();
        return isPublicIPv6(QByteArray(reinterpret_cast<const char *>(v6.c), 16));
    }
    default:
        // An address of no known protocol, such as a null QHostAddress, counts as not public.
        return false;
    }
}

bool LinkGuard::isPreviewableURL(const QUrl &url)
{
    QString host = url.host().toLower();
    // "printer.local." names the same host as "printer.local": the name rules see it without the root dot.
    if (host.endsWith(u'.'))
        host.chop(1);
    // A name without a dot, such as "localhost", belongs to the local network; a colon means an
    // IPv6 literal.
    if (host.isEmpty() || !host.contains(u'.') || host.contains(u':'))
        return false;
    if (!url.userName().isEmpty() || !url.password().isEmpty())
        return false;
    for (const QString &suffix : localSuffixes()) {
        if (host.endsWith(suffix))
            return false;
    }
    in_addr parsed{};
    // inet_aton also reads short, octal and hexadecimal forms, so "127.1" is recognised as
    // 127.0.0.1. It returns 0 for ordinary names, which go on to the next rules. ntohl is needed
    // because isPublicIPv4 expects host byte order.
    if (::inet_aton(host.toLatin1().constData(), &parsed) != 0 && !isPublicIPv4(ntohl(parsed.s_addr)))
        return false;
    if (url.hasQuery()) {
        const QUrlQuery query(url);
        // Names are decoded first, so "%74oken" is recognised as "token".
        for (const auto &item : query.queryItems(QUrl::FullyDecoded)) {
            if (sensitiveQueryNames().contains(item.first.toLower()))
                return false;
        }
    }
    // Here a substring is enough, since a fragment need not be a list of names and values:
    // "#access_token=abc" is refused.
    if (url.hasFragment() && url.fragment(QUrl::FullyDecoded).toLower().contains(QLatin1String("token")))
        return false;
    return true;
}

bool LinkGuard::resolvesToPublicAddress(const QString &host, const HostResolver *resolver)
{
    if (!resolver)
        resolver = HostResolver::system();
    const auto answers = resolver->resolve(host);
    // The empty list needs its own test, because all_of is true for no elements.
    if (!answers || answers->isEmpty())
        return false;
    return std::all_of(answers->begin(), answers->end(),
                       [](const QHostAddress &a) { return isPublicAddress(a); });
}

std::optional<QHostAddress> LinkGuard::checkedAddress(const QUrl &url, const HostResolver *resolver)
{
    const QString scheme = url.scheme().toLower();
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https"))
        return std::nullopt;
    if (!isPreviewableURL(url))
        return std::nullopt;
    if (!resolver)
        resolver = HostResolver::system();
    const auto answers = resolver->resolve(url.host());
    if (!answers || answers->isEmpty())
        return std::nullopt;
    // One private address among public ones refuses the host, as a connection might pick any of
    // them.
    if (!std::all_of(answers->begin(), answers->end(),
                     [](const QHostAddress &a) { return isPublicAddress(a); }))
        return std::nullopt;
    // Returns an address that has just been checked, so a caller connecting to it does not depend
    // on a second lookup giving the same answer.
    return answers->first();
}

LinkMetadata::AddressGate LinkGuard::gate(const HostResolver *resolver)
{
    // Captures the bare pointer: a resolver passed in must outlive the returned callback. Null is
    // kept and replaced by the system resolver on each call.
    return [resolver](const QUrl &url) {
        return checkedAddress(url, resolver);
    };
}
