#include "clips/clipservice.h"

#include "clips/clipservicedeletions.h"
#include "clips/imagerecognition.h"
#include "clips/linkguard.h"
#include "clips/linkpreviewer.h"
#include "clips/spotlightindex.h"
#include "clips/striptracking.h"
#include "library/leavingclips.h"
#include "model/modelcontainer.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "model/storesaver.h"
#include "platform/clock.h"
#include "platform/linux/networklinkmetadata.h"
#include "platform/memorytrim.h"
#include "platform/platformlayers.h"

#include <QPointer>

namespace {

QPointer<ClipService> g_override;

} // namespace

ClipService::ClipService(const Options &options, QObject *parent)
    : QObject(parent)
    , m_store(options.store)
    , m_main(options.store->newContext())
    , m_settings(options.settings)
    , m_clock(options.clock ? options.clock : Clock::system())
    , m_saver(new StoreSaver(m_main.get(), m_clock, this))
    , m_rules(options.rules)
    , m_noRules(std::make_unique<NoCaptureRules>())
    , m_recognition(options.recognition)
    , m_lastDedupe(SyncedPrefs::distantPast())
    , m_deletions(std::make_shared<BulkDeletions>())
    , m_leaving(new LeavingClips(this))
    , m_writer(std::make_unique<CaptureWriter>())
{
    m_writer->pool.setMaxThreadCount(1);
    m_writer->pool.setExpiryTimeout(-1);
    if (!m_recognition) {
        m_ownRecognition = std::make_unique<ImageRecognition>();
        m_recognition = m_ownRecognition.get();
    }
    connect(m_saver, &StoreSaver::revisionChanged, this, &ClipService::revisionChanged);
    // The main thread's commits never fold the log into the file themselves: that can take tens of
    // milliseconds, and a capture waits for them.
    m_main->leaveCheckpointsToOthers();
    connect(m_saver, &StoreSaver::saved, this, &ClipService::checkpointSoon);
    // Every change of the store sets background work going (statistics, the search index, prunes); once it
    // is over, the memory it used goes back.
    connect(m_saver, &StoreSaver::revisionChanged, this, [] { MemoryTrim::requestSoon(); });
    // The main connection reads in bursts (a burst of captures, a page of the Library); between them its
    // cache of up to a MiB only holds pages the system's file cache has too.
    MemoryTrim::addRelease([self = QPointer<ClipService>(this)] {
        if (self)
            self->m_main->releaseCache();
    });
    MemoryTrim::requestSoon();
}

ClipService::~ClipService()
{
    // Background work reports back to this object; it has to have ended before the object goes.
    m_deletions->stop = true;
    deletionPool()->waitForDone();
    utilityPool()->waitForDone();
    QThreadPool::globalInstance()->waitForDone();
    closeWriter(-1);
}

ClipService *ClipService::shared()
{
    if (g_override)
        return g_override;
    static ClipService *instance = [] {
        Options options;
        options.settings = SettingsStore::shared();
        options.store = makeModelContainer();
        options.clock = PlatformLayers::clock();
        auto *service = new ClipService(options);
        auto *metadata = new NetworkLinkMetadata(LinkGuard::gate(), options.clock, service);
        auto *previewer = new LinkPreviewer(metadata, service);
        service->setLinkPreviewer([previewer](const QString &text, QObject *context,
                                              std::function<void(std::optional<LinkPreview>)> done) {
            const auto url = LinkGuard::urlFromText(text);
            if (!url || !LinkGuard::isPreviewableURL(*url))
                return;
            QPointer<QObject> guard(context);
            previewer->preview(*url, [guard, done](std::optional<LinkPreview> preview) {
                if (!guard)
                    return;
                if (!preview) {
                    done(std::nullopt);
                    return;
                }
                done(*preview);
            });
        });
        return service;
    }();
    return instance;
}

void ClipService::setShared(ClipService *service)
{
    g_override = service;
}

qint64 ClipService::revision() const
{
    return m_saver->revision();
}

int ClipService::saveFailures() const
{
    return m_saver->saveFailures();
}

void ClipService::setCaptureRules(CaptureRules *rules)
{
    m_rules = rules;
}

CaptureRules *ClipService::rules() const
{
    return m_rules ? m_rules : m_noRules.get();
}

// Core ----------------------------------------------------------------------------------------------------

void ClipService::markChanged(bool save)
{
    m_saver->markChanged(save);
}

void ClipService::saveNow()
{
    m_saver->saveNow();
}

void ClipService::shutDown(int timeoutMs)
{
    saveNow();
    // A deletion stops after the slice it is writing: what it deleted is saved, the rest stays.
    m_deletions->stop = true;
    deletionPool()->waitForDone(timeoutMs);
    // Work already running may still report back and save; queued work that has not started is dropped.
    utilityPool()->clear();
    utilityPool()->waitForDone(timeoutMs);
    QThreadPool::globalInstance()->waitForDone(timeoutMs);
    closeWriter(timeoutMs);
    saveNow();
    m_main->close();
    m_store->close(timeoutMs);
}

std::optional<ClipItem> ClipService::item(const QUuid &id) const
{
    const auto found = m_main->fetchClips(ClipQuery::withId(id).limited(1));
    if (!found || found->isEmpty())
        return std::nullopt;
    return found->first();
}

std::optional<ClipItem> ClipService::itemAtRow(qint64 rowId, const QUuid &id) const
{
    const qint64 row = m_main->currentRow(QStringLiteral("clips"), rowId, id);
    const auto found = m_main->fetchClips(ClipQuery().andWhere(QStringLiteral("clips.rowid = ?"), {row}));
    if (!found || found->isEmpty())
        return std::nullopt;
    return found->first();
}

QList<ClipItem> ClipService::recent(int limit) const
{
    return m_main->fetchClips(ClipQuery::all(ClipQuery::Sort::RecentFirst).limited(std::max(0, limit)))
        .value_or(QList<ClipItem>());
}

QList<Pinboard> ClipService::boards() const
{
    return m_main->fetchBoards().value_or(QList<Pinboard>());
}

void ClipService::remove(const ClipItem &clip)
{
    removeClipsFromSpotlight({clip.id});
    m_main->remove(clip);
    markChanged(true);
}

bool ClipService::updateItem(const ClipItem &clip, bool save)
{
    const bool ok = m_main->update(clip);
    markChanged(save);
    return ok;
}
