#pragma once

#include <QString>

#include <memory>
#include <optional>

#include <unicode/uversion.h>

U_NAMESPACE_BEGIN
class RegexPattern;
U_NAMESPACE_END

// A fixed ICU regular expression, compiled once and shared by every thread. Each search runs under a time
// limit: a pattern that would backtrack for long on some input gives up and counts as "no match", so no
// clip text can stall an ingest.
class IcuRegex
{
public:
    // The limit is in ICU match-engine steps, a fixed count of engine operations each (about a millisecond
    // on current machines). A linear search of the 200,000 characters the secret scan reads takes a few
    // steps; backtracking blow-ups stop here.
    static constexpr int defaultTimeLimitSteps = 20;

    explicit IcuRegex(const QString &pattern, int timeLimitSteps = defaultTimeLimitSteps);
    ~IcuRegex();
    IcuRegex(const IcuRegex &) = delete;
    IcuRegex &operator=(const IcuRegex &) = delete;

    bool isValid() const { return m_pattern != nullptr; }
    // True when one occurrence is found anywhere in text (the pattern's own ^ and $ anchor it).
    bool search(const QString &text) const;
    // True when the whole text matches.
    bool matchesWhole(const QString &text) const;
    // Like search, but tells a search given up at the time limit (nothing) from a plain "no match".
    std::optional<bool> searchWithinLimit(const QString &text) const;

    // Searches given up at the time limit since the process started, for diagnostics.
    static quint64 timeouts();

private:
    enum class Mode { Find, Whole };
    bool run(const QString &text, Mode mode) const;
    std::optional<bool> runChecked(const QString &text, Mode mode) const;

    std::unique_ptr<icu::RegexPattern> m_pattern;
    int m_timeLimit;
    quint64 m_id;
};
