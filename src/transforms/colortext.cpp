#include "transforms/colortext.h"

#include "transforms/textoperations.h"
#include "transforms/transformregex.h"
#include "transforms/unicodetext.h"

#include <QStringList>

namespace ColorText {

namespace {

// An unsigned 32-bit reading in base 16: an optional "+", or a "-" only before a zero value.
std::optional<quint32> readUnsignedHex(QStringView text)
{
    bool negative = false;
    if (!text.isEmpty() && (text[0] == u'+' || text[0] == u'-')) {
        negative = text[0] == u'-';
        text = text.sliced(1);
    }
    if (text.isEmpty())
        return std::nullopt;
    quint64 value = 0;
    for (QChar c : text) {
        const int digit = TextOperations::hexDigitValue(c);
        if (digit < 0)
            return std::nullopt;
        value = value * 16 + quint64(digit);
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    if (negative && value != 0)
        return std::nullopt;
    return quint32(value);
}

} // namespace

std::optional<std::array<int, 3>> parseHex(const QString &text)
{
    QStringView body = UnicodeText::trimmed(text);
    if (body.startsWith(u'#'))
        body = body.sliced(1);
    // Only three or six ASCII digits (a sign among them) can read as a colour, so a longer text fails at once
    // instead of being walked.
    if (body.size() > 12)
        return std::nullopt;
    // Lengths are user-perceived characters: a digit with a combining mark is one character, and no digit.
    QList<QStringView> characters;
    UnicodeText::forEachGrapheme(body, [&](qsizetype start, qsizetype length) {
        if (characters.size() <= 6)
            characters.append(body.sliced(start, length));
    });
    QString digits;
    if (characters.size() == 3) {
        for (QStringView character : characters) {
            digits += character;
            digits += character;
        }
    } else if (characters.size() == 6) {
        digits = body.toString();
    } else {
        return std::nullopt;
    }
    const std::optional<quint32> value = readUnsignedHex(digits);
    if (!value)
        return std::nullopt;
    return std::array<int, 3>{int((*value >> 16) & 0xFF), int((*value >> 8) & 0xFF), int(*value & 0xFF)};
}

std::optional<std::array<int, 3>> parseRgb(const QString &text)
{
    TransformRegex numberPattern(QStringLiteral("\\d+"));
    std::array<int, 3> rgb{};
    int found = 0;
    numberPattern.forEachMatch(text, [&](qsizetype start, qsizetype end) {
        if (found == 3)
            return;
        // Digits of other scripts match "\d" but are no decimal number here; nor is a value past 64 bits.
        bool ok = false;
        const qint64 value = QStringView(text).sliced(start, end - start).toLongLong(&ok);
        bool ascii = true;
        for (qsizetype i = start; i < end; ++i)
            ascii = ascii && text[i] >= u'0' && text[i] <= u'9';
        if (ok && ascii)
            rgb[found++] = int(qMin<qint64>(value, 255));
    });
    if (found < 3)
        return std::nullopt;
    return rgb;
}

QString toRgbFunction(const std::array<int, 3> &rgb)
{
    return QStringLiteral("rgb(%1, %2, %3)").arg(rgb[0]).arg(rgb[1]).arg(rgb[2]);
}

QString toHex(const std::array<int, 3> &rgb)
{
    return QStringLiteral("#%1%2%3")
        .arg(rgb[0], 2, 16, QLatin1Char('0'))
        .arg(rgb[1], 2, 16, QLatin1Char('0'))
        .arg(rgb[2], 2, 16, QLatin1Char('0'))
        .toUpper();
}

} // namespace ColorText
