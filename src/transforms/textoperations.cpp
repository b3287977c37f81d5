/*
 * Cuts text into lines or words, reorders, recases and decodes it, and puts the pieces together
 * again. The line cutters return views into the caller's text and the sorts merely reorder those
 * views, so the text must stay alive until the pieces are joined into a new string. The prefix and
 * trim helpers do the cutting and joining in one call. They differ in which characters end a line
 * for them and in whether blank lines survive. No state is kept between calls.
 */
#include "transforms/textoperations.h"

#include "transforms/unicodetext.h"

#include <QLocale>

#include <unicode/coll.h>
#include <unicode/locid.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

namespace TextOperations {

namespace {

bool isAsciiLower(QChar c)
{
    return c >= u'a' && c <= u'z';
}

bool isAsciiUpper(QChar c)
{
    return c >= u'A' && c <= u'Z';
}

bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// Builds a new collator on each call, from the default locale at that moment. The result is null
// when even the root collator can't be opened.
std::unique_ptr<icu::Collator> naturalCollator()
{
    // The C locale names no language; its ICU stand-in orders capitals before all small letters, which is
    // not the case-blind order wanted here, so it falls back to the root order.
    QByteArray name = QLocale().name().toLatin1();
    if (name == "C" || name == "POSIX")
        name.clear();
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> collator(
        icu::Collator::createInstance(icu::Locale(name.constData()), status));
    if (U_FAILURE(status) || !collator) {
        // ICU functions return at once when handed a failed status, so it must be reset before the
        // second attempt.
        status = U_ZERO_ERROR;
        collator.reset(icu::Collator::createInstance(icu::Locale::getRoot(), status));
        if (U_FAILURE(status))
            return nullptr;
    }
    // Secondary strength: accents count, case and width do not; digit runs compare by value.
    collator->setStrength(icu::Collator::SECONDARY);
    collator->setAttribute(UCOL_NUMERIC_COLLATION, UCOL_ON, status);
    return collator;
}

} // namespace

// "a\nb\n" gives "a", "b" and an empty piece, and an empty text gives one empty piece. A carriage
// return before a line feed stays at the end of its line.
QList<QStringView> lfLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'\n') {
            lines.append(text.sliced(start, i - start));
            start = i + 1;
        }
    }
    lines.append(text.sliced(start));
    return lines;
}

QList<QStringView> breakLines(QStringView text)
{
    QList<QStringView> lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (UnicodeText::isLineBreak(text[i].unicode())) {
            lines.append(text.sliced(start, i - start));
            start = i + 1;
        }
    }
    lines.append(text.sliced(start));
    return lines;
}

QString joinLines(const QList<QStringView> &lines)
{
    // One separator fewer than there are lines; the empty list is handled apart, since it would
    // give -1.
    qsizetype size = lines.isEmpty() ? 0 : lines.size() - 1;
    for (QStringView line : lines)
        size += line.size();
    QString out;
    out.reserve(size);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += u'\n';
        out += lines[i];
    }
    return out;
}

QString joinLines(const QStringList &lines)
{
    return lines.join(u'\n');
}

// Orders "item 2" before "item 10" and treats "b" and "B" as equal. Without a collator the lines
// come back in the order they were given.
QList<QStringView> sortNatural(QList<QStringView> lines, bool descending)
{
    std::unique_ptr<icu::Collator> collator = naturalCollator();
    if (!collator)
        return lines;
    // One sort key per line, all in one buffer: comparing keys is much cheaper than comparing strings.
    std::vector<uint8_t> keys;
    // Offset and length of each key, not pointers: the buffer moves when it grows.
    std::vector<std::pair<size_t, size_t>> ranges(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QStringView line = lines[i];
        const auto *data = reinterpret_cast<const UChar *>(line.utf16());
        const int32_t length = int32_t(line.size());
        const size_t offset = keys.size();
        // A first guess of 64 bytes, which spares short lines a second call.
        keys.resize(offset + 64);
        int32_t needed = collator->getSortKey(data, length, keys.data() + offset, 64);
        // getSortKey returns the size it needs even when the key didn't fit. A key of 90 bytes
        // makes the buffer grow from offset + 64 to offset + 90, and the second call writes it in
        // full.
        if (needed > 64) {
            keys.resize(offset + size_t(needed));
            needed = collator->getSortKey(data, length, keys.data() + offset, needed);
        }
        // Cuts off the unused part of the guess, so the next key starts right after this one.
        keys.resize(offset + size_t(qMax(needed, 0)));
        ranges[i] = {offset, size_t(qMax(needed, 0))};
    }
    std::vector<qsizetype> order(lines.size());
    std::iota(order.begin(), order.end(), 0);
    const auto keyLess = [&](qsizetype a, qsizetype b) {
        const auto [ao, al] = ranges[a];
        const auto [bo, bl] = ranges[b];
        return std::lexicographical_compare(keys.begin() + ao, keys.begin() + ao + al, keys.begin() + bo,
                                            keys.begin() + bo + bl);
    };
    // Descending swaps the arguments instead of reversing an ascending result, so equal lines keep
    // their given order both ways: "b", "B", "a" stays as it is, where a reversal would put "B"
    // first.
    if (descending)
        std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return keyLess(b, a); });
    else
        std::stable_sort(order.begin(), order.end(), keyLess);
    QList<QStringView> sorted;
    sorted.reserve(lines.size());
    for (qsizetype i : order)
        sorted.append(lines[i]);
    return sorted;
}

