#pragma once

#include "model/clipitem.h"
#include "platform/searchindex.h"

#include <QFuture>
#include <QList>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class ModelStore;

// Clips offered to the desktop search, so that a clip can be found there and copied again by opening the
// result. Main thread, except the rebuild, which reads the store on a thread of its own.
inline const QString kSpotlightDomain = QStringLiteral("com.quillmark.snipvale.clips");

// "spotlightIndex" not stored as false, and the history not locked.
bool isSpotlightIndexingOn();
// The item of a clip; none for a sensitive clip, a picture without text, or empty content.
std::optional<SearchableItem> spotlightItem(const ClipItem &clip);
// (Re)indexes the clip when indexing is on; a clip that no longer gets an item leaves the index.
void indexClipInSpotlight(const ClipItem &clip);
void removeClipsFromSpotlight(const QList<QUuid> &ids);
// Starts a rebuild when indexing is on and six hours have passed since the last one (or when forced).
void reindexSpotlightIfDue(const std::shared_ptr<ModelStore> &store, bool force);
// Indexes the 3,000 most recently used clips and drops items whose clips are gone or no longer indexable.
QFuture<void> rebuildSpotlightIndex(const std::shared_ptr<ModelStore> &store);

namespace Spotlight {
// The index the functions above write to; the desktop's by default.
SearchIndex *index();
void setIndex(SearchIndex *index);
// Whether the history lock is on; the lock installs its check, until then the history counts as unlocked.
void setHistoryLockCheck(std::function<bool()> check);
} // namespace Spotlight
