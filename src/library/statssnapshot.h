#pragma once

#include "library/appentry.h"

#include <QHash>
#include <QList>
#include <QString>

// Counts over the whole clip store. The empty snapshot has every count 0, empty maps and no apps.
struct StatsSnapshot
{
    qint64 total = 0;
    qint64 today = 0;
    qint64 pinned = 0;
    qint64 sensitive = 0;
    qint64 screenshots = 0;
    // Group raw value → clips; a group without clips has no entry.
    QHash<QString, qint64> groups;
    // Board id (pinboardID) → clips on it.
    QHash<QString, qint64> boards;
    // Non-empty deviceName → clips.
    QHash<QString, qint64> devices;
    // One entry per non-empty sourceApp, the app of the most recently used clip first.
    QList<AppEntry> apps;

    friend bool operator==(const StatsSnapshot &a, const StatsSnapshot &b)
    {
        return a.total == b.total && a.today == b.today && a.pinned == b.pinned &&
            a.sensitive == b.sensitive && a.screenshots == b.screenshots && a.groups == b.groups &&
            a.boards == b.boards && a.devices == b.devices && a.apps == b.apps;
    }
};
