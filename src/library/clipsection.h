#pragma once

#include "library/groupby.h"
#include "model/clipitem.h"

#include <QDateTime>
#include <QList>
#include <QString>

// A titled run of clips of an arranged list.
struct ClipSection
{
    // Stable within one arrangement: "all", "d0" … "d4", "a" + app name, "k" + group raw value.
    QString id;
    QString title;
    // The source app's bundle id for an app section, else empty.
    QString bundleID;
    QList<ClipItem> items;
};

struct DateBucket
{
    int number = 4;
    QString title;
};

// The bucket of a date (local time): 0 Today, 1 Yesterday, 2 This Week, 3 This Month, 4 Earlier. Today and
// yesterday are judged against now; the week (starting on firstDay) and the month are those that contain
// the reference moment.
DateBucket dateSectionTitle(const QDateTime &date, const QDateTime &reference, const QDateTime &now,
                            Qt::DayOfWeek firstDay);

// Divides an ordered list into sections; the clips keep their order inside each section. Date sections
// are reckoned against the current moment and the locale's first weekday.
QList<ClipSection> buildSections(const QList<ClipItem> &clips, GroupBy groupBy);
QList<ClipSection> buildSections(const QList<ClipItem> &clips, GroupBy groupBy, const QDateTime &now,
                                 Qt::DayOfWeek firstDay);
