#include "clips/clipservice.h"

#include "clips/analysis.h"
#include "clips/devicename.h"
#include "clips/imagecapture.h"
#include "clips/imagecodec.h"
#include "clips/imagerecognition.h"
#include "clips/linkguard.h"
#include "clips/linkpreviewer.h"
#include "clips/screenshotbackfill.h"
#include "clips/screenshotdetection.h"
#include "clips/spotlightindex.h"
#include "clips/striptracking.h"
#include "library/librarystore.h"
#include "model/defaultnames.h"
#include "model/defaults.h"
#include "model/modelcontainer.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "model/storesaver.h"
#include "model/uuidtext.h"
#include "platform/background.h"
#include "platform/clock.h"
#include "platform/linux/networklinkmetadata.h"
#include "platform/memorytrim.h"
#include "platform/platformlayers.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>
#include <QSysInfo>
#include <QtConcurrent>

#include <chrono>
#include <mutex>
#include <thread>

namespace {

QPointer<ClipService> g_override;

const QStringList kPictureExtensions{QStringLiteral("png"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"),
                                     QStringLiteral("heic"), QStringLiteral("gif"),  QStringLiteral("tiff"),
                                     QStringLiteral("tif"),  QStringLiteral("webp"), QStringLiteral("bmp")};

bool isBlank(const QString &text)
{
    for (QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

ClipKind kindFromRaw(const QString &raw)
{
    return ClipKinds::fromRaw(raw).value_or(ClipKind::Text);
}

qint64 ms(const QDateTime &date)
{
    return date.toMSecsSinceEpoch();
}

struct DeletionOutcome
{
    // Ids whose records are still there: the slice that failed and every one after it, or what a stop at
    // quit left.
    qsizetype left = 0;
    bool stopped = false;
    // Ids captured again while their deletion ran, and so kept.
    QList<QUuid> recaptured;
    QString error;
};

} // namespace

struct ClipService::BulkDeletions
{
    std::mutex mutex;
    int running = 0;
    // A clip captured again while a deletion runs is the user's latest copy, not history to clear: the
    // slices leave these ids. Written under the write lock of the capture's connection, so a slice that
    // holds the lock reads a settled set.
    QSet<QUuid> recaptured;
    std::atomic_bool stop{false};

    void noteRecaptured(const QUuid &id)
    {
        std::lock_guard lock(mutex);
        if (running > 0)
            recaptured.insert(id);
    }
};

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
{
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
    MemoryTrim::requestSoon();
}

ClipService::~ClipService()
{
    // Background work reports back to this object; it has to have ended before the object goes.
    m_deletions->stop = true;
    deletionPool()->waitForDone();
    utilityPool()->waitForDone();
    QThreadPool::globalInstance()->waitForDone();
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

// Ingest --------------------------------------------------------------------------------------------------

QFuture<std::optional<IngestResult>> ClipService::ingest(const CapturedClip &clip)
{
    auto promise = std::make_shared<QPromise<std::optional<IngestResult>>>();
    promise->start();
    m_ingestQueue.enqueue({clip, promise});
    if (!m_ingesting)
        runNextIngest();
    return promise->future();
}

void ClipService::runNextIngest()
{
    if (m_ingestQueue.isEmpty()) {
        m_ingesting = false;
        return;
    }
    m_ingesting = true;
    IngestJob job = m_ingestQueue.dequeue();
    QPointer<ClipService> self(this);
    runIngest(job.clip, [self, promise = job.promise](std::optional<IngestResult> result) {
        promise->addResult(result);
        promise->finish();
        if (self)
            QMetaObject::invokeMethod(self.data(), &ClipService::runNextIngest, Qt::QueuedConnection);
    });
}

void ClipService::runIngest(CapturedClip clip, IngestDone done)
{
    const SyncedPrefs prefs = m_settings->prefs();
    if (clip.kind == ClipKind::Image && !clip.contentHash) {
        runInBackground(
            nullptr, this,
            [clip] {
                ImageCapture capture;
                capture.isImage = true;
                capture.imageData = clip.imageData;
                capture.imageIsTIFF = clip.imageIsTIFF;
                capture.imageSize = clip.imageSize;
                capture.thumbData = clip.thumbData;
                capture = prepareImageCapture(capture);
                CapturedClip prepared = clip;
                prepared.imageData = capture.imageData;
                prepared.imageIsTIFF = capture.imageIsTIFF;
                prepared.imageSize = capture.imageSize;
                prepared.thumbData = capture.thumbData;
                prepared.contentHash = capture.contentHash;
                return prepared;
            },
            [this, prefs, done](CapturedClip prepared) { ingestPrepared(prepared, prefs, done); });
        return;
    }
    ingestPrepared(clip, prefs, done);
}

void ClipService::ingestPrepared(CapturedClip clip, const SyncedPrefs &prefs, IngestDone done)
{
    if (ClipKinds::isTextual(clip.kind)) {
        if (isLargeText(clip.text)) {
            // Even the test for blank text reads all of a long one; it waits off the main thread.
            const QString text = clip.text;
            runInBackground(
                nullptr, this, [text] { return isBlank(text); },
                [this, clip, prefs, done](bool blank) {
                    if (blank)
                        done(std::nullopt);
                    else
                        analyzeTextual(clip, prefs, done);
                });
            return;
        }
        if (isBlank(clip.text)) {
            done(std::nullopt);
            return;
        }
        analyzeTextual(clip, prefs, done);
        return;
    }
    rules()
        ->runAtCapture(clip, clip.kind, QString(), false, prefs)
        .then(this, [this, clip, done](CaptureRulesResult result) {
            if (result.ignore) {
                done(std::nullopt);
                return;
            }
            finishStore(store(clip, QString(), false, std::nullopt), result, clip, done);
        });
}

void ClipService::analyzeTextual(const CapturedClip &clip, const SyncedPrefs &prefs, IngestDone done)
{
    const QString text = clip.text;
    const bool detect = prefs.detectSensitive;
    runInBackground(
        nullptr, this, [text, detect] { return Analysis::analyzeSampled(text, detect); },
        [this, clip, prefs, done](Analysis analysis) {
            rules()
                ->runAtCapture(clip, kindFromRaw(analysis.kindRaw), analysis.language, analysis.sensitive,
                               prefs)
                .then(this, [this, clip, analysis, prefs, done](CaptureRulesResult result) {
                    ingestTextual(clip, analysis.kindRaw, analysis.language, analysis.sensitive, result,
                                  prefs, done);
                });
        });
}

void ClipService::ingestTextual(CapturedClip clip, const QString &kindRaw, const QString &language,
                                bool sensitive, const CaptureRulesResult &rulesResult,
                                const SyncedPrefs &prefs, IngestDone done)
{
    if (rulesResult.ignore) {
        done(std::nullopt);
        return;
    }
    bool changed = false;
    if (rulesResult.text && *rulesResult.text != clip.text) {
        clip.text = *rulesResult.text;
        changed = true;
    }
    if (prefs.stripTracking && isLargeText(clip.text)) {
        // The clean-up reads the whole text; a long one is cleaned off the main thread.
        const QString text = clip.text;
        runInBackground(
            nullptr, this,
            [text] {
                const QString cleaned = cleanedOfTracking(text);
                // Compared here: on the main thread, equal long texts would be read through to the end.
                const bool differs = cleaned != text;
                return std::pair<QString, bool>(differs ? cleaned : text, differs);
            },
            [this, clip, kindRaw, language, sensitive, rulesResult, prefs, changed,
             done](std::pair<QString, bool> cleaned) mutable {
                clip.text = cleaned.first;
                continueTextual(clip, kindRaw, language, sensitive, rulesResult, prefs,
                                changed || cleaned.second, done);
            });
        return;
    }
    if (prefs.stripTracking) {
        const QString cleaned = cleanedOfTracking(clip.text);
        if (cleaned != clip.text) {
            clip.text = cleaned;
            changed = true;
        }
    }
    continueTextual(clip, kindRaw, language, sensitive, rulesResult, prefs, changed, done);
}

void ClipService::continueTextual(CapturedClip clip, const QString &kindRaw, const QString &language,
                                  bool sensitive, const CaptureRulesResult &rulesResult,
                                  const SyncedPrefs &prefs, bool changed, IngestDone done)
{
    if (changed) {
        // The rich form no longer matches the text.
        clip.richData.reset();
        const QString text = clip.text;
        const bool detect = prefs.detectSensitive;
        runInBackground(
            nullptr, this, [text, detect] { return Analysis::analyzeSampled(text, detect); },
            [this, clip, rulesResult, done](Analysis second) mutable {
                clip.kind = kindFromRaw(second.kindRaw);
                storeTextual(clip, second.language, second.sensitive, clip.text, rulesResult, done);
            });
        return;
    }
    if (kindRaw == QLatin1String("text")) {
        clip.kind = clip.richData ? ClipKind::RichText : ClipKind::Text;
    } else {
        clip.kind = kindFromRaw(kindRaw);
        if (clip.kind != ClipKind::RichText)
            clip.richData.reset();
    }
    storeTextual(clip, language, sensitive, std::nullopt, rulesResult, done);
}

void ClipService::storeTextual(const CapturedClip &clip, const QString &language, bool sensitive,
                               const std::optional<QString> &rewrittenText,
                               const CaptureRulesResult &rulesResult, IngestDone done)
{
    if (!isLargeText(clip.text)) {
        finishStore(store(clip, language, sensitive, rewrittenText), rulesResult, clip, done);
        return;
    }
    // A long text is hashed and measured off the main thread, then looked up and written there too.
    CapturedClip measured = clip;
    runInBackground(
        nullptr, this,
        [measured] {
            qint64 bytes = 0;
            const QString computed = computeContentHash(measured, &bytes);
            return std::pair<QString, qint64>(measured.contentHash.value_or(computed), bytes);
        },
        [this, clip, language, sensitive, rewrittenText, rulesResult,
         done](std::pair<QString, qint64> digest) {
            storeLargeText(clip, digest.first, digest.second, language, sensitive, rewrittenText, rulesResult,
                           done);
        });
}

void ClipService::finishStore(std::optional<IngestResult> result, const CaptureRulesResult &rulesResult,
                              const CapturedClip &clip, IngestDone done)
{
    if (!result) {
        done(std::nullopt);
        return;
    }
    const qint64 before = revision();
    rules()->applyNow(rulesResult, result->item);
    // A rule that changed the clip moved the revision; only then is the stored record read again.
    if (revision() != before) {
        if (auto current = itemAtRow(result->item.rowId, result->item.id)) {
            m_main->loadLargeData(*current);
            result->item = *current;
        }
    }
    // Enriched only after the rules' actions, so that a clip a rule marks sensitive is never fetched or read
    // for text.
    if (result->isNew)
        enrich(result->item, clip.imageData);
    done(result);
}

ClipItem ClipService::newRecord(const CapturedClip &clip, const QString &hash, const QString &language,
                                bool sensitive, const QDateTime &now) const
{
    ClipItem record;
    record.createdAt = now;
    record.lastUsedAt = now;
    record.setKind(clip.kind);
    record.text = clip.text;
    record.contentHash = hash;
    record.richData = clip.richData;
    record.richType = clip.richType;
    record.sourceApp = clip.sourceApp;
    record.sourceBundleID = clip.sourceBundleID;
    record.deviceName = localDeviceName();
    record.language = language;
    record.isSensitive = sensitive;
    record.fileCount = clip.fileCount;
    if (clip.imageData) {
        record.byteCount = clip.imageData->size();
        record.imageData = clip.imageData;
        std::optional<QSize> size = clip.imageSize;
        if (!size)
            size = ImageCodec::imagePixelSize(*clip.imageData);
        if (size) {
            record.imageWidth = size->width();
            record.imageHeight = size->height();
        }
        record.thumbData = clip.thumbData
            ? clip.thumbData
            : ImageCodec::thumbnailJPEG(*clip.imageData, ImageCapture::thumbnailPixels);
    }
    bool screenshot = false;
    if (clip.kind == ClipKind::Image)
        screenshot = clip.isScreenshot ||
            ScreenshotDetection::isScreenSizedImage(int(record.imageWidth), int(record.imageHeight));
    else if (clip.kind == ClipKind::File)
        screenshot = clip.isScreenshot || ScreenshotDetection::areScreenshotFiles(record.filePaths());
    if (screenshot)
        record.language = QStringLiteral("screenshot");
    return record;
}

void ClipService::noteInsert(const ClipItem &record)
{
    markChanged(true);
    noteCapture();
    indexClipInSpotlight(record);
    ++m_pruneCounter;
    if (m_pruneCounter % kPruneEvery == 1)
        prune();
}

std::optional<IngestResult> ClipService::store(const CapturedClip &clip, const QString &language,
                                               bool sensitive, const std::optional<QString> &rewrittenText)
{
    // A prepared picture brings its hash; hashing it again would read every byte on the main thread.
    qint64 utf8Bytes = 0;
    const QString hash = clip.contentHash ? *clip.contentHash : computeContentHash(clip, &utf8Bytes);
    const QDateTime now = m_clock->now();
    // A deletion on another connection could take the clip found between the look-up and the write; under
    // the lock it cannot, and it sees the recapture.
    m_main->beginWrite();
    const auto existing = m_main->fetchClips(
        ClipQuery().andWhere(QStringLiteral("contentHash = ?"), {hash}).limited(1));
    if (existing && !existing->isEmpty()) {
        ClipItem record = existing->first();
        m_deletions->noteRecaptured(record.id);
        record.lastUsedAt = now;
        if (!clip.sourceApp.isEmpty()) {
            record.sourceApp = clip.sourceApp;
            record.sourceBundleID = clip.sourceBundleID;
        }
        m_main->update(record);
        markChanged(true);
        noteCapture();
        return IngestResult{record, rewrittenText, false};
    }

    ClipItem record = newRecord(clip, hash, language, sensitive, now);
    if (!clip.imageData)
        record.byteCount = clip.contentHash ? clip.text.toUtf8().size() : utf8Bytes;
    m_main->insert(record);
    noteInsert(record);
    return IngestResult{record, rewrittenText, true};
}

void ClipService::storeLargeText(const CapturedClip &clip, const QString &hash, qint64 utf8Bytes,
                                 const QString &language, bool sensitive,
                                 const std::optional<QString> &rewrittenText,
                                 const CaptureRulesResult &rulesResult, IngestDone done)
{
    const QDateTime now = m_clock->now();
    ClipItem fresh = newRecord(clip, hash, language, sensitive, now);
    fresh.byteCount = utf8Bytes;
    struct Written
    {
        ClipItem record;
        bool isNew = true;
        bool saved = false;
    };
    // Reading a row whose text is long means walking all of it, even for the columns after the text, and
    // writing it rewrites all of it: the look-up and the write go through a connection of their own. The
    // main context saves first, so the write does not wait for its lock and the look-up sees every clip.
    saveNow();
    const auto container = m_store;
    const QString sourceApp = clip.sourceApp;
    const QString sourceBundleID = clip.sourceBundleID;
    runInBackground(
        nullptr, this,
        [container, fresh, hash, now, sourceApp, sourceBundleID, deletions = m_deletions] {
            Written w{fresh};
            auto context = container->newContext();
            context->beginWrite();
            const auto existing = context->fetchClips(
                ClipQuery().andWhere(QStringLiteral("contentHash = ?"), {hash}).limited(1).leavingOutText());
            if (existing && !existing->isEmpty()) {
                deletions->noteRecaptured(existing->first().id);
                // The stored text equals the captured one when the hashes do; it stays as it is.
                w.isNew = false;
                w.record = existing->first();
                w.record.lastUsedAt = now;
                if (!sourceApp.isEmpty()) {
                    w.record.sourceApp = sourceApp;
                    w.record.sourceBundleID = sourceBundleID;
                }
            }
            w.saved = (w.isNew ? context->insert(w.record) : context->update(w.record)) && context->save();
            return w;
        },
        [this, clip, rewrittenText, rulesResult, done](Written w) {
            if (!w.saved) {
                // The main context keeps the change and saves it with its retries: slower, never lost.
                if (w.isNew) {
                    w.record.rowId = 0;
                    m_main->insert(w.record);
                } else {
                    m_main->update(w.record);
                }
            }
            if (w.isNew) {
                noteInsert(w.record);
            } else {
                w.record.text = clip.text;
                w.record.textLoaded = true;
                markChanged(true);
                noteCapture();
            }
            finishStore(IngestResult{w.record, rewrittenText, w.isNew}, rulesResult, clip, done);
        });
}

void ClipService::noteCapture()
{
    m_lastCapture = m_clock->now();
    ++m_captureCount;
    Q_EMIT captureNoted();
}

void ClipService::enrich(const ClipItem &clip, const std::optional<QByteArray> &imageData)
{
    QPointer<ClipService> self(this);
    const QUuid id = clip.id;
    if (clip.kind() == ClipKind::File && SettingsStore::previewFiles()) {
        QString picture;
        for (const QString &path : clip.filePaths()) {
            if (isPictureFile(path)) {
                picture = path;
                break;
            }
        }
        if (!picture.isEmpty()) {
            runInBackground(
                utilityPool(), this, [picture] { return ImageCodec::fileThumbnailJPEG(picture, 900); },
                [this, id](std::optional<QByteArray> bytes) {
                    if (!bytes)
                        return;
                    auto record = item(id);
                    if (!record || record->hasThumbData())
                        return;
                    m_main->loadLargeData(*record);
                    record->thumbData = bytes;
                    updateItem(*record);
                });
        }
    }
    if (clip.kind() == ClipKind::Link && !clip.isSensitive && m_settings->prefs().fetchLinkTitles &&
        m_linkPreviewer) {
        m_linkPreviewer(clip.text, this, [this, id](std::optional<LinkPreview> preview) {
            if (!preview)
                return;
            auto record = item(id);
            // A rule or the user may have marked the clip sensitive while its page was fetched.
            if (!record || record->isSensitive)
                return;
            m_main->loadLargeData(*record);
            if (preview->title)
                record->title = *preview->title;
            record->thumbData = preview->icon;
            record->imageData = preview->hero;
            updateItem(*record);
            indexClipInSpotlight(*record);
        });
    }
    scanIfNeeded(clip, imageData);
}

QString ClipService::cleanTracking(const QString &text) const
{
    return cleanedOfTracking(text);
}

QString ClipService::cleanedOfTracking(const QString &text)
{
    static const QRegularExpression address(QStringLiteral("https?://[^\\s<>\"')\\]]+"),
                                            QRegularExpression::UseUnicodePropertiesOption);
    struct Range
    {
        qsizetype start;
        qsizetype length;
    };
    QList<Range> ranges;
    auto it = address.globalMatch(text);
    while (it.hasNext()) {
        const auto match = it.next();
        qsizetype length = match.capturedLength();
        // A sentence's closing punctuation belongs to the sentence, not to the address.
        static const QString trailing = QStringLiteral(".,;:!?");
        while (length > 0 && trailing.contains(text.at(match.capturedStart() + length - 1)))
            --length;
        if (length > 0)
            ranges << Range{match.capturedStart(), length};
    }
    QString result = text;
    for (auto r = ranges.crbegin(); r != ranges.crend(); ++r)
        result.replace(r->start, r->length, stripTracking(text.mid(r->start, r->length)));
    return result;
}

QThreadPool *ClipService::utilityPool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(2);
        p->setThreadPriority(QThread::LowPriority);
        return p;
    }();
    return pool;
}

QThreadPool *ClipService::deletionPool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(2);
        return p;
    }();
    return pool;
}

