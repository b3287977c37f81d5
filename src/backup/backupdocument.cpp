#include "backup/backupdocument.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

struct BackupDocument::File
{
    QString path;
    ~File() { QFile::remove(path); }
};

BackupDocument BackupDocument::adopt(const QString &path)
{
    BackupDocument doc;
    doc.m_file = std::make_shared<File>();
    doc.m_file->path = path;
    return doc;
}

QString BackupDocument::path() const
{
    return m_file ? m_file->path : QString();
}

qint64 BackupDocument::size() const
{
    return m_file ? QFileInfo(m_file->path).size() : 0;
}

bool BackupDocument::saveTo(const QString &path, QString *error) const
{
    auto fail = [&](const QString &message) {
        if (error)
            *error = message;
        return false;
    };
    QFile source(this->path());
    if (!source.open(QIODevice::ReadOnly))
        return fail(source.errorString());
    // The backup holds every clip, sensitive ones included, so only its owner may read it: the mode is set
    // on the still empty temporary file, before the first byte goes in, and the rename keeps it.
    QSaveFile target(path);
    target.setDirectWriteFallback(false);
    if (!target.open(QIODevice::WriteOnly))
        return fail(target.errorString());
    if (!target.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner))
        return fail(target.errorString());
    QByteArray chunk;
    while (!source.atEnd()) {
        chunk = source.read(1 << 20);
        if (chunk.isEmpty() && source.error() != QFileDevice::NoError)
            return fail(source.errorString());
        if (target.write(chunk) != chunk.size())
            return fail(target.errorString());
    }
    if (!target.commit())
        return fail(target.errorString());
    return true;
}
