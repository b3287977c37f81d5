#pragma once

#include <QString>

// Small text rules that titles, search and the index share.
namespace TextUtil {

// Spaces and tabs off both ends; line breaks stay.
QString trimSpacesAndTabs(const QString &text);
// The last component of a path; a trailing slash is ignored, and a piece without a slash is its own name.
QString lastPathComponent(const QString &path);

} // namespace TextUtil