bool ClipService::isLargeText(const QString &text)
{
    return text.size() > kLargeTextCharacters;
}

bool ClipService::isPictureFile(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return !suffix.isEmpty() && kPictureExtensions.contains(suffix);
}

// Pruning -------------------------------------------------------------------------------------------------

QList<ClipService::PruneCandidate> ClipService::pruneCandidates(const std::shared_ptr<ModelStore> &store,
                                                                qint64 retentionDays,
                                                                qint64 sensitiveTTLMinutes,
                                                                qint64 historyLimit, const QDateTime &now)
{
    // Only reads: the plan never takes the store's write lock, so captures and edits on the main thread go on
    // while it runs. A clip chosen by one rule is left out of the rules after it, as if it were gone already.
    QList<PruneCandidate> candidates;
    QSet<QUuid> chosen;
    auto context = store->newContext();
    auto take = [&](const QList<QUuid> &ids, PruneCandidate::Rule rule) {
        for (const QUuid &id : ids) {
            if (chosen.contains(id))
                continue;
            chosen.insert(id);
            candidates << PruneCandidate{id, rule};
        }
    };
    if (retentionDays > 0) {
        const QDateTime cutoff = now.addSecs(-86400 * retentionDays);
        take(context
                 ->fetchClipIds(
                     ClipQuery().andWhere(QStringLiteral("pinboardID = '' AND lastUsedAt < ?"), {ms(cutoff)}))
                 .value_or(QList<QUuid>()),
             PruneCandidate::Rule::Age);
    }
    if (sensitiveTTLMinutes > 0) {
        const QDateTime cutoff = now.addSecs(-60 * sensitiveTTLMinutes);
        take(context
                 ->fetchClipIds(ClipQuery().andWhere(
                     QStringLiteral("isSensitive = 1 AND pinboardID = '' AND createdAt < ?"), {ms(cutoff)}))
                 .value_or(QList<QUuid>()),
             PruneCandidate::Rule::SensitiveLifetime);
    }
    if (historyLimit < 0)
        return candidates;
    const ClipQuery unpinned = ClipQuery().andWhere(QStringLiteral("pinboardID = ''"));
    const auto total = context->countClips(unpinned);
    if (total && *total > historyLimit && chosen.isEmpty()) {
        // Nothing chosen yet: the clips beyond the limit are exactly those past the offset.
        take(context
                 ->fetchClipIds(
                     ClipQuery(unpinned).sorted(ClipQuery::Sort::RecentFirst).limited(-1, historyLimit))
                 .value_or(QList<QUuid>()),
             PruneCandidate::Rule::Count);
    } else if (total && *total > historyLimit) {
        const auto ordered = context->fetchClipIds(ClipQuery(unpinned).sorted(ClipQuery::Sort::RecentFirst));
        if (ordered) {
            QList<QUuid> remaining;
            remaining.reserve(ordered->size());
            for (const QUuid &id : *ordered) {
                if (!chosen.contains(id))
                    remaining << id;
            }
            if (remaining.size() > historyLimit)
                take(remaining.mid(historyLimit), PruneCandidate::Rule::Count);
        }
    }
    return candidates;
}

