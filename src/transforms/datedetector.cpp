#include "transforms/datedetector.h"

#include "transforms/transformregex.h"

#include <QStringList>

namespace {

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

const QString monthNames = QStringLiteral(
    "(january|february|march|april|may|june|july|august|september|sept|october|november|december|"
    "jan|feb|mar|apr|jun|jul|aug|sep|oct|nov|dec)\\.?");

const QString timePart = QStringLiteral(
    "(?:,?\\s+(?:at\\s+)?([0-9]{1,2})(?::([0-9]{2}))(?::([0-9]{2}))?\\s*(am|pm)?"
    "|,?\\s+(?:at\\s+)?([0-9]{1,2})\\s*(am|pm))?");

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

int number(QStringView text)
{
    bool ok = false;
    const int value = text.toInt(&ok);
    return ok ? value : -1;
}

std::optional<QTime> readTime(const QString &hourText, const QString &minuteText, const QString &secondText,
                              const QString &meridiem)
{
    int hour = number(hourText);
    const int minute = minuteText.isEmpty() ? 0 : number(minuteText);
    const int second = secondText.isEmpty() ? 0 : number(secondText);
    if (!meridiem.isEmpty()) {
        if (hour < 1 || hour > 12)
            return std::nullopt;
        const bool pm = meridiem.compare(QLatin1String("pm"), Qt::CaseInsensitive) == 0;
        hour = hour % 12 + (pm ? 12 : 0);
    }
    const QTime time(hour, minute, second);
    if (!time.isValid())
        return std::nullopt;
    return time;
}

} // namespace

std::optional<QDateTime> DateDetector::firstDate(const QString &text, const QDateTime &now)
{
    const QString b = QStringLiteral("(?<![0-9A-Za-z])");
    const QString e = QStringLiteral("(?![0-9A-Za-z])");
    const struct
    {
        Shape shape;
        QString pattern;
    } shapes[] = {
        {Shape::IsoDate,
         b + "([0-9]{4})-([0-9]{1,2})-([0-9]{1,2})(?:[T ]([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?)?" + e},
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
         "(?i)" + b + "(?:([0-9]{1,2}):([0-9]{2})(?::([0-9]{2}))?\\s*(am|pm)?|([0-9]{1,2})\\s*(am|pm))" + e},
    };

    // The earliest match in the text wins; at the same place the shape listed first.
    qsizetype bestStart = -1;
    Shape bestShape = Shape::IsoDate;
    QStringList groups;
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

    const QDateTime localNow = now.toLocalTime();
    const QDate today = localNow.date();
    QDate date;
    int timeGroup = -1; // first group of the optional time part
    switch (bestShape) {
    case Shape::IsoDate:
        date = QDate(number(groups[1]), number(groups[2]), number(groups[3]));
        if (!groups[4].isEmpty()) {
            const std::optional<QTime> time = readTime(groups[4], groups[5], groups[6], QString());
            if (!time || !date.isValid())
                return std::nullopt;
            return QDateTime(date, *time, Qt::LocalTime);
        }
        break;
    case Shape::SlashYearFirst:
        date = QDate(number(groups[1]), number(groups[2]), number(groups[3]));
        timeGroup = 4;
        break;
    case Shape::SlashMonthFirst: {
        int year = number(groups[3]);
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
        date = QDate(groups[3].isEmpty() ? today.year() : number(groups[3]), monthFromName(groups[2]),
                     number(groups[1]));
        timeGroup = 4;
        break;
    case Shape::Relative: {
        const QString word = groups[1].toLower();
        if (word == QLatin1String("now") && groups[2].isEmpty() && groups[6].isEmpty())
            return localNow;
        date = word == QLatin1String("tomorrow") ? today.addDays(1)
            : word == QLatin1String("yesterday") ? today.addDays(-1)
                                                 : today;
        timeGroup = 2;
        if (word == QLatin1String("tonight") && groups[2].isEmpty() && groups[6].isEmpty())
            return QDateTime(date, QTime(21, 0), Qt::LocalTime);
        break;
    }
    case Shape::TimeOnly: {
        date = today;
        const std::optional<QTime> time = groups[1].isEmpty()
            ? readTime(groups[5], QString(), QString(), groups[6])
            : readTime(groups[1], groups[2], groups[3], groups[4]);
        if (!time)
            return std::nullopt;
        return QDateTime(date, *time, Qt::LocalTime);
    }
    }
    if (!date.isValid())
        return std::nullopt;
    QTime time(12, 0);
    if (timeGroup >= 0 && timeGroup + 5 < groups.size()) {
        std::optional<QTime> read;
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
    return QDateTime(date, time, Qt::LocalTime);
}
