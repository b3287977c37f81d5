// Whitespace, case and line transforms: none of them can fail.

#include "transforms/builtintransforms.h"
#include "transforms/textoperations.h"
#include "transforms/transformregex.h"
#include "transforms/unicodetext.h"

#include <QSet>

using namespace TextOperations;

namespace BuiltinTransforms {

namespace {

using WordCase = QString (*)(QStringView);

// Words are split and joined within one line at a time, so the line structure of the text survives
// and a separator never replaces a line break.
QString separatorCase(const QString &text, QChar separator, WordCase wordCase)
{
    QStringList lines;
    for (QStringView line : lfLines(text)) {
        QStringList words = splitWords(line);
        for (QString &word : words)
            word = wordCase(word);
        lines.append(words.join(separator));
    }
    return joinLines(lines);
}

// The word index starts again on each line, so with lowerFirst the first word of every line is
// lower-cased, not just the first of the text.
QString camelOrPascal(const QString &text, bool lowerFirst)
{
    QStringList lines;
    for (QStringView line : lfLines(text)) {
        const QStringList words = splitWords(line);
        QString joined;
        for (qsizetype i = 0; i < words.size(); ++i)
            joined += (i == 0 && lowerFirst) ? UnicodeText::lower(words[i])
                                             : UnicodeText::capitalizedWord(words[i]);
        lines.append(joined);
    }
    return joinLines(lines);
}

// Only views into text are reordered; the characters are copied once, by joinLines, while text is
// still alive.
QString sortedLines(const QString &text, QList<QStringView> (*order)(QList<QStringView>))
{
    return joinLines(order(lfLines(text)));
}

// Fixes the direction flag of sortNatural, since sortedLines takes a plain function with the list
// as its one parameter.
QList<QStringView> ascending(QList<QStringView> lines)
{
    return sortNatural(std::move(lines), false);
}

QList<QStringView> descending(QList<QStringView> lines)
{
    return sortNatural(std::move(lines), true);
}

} // namespace

QString trim(const QString &text, const Clock &)
{
    return UnicodeText::trimmed(text).toString();
}

QString trimLines(const QString &text, const Clock &)
{
    QList<QStringView> lines = breakLines(text);
    // Narrows each view in place. A line left empty stays in the list, so the number of lines does
    // not change.
    for (QStringView &line : lines)
        line = UnicodeText::trimmedBlanks(line);
    return joinLines(lines);
}

QString collapseSpaces(const QString &text, const Clock &)
{
    QString out;
    out.reserve(text.size());
    bool inRun = false;
    for (QChar c : text) {
        // A single tab becomes a space as well, and a run at the start of a line shrinks to one
        // space rather than vanishing. A line break ends the run.
        const bool spaceOrTab = c == u' ' || c == u'\t';
        if (spaceOrTab) {
            if (!inRun)
                out += u' ';
            inRun = true;
        } else {
            out += c;
            inRun = false;
        }
    }
    return out;
}

QString removeBlankLines(const QString &text, const Clock &)
{
    QList<QStringView> kept;
    for (QStringView line : breakLines(text)) {
        // The trimmed form only decides whether the line stays; the line itself is kept with its
        // indentation.
        if (!UnicodeText::trimmedBlanks(line).isEmpty())
            kept.append(line);
    }
    return joinLines(kept);
}

QString removeWhitespace(const QString &text, const Clock &)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        // Testing single UTF-16 units is enough, as Unicode has no white space outside the Basic
        // Multilingual Plane.
        if (!UnicodeText::isWhiteSpace(c.unicode()))
            out += c;
    }
    return out;
}

QString singleLine(const QString &text, const Clock &)
{
    return joinTrimmedLines(text, u" ");
}

QString normalizeNewlines(const QString &text, const Clock &)
{
    QString out = text;
    // Pairs have to go first: replacing lone carriage returns before them would turn one "\r\n"
    // into two line breaks.
    out.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    out.replace(u'\r', u'\n');
    return out;
}

QString tabsToSpaces(const QString &text, const Clock &)
{
    QString out = text;
    // Always four spaces, whatever the column, so text after a tab is not aligned to tab stops.
    out.replace(u'\t', QLatin1String("    "));
    return out;
}

QString upper(const QString &text, const Clock &)
{
    return UnicodeText::upper(text);
}

QString lower(const QString &text, const Clock &)
{
    return UnicodeText::lower(text);
}

QString title(const QString &text, const Clock &)
{
    return UnicodeText::title(text);
}

QString sentence(const QString &text, const Clock &)
{
    return sentenceCase(text);
}

