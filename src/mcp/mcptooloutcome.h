#pragma once

#include <QJsonObject>
#include <QString>

// What one tool call produced: a payload for the client and a summary for the activity list, or a failure
// text meant for the client.
struct MCPToolOutcome
{
    bool ok = false;
    QJsonObject payload;
    QString summary;
    QString message;

    static MCPToolOutcome success(const QJsonObject &payload, const QString &summary)
    {
        return {true, payload, summary, {}};
    }
    static MCPToolOutcome failure(const QString &message) { return {false, {}, {}, message}; }
};
