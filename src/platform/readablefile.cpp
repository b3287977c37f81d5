#include "platform/readablefile.h"

#include <QSaveFile>

bool writeReadableFile(const QString &path, const QByteArray &content, QString *error)
{
    QSaveFile file(path);
    // Only a rename puts the file in place: written in place, a failure would leave half an entry.
    file.setDirectWriteFallback(false);
    // Set on the still empty temporary file, so the file is never wider than this, not even for a moment.
    const bool written = file.open(QIODevice::WriteOnly) &&
        file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup |
                            QFileDevice::ReadOther) &&
        file.write(content) == content.size() && file.commit();
    if (!written && error)
        *error = file.errorString();
    return written;
}
