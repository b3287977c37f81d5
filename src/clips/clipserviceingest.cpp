/*
 * Takes captured clips one at a time from a queue to a stored record, answering each through a
 * future. Pictures are prepared and hashed off the main thread; text is analysed, passed through
 * the capture rules, cleaned of tracking and analysed again if it changed. Text is then written
 * through the capture writer's own connection, with the main context as fallback; other kinds go
 * straight through the main context. A clip whose hash is already stored refreshes that record
 * instead of adding one. Each path has to end by calling its done callback, because that call
 * starts the next job.
 */
#include "clips/clipservice.h"

#include "clips/analysis.h"
#include "clips/clipservicedeletions.h"
#include "clips/devicename.h"
#include "clips/imagecapture.h"
#include "clips/imagecodec.h"
#include "clips/screenshotdetection.h"
#include "clips/spotlightindex.h"
#include "clips/striptracking.h"
#include "model/defaultnames.h"
#include "model/defaults.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"
#include "model/settingsstore.h"
#include "model/writeaheadlog.h"
#include "platform/background.h"
#include "platform/clock.h"
#include "platform/memorytrim.h"

#include <QFileInfo>
#include <QPointer>
#include <QRegularExpression>

namespace {

// Captures that come one by one are each folded in soon after: a fold syncs the log, and only what reached
// the disk outlives a power cut.
constexpr int kIdleFoldMs = 1000;

// Compared with a lower-cased suffix that has no dot, so entries must be written in that form to
// match.
const QStringList kPictureExtensions{QStringLiteral("png"),  QStringLiteral("jpg"),  QStringLiteral("jpeg"),
                                     QStringLiteral("heic"), QStringLiteral("gif"),  QStringLiteral("tiff"),
                                     QStringLiteral("tif"),  QStringLiteral("webp"), QStringLiteral("bmp")};

// Stops at the first character that is not space, so ordinary text is settled at once and only a
// long run of white space is read through. Empty text counts as blank.
bool isBlank(const QString &text)
{
    for (QChar c : text) {
        if (!c.isSpace())
            return false;
    }
    return true;
}

// A kind name that is not known becomes plain text, so a clip is never refused for its kind.
ClipKind kindFromRaw(const QString &raw)
{
    return ClipKinds::fromRaw(raw).value_or(ClipKind::Text);
}

} // namespace

// Ingest --------------------------------------------------------------------------------------------------

QFuture<std::optional<IngestResult>> ClipService::ingest(const CapturedClip &clip)
{
    // Shared because a QPromise cannot be copied, while both the queued job and the callback that
    // answers it need to hold it. If the last holder goes before finish, the promise's destructor
    // cancels the future.
    auto promise = std::make_shared<QPromise<std::optional<IngestResult>>>();
    promise->start();
    m_ingestQueue.enqueue({clip, promise});
    // While a clip is being worked on, the new one only waits in the queue; the callback of the
    // running job comes back for it.
    if (!m_ingesting)
        runNextIngest();
    return promise->future();
}

// Starts the next job or marks the queue idle. Running one job at a time is what lets the look-up
// by hash and the write that follows stay free of a second capture of the same content.
void ClipService::runNextIngest()
{
    if (m_ingestQueue.isEmpty()) {
        // The flag drops only once the queue is found empty, so a clip added between two jobs does
        // not start a second chain beside the first.
        m_ingesting = false;
        return;
    }
    // Set before the job runs: a short blank text is answered before runIngest even returns, and a
    // caller that reacts by adding another clip must find the queue busy.
    m_ingesting = true;
    IngestJob job = m_ingestQueue.dequeue();
    QPointer<ClipService> self(this);
    runIngest(job.clip, [self, promise = job.promise](std::optional<IngestResult> result) {
        // The caller is answered even when the service has gone by now; only the step to the next
        // job needs it alive.
        promise->addResult(result);
        promise->finish();
        // Queued rather than called directly, so jobs that finish at once do not nest: a hundred
        // blank texts in a row take a hundred turns of the event loop, not a hundred levels of
        // stack.
        if (self)
            QMetaObject::invokeMethod(self.data(), &ClipService::runNextIngest, Qt::QueuedConnection);
    });
}

