#pragma once

#include "library/parsedsearch.h"
#include "mcp/mcptooloutcome.h"
#include "model/clipitem.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class ClipService;
class Clock;

// The bodies of the five read-only AI tools: they read the shareable clips (not sensitive, last used within
// the history window) through the clip service's main context and answer with JSON clip records. Nothing is
// ever written. Main thread only; every call builds its window, board names and filter anew.
class ClipMCPTools
{
    Q_DECLARE_TR_FUNCTIONS(ClipMCPTools)
public:
    static constexpr int kBatch = 300;
    static constexpr int kScanBound = 6000;
    static constexpr int kListTextLimit = 400;
    static constexpr int kFullTextLimit = 20000;
    static constexpr int kMaxFileNames = 50;
    static constexpr int kTopAppsScan = 3000;
    static constexpr int kTopApps = 10;

    // What a list or search request keeps of a clip; the empty values let everything through.
    struct Filter
    {
        QSet<QString> types;
        bool screenshot = false;
        std::optional<QString> app;
        std::optional<QSet<QString>> boardIDs;
        std::optional<bool> pinned;
        QDateTime since;
        // Inclusive.
        std::optional<QDateTime> until;
        std::optional<ParsedSearch> query;

        bool matches(const ClipItem &clip) const;
    };

    struct ScanResult
    {
        QList<ClipItem> clips;
        bool hasMore = false;
    };

    // windowDays gives the setting afresh at every call (below 1: the whole history). service and clock must
    // outlive the tools.
    ClipMCPTools(ClipService *service, Clock *clock, std::function<qint64()> windowDays);

    // One of "overview", "list_clips", "search_clips", "get_clip", "get_latest_clip".
    MCPToolOutcome run(const QString &tool, const QJsonObject &arguments) const;

    MCPToolOutcome overview() const;
    MCPToolOutcome listClips(const QJsonObject &arguments, bool search) const;
    MCPToolOutcome getClip(const QJsonObject &arguments) const;
    MCPToolOutcome getLatestClip() const;

    QDateTime windowStart() const;
    bool isShareable(const ClipItem &clip) const;
    // Most recently used first; at most kScanBound clips are looked at.
    ScanResult fetchShareable(const Filter &filter, qint64 offset, qint64 limit) const;
    QHash<QString, QString> boardNames() const;

    static QJsonObject clipRecord(const ClipItem &clip, const QHash<QString, QString> &boardNames,
                                  int textLimit);
    static QString categoryTitle(const QString &kindRaw);
    // Internet date-time in UTC, whole seconds, "Z".
    static QString isoText(const QDateTime &date);
    // Internet date-time, else a date alone (local midnight at its start; endOfDay gives the last moment of
    // that day instead); nothing when neither reads.
    static std::optional<QDateTime> parseDate(const QString &text, bool endOfDay = false);

private:
    // Nothing when the arguments are acceptable; else the failure text.
    std::optional<QString> makeFilter(const QJsonObject &arguments, Filter &filter) const;

    ClipService *m_service;
    Clock *m_clock;
    std::function<qint64()> m_windowDays;
};
