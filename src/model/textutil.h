#pragma once

#include <QString>

// Small text rules that titles, search and the index share.
namespace TextUtil {

// Spaces and tabs off both ends; line breaks stay.
QString trimSpacesAndTabs(const QString &text);
// The last component of a path; a trailing slash is ignored, and a piece without a slash is its own name.
QString lastPathComponent(const QString &path);
// A measure such as a pixel size, in the digits of the chosen language and without group separators
// ("1920", "١٩٢٠"): a grouped "1,920 × 1,080" reads like two lists.
QString plainDigits(qint64 number);

} // namespace TextUtil
