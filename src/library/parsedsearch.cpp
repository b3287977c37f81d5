/*
 * Reads a search-box text into a pattern or a set of terms and filters, and decides whether a clip
 * answers it. Parsing folds the terms and apps once and keeps copies of the lists, so that later
 * matching can tell whether the folded forms still apply. Matching goes from cheap to costly: the
 * clip's fields first, then the pattern or a plain substring test for each term, and only in a
 * tolerant pass near words and scattered letters. That pass splits texts into numbered characters,
 * and one number table must serve the term and the clip, or their numbers could not be compared.
 */
#include "library/parsedsearch.h"

#include "model/clipkind.h"
#include "model/defaultnames.h"
#include "model/graphemes.h"
#include "model/searchfold.h"
#include "model/textutil.h"

#include <QHash>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

namespace {

// Characters (grapheme clusters) as integers, so that the distance and subsequence tests compare numbers:
// a cluster of one UTF-16 unit is that unit, any longer cluster gets a number of its own above the code
// points. Text is normalised (NFC) first, so canonically equivalent clusters get the same number.
class ClusterKeys
{
public:
    // Below U+0300 and without a carriage return every UTF-16 unit is a cluster of its own; such a text is
    // read in place (simpleText) instead of being copied into keys.
    bool simple = false;
    // A view, not a copy: the text given to split() must outlive every read of these keys.
    QStringView simpleText;
    std::vector<char32_t> keys;
    std::vector<bool> wordChar;

    qsizetype size() const { return simple ? simpleText.size() : qsizetype(keys.size()); }
    char32_t key(qsizetype i) const { return simple ? char32_t(simpleText[i].unicode()) : keys[i]; }
    bool isWordChar(qsizetype i) const
    {
        // The table has 0x300 entries and is not range-checked; simple is set only when every unit
        // lies below that.
        return simple ? simpleWordChar(simpleText[i].unicode()) : bool(wordChar[i]);
    }

    // QChar::isLetterOrNumber for the characters of a simple text, looked up.
    static bool simpleWordChar(char16_t c) { return kSimpleWordChars[c]; }
    static const std::array<bool, 0x300> kSimpleWordChars;

    // Takes at most maxCount characters from the start of the text. Texts whose keys are to be
    // compared must be split with the same interned table, since a longer cluster's number depends
    // on when it was first met.
    void split(QStringView text, qsizetype maxCount, QHash<QString, char32_t> &interned)
    {
        keys.clear();
        wordChar.clear();
        const QStringView head = text.first(std::min(text.size(), maxCount));
        // The unit just past the cut is checked too: with "e" last in the head and U+0301 next,
        // the two form one cluster, and reading the "e" alone would be wrong. Carriage return is
        // excluded because it joins a following line feed into one cluster.
        simple = std::all_of(head.begin(), head.end(),
                             [](QChar c) { return c.unicode() < 0x300 && c != QLatin1Char('\r'); }) &&
            (head.size() == text.size() || text[head.size()].unicode() < 0x300);
        if (simple) {
            simpleText = head;
            return;
        }
        // The finder gets the whole text, not the head, so the last cluster taken is never cut in
        // two.
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.data(), text.size());
        qsizetype from = 0;
        while (qsizetype(keys.size()) < maxCount) {
            const qsizetype to = finder.toNextBoundary();
            if (to < 0)
                break;
            const QStringView cluster = text.mid(from, to - from);
            from = to;
            if (cluster.isEmpty())
                continue;
            char32_t key;
            // A lone unit keeps its own value, so these keys compare correctly with those of a
            // simple text, which are plain units.
            if (cluster.size() == 1) {
                key = cluster.at(0).unicode();
            } else {
                const QString s = cluster.toString();
                auto it = interned.constFind(s);
                // Entries are never removed, so the table's size is a fresh number each time:
                // 0x110000 for the first cluster, 0x110001 for the second, all past the last code
                // point, 0x10FFFF.
                if (it == interned.constEnd())
                    it = interned.insert(s, char32_t(0x110000 + interned.size()));
                key = *it;
            }
            keys.push_back(key);
            // The first code point decides for the whole cluster, so a letter followed by
            // combining marks still counts as part of a word. A surrogate pair has to be joined
            // first, as half of one is no letter.
            const char32_t first = cluster.at(0).isHighSurrogate() && cluster.size() > 1
                ? QChar::surrogateToUcs4(cluster.at(0), cluster.at(1))
                : cluster.at(0).unicode();
            wordChar.push_back(QChar::isLetterOrNumber(first));
        }
    }
};

