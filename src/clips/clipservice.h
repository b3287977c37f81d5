#pragma once

#include "clips/capturedclip.h"
#include "clips/capturerules.h"
#include "clips/ingestresult.h"
#include "clips/linkpreview.h"
#include "library/clipfetch.h"
#include "library/libraryfilter.h"
#include "model/clipitem.h"
#include "model/pinboard.h"
#include "model/snippet.h"
#include "model/syncexchange.h"
#include "model/userscript.h"

#include <QFuture>
#include <QObject>
#include <QPointer>
#include <QQueue>
#include <QSet>
#include <QThreadPool>
#include <QTimer>

#include <atomic>

#include <functional>
#include <memory>
#include <optional>

class Clock;
class ImageRecognition;
class LeavingClips;
class ModelContext;
class ModelStore;
class SettingsStore;
class StoreSaver;

// The one way into the clip store. Owns the store and its main context (main thread only), turns the
// program's many small writes into few saves, runs the serialised ingest of captured clips, keeps the
// history within its limits, and offers the operations the views need.
class ClipService : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 revision READ revision NOTIFY revisionChanged)
    Q_PROPERTY(int captureCount READ captureCount NOTIFY captureNoted)
public:
    static constexpr int kPruneEvery = 10;
    // Rows deleted per slice of a deletion on the main thread, and the first slice of a large one. A slice
    // dirties a page of the id and content-hash indexes for nearly every row; this many fit the
    // connection's page cache, so none is written twice.
    static constexpr int kDeleteBatch = 100;
    // A large deletion, whose rows go in the file's order, doubles its slices up to kMaxDeleteBatch rows
    // while each holds the write lock for less than half of kDeleteSliceMs, and halves them down to
    // kMinDeleteBatch when one takes more: every slice is a whole number of the smallest.
    static constexpr int kMinDeleteBatch = kDeleteBatch / 2;
    static constexpr int kMaxDeleteBatch = kDeleteBatch * 32;
    static constexpr qint64 kDeleteSliceMs = 20;
    // A prune runs beside the copies at launch, and a copy waits for the slice that holds the lock: its
    // slices are shorter.
    static constexpr qint64 kPruneSliceMs = kDeleteSliceMs / 2;
    // Ids handed to the desktop search at a time when a large deletion takes them out of it.
    static constexpr int kSpotlightRemovalPart = 2000;
    static constexpr qint64 kPictureFileScanLimit = 25'000'000;
    static constexpr qint64 kDedupeIntervalMs = 60'000;
    // Texts longer than this (UTF-16 units) are tested, cleaned, hashed and written off the main thread.
    static constexpr qsizetype kLargeTextCharacters = 256 * 1024;

    struct Options
    {
        std::shared_ptr<ModelStore> store;
        SettingsStore *settings = nullptr;
        Clock *clock = nullptr;
        // Null: no rule runs.
        CaptureRules *rules = nullptr;
        // Null: the desktop's recognisers.
        const ImageRecognition *recognition = nullptr;
    };

    explicit ClipService(const Options &options, QObject *parent = nullptr);
    ~ClipService() override;

    // Created on first use from the standard store, settings and clock.
    static ClipService *shared();
    static void setShared(ClipService *service);

    std::shared_ptr<ModelStore> container() const { return m_store; }
    ModelContext *mainContext() const { return m_main.get(); }
    SettingsStore *settings() const { return m_settings; }
    StoreSaver *saver() const { return m_saver; }
    // The clips the deletions under way are taking out, and how far they have got.
    LeavingClips *leaving() const { return m_leaving; }

    qint64 revision() const;
    std::optional<QDateTime> lastCapture() const { return m_lastCapture; }
    int captureCount() const { return m_captureCount; }
    int saveFailures() const;

    void setCaptureRules(CaptureRules *rules);
    // Fetches the preview of a link clip's text; given the text, answers on the main thread with the
    // preview or nothing. Installed by the link-preview service; until then links get no preview.
    using LinkPreviewFetch = std::function<void(const QString &text, QObject *context,
                                                std::function<void(std::optional<LinkPreview>)> done)>;
    void setLinkPreviewer(LinkPreviewFetch previewer) { m_linkPreviewer = std::move(previewer); }

    // Core
    void markChanged(bool save);
    void saveNow();
    // At quit: saves, lets background work end (up to timeoutMs), closes the main connection and then the
    // store, which removes a store that is not kept. Nothing is read or written through the service after.
    void shutDown(int timeoutMs = 3000);
    std::optional<ClipItem> item(const QUuid &id) const;
    QList<ClipItem> recent(int limit) const;
    QList<Pinboard> boards() const;
    void remove(const ClipItem &clip);
    // Writes a changed record of the main context back; views, rules and actions edit through this.
    bool updateItem(const ClipItem &clip, bool save = true);

    // Ingest: serialised, in call order; nothing when the clip is dropped.
    QFuture<std::optional<IngestResult>> ingest(const CapturedClip &clip);

    // Pruning and duplicates
    void prune();
    void dedupeIfDue();
    // Clears repeated clip records now, whether a clean-up is due or not.
    void dedupe();

    // Sync: a peer's changes, applied as the views' own edits are (views, search index, desktop search and
    // statistics follow) but never through the capture's rules or feedback. They are written on a
    // connection of deletionPool(), in slices that hold the write lock for about kSyncSliceMs each, so the
    // main thread never waits for them. Each change is checked again under the lock: one whose record
    // changed here since (waiting in the outbox) or that a later change already beat is left out. With the
    // last slice the peers' positions and the clock are kept; then a clean-up of repeated clips runs when
    // clips came in, and done gets the number taken into the store (none when it could not be written:
    // the positions then stay, and the next pass reads the changes again).
    static constexpr qint64 kSyncSliceMs = 8;
    static constexpr qint64 kSyncRevisionMs = 500;
    void applySyncChanges(std::shared_ptr<const QList<SyncIncoming>> changes,
                          const QHash<QUuid, SyncPeerPosition> &positions, const HybridClock::Stamp &greatest,
                          std::function<void(std::optional<int> applied)> done);
    struct PruneCandidate
    {
        enum class Rule { Age, SensitiveLifetime, Count };
        QUuid id;
        Rule rule;
    };
    // A negative historyLimit means no count rule.
    static QList<PruneCandidate> pruneCandidates(const std::shared_ptr<ModelStore> &store,
                                                 qint64 retentionDays, qint64 sensitiveTTLMinutes,
                                                 qint64 historyLimit, const QDateTime &now);

    // Pictures
    void scanIfNeeded(const ClipItem &clip, const std::optional<QByteArray> &imageData = std::nullopt);
    void backfillFilePreviews(bool force);
    void removeSavedPreviews();
    // Marks image and file clips stored before screenshots were marked; once per installation.
    int backfillScreenshots();

    // Operations for the views
    QList<UserScript> userScripts() const;
    // The same through a connection of another thread.
    static QList<UserScript> userScripts(ModelContext *context);
    qint64 count(const LibraryFilter &filter, bool includePinned) const;
    // The ids of the clips a filter shows, most recently used first, read off the main thread after the
    // pending changes are saved.
    QFuture<QList<QUuid>> matchingIDs(const LibraryFilter &filter, const std::optional<ClipDateRange> &range,
                                      bool includePinned);
    // The same, telling a read that failed (none) from a view with no clips (an empty list).
    QFuture<std::optional<QList<QUuid>>> tryMatchingIDs(const LibraryFilter &filter,
                                                        const std::optional<ClipDateRange> &range,
                                                        bool includePinned);
    void markUsed(ClipItem &clip);
    QFuture<void> deleteItems(const QList<QUuid> &ids);
    void unpinAll();
    void updateText(ClipItem &clip, const QString &text);
    QFuture<std::optional<IngestResult>> saveTextAsClip(const QString &text,
                                                        const std::optional<ClipItem> &source);
    QFuture<std::optional<IngestResult>> mergeClips(const QList<ClipItem> &clips, const QString &separator);
    Pinboard createBoard(const QString &name, const QString &symbol, const QString &colorHex);
    void deleteBoard(const Pinboard &board);
    void createSnippet(const QString &name, const QString &body, const QString &symbol);
    void recordSnippetUse(Snippet &snippet);

    // The text with tracking items removed from every web address in it.
    QString cleanTracking(const QString &text) const;
    // The same, on any thread.
    static QString cleanedOfTracking(const QString &text);
    static bool isLargeText(const QString &text);

    static bool isPictureFile(const QString &path);
    // Background work that nobody waits for (plans, scans, backfills) runs here, apart from the pool the
    // ingest's analysis uses, so it never holds up a capture.
    static QThreadPool *utilityPool();
    // Deletions of more than one slice, and the imports of the sync folder, run here, each on a connection
    // of its own, so that the main thread never waits for their writes. Normal priority: a writer holds
    // the lock others wait for.
    static QThreadPool *deletionPool();

