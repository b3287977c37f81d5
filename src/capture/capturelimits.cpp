/*
 * Turns the size settings, kept in megabytes, into byte limits, and measures files and folders
 * against such a limit. Null defaults give the built-in sizes. The measuring stops as soon as the
 * answer is known, so a huge folder is not walked to its end.
 */
#include "capture/capturelimits.h"

#include "model/defaults.h"

#include <QCoreApplication>
#include <QDirIterator>
#include <QFileInfo>

namespace CaptureLimits {

std::optional<qint64> maxFileBytes(const Defaults *defaults)
{
    const qint64 mb = defaults ? defaults->integer(kMaxFileMBKey, kDefaultFileMB) : kDefaultFileMB;
    if (mb < 1)
        return std::nullopt;
    // Compared in megabytes before multiplying, so the product cannot overflow. The largest value
    // let through is 2^40 - 1, which stays below 2^60 bytes.
    if (mb > kNoImageLimit / (1024 * 1024))
        return kNoImageLimit;
    return mb * 1024 * 1024;
}

qint64 maxImageBytes(const Defaults *defaults)
{
    const qint64 mb = defaults ? defaults->integer(kMaxImageMBKey, kDefaultImageMB) : kDefaultImageMB;
    // No limit is a very large number here and not an empty optional, so a caller can compare
    // sizes without a special case.
    if (mb < 1 || mb > kNoImageLimit / (1024 * 1024))
        return kNoImageLimit;
    return mb * 1024 * 1024;
}

bool filesExceedSizeLimit(const QList<QUrl> &urls, qint64 limit)
{
    qint64 total = 0;
    // One total runs across all the URLs. A total equal to the limit still passes; one byte more
    // exceeds it.
    auto add = [&](const QFileInfo &info) {
        if (info.isFile() && !info.isSymLink())
            total += qMax<qint64>(0, info.size());
        return total > limit;
    };
    for (const QUrl &url : urls) {
        const QFileInfo info(url.toLocalFile());
        if (info.isSymLink())
            continue;
        if (info.isDir()) {
            QDirIterator walk(info.filePath(),
                              QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks,
                              QDirIterator::Subdirectories);
            int entries = 0;
            while (walk.hasNext()) {
                walk.next();
                // Subfolders count as entries too, and the count starts afresh for each folder in
                // the list. The 20,001st entry ends the walk.
                if (++entries > kMaxFolderEntries)
                    return true;
                if (add(walk.fileInfo()))
                    return true;
            }
        } else if (add(info)) {
            return true;
        }
    }
    return false;
}

QString sizeLimitLabel(qint64 megabytes)
{
    if (megabytes == 0)
        return QCoreApplication::translate("CaptureLimits", "No limit");
    if (megabytes < 1024)
        return QCoreApplication::translate("CaptureLimits", "%L1 MB").arg(megabytes);
    return QCoreApplication::translate("CaptureLimits", "%L1 GB").arg(megabytes / 1024);
}

} // namespace CaptureLimits