const std::array<bool, 0x300> ClusterKeys::kSimpleWordChars = [] {
    std::array<bool, 0x300> t{};
    for (char16_t u = 0; u < 0x300; ++u)
        t[u] = QChar(u).isLetterOrNumber();
    return t;
}();

// One cell of the optimal-string-alignment table: row i, column j, from the row above and two above.
template<typename A, typename B>
inline int osaCell(const A *a, const B *b, qsizetype i, qsizetype j, const int *twoUp, const int *up,
                   const int *row)
{
    // Dropping a character of a costs one step from the row above; adding one of b costs one from
    // the cell to the left.
    int best = std::min(up[j] + 1, row[j - 1] + 1);
    best = std::min(best, up[j - 1] + (a[i - 1] == b[j - 1] ? 0 : 1));
    // Two neighbours swapped count as one edit: "ei" against "ie" costs 1 here, where two
    // replacements would cost 2. The row two above holds real values only from i = 2 on, which the
    // test ensures.
    if (i >= 2 && j >= 2 && a[i - 1] == b[j - 2] && a[i - 2] == b[j - 1])
        best = std::min(best, twoUp[j - 2] + 1);
    return best;
}

// Works out the full table, keeping three rows at a time, and gives up with k + 1 as soon as the
// bound is out of reach.
template<typename T> int osaDistance(const T *a, qsizetype n, const T *b, qsizetype m, int k)
{
    // Each edit changes the length by at most one, so a greater difference in length already
    // settles it.
    if (std::abs(n - m) > k)
        return k + 1;
    if (n == 0)
        return int(m);
    if (m == 0)
        return int(n);
    // Three rows; words are short, so they usually live on the stack.
    constexpr qsizetype kInline = 64;
    std::array<int, 3 * kInline> inlineRows;
    std::vector<int> heapRows;
    int *cells = inlineRows.data();
    if (m + 1 > kInline) {
        heapRows.resize(3 * (m + 1));
        cells = heapRows.data();
    }
    const qsizetype stride = m + 1 > kInline ? m + 1 : kInline;
    int *twoUp = cells;
    int *up = cells + stride;
    int *row = cells + 2 * stride;
    for (qsizetype j = 0; j <= m; ++j)
        up[j] = int(j);
    for (qsizetype i = 1; i <= n; ++i) {
        row[0] = int(i);
        int smallest = row[0];
        for (qsizetype j = 1; j <= m; ++j) {
            row[j] = osaCell(a, b, i, j, twoUp, up, row);
            smallest = std::min(smallest, row[j]);
        }
        // Once a whole row is past k, no later cell can come back within it. A swap does reach
        // over this row, but the cell it skips on the diagonal costs at most one more than its
        // start, so it would have been within k as well.
        if (smallest > k)
            return k + 1;
        // The two swaps rotate the rows: the current one becomes up, the former up becomes twoUp,
        // and the oldest is overwritten next.
        std::swap(twoUp, up);
        std::swap(up, row);
    }
    return up[m];
}

