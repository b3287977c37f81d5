#pragma once

#include "mcp/mcpclientinfo.h"
#include "mcp/mcptooloutcome.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <optional>

// What the protocol core reaches the clips through. Called on the main thread only.
//
// The two gates answer through a callback, because either may have to wait for the user's answer to a
// consent prompt; the callback runs exactly once, possibly before the call returns. Nothing (std::nullopt)
// means go on; a text is the refusal the client receives. A tool answers through a callback too, because
// it reads the store off the main thread.
class MCPHost
{
public:
    using Verdict = std::function<void(const std::optional<QString> &refusal)>;
    using ToolDone = std::function<void(const MCPToolOutcome &outcome)>;

    virtual ~MCPHost() = default;

    // Once per "initialize", with the client information it just produced.
    virtual void authorize(const MCPClientInfo &client, Verdict done) = 0;
    // Before every tool call of an authorised client.
    virtual void checkAccess(const MCPClientInfo &client, Verdict done) = 0;
    // One of the five tools, after checkAccess let the call through. done runs exactly once, on the main
    // thread, possibly before the call returns.
    virtual void runTool(const QString &tool, const QJsonObject &arguments, ToolDone done) = 0;
    // After every tool call that reached checkAccess; clientName is the declared name, not the allow key.
    virtual void recordActivity(const QString &clientName, const QString &tool, const QString &summary,
                                bool ok) = 0;
};
