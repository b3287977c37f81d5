/*
 * Sums the process's private and swapped memory from the kernel's text and keeps the highest
 * sample in one atomic shared by the whole process.
 */
#include "settings/memoryfootprint.h"

#include <QFile>
#include <QList>

#include <algorithm>

#include <atomic>

namespace {

std::atomic<quint64> g_peak{0};

} // namespace

namespace MemoryFootprint {

quint64 fromSmapsRollup(const QByteArray &text)
{
    static const QByteArray kFields[] = {"Private_Clean:", "Private_Dirty:", "Swap:"};
    quint64 total = 0;
    for (const QByteArray &line : text.split('\n')) {
        for (const QByteArray &field : kFields) {
            // The colon is part of the match, so "SwapPss:" is not counted as "Swap:". A line
            // without a number and "kB" adds nothing; 1234 kB adds 1263616 bytes.
            if (!line.startsWith(field))
                continue;
            // "Private_Dirty:      1234 kB"
            const QList<QByteArray> parts = line.mid(field.size()).simplified().split(' ');
            bool ok = false;
            const quint64 kib = parts.value(0).toULongLong(&ok);
            if (ok && parts.value(1) == "kB")
                total += kib * 1024;
        }
    }
    return total;
}

quint64 current()
{
    QFile file(QStringLiteral("/proc/self/smaps_rollup"));
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    return fromSmapsRollup(file.read(64 * 1024));
}

quint64 peak()
{
    return g_peak.load();
}

quint64 notePeak(quint64 sample)
{
    quint64 seen = g_peak.load();
    // A failed exchange reloads seen, so a smaller sample gives up once another thread has stored
    // a larger one.
    while (sample > seen && !g_peak.compare_exchange_weak(seen, sample)) { }
    return std::max(seen, sample);
}

} // namespace MemoryFootprint
