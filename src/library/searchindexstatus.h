#pragma once

#include <memory>

class ModelStore;

// Whether a store's candidate index may be used by this process. It is trusted only after this process
// has seen it complete and checked it; until then, and whenever a read of it fails, searches read every
// clip. The checking, the indexing of what is missing and the rebuilding of a damaged index run on a
// thread of their own, in short steps, so that writers are never held up for long.
namespace SearchIndexStatus {

bool isReady(const ModelStore &store);
// Starts the check (and what it leads to) unless the index is ready or the work is under way.
void ensure(const std::shared_ptr<ModelStore> &store);
// A read of the index failed: it is checked (and rebuilt if need be) before it is used again.
void distrust(const std::shared_ptr<ModelStore> &store);
// The store changed: the rows written since are indexed soon, off the writer's thread.
void poke(const std::shared_ptr<ModelStore> &store);
// Blocks until no check or build runs; false on timeout.
bool waitForIdle(int timeoutMs);

} // namespace SearchIndexStatus
