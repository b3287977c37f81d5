#pragma once

#include "library/parsedsearch.h"
#include "mcp/mcphost.h"
#include "mcp/mcptooloutcome.h"
#include "model/clipitem.h"

#include <QDateTime>
#include <QHash>
#include <QJsonObject>
#include <QObject>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class ClipService;
class Clock;
class ModelContext;

// The bodies of the five read-only AI tools: they read the shareable clips (not sensitive, last used within
// the history window) and answer with JSON clip records. Nothing is ever written. A call starts on the main
// thread, reads the store on a background connection of its own and answers on the main thread, so that no
// search, however slow its pattern, holds up the app; every call builds its window, board names and filter
// anew.
class ClipMCPTools : public QObject
{
    Q_OBJECT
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

        // A regular expression spends the call's budget, shared by all its clips.
        bool matches(const ClipItem &clip, const SearchBudget *budget = nullptr) const;
    };

    // What a call needs of the app besides the store, taken on the main thread when the call starts.
    struct Moment
    {
        QDateTime now;
        // Below 1: the whole history.
        qint64 windowDays = 30;
        std::optional<QDateTime> lastCapture;
        // Tests: says when the time of a search's regular expression is spent, in place of the clock.
        SearchBudget::Spent regexBudgetSpent;
    };

    // windowDays gives the setting afresh at every call. service and clock must outlive the tools.
    ClipMCPTools(ClipService *service, Clock *clock, std::function<qint64()> windowDays,
                 QObject *parent = nullptr);
    ~ClipMCPTools() override;

    // One of "overview", "list_clips", "search_clips", "get_clip", "get_latest_clip". Main thread; saves the
    // main context's changes so that the background connection sees them, and answers through done on the
    // main thread (never once the tools are gone).
    void run(const QString &tool, const QJsonObject &arguments, MCPHost::ToolDone done);
    // Tests: the calls that follow take this in place of the clock for the budget of their searches.
    void setRegexBudget(SearchBudget::Spent spent) { m_regexBudgetSpent = std::move(spent); }

    // The tool itself, on a context of the caller's; any thread. A null context reads as an empty store.
    static MCPToolOutcome answer(ModelContext *context, const QString &tool, const QJsonObject &arguments,
                                 const Moment &moment);

    static QJsonObject clipRecord(const ClipItem &clip, const QHash<QString, QString> &boardNames,
                                  int textLimit);
    static QString categoryTitle(const QString &kindRaw);
    // Internet date-time in UTC, whole seconds, "Z".
    static QString isoText(const QDateTime &date);
    // Internet date-time, else a date alone (local midnight at its start; endOfDay gives the last moment of
    // that day instead); nothing when neither reads.
    static std::optional<QDateTime> parseDate(const QString &text, bool endOfDay = false);

private:
    ClipService *m_service;
    Clock *m_clock;
    std::function<qint64()> m_windowDays;
    SearchBudget::Spent m_regexBudgetSpent;
};
