#pragma once

#include <QDir>
#include <QStandardPaths>
#include <QString>

// Points this process's home and XDG folders into home, so that a benchmark never reads or writes the user's.
inline void usePrivateHome(const QString &home)
{
    qputenv("HOME", home.toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", QDir(home).filePath(QStringLiteral(".config")).toLocal8Bit());
    qputenv("XDG_DATA_HOME", QDir(home).filePath(QStringLiteral(".local/share")).toLocal8Bit());
    qputenv("XDG_CACHE_HOME", QDir(home).filePath(QStringLiteral(".cache")).toLocal8Bit());
    QStandardPaths::setTestModeEnabled(true);
}