// Takes the earliest fitting place for each character, which leaves the most text for the rest:
// "gml" is found in "gmail", but "glm" is not, as no m follows the l.
bool isSubsequence(const std::vector<char32_t> &needle, const ClusterKeys &hay, qsizetype hayCount)
{
    qsizetype at = 0;
    const qsizetype end = std::min<qsizetype>(hayCount, hay.size());
    for (char32_t c : needle) {
        while (at < end && hay.key(at) != c)
            ++at;
        if (at == end)
            return false;
        ++at;
    }
    return true;
}

// Whether the optimal-string-alignment distance of a and b is at most k. Only the cells within k of the
// diagonal are worked out: a way through the table that costs at most k never leaves that band, so the
// answer is the one the whole table gives.
template<typename A, typename B> bool osaWithin(const A *a, qsizetype n, const B *b, qsizetype m, int k)
{
    if (std::abs(n - m) > k)
        return false;
    if (n == 0 || m == 0)
        return std::max(n, m) <= k;
    // Stands for a cell outside the band: far above any bound in use, yet small enough that adding
    // 1 cannot overflow.
    constexpr int kFar = 1 << 20;
    constexpr qsizetype kInline = 64;
    std::array<int, 3 * kInline> inlineRows;
    std::vector<int> heapRows;
    // Columns 0 to m + 1 are needed: the extra one takes the mark to the right of the band when
    // the band reaches column m.
    const qsizetype stride = m + 2 > kInline ? m + 2 : kInline;
    int *cells = inlineRows.data();
    if (m + 2 > kInline) {
        heapRows.resize(3 * stride);
        cells = heapRows.data();
    }
    int *twoUp = cells;
    int *up = cells + stride;
    int *row = cells + 2 * stride;
    // The first row reads row 0 up to column k + 1; the second reads it again as the row two up.
    for (qsizetype j = 0; j <= std::min<qsizetype>(m + 1, k + 1); ++j)
        up[j] = j <= k ? int(j) : kFar;
    for (qsizetype i = 1; i <= n; ++i) {
        // With k = 1 and m = 5, row 3 covers columns 2 to 4. The length test above guarantees that
        // the band is never empty.
        const qsizetype lo = std::max<qsizetype>(1, i - k);
        const qsizetype hi = std::min<qsizetype>(m, i + k);
        row[0] = i <= k ? int(i) : kFar;
        // The cell left of the band is read by the first cell of this row, and the rows are
        // reused, so it must be overwritten or an old value would count as a short way.
        row[lo - 1] = lo - 1 == 0 ? row[0] : kFar;
        int smallest = row[0];
        for (qsizetype j = lo; j <= hi; ++j) {
            row[j] = osaCell(a, b, i, j, twoUp, up, row);
            smallest = std::min(smallest, row[j]);
        }
        // The next row's band ends one column further right and reads this cell as its upper
        // neighbour.
        if (hi + 1 <= m + 1)
            row[hi + 1] = kFar;
        if (smallest > k)
            return false;
        int *oldest = twoUp;
        twoUp = up;
        up = row;
        row = oldest;
    }
    // The last row was rotated into up, and column m lies inside its band because the lengths
    // differ by at most k.
    return up[m] <= k;
}

// The characters of a text as bits, by their value modulo 64. A bit of a that b lacks stands for a
// character of a that b does not hold at all, and each edit takes at most one character away: when more
// than k such bits are set, a and b are more than k edits apart.
inline quint64 charBit(char32_t c)
{
    // Different characters may share a bit: 'a' (0x61) and '!' (0x21) both give bit 33.
    return quint64(1) << (c & 63);
}

template<typename T> quint64 charBits(const T *text, qsizetype size)
{
    quint64 bits = 0;
    for (qsizetype i = 0; i < size; ++i)
        bits |= charBit(char32_t(text[i]));
    return bits;
}

// Shared bits can only hide a difference, never invent one, so true is certain and false just
// means that the distance must be worked out. For "abcd" against "wxyz" with k = 1, four bits are
// missing and the table is skipped.
inline bool surelyFarther(quint64 termBits, quint64 wordBits, int k)
{
    return std::popcount(termBits & ~wordBits) > k;
}

