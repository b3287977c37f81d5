#pragma once

#include <QString>

#include <optional>

// Numbers as rules write them: the one reader that both the checks and the evaluation use, so a value the
// editor accepts is exactly a value that compares.
namespace RuleNumber {

// Spaces and tabs trimmed, then a C-locale decimal (optional sign, "." as the point, optional exponent),
// the whole text and nothing else. No thousands separators, no infinities, no NaN.
std::optional<double> parse(const QString &value);

// minutes × 60 in seconds, with minutes below 1 counted as 1 and the product kept far from overflow.
qint64 delaySeconds(qint64 minutes);

// Text trimmed of spaces and tabs only (not line breaks).
QString trimSpacesAndTabs(const QString &text);

} // namespace RuleNumber
