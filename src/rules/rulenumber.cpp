#include "rules/rulenumber.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace RuleNumber {

QString trimSpacesAndTabs(const QString &text)
{
    qsizetype start = 0;
    qsizetype end = text.size();
    auto blank = [](QChar c) {
        return c == QLatin1Char('\t') || c.category() == QChar::Separator_Space;
    };
    while (start < end && blank(text.at(start)))
        ++start;
    while (end > start && blank(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

std::optional<double> parse(const QString &value)
{
    const QString trimmed = trimSpacesAndTabs(value);
    if (trimmed.isEmpty() || trimmed.size() > 400)
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(trimmed.size());
    for (QChar c : trimmed) {
        if (c.unicode() > 0x7f)
            return std::nullopt;
        bytes.append(char(c.unicode()));
    }
    const char *begin = bytes.constData();
    const char *end = begin + bytes.size();
    bool negative = false;
    if (*begin == '+' || *begin == '-') {
        negative = *begin == '-';
        ++begin;
    }
    // Only digits or a point may start the number itself: no second sign, no "inf", no "nan".
    if (begin == end || !(std::isdigit(static_cast<unsigned char>(*begin)) || *begin == '.'))
        return std::nullopt;
    double result = 0;
    const auto [ptr, ec] = std::from_chars(begin, end, result, std::chars_format::general);
    if (ptr != end)
        return std::nullopt;
    if (ec == std::errc::result_out_of_range) {
        // Out of range still reads as a number in the C library: its magnitude is huge or tiny.
        return std::nullopt;
    }
    if (ec != std::errc() || !std::isfinite(result))
        return std::nullopt;
    return negative ? -result : result;
}

qint64 delaySeconds(qint64 minutes)
{
    // Ten thousand years is beyond any useful delay and still far below the range of seconds.
    constexpr qint64 maxMinutes = qint64(10'000) * 366 * 24 * 60;
    const qint64 clamped = std::clamp<qint64>(minutes, 1, maxMinutes);
    return clamped * 60;
}

} // namespace RuleNumber
