#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>

#include <functional>
#include <optional>
#include <vector>

// Unicode services the transforms share, on top of ICU: user-perceived characters, case mapping without
// locale, normalisation, the character classes the transforms speak of, and strict UTF-8.
namespace UnicodeText {

// Calls visit(start, length) for each extended grapheme cluster, in order.
void forEachGrapheme(QStringView text, const std::function<void(qsizetype, qsizetype)> &visit);
qsizetype graphemeCount(QStringView text);
// The boundaries of the clusters: 0, the end of each cluster, and so text.size() last (just 0 when empty).
std::vector<qsizetype> graphemeBreaks(QStringView text);

// Full case mappings, code point by code point, with no locale and no context rules.
QString upper(QStringView text);
QString lower(QStringView text);
// One word of letters, digits and marks with its first letter upper case and the rest lower case.
QString capitalizedWord(QStringView word);
// Capitalises every word (word boundaries of the Unicode word-break rules), the rest of it lower case.
QString title(QStringView text);

QString nfc(QStringView text);
// Canonical decomposition with every accent dropped, composed again. Marks that are parts of a letter
// (the vowel signs and viramas of Devanagari and its kin) stay.
QString removeMarks(QStringView text);
// Case-folded and without accents.
QString foldCaseAndMarks(QStringView text);

// blanks: tab and space separators.
bool isBlank(char32_t c);
// line breaks: U+000A to U+000D, U+0085, U+2028, U+2029.
bool isLineBreak(char32_t c);
// white space: space, line and paragraph separators, U+0009 to U+000D and U+0085.
bool isWhiteSpace(char32_t c);
// The Unicode White_Space property.
bool isWhiteSpaceProperty(char32_t c);
// Letters, marks and numbers.
bool isAlphanumeric(char32_t c);
bool isAlphabetic(char32_t c);
bool isUppercaseProperty(char32_t c);

// The text without white space (isWhiteSpace) at either end.
QStringView trimmed(QStringView text);
// The text without blanks at either end.
QStringView trimmedBlanks(QStringView text);

bool isAscii(QStringView text);
bool hasUnpairedSurrogate(QStringView text);
// Decodes UTF-8 strictly: no value for malformed bytes, overlong forms or encoded surrogates. A byte order
// mark at the start is kept as a character.
std::optional<QString> decodeUtf8(const QByteArray &bytes);

// Code point at i (an unpaired surrogate stands for itself) and the number of units it takes.
inline char32_t codePointAt(QStringView text, qsizetype i, qsizetype *units)
{
    const char16_t c = text[i].unicode();
    if (QChar::isHighSurrogate(c) && i + 1 < text.size() && QChar::isLowSurrogate(text[i + 1].unicode())) {
        *units = 2;
        return QChar::surrogateToUcs4(c, text[i + 1].unicode());
    }
    *units = 1;
    return c;
}

} // namespace UnicodeText