// Makes sure a picture has its pixel data, thumbnail and hash settled before the rules and the
// store see it.
void ClipService::runIngest(CapturedClip clip, IngestDone done)
{
    // Read once here and handed from stage to stage, so a setting changed halfway through does not
    // have the same clip analysed one way and cleaned another.
    const SyncedPrefs prefs = m_settings->prefs();
    // A picture that already carries its hash has been prepared by the caller and skips this step,
    // as do text and files.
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
                // Starts from the full clip, so that source app, kind and the screenshot mark
                // survive; only the fields the preparation can change are copied back.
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

// Splits the work by kind: textual clips are tested for blank text and analysed first, while
// pictures and files go directly to the rules and the store.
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
        // The same test as above, done in place because short text costs next to nothing. A blank
        // clip is answered with no result and leaves no record.
        if (isBlank(clip.text)) {
            done(std::nullopt);
            return;
        }
        analyzeTextual(clip, prefs, done);
        return;
    }
    // Pictures and files have no text to analyse, so the rules get an empty language and a
    // sensitive flag of false. Of the result, only the order to ignore matters before storing; the
    // actions follow in finishStore.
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

// Analysis comes before the rules because they are given its findings: kind, language and whether
// the text looks sensitive.
void ClipService::analyzeTextual(const CapturedClip &clip, const SyncedPrefs &prefs, IngestDone done)
{
    const QString text = clip.text;
    // The worker gets copies of the text and of this one setting, so it reads nothing that belongs
    // to the main thread.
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

// Applies what the rules decided about the text, then the tracking clean-up. In this order,
// addresses that a rule's rewriting brings in are cleaned too.
void ClipService::ingestTextual(CapturedClip clip, const QString &kindRaw, const QString &language,
                                bool sensitive, const CaptureRulesResult &rulesResult,
                                const SyncedPrefs &prefs, IngestDone done)
{
    if (rulesResult.ignore) {
        done(std::nullopt);
        return;
    }
    // Set only when the text really differs, as a change costs the clip its rich form and a second
    // analysis. A rule that returns the same text leaves this false.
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
                // Either change is enough: text rewritten by a rule and then left alone by the
                // clean-up still counts as changed.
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

// Settles the final kind and hands the clip to storage. Unchanged text keeps the first analysis;
// changed text is analysed afresh, since its kind, language and sensitivity may all be different
// now.
void ClipService::continueTextual(CapturedClip clip, const QString &kindRaw, const QString &language,
                                  bool sensitive, const CaptureRulesResult &rulesResult,
                                  const SyncedPrefs &prefs, bool changed, IngestDone done)
{
    if (changed) {
        // The rich form no longer matches the text.
        clip.richData.reset();
        // The rules are not run again on the new text: their first result travels on, and its
        // actions are applied after the store. This also keeps a rewriting rule from setting
        // itself off.
        const QString text = clip.text;
        const bool detect = prefs.detectSensitive;
        runInBackground(
            nullptr, this, [text, detect] { return Analysis::analyzeSampled(text, detect); },
            [this, clip, rulesResult, done](Analysis second) mutable {
                clip.kind = kindFromRaw(second.kindRaw);
                // Passing the text as the rewritten one tells whoever waits for the result that
                // what was stored is not what was captured. The unchanged path passes nothing.
                storeTextual(clip, second.language, second.sensitive, clip.text, rulesResult, done);
            });
        return;
    }
    // The analysis sees only characters, so plain text is told from rich text by whether
    // formatting came along with it.
    if (kindRaw == QLatin1String("text")) {
        clip.kind = clip.richData ? ClipKind::RichText : ClipKind::Text;
    } else {
        // Text recognised as something more specific, such as a link, drops its formatting, so the
        // rich form is kept only by clips whose kind is rich text.
        clip.kind = kindFromRaw(kindRaw);
        if (clip.kind != ClipKind::RichText)
            clip.richData.reset();
    }
    storeTextual(clip, language, sensitive, std::nullopt, rulesResult, done);
}

// Runs on the main thread once the record is stored, because the rules' actions work on a stored
// clip. It then starts the enrichment and answers the caller.
void ClipService::finishStore(std::optional<IngestResult> result, const CaptureRulesResult &rulesResult,
                              const CapturedClip &clip, IngestDone done)
{
    if (!result) {
        done(std::nullopt);
        return;
    }
    // Taken just before the rules act, so that the comparison below reports their changes and not
    // the store's own.
    const qint64 before = revision();
    rules()->applyNow(rulesResult, result->item);
    // A rule that changed the clip moved the revision; only then is the stored record read again.
    if (revision() != before) {
        // Looked up by row and id together. When the record is no longer there, for example
        // because an action removed it, the result keeps the copy made at the store.
        if (auto current = itemAtRow(result->item.rowId, result->item.id)) {
            m_main->loadLargeData(*current);
            result->item = *current;
        }
    }
    // Enriched only after the rules' actions, so that a clip a rule marks sensitive is never fetched or read
    // for text.
    if (result->isNew)
        enrich(result->item, clip.imageData);
    // The answer does not wait for thumbnails, page titles or text scans; those arrive later as
    // updates to the stored clip.
    done(result);
}

// Builds a record without touching the store. The hash may still be empty and, without a picture,
// the byte count is unset; the caller fills in both before inserting.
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
        // The size that came with the capture is preferred; the bytes are only examined without
        // one. If neither gives a size, width and height keep their defaults.
        std::optional<QSize> size = clip.imageSize;
        if (!size)
            size = ImageCodec::imagePixelSize(*clip.imageData);
        if (size) {
            record.imageWidth = size->width();
            record.imageHeight = size->height();
        }
        // A prepared picture brings its thumbnail along, so the costly scaling here is left for
        // those that come without one.
        record.thumbData = clip.thumbData
            ? clip.thumbData
            : ImageCodec::thumbnailJPEG(*clip.imageData, ImageCapture::thumbnailPixels);
    }
    // Decided after width and height are set, since the test for a screen-sized picture reads them
    // from the record. A mark set at capture settles it without the test.
    bool screenshot = false;
    if (clip.kind == ClipKind::Image)
        screenshot = clip.isScreenshot ||
            ScreenshotDetection::isScreenSizedImage(int(record.imageWidth), int(record.imageHeight));
    else if (clip.kind == ClipKind::File)
        screenshot = clip.isScreenshot || ScreenshotDetection::areScreenshotFiles(record.filePaths());
    // Pictures and files have no language of their own, so the field carries this word for them
    // instead.
    if (screenshot)
        record.language = QStringLiteral("screenshot");
    return record;
}

