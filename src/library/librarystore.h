#pragma once

#include "library/cancelflag.h"
#include "library/clipfetch.h"
#include "library/libraryfilter.h"
#include "library/librarysources.h"
#include "library/keptsearchhits.h"
#include "library/listkey.h"
#include "library/pagingmode.h"
#include "library/searchscan.h"
#include "library/storeconnection.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QSet>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class ClockTimer;

// The live clip list behind one clip view: the clips of a filter within an optional date range, narrowed by
// a search-box text, most recently used first, as numbered pages or as a list that grows at its end. Every
// store change reloads it 80 ms after the last one of a burst; typing scans 180 ms after the last keystroke.
// Scans run off the main thread on a context of their own; a newer search cancels the running scan and an
// older result is never shown over a newer one. Lives on the main thread.
//
// To follow a change of the store without reading the whole list again, the store keeps the list order of
// the filter's clips (a key per clip, read once in the background) and reads from the store's change log
// only the rows that changed; a search result in force is brought up to date the same way, by matching
// only the changed rows off the main thread. Whatever it cannot account for that way (changes not saved
// yet, a change log that moved on too far, a new day for "today") makes it read afresh as before.
class LibraryStore : public QObject
{
    Q_OBJECT
    Q_PROPERTY(qint64 total READ total NOTIFY totalChanged)
    Q_PROPERTY(qint64 page READ page NOTIFY pageChanged)
    Q_PROPERTY(bool searching READ searching NOTIFY searchingChanged)
public:
    static constexpr qint64 kReloadDelayMs = 80;
    static constexpr qint64 kSearchDelayMs = 180;
    static constexpr qint64 kDefaultPageSize = 60;
    // Larger stored page sizes are read as this.
    static constexpr qint64 kMaxPageSize = 10'000;

    // What a scan is given: value copies only.
    struct ScanRequest
    {
        std::shared_ptr<ModelStore> store;
        LibraryFilter filter;
        std::optional<ClipDateRange> range;
        QString query;
        QDateTime now;
    };
    // Runs on a pool thread; nothing when cancelled or failed.
    using ScanFunction = std::function<std::optional<QList<QUuid>>(const ScanRequest &, const CancelFlag &)>;

    LibraryStore(const LibrarySources &sources, const LibraryFilter &filter,
                 std::optional<qint64> pageSizeOverride = std::nullopt,
                 std::optional<PagingMode> modeOverride = std::nullopt, QObject *parent = nullptr);
    // On the shared sources.
    explicit LibraryStore(const LibraryFilter &filter, std::optional<qint64> pageSizeOverride = std::nullopt,
                          std::optional<PagingMode> modeOverride = std::nullopt, QObject *parent = nullptr);
    ~LibraryStore() override;

    // The clips of a filter within an optional date range (pinned clips only when includePinned is on),
    // most recently used first. Reads no store; the caller adds a limit, an offset or a count.
    static ClipQuery fetchDescriptor(const LibraryFilter &filter, const std::optional<ClipDateRange> &range,
                                     bool includePinned);
    // The same, with the moment that decides "today".
    static ClipQuery fetchDescriptor(const LibraryFilter &filter, const std::optional<ClipDateRange> &range,
                                     bool includePinned, const QDateTime &now);

    const QList<ClipItem> &items() const { return m_items; }
    qint64 total() const { return m_total; }
    qint64 page() const { return m_page; }
    bool searching() const { return m_searching; }
    // The search result in force is what a regular expression found before the scan's time ran out.
    bool searchCutShort() const { return m_result && m_result->cutShort; }

    LibraryFilter filter() const { return m_filter; }
    void setFilter(const LibraryFilter &filter);
    QString search() const { return m_search; }
    void setSearch(const QString &search);
    std::optional<ClipDateRange> dateRange() const { return m_dateRange; }
    void setDateRange(const std::optional<ClipDateRange> &range);

    // Read afresh at each use: the override, else "libPageSize" (below 1 means 60), else "libPagingMode".
    qint64 pageSize() const;
    PagingMode mode() const;
    qint64 loaded() const { return m_loaded; }
    std::optional<QList<QUuid>> matchIDs() const;

    qint64 pageCount() const;
    bool canLoadMore() const;
    void goToPage(qint64 index);
    void loadMore();
    // Off while no one sees the list (a hidden panel): changes to the store are then only noted, and the
    // list catches up with all of them at once when it is watched again. On from the start.
    void setWatchesStore(bool watches);
    // Back to the first page and one page's worth, then the search runs at once.
    void restart();
    void reload();
    void runSearch(bool debounce, bool markSearching);

    // Tests put a scan of their own in place of the store scan; a store change then runs it again.
    void setScanFunction(ScanFunction scan) { m_customScan = std::move(scan); }
    // Tests: the time the regular expression of a store scan may take is spent when this says so.
    void setRegexBudget(SearchBudget::Spent spent) { m_regexBudgetSpent = std::move(spent); }
    static std::optional<QList<QUuid>> defaultScan(const ScanRequest &request, const CancelFlag &flag);

