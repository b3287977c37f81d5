#pragma once

#include <QHostAddress>
#include <QList>
#include <QString>

#include <optional>

// Name resolution for the link-preview guard. Blocking: never call it on the main thread.
class HostResolver
{
public:
    virtual ~HostResolver() = default;

    // Every address the name resolves to, in the resolver's order; none on a resolver error. An answer of a
    // family other than IPv4 and IPv6 appears as a null address, so that a caller checking each answer
    // refuses it.
    virtual std::optional<QList<QHostAddress>> resolve(const QString &host) const = 0;

    static const HostResolver *system();
};
