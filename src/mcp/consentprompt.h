#pragma once

#include "mcp/mcpclientinfo.h"

#include <functional>

// Asks the user whether an AI client may read the clipboard history. The answer comes later, through the
// callback, exactly once; the call itself never waits, so other connections are served meanwhile.
class ConsentPrompt
{
public:
    virtual ~ConsentPrompt() = default;

    // allowed is true only when the user chose "Allow"; closing the prompt by any other means is a no.
    virtual void ask(const MCPClientInfo &client, std::function<void(bool allowed)> answer) = 0;
};