void ClipService::prune()
{
    const SyncedPrefs prefs = m_settings->prefs();
    const qint64 limit = prefs.countRuleLimit().value_or(-1);
    const qint64 days = prefs.effectiveRetentionDays();
    const qint64 minutes = prefs.effectiveSensitiveTTLMinutes();
    saveNow();
    dedupeIfDue();
    const QDateTime planned = m_clock->now();
    const auto store = m_store;
    if (m_prunePlanWaiting->exchange(true))
        return;
    runInBackground(
        utilityPool(), this,
        [store, days, minutes, limit, planned, waiting = m_prunePlanWaiting] {
            waiting->store(false);
            return pruneCandidates(store, days, minutes, limit, planned);
        },
        [this, planned, days, minutes](QList<PruneCandidate> candidates) {
            if (candidates.isEmpty())
                return;
            auto plan = std::make_shared<QList<PruneCandidate>>(std::move(candidates));
            auto deleted = std::make_shared<bool>(false);
            const QDateTime ageCutoff = planned.addSecs(-86400 * days);
            const QDateTime ttlCutoff = planned.addSecs(-60 * minutes);
            inSlices(
                plan->size(), kDeleteBatch, plan->size() > kDeleteBatch,
                [this, plan, deleted, planned, ageCutoff, ttlCutoff](qsizetype start, qsizetype end) {
                    // The plan was made on another thread from a saved snapshot; a clip pinned or used again
                    // since then is no longer the plan's to delete. Only the key columns are read for it.
                    QList<QUuid> ids;
                    ids.reserve(end - start);
                    for (qsizetype i = start; i < end; ++i)
                        ids << plan->at(i).id;
                    const QHash<QUuid, ClipState> states = statesOf(ids);
                    QList<QUuid> doomedIds;
                    QList<qint64> rows;
                    for (qsizetype i = start; i < end; ++i) {
                        const PruneCandidate &c = plan->at(i);
                        const auto it = states.constFind(c.id);
                        if (it == states.constEnd() || it->pinned)
                            continue;
                        bool still = false;
                        switch (c.rule) {
                        case PruneCandidate::Rule::Age:
                            still = it->lastUsedAt < ageCutoff;
                            break;
                        case PruneCandidate::Rule::SensitiveLifetime:
                            still = it->sensitive && it->createdAt < ttlCutoff;
                            break;
                        case PruneCandidate::Rule::Count:
                            still = it->lastUsedAt <= planned;
                            break;
                        }
                        if (still) {
                            doomedIds << c.id;
                            rows << it->row;
                        }
                    }
                    if (rows.isEmpty())
                        return;
                    removeClipsFromSpotlight(doomedIds);
                    m_main->removeClipRows(rows);
                    *deleted = true;
                },
                [this, deleted] {
                    if (*deleted)
                        markChanged(true);
                });
        });
}

