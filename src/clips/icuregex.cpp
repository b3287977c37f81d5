#include "clips/icuregex.h"

#include <unicode/regex.h>
#include <unicode/unistr.h>

#include <atomic>
#include <unordered_map>

namespace {

// Matchers are not thread-safe but cheap to reuse: one per pattern per thread, keyed by an id that is never
// handed out twice, so a cached matcher can never be taken for a newer pattern at a reused address.
using MatcherMap = std::unordered_map<quint64, std::unique_ptr<icu::RegexMatcher>>;

// A plain pointer, so that it can still be read while statics are destroyed after this thread's
// thread-local objects (the patterns themselves are usually function statics).
thread_local MatcherMap *threadMatchers = nullptr;

struct MatcherMapOwner
{
    ~MatcherMapOwner()
    {
        delete threadMatchers;
        threadMatchers = nullptr;
    }
};

MatcherMap &matchers()
{
    thread_local MatcherMapOwner owner;
    if (!threadMatchers)
        threadMatchers = new MatcherMap;
    return *threadMatchers;
}

std::atomic<quint64> timeoutCount{0};

quint64 nextPatternId()
{
    static std::atomic<quint64> next{1};
    return next.fetch_add(1, std::memory_order_relaxed);
}

} // namespace

IcuRegex::IcuRegex(const QString &pattern, int timeLimitSteps)
    : m_timeLimit(timeLimitSteps)
    , m_id(nextPatternId())
{
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    const icu::UnicodeString source(reinterpret_cast<const UChar *>(pattern.utf16()),
                                    int32_t(pattern.size()));
    std::unique_ptr<icu::RegexPattern> compiled(icu::RegexPattern::compile(source, 0, parseError, status));
    if (U_SUCCESS(status))
        m_pattern = std::move(compiled);
}

IcuRegex::~IcuRegex()
{
    // Matchers cached by other threads stay unused until those threads end; their destructors never touch
    // the pattern.
    if (threadMatchers)
        threadMatchers->erase(m_id);
}

quint64 IcuRegex::timeouts()
{
    return timeoutCount.load(std::memory_order_relaxed);
}

bool IcuRegex::search(const QString &text) const
{
    return run(text, Mode::Find);
}

bool IcuRegex::matchesWhole(const QString &text) const
{
    return run(text, Mode::Whole);
}

bool IcuRegex::run(const QString &text, Mode mode) const
{
    return runChecked(text, mode).value_or(false);
}

std::optional<bool> IcuRegex::searchWithinLimit(const QString &text) const
{
    return runChecked(text, Mode::Find);
}

std::optional<bool> IcuRegex::runChecked(const QString &text, Mode mode) const
{
    if (!m_pattern)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    auto &slot = matchers()[m_id];
    if (!slot) {
        slot.reset(m_pattern->matcher(status));
        if (U_FAILURE(status) || !slot) {
            slot.reset();
            return false;
        }
        slot->setTimeLimit(m_timeLimit, status);
    }
    // Read-only alias: the text is not copied and must outlive the search, which it does.
    const icu::UnicodeString input(false, reinterpret_cast<const UChar *>(text.utf16()),
                                   int32_t(text.size()));
    slot->reset(input);
    const UBool found = mode == Mode::Find ? slot->find(status) : slot->matches(status);
    const bool timedOut = status == U_REGEX_TIME_OUT;
    if (timedOut)
        timeoutCount.fetch_add(1, std::memory_order_relaxed);
    const bool ok = U_SUCCESS(status) && found;
    // Drop the alias so the matcher never holds on to a text that is about to go away.
    static const icu::UnicodeString empty;
    slot->reset(empty);
    if (timedOut)
        return std::nullopt;
    return ok;
}
