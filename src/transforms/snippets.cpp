/*
 * Finds {{name}} and {{name:default}} placeholders in a text, lists those a user has to fill in,
 * and builds the text with values in their place. Listing and expansion both run on the same
 * left-to-right scanner, so they agree on what counts as a placeholder. The scanner hands out
 * views into the scanned text, which the visitors copy where a string must outlast it. Built-in
 * names are looked up in lower case and take precedence over entered values; other names are
 * matched as written. Date formatters are the one state kept between calls, held per thread.
 */
#include "transforms/snippets.h"

#include "model/uuidtext.h"
#include "platform/clock.h"
#include "platform/pasteboard.h"
#include "platform/platformlayers.h"

#include <QLocale>
#include <QUuid>

#include <unicode/uchar.h>
#include <unicode/udat.h>

#include <memory>

namespace {

// ICU's \s: the Unicode White_Space property.
bool isSpace(QStringView text, qsizetype at, qsizetype *length)
{
    char32_t c = text.at(at).unicode();
    *length = 1;
    // A high surrogate with no low one after it is tested as a single unit, so malformed UTF-16 is
    // not read past its end.
    if (QChar::isHighSurrogate(c) && at + 1 < text.size() && text.at(at + 1).isLowSurrogate()) {
        c = QChar::surrogateToUcs4(text.at(at), text.at(at + 1));
        *length = 2;
    }
    return u_isUWhiteSpace(UChar32(c));
}

// Tests the character that ends just before end, which must be greater than 0. The length is
// written even when the answer is false.
bool isSpaceBefore(QStringView text, qsizetype end, qsizetype *length)
{
    qsizetype at = end - 1;
    if (at > 0 && text.at(at).isLowSurrogate() && text.at(at - 1).isHighSurrogate())
        --at;
    // The sum check rejects a character that reaches past end, as happens when end falls between
    // the halves of a surrogate pair.
    return isSpace(text, at, length) && at + *length == end;
}

// The match at a position that starts with "{{", as the pattern's backtracking would find it: every character
// up to the closing braces is a non-brace, so the closing braces are the first brace after the opening ones.
// Inside, the name is the part before the first colon with white space trimmed, or, when that part is only
// white space, its last character.
std::optional<SnippetPlaceholder> matchAt(QStringView text, qsizetype start)
{
    // For "{{ city :Oslo}}" at 0, inner is " city :Oslo" with its colon at 6. Trimming moves first
    // to 1 and last to 5, giving the name "city", the default "Oslo" and an end of 15.
    const qsizetype innerStart = start + 2;
    qsizetype close = innerStart;
    while (close < text.size() && text.at(close) != QLatin1Char('{') && text.at(close) != QLatin1Char('}'))
        ++close;
    if (close + 1 >= text.size() || text.at(close) != QLatin1Char('}') ||
        text.at(close + 1) != QLatin1Char('}'))
        return std::nullopt;
    const QStringView inner = text.mid(innerStart, close - innerStart);
    const qsizetype colon = inner.indexOf(QLatin1Char(':'));
    const qsizetype nameEnd = colon < 0 ? inner.size() : colon;
    if (nameEnd == 0)
        return std::nullopt;
    qsizetype first = 0;
    qsizetype length = 0;
    while (first < nameEnd && isSpace(inner, first, &length))
        first += length;
    qsizetype last = nameEnd;
    while (last > first && isSpaceBefore(inner, last, &length))
        last -= length;
    if (first == last) {
        // Called for the length it writes: the name part is all white space here, so the answer is
        // known. "{{  }}" thus has a single space as its name.
        isSpaceBefore(inner, nameEnd, &length);
        first = nameEnd - length;
        last = nameEnd;
    }
    SnippetPlaceholder placeholder;
    placeholder.start = start;
    placeholder.end = close + 2;
    placeholder.name = inner.mid(first, last - first);
    if (colon >= 0)
        placeholder.defaultValue = inner.mid(colon + 1);
    return placeholder;
}

// The locale's medium date, short time and full weekday; formatters are costly to open, so each thread keeps
// its own for the locale it last used.
class DateTexts
{
public:
    // The reference holds until this thread asks for another locale, which destroys the old object
    // and closes its formatters. Use it at once and don't store it.
    static DateTexts &forLocale(const QString &locale)
    {
        thread_local std::unique_ptr<DateTexts> texts;
        if (!texts || texts->m_locale != locale)
            texts.reset(new DateTexts(locale));
        return *texts;
    }
    ~DateTexts()
    {
        for (UDateFormat *format : {m_date, m_time, m_dateTime, m_weekday}) {
            if (format)
                udat_close(format);
        }
    }

    QString date(UDate when) { return format(m_date, when); }
    QString time(UDate when) { return format(m_time, when); }
    QString dateTime(UDate when) { return format(m_dateTime, when); }
    QString weekday(UDate when) { return format(m_weekday, when); }

private:
    explicit DateTexts(const QString &locale)
        : m_locale(locale)
    {
        const QByteArray name = locale.toLatin1();
        // The time style comes before the date style, as in udat_open, so this line asks for a
        // date without a time.
        m_date = open(UDAT_NONE, UDAT_MEDIUM, name);
        m_time = open(UDAT_SHORT, UDAT_NONE, name);
        m_dateTime = open(UDAT_SHORT, UDAT_MEDIUM, name);
        // Four E's are the pattern for the full weekday name. The array has no terminator, so its
        // length is passed as 4.
        static const UChar weekday[] = {'E', 'E', 'E', 'E'};
        UErrorCode status = U_ZERO_ERROR;
        m_weekday = udat_open(UDAT_PATTERN, UDAT_PATTERN, name.constData(), nullptr, -1, weekday, 4, &status);
        if (U_FAILURE(status))
            m_weekday = nullptr;
    }