void ClipService::dedupeIfDue()
{
    const QDateTime now = m_clock->now();
    if (m_lastDedupe.msecsTo(now) <= kDedupeIntervalMs)
        return;
    m_lastDedupe = now;
    const auto store = m_store;
    runInBackground(
        utilityPool(), this,
        [store] {
            QList<qint64> duplicates;
            auto context = store->newContext();
            const auto keys = context->fetchClipKeys(ClipQuery::all(ClipQuery::Sort::CreatedInStoreOrder));
            if (!keys)
                return duplicates;
            QSet<QUuid> seen;
            for (const ClipKey &key : *keys) {
                if (seen.contains(key.id))
                    duplicates << key.rowId;
                else
                    seen.insert(key.id);
            }
            return duplicates;
        },
        [this](QList<qint64> duplicates) {
            if (duplicates.isEmpty())
                return;
            auto rows = std::make_shared<QList<qint64>>(std::move(duplicates));
            inSlices(
                rows->size(), kDeleteBatch, rows->size() > kDeleteBatch,
                [this, rows](qsizetype start, qsizetype end) {
                    m_main->removeClipRows(rows->mid(start, end - start));
                },
                [this] { markChanged(true); });
        });
}

void ClipService::checkpointSoon()
{
    if (m_checkpointPending)
        return;
    m_checkpointPending = true;
    const auto store = m_store;
    runInBackground(
        utilityPool(), this, [store] { store->newContext()->checkpoint(); },
        [this] { m_checkpointPending = false; });
}

