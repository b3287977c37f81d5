#pragma once

#include "mcp/mcphost.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QStringList>

// A host whose answers the test sets; it can hold an authorisation back to stand for an open consent prompt,
// and a tool call to stand for a slow read of the store.
class FakeHost final : public MCPHost
{
public:
    void authorize(const MCPClientInfo &client, Verdict done) override
    {
        authorized.append(client);
        if (holdAuthorize)
            held.append(std::move(done));
        else
            done(authorizeRefusal);
    }
    void checkAccess(const MCPClientInfo &client, Verdict done) override
    {
        checked.append(client);
        done(accessRefusal);
    }
    void runTool(const QString &tool, const QJsonObject &arguments, ToolDone done) override
    {
        toolCalls.append({tool, arguments});
        if (holdTools)
            heldTools.append(std::move(done));
        else
            done(outcome);
    }
    void recordActivity(const QString &clientName, const QString &tool, const QString &summary,
                        bool ok) override
    {
        activity.append(
            QStringList{clientName, tool, summary, ok ? QStringLiteral("ok") : QStringLiteral("failed")});
    }

    // Answers the oldest held authorisation.
    void release(const std::optional<QString> &refusal = std::nullopt)
    {
        if (!held.isEmpty())
            held.takeFirst()(refusal);
    }
    // Answers the oldest held tool call with the outcome.
    void finishTool()
    {
        if (!heldTools.isEmpty())
            heldTools.takeFirst()(outcome);
    }

    std::optional<QString> authorizeRefusal;
    std::optional<QString> accessRefusal;
    bool holdAuthorize = false;
    QList<Verdict> held;
    // A tool that is still reading the store.
    bool holdTools = false;
    QList<ToolDone> heldTools;
    MCPToolOutcome outcome = MCPToolOutcome::success(QJsonObject{{QStringLiteral("count"), 0}},
                                                     QStringLiteral("0 clips listed"));
    QList<MCPClientInfo> authorized;
    QList<MCPClientInfo> checked;
    QList<QPair<QString, QJsonObject>> toolCalls;
    QList<QStringList> activity;
};
