#pragma once

#include <memory>

class Clock;
class Defaults;
class LeavingClips;
class ModelContext;
class ModelStore;
class StoreSaver;

// What the library's lists and statistics read from: the store file (each background scan opens a context
// of its own on it), the main context (main-thread pages and counts), the revision that every store write
// moves, the clock of the 80 ms, 180 ms and 2 s delays, the user defaults of the library preferences, and the
// clips being deleted.
// The clip service owns all of them; the application sets the shared set once at start-up.
struct LibrarySources
{
    std::shared_ptr<ModelStore> store;
    ModelContext *mainContext = nullptr;
    StoreSaver *revision = nullptr;
    Clock *clock = nullptr;
    // Null means Defaults::standard(), read at each use.
    Defaults *defaults = nullptr;
    // The clips deletions under way are taking out: the lists leave them out. Null: none ever.
    const LeavingClips *leaving = nullptr;

    static const LibrarySources &shared();
    static void setShared(const LibrarySources &sources);
};
