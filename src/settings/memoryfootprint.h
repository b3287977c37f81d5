#pragma once

#include <QByteArray>
#include <QtGlobal>

// How much memory the process uses: its private pages, clean and dirty, plus what of it was swapped out, as
// the kernel sums them in /proc/self/smaps_rollup. Any thread.
namespace MemoryFootprint {

// 0 when the summary cannot be read.
quint64 current();
// The same sum from the text of a smaps_rollup file; 0 when it holds none of the three lines.
quint64 fromSmapsRollup(const QByteArray &text);

// The highest sample taken by the memory section since the process started; never lowered.
quint64 peak();
// Raises the peak to sample when it is larger; returns the peak.
quint64 notePeak(quint64 sample);

} // namespace MemoryFootprint
