/*
 * Asks Qt for the host name on every call and caches nothing.
 */
#include "clips/devicename.h"

#include <QSysInfo>

QString localDeviceName()
{
    const QString host = QSysInfo::machineHostName();
    return host.isEmpty() ? QStringLiteral("Mac") : host;
}
