#include "model/hybridclock.h"

#include <QRegularExpression>

#include <algorithm>

QString HybridClock::Stamp::text() const
{
    return QStringLiteral("%1-%2")
        .arg(quint64(wall), 16, 16, QLatin1Char('0'))
        .arg(uint(counter), 4, 16, QLatin1Char('0'));
}

std::optional<HybridClock::Stamp> HybridClock::Stamp::parse(const QString &text)
{
    static const QRegularExpression form(QStringLiteral("^([0-9a-f]{16})-([0-9a-f]{4})$"));
    const QRegularExpressionMatch match = form.match(text);
    if (!match.hasMatch())
        return std::nullopt;
    bool ok = false;
    const quint64 wall = match.captured(1).toULongLong(&ok, 16);
    // A wall time past the signed range is no time a device could have had.
    if (!ok || wall > quint64(std::numeric_limits<qint64>::max()))
        return std::nullopt;
    return Stamp{qint64(wall), match.captured(2).toInt(nullptr, 16)};
}

HybridClock::Stamp HybridClock::next(qint64 wallMs)
{
    if (wallMs > m_last.wall) {
        m_last = {wallMs, 0};
    } else if (m_last.counter < kMaxCounter) {
        ++m_last.counter;
    } else {
        // The counter is spent within one millisecond: the stamp moves on by a millisecond of its own.
        m_last = {m_last.wall + 1, 0};
    }
    return m_last;
}

void HybridClock::observe(const Stamp &stamp)
{
    m_last = std::max(m_last, stamp);
}
