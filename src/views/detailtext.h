#pragma once

#include <QDateTime>
#include <QString>

// How the detail view words a clip's facts.
namespace DetailText {

// The locale's abbreviated date with its short time ("Jun 1, 2026, 12:00 PM" in American English), in the
// interface's locale and the local time zone.
QString dateTime(const QDateTime &when);
// A byte count in decimal units as a file size is shown: "532 bytes", "12 kB", "1.2 MB", "2.35 GB".
QString fileSize(qint64 bytes);

} // namespace DetailText
