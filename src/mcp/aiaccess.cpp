#include "mcp/aiaccess.h"

#include "mcp/clipmcphost.h"
#include "mcp/historylock.h"
#include "mcp/mcpservice.h"
#include "platform/platformlayers.h"

AIAccess::AIAccess(ClipService *service, MCPService *mcp, IntentService *intents, QObject *parent)
    : QObject(parent)
    , m_mcp(mcp)
    , m_tools(std::make_unique<ClipMCPTools>(service, PlatformLayers::clock(), [mcp] { return mcp->windowDays(); }))
    , m_intents(new ClipIntents(service, this))
{
    ClipMCPTools *tools = m_tools.get();
    mcp->host()->setToolRunner(
        [tools](const QString &tool, const QJsonObject &arguments) { return tools->run(tool, arguments); });
    if (intents)
        m_intentsOffered = m_intents->registerOn(intents);
}

AIAccess::~AIAccess()
{
    // The host may outlive this object; it must not call into the tools once they are gone.
    m_mcp->host()->setToolRunner({});
}

void AIAccess::setHistoryLock(HistoryLock *lock)
{
    m_mcp->host()->setHistoryLock(lock);
    m_intents->setHistoryLock(lock);
}

void AIAccess::setCopyClip(ClipIntents::CopyClip copy)
{
    m_intents->setCopyClip(std::move(copy));
}

AIAccess *installAIAccess(ClipService *service, MCPService *mcp, IntentService *intents)
{
    return new AIAccess(service, mcp, intents ? intents : PlatformLayers::intentService(), mcp);
}
