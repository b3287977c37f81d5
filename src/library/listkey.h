#pragma once

#include <QByteArrayView>
#include <QUuid>

#include <compare>
#include <optional>

// Where a clip stands in every list: most recently used first, then by id, then by row, all descending,
// exactly as the store orders them. The id is kept as its 128 bits, which order like the stored upper-case
// text; a row whose stored id is not in that form has no key (the lists then fall back to the store).
struct ListKey
{
    qint64 lastUsedAt = 0;
    quint64 idHigh = 0;
    quint64 idLow = 0;
    qint64 row = 0;

    // The key of a row from its stored id text (UTF-8); nothing when the text is not the standard form.
    static std::optional<ListKey> make(qint64 lastUsedAt, QByteArrayView idText, qint64 row)
    {
        if (idText.size() != 36)
            return std::nullopt;
        quint64 parts[2] = {0, 0};
        int digits = 0;
        for (qsizetype i = 0; i < 36; ++i) {
            const char c = idText[i];
            if (i == 8 || i == 13 || i == 18 || i == 23) {
                if (c != '-')
                    return std::nullopt;
                continue;
            }
            int v;
            if (c >= '0' && c <= '9')
                v = c - '0';
            else if (c >= 'A' && c <= 'F')
                v = c - 'A' + 10;
            else
                return std::nullopt;
            quint64 &part = parts[digits / 16];
            part = (part << 4) | quint64(v);
            ++digits;
        }
        return ListKey{lastUsedAt, parts[0], parts[1], row};
    }

    // The key of a row whose id is known as a value.
    static ListKey of(qint64 lastUsedAt, const QUuid &id, qint64 row)
    {
        quint64 low = 0;
        for (int i = 0; i < 8; ++i)
            low = (low << 8) | id.data4[i];
        return ListKey{lastUsedAt, (quint64(id.data1) << 32) | (quint64(id.data2) << 16) | id.data3, low,
                       row};
    }

    QUuid id() const
    {
        return QUuid(uint(idHigh >> 32), ushort(idHigh >> 16), ushort(idHigh), uchar(idLow >> 56),
                     uchar(idLow >> 48), uchar(idLow >> 40), uchar(idLow >> 32), uchar(idLow >> 24),
                     uchar(idLow >> 16), uchar(idLow >> 8), uchar(idLow));
    }

    // Ascending by these fields; the lists run in descending order.
    friend auto operator<=>(const ListKey &, const ListKey &) = default;
};

// a is shown before b.
inline bool listedBefore(const ListKey &a, const ListKey &b)
{
    return a > b;
}