    static UDateFormat *open(UDateFormatStyle time, UDateFormatStyle date, const QByteArray &locale)
    {
        UErrorCode status = U_ZERO_ERROR;
        UDateFormat *format = udat_open(time, date, locale.constData(), nullptr, -1, nullptr, 0, &status);
        return U_SUCCESS(status) ? format : nullptr;
    }

    // A formatter that didn't open, or a result that doesn't fit the buffer, gives an empty string
    // instead of an error.
    static QString format(UDateFormat *format, UDate when)
    {
        if (!format)
            return QString();
        UChar buffer[128];
        UErrorCode status = U_ZERO_ERROR;
        const int32_t length = udat_format(format, when, buffer, 128, nullptr, &status);
        if (U_FAILURE(status) || length > 128)
            return QString();
        return QString(reinterpret_cast<const QChar *>(buffer), length);
    }

    QString m_locale;
    UDateFormat *m_date = nullptr;
    UDateFormat *m_time = nullptr;
    UDateFormat *m_dateTime = nullptr;
    UDateFormat *m_weekday = nullptr;
};

QString clipboardText()
{
    const std::optional<QByteArray> data = PlatformLayers::pasteboard()->data(PasteboardType::string);
    return data ? QString::fromUtf8(*data) : QString();
}

} // namespace

void forEachSnippetPlaceholder(QStringView text, const std::function<void(const SnippetPlaceholder &)> &visit)
{
    const QLatin1String open("{{");
    qsizetype at = text.indexOf(open);
    while (at >= 0) {
        if (const std::optional<SnippetPlaceholder> placeholder = matchAt(text, at)) {
            visit(*placeholder);
            // Resuming at the end of the match keeps placeholders from overlapping.
            at = text.indexOf(open, placeholder->end);
        } else {
            // One step on, not two: in "{{{a}}" the attempt at 0 fails on the third brace, and the
            // one at 1 finds "{{a}}".
            at = text.indexOf(open, at + 1);
        }
    }
}

const QSet<QString> &builtinSnippetNames()
{
    static const QSet<QString> names{QStringLiteral("date"),     QStringLiteral("time"),
                                     QStringLiteral("datetime"), QStringLiteral("weekday"),
                                     QStringLiteral("uuid"),     QStringLiteral("clipboard")};
    return names;
}

QList<SnippetField> snippetFields(const QString &text)
{
    QList<SnippetField> fields;
    // The views point into text, which outlives this set.
    QSet<QStringView> seen;
    forEachSnippetPlaceholder(text, [&](const SnippetPlaceholder &placeholder) {
        if (seen.contains(placeholder.name))
            return;
        // Recorded before the built-in test, so a repeated built-in is also dismissed by the
        // cheaper check above.
        seen.insert(placeholder.name);
        const QString name = placeholder.name.toString();
        if (builtinSnippetNames().contains(name.toLower()))
            return;
        fields.append(SnippetField{name, placeholder.defaultValue.toString()});
    });
    return fields;
}

std::optional<QString> builtinSnippetValue(const QString &name, const SnippetContext &context)
{
    if (!builtinSnippetNames().contains(name))
        return std::nullopt;
    if (name == QLatin1String("uuid"))
        return uuidText(QUuid::createUuid());
    if (name == QLatin1String("clipboard"))
        return context.clipboard ? *context.clipboard : clipboardText();
    const Clock *clock = context.clock ? context.clock : Clock::system();
    // UDate counts milliseconds since 1970 as a double, so the value needs no scaling.
    const UDate now = UDate(clock->now().toMSecsSinceEpoch());
    DateTexts &texts = DateTexts::forLocale(QLocale().name());
    if (name == QLatin1String("date"))
        return texts.date(now);
    if (name == QLatin1String("time"))
        return texts.time(now);
    if (name == QLatin1String("datetime"))
        return texts.dateTime(now);
    // Reached for "weekday" by elimination: a name added to the set without a branch above would
    // end up here.
    return texts.weekday(now);
}

QString expandSnippet(const QString &text, const QHash<QString, QString> &values,
                      const SnippetContext &context)
{
    QString result;
    result.reserve(text.size());
    // A private copy, so that clipboard text read during this expansion can be kept for later
    // occurrences.
    SnippetContext builtins = context;
    qsizetype cursor = 0;
    forEachSnippetPlaceholder(text, [&](const SnippetPlaceholder &placeholder) {
        result += QStringView(text).mid(cursor, placeholder.start - cursor);
        cursor = placeholder.end;
        const QString name = placeholder.name.toString();
        const QString lower = name.toLower();
        // The result is stored even when it is an empty string, so a second {{clipboard}} doesn't
        // read the pasteboard again.
        if (lower == QLatin1String("clipboard") && !builtins.clipboard)
            builtins.clipboard = clipboardText();
        // A built-in with an empty value still counts as found, so its default is not used.
        // Inserted values are not scanned again: clipboard text containing "{{date}}" stays as it
        // is.
        if (const std::optional<QString> value = builtinSnippetValue(lower, builtins)) {
            result += *value;
            return;
        }
        const auto entered = values.constFind(name);
        if (entered != values.cend())
            result += *entered;
        else
            result += placeholder.defaultValue;
    });
    // The text after the last placeholder, or the whole text when there is none.
    result += QStringView(text).mid(cursor);
    return result;
}