// Compares the term with each run of letters and digits in the window. Length and character bits
// are tested first because they rule out most of the work before any table is filled. A word cut
// by the window's end is compared as far as it goes.
bool nearWordInWindow(const std::vector<char32_t> &term, const ClusterKeys &window, int k)
{
    const qsizetype n = term.size();
    const qsizetype size = window.size();
    const quint64 termBits = charBits(term.data(), n);
    if (window.simple) {
        // A simple text is compared in place: its units and the term's keys are the same numbers,
        // only of different width.
        const char16_t *text = reinterpret_cast<const char16_t *>(window.simpleText.utf16());
        qsizetype i = 0;
        while (i < size) {
            if (!ClusterKeys::simpleWordChar(text[i])) {
                ++i;
                continue;
            }
            qsizetype j = i + 1;
            while (j < size && ClusterKeys::simpleWordChar(text[j]))
                ++j;
            const qsizetype len = j - i;
            if (len >= n - k && len <= n + k && !surelyFarther(termBits, charBits(text + i, len), k) &&
                osaWithin(term.data(), n, text + i, len, k))
                return true;
            i = j;
        }
        return false;
    }
    // The same walk over split characters; keys and wordChar have one entry per character, so one
    // index serves both.
    qsizetype i = 0;
    while (i < size) {
        if (!window.isWordChar(i)) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < size && window.isWordChar(j))
            ++j;
        const qsizetype len = j - i;
        const char32_t *word = window.keys.data() + i;
        if (len >= n - k && len <= n + k && !surelyFarther(termBits, charBits(word, len), k) &&
            osaWithin(term.data(), n, word, len, k))
            return true;
        i = j;
    }
    return false;
}

// The clip's search text in its folded form. ASCII fields, the usual case, are lower-cased and joined in
// one pass.
QString foldedSearchText(const ClipItem &clip)
{
    // The order of the fields and the line feeds between them must follow searchText(), which the
    // other path folds, so that a clip reads the same either way.
    const QStringView parts[] = {clip.text, clip.title, clip.ocrText, clip.sourceApp};
    // Three line feeds between the four parts.
    qsizetype size = 3;
    bool ascii = true;
    for (QStringView part : parts) {
        size += part.size();
        ascii = ascii && QtPrivate::isAscii(part);
    }
    if (!ascii)
        return SearchFold::fold(clip.searchText());
    QString out(size, Qt::Uninitialized);
    char16_t *at = reinterpret_cast<char16_t *>(out.data());
    bool first = true;
    for (QStringView part : parts) {
        if (!first)
            *at++ = u'\n';
        first = false;
        // Four characters at a time: in each 16-bit lane below 0x80, adding 0x3F sets bit 7 from 'A' on
        // and adding 0x25 sets it from '[' on, so their difference marks the capitals.
        const char16_t *from = reinterpret_cast<const char16_t *>(part.utf16());
        qsizetype left = part.size();
        while (left >= 4) {
            quint64 x;
            std::memcpy(&x, from, 8);
            // 'Z' (0x5A) gives 0x99 and 0x7F, so it is marked; '[' (0x5B) gives 0x9A and 0x80, so
            // it is not. No sum carries into the next lane, as every unit is ASCII.
            const quint64 upper = ((x + 0x003F003F003F003FULL) & ~(x + 0x0025002500250025ULL)) &
                0x0080008000800080ULL;
            // The mark 0x80 moved down by two is 0x20, the bit that turns 'A' (0x41) into 'a'
            // (0x61).
            x |= upper >> 2;
            std::memcpy(at, &x, 8);
            at += 4;
            from += 4;
            left -= 4;
        }
        for (; left > 0; --left, ++from) {
            const char16_t u = *from;
            *at++ = (u >= u'A' && u <= u'Z') ? char16_t(u | 0x20) : u;
        }
    }
    return out;
}

} // namespace

