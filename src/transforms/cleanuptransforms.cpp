// Clean-up and format transforms: none of them can fail.

#include "transforms/builtintransforms.h"
#include "transforms/textoperations.h"
#include "transforms/transformregex.h"
#include "transforms/unicodetext.h"

#include <vector>

using namespace TextOperations;

namespace BuiltinTransforms {

namespace {

// For every position, the index of the next occurrence of c at or after it (text.size() when none).
std::vector<qsizetype> nextIndexOf(QStringView text, QChar c)
{
    // The extra entry at text.size() is the "none" answer: it gives the backward loop a next[i +
    // 1] for the last character and lets callers look up a position just past the end.
    std::vector<qsizetype> next(text.size() + 1, text.size());
    for (qsizetype i = text.size() - 1; i >= 0; --i)
        next[i] = text[i] == c ? i : next[i + 1];
    return next;
}

// The Markdown image and link forms, "![alt](target)" and "[text](target)", each replaced by its text. Done
// by hand with next-bracket tables: the regular expressions would scan to the end of the text from every "["
// that has no closing bracket, quadratic on a text full of brackets.
QString replaceBracketForms(QStringView text, bool image)
{
    const std::vector<qsizetype> nextClose = nextIndexOf(text, u']');
    const std::vector<qsizetype> nextParen = nextIndexOf(text, u')');
    const qsizetype n = text.size();
    QString out;
    out.reserve(n);
    qsizetype i = 0;
    while (i < n) {
        const qsizetype open = image ? i + 1 : i;
        const bool starts = image ? (text[i] == u'!' && open < n && text[open] == u'[') : text[i] == u'[';
        if (starts) {
            // Here open is below n, so open + 1 is at most n and stays inside the table; the same
            // holds for close + 2 further down. In "[a](b)" open is 0, close 2 and paren 5, so "a"
            // is written and the scan goes on at 6.
            const qsizetype close = nextClose[open + 1];
            // An image may have empty alternative text; a link needs at least one character.
            const bool enough = image ? close < n : close < n && close > open + 1;
            if (enough && close + 1 < n && text[close + 1] == u'(') {
                const qsizetype paren = nextParen[close + 2];
                if (paren < n) {
                    out += text.sliced(open + 1, close - open - 1);
                    i = paren + 1;
                    continue;
                }
            }
        }
        // No complete form starts here, so just this one character is copied and the next position
        // gets its own try.
        out += text[i++];
    }
    return out;
}

} // namespace

QString plainText(const QString &text, const Clock &)
{
    // A QString carries no fonts or colours, so the text itself is already the plain form.
    return text;
}

QString stripMarkdown(const QString &text, const Clock &)
{
    // Images go first: the link pass would turn "![alt](x)" into "!alt". It also lets a linked
    // image, "[![alt](x)](y)", shrink to "[alt](y)" and then to "alt".
    QString out = replaceBracketForms(text, true);
    out = replaceBracketForms(out, false);
    // Line markers must go before the single characters below, while "* item" still has its star;
    // otherwise the blank after the star would stay behind.
    TransformRegex lineMarker(QStringLiteral("(?m)^\\s{0,3}(#{1,6}|>|[-*+])\\s+"));
    out = lineMarker.replaceAll(out, QString());
    QString stripped;
    stripped.reserve(out.size());
    for (QChar c : out) {
        // These four characters are dropped wherever they stand, so "**bold**" gives "bold" and
        // "a_b" gives "ab".
        if (c != u'*' && c != u'_' && c != u'`' && c != u'~')
            stripped += c;
    }
    return stripped;
}

QString removeEmoji(const QString &text, const Clock &)
{
    QString out;
    out.reserve(text.size());
    for (qsizetype i = 0; i < text.size();) {
        qsizetype units = 1;
        const char32_t c = UnicodeText::codePointAt(text, i, &units);
        // The zero-width joiner (0x200D) and the emoji variation selector (0xFE0F) go too, since
        // they would stay as invisible leftovers once the emoji around them are gone.
        const bool emoji = (c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0x2600 && c <= 0x27BF) || c == 0x200D ||
            c == 0xFE0F;
        if (!emoji)
            out += QStringView(text).sliced(i, units);
        // Stepping by the units of the code point keeps a surrogate pair whole, whether it is
        // copied or dropped.
        i += units;
    }
    return out;
}

QString removeAccents(const QString &text, const Clock &)
{
    return UnicodeText::removeMarks(text);
}

QString straightQuotes(const QString &text, const Clock &)
{
    QString out;
    out.reserve(text.size());
    // Going by single UTF-16 units is enough, as each replaced character is one unit; halves of
    // surrogate pairs fall to the default case and are copied.
    for (QChar c : text) {
        switch (c.unicode()) {
        case 0x201C:
        case 0x201D:
            out += u'"';
            break;
        case 0x2018:
        case 0x2019:
            out += u'\'';
            break;
        case 0x2013:
            out += u'-';
            break;
        case 0x2014:
            out += QLatin1String("--");
            break;
        case 0x2026:
            out += QLatin1String("...");
            break;
        case 0x00A0:
            out += u' ';
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}

QString quoteDouble(const QString &text, const Clock &)
{
    return wrapText(text, u"\"", u"\"");
}

QString quoteSingle(const QString &text, const Clock &)
{
    return wrapText(text, u"'", u"'");
}

QString wrapBackticks(const QString &text, const Clock &)
{
    return wrapText(text, u"`", u"`");
}

QString wrapParens(const QString &text, const Clock &)
{
    return wrapText(text, u"(", u")");
}

QString markdownCodeBlock(const QString &text, const Clock &)
{
    return wrapText(text, u"```\n", u"\n```");
}

QString markdownQuote(const QString &text, const Clock &)
{
    // Blank lines need the marker as well, because in Markdown a bare blank line ends the quote.
    return prefixEveryLine(text, u"> ");
}

QString markdownBullets(const QString &text, const Clock &)
{
    return prefixNonBlankLines(text, u"- ");
}

QString markdownChecklist(const QString &text, const Clock &)
{
    return prefixNonBlankLines(text, u"- [ ] ");
}

QString linesToCsv(const QString &text, const Clock &)
{
    return joinTrimmedLines(text, u", ");
}

QString csvToLines(const QString &text, const Clock &)
{
    // Every comma separates, even one inside quotation marks, and empty pieces are kept: "a,,b"
    // gives three pieces, the middle one empty.
    QList<QStringView> pieces = QStringView(text).split(u',');
    for (QStringView &piece : pieces)
        piece = UnicodeText::trimmedBlanks(piece);
    return joinLines(pieces);
}

QString indent(const QString &text, const Clock &)
{
    // The prefix is as wide as the most that outdent takes off a line.
    return prefixEveryLine(text, u"    ");
}

QString outdent(const QString &text, const Clock &)
{
    QList<QStringView> lines = lfLines(text);
    for (QStringView &line : lines) {
        // Takes at most four leading spaces, or one tab if the line starts with no space: six
        // spaces become two, and a tab after two spaces stays.
        qsizetype spaces = 0;
        while (spaces < 4 && spaces < line.size() && line[spaces] == u' ')
            ++spaces;
        if (spaces > 0)
            line = line.sliced(spaces);
        else if (line.startsWith(u'\t'))
            line = line.sliced(1);
    }
    return joinLines(lines);
}

} // namespace BuiltinTransforms
