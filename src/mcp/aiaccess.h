#pragma once

#include "mcp/clipintents.h"
#include "mcp/clipmcptools.h"

#include <QObject>

#include <memory>

class ClipService;
class Clock;
class HistoryLock;
class IntentService;
class MCPService;

// What the app's start-up installs for AI clients and the desktop's automation: the five tools behind the
// MCP host and the four intents on the intent service. The lock and the clipboard copy arrive later from
// their own subsystems through the two setters; until then the history counts as unlocked and "Copy a
// Clip" refuses.
class AIAccess : public QObject
{
    Q_OBJECT
public:
    // None is owned; all must outlive this object. intents may be null (no intents are offered); clock null
    // is the platform's clock. The window of the tools is measured on the clock that stamps the clips.
    AIAccess(ClipService *service, MCPService *mcp, IntentService *intents, Clock *clock = nullptr,
             QObject *parent = nullptr);
    ~AIAccess() override;

    ClipMCPTools *tools() const { return m_tools.get(); }
    ClipIntents *intents() const { return m_intents; }
    bool intentsOffered() const { return m_intentsOffered; }

    // Not owned; shared by the MCP host and the intent gate. nullptr goes back to "never locked".
    void setHistoryLock(HistoryLock *lock);
    void setCopyClip(ClipIntents::CopyClip copy);

private:
    MCPService *m_mcp;
    // Shared with the host's runner, which may outlive this object.
    std::shared_ptr<ClipMCPTools> m_tools;
    ClipIntents *m_intents;
    bool m_intentsOffered = false;
};

// Called once at start-up, after the clip service and the MCP service exist: plugs the tools into the MCP
// host and offers the intents on intents (the platform's intent service when null). The result lives as a
// child of mcp.
AIAccess *installAIAccess(ClipService *service, MCPService *mcp, IntentService *intents = nullptr,
                          Clock *clock = nullptr);
