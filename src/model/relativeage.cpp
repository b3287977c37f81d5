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
        return QCoreApplication::translate("RelativeAge", "%1 s ago").arg(s);
    if (s < 3600)
        return QCoreApplication::translate("RelativeAge", "%1 min ago").arg(s / 60);
    if (s < 86400)
        return QCoreApplication::translate("RelativeAge", "%1 h ago").arg(s / 3600);
    return QCoreApplication::translate("RelativeAge", "%1 d ago").arg(s / 86400);
}
