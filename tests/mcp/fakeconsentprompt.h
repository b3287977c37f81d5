/*
 * Queues consent questions so that a test can answer them oldest first, after ask() has returned.
 */
#pragma once

#include "mcp/consentprompt.h"

#include <QList>

// Keeps every question until the test answers it.
class FakeConsentPrompt final : public ConsentPrompt
{
public:
    void ask(const MCPClientInfo &client, std::function<void(bool allowed)> answer) override
    {
        asked.append(client);
        pending.append(std::move(answer));
    }
    void answer(bool allowed)
    {
        // Taken off the list before it runs, so the callback may ask again.
        if (!pending.isEmpty())
            pending.takeFirst()(allowed);
    }

    QList<MCPClientInfo> asked;
    QList<std::function<void(bool)>> pending;
};
