#pragma once

#include "mcp/mcphost.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QStringList>

// A host whose answers the test sets; it can hold an authorisation back to stand for an open consent prompt.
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
    MCPToolOutcome runTool(const QString &tool, const QJsonObject &arguments) override
    {
        toolCalls.append({tool, arguments});
        return outcome;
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

    std::optional<QString> authorizeRefusal;
    std::optional<QString> accessRefusal;
    bool holdAuthorize = false;
    QList<Verdict> held;
    MCPToolOutcome outcome = MCPToolOutcome::success(QJsonObject{{QStringLiteral("count"), 0}},
                                                     QStringLiteral("0 clips listed"));
    QList<MCPClientInfo> authorized;
    QList<MCPClientInfo> checked;
    QList<QPair<QString, QJsonObject>> toolCalls;
    QList<QStringList> activity;
};
