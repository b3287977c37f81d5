#pragma once

#include <QString>

// Texts of any length are shown cut to a limit of user-perceived characters, so that a view never lays out
// megabytes. A text of at most limit UTF-8 bytes is always shown whole (and costs no character count); a
// longer one is cut only when it also holds more than limit characters, and then ends in "…".
namespace DisplayText {

qsizetype utf8Length(const QString &text);
QString limited(const QString &text, qsizetype limit);

} // namespace DisplayText
