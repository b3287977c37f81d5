#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// Finds the first date written in everyday form in a text ("2024-03-05 14:07", "March 5, 2024",
// "5 Mar 2024 3pm", "03/05/2024", "05.03.2024", "tomorrow at 9:30", "14:07") and resolves it against now:
// a missing year is the current one, a missing date today, a missing time noon. A time is read in the zone
// written after it ("…T14:07:09.123Z", "14:07 +0530", "3pm GMT", "09:00 UTC-3"), else in the local zone.
class DateDetector
{
public:
    static std::optional<QDateTime> firstDate(const QString &text, const QDateTime &now);
};
