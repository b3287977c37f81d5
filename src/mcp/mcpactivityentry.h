#pragma once

#include <QDateTime>
#include <QList>
#include <QString>
#include <QUuid>

// One recorded tool call, as the AI access page lists it.
struct MCPActivityEntry
{
    QUuid id;
    QDateTime date;
    QString client;
    QString tool;
    QString summary;
    bool ok = false;

    static constexpr int maxEntries = 30;
};

using MCPActivityList = QList<MCPActivityEntry>;
