#pragma once

#include <QSet>
#include <QString>

// The 28 lower-case query-item names that count as tracking (besides the "utm_", "pk_" and "mtm_" families).
const QSet<QString> &trackingParameters();
bool isTrackingParameter(const QString &name);

// One URL without its tracking query items. When nothing is removed, or the text has no query, the result is
// the input exactly, so callers can compare the two to see whether the address changed. Never fails.
QString stripTracking(const QString &url);
