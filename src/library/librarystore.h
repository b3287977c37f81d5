#pragma once

#include "library/clipfetch.h"
#include "library/libraryfilter.h"

#include <QObject>

#include <optional>

// The live clip list behind one clip view.
class LibraryStore : public QObject
{
    Q_OBJECT
public:
    // The clips of a filter within an optional date range (pinned clips only when includePinned is on),
    // most recently used first. Reads no store; the caller adds a limit, an offset or a count.
    static ClipQuery fetchDescriptor(const LibraryFilter &filter, const std::optional<ClipDateRange> &range,
                                     bool includePinned);
    // The same, with the moment that decides "today".
    static ClipQuery fetchDescriptor(const LibraryFilter &filter, const std::optional<ClipDateRange> &range,
                                     bool includePinned, const QDateTime &now);
};
