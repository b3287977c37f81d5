#include "model/relativeage.h"

#include <QCoreApplication>

#include <cmath>
#include <limits>

QString relativeAge(double seconds)
{
    qint64 s = 0;
    if (std::isnan(seconds) || seconds < 0)
        s = 0;
    else if (seconds >= double(std::numeric_limits<qint64>::max()))
        s = std::numeric_limits<qint64>::max();
    else
        s = qint64(seconds); // truncates toward zero
    if (s < 60)
        return QCoreApplication::translate("RelativeAge", "%Ln s ago", nullptr, int(s));
    // Each count is worked out before its translate() call: lupdate hangs on a division or a template call
    // among translate()'s arguments.
    if (s < 3600) {
        const int minutes = int(s / 60);
        return QCoreApplication::translate("RelativeAge", "%Ln min ago", nullptr, minutes);
    }
    if (s < 86400) {
        const int hours = int(s / 3600);
        return QCoreApplication::translate("RelativeAge", "%Ln h ago", nullptr, hours);
    }
    // A plural form takes an int: an age beyond that means nothing anyway, so it stops at the largest.
    const int days = int(std::min<qint64>(s / 86400, std::numeric_limits<int>::max()));
    return QCoreApplication::translate("RelativeAge", "%Ln d ago", nullptr, days);
}
