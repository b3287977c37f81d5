#pragma once

#include <QString>

#include <memory>
#include <optional>

// A compiled regular expression in the ICU syntax. Immutable and shared: copies are cheap and any thread
// may match with it. Every match runs under a time limit, so that no pattern, however it backtracks, can
// hold a thread for long; a match that runs out of time counts as no match.
class SearchRegex
{
public:
    enum Option { NoOptions = 0, CaseInsensitive = 1 };
    Q_DECLARE_FLAGS(Options, Option)

    // The limit of one match, in the engine's steps: a few milliseconds in all.
    static constexpr int kTimeLimitSteps = 25;

    // Compiles the pattern; on failure gives nothing and the engine's reason.
    static std::optional<SearchRegex> compile(const QString &pattern, Options options,
                                              QString *error = nullptr);

    QString pattern() const { return m_source; }

    // Whether the expression finds a match anywhere in the text. Gives false when the match ran out of time
    // (then *timedOut is set).
    bool findIn(QStringView text, bool *timedOut = nullptr) const;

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