QList<QStringView> sortByLength(QList<QStringView> lines)
{
    // Each length is counted once up front, because the sort compares a line many times. The index
    // leads back to the line.
    std::vector<std::pair<qsizetype, qsizetype>> lengths(lines.size());
    for (qsizetype i = 0; i < lines.size(); ++i)
        lengths[i] = {UnicodeText::graphemeCount(lines[i]), i};
    // Compares lengths alone; lines of equal length keep their order through the stable sort.
    std::stable_sort(lengths.begin(), lengths.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    QList<QStringView> sorted;
    sorted.reserve(lines.size());
    for (const auto &entry : lengths)
        sorted.append(lines[entry.second]);
    return sorted;
}

// Lowers the whole text first, then raises the first letter of each sentence. "e.g. this" becomes
// "E.G. This", since any full stop starts a new sentence, with or without a space after it.
QString sentenceCase(QStringView text)
{
    const QString lowered = UnicodeText::lower(text);
    QString out;
    out.reserve(lowered.size());
    bool capitalizeNext = true;
    // Taken from the lowered text, because the positions are used to slice that string and
    // lowering can change its length.
    const std::vector<qsizetype> breaks = UnicodeText::graphemeBreaks(lowered);
    for (size_t k = 0; k + 1 < breaks.size(); ++k) {
        const QStringView character = QStringView(lowered).sliced(breaks[k], breaks[k + 1] - breaks[k]);
        qsizetype units = 1;
        const char32_t first = UnicodeText::codePointAt(character, 0, &units);
        // Spaces, quotes and digits pass through without using up the capital, so "3 apples"
        // becomes "3 Apples".
        if (capitalizeNext && UnicodeText::isAlphabetic(first)) {
            // The arithmetic holds because the text is already lowered: a single ASCII letter is
            // between a and z here. Anything else is raised as a whole character, including its
            // combining marks.
            if (character.size() == 1 && first < 0x80)
                out += QChar(char16_t(first - u'a' + u'A'));
            else
                out += UnicodeText::upper(character);
            capitalizeNext = false;
        } else {
            out += character;
        }
        // A CR LF pair is one character but not a line feed, so it does not start a sentence.
        if (character.size() == 1 && (first == u'.' || first == u'!' || first == u'?' || first == u'\n'))
            capitalizeNext = true;
    }
    return out;
}

// Splits at characters that are not alphanumeric and at camel-case borders. "HTTPServer2Go" gives
// "HTTP", "Server2" and "Go": the S is cut off because a small letter follows it, the G because a
// digit comes before it.
QStringList splitWords(QStringView text)
{
    // The two camel-case splits ("([a-z0-9])([A-Z])" and "([A-Z]+)([A-Z][a-z])", each replaced by its groups
    // with a space between) become cut points inside the runs of alphanumeric characters. Written out: the
    // second expression retries every start inside a long run of capitals and takes quadratic time on one.
    const auto cutBefore = [&](qsizetype k) {
        const QChar previous = text[k - 1];
        const QChar current = text[k];
        if (!isAsciiUpper(current))
            return false;
        if (isAsciiLower(previous) || isAsciiDigit(previous))
            return true;
        // Within a run of capitals the last one belongs to the next word if a small letter
        // follows. At the end of the text there is no next letter, so the run stays whole.
        return isAsciiUpper(previous) && k + 1 < text.size() && isAsciiLower(text[k + 1]);
    };
    QStringList words;
    // Start of the open word, or -1 between words. The cut test runs with a word open and i beyond
    // its start, so looking at k - 1 stays in range.
    qsizetype start = -1;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype units = 1;
        const char32_t c = UnicodeText::codePointAt(text, i, &units);
        if (UnicodeText::isAlphanumeric(c)) {
            if (start < 0) {
                start = i;
            } else if (cutBefore(i)) {
                words.append(text.sliced(start, i - start).toString());
                start = i;
            }
        } else if (start >= 0) {
            words.append(text.sliced(start, i - start).toString());
            start = -1;
        }
        // Steps over both halves of a surrogate pair, so no word is cut inside a character.
        i += units;
    }
    if (start >= 0)
        words.append(text.sliced(start).toString());
    return words;
}

