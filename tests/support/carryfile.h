#pragma once

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QTest>

// What a file-synchronising engine does between two computers' folders: copies a file, or the first bytes
// of it as a transfer that is still under way leaves it.
inline void carryFile(const QString &from, const QString &to, const QString &path, qsizetype bytes = -1)
{
    QFile source(from + QLatin1Char('/') + path);
    QVERIFY2(source.open(QIODevice::ReadOnly), qPrintable(path));
    QByteArray data = source.readAll();
    if (bytes >= 0)
        data.truncate(bytes);
    QDir().mkpath(QFileInfo(to + QLatin1Char('/') + path).absolutePath());
    QFile target(to + QLatin1Char('/') + path);
    QVERIFY(target.open(QIODevice::WriteOnly | QIODevice::Truncate));
    target.write(data);
}
