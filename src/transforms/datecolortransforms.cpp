// Date and colour transforms.

#include "transforms/builtintransforms.h"
#include "transforms/colortext.h"
#include "transforms/datedetector.h"
#include "transforms/unicodetext.h"

#include <QTimeZone>

#include <charconv>
#include <cmath>
#include <optional>

namespace BuiltinTransforms {

namespace {

// ASCII digits only, unlike QChar::isDigit; the arithmetic with u'0' and the conversion to Latin-1
// below depend on it.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// "2024-03-05T14:07:09Z" or with an offset "+01:00"; no fractional seconds.
std::optional<qint64> readInternetDateTime(QStringView text)
{
    // The two possible lengths, with "Z" and with an offset, are checked first so that all the
    // fixed positions read below exist.
    if (text.size() != 20 && text.size() != 25)
        return std::nullopt;
    // Gives -1 as soon as a character is no digit, which the range checks below turn into a failed
    // reading.
    const auto digitsAt = [&](qsizetype from, qsizetype count) -> int {
        int value = 0;
        for (qsizetype i = from; i < from + count; ++i) {
            if (!isDigit(text[i]))
                return -1;
            value = value * 10 + (text[i].unicode() - u'0');
        }
        return value;
    };
    if (text[4] != u'-' || text[7] != u'-' || text[10] != u'T' || text[13] != u':' || text[16] != u':')
        return std::nullopt;
    const int year = digitsAt(0, 4), month = digitsAt(5, 2), day = digitsAt(8, 2);
    const int hour = digitsAt(11, 2), minute = digitsAt(14, 2), second = digitsAt(17, 2);
    const QDate date(year, month, day);
    const QTime time(hour, minute, second);
    // QDate and QTime reject what the digits alone allow, such as 30 February, the year 0 or a
    // second of 60.
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 || !date.isValid() ||
        !time.isValid())
        return std::nullopt;
    int offset = 0;
    if (text.size() == 20) {
        if (text[19] != u'Z')
            return std::nullopt;
    } else {
        const QChar sign = text[19];
        const int offsetHours = digitsAt(20, 2), offsetMinutes = digitsAt(23, 2);
        if ((sign != u'+' && sign != u'-') || text[22] != u':' || offsetHours < 0 || offsetHours > 23 ||
            offsetMinutes < 0 || offsetMinutes > 59)
            return std::nullopt;
        offset = (offsetHours * 3600 + offsetMinutes * 60) * (sign == u'-' ? -1 : 1);
    }
    // The offset is subtracted because local time runs ahead of UTC by it:
    // "2024-03-05T14:07:09+01:00" is 13:07:09 UTC and gives 1709644029.
    return QDateTime(date, time, Qt::UTC).toSecsSinceEpoch() - offset;
}

} // namespace

