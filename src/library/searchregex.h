#pragma once

#include <QDeadlineTimer>
#include <QString>

#include <atomic>
#include <memory>
#include <optional>

class CancelFlag;

// How long the matching of regular expressions may take over one whole scan, and the flag that stops it
// early. One budget is shared by every clip of a scan, so a slow pattern may spend all of it on one long
// clip and still find what is there; once it is spent (or the flag is set) every match still running
// stops at once and counts as no match, and the scan that owns the budget fails.
class SearchBudget
{
public:
    static constexpr qint64 kScanMs = 10'000;

    explicit SearchBudget(const CancelFlag *flag = nullptr, qint64 ms = kScanMs)
        : m_deadline(ms)
        , m_flag(flag)
    { }

    // The budget is spent or the flag is set.
    bool stopped() const;
    // A match was stopped by this budget.
    bool ranOut() const { return m_ranOut.load(std::memory_order_relaxed); }
    void noteRanOut() const { m_ranOut.store(true, std::memory_order_relaxed); }

private:
    QDeadlineTimer m_deadline;
    const CancelFlag *m_flag;
    mutable std::atomic<bool> m_ranOut{false};
};

// A compiled regular expression in the ICU syntax. Immutable and shared: copies are cheap and any thread
// may match with it. Every match runs under a budget, so that no pattern, however it backtracks, can hold a
// thread past it; a match that is stopped counts as no match.
class SearchRegex
{
public:
    enum Option { NoOptions = 0, CaseInsensitive = 1 };
    Q_DECLARE_FLAGS(Options, Option)

    // Compiles the pattern; on failure gives nothing and the engine's reason.
    static std::optional<SearchRegex> compile(const QString &pattern, Options options,
                                              QString *error = nullptr);

    QString pattern() const { return m_source; }

    // Whether the expression finds a match anywhere in the text, within a budget of a whole scan's length
    // of its own. Gives false when the match was stopped (then *timedOut is set).
    bool findIn(QStringView text, bool *timedOut = nullptr) const;
    // The same within a budget shared with other matches.
    bool findIn(QStringView text, const SearchBudget &budget, bool *timedOut = nullptr) const;

private:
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
