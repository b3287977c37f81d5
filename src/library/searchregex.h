#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <optional>

class CancelFlag;

// How long the matching of regular expressions may take over one whole scan, and the flag that stops it
// early. It is the outer bound of a scan: each clip's match has a step limit of its own, so one slow clip
// costs only that, and the budget runs out only when very many clips are slow. Once it is spent (or the
// flag is set) every match still running stops at once and counts as no match; the scan then ends with
// the matches it has found and says that it was cut short.
class SearchBudget
{
public:
    static constexpr qint64 kScanMs = 10'000;
    // Says whether the time is spent; called from the threads that match.
    using Spent = std::function<bool()>;

    explicit SearchBudget(const CancelFlag *flag = nullptr, qint64 ms = kScanMs)
        : m_deadline(ms)
        , m_flag(flag)
    { }
    // Tests: the time is spent when spent says so, whatever the clock says.
    SearchBudget(const CancelFlag *flag, Spent spent)
        : m_deadline(QDeadlineTimer::Forever)
        , m_flag(flag)
        , m_spent(std::move(spent))
    { }

    // The budget is spent or the flag is set.
    bool stopped() const;
    // A match was stopped by this budget.
    bool ranOut() const { return m_ranOut.load(std::memory_order_relaxed); }
    void noteRanOut() const { m_ranOut.store(true, std::memory_order_relaxed); }

private:
    QDeadlineTimer m_deadline;
    const CancelFlag *m_flag;
    Spent m_spent;
    mutable std::atomic<bool> m_ranOut{false};
};

// A compiled regular expression in the ICU syntax. Immutable and shared: copies are cheap and any thread
// may match with it. Every match has a step limit of the engine's own, so that no pattern, however it
// backtracks, holds a thread for long on one text; a match over its limit counts as no match.
class SearchRegex
{
public:
    enum Option { NoOptions = 0, CaseInsensitive = 1 };
    Q_DECLARE_FLAGS(Options, Option)

    // The limit of one match, in the engine's time units (ten thousand steps each): about three milliseconds.
    // A match that runs in step with its text takes a few steps per character, so even the 20,000 characters
    // a search looks at stay within it, and a word of a few hundred letters before the match is passed
    // over; a pattern that backtracks without end reaches it at once. Counted in steps, not time, so that a
    // busy machine gives the same answer.
    static constexpr int kStepLimit = 10;

    // Compiles the pattern; on failure gives nothing and the engine's reason.
    static std::optional<SearchRegex> compile(const QString &pattern, Options options,
                                              QString *error = nullptr);

    QString pattern() const { return m_source; }

    // Whether the expression finds a match anywhere in the text within the step limit. Gives false when the
    // match was stopped (then *timedOut is set).
    bool findIn(QStringView text, bool *timedOut = nullptr) const;
    // The same, also stopped when a budget shared with other matches is spent (then the budget notes that it
    // ran out; a match over its own step limit does not touch the budget).
    bool findIn(QStringView text, const SearchBudget &budget, bool *timedOut = nullptr) const;

private:
    bool find(QStringView text, const SearchBudget *budget, bool *timedOut) const;

    struct Compiled;
    std::shared_ptr<const Compiled> m_pattern;
    QString m_source;
};

Q_DECLARE_OPERATORS_FOR_FLAGS(SearchRegex::Options)

// The platform's compiled regular expression from a pattern and options; fails with the engine's reason.
inline std::optional<SearchRegex> makeRegex(const QString &pattern, SearchRegex::Options options,
                                            QString *error = nullptr)
{
    return SearchRegex::compile(pattern, options, error);
}
