#pragma once

#include <functional>

class QCoreApplication;
class QThreadPool;

// Hands memory that the program freed back to the system. The allocator keeps freed memory for reuse, one
// pool per thread that ever allocated; after the bursts of background work that follow a change of the
// store (statistics, the search index, a prune) or the user's work in a window (searches, scrolling through
// cards) the pools stay as large as the burst made them.
namespace MemoryTrim {

// Sets the allocator up for a long-lived process with a pool of worker threads: a few pools shared by all
// threads instead of one per thread, and large blocks (pictures, lists of a whole store) taken from the
// system and given back on their own instead of from the pools, where they would leave holes. Call first
// in main, before any thread starts.
void configureAllocator();
// Lets the pool's threads end once they idle a little less than the trim waits after the last input. A
// thread keeps blocks it freed for its own next allocations, and they go back to the shared pools only when
// the thread ends: a search leaves a few hundred kilobytes so in each of its threads. A thread started
// anew for the next burst of work costs far less than the searches and reads that it runs.
void endIdleThreadsBeforeTrim(QThreadPool *pool);
// One trim a few seconds after the last request, on the main thread; requests in between are coalesced.
void requestSoon();
// Requests a trim after each key press, click or wheel turn that app receives: once the user pauses, the
// memory that the work they set going freed goes back.
void followInput(QCoreApplication *app);
// Calls release on the main thread at every trim, before the memory goes back: what is kept for the work
// of the moment (pictures of what was scrolled past, laid-out texts) can let go of what is no longer shown.
void addRelease(std::function<void()> release);
// Whether a trim waits for its moment.
bool pending();
// Releases and trims at once.
void now();

} // namespace MemoryTrim
