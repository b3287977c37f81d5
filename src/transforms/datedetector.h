#pragma once

#include <QDateTime>
#include <QString>

#include <optional>

// Finds the first date written in everyday form in a text ("2024-03-05 14:07", "March 5, 2024",
// "5 Mar 2024 3pm", "03/05/2024", "05.03.2024", "tomorrow at 9:30", "14:07") and resolves it in the local
// time zone against now: a missing year is the current one, a missing date today, a missing time noon.
class DateDetector
{
public:
    static std::optional<QDateTime> firstDate(const QString &text, const QDateTime &now);
};
