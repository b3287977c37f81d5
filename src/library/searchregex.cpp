/*
 * Wraps ICU's regular expressions for the search. A pattern is compiled once into a shared,
 * constant object, and each match then makes a matcher of its own from it. Both public forms of
 * the match end in one private routine, which asks the budget before it starts and again through a
 * callback while the engine runs.
 */
#include "library/searchregex.h"

#include "library/cancelflag.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

struct SearchRegex::Compiled
{
    std::unique_ptr<icu::RegexPattern> pattern;
};

std::optional<SearchRegex> SearchRegex::compile(const QString &pattern, Options options, QString *error)
{
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError{};
    const icu::UnicodeString source(reinterpret_cast<const UChar *>(pattern.utf16()),
                                    int32_t(pattern.size()));
    const uint32_t flags = options.testFlag(CaseInsensitive) ? UREGEX_CASE_INSENSITIVE : 0;
    std::unique_ptr<icu::RegexPattern> compiled(
        icu::RegexPattern::compile(source, flags, parseError, status));
    if (U_FAILURE(status) || !compiled) {
        if (error)
            *error = QString::fromLatin1(u_errorName(status));
        return std::nullopt;
    }
    SearchRegex regex;
    auto holder = std::make_shared<Compiled>();
    holder->pattern = std::move(compiled);
    regex.m_pattern = std::move(holder);
    regex.m_source = pattern;
    return regex;
}

bool SearchBudget::stopped() const
{
    if (m_flag && m_flag->isCancelled())
        return true;
    // A given function replaces the clock entirely; the flag above is still asked first.
    return m_spent ? m_spent() : m_deadline.hasExpired();
}

namespace {

// Called by the engine every ten thousand steps of a match.
UBool U_CALLCONV keepMatching(const void *context, int32_t)
{
    // False makes the engine give up with U_REGEX_STOPPED_BY_CALLER.
    return !static_cast<const SearchBudget *>(context)->stopped();
}

} // namespace

bool SearchRegex::findIn(QStringView text, bool *timedOut) const
{
    return find(text, nullptr, timedOut);
}

bool SearchRegex::findIn(QStringView text, const SearchBudget &budget, bool *timedOut) const
{
    return find(text, &budget, timedOut);
}

bool SearchRegex::find(QStringView text, const SearchBudget *budget, bool *timedOut) const
{
    if (timedOut)
        *timedOut = false;
    if (!m_pattern)
        return false;
    // The callback comes only after ten thousand steps, so a short match would never ask the
    // budget; without this check, short texts would still be matched after it is spent.
    if (budget && budget->stopped()) {
        budget->noteRanOut();
        if (timedOut)
            *timedOut = true;
        return false;
    }
    UErrorCode status = U_ZERO_ERROR;
    // A read-only alias: the text is not copied.
    const icu::UnicodeString input(false, reinterpret_cast<const UChar *>(text.utf16()),
                                   int32_t(text.size()));
    // The matcher refers to input without copying it, so input is declared first and outlives it.
    std::unique_ptr<icu::RegexMatcher> matcher(m_pattern->pattern->matcher(input, status));
    if (U_FAILURE(status) || !matcher)
        return false;
    // Ten units of ten thousand steps: about 100,000 steps for one text.
    matcher->setTimeLimit(kStepLimit, status);
    if (budget)
        matcher->setMatchCallback(&keepMatching, budget, status);
    if (U_FAILURE(status))
        return false;
    const bool found = matcher->find(status);
    if (status == U_REGEX_STOPPED_BY_CALLER || status == U_REGEX_TIME_OUT) {
        if (status == U_REGEX_STOPPED_BY_CALLER && budget)
            budget->noteRanOut();
        if (timedOut)
            *timedOut = true;
        return false;
    }
    return U_SUCCESS(status) && found;
}
