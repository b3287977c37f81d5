/*
 * Sorts clips into titled sections by date, source app or kind group, or puts them all in one. The
 * shorter buildSections supplies the current moment and the locale's first weekday, then hands
 * over to the longer one, which does the work. Date sections come in fixed bucket order; app and
 * kind sections come in the order in which their first clip occurs. dateSectionTitle uses the same
 * bucket rules for a single date.
 */
#include "library/clipsection.h"

#include "model/clipkind.h"
#include "model/defaultnames.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>

#include <array>

namespace {

QString bucketTitle(int number)
{
    switch (number) {
    case 0:
        return QCoreApplication::translate("ClipSection", "Today");
    case 1:
        return QCoreApplication::translate("ClipSection", "Yesterday");
    case 2:
        return QCoreApplication::translate("ClipSection", "This Week");
    case 3:
        return QCoreApplication::translate("ClipSection", "This Month");
    default:
        return QCoreApplication::translate("ClipSection", "Earlier");
    }
}

// The tests run from narrowest to widest and the first that holds wins, so yesterday stays
// Yesterday even when it belongs to the week before. With an invalid reference the week and month
// tests are skipped.
int bucketNumber(const QDateTime &date, const QDateTime &reference, const QDateTime &now,
                 Qt::DayOfWeek firstDay)
{
    const QDate day = date.toLocalTime().date();
    const QDate today = now.toLocalTime().date();
    if (day == today)
        return 0;
    if (day == today.addDays(-1))
        return 1;
    const QDate refDay = reference.toLocalTime().date();
    if (refDay.isValid()) {
        // Days since the week began; the + 7 keeps the remainder from going negative. For a
        // Wednesday (3) and weeks starting on Sunday (7), (3 - 7 + 7) % 7 = 3 days back.
        const int back = (refDay.dayOfWeek() - int(firstDay) + 7) % 7;
        // There is no upper limit, so a date later than today also lands in This Week.
        if (date >= refDay.addDays(-back).startOfDay())
            return 2;
        if (date >= QDate(refDay.year(), refDay.month(), 1).startOfDay())
            return 3;
    }
    return 4;
}

} // namespace

DateBucket dateSectionTitle(const QDateTime &date, const QDateTime &reference, const QDateTime &now,
                            Qt::DayOfWeek firstDay)
{
    const int n = bucketNumber(date, reference, now, firstDay);
    return {n, bucketTitle(n)};
}

QList<ClipSection> buildSections(const QList<ClipItem> &clips, GroupBy groupBy)
{
    // Only the date buckets need the moment and the week: the local time looks the zone up, on every copy
    // for each list shown.
    if (groupBy != GroupBy::Date)
        return buildSections(clips, groupBy, QDateTime(), Qt::Monday);
    // The moment is taken once, so a list built across midnight is judged against one day.
    return buildSections(clips, groupBy, QDateTime::currentDateTime(), QLocale().firstDayOfWeek());
}

QList<ClipSection> buildSections(const QList<ClipItem> &clips, GroupBy groupBy, const QDateTime &now,
                                 Qt::DayOfWeek firstDay)
{
    QList<ClipSection> sections;
    switch (groupBy) {
    case GroupBy::None:
        sections.append({QStringLiteral("all"), QString(), QString(), clips});
        break;
    case GroupBy::Date: {
        // Five places for the numbers 0 to 4 that bucketNumber returns; a further bucket needs
        // this size and the loop below changed too.
        std::array<QList<ClipItem>, 5> buckets;
        for (const ClipItem &clip : clips)
            buckets[bucketNumber(clip.lastUsedAt, now, now, firstDay)].append(clip);
        for (int n = 0; n < 5; ++n) {
            if (!buckets[n].isEmpty())
                sections.append({QStringLiteral("d%1").arg(n), bucketTitle(n), QString(), buckets[n]});
        }
        break;
    }
    case GroupBy::App: {
        const QString other = QCoreApplication::translate("ClipSection", "Other");
        // Maps each key to its section's position, since appending to sections may move its
        // elements and leave pointers to them dangling.
        QHash<QString, qsizetype> index;
        for (const ClipItem &clip : clips) {
            const QString key = clip.sourceApp.isEmpty() ? other : clip.sourceApp;
            auto it = index.constFind(key);
            if (it == index.constEnd()) {
                // The size is read before the append, so it is the new section's index.
                it = index.insert(key, sections.size());
                sections.append(
                    {QStringLiteral("a") + key, DefaultNames::display(key), clip.sourceBundleID, {}});
            }
            sections[*it].items.append(clip);
        }
        break;
    }
    case GroupBy::Kind: {
        QHash<int, qsizetype> index;
        for (const ClipItem &clip : clips) {
            const ClipGroup group = ClipGroups::ofStoredKind(clip.kindRaw);
            auto it = index.constFind(int(group));
            if (it == index.constEnd()) {
                it = index.insert(int(group), sections.size());
                sections.append(
                    {QStringLiteral("k") + ClipGroups::raw(group), ClipGroups::title(group), QString(), {}});
            }
            sections[*it].items.append(clip);
        }
        break;
    }
    }
    return sections;
}
