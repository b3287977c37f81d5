#pragma once

#include "clips/clipservice.h"

#include <QSet>
#include <QUuid>
#include <QVariantList>

#include <atomic>
#include <functional>
#include <mutex>
#include <vector>

class ModelContext;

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

    struct Outcome
    {
        // Rows not dealt with: those of the slice that failed and every one after it, or what a stop at
        // quit left.
        qsizetype left = 0;
        bool stopped = false;
        QString error;
    };
    // Deletes among rows (in the file's order) on a connection of its own, a slice of neighbouring rows per
    // transaction, each slice as many rows as hold the write lock for about sliceMs, with a pause
    // between slices for the main thread's writers. Under the lock, pick gets the columns of the stored
    // rows in the slice's range and names those to delete; after each commit, sliceDone hears how many of
    // the rows were dealt with.
    Outcome deleteInSlices(ModelContext &context, const std::vector<qint64> &rows, const QStringList &columns,
                           qint64 sliceMs,
                           const std::function<QList<qint64>(const QList<QVariantList> &)> &pick,
                           const std::function<void(qint64)> &sliceDone);
};
