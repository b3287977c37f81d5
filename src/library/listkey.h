#pragma once

#include <QByteArrayView>
#include <QUuid>

#include <array>
#include <compare>
#include <optional>

// Where a clip stands in every list: most recently used first, then by id, then by row, all descending,
// exactly as the store orders them. The id is kept as its 128 bits, which order like the stored upper-case
// text; a row whose stored id is not in that form has no key (the lists then fall back to the store).
struct ListKey
{
private:
    // The value of each upper-case hexadecimal digit; 0x80 for every other byte.
    static constexpr auto kHexValue = [] {
        std::array<unsigned char, 256> table{};
        for (auto &value : table)
            value = 0x80;
        for (int c = '0'; c <= '9'; ++c)
            table[c] = static_cast<unsigned char>(c - '0');
        for (int c = 'A'; c <= 'F'; ++c)
            table[c] = static_cast<unsigned char>(c - 'A' + 10);
        return table;
    }();

public:
    qint64 lastUsedAt = 0;
    quint64 idHigh = 0;
    quint64 idLow = 0;
    qint64 row = 0;

    // The key of a row from its stored id text (UTF-8); nothing when the text is not the standard form.
    // Read without a branch on each digit: a search makes one key per hit, by the ten thousand.
    static std::optional<ListKey> make(qint64 lastUsedAt, QByteArrayView idText, qint64 row)
    {
        if (idText.size() != 36 || idText[8] != '-' || idText[13] != '-' || idText[18] != '-' ||
            idText[23] != '-')
            return std::nullopt;
        quint64 parts[2] = {0, 0};
        unsigned char bad = 0;
        int digits = 0;
        for (qsizetype i = 0; i < 36; ++i) {
            if (i == 8 || i == 13 || i == 18 || i == 23)
                continue;
            const unsigned char v = kHexValue[static_cast<unsigned char>(idText[i])];
            bad |= v;
            quint64 &part = parts[digits >> 4];
            part = (part << 4) | (v & 0x0F);
            ++digits;
        }
        if (bad & 0x80)
            return std::nullopt;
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
