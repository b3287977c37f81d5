#pragma once

#include "platform/clock.h"

#include <QString>
#include <QStringView>

#include <optional>

// The functions of the built-in catalogue, one per transform, grouped by family. Each takes the whole text of
// a clip; those that can fail throw TransformError with their own message. Only the generators read the
// clock.
namespace BuiltinTransforms {

#define SNIPVALE_TRANSFORM(name) QString name(const QString &text, const Clock &clock)

// Whitespace
SNIPVALE_TRANSFORM(trim);
SNIPVALE_TRANSFORM(trimLines);
SNIPVALE_TRANSFORM(collapseSpaces);
SNIPVALE_TRANSFORM(removeBlankLines);
SNIPVALE_TRANSFORM(removeWhitespace);
SNIPVALE_TRANSFORM(singleLine);
SNIPVALE_TRANSFORM(normalizeNewlines);
SNIPVALE_TRANSFORM(tabsToSpaces);
// Case
SNIPVALE_TRANSFORM(upper);
SNIPVALE_TRANSFORM(lower);
SNIPVALE_TRANSFORM(title);
SNIPVALE_TRANSFORM(sentence);
SNIPVALE_TRANSFORM(swapCase);
SNIPVALE_TRANSFORM(camel);
SNIPVALE_TRANSFORM(pascal);
SNIPVALE_TRANSFORM(snake);
SNIPVALE_TRANSFORM(kebab);
SNIPVALE_TRANSFORM(constant);
SNIPVALE_TRANSFORM(slug);
// Lines
SNIPVALE_TRANSFORM(sortAscending);
SNIPVALE_TRANSFORM(sortDescending);
SNIPVALE_TRANSFORM(sortByLength);
SNIPVALE_TRANSFORM(uniqueLines);
SNIPVALE_TRANSFORM(reverseLines);
SNIPVALE_TRANSFORM(reverseText);
SNIPVALE_TRANSFORM(numberLines);
SNIPVALE_TRANSFORM(stripLineNumbers);
// Encode
SNIPVALE_TRANSFORM(base64Encode);
SNIPVALE_TRANSFORM(base64Decode);
SNIPVALE_TRANSFORM(urlEncode);
SNIPVALE_TRANSFORM(urlDecode);
SNIPVALE_TRANSFORM(htmlEscape);
SNIPVALE_TRANSFORM(htmlUnescape);
SNIPVALE_TRANSFORM(hexEncode);
SNIPVALE_TRANSFORM(hexDecode);
SNIPVALE_TRANSFORM(rot13);
// Developer
SNIPVALE_TRANSFORM(jsonPretty);
SNIPVALE_TRANSFORM(jsonMinify);
SNIPVALE_TRANSFORM(jsonString);
SNIPVALE_TRANSFORM(jsonUnstring);
SNIPVALE_TRANSFORM(uuid);
SNIPVALE_TRANSFORM(uuidLower);
SNIPVALE_TRANSFORM(timestampToDate);
SNIPVALE_TRANSFORM(dateToTimestamp);
SNIPVALE_TRANSFORM(nowIso);
SNIPVALE_TRANSFORM(hexToRgb);
SNIPVALE_TRANSFORM(rgbToHex);
SNIPVALE_TRANSFORM(stripTags);
// Hash
SNIPVALE_TRANSFORM(md5);
SNIPVALE_TRANSFORM(sha1);
SNIPVALE_TRANSFORM(sha256);
SNIPVALE_TRANSFORM(sha512);
// Extract
SNIPVALE_TRANSFORM(extractUrls);
SNIPVALE_TRANSFORM(extractEmails);
SNIPVALE_TRANSFORM(extractNumbers);
SNIPVALE_TRANSFORM(extractHashtags);
SNIPVALE_TRANSFORM(sumNumbers);
SNIPVALE_TRANSFORM(stats);
// Clean
SNIPVALE_TRANSFORM(stripTrackingFromText);
SNIPVALE_TRANSFORM(plainText);
SNIPVALE_TRANSFORM(stripMarkdown);
SNIPVALE_TRANSFORM(removeEmoji);
SNIPVALE_TRANSFORM(removeAccents);
SNIPVALE_TRANSFORM(straightQuotes);
// Format
SNIPVALE_TRANSFORM(quoteDouble);
SNIPVALE_TRANSFORM(quoteSingle);
SNIPVALE_TRANSFORM(wrapBackticks);
SNIPVALE_TRANSFORM(wrapParens);
SNIPVALE_TRANSFORM(markdownCodeBlock);
SNIPVALE_TRANSFORM(markdownQuote);
SNIPVALE_TRANSFORM(markdownBullets);
SNIPVALE_TRANSFORM(markdownChecklist);
SNIPVALE_TRANSFORM(linesToCsv);
SNIPVALE_TRANSFORM(csvToLines);
SNIPVALE_TRANSFORM(indent);
SNIPVALE_TRANSFORM(outdent);

#undef SNIPVALE_TRANSFORM

// The date text all date transforms write: the internet date-time form in the local time zone, "Z" for a
// zero offset, no fractional seconds.
QString internetDateTime(const QDateTime &instant);

// A decimal number as the C library writes one, in the C locale: optional sign, digits with an optional
// fraction (or a fraction alone), an optional exponent, nothing else. Spellings strtod also takes ("inf",
// "nan", hexadecimal floats) and values beyond the range of a double give no value.
std::optional<double> readDecimal(QStringView text);

// Throws TransformError with the translation of a message of the "TextTransform" context.
[[noreturn]] void fail(const char *message);

} // namespace BuiltinTransforms