std::optional<double> readDecimal(QStringView text)
{
    // The form is checked by hand before the conversion, since from_chars would accept "inf" and
    // "nan" as well.
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < text.size() && isDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == u'.') {
        ++i;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++digits;
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "." and
    // "-" fail.
    if (digits == 0)
        return std::nullopt;
    if (i < text.size() && (text[i] == u'e' || text[i] == u'E')) {
        ++i;
        if (i < text.size() && (text[i] == u'+' || text[i] == u'-'))
            ++i;
        qsizetype exponentDigits = 0;
        while (i < text.size() && isDigit(text[i]))
            ++i, ++exponentDigits;
        if (exponentDigits == 0)
            return std::nullopt;
    }
    if (i != text.size())
        return std::nullopt;
    // from_chars reads in the C locale whatever locale the process runs in; it takes no "+".
    const QByteArray ascii = (text.startsWith(u'+') ? text.sliced(1) : text).toLatin1();
    double value = 0;
    const auto [end, error] = std::from_chars(ascii.constData(), ascii.constData() + ascii.size(), value);
    // A value such as "1e999" has the right form but comes back with a range error, so it gives no
    // value.
    if (error != std::errc() || end != ascii.constData() + ascii.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

QString internetDateTime(const QDateTime &instant)
{
    const QDateTime local = instant.toLocalTime();
    const int offset = local.offsetFromUtc();
    QString text = local.toString(QStringLiteral("yyyy-MM-ddTHH:mm:ss"));
    if (offset == 0) {
        text += u'Z';
    } else {
        // Dividing the absolute value keeps the sign out of the hours and minutes: an offset of
        // -12600 seconds is 210 minutes, written "-03:30".
        const int minutes = std::abs(offset) / 60;
        text += QStringLiteral("%1%2:%3")
                    .arg(QChar(offset < 0 ? u'-' : u'+'))
                    .arg(minutes / 60, 2, 10, QLatin1Char('0'))
                    .arg(minutes % 60, 2, 10, QLatin1Char('0'));
    }
    return text;
}

QString timestampToDate(const QString &text, const Clock &)
{
    std::optional<double> seconds = readDecimal(UnicodeText::trimmed(text));
    // Values above 1e11 are taken as milliseconds: 1709647629000 becomes 1709647629. Large
    // negative values are still read as seconds.
    if (seconds && *seconds > 1e11)
        *seconds /= 1000;
    // Only instants that land in the years 1 to 9999 have a date text; a bound on the seconds first keeps
    // the conversion to an integer defined.
    constexpr double secondsToYear10000 = 253402300800.0;
    constexpr double secondsFromYear1 = -62135596800.0;
    // The two days of margin let through instants that are outside these years in UTC but may be
    // inside them in local time; the check of the local year below decides.
    const double margin = 2 * 86400.0;
    if (!seconds || *seconds < secondsFromYear1 - margin || *seconds > secondsToYear10000 + margin)
        fail(QT_TRANSLATE_NOOP("TextTransform", "Not a numeric timestamp"));
    // Rounding down keeps fractions before 1970 in the right second: -0.5 becomes -1, which is
    // 23:59:59 on the last day of 1969, where a plain cast would give 0.
    const QDateTime instant = QDateTime::fromSecsSinceEpoch(qint64(std::floor(*seconds)), Qt::UTC);
    const int localYear = instant.toLocalTime().date().year();
    if (!instant.isValid() || localYear < 1 || localYear > 9999)
        fail(QT_TRANSLATE_NOOP("TextTransform", "Not a numeric timestamp"));
    return internetDateTime(instant);
}

QString dateToTimestamp(const QString &text, const Clock &clock)
{
    const QString body = UnicodeText::trimmed(text).toString();
    // The strict form is tried first and needs no clock. Anything else, a time with fractional
    // seconds included, goes to the detector, which needs the current time for words like
    // "tomorrow" and for dates without a year.
    if (const std::optional<qint64> seconds = readInternetDateTime(body))
        return QString::number(*seconds);
    const std::optional<QDateTime> found = DateDetector::firstDate(body, clock.now());
    if (!found || !found->isValid())
        fail(QT_TRANSLATE_NOOP("TextTransform", "Couldn't read a date"));
    return QString::number(found->toSecsSinceEpoch());
}

QString nowIso(const QString &, const Clock &clock)
{
    return internetDateTime(clock.now());
}

QString hexToRgb(const QString &text, const Clock &)
{
    // "#f80" doubles each digit to ff8800 and gives "rgb(255, 136, 0)".
    const std::optional<std::array<int, 3>> rgb = ColorText::parseHex(text);
    if (!rgb)
        fail(QT_TRANSLATE_NOOP("TextTransform", "Not a hex color"));
    return ColorText::toRgbFunction(*rgb);
}

QString rgbToHex(const QString &text, const Clock &)
{
    // Only the first three numbers count, so an alpha value after them is ignored, and "rgb(300,
    // 136, 0)" gives "#FF8800" because of the cap at 255.
    const std::optional<std::array<int, 3>> rgb = ColorText::parseRgb(text);
    if (!rgb)
        fail(QT_TRANSLATE_NOOP("TextTransform", "Not an rgb() color"));
    return ColorText::toHex(*rgb);
}

} // namespace BuiltinTransforms