    // Tests and benchmarks: whether the store follows changes from the list it keeps (rather than reading
    // afresh), and how often a search was run again because of a change of the store.
    bool followsChanges() const { return m_list.has_value(); }
    int rescans() const { return m_rescans; }

Q_SIGNALS:
    void itemsChanged();
    void totalChanged(qint64 total);
    void pageChanged(qint64 page);
    void searchingChanged(bool searching);
    // The list of the filter's clips was read in the background (tests wait for it).
    void listReady();
    // A search result was brought up to date with changes of the store (tests wait for it).
    void resultFollowed();

private:
    // A search result in force.
    struct Result
    {
        QString query;
        QDateTime now;
        // The clips found, in list order, while no hits are kept; with hits, the ids are theirs (a common
        // term finds most of a large store, and a second list of its ids would only hold memory).
        QList<QUuid> ids;
        // Keys of the hits when the store scan found them; without them a change runs the search again.
        std::optional<KeptSearchHits> hits;
        qint64 changeSeq = 0;
        bool tolerant = false;
        // Only the first page, shown while the scan goes on.
        bool partial = false;
        bool cutShort = false;
    };
    // What the change log says changed since the list was last in step.
    struct Changes
    {
        qint64 newest = 0;
        QList<qint64> rows;
    };
    struct KeyList
    {
        // Shared with every other list of the same store, query and change number (the panel and the
        // Library mostly show the same one); copied before it changes while another holds it.
        std::shared_ptr<std::vector<ListKey>> keys;
        // The list's query: what makes two lists in step with the same change equal.
        QByteArray query;
        qint64 changeSeq = 0;
        qint64 dayStart = 0;
    };
    // Takes up an equal list another store keeps in place of this one's, or offers this one to the others.
    void shareList();

    bool anyLeaving() const;
    void setTotal(qint64 total);
    void setPage(qint64 page);
    void setSearching(bool searching);
    void onStoreChanged();
    void startScan(quint64 generation, std::shared_ptr<CancelFlag> flag, const QString &query);
    void finishScan(quint64 generation, const std::shared_ptr<CancelFlag> &flag,
                    const std::optional<SearchScanResult> &result, bool keyed);
    void showHead(quint64 generation, const std::shared_ptr<CancelFlag> &flag, const QList<SearchHit> &head);
    qint64 clampedPage(qint64 total, qint64 size) const;

    // The moment that decides "today", as a number, for the filters that depend on it (0 for the others).
    qint64 dayStart() const;
    StoreConnection *logConnection();
    // The rows changed since seq, or nothing when that cannot be known from the log or they are too many to
    // follow one by one.
    std::optional<Changes> changesSince(qint64 seq);
    // The statement that reads a changed row's key, id and whether the list holds it; nothing when the log's
    // connection is not open.
    StoreConnection::Statement *changedRowsQuery(const ClipQuery &descriptor);
    // Brings the kept list in step with the store; false when it cannot be used (then it is read anew).
    bool syncList();
    void startListBuild();
    void dropList();
    void followResult();
    // The kept hits as places in the kept list, while both stand at the same change; and back to keys of
    // their own before the list changes or goes.
    void placeHits();
    void unplaceHits();
    // The clips of these rows, in this order (rows with no clip left out).
    QList<ClipItem> fetchRows(const QList<qint64> &rows);
    // The same rows on the log's connection, by row; nothing when it cannot read them.
    std::optional<QHash<qint64, ClipItem>> readRows(const QList<qint64> &rows);
    // The clips of a run of the kept list, without the later of two clips that share an id; the clips
    // shown already are reused unless their rows changed.
    QList<ClipItem> clipsOfKeys(const ListKey *keys, qsizetype count);
    void adoptShownClips();
    QList<ClipItem> fetchIds(const QList<QUuid> &ids);

    LibrarySources m_sources;
    LibraryFilter m_filter;
    QString m_search;
    std::optional<ClipDateRange> m_dateRange;
    std::optional<qint64> m_pageSizeOverride;
    std::optional<PagingMode> m_modeOverride;

    QList<ClipItem> m_items;
    qint64 m_total = 0;
    qint64 m_page = 0;
    bool m_searching = false;
    qint64 m_loaded = 0;
    std::optional<Result> m_result;

    ClockTimer *m_reloadTimer = nullptr;
    bool m_watchesStore = true;
    bool m_missedChange = false;
    ClockTimer *m_searchTimer = nullptr;
    // Moves with every search; a timer or a result of an older one finds a newer number and does nothing.
    quint64 m_generation = 0;
    std::shared_ptr<CancelFlag> m_scanFlag;
    QString m_pendingQuery;
    ScanFunction m_customScan;
    SearchBudget::Spent m_regexBudgetSpent;
    int m_rescans = 0;

    // The filter's whole list in list order, in step with the store up to its change number.
    std::optional<KeyList> m_list;
    // Moves with every change of filter, range or day; a list read for an older one is dropped.
    quint64 m_listGeneration = 0;
    bool m_listBuilding = false;
    // items came from the kept list: their ids, and the rows changed since they were read.
    bool m_itemsFromList = false;
    QSet<QUuid> m_itemIds;
    std::vector<ListKey> m_itemKeys;
    QSet<qint64> m_staleRows;
    // The store's last change when items were read by a query of their own, nothing pending in the main
    // context: a list read at that same change lists those very records.
    std::optional<qint64> m_itemsChangeSeq;
    // The clips of a search result last shown, by id, while their rows are unchanged.
    QHash<QUuid, ClipItem> m_idCache;

    // The last count of the filter read from the store, and the state of the store it holds for.
    struct Counted
    {
        quint64 generation = 0;
        qint64 changeSeq = 0;
        qint64 dayStart = 0;
        qint64 total = 0;
    };
    std::optional<Counted> m_counted;

    std::unique_ptr<StoreConnection> m_log;
    // The change log's query, prepared once on m_log: it runs after every change of the store.
    std::unique_ptr<StoreConnection::Statement> m_changesQuery;
    std::unique_ptr<StoreConnection::Statement> m_rowsQuery;
    std::unique_ptr<StoreConnection::Statement> m_clipQuery;
    QByteArray m_rowsQuerySql;
    bool m_following = false;
    bool m_followAgain = false;
    std::shared_ptr<CancelFlag> m_followFlag;
};
