#pragma once

#include "platform/hostresolver.h"

// getaddrinfo with any address family and stream sockets.
class SystemHostResolver final : public HostResolver
{
public:
    std::optional<QList<QHostAddress>> resolve(const QString &host) const override;
};