const SearchRegex &nestedQuantifierGuard()
{
    // The guard looks for a group with + or * inside and +, * or { right after it: "(a+)+" is
    // refused, while "(ab)+" and "(a+)b" pass. The result of compile is used unchecked, so a
    // changed guard pattern must still compile.
    static const SearchRegex guard = *SearchRegex::compile(QStringLiteral("\\([^)]*[+*][^)]*\\)[+*{]"),
                                                           SearchRegex::NoOptions);
    return guard;
}

std::optional<QString> regexQuery(const QString &query)
{
    const QString trimmed = TextUtil::trimSpacesAndTabs(query);
    if (trimmed.startsWith(QLatin1String("re:"), Qt::CaseInsensitive)) {
        const QString rest = TextUtil::trimSpacesAndTabs(trimmed.mid(3));
        // "re:" with nothing after it is no pattern, so parse() goes on to read it as an ordinary
        // word.
        if (rest.isEmpty())
            return std::nullopt;
        return rest;
    }
    // "/a/" is the shortest form. The character count matters as well as the size: a slash with a
    // combining mark, then a slash, is three units but only two characters.
    if (trimmed.size() >= 3 && trimmed.startsWith(QLatin1Char('/')) && trimmed.endsWith(QLatin1Char('/')) &&
        Graphemes::count(trimmed) >= 3)
        return trimmed.mid(1, trimmed.size() - 2);
    return std::nullopt;
}

QStringList searchTokens(const QString &text)
{
    QStringList tokens;
    QString word;
    bool inQuote = false;
    for (QChar c : text) {
        if (c == QLatin1Char('"')) {
            // Only a closing quote ends a token; an opening one does not. So app:"My App" stays
            // one token, app:My App, and ab"cd"ef gives abcd and ef. Empty quotes give nothing,
            // and an unclosed quote runs to the end of the text.
            if (inQuote && !word.isEmpty()) {
                tokens << word;
                word.clear();
            }
            inQuote = !inQuote;
        } else if (c == QLatin1Char(' ') && !inQuote) {
            if (!word.isEmpty()) {
                tokens << word;
                word.clear();
            }
        } else {
            word += c;
        }
    }
    if (!word.isEmpty())
        tokens << word;
    return tokens;
}

int boundedEditDistance(const QStringList &a, const QStringList &b, int bound)
{
    // Each list entry is one character, compared as a string.
    return osaDistance(a.constData(), a.size(), b.constData(), b.size(), bound);
}

bool withinEditDistance(const QStringList &a, const QStringList &b, int bound)
{
    return osaWithin(a.constData(), a.size(), b.constData(), b.size(), bound);
}

