/*
 * Connects the clip history to its two outside callers, the MCP host and the desktop's intent
 * service. The constructor gives the host a runner that forwards tool calls to the shared tools
 * object, and registers the intents if a service was passed. The setters later pass on the lock
 * and the copy function.
 */
#include "mcp/aiaccess.h"

#include "mcp/clipmcphost.h"
#include "mcp/historylock.h"
#include "mcp/mcpservice.h"
#include "platform/platformlayers.h"

AIAccess::AIAccess(ClipService *service, MCPService *mcp, IntentService *intents, Clock *clock,
                   QObject *parent)
    : QObject(parent)
    , m_mcp(mcp)
    , m_tools(std::make_shared<ClipMCPTools>(service, clock ? clock : PlatformLayers::clock(),
                                             [mcp] { return mcp->windowDays(); }))
    , m_intents(new ClipIntents(service, this))
{
    mcp->host()->setToolRunner(
        [tools = m_tools](const QString &tool, const QJsonObject &arguments, MCPHost::ToolDone done) {
            tools->run(tool, arguments, std::move(done));
        });
    if (intents)
        m_intentsOffered = m_intents->registerOn(intents);
}

// The MCP service may already be half gone (this is its child), so its host is left alone.
AIAccess::~AIAccess() = default;

void AIAccess::setHistoryLock(HistoryLock *lock)
{
    m_mcp->host()->setHistoryLock(lock);
    m_intents->setHistoryLock(lock);
}

void AIAccess::setCopyClip(ClipIntents::CopyClip copy)
{
    m_intents->setCopyClip(std::move(copy));
}

AIAccess *installAIAccess(ClipService *service, MCPService *mcp, IntentService *intents, Clock *clock)
{
    return new AIAccess(service, mcp, intents ? intents : PlatformLayers::intentService(), clock, mcp);
}