QHash<QUuid, ClipService::ClipState> ClipService::statesOf(const QList<QUuid> &ids) const
{
    static const QStringList columns{QStringLiteral("rowid"),      QStringLiteral("id"),
                                     QStringLiteral("pinboardID"), QStringLiteral("isSensitive"),
                                     QStringLiteral("lastUsedAt"), QStringLiteral("createdAt")};
    QHash<QUuid, ClipState> states;
    for (qsizetype start = 0; start < ids.size(); start += ClipFetch::kIdBatch) {
        const auto rows = m_main->fetchClipColumns(columns,
                                                   ClipQuery::withIds(ids.mid(start, ClipFetch::kIdBatch)));
        if (!rows)
            continue;
        for (const QVariantList &row : *rows) {
            ClipState state;
            state.row = row.at(0).toLongLong();
            state.pinned = !row.at(2).toString().isEmpty();
            state.sensitive = row.at(3).toLongLong() != 0;
            state.lastUsedAt = QDateTime::fromMSecsSinceEpoch(row.at(4).toLongLong(), Qt::UTC);
            state.createdAt = QDateTime::fromMSecsSinceEpoch(row.at(5).toLongLong(), Qt::UTC);
            states.insert(QUuid::fromString(row.at(1).toString()), state);
        }
    }
    return states;
}

