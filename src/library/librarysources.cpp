#include "library/librarysources.h"

#include "library/searchindexstatus.h"
#include "model/modelstore.h"
#include "model/storesaver.h"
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
    // Clips written since are indexed a moment later, off the main thread.
    if (sources.revision && sources.store) {
        const std::weak_ptr<ModelStore> store = sources.store;
        QObject::connect(sources.revision, &StoreSaver::revisionChanged, sources.revision, [store] {
            if (const auto s = store.lock())
                SearchIndexStatus::poke(s);
        });
    }
}
