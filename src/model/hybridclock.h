#pragma once

#include <QString>

#include <compare>
#include <optional>

// The stamps of the changes a device writes to the sync folder: a hybrid logical clock. A stamp is the wall
// time in milliseconds and a counter; a device's next stamp is after its own last one and after every stamp
// it has seen from its peers, so that a device whose clock runs ahead stops winning every change as soon as
// the others have seen one of its stamps. Plain value; the owner keeps the last stamp across runs.
class HybridClock
{
public:
    struct Stamp
    {
        qint64 wall = 0;
        int counter = 0;

        // "<wall>-<counter>": 16 and 4 lower-case hex digits, so that stamps compare as text too.
        QString text() const;
        // Exactly that form; anything else is no stamp.
        static std::optional<Stamp> parse(const QString &text);

        auto operator<=>(const Stamp &) const = default;
        bool operator==(const Stamp &) const = default;
    };

    static constexpr int kMaxCounter = 0xffff;

    HybridClock() = default;
    explicit HybridClock(Stamp last)
        : m_last(last)
    { }

    // The stamp of a change made now, at wall time wallMs (milliseconds since 1970).
    Stamp next(qint64 wallMs);
    // A stamp read from a peer: every later stamp of this device comes after it.
    void observe(const Stamp &stamp);
    Stamp last() const { return m_last; }

private:
    Stamp m_last;
};