// Three passes whose order matters: named references, numeric ones, then "&amp;". Matching is
// case-sensitive, and references that aren't recognised stay in the text.
QString decodeHtmlEntities(QStringView text)
{
    // Named references first; no replacement can form another reference, so one pass does them all.
    static const struct
    {
        QStringView reference;
        QStringView replacement;
    } named[] = {
        {u"&lt;", u"<"},  {u"&gt;", u">"},   {u"&quot;", u"\""},
        {u"&#39;", u"'"}, {u"&apos;", u"'"}, {u"&nbsp;", u" "},
    };
    QString step1;
    step1.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        if (text[i] == u'&') {
            bool replaced = false;
            for (const auto &entry : named) {
                if (text.sliced(i).startsWith(entry.reference)) {
                    step1 += entry.replacement;
                    i += entry.reference.size();
                    replaced = true;
                    break;
                }
            }
            if (replaced)
                continue;
        }
        step1 += text[i++];
    }

    // Numeric references: "&#" then an optional small "x" and hexadecimal digits, then ";". A decimal
    // reading accepts only decimal digits; values must fit 32 bits and name a scalar value.
    QString step2;
    step2.reserve(step1.size());
    for (qsizetype i = 0; i < step1.size();) {
        if (step1[i] == u'&' && i + 1 < step1.size() && step1[i + 1] == u'#') {
            qsizetype j = i + 2;
            // A capital X is not accepted, so "&#X41;" stays as written.
            const bool hex = j < step1.size() && step1[j] == u'x';
            const qsizetype digitsStart = hex ? j + 1 : j;
            j = digitsStart;
            // Hexadecimal digits are collected in both readings. "&#4A;" therefore passes the
            // shape test and is turned down later, when A has the value 10 in base 10.
            while (j < step1.size() && hexDigitValue(step1[j]) >= 0)
                ++j;
            // "x" is not a hexadecimal digit, so "&#x;" has no reading with or without it.
            const bool shaped = j > digitsStart && j < step1.size() && step1[j] == u';';
            if (shaped) {
                const int base = hex ? 16 : 10;
                quint64 value = 0;
                bool ok = true;
                for (qsizetype k = digitsStart; k < j && ok; ++k) {
                    const int digit = hexDigitValue(step1[k]);
                    if (digit >= base)
                        ok = false;
                    value = value * quint64(base) + quint64(digit);
                    // Stopping once 32 bits are exceeded keeps the 64-bit value from wrapping,
                    // however many digits there are.
                    if (value > 0xFFFFFFFFull)
                        ok = false;
                }
                // "&#x41;" gives 4 * 16 + 1 = 65, the letter A. Surrogate values are left out
                // because they name no character by themselves.
                if (ok && value <= 0x10FFFF && !(value >= 0xD800 && value <= 0xDFFF)) {
                    const char32_t codePoint = char32_t(value);
                    step2 += QStringView(QChar::fromUcs4(codePoint));
                    i = j + 1;
                    continue;
                }
            }
            // Not decoded: the "&" stays and the scan goes on after it.
        }
        // Moving on by one unit lets a reference inside a failed one be found: "&#&#65;" becomes
        // "&#A".
        step2 += step1[i++];
    }
    // Last, so that "&amp;lt;" ends as "&lt;". Done first, it would create references for the
    // other passes to decode.
    step2.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    return step2;
}

QString wrapText(QStringView text, QStringView prefix, QStringView suffix)
{
    QString out;
    out.reserve(prefix.size() + text.size() + suffix.size());
    out += prefix;
    out += text;
    out += suffix;
    return out;
}

// Empty lines get the prefix too, including the one after a final line feed: "a\n" with "> "
// becomes "> a\n> ".
QString prefixEveryLine(QStringView text, QStringView prefix)
{
    const QList<QStringView> lines = lfLines(text);
    QString out;
    out.reserve(text.size() + lines.size() * (prefix.size() + 1));
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += u'\n';
        out += prefix;
        out += lines[i];
    }
    return out;
}

// Drops blank lines and joins the rest with line feeds, whatever breaks they had. The empty piece
// that CR LF leaves is dropped with them. Kept lines retain their own indentation after the
// prefix.
QString prefixNonBlankLines(QStringView text, QStringView prefix)
{
    QString out;
    bool first = true;
    for (QStringView line : breakLines(text)) {
        if (UnicodeText::trimmedBlanks(line).isEmpty())
            continue;
        if (!first)
            out += u'\n';
        first = false;
        out += prefix;
        out += line;
    }
    return out;
}

// Unlike the prefix helper above, this one writes the trimmed line, and the separator goes between
// kept lines alone.
QString joinTrimmedLines(QStringView text, QStringView separator)
{
    QString out;
    bool first = true;
    for (QStringView line : breakLines(text)) {
        const QStringView trimmedLine = UnicodeText::trimmedBlanks(line);
        if (trimmedLine.isEmpty())
            continue;
        if (!first)
            out += separator;
        first = false;
        out += trimmedLine;
    }
    return out;
}

// Digits from other scripts give -1; the entity decoder relies on that to end its digit run.
int hexDigitValue(QChar c)
{
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0';
    if (c >= u'a' && c <= u'f')
        return c.unicode() - u'a' + 10;
    if (c >= u'A' && c <= u'F')
        return c.unicode() - u'A' + 10;
    return -1;
}

QString hexPairs(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex());
}

} // namespace TextOperations
