/*
 * Creates folders that only their owner can enter, and picks one for temporary files under the
 * runtime folder. privateTemporaryFolder builds on makePrivateFolder, then checks the result more
 * strictly and returns an empty string on failure.
 */
#include "platform/privatetemp.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

bool makePrivateFolder(const QString &path)
{
    if (path.isEmpty())
        return false;
    const QString clean = QDir::cleanPath(QDir(path).absolutePath());
    struct stat st
    {
    };
    // From the top down, so that each folder is created inside one that exists.
    qsizetype from = 1;
    // For /a/b/c the passes make /a, /a/b and then the whole path, where no further slash is
    // found. EEXIST also covers a plain file, which the final stat rules out.
    while (true) {
        const qsizetype slash = clean.indexOf(QLatin1Char('/'), from);
        const QString prefix = slash < 0 ? clean : clean.left(slash);
        const QByteArray native = QFile::encodeName(prefix);
        if (::mkdir(native.constData(), 0700) != 0 && errno != EEXIST)
            return false;
        if (slash < 0)
            break;
        from = slash + 1;
    }
    return ::stat(QFile::encodeName(clean).constData(), &st) == 0 && S_ISDIR(st.st_mode);
}

QString privateTemporaryFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    const QString folder = base + QStringLiteral("/snipvale");
    if (base.isEmpty() || !makePrivateFolder(folder))
        return QString();
    // Made 0700 above; one left by an older version may be wider.
    ::chmod(QFile::encodeName(folder).constData(), 0700);
    struct stat st
    {
    };
    // lstat looks at the entry itself, so a symbolic link is refused here although stat above
    // would follow it.
    if (::lstat(QFile::encodeName(folder).constData(), &st) != 0 || !S_ISDIR(st.st_mode) ||
        st.st_uid != ::getuid())
        return QString();
    return folder;
}
