/*
 * Turns a pasted device id into its dashed form, or nothing, by dropping separators, checking the
 * length and then recomputing the check characters.
 */
#include "platform/syncthing.h"

namespace {

constexpr QLatin1StringView kAlphabet{"ABCDEFGHIJKLMNOPQRSTUVWXYZ234567"};

// The Luhn mod 32 check character Syncthing appends to each 13-character quarter of an id.
QChar checkCharacter(QStringView quarter)
{
    const int n = int(kAlphabet.size());
    int factor = 1;
    int sum = 0;
    for (QChar c : quarter) {
        int addend = factor * int(kAlphabet.indexOf(c));
        factor = factor == 2 ? 1 : 2;
        // Adds the two base-32 digits of the product: 2 * 31 = 62 counts as 1 + 30 = 31.
        addend = addend / n + addend % n;
        sum += addend;
    }
    // The outer remainder yields 0 rather than 32 when the sum is a multiple of 32.
    return kAlphabet.at((n - sum % n) % n);
}

} // namespace

std::optional<QString> Syncthing::normalizedDeviceId(const QString &text)
{
    QString plain;
    plain.reserve(56);
    for (QChar c : text) {
        if (c == u'-' || c.isSpace())
            continue;
        c = c.toUpper();
        if (!kAlphabet.contains(c))
            return std::nullopt;
        plain.append(c);
    }
    if (plain.size() != 56)
        return std::nullopt;
    // The length test above keeps at(13) inside each block of 14.
    for (int quarter = 0; quarter < 4; ++quarter) {
        const QStringView part = QStringView(plain).mid(quarter * 14, 14);
        if (checkCharacter(part.left(13)) != part.at(13))
            return std::nullopt;
    }
    QStringList groups;
    for (int i = 0; i < 56; i += 7)
        groups.append(plain.mid(i, 7));
    return groups.join(u'-');
}