ParsedSearch ParsedSearch::parse(const QString &query)
{
    ParsedSearch parsed;
    if (const auto pattern = regexQuery(query)) {
        // These tests come before compiling, so a refused pattern is never compiled. A bad pattern
        // matches no clip.
        if (pattern->isEmpty() || Graphemes::count(*pattern) > kMaxPatternLength ||
            nestedQuantifierGuard().findIn(*pattern)) {
            parsed.badRegex = true;
            return parsed;
        }
        parsed.regex = SearchRegex::compile(*pattern, SearchRegex::CaseInsensitive);
        parsed.badRegex = !parsed.regex;
        return parsed;
    }

    const QString kindPrefix = QStringLiteral("kind:");
    const QString typePrefix = QStringLiteral("type:");
    // Only the word form is lower-cased. The pattern above keeps its case, since in a pattern "\D"
    // and "\d" differ.
    for (const QString &token : searchTokens(query.toLower())) {
        if (token == QLatin1String("is:pinned")) {
            parsed.pinned = true;
        } else if (token == QLatin1String("is:sensitive")) {
            // "kind:screenshot" has to be caught before the general "kind:" test, as it sets a
            // flag and adds no kind.
            parsed.sensitive = true;
        } else if (token == QLatin1String("is:screenshot") || token == QLatin1String("kind:screenshot")) {
            parsed.screenshot = true;
        } else if (token == QLatin1String("has:ocr") || token == QLatin1String("has:text")) {
            parsed.image = true;
        } else if (token.startsWith(kindPrefix) || token.startsWith(typePrefix)) {
            // Both prefixes are five characters long. The value is matched as a beginning, against
            // the raw name and the title, so a short value can select several kinds.
            const QString value = token.mid(5);
            for (ClipKind kind : ClipKinds::all()) {
                const QString raw = ClipKinds::raw(kind);
                if (raw.toLower().startsWith(value) || ClipKinds::title(kind).toLower().startsWith(value))
                    parsed.kinds.insert(raw);
            }
            for (ClipGroup group : ClipGroups::all()) {
                if (!ClipGroups::title(group).toLower().startsWith(value))
                    continue;
                for (ClipKind kind : ClipGroups::kinds(group))
                    parsed.kinds.insert(ClipKinds::raw(kind));
            }
        } else if (token.startsWith(QLatin1String("app:"))) {
            parsed.apps << token.mid(4);
        } else if (token.startsWith(QLatin1String("from:"))) {
            parsed.apps << token.mid(5);
        } else {
            // Anything not recognised is searched for as text, an unknown "is:" word included.
            parsed.terms << token;
        }
    }
    // This copy shares its data with terms. While it is held, a change to terms has to move them
    // to new storage, which is how foldedList() and takesAscii() notice it. It must be taken after
    // the last term is added.
    parsed.m_parsedTerms = parsed.terms;
    for (const QString &term : std::as_const(parsed.terms))
        parsed.m_foldedTerms << SearchFold::fold(term);
    for (const QString &term : std::as_const(parsed.m_foldedTerms)) {
        // With a non-ASCII term the byte list is incomplete; matchesAscii() checks the flag before
        // it reads the list.
        if (QtPrivate::isAscii(term))
            parsed.m_asciiTerms << term.toLatin1();
        else
            parsed.m_anyTermNonAscii = true;
    }
    parsed.m_parsedApps = parsed.apps;
    for (const QString &app : std::as_const(parsed.apps))
        parsed.m_foldedApps << SearchFold::fold(app);
    return parsed;
}

namespace {

// The folded forms made at parse time, or made afresh when the list was changed since.
QStringList foldedList(const QStringList &now, const QStringList &parsed, const QStringList &folded)
{
    // Comparing the address and size is enough because the parsed copy keeps the old storage in
    // use.
    if (now.constData() == parsed.constData() && now.size() == parsed.size())
        return folded;
    QStringList out;
    out.reserve(now.size());
    for (const QString &s : now)
        out << SearchFold::fold(s);
    return out;
}

} // namespace

QStringList ParsedSearch::foldedTerms() const
{
    QStringList out;
    for (const QString &term : foldedList(terms, m_parsedTerms, m_foldedTerms)) {
        if (!term.isEmpty())
            out << term;
    }
    return out;
}

bool ParsedSearch::wantsTolerantPass() const
{
    if (regex || badRegex || terms.isEmpty())
        return false;
    // matches() tolerates differences only in terms of three or more characters, so shorter ones
    // would fail a second pass just the same.
    return std::any_of(terms.begin(), terms.end(), [](const QString &t) { return Graphemes::count(t) > 2; });
}

bool ParsedSearch::matchesFields(const ClipItem &clip) const
{
    if (badRegex)
        return false;
    if (pinned && !clip.isPinned())
        return false;
    if (sensitive && !clip.isSensitive)
        return false;
    // The flag asks for recognised text, not for a kind of clip.
    if (image && clip.ocrText.isEmpty())
        return false;
    if (screenshot && clip.language != QLatin1String("screenshot"))
        return false;
    if (!kinds.isEmpty() && !kinds.contains(clip.kindRaw))
        return false;
    if (!apps.isEmpty()) {
        // An app filter may name the stored app or the name displayed for it. With several
        // filters, each must be found in one of the two.
        const QString a = SearchFold::fold(clip.sourceApp);
        const QString b = SearchFold::fold(DefaultNames::display(clip.sourceApp));
        for (const QString &app : foldedList(apps, m_parsedApps, m_foldedApps)) {
            if (!a.contains(app) && !b.contains(app))
                return false;
        }
    }
    return true;
}