// Works on whole user-perceived characters, so a letter and its combining marks change case
// together. The offsets in breaks enclose one character between each two neighbours.
QString swapCase(const QString &text, const Clock &)
{
    const std::vector<qsizetype> breaks = UnicodeText::graphemeBreaks(text);
    QString out;
    out.reserve(text.size());
    for (size_t k = 0; k + 1 < breaks.size(); ++k) {
        const QStringView character = QStringView(text).sliced(breaks[k], breaks[k + 1] - breaks[k]);
        if (character.size() == 1 && character[0].unicode() < 0x80) {
            const char16_t c = character[0].unicode();
            if (c >= u'a' && c <= u'z')
                out += QChar(char16_t(c - 32));
            else if (c >= u'A' && c <= u'Z')
                out += QChar(char16_t(c + 32));
            else
                out += character[0];
            continue;
        }
        qsizetype units = 1;
        const char32_t first = UnicodeText::codePointAt(character, 0, &units);
        const QString upperForm = UnicodeText::upper(character);
        const QString lowerForm = UnicodeText::lower(character);
        // A lone code point is judged by its Uppercase property. A cluster such as E with a
        // combining accent counts as upper case if upper-casing leaves it alone and lower-casing
        // changes it. A character without case fails the second test and comes out as its own
        // upper form.
        const bool isUpper = (units == character.size() && UnicodeText::isUppercaseProperty(first)) ||
            (upperForm == character && lowerForm != character);
        out += isUpper ? lowerForm : upperForm;
    }
    return out;
}

QString camel(const QString &text, const Clock &)
{
    return camelOrPascal(text, true);
}

QString pascal(const QString &text, const Clock &)
{
    return camelOrPascal(text, false);
}

QString snake(const QString &text, const Clock &)
{
    return separatorCase(text, u'_', UnicodeText::lower);
}

QString kebab(const QString &text, const Clock &)
{
    return separatorCase(text, u'-', UnicodeText::lower);
}

QString constant(const QString &text, const Clock &)
{
    return separatorCase(text, u'_', UnicodeText::upper);
}

QString slug(const QString &text, const Clock &)
{
    // Folding comes before the split, so splitWords sees lower-cased text. Unlike kebab, the whole
    // text is split at once and gives one joined result.
    const QString folded = UnicodeText::lower(UnicodeText::foldCaseAndMarks(text));
    return splitWords(folded).join(u'-');
}

QString sortAscending(const QString &text, const Clock &)
{
    return sortedLines(text, ascending);
}

QString sortDescending(const QString &text, const Clock &)
{
    return sortedLines(text, descending);
}

QString sortByLength(const QString &text, const Clock &)
{
    return sortedLines(text, TextOperations::sortByLength);
}

QString uniqueLines(const QString &text, const Clock &)
{
    // Canonically equivalent lines are equal, so each line is compared in its composed form.
    QSet<QString> seen;
    QList<QStringView> kept;
    for (QStringView line : lfLines(text)) {
        // ASCII text is already in composed form, so the normalisation is skipped for it.
        const QString key = UnicodeText::isAscii(line) ? line.toString() : UnicodeText::nfc(line);
        if (seen.contains(key))
            continue;
        seen.insert(key);
        // The first of several equal lines is kept, in its own spelling and place; the composed
        // key serves the comparison only.
        kept.append(line);
    }
    return joinLines(kept);
}

QString reverseLines(const QString &text, const Clock &)
{
    QList<QStringView> lines = lfLines(text);
    std::reverse(lines.begin(), lines.end());
    return joinLines(lines);
}

QString reverseText(const QString &text, const Clock &)
{
    const std::vector<qsizetype> breaks = UnicodeText::graphemeBreaks(text);
    QString out;
    out.reserve(text.size());
    // Walks the boundaries backwards but copies each character forwards: offsets 0, 2, 3 give
    // units 2 to 3, then 0 to 2, so an accent stays on its letter. This counts on breaks holding
    // at least one offset, even for empty text.
    for (size_t k = breaks.size() - 1; k > 0; --k)
        out += QStringView(text).sliced(breaks[k - 1], breaks[k] - breaks[k - 1]);
    return out;
}

QString numberLines(const QString &text, const Clock &)
{
    const QList<QStringView> lines = lfLines(text);
    QString out;
    // Six units cover a line break, three digits, the dot and the space; longer numbers may just
    // make the string grow.
    out.reserve(text.size() + lines.size() * 6);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (i > 0)
            out += u'\n';
        out += QString::number(i + 1);
        out += QLatin1String(". ");
        out += lines[i];
    }
    return out;
}

QString stripLineNumbers(const QString &text, const Clock &)
{
    // Takes at most one space after the mark, so the indentation of a line numbered by numberLines
    // comes back: "1.   a" becomes "  a". Digits without a mark, as in "12 eggs", do not match.
    TransformRegex lineNumber(QStringLiteral("^\\s*\\d+[.):\\-]\\s?"));
    QList<QStringView> lines = lfLines(text);
    for (QStringView &line : lines) {
        const qsizetype length = lineNumber.matchAtStart(line);
        if (length > 0)
            line = line.sliced(length);
    }
    return joinLines(lines);
}

} // namespace BuiltinTransforms