void ClipService::inSlices(qsizetype count, qsizetype slice, bool saveEachSlice,
                           std::function<void(qsizetype, qsizetype)> step, std::function<void()> done)
{
    auto next = std::make_shared<std::function<void(qsizetype)>>();
    QPointer<ClipService> self(this);
    *next = [self, count, slice, saveEachSlice, step = std::move(step), done = std::move(done),
             next](qsizetype start) {
        if (!self)
            return;
        const qsizetype end = std::min(count, start + slice);
        step(start, end);
        if (saveEachSlice && self->m_main->save())
            self->checkpointSoon();
        if (end >= count) {
            done();
            // The chain holds itself until here.
            *next = nullptr;
            return;
        }
        // Other work of the main thread, captures included, runs between slices.
        QMetaObject::invokeMethod(
            self.data(),
            [next, end] {
                if (*next)
                    (*next)(end);
            },
            Qt::QueuedConnection);
    };
    (*next)(0);
}

// Pictures ------------------------------------------------------------------------------------------------

void ClipService::scanIfNeeded(const ClipItem &clip, const std::optional<QByteArray> &imageData)
{
    const SyncedPrefs prefs = m_settings->prefs();
    if (!prefs.ocrImages || !clip.ocrText.isEmpty() || clip.isSensitive || m_scanned.contains(clip.id))
        return;
    std::optional<QByteArray> given;
    bool readStored = false;
    QString path;
    const ClipKind kind = clip.kind();
    if (kind == ClipKind::Image && imageData) {
        given = imageData;
    } else if (kind == ClipKind::Image && clip.byteCount > 0) {
        readStored = true;
    } else if (kind == ClipKind::File) {
        for (const QString &p : clip.filePaths()) {
            if (isPictureFile(p)) {
                path = p;
                break;
            }
        }
        if (path.isEmpty())
            return;
    } else {
        return;
    }
    m_scanned.insert(clip.id);
    const QUuid id = clip.id;
    const auto store = m_store;
    const ImageRecognition *recognition = m_recognition;
    runInBackground(
        utilityPool(), this,
        [store, id, given, readStored, path, recognition]() -> std::pair<QString, bool> {
            std::optional<QByteArray> bytes = given;
            if (readStored) {
                auto context = store->newContext();
                const auto found = context->fetchClips(ClipQuery::withId(id).limited(1).includingLargeData());
                if (found && !found->isEmpty())
                    bytes = found->first().imageData;
            } else if (!path.isEmpty()) {
                bytes = ImageCodec::readPictureFile(path, kPictureFileScanLimit);
            }
            if (!bytes)
                return {QString(), false};
            const QString text = recognition->recognizeNow(*bytes);
            if (text.isEmpty())
                return {QString(), false};
            return {text, detectSecrets(text)};
        },
        [this, id](std::pair<QString, bool> found) {
            const auto &[text, secret] = found;
            if (text.isEmpty()) {
                // A picture without text still decides the rules that waited for its text: "is empty" is a
                // known yes now.
                if (auto record = item(id))
                    rules()->resumeAfterOCR(*record);
            } else {
                if (auto record = item(id)) {
                    record->ocrText = text;
                    if (secret && m_settings->prefs().detectSensitive) {
                        record->isSensitive = true;
                        removeClipsFromSpotlight({id});
                    }
                    updateItem(*record);
                    m_main->loadLargeData(*record);
                    indexClipInSpotlight(*record);
                    rules()->resumeAfterOCR(*record);
                }
            }
            Q_EMIT scanFinished(id);
        });
}

void ClipService::backfillFilePreviews(bool force)
{
    if (!SettingsStore::previewFiles())
        return;
    Defaults *defaults = Defaults::standard();
    if (!force && defaults->boolean(QStringLiteral("filePreviewBackfill1"), false))
        return;
    defaults->setValue(QStringLiteral("filePreviewBackfill1"), true);
    const auto clips =
        m_main->fetchClips(ClipQuery().andWhere(QStringLiteral("kindRaw = 'file' AND (dataFlags & 4) = 0")))
            .value_or(QList<ClipItem>());
    QList<std::pair<QUuid, QString>> work;
    for (const ClipItem &clip : clips) {
        for (const QString &path : clip.filePaths()) {
            if (isPictureFile(path)) {
                work.append({clip.id, path});
                break;
            }
        }
    }
    if (work.isEmpty())
        return;
    QPointer<ClipService> self(this);
    // Reports back item by item through the main thread, so nothing waits on this future.
    (void)QtConcurrent::run(utilityPool(), [work, self] {
        for (const auto &[id, path] : work) {
            if (!QFileInfo::exists(path))
                continue;
            auto bytes = ImageCodec::fileThumbnailJPEG(path, 900);
            if (!bytes)
                continue;
            QMetaObject::invokeMethod(qApp, [self, id, bytes] {
                if (!self)
                    return;
                auto record = self->item(id);
                if (!record || record->hasThumbData())
                    return;
                self->m_main->loadLargeData(*record);
                record->thumbData = bytes;
                self->m_main->update(*record);
            });
        }
        QMetaObject::invokeMethod(qApp, [self] {
            if (self)
                self->markChanged(true);
        });
    });
}

void ClipService::removeSavedPreviews()
{
    const auto clips = m_main->fetchClips(
        ClipQuery()
            .andWhere(QStringLiteral("kindRaw = 'file' AND (dataFlags & 4) != 0"))
            .includingLargeData());
    if (!clips || clips->isEmpty())
        return;
    for (ClipItem clip : *clips) {
        clip.thumbData.reset();
        m_main->update(clip);
    }
    markChanged(true);
}

