#include "library/librarysources.h"

#include "library/searchindexstatus.h"
#include "model/modelstore.h"
#include "platform/clock.h"

namespace {

LibrarySources &sharedSources()
{
    static LibrarySources sources;
    return sources;
}

} // namespace

const LibrarySources &LibrarySources::shared()
{
    LibrarySources &s = sharedSources();
    if (!s.clock)
        s.clock = Clock::system();
    return s;
}

void LibrarySources::setShared(const LibrarySources &sources)
{
    sharedSources() = sources;
    // The search index is checked (and built or mended) in the background from the start, so that the
    // first search can use it.
    SearchIndexStatus::ensure(sources.store);
}
