#pragma once

// Hands memory that the program freed back to the system. The allocator keeps freed memory for reuse, one
// pool per thread that ever allocated; after the bursts of background work that follow a change of the
// store (statistics, the search index, a prune) the pools stay as large as the burst made them.
namespace MemoryTrim {

// One trim a few seconds after the last request, on the main thread; requests in between are coalesced.
void requestSoon();
// Trims at once.
void now();

} // namespace MemoryTrim
