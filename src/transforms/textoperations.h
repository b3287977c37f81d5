#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

// Text operations several transform families share: the ways of cutting text into lines, the line orders,
// the word splitter, sentence case, the HTML entity decoder and the list helpers of the format transforms.
namespace TextOperations {

// The pieces between line feeds: n line feeds give n + 1 lines.
QList<QStringView> lfLines(QStringView text);
// The pieces between line-break characters, each break a separator of its own (CR LF leaves an empty piece).
QList<QStringView> breakLines(QStringView text);
// Lines joined with single line feeds, none at the end.
QString joinLines(const QList<QStringView> &lines);
QString joinLines(const QStringList &lines);

// Stable sorts of lines.
QList<QStringView> sortNatural(QList<QStringView> lines, bool descending);
QList<QStringView> sortByLength(QList<QStringView> lines);

QString sentenceCase(QStringView text);
QStringList splitWords(QStringView text);
QString decodeHtmlEntities(QStringView text);

QString wrapText(QStringView text, QStringView prefix, QStringView suffix);
QString prefixEveryLine(QStringView text, QStringView prefix);
QString prefixNonBlankLines(QStringView text, QStringView prefix);
QString joinTrimmedLines(QStringView text, QStringView separator);

// The value of an ASCII hexadecimal digit (either case), or -1.
int hexDigitValue(QChar c);

// Each byte as two lower-case hexadecimal digits, joined with no separator.
QString hexPairs(const QByteArray &bytes);

} // namespace TextOperations
