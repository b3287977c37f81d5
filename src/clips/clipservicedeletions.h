#pragma once

#include "clips/clipservice.h"

#include <QSet>
#include <QUuid>

#include <atomic>
#include <mutex>

// What the clip service's large deletions share with the captures that run beside them.
struct ClipService::BulkDeletions
{
    std::mutex mutex;
    int running = 0;
    // A clip captured again while a deletion runs is the user's latest copy, not history to clear: the
    // slices leave these ids. Written under the write lock of the capture's connection, so a slice that
    // holds the lock reads a settled set.
    QSet<QUuid> recaptured;
    std::atomic_bool stop{false};

    void noteRecaptured(const QUuid &id)
    {
        std::lock_guard lock(mutex);
        if (running > 0)
            recaptured.insert(id);
    }
};