int ClipService::backfillScreenshots()
{
    class MainStore final : public ScreenshotBackfill::Store
    {
    public:
        explicit MainStore(ClipService *service)
            : m_service(service)
        { }
        bool isFlagSet() const override
        {
            return Defaults::standard()->boolean(QString::fromLatin1(ScreenshotBackfill::flagKey), false);
        }
        void setFlag() override
        {
            Defaults::standard()->setValue(QString::fromLatin1(ScreenshotBackfill::flagKey), true);
        }
        std::optional<QList<ScreenshotBackfill::Clip>> unmarkedPictureClips() override
        {
            const auto clips = m_service->m_main->fetchClips(
                ClipQuery().andWhere(QStringLiteral("language = '' AND kindRaw IN ('image', 'file')")));
            if (!clips)
                return std::nullopt;
            QList<ScreenshotBackfill::Clip> result;
            for (const ClipItem &c : *clips) {
                result << ScreenshotBackfill::Clip{uuidText(c.id),    c.kindRaw,   c.language,
                                                   c.filePaths(),     c.sourceApp, int(c.imageWidth),
                                                   int(c.imageHeight)};
            }
            return result;
        }
        void setLanguage(const QString &clipId, const QString &language) override
        {
            const auto rows = m_service->m_main->fetchClips(ClipQuery::withId(QUuid::fromString(clipId)));
            for (ClipItem clip : rows.value_or(QList<ClipItem>())) {
                clip.language = language;
                m_service->m_main->update(clip);
            }
        }
        void requestSave() override { m_service->markChanged(true); }

    private:
        ClipService *m_service;
    };
    MainStore store(this);
    return ScreenshotBackfill::run(store);
}

// Operations ----------------------------------------------------------------------------------------------

QList<UserScript> ClipService::userScripts() const
{
    QList<UserScript> scripts;
    for (const UserTransform &t : m_main->fetchTransforms().value_or(QList<UserTransform>()))
        scripts << UserScript{t.id, DefaultNames::display(t.name), t.language(), t.code};
    return scripts;
}

qint64 ClipService::count(const LibraryFilter &filter, bool includePinned) const
{
    return countClipsOf(m_main.get(), filter, std::nullopt, includePinned, m_clock->now()).value_or(0);
}

QFuture<QList<QUuid>> ClipService::matchingIDs(const LibraryFilter &filter,
                                               const std::optional<ClipDateRange> &range, bool includePinned)
{
    return tryMatchingIDs(filter, range, includePinned).then([](const std::optional<QList<QUuid>> &ids) {
        return ids.value_or(QList<QUuid>());
    });
}

QFuture<std::optional<QList<QUuid>>> ClipService::tryMatchingIDs(const LibraryFilter &filter,
                                                                 const std::optional<ClipDateRange> &range,
                                                                 bool includePinned)
{
    saveNow();
    const ClipQuery query = LibraryStore::fetchDescriptor(filter, range, includePinned);
    const auto store = m_store;
    return futureInBackground(nullptr, [store, query] { return store->newContext()->fetchClipIds(query); });
}

void ClipService::markUsed(ClipItem &clip)
{
    clip.useCount += 1;
    if (m_settings->prefs().bumpOnUse)
        clip.lastUsedAt = m_clock->now();
    updateItem(clip);
}

QFuture<void> ClipService::deleteItems(const QList<QUuid> &ids)
{
    auto promise = std::make_shared<QPromise<void>>();
    promise->start();
    if (ids.isEmpty()) {
        promise->finish();
        return promise->future();
    }
    if (ids.size() > kDeleteBatch) {
        deleteInBackground(ids, promise);
        return promise->future();
    }
    removeClipsFromSpotlight(ids);
    inSlices(
        ids.size(), kDeleteBatch, false,
        [this, ids](qsizetype start, qsizetype end) {
            const QList<QUuid> slice = ids.mid(start, end - start);
            const QHash<QUuid, ClipState> states = statesOf(slice);
            QList<qint64> rows;
            rows.reserve(slice.size());
            for (const QUuid &id : slice) {
                const auto it = states.constFind(id);
                if (it != states.constEnd())
                    rows << it->row;
            }
            m_main->removeClipRows(rows);
        },
        [this, promise] {
            markChanged(true);
            promise->finish();
        });
    // A service gone before the end leaves the promise to its destructor, which cancels the future.
    return promise->future();
}

void ClipService::deleteInBackground(const QList<QUuid> &ids, std::shared_ptr<QPromise<void>> promise)
{
    const auto deletions = m_deletions;
    {
        std::lock_guard lock(deletions->mutex);
        ++deletions->running;
    }
    // The desktop search's index lives on the main thread, and a clear can name every clip of the store:
    // it hears of them a part per turn of the event loop, and the deletion begins after the last part.
    inSlices(
        ids.size(), kSpotlightRemovalPart, false,
        [ids](qsizetype start, qsizetype end) { removeClipsFromSpotlight(ids.mid(start, end - start)); },
        [this, ids, promise] { startDeletion(ids, promise); });
}

