/*
 * Counts clips and their sizes on a background thread and publishes the result as one snapshot.
 * refresh() starts a count or, if one is running, notes that another must follow; the result
 * handler stores the snapshot, emits the signal and then starts that follow-up.
 */
#include "settings/storagestats.h"

#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "platform/background.h"

#include <QCoreApplication>
#include <QPointer>
#include <QThreadPool>

#include <limits>
#include <utility>

namespace {

// A pool of one low-priority thread, so that counting never competes with captures and searches.
QThreadPool *countPool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        p->setThreadPriority(QThread::LowPriority);
        return p;
    }();
    return pool;
}

} // namespace

StorageStats::StorageStats(std::shared_ptr<ModelStore> store, QObject *parent)
    : QObject(parent)
    , m_store(std::move(store))
{ }

StorageStats::~StorageStats() = default;

void StorageStats::refresh()
{
    if (!m_store)
        return;
    if (m_loading) {
        // A flag, not a counter: three calls during one count lead to a single further count.
        m_again = true;
        return;
    }
    m_loading = true;
    // The worker holds its own reference to the store and does not touch this object, so the store
    // stays alive until the count ends.
    runInBackground(
        countPool(), this, [store = m_store] { return computeSnapshot(*store); },
        [this](const StorageSnapshot &snapshot) {
            m_value = snapshot;
            // Cleared before the signal, so listeners see the finished state and may call
            // refresh() themselves.
            m_loading = false;
            // A listener may close the page, and this with it.
            QPointer<StorageStats> self(this);
            Q_EMIT valueChanged();
            if (self && std::exchange(m_again, false))
                refresh();
        });
}

// Walks the table in pages, each starting after the last rowid seen, which relies on rows arriving
// in ascending rowid order. With 2000 clips the pages hold 800, 800 and 400 rows, and the short
// one ends the loop.
StorageSnapshot StorageStats::computeSnapshot(const ModelStore &store)
{
    StorageSnapshot s;
    const auto context = store.newContext();
    if (!context->isOpen())
        return s;
    static const QStringList columns{QStringLiteral("rowid"), QStringLiteral("kindRaw"),
                                     QStringLiteral("byteCount")};
    const QString image = QStringLiteral("image");
    qint64 after = std::numeric_limits<qint64>::min();
    for (;;) {
        ClipQuery query;
        query.andWhere(QStringLiteral("clips.rowid > ?"), {after});
        query.limited(kBatch);
        const auto rows = context->fetchClipColumns(columns, query);
        if (!rows)
            break;
        for (const QVariantList &row : *rows) {
            after = row.value(0).toLongLong();
            const qint64 size = row.value(2).toLongLong();
            s.clips += 1;
            s.bytes += size;
            // Images are counted in the totals too, so imageBytes is a part of bytes.
            if (row.value(1).toString() == image) {
                s.images += 1;
                s.imageBytes += size;
            }
        }
        if (rows->size() < kBatch)
            break;
    }
    // Flag 4 of dataFlags: the clip carries its thumbnail (here, the saved preview).
    s.previews =
        context->countClips(ClipQuery().andWhere(QStringLiteral("kindRaw = 'file' AND (dataFlags & 4) != 0")))
            .value_or(0);
    return s;
}
