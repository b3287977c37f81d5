#pragma once

#include "library/asciifoldedtext.h"
#include "library/searchregex.h"
#include "model/clipitem.h"

#include <QList>
#include <QSet>
#include <QStringList>

#include <optional>

// A search-box text, read once: either a regular expression (written "re:" followed by the pattern, or
// between two slashes) or words and quoted phrases mixed with kind, app and flag tokens. A plain value that
// any thread may use.
struct ParsedSearch
{
    // Longest pattern accepted, in characters.
    static constexpr qsizetype kMaxPatternLength = 200;
    // A regular expression sees this much of a clip's search text.
    static constexpr qsizetype kRegexWindow = 20'000;
    // Tolerant matching: words are looked for in this much text, subsequences in this much.
    static constexpr qsizetype kFuzzyWordWindow = 4'000;
    static constexpr qsizetype kFuzzySubsequenceWindow = 120;

    QStringList terms;
    QSet<QString> kinds;
    QStringList apps;
    bool pinned = false;
    bool sensitive = false;
    bool image = false;
    bool screenshot = false;
    std::optional<SearchRegex> regex;
    bool badRegex = false;

    static ParsedSearch parse(const QString &query);

    // Plain matching when fuzzy is false; tolerant matching lets a term also match a near word or a
    // scattered subsequence near the start. Letter case is compared in its folded form (SearchFold) on
    // both sides. A regular expression runs within its step limit, and within the scan's budget when one is
    // given.
    bool matches(const ClipItem &clip, bool fuzzy, const SearchBudget *budget = nullptr) const;

    // Whether matchesAscii may stand in for plain matching: words and phrases (no regular expression),
    // still the terms that parse() read.
    bool takesAscii() const;
    // The answer of matches(clip, false) for a clip whose text, title, OCR text and app name are ASCII,
    // given those four, in that order, as folded; clip gives the other fields (its text and title are not
    // read). Saves a scan widening and folding every text.
    bool matchesAscii(const ClipItem &clip, AsciiFoldedText &folded) const;
    // Whether matching reads any field of a clip beyond its texts (flags, kind, app).
    bool readsOtherFields() const;

    // Whether a scan that found nothing with plain matching is worth a tolerant pass.
    bool wantsTolerantPass() const;

    // The non-empty terms in the folded form the matcher looks for.
    QStringList foldedTerms() const;

private:
    // Everything but the regular expression and the terms.
    bool matchesFields(const ClipItem &clip) const;

    // Filled by parse(); used while terms and apps are still the lists it made.
    QStringList m_parsedTerms;
    QStringList m_foldedTerms;
    QStringList m_parsedApps;
    QStringList m_foldedApps;
    // The folded terms as bytes when all are ASCII; a term with any other character is found in no
    // ASCII text.
    QList<QByteArray> m_asciiTerms;
    bool m_anyTermNonAscii = false;
};

// The pattern of a regular-expression query, or nothing.
std::optional<QString> regexQuery(const QString &query);
// Words and quoted phrases; only the plain space separates words.
QStringList searchTokens(const QString &text);
// Optimal-string-alignment distance of two lists of characters, or bound + 1 once it is past the bound.
int boundedEditDistance(const QStringList &a, const QStringList &b, int bound);
// boundedEditDistance(a, b, bound) <= bound, worked out on the band of the table that can stay within it
// (as tolerant matching does).
bool withinEditDistance(const QStringList &a, const QStringList &b, int bound);
// The guard that refuses a quantified group holding a quantifier, compiled once.
const SearchRegex &nestedQuantifierGuard();
