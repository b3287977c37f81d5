/*
 * Looks a host up through the system's resolver, blocking the calling thread until it answers; an
 * empty, unencodable or unresolved name gives no list.
 */
#include "platform/linux/systemhostresolver.h"

#include <QUrl>

#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>

std::optional<QList<QHostAddress>> SystemHostResolver::resolve(const QString &host) const
{
    if (host.isEmpty())
        return std::nullopt;
    // International names must be in their ASCII form for the lookup.
    const QByteArray ace = QUrl::toAce(host);
    if (ace.isEmpty())
        return std::nullopt;
    addrinfo hints{};
    hints.ai_family = AF_UNSPEC;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo *answers = nullptr;
    if (::getaddrinfo(ace.constData(), nullptr, &hints, &answers) != 0)
        return std::nullopt;
    QList<QHostAddress> out;
    for (const addrinfo *a = answers; a; a = a->ai_next) {
        // Other families add a null address, keeping one entry per answer.
        if (a->ai_addr && (a->ai_family == AF_INET || a->ai_family == AF_INET6))
            out.append(QHostAddress(a->ai_addr));
        else
            out.append(QHostAddress());
    }
    ::freeaddrinfo(answers);
    return out;
}
