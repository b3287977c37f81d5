#pragma once

#include "platform/linkmetadata.h"

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QUrl>

#include <optional>

class HostResolver;

// Which web addresses a link preview may contact: never a local or private address, never a link that
// carries a credential.
class LinkGuard
{
public:
    // The address a clip text names: trimmed, "https://" put in front unless it begins with "http".
    static std::optional<QUrl> urlFromText(const QString &text);
    // The privacy rules on the address itself (host, credentials, query names, fragment).
    static bool isPreviewableURL(const QUrl &url);
    // IPv4 address in host order.
    static bool isPublicIPv4(quint32 address);
    // IPv6 address as 16 bytes in network order; the mapped, compatible and NAT64 forms are judged by the
    // IPv4 address they carry.
    static bool isPublicIPv6(const QByteArray &bytes);
    static bool isPublicAddress(const QHostAddress &address);
    // Every address the name resolves to is public. Blocking.
    static bool resolvesToPublicAddress(const QString &host, const HostResolver *resolver = nullptr);

    // The whole check for one address about to be fetched: http or https, isPreviewableURL, and every
    // resolved address public. Gives the first resolved address, which the connection must use. Blocking.
    static std::optional<QHostAddress> checkedAddress(const QUrl &url,
                                                      const HostResolver *resolver = nullptr);
    // checkedAddress as the fetcher's gate.
    static LinkMetadata::AddressGate gate(const HostResolver *resolver = nullptr);
};