// The bookkeeping shared by both store paths for a clip that is new. A clip found again must not
// come here, or it would count towards pruning.
void ClipService::noteInsert(const ClipItem &record)
{
    markChanged(true);
    noteCapture();
    indexClipInSpotlight(record);
    // Counted before the test, so pruning falls on the first insert of each round: were
    // kPruneEvery 50, at counts 1, 51 and 101. The constant must be above 1, as a remainder by 1
    // is never 1.
    ++m_pruneCounter;
    if (m_pruneCounter % kPruneEvery == 1)
        prune();
}

// Stores a clip directly through the main context, used for pictures and files. Textual clips take
// storeTextual, which hashes and writes in the background.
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
    // A look-up that fails is treated like one that finds nothing: the clip is inserted rather
    // than lost.
    if (existing && !existing->isEmpty()) {
        ClipItem record = existing->first();
        m_deletions->noteRecaptured(record.id);
        record.lastUsedAt = now;
        // A repeat from an unknown source keeps the app recorded earlier instead of blanking it.
        if (!clip.sourceApp.isEmpty()) {
            record.sourceApp = clip.sourceApp;
            record.sourceBundleID = clip.sourceBundleID;
        }
        m_main->update(record);
        markChanged(true);
        noteCapture();
        // Not new, so finishStore skips the enrichment; the record keeps its creation time, board
        // and title, and only its last use and source move.
        return IngestResult{record, rewrittenText, false};
    }

    ClipItem record = newRecord(clip, hash, language, sensitive, now);
    // utf8Bytes was filled only if the hash was computed here; with a hash supplied, the text is
    // measured now. Pictures already have their size from newRecord.
    if (!clip.imageData)
        record.byteCount = clip.contentHash ? clip.text.toUtf8().size() : utf8Bytes;
    m_main->insert(record);
    noteInsert(record);
    return IngestResult{record, rewrittenText, true};
}