void ClipService::startDeletion(const QList<QUuid> &ids, std::shared_ptr<QPromise<void>> promise)
{
    // The deletion's connection would wait for the lock the main context holds until it saves.
    saveNow();
    const auto store = m_store;
    const auto deletions = m_deletions;
    runInBackground(
        deletionPool(), this,
        [store, deletions, ids] {
            using namespace std::chrono_literals;
            static const QStringList columns{QStringLiteral("rowid"), QStringLiteral("id")};
            DeletionOutcome outcome;
            QSet<QUuid> kept;
            auto context = store->newContext();
            for (qsizetype start = 0; start < ids.size(); start += kDeleteBatch) {
                if (deletions->stop) {
                    outcome.stopped = true;
                    outcome.left = ids.size() - start;
                    break;
                }
                // The main thread's writers poll for the lock every half millisecond; this lets them in
                // between two slices.
                if (start > 0)
                    std::this_thread::sleep_for(2ms);
                const QList<QUuid> slice = ids.mid(start, kDeleteBatch);
                // Under the write lock from here to the commit: the records read are the ones deleted.
                std::optional<QList<QVariantList>> rows;
                if (context->beginWrite())
                    rows = context->fetchClipColumns(columns, ClipQuery::withIds(slice));
                QList<qint64> doomed;
                if (rows) {
                    std::lock_guard lock(deletions->mutex);
                    for (const QVariantList &row : *rows) {
                        const QUuid id = QUuid::fromString(row.at(1).toString());
                        if (deletions->recaptured.contains(id))
                            kept.insert(id);
                        else
                            doomed << row.at(0).toLongLong();
                    }
                }
                if (!rows || !context->removeClipRows(doomed) || !context->save()) {
                    outcome.error = context->lastError();
                    context->rollback();
                    outcome.left = ids.size() - start;
                    break;
                }
            }
            outcome.recaptured = kept.values();
            return outcome;
        },
        [this, deletions, promise](DeletionOutcome outcome) {
            {
                std::lock_guard lock(deletions->mutex);
                if (--deletions->running == 0)
                    deletions->recaptured.clear();
            }
            // After shutDown nothing goes through the service any more.
            if (outcome.stopped || deletions->stop) {
                promise->finish();
                return;
            }
            // Every id left the desktop search as the deletion began; the clips kept come back.
            for (const QUuid &id : std::as_const(outcome.recaptured)) {
                const auto found = m_main->fetchClips(ClipQuery::withId(id).limited(1).includingLargeData());
                if (found && !found->isEmpty())
                    indexClipInSpotlight(found->first());
            }
            if (outcome.left > 0) {
                qWarning("Snipvale: deleting clips failed, %lld left: %s", qlonglong(outcome.left),
                         qUtf8Printable(outcome.error));
                Q_EMIT failureToast(tr("Couldn't delete %1 clips. They are still in the history.")
                                        .arg(QLocale().toString(qlonglong(outcome.left))),
                                    QStringLiteral("exclamationmark.triangle.fill"));
            }
            markChanged(true);
            checkpointSoon();
            promise->finish();
        });
}

void ClipService::unpinAll()
{
    for (ClipItem clip : m_main->fetchClips(ClipQuery().andWhere(QStringLiteral("pinboardID != ''")))
                             .value_or(QList<ClipItem>())) {
        clip.pinboardID.clear();
        m_main->update(clip);
    }
    markChanged(true);
}

void ClipService::updateText(ClipItem &clip, const QString &text)
{
    if (!clip.largeDataLoaded)
        m_main->loadLargeData(clip);
    clip.text = text;
    clip.richData.reset();
    const Analysis analysis = Analysis::analyze(text, m_settings->prefs().detectSensitive);
    clip.kindRaw = analysis.kindRaw;
    clip.language = analysis.language;
    clip.isSensitive = clip.isSensitive || analysis.sensitive;
    clip.byteCount = text.toUtf8().size();
    CapturedClip captured;
    captured.kind = kindFromRaw(analysis.kindRaw);
    captured.text = text;
    clip.contentHash = computeContentHash(captured);
    if (clip.isSensitive)
        removeClipsFromSpotlight({clip.id});
    else
        indexClipInSpotlight(clip);
    updateItem(clip);
}

QFuture<std::optional<IngestResult>> ClipService::saveTextAsClip(const QString &text,
                                                                 const std::optional<ClipItem> &source)
{
    CapturedClip captured;
    captured.kind = ClipKind::Text;
    captured.text = text;
    if (source) {
        captured.sourceApp = source->sourceApp;
        captured.sourceBundleID = source->sourceBundleID;
    }
    const bool sensitiveSource = source && source->isSensitive;
    return ingest(captured).then(this, [this, sensitiveSource](std::optional<IngestResult> result) {
        if (result && sensitiveSource && !result->item.isSensitive) {
            if (auto record = itemAtRow(result->item.rowId, result->item.id)) {
                record->isSensitive = true;
                removeClipsFromSpotlight({record->id});
                updateItem(*record);
                result->item = *record;
            }
        }
        return result;
    });
}

QFuture<std::optional<IngestResult>> ClipService::mergeClips(const QList<ClipItem> &clips,
                                                             const QString &separator)
{
    QList<ClipItem> sorted = clips;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const ClipItem &a, const ClipItem &b) { return a.createdAt < b.createdAt; });
    QStringList texts;
    std::optional<ClipItem> source;
    for (const ClipItem &clip : sorted) {
        if (clip.kindRaw != QLatin1String("image") && clip.kindRaw != QLatin1String("file"))
            texts << clip.text;
        if (!source && clip.isSensitive)
            source = clip;
    }
    const QString joined = texts.join(separator);
    if (joined.isEmpty())
        return QtFuture::makeReadyFuture(std::optional<IngestResult>());
    return saveTextAsClip(joined, source);
}

Pinboard ClipService::createBoard(const QString &name, const QString &symbol, const QString &colorHex)
{
    const qint64 count = m_main->fetchBoards().value_or(QList<Pinboard>()).size();
    Pinboard board(name, symbol, colorHex, count);
    board.createdAt = m_clock->now();
    m_main->insert(board);
    markChanged(true);
    return board;
}

void ClipService::deleteBoard(const Pinboard &board)
{
    const QString idText = board.idText();
    for (ClipItem clip : m_main->fetchClips(ClipQuery().andWhere(QStringLiteral("pinboardID = ?"), {idText}))
                             .value_or(QList<ClipItem>())) {
        clip.pinboardID.clear();
        m_main->update(clip);
    }
    m_main->remove(board);
    markChanged(true);
}

void ClipService::createSnippet(const QString &name, const QString &body, const QString &symbol)
{
    const qint64 count = m_main->fetchSnippets().value_or(QList<Snippet>()).size();
    Snippet snippet(name, body, symbol, count);
    snippet.createdAt = m_clock->now();
    m_main->insert(snippet);
    markChanged(true);
}

void ClipService::recordSnippetUse(Snippet &snippet)
{
    snippet.useCount += 1;
    m_main->update(snippet);
    markChanged(true);
}
