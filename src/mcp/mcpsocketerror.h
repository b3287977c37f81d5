#pragma once

#include <QString>

// Why the AI access socket could not be opened; the message is meant for the user as it stands.
struct MCPSocketError
{
    QString message;
};
