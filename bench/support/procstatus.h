#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// A figure of /proc/<pid>/status in KiB ("VmRSS:", "VmHWM:"); the calling process when pid is 0. -1 when
// it can't be read.
inline qint64 procStatusKiB(const char *field, qint64 pid = 0)
{
    QFile status(pid ? QStringLiteral("/proc/%1/status").arg(pid) : QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field))
            return line.mid(qstrlen(field)).trimmed().split(' ').first().toLongLong();
    }
    return -1;
}