Q_SIGNALS:
    void revisionChanged(qint64 revision);
    void captureNoted();
    // A scan for text in a picture finished (found or not); tests and the detail view wait on it.
    void scanFinished(const QUuid &id);
    // Something the user asked for failed and the windows should say so in an error toast; the application
    // shows it on its toast line.
    void failureToast(const QString &message, const QString &symbol);

private:
    using IngestDone = std::function<void(std::optional<IngestResult>)>;
    struct IngestJob
    {
        CapturedClip clip;
        std::shared_ptr<QPromise<std::optional<IngestResult>>> promise;
    };

    void runNextIngest();
    void runIngest(CapturedClip clip, IngestDone done);
    void ingestPrepared(CapturedClip clip, const SyncedPrefs &prefs, IngestDone done);
    void analyzeTextual(const CapturedClip &clip, const SyncedPrefs &prefs, IngestDone done);
    void ingestTextual(CapturedClip clip, const QString &kindRaw, const QString &language, bool sensitive,
                       const CaptureRulesResult &rules, const SyncedPrefs &prefs, IngestDone done);
    void continueTextual(CapturedClip clip, const QString &kindRaw, const QString &language, bool sensitive,
                         const CaptureRulesResult &rules, const SyncedPrefs &prefs, bool changed,
                         IngestDone done);
    // Hashes, looks up and writes a captured text on the capture writer's connection, then finishes the
    // capture on the main thread.
    void storeTextual(const CapturedClip &clip, const QString &language, bool sensitive,
                      const std::optional<QString> &rewrittenText, const CaptureRulesResult &rules,
                      IngestDone done);
    std::optional<IngestResult> store(const CapturedClip &clip, const QString &language, bool sensitive,
                                      const std::optional<QString> &rewrittenText);
    // Ends the writer's connection on its own thread, after the writes queued for it.
    void closeWriter(int timeoutMs);
    ClipItem newRecord(const CapturedClip &clip, const QString &hash, const QString &language, bool sensitive,
                       const QDateTime &now) const;
    void noteInsert(const ClipItem &record);
    void finishStore(std::optional<IngestResult> result, const CaptureRulesResult &rules,
                     const CapturedClip &clip, IngestDone done);
    void noteCapture();
    void enrich(const ClipItem &clip, const std::optional<QByteArray> &imageData);
    std::optional<ClipItem> itemAtRow(qint64 rowId, const QUuid &id) const;
    // What a deletion needs to know of a clip, read without its text and pictures.
    struct ClipState
    {
        qint64 row = 0;
        bool pinned = false;
        bool sensitive = false;
        QDateTime lastUsedAt;
        QDateTime createdAt;
    };
    // One record per id (as fetchClipsByIDs gives), read from the main context.
    QHash<QUuid, ClipState> statesOf(const QList<QUuid> &ids) const;
    // Runs step over [0, count) in slices of the given size, back to the event loop between slices, so that
    // captures and the views go on while a large deletion runs; then done. With saveEachSlice the main
    // context is saved after every slice, so the pending changes never pile up.
    void inSlices(qsizetype count, qsizetype slice, bool saveEachSlice,
                  std::function<void(qsizetype, qsizetype)> step, std::function<void()> done);
    // Takes ids out of the desktop search a part per turn of the event loop, then deletes their records on
    // a connection of deletionPool(), a slice per transaction; then, on the main thread, the revision moves
    // and the promise finishes.
    void deleteInBackground(const QList<QUuid> &ids, std::shared_ptr<QPromise<void>> promise);
    void startDeletion(const QList<QUuid> &ids, std::shared_ptr<QPromise<void>> promise);
    // Deletes the clips of a prune's plan that still fall under its rules, on a connection of
    // deletionPool(), so that captures and the views go on beside it.
    void deletePruned(QList<PruneCandidate> plan, const QDateTime &planned, const QDateTime &ageCutoff,
                      const QDateTime &ttlCutoff);
    // Folds the log into the file on a background connection, one fold at a time.
    void checkpointSoon();
    CaptureRules *rules() const;

    std::shared_ptr<ModelStore> m_store;
    std::unique_ptr<ModelContext> m_main;
    SettingsStore *m_settings;
    Clock *m_clock;
    StoreSaver *m_saver;
    CaptureRules *m_rules;
    std::unique_ptr<CaptureRules> m_noRules;
    std::unique_ptr<ImageRecognition> m_ownRecognition;
    const ImageRecognition *m_recognition;
    LinkPreviewFetch m_linkPreviewer;

    QQueue<IngestJob> m_ingestQueue;
    bool m_ingesting = false;
    std::optional<QDateTime> m_lastCapture;
    int m_captureCount = 0;
    qint64 m_pruneCounter = 0;
    QSet<QUuid> m_scanned;
    // A prune plan that is waiting for its thread covers every later request until it starts.
    std::shared_ptr<std::atomic_bool> m_prunePlanWaiting = std::make_shared<std::atomic_bool>(false);
    // One prune deletes at a time; a request meanwhile plans again after it.
    bool m_pruneDeleting = false;
    bool m_pruneAgain = false;
    QDateTime m_lastDedupe;
    bool m_checkpointPending = false;
    // What the deletions running on deletionPool() share with the main thread.
    struct BulkDeletions;
    std::shared_ptr<BulkDeletions> m_deletions;
    LeavingClips *m_leaving;
    // The connection captured texts are looked up and written through. It lives on the pool's one thread,
    // which never expires, so the context is opened, used and closed on that thread alone; a capture then
    // pays neither the open of a connection nor a cold page cache.
    struct CaptureWriter
    {
        CaptureWriter();
        // Queues a fold of the log into the file behind what the thread has to do.
        void fold();
        QThreadPool pool;
        std::unique_ptr<ModelContext> context;
        // On the main thread: runs out once captures have stopped for a moment, and the log is folded in.
        QTimer idle;
    };
    std::unique_ptr<CaptureWriter> m_writer;
};
