#pragma once

#include <QString>

#include <memory>

// A finished export, waiting for the place the user picks: a private file (0600) that lives as long as the
// last copy of the document, so that even a large history never has to sit in memory.
class BackupDocument
{
public:
    BackupDocument() = default;
    // Takes over the file at path; it is removed when the last copy goes away.
    static BackupDocument adopt(const QString &path);

    bool isEmpty() const { return !m_file; }
    QString path() const;
    qint64 size() const;

    // Copies the backup to path as a regular file readable by its owner only. The new file replaces what
    // is there only once it is complete; on failure nothing at path changes.
    bool saveTo(const QString &path, QString *error) const;

private:
    struct File;
    std::shared_ptr<File> m_file;
};