// Hashes and writes a textual clip on the writer's pool, then finishes on the main thread. A write
// that fails there is repeated through the main context, so the capture survives a busy or broken
// connection.
void ClipService::storeTextual(const CapturedClip &clip, const QString &language, bool sensitive,
                               const std::optional<QString> &rewrittenText,
                               const CaptureRulesResult &rulesResult, IngestDone done)
{
    // The clock is read on the main thread, and the hash stays empty until the worker has computed
    // it.
    ClipItem fresh = newRecord(clip, QString(), language, sensitive, m_clock->now());
    struct Written
    {
        ClipItem record;
        bool isNew = true;
        // True only after the commit. It decides whether the main thread just reports the clip or
        // has to write it itself.
        bool saved = false;
    };
    // The main context saves first, so the write does not wait for its lock and the look-up sees every clip.
    // Ingest runs one clip at a time: no other capture can store the same hash between look-up and write.
    saveNow();
    const auto container = m_store;
    // Reading a row whose text is long means walking all of it, even for the columns after the text; the
    // stored text equals the captured one when the hashes do, so it is left unread.
    const bool large = isLargeText(clip.text);
    CaptureWriter *writer = m_writer.get();
    runInBackground(
        &writer->pool, this,
        [writer, container, clip, fresh, large, deletions = m_deletions]() mutable {
            // Computed even when the clip brings a hash, as the byte count comes from the same
            // pass; the supplied hash still wins.
            qint64 bytes = 0;
            const QString computed = computeContentHash(clip, &bytes);
            const QString hash = clip.contentHash.value_or(computed);
            fresh.contentHash = hash;
            fresh.byteCount = bytes;
            Written w{fresh};
            // Opened by the first write and then kept for later ones. A connection found closed is
            // replaced here.
            if (!writer->context || !writer->context->isOpen()) {
                writer->context = container->newContext();
                // Folded by a task queued once the log is long or the captures pause (below), after the
                // capture has been answered.
                writer->context->leaveCheckpointsToOthers();
            }
            ModelContext *context = writer->context.get();
            // Taken before the look-up, so that no other connection can remove or add the clip
            // between finding it and writing.
            context->beginWrite();
            ClipQuery query = ClipQuery().andWhere(QStringLiteral("contentHash = ?"), {hash}).limited(1);
            if (large)
                query.leavingOutText();
            const auto existing = context->fetchClips(query);
            if (existing && !existing->isEmpty()) {
                deletions->noteRecaptured(existing->first().id);
                w.isNew = false;
                w.record = existing->first();
                w.record.lastUsedAt = fresh.lastUsedAt;
                if (!clip.sourceApp.isEmpty()) {
                    w.record.sourceApp = clip.sourceApp;
                    w.record.sourceBundleID = clip.sourceBundleID;
                }
            }
            // Each step runs only if the one before succeeded, so a failed insert or update is not
            // followed by a save.
            w.saved = (w.isNew ? context->insert(w.record) : context->update(w.record)) && context->save();
            // What failed is written again through the main context; kept here, a later save would replay it.
            if (!w.saved) {
                context->rollback();
            } else if (context->logBytes() >= WriteAheadLog::kFoldBytes) {
                // Folded once the log is long, not after every write: a fold syncs both files, which costs
                // more than the write. A fold kept from finishing by a reader's older view leaves the log as
                // long, so the next write folds again, until the log can start over and be cut back.
                writer->fold();
            }
            return w;
        },
        [this, clip, large, rewrittenText, rulesResult, done](Written w) {
            if (w.saved) {
                // Restarts the countdown with each capture: clips arriving 300 ms apart keep
                // pushing the fold back, and it comes kIdleFoldMs after the last one.
                m_writer->idle.start();
            } else {
                // The main context keeps the change and saves it with its retries: slower, never lost.
                if (w.isNew) {
                    // The insert was rolled back, so any row number it was given means nothing
                    // now; the main context has to assign one of its own.
                    w.record.rowId = 0;
                    m_main->insert(w.record);
                } else {
                    m_main->update(w.record);
                }
            }
            if (w.isNew) {
                noteInsert(w.record);
            } else {
                // The look-up left a long text unread. Equal hashes mean equal text, so the
                // captured one is put in and marked as loaded for the rules that run next.
                if (large) {
                    w.record.text = clip.text;
                    w.record.textLoaded = true;
                }
                markChanged(true);
                noteCapture();
            }
            finishStore(IngestResult{w.record, rewrittenText, w.isNew}, rulesResult, clip, done);
        });
}

