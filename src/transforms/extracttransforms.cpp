// Tag stripping, digests, extraction and counting, and the tracking clean-up of every address in a text.

#include "clips/striptracking.h"
#include "transforms/builtintransforms.h"
#include "transforms/textoperations.h"
#include "transforms/transformregex.h"
#include "transforms/unicodetext.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QLocale>
#include <QSet>

#include <cmath>
#include <vector>

namespace BuiltinTransforms {

namespace {

// The distinct matched texts of a pattern, in order of first occurrence; none when it does not compile.
QStringList uniqueMatches(const QString &pattern, const QString &text)
{
    TransformRegex regex(pattern);
    QStringList matches;
    QSet<QString> seen;
    regex.forEachMatch(text, [&](qsizetype start, qsizetype end) {
        const QString match = text.sliced(start, end - start);
        if (!seen.contains(match)) {
            seen.insert(match);
            matches.append(match);
        }
    });
    return matches;
}

bool isAsciiLetter(QChar c)
{
    return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
}

bool isEmailLocal(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'.' || c == u'_' || c == u'%' || c == u'+' ||
        c == u'-';
}

bool isEmailDomain(QChar c)
{
    return isAsciiLetter(c) || (c >= u'0' && c <= u'9') || c == u'.' || c == u'-';
}

// The matches of [A-Za-z0-9._%+\-]+@[A-Za-z0-9.\-]+\.[A-Za-z]{2,}, found the way a backtracking engine
// finds them, but in one pass: the engine retries every start inside a long run of name characters that
// has no "@" after it, which takes quadratic time on a long word or a Base64 block.
QStringList emailMatches(const QString &text)
{
    QStringList matches;
    QSet<QString> seen;
    qsizetype resume = 0;
    for (qsizetype at = text.indexOf(u'@'); at >= 0; at = text.indexOf(u'@', qMax(at + 1, resume))) {
        qsizetype start = at;
        while (start > resume && isEmailLocal(text[start - 1]))
            --start;
        if (start == at)
            continue;
        qsizetype domainEnd = at + 1;
        while (domainEnd < text.size() && isEmailDomain(text[domainEnd]))
            ++domainEnd;
        // The greedy domain gives back characters until a dot followed by two letters is found: the last
        // such dot that leaves at least one character before it.
        qsizetype end = -1;
        for (qsizetype dot = domainEnd - 3; dot >= at + 2; --dot) {
            if (text[dot] == u'.' && isAsciiLetter(text[dot + 1]) && isAsciiLetter(text[dot + 2])) {
                end = dot + 1;
                while (end < text.size() && isAsciiLetter(text[end]))
                    ++end;
                break;
            }
        }
        if (end < 0)
            continue;
        const QString match = text.sliced(start, end - start);
        if (!seen.contains(match)) {
            seen.insert(match);
            matches.append(match);
        }
        resume = end;
    }
    return matches;
}

// Web addresses as a link detector finds them: with a scheme, or starting with "www." (then given
// "http://"), without the punctuation that ends the sentence around them.
QStringList detectLinks(const QString &text)
{
    TransformRegex link(
        QStringLiteral("(?i)(?<![\\p{L}\\p{N}_@.\\-/])(?:(?:https?|ftp)://[^\\s<>\"]+|www\\.[^\\s<>\"]+)"));
    QStringList links;
    link.forEachMatch(text, [&](qsizetype start, qsizetype end) {
        QStringView candidate = QStringView(text).sliced(start, end - start);
        for (;;) {
            if (candidate.isEmpty())
                break;
            const QChar last = candidate.back();
            if (QStringView(u".,;:!?'\"*").contains(last)) {
                candidate.chop(1);
                continue;
            }
            if ((last == u')' && candidate.count(u'(') < candidate.count(u')')) ||
                (last == u']' && candidate.count(u'[') < candidate.count(u']'))) {
                candidate.chop(1);
                continue;
            }
            break;
        }
        const qsizetype schemeEnd = candidate.indexOf(QLatin1String("://"));
        if (schemeEnd >= 0 && candidate.size() <= schemeEnd + 3)
            return;
        if (schemeEnd < 0 && candidate.size() <= 4)
            return;
        links.append(schemeEnd >= 0 ? candidate.toString() : QLatin1String("http://") + candidate);
    });
    return links;
}

QString joinedOrFail(const QStringList &items, const char *message)
{
    if (items.isEmpty())
        fail(message);
    return items.join(u'\n');
}

QString digest(const QString &text, QCryptographicHash::Algorithm algorithm)
{
    return TextOperations::hexPairs(QCryptographicHash::hash(text.toUtf8(), algorithm));
}

qsizetype utf8Length(QStringView text)
{
    qsizetype bytes = 0;
    for (qsizetype i = 0; i < text.size();) {
        qsizetype units = 1;
        const char32_t c = UnicodeText::codePointAt(text, i, &units);
        bytes += c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
        i += units;
    }
    return bytes;
}

QString countLine(const char *pattern, qsizetype count)
{
    QString line = QCoreApplication::translate("TextTransform", pattern);
    line.replace(QLatin1String("%lld"), QString::number(count));
    return line;
}

} // namespace

QString stripTags(const QString &text, const Clock &)
{
    // <[^>]+> by hand: at a "<", the match runs to the next ">" when at least one character stands
    // between them. With no ">" left in the text no later "<" can match either, which keeps the scan linear
    // where the regular expression would rescan the rest of the text from every "<".
    QString out;
    out.reserve(text.size());
    qsizetype i = 0;
    while (i < text.size()) {
        if (text[i] == u'<') {
            const qsizetype close = text.indexOf(u'>', i + 1);
            if (close < 0) {
                out += QStringView(text).sliced(i);
                break;
            }
            if (close > i + 1) {
                i = close + 1;
                continue;
            }
        }
        out += text[i++];
    }
    return TextOperations::decodeHtmlEntities(out);
}

QString md5(const QString &text, const Clock &)
{
    return digest(text, QCryptographicHash::Md5);
}

QString sha1(const QString &text, const Clock &)
{
    return digest(text, QCryptographicHash::Sha1);
}

QString sha256(const QString &text, const Clock &)
{
    return digest(text, QCryptographicHash::Sha256);
}

QString sha512(const QString &text, const Clock &)
{
    return digest(text, QCryptographicHash::Sha512);
}

QString extractUrls(const QString &text, const Clock &)
{
    QStringList urls;
    for (const QString &url : detectLinks(text)) {
        if (!url.startsWith(QLatin1String("mailto:")))
            urls.append(url);
    }
    return joinedOrFail(urls, QT_TRANSLATE_NOOP("TextTransform", "No URLs found"));
}

QString extractEmails(const QString &text, const Clock &)
{
    return joinedOrFail(emailMatches(text), QT_TRANSLATE_NOOP("TextTransform", "No email addresses found"));
}

QString extractNumbers(const QString &text, const Clock &)
{
    return joinedOrFail(uniqueMatches(QStringLiteral("-?\\d+(?:[.,]\\d+)*"), text),
                        QT_TRANSLATE_NOOP("TextTransform", "No numbers found"));
}

QString extractHashtags(const QString &text, const Clock &)
{
    return joinedOrFail(uniqueMatches(QStringLiteral("[#@][A-Za-z0-9_]+"), text),
                        QT_TRANSLATE_NOOP("TextTransform", "Nothing found"));
}

QString sumNumbers(const QString &text, const Clock &)
{
    double sum = 0;
    bool any = false;
    for (const QString &match : uniqueMatches(QStringLiteral("-?\\d+(?:\\.\\d+)?"), text)) {
        // Digits of other scripts match "\d" but do not read as a number.
        if (const std::optional<double> value = readDecimal(match)) {
            sum += *value;
            any = true;
        }
    }
    if (!any)
        fail(QT_TRANSLATE_NOOP("TextTransform", "No numbers found"));
    if (std::isfinite(sum) && sum == std::trunc(sum) && std::abs(sum) < 1e15)
        return QString::number(qint64(sum));
    return QString::number(sum, 'g', QLocale::FloatingPointShortest);
}

QString stats(const QString &text, const Clock &)
{
    qsizetype words = 0;
    bool inWord = false;
    qsizetype lineBreaks = 0;
    for (QChar c : text) {
        // Every White_Space character is in the Basic Multilingual Plane.
        const bool space = UnicodeText::isWhiteSpaceProperty(c.unicode());
        if (!space && !inWord)
            ++words;
        inWord = !space;
        if (UnicodeText::isLineBreak(c.unicode()))
            ++lineBreaks;
    }
    const QStringList lines = {
        countLine(QT_TRANSLATE_NOOP("TextTransform", "Characters: %lld"), UnicodeText::graphemeCount(text)),
        countLine(QT_TRANSLATE_NOOP("TextTransform", "Words: %lld"), words),
        countLine(QT_TRANSLATE_NOOP("TextTransform", "Lines: %lld"), text.isEmpty() ? 0 : lineBreaks + 1),
        countLine(QT_TRANSLATE_NOOP("TextTransform", "Bytes: %lld"), utf8Length(text)),
    };
    return lines.join(u'\n');
}

QString stripTrackingFromText(const QString &text, const Clock &)
{
    TransformRegex address(QStringLiteral("https?://[^\\s<>\"')\\]]+"));
    if (!address.isValid())
        return text;
    QString out;
    out.reserve(text.size());
    qsizetype copied = 0;
    address.forEachMatch(text, [&](qsizetype start, qsizetype end) {
        out += QStringView(text).sliced(copied, start - copied);
        out += stripTracking(text.sliced(start, end - start));
        copied = end;
    });
    out += QStringView(text).sliced(copied);
    return out;
}

} // namespace BuiltinTransforms
