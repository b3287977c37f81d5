#pragma once

#include "library/cancelflag.h"
#include "library/clipfetch.h"
#include "library/libraryfilter.h"
#include "library/librarysources.h"
#include "library/pagingmode.h"

#include <QList>
#include <QObject>
#include <QUuid>

#include <functional>
#include <memory>
#include <optional>

class ClockTimer;

// The live clip list behind one clip view: the clips of a filter within an optional date range, narrowed by
// a search-box text, most recently used first, as numbered pages or as a list that grows at its end. Every
// store change reloads it 80 ms after the last one of a burst; typing scans 180 ms after the last keystroke.
// Scans run off the main thread on a context of their own; a newer search cancels the running scan and an
// older result is never shown over a newer one. Lives on the main thread.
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
    std::optional<QList<QUuid>> matchIDs() const { return m_matchIDs; }

    qint64 pageCount() const;
    bool canLoadMore() const;
    void goToPage(qint64 index);
    void loadMore();
    // Back to the first page and one page's worth, then the search runs at once.
    void restart();
    void reload();
    void runSearch(bool debounce, bool markSearching);

    // Tests put a scan of their own in place of the store scan.
    void setScanFunction(ScanFunction scan) { m_scan = std::move(scan); }
    static std::optional<QList<QUuid>> defaultScan(const ScanRequest &request, const CancelFlag &flag);

Q_SIGNALS:
    void itemsChanged();
    void totalChanged(qint64 total);
    void pageChanged(qint64 page);
    void searchingChanged(bool searching);

private:
    void setTotal(qint64 total);
    void setPage(qint64 page);
    void setSearching(bool searching);
    void onStoreChanged();
    void startScan(quint64 generation, std::shared_ptr<CancelFlag> flag, const QString &query);
    void finishScan(quint64 generation, const std::shared_ptr<CancelFlag> &flag,
                    const std::optional<QList<QUuid>> &result);
    qint64 clampedPage(qint64 total, qint64 size) const;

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
    std::optional<QList<QUuid>> m_matchIDs;

    ClockTimer *m_reloadTimer = nullptr;
    ClockTimer *m_searchTimer = nullptr;
    // Moves with every search; a timer or a result of an older one finds a newer number and does nothing.
    quint64 m_generation = 0;
    std::shared_ptr<CancelFlag> m_scanFlag;
    QString m_pendingQuery;
    ScanFunction m_scan;
};
