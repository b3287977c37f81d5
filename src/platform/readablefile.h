#pragma once

#include <QByteArray>
#include <QString>

// Writes, atomically, a file that the desktop's other programs read (a menu entry, an autostart entry, an
// icon): readable by everyone and writable by its owner alone (0644), whatever the umask, and also when it
// replaces a file that was open to more. The folder must exist. False with the reason when it could not be
// written; the file that was there is then left as it was.
bool writeReadableFile(const QString &path, const QByteArray &content, QString *error = nullptr);
