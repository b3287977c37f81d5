/*
 * Finds the earliest date or time written in a free text and turns it into an instant. Pattern
 * pieces shared by several shapes are joined into one regular expression per shape; the search
 * runs them all and keeps the match that starts first. The capture groups of that match are then
 * read by position, so adding or removing a group in a piece shifts the numbers used in the
 * switch. Times pass through readTime and the zone through readZone, and inZone combines them with
 * the date. Once a match is chosen, a part out of range makes the whole search fail; later dates
 * in the text are not tried.
 */
#include "transforms/datedetector.h"

#include "transforms/transformregex.h"

#include <QStringList>

namespace {

// Tells the switch in firstDate how to read the groups, since the same group number can hold a
// year in one shape and a month or day in another.
enum class Shape {
    IsoDate,
    SlashYearFirst,
    SlashMonthFirst,
    DotDayFirst,
    MonthName,
    DayMonthName,
    Relative,
    TimeOnly
};

// Forms a single capture group, with the optional full stop outside it, so monthFromName gets
// letters only.
const QString monthNames = QStringLiteral(
    "(january|february|march|april|may|june|july|august|september|sept|october|november|december|"
    "jan|feb|mar|apr|jun|jul|aug|sep|oct|nov|dec)\\.?");

// Fractions of a second, only right after the seconds.
const QString fractionPart = QStringLiteral("(?:(?<=[0-9]:[0-9]{2}:[0-9]{2})\\.([0-9]{1,9}))?");
// This piece and the next capture nothing themselves, so they can sit inside the one zone group
// without shifting the numbering. They carry their own case flag because not every pattern that
// uses them starts with "(?i)".
const QString utcPart = QStringLiteral("\\s*(?i:UTC|GMT|UT)(?:[+-][0-9]{1,2}(?::?[0-9]{2})?)?");
const QString mailZonePart = QStringLiteral("\\s+(?i:[ECMP][SD]T)");
// An offset written straight after the time counts after "T" or after the seconds ("T14:07-08:00",
// "14:07:09+0530"), so that a range such as "2024-03-05 10:00-12:00" stays two local times. After a space
// it needs its minutes ("14:07 +05:30"). In other texts only the mail form with a space and four digits
// counts ("14:07:09 +0000").
const QString isoZonePart =
    "(\\s*[Zz]|(?<=T[0-9]{1,2}:[0-9]{2}|[0-9]:[0-9]{2}:[0-9]{2}|\\.[0-9]{1,9})[+-][0-9]{2}(?::?[0-9]{2})?"
    "|\\s+[+-][0-9]{2}:?[0-9]{2}|" +
    utcPart + "|" + mailZonePart + ")?";
const QString textZonePart = "(\\s*[Zz]|\\s+[+-][0-9]{4}|" + utcPart + "|" + mailZonePart + ")?";

// Adds eight groups: hour, minute, second and am/pm of the form with a colon, then hour and am/pm
// of the bare form, then fraction and zone. A bare hour counts only with am or pm, so "at 5" is no
// time.
const QString timePart = "(?:,?\\s+(?:at\\s+)?(?:([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?(?:\\s*(am|pm))?"
                         "|([0-9]{1,2})\\s*(am|pm))" +
    fractionPart + textZonePart + ")?";

// The first three letters decide, so "sept" and "september" both give 9. An unknown name gives 0,
// which makes the QDate built from it invalid.
int monthFromName(QStringView name)
{
    static const char16_t *prefixes[] = {u"jan", u"feb", u"mar", u"apr", u"may", u"jun",
                                         u"jul", u"aug", u"sep", u"oct", u"nov", u"dec"};
    const QString lowered = name.toString().toLower();
    for (int i = 0; i < 12; ++i) {
        if (lowered.startsWith(QStringView(prefixes[i])))
            return i + 1;
    }
    return 0;
}

// The -1 for an empty or too large number is out of range for every hour, minute, month and day,
// so the later validity checks catch it.
int number(QStringView text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : -1;
}

// The zone written after a time, as seconds east of UTC: "Z", "+05:30", "-0800", "+05", "UTC", "GMT+1",
// "UTC-03:30" and the North American names of internet mail ("EST", "PDT" …). Nothing for an empty text
// (the time is local), and a failure for an offset past 23:59.
enum class ZoneRead { Local, Offset, Invalid };

// A name sets a base offset and is cut off, then a signed offset after it is added: "GMT+1" is 0 +
// 3600, and "UTC-03:30" is 0 - 12600.
ZoneRead readZone(QStringView zone, int *offsetSeconds)
{
    zone = zone.trimmed();
    *offsetSeconds = 0;
    if (zone.isEmpty())
        return ZoneRead::Local;
    if (zone.compare(QLatin1String("z"), Qt::CaseInsensitive) == 0)
        return ZoneRead::Offset;
    // "UTC" has to stand before "UT": the loop stops at the first name that fits, and "UT" would
    // leave a "C" behind that reads as invalid. All names that mailZonePart matches must be listed
    // here.
    static const struct
    {
        const char *name;
        int hours;
    } names[] = {{"UTC", 0},  {"GMT", 0},  {"UT", 0},   {"EST", -5}, {"EDT", -4}, {"CST", -6},
                 {"CDT", -5}, {"MST", -7}, {"MDT", -6}, {"PST", -8}, {"PDT", -7}};
    for (const auto &entry : names) {
        if (zone.startsWith(QLatin1String(entry.name), Qt::CaseInsensitive)) {
            *offsetSeconds = entry.hours * 3600;
            zone = zone.sliced(qstrlen(entry.name)).trimmed();
            break;
        }
    }
    if (zone.isEmpty())
        return ZoneRead::Offset;
    if (zone.front() != u'+' && zone.front() != u'-')
        return ZoneRead::Invalid;
    const int sign = zone.front() == u'-' ? -1 : 1;
    const QStringView digits = zone.sliced(1);
    int hours = 0, minutes = 0;
    const qsizetype colon = digits.indexOf(u':');
    if (colon >= 0) {
        hours = number(digits.first(colon));
        minutes = number(digits.sliced(colon + 1));
    } else if (digits.size() <= 2) {
        // One or two digits are hours alone.
        hours = number(digits);
    } else {
        // With three or four digits the last two are the minutes: "530" is 5:30 and "0800" is
        // 8:00.
        hours = number(digits.first(digits.size() - 2));
        minutes = number(digits.last(2));
    }
    if (hours < 0 || hours > 23 || minutes < 0 || minutes > 59)
        return ZoneRead::Invalid;
    *offsetSeconds += sign * (hours * 3600 + minutes * 60);
    return ZoneRead::Offset;
}

// The wall-clock date and time read in the zone written after it, or in the local zone when none was.
std::optional<QDateTime> inZone(const QDate &date, const QTime &time, const QString &fraction,
                                const QString &zone)
{
    int offset = 0;
    const ZoneRead read = readZone(zone, &offset);
    if (read == ZoneRead::Invalid)
        return std::nullopt;
    // A local time follows the rules of the system zone for that date, daylight saving included.
    // With an offset the clock time is first taken as UTC and then moved back: 14:07 at +05:30 is
    // 08:37 UTC.
    QDateTime instant = read == ZoneRead::Local ? QDateTime(date, time, Qt::LocalTime)
                                                : QDateTime(date, time, Qt::UTC).addSecs(-offset);
    // Milliseconds are enough: the instant is written in whole seconds.
    if (!fraction.isEmpty())
        instant = instant.addMSecs(number(QString(fraction + QStringLiteral("00")).first(3)));
    return instant;
}

std::optional<QTime> readTime(const QString &hourText, const QString &minuteText, const QString &secondText,
                              const QString &meridiem)
{
    int hour = number(hourText);
    const int minute = minuteText.isEmpty() ? 0 : number(minuteText);
    const int second = secondText.isEmpty() ? 0 : number(secondText);
    if (!meridiem.isEmpty()) {
        // With am or pm only 1 to 12 is an hour, so "14:07 pm" fails.
        if (hour < 1 || hour > 12)
            return std::nullopt;
        const bool pm = meridiem.compare(QLatin1String("pm"), Qt::CaseInsensitive) == 0;
        // The remainder turns 12 into 0 before the half day is added: 12 am is 0, 12 pm is 12 and
        // 2 pm is 14.
        hour = hour % 12 + (pm ? 12 : 0);
    }
    // Rejects hours past 23 and minutes or seconds past 59, as well as a -1 from number.
    const QTime time(hour, minute, second);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

} // namespace

std::optional<QDateTime> DateDetector::firstDate(const QString &text, const QDateTime &now)
{
    // These two guards keep a match from starting or ending inside a longer run of ASCII letters
    // or digits, so "12024-03-05" holds no ISO date.
    const QString b = QStringLiteral("(?<![0-9A-Za-z])");
    const QString e = QStringLiteral("(?![0-9A-Za-z])");
    const struct
    {
        Shape shape;
        QString pattern;
    } shapes[] = {
        {Shape::IsoDate,
         b + "([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})(?:[T ]([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?" +
             fractionPart + isoZonePart + ")?" + e},
        {Shape::SlashYearFirst, b + "([0-9]{4})/([0-9]{1,2})/([0-9]{1,2})" + timePart + e},
        {Shape::SlashMonthFirst, b + "([0-9]{1,2})/([0-9]{1,2})/([0-9]{4}|[0-9]{2})" + timePart + e},
        {Shape::DotDayFirst, b + "([0-9]{1,2})\\.([0-9]{1,2})\\.([0-9]{4})" + timePart + e},
        {Shape::MonthName,
         "(?i)" + b + monthNames + "\\s+([0-9]{1,2})(?:st|nd|rd|th)?(?:,?\\s+([0-9]{4}))?" + timePart + e},
        {Shape::DayMonthName,
         "(?i)" + b + "([0-9]{1,2})(?:st|nd|rd|th)?\\s+" + monthNames + "(?:,?\\s+([0-9]{4}))?" + timePart +
             e},
        {Shape::Relative, "(?i)" + b + "(today|tomorrow|yesterday|tonight|now)" + timePart + e},
        {Shape::TimeOnly,
         "(?i)" + b + "(?:([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?(?:\\s*(am|pm))?|([0-9]{1,2})\\s*(am|pm))" +
             fractionPart + textZonePart + e},
    };

    // The earliest match in the text wins; at the same place the shape listed first.
    qsizetype bestStart = -1;
    Shape bestShape = Shape::IsoDate;
    QStringList groups;
    // All shapes must be tried, as a later one may match further left: in "14:07 on 2024-03-05"
    // the time starts first, so the result is 14:07 today.
    for (const auto &shape : shapes) {
        TransformRegex regex(shape.pattern);
        qsizetype start = -1;
        QStringList found = regex.firstMatch(text, &start);
        if (!found.isEmpty() && (bestStart < 0 || start < bestStart)) {
            bestStart = start;
            bestShape = shape.shape;
            groups = found;
        }
    }
    if (bestStart < 0)
        return std::nullopt;

    // Every shape ends with the fraction of a second and the zone written after its time.
    const QString fraction = groups[groups.size() - 2];
    const QString zone = groups[groups.size() - 1];
    // "Today" and a missing year go by the local calendar, whatever zone now came in.
    const QDateTime localNow = now.toLocalTime();
    const QDate today = localNow.date();
    QDate date;
    int timeGroup = -1; // first group of the optional time part
    switch (bestShape) {
    case Shape::IsoDate:
        date = QDate(number(groups[1]), number(groups[2]), number(groups[3]));
        // This shape has no am/pm and no bare hour, so its time is read here and not through
        // timeGroup. A date alone leaves timeGroup at -1 and gets noon below.
        if (!groups[4].isEmpty()) {
            const std::optional<QTime> time = readTime(groups[4], groups[5], groups[6], QString());
            if (!time || !date.isValid())
                return std::nullopt;
            return inZone(date, *time, fraction, zone);
        }
        break;
    case Shape::SlashYearFirst:
        date = QDate(number(groups[1]), number(groups[2]), number(groups[3]));
        timeGroup = 4;
        break;
    case Shape::SlashMonthFirst: {
        int year = number(groups[3]);
        // Two digits mean the years 2000 to 2099: "3/5/24" is 5 March 2024.
        if (groups[3].size() == 2)
            year += 2000;
        date = QDate(year, number(groups[1]), number(groups[2]));
        timeGroup = 4;
        break;
    }
    case Shape::DotDayFirst:
        date = QDate(number(groups[3]), number(groups[2]), number(groups[1]));
        timeGroup = 4;
        break;
    case Shape::MonthName:
        date = QDate(groups[3].isEmpty() ? today.year() : number(groups[3]), monthFromName(groups[1]),
                     number(groups[2]));
        timeGroup = 4;
        break;
    case Shape::DayMonthName:
        // Day and month have changed places compared with MonthName, but there are still three
        // date groups, so the time again starts at 4.
        date = QDate(groups[3].isEmpty() ? today.year() : number(groups[3]), monthFromName(groups[2]),
                     number(groups[1]));
        timeGroup = 4;
        break;
    case Shape::Relative: {
        const QString word = groups[1].toLower();
        // Groups 2 and 6 are the hours of the two time forms; both empty means no time was
        // written. Then "now" is the current instant itself, while "now 5 pm" is read as today at
        // 17:00.
        if (word == QLatin1String("now") && groups[2].isEmpty() && groups[6].isEmpty())
            return localNow;
        date = word == QLatin1String("tomorrow") ? today.addDays(1)
            : word == QLatin1String("yesterday") ? today.addDays(-1)
                                                 : today;
        timeGroup = 2;
        // Without a time "tonight" means 21:00; with one, as in "tonight at 8 pm", the written
        // time is used below.
        if (word == QLatin1String("tonight") && groups[2].isEmpty() && groups[6].isEmpty())
            return inZone(date, QTime(21, 0), QString(), zone);
        break;
    }
    case Shape::TimeOnly: {
        // The day is the local one even when a zone follows the time.
        date = today;
        const std::optional<QTime> time = groups[1].isEmpty()
            ? readTime(groups[5], QString(), QString(), groups[6])
            : readTime(groups[1], groups[2], groups[3], groups[4]);
        if (!time)
            return std::nullopt;
        return inZone(date, *time, fraction, zone);
    }
    }
    if (!date.isValid())
        return std::nullopt;
    // A date without a time stands for noon, in local time, since a zone can only be matched
    // together with a time.
    QTime time(12, 0);
    if (timeGroup >= 0 && timeGroup + 5 < groups.size()) {
        std::optional<QTime> read;
        // The colon form is looked at first, then the bare hour four groups further on, for which
        // readTime fills in zero minutes and seconds.
        if (!groups[timeGroup].isEmpty())
            read = readTime(groups[timeGroup], groups[timeGroup + 1], groups[timeGroup + 2],
                            groups[timeGroup + 3]);
        else if (!groups[timeGroup + 4].isEmpty())
            read = readTime(groups[timeGroup + 4], QString(), QString(), groups[timeGroup + 5]);
        else
            read = time;
        if (!read)
            return std::nullopt;
        time = *read;
    }
    return inZone(date, time, fraction, zone);
}