ClipService::CaptureWriter::CaptureWriter()
{
    idle.setSingleShot(true);
    idle.setInterval(kIdleFoldMs);
    // The timer is the connection's context object too, so the connection ends with it.
    QObject::connect(&idle, &QTimer::timeout, &idle, [this] { fold(); });
}

// Goes through the pool, as the writes do, so the timer's thread never touches the context itself.
void ClipService::CaptureWriter::fold()
{
    pool.start([this] {
        // There is no context before the first textual clip is written, nor after closeWriter;
        // folding then does nothing.
        if (context)
            context->checkpoint();
    });
}

// Stops the timer first, so that it queues no further fold, then closes the connection from the
// pool that uses it. The wait is bounded by timeoutMs, so a slow write cannot hold the caller
// longer than that.
void ClipService::closeWriter(int timeoutMs)
{
    CaptureWriter *writer = m_writer.get();
    writer->idle.stop();
    writer->pool.start([writer] { writer->context.reset(); });
    writer->pool.waitForDone(timeoutMs);
}

// Called for new and repeated clips alike, so the time and the count follow captures, not records.
void ClipService::noteCapture()
{
    m_lastCapture = m_clock->now();
    ++m_captureCount;
    Q_EMIT captureNoted();
}

// Adds what takes time to obtain: a thumbnail for a picture file, a preview for a link, and a scan
// if one is needed. Each part works on its own and may find nothing.
void ClipService::enrich(const ClipItem &clip, const std::optional<QByteArray> &imageData)
{
    QPointer<ClipService> self(this);
    // The callbacks keep only the id and read the record again, since the clip may be edited or
    // deleted while they wait.
    const QUuid id = clip.id;
    if (clip.kind() == ClipKind::File && SettingsStore::previewFiles()) {
        QString picture;
        // The first picture in the clip's own order stands for the whole selection; the files
        // after it are not looked at.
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
                    // Nothing to do if the clip has been deleted meanwhile or already has a
                    // thumbnail, which is left in place.
                    auto record = item(id);
                    if (!record || record->hasThumbData())
                        return;
                    m_main->loadLargeData(*record);
                    record->thumbData = bytes;
                    updateItem(*record);
                });
        }
    }
    // A sensitive link is never fetched, and the fetch also needs the user's setting and a
    // previewer to be present.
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

// Finds all addresses first and rewrites them afterwards; text without one comes back unchanged.
// Callers compare the result with the original to learn whether anything was cleaned.
QString ClipService::cleanedOfTracking(const QString &text)
{
    // An address ends at white space, an angle bracket, a quote or a closing round or square
    // bracket, so one written inside brackets does not swallow the bracket. The pattern is static,
    // to be compiled only once.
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
        // Takes off several marks in a row: a match of 30 characters ending in \"?!\" is cut to
        // 28. Marks inside the address stay.
        while (length > 0 && trailing.contains(text.at(match.capturedStart() + length - 1)))
            --length;
        if (length > 0)
            ranges << Range{match.capturedStart(), length};
    }
    QString result = text;
    // Worked from the last range to the first, as a replacement changes the length of everything
    // behind it. With ranges at 5 and 40, changing the one at 40 first leaves 5 valid. Each
    // address is read from the untouched text.
    for (auto r = ranges.crbegin(); r != ranges.crend(); ++r)
        result.replace(r->start, r->length, stripTracking(text.mid(r->start, r->length)));
    return result;
}

// Created on first use and never destroyed. Two low-priority threads keep thumbnails from
// competing with the interface.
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

// Separate from the utility pool, so a long deletion does not take a thread from the thumbnails.
// Up to two deletions can run side by side.
QThreadPool *ClipService::deletionPool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(2);
        return p;
    }();
    return pool;
}

// The limit itself still counts as short. Length is in UTF-16 units, which QString knows without
// reading the text.
bool ClipService::isLargeText(const QString &text)
{
    return text.size() > kLargeTextCharacters;
}

// Judges by the last suffix alone, in any case, without opening the file: \"a.PNG\" is a picture,
// \"a.png.zip\" is not.
bool ClipService::isPictureFile(const QString &path)
{
    const QString suffix = QFileInfo(path).suffix().toLower();
    return !suffix.isEmpty() && kPictureExtensions.contains(suffix);
}
