#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <optional>

class Defaults;

// The user's size limits for what the capture keeps, read afresh on every call.
namespace CaptureLimits {

inline const QString kMaxFileMBKey = QStringLiteral("maxFileMB");
inline const QString kMaxImageMBKey = QStringLiteral("maxImageMB");
constexpr qint64 kDefaultFileMB = 100;
constexpr qint64 kDefaultImageMB = 25;
constexpr qint64 kNoImageLimit = (qint64(1) << 60) - 1;
// A folder walk that reaches this many entries counts as too large without adding up the rest.
constexpr int kMaxFolderEntries = 20'000;

// None: no file limit (a setting below 1 MB).
std::optional<qint64> maxFileBytes(const Defaults *defaults);
qint64 maxImageBytes(const Defaults *defaults);
// Sizes of regular files, and of the regular files a folder walk finds (hidden ones skipped). Links are
// not followed, and devices, pipes and sockets count as nothing, so the walk never blocks on one.
// Touches only the file system: meant for a worker thread.
bool filesExceedSizeLimit(const QList<QUrl> &urls, qint64 limit);
// "No limit", "100 MB", "2 GB".
QString sizeLimitLabel(qint64 megabytes);

} // namespace CaptureLimits