bool ParsedSearch::takesAscii() const
{
    // The byte terms belong to the list parse() made, so a changed list must go through matches().
    return !regex && !badRegex && terms.constData() == m_parsedTerms.constData() &&
        terms.size() == m_parsedTerms.size();
}

bool ParsedSearch::readsOtherFields() const
{
    return pinned || sensitive || image || screenshot || !kinds.isEmpty() || !apps.isEmpty();
}

bool ParsedSearch::matchesAscii(const ClipItem &clip, AsciiFoldedText &folded) const
{
    if (!matchesFields(clip))
        return false;
    // Every term has to be found, so one that cannot occur in ASCII text settles the answer.
    if (m_anyTermNonAscii)
        return false;
    // A term that folds to nothing is found in every text, as contains() finds it.
    for (const QByteArray &term : m_asciiTerms) {
        if (!folded.contains(term))
            return false;
    }
    return true;
}

bool ParsedSearch::matches(const ClipItem &clip, bool fuzzy, const SearchBudget *budget) const
{
    if (!matchesFields(clip))
        return false;
    if (regex) {
        // parse() leaves no terms beside a pattern, so the pattern alone decides and fuzzy plays
        // no part.
        const QString window = Graphemes::prefix(clip.searchText(), kRegexWindow);
        return budget ? regex->findIn(window, *budget) : regex->findIn(window);
    }
    if (terms.isEmpty())
        return true;

    // Must stay in step with terms, as both are read at index t; foldedTerms() drops empty entries
    // and would shift them.
    const QStringList folded = foldedList(terms, m_parsedTerms, m_foldedTerms);
    const QString haystack = foldedSearchText(clip);
    // Shared by the splits of the terms and of both windows, so that equal clusters get equal
    // numbers.
    QHash<QString, char32_t> interned;
    ClusterKeys wordWindow;
    ClusterKeys startWindow;
    // The windows are split only when a term first needs them, then kept for the remaining terms.
    bool wordWindowReady = false;
    bool startWindowReady = false;
    ClusterKeys termChars;
    for (qsizetype t = 0; t < terms.size(); ++t) {
        if (terms.at(t).isEmpty())
            continue;
        const QString &term = folded.at(t);
        if (haystack.contains(term))
            continue;
        if (!fuzzy)
            return false;
        termChars.split(term, term.size(), interned);
        // The tests below take the term as a list of keys, so a simple term is copied out; split()
        // has already emptied that list.
        if (termChars.simple) {
            for (QChar c : termChars.simpleText)
                termChars.keys.push_back(c.unicode());
            termChars.simple = false;
        }
        const qsizetype n = termChars.keys.size();
        if (n >= 4) {
            if (!wordWindowReady) {
                wordWindow.split(haystack, kFuzzyWordWindow, interned);
                wordWindowReady = true;
            }
            // "recieve" has seven characters and may be one edit off, so it finds "receive" by one
            // swap. From eight characters on, two edits are allowed.
            if (nearWordInWindow(termChars.keys, wordWindow, n >= 8 ? 2 : 1))
                continue;
        }
        if (n >= 3) {
            if (!startWindowReady) {
                startWindow.split(haystack, kFuzzySubsequenceWindow, interned);
                startWindowReady = true;
            }
            // Scattered letters are accepted only near the start, since in a long text almost any
            // short term would be found that way.
            if (isSubsequence(termChars.keys, startWindow, kFuzzySubsequenceWindow))
                continue;
        }
        return false;
    }
    return true;
}
