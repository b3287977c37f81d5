#pragma once

#include <QByteArray>
#include <QString>

// Extended attributes of files. Names are given as the other system writes them
// ("com.apple.metadata:…"); the backend decides where such a name lives on this system.
class FileAttributes
{
public:
    virtual ~FileAttributes() = default;

    // True when the file at path (symbolic links followed) carries the attribute; its value is not read.
    // A missing file or an unreadable attribute list answers false.
    virtual bool hasAttribute(const QString &path, const QByteArray &name) const = 0;

    static const FileAttributes *system();
};
