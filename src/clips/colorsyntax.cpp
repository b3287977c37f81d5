/*
 * Recognises colour notations in text and turns them into QColor values. Judging and converting
 * are separate paths: looksLikeColor relies on ColorSyntax::scan, while colorFromCSS never calls
 * scan and applies looser rules of its own, so a change to one does not carry over to the other.
 * Both paths take their numbers from numbersIn and their digit test from isHexDigit. The
 * converters end in makeColor, which settles opacity and numbers that are not finite.
 */
#include "clips/colorsyntax.h"

#include "model/graphemes.h"

#include <cmath>

namespace {

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

} // namespace

QList<double> numbersIn(const QString &text)
{
    // Working on whole code points lets a digit outside the basic plane be classified as one
    // element instead of two surrogates.
    const QList<uint> cps = text.toUcs4();
    QList<double> out;
    const qsizetype n = cps.size();
    auto isDigit = [&](qsizetype i) {
        return i < n && QChar::category(cps[i]) == QChar::Number_DecimalDigit;
    };
    for (qsizetype i = 0; i < n;) {
        // A minus counts only directly before a digit, whatever stands in front of it: "10-20"
        // gives 10 and -20, while "- 5" gives 5.
        const bool negative = cps[i] == U'-' && isDigit(i + 1);
        const qsizetype start = negative ? i + 1 : i;
        if (!isDigit(start)) {
            ++i;
            continue;
        }
        double value = 0;
        qsizetype j = start;
        for (; isDigit(j); ++j)
            value = value * 10 + QChar::digitValue(cps[j]);
        // The point is taken only with a digit after it, so "7." ends at 7. In "1.5.2" the second
        // point ends the number, which gives 1.5 and then 2.
        if (j + 1 < n && cps[j] == U'.' && isDigit(j + 1)) {
            double scale = 0.1;
            for (++j; isDigit(j); ++j, scale /= 10)
                value += scale * QChar::digitValue(cps[j]);
        }
        out.append(negative ? -value : value);
        // At least one digit was consumed, so i moves forward and the loop ends.
        i = j;
    }
    return out;
}

ColorSyntax ColorSyntax::scan(const QString &text)
{
    ColorSyntax result;
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u'#')) {
        const QString digits = trimmed.mid(1);
        const qsizetype len = digits.size();
        if ((len == 3 || len == 4 || len == 6 || len == 8) &&
            std::all_of(digits.begin(), digits.end(), isHexDigit)) {
            result.form = Form::Hex;
            result.hexDigits = digits;
        }
        // A leading "#" settles the matter: with a wrong digit count or a stray character the form
        // stays None, and the functional forms are not tried.
        return result;
    }
    const QString lower = trimmed.toLower();
    if (!lower.endsWith(u')'))
        return result;
    for (const char *name : {"rgba", "rgb", "hsla", "hsl"}) {
        // The parenthesis is part of the prefix, so "rgb(" cannot match "rgba(1, 2, 3, 0.5)" and
        // the order of the names does not matter.
        const QString prefix = QLatin1String(name) + u'(';
        if (lower.startsWith(prefix)) {
            result.form = Form::Function;
            result.function = QLatin1String(name);
            result.numbers = numbersIn(trimmed);
            return result;
        }
    }
    return result;
}

bool looksLikeColor(const QString &text)
{
    const QString trimmed = text.trimmed();
    // Trimming came first, so only a line feed inside the text refuses it, not one at its end.
    if (trimmed.contains(u'\n') || Graphemes::count(trimmed) > 40)
        return false;
    const ColorSyntax syntax = ColorSyntax::scan(trimmed);
    switch (syntax.form) {
    case ColorSyntax::Form::Hex:
        return true;
    case ColorSyntax::Form::Function:
        // The shape alone is not enough: "rgb(1, 2)" scans as Function but holds two numbers and
        // is refused.
        return syntax.numbers.size() >= 3;
    case ColorSyntax::Form::None:
        break;
    }
    return false;
}

std::optional<RgbComponents> hslToRGB(double hue, double saturation, double lightness)
{
    if (!std::isfinite(hue))
        return std::nullopt;
    // Into [0, 360) first: a remainder that keeps the sign of a negative hue would leave the sectors below.
    double h = std::fmod(hue, 360.0);
    if (h < 0)
        h += 360.0;
    if (h >= 360.0) // a tiny negative remainder rounds up to 360
        h = 0;
    h /= 60.0;
    // Here h counts 60-degree sectors, c is the spread between the strongest and weakest
    // component, and x is the middle one above the weakest. Hue 210, saturation 0.5, lightness
    // 0.4: h = 3.5, c = 0.4, x = 0.2, so g = 0.2 and b = 0.4; m = 0.2 then lifts all three to
    // (0.2, 0.4, 0.6).
    const double c = (1 - std::abs(2 * lightness - 1)) * saturation;
    const double x = c * (1 - std::abs(h - 2 * std::trunc(h / 2) - 1));
    double r = 0, g = 0, b = 0;
    if (h < 1) {
        r = c, g = x;
    } else if (h < 2) {
        r = x, g = c;
    } else if (h < 3) {
        g = c, b = x;
    } else if (h < 4) {
        g = x, b = c;
    } else if (h < 5) {
        r = x, b = c;
    } else {
        r = c, b = x;
    }
    const double m = lightness - c / 2;
    return RgbComponents{r + m, g + m, b + m};
}

namespace {

std::optional<quint64> parseHex(const QString &text)
{
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size())
        return std::nullopt;
    quint64 value = 0;
    for (; i < text.size(); ++i) {
        const QChar c = text[i];
        if (!isHexDigit(c))
            return std::nullopt;
        const char16_t u = c.unicode();
        // Setting bit 0x20 folds upper case onto lower case, so "F" and "f" both give 15. The
        // caller passes at most eight characters, so the value cannot overflow.
        value = value * 16 + quint64(u <= u'9' ? u - u'0' : (u | 0x20) - u'a' + 10);
    }
    // An unsigned number takes a minus sign only in front of zero.
    if (negative && value != 0)
        return std::nullopt;
    return value;
}

QColor makeColor(double r, double g, double b, double alpha)
{
    // QColor::fromRgbF rejects an opacity outside 0 to 1, hence the clamp. One that is not finite
    // counts as opaque, whereas such a colour component makes the whole colour invalid.
    alpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0, 1.0) : 1.0;
    if (!std::isfinite(r) || !std::isfinite(g) || !std::isfinite(b))
        return {};
    return QColor::fromRgbF(float(r), float(g), float(b), float(alpha));
}

} // namespace

std::optional<QColor> colorFromText(const QString &text)
{
    QString hex = text.trimmed();
    if (hex.startsWith(u'#'))
        hex.remove(0, 1);
    // The short forms repeat each digit: "f80" becomes "ff8800", and "f808" becomes "ff880088".
    if (hex.size() == 3 || hex.size() == 4) {
        QString doubled;
        for (const QChar c : hex)
            doubled += QString(2, c);
        hex = doubled;
    }
    if (hex.size() != 6 && hex.size() != 8)
        return std::nullopt;
    const std::optional<quint64> value = parseHex(hex);
    if (!value)
        return std::nullopt;
    const auto byte = [&](int shift) {
        return double((*value >> shift) & 0xff) / 255.0;
    };
    // With eight digits the opacity is the lowest byte, so red starts at bit 24 instead of bit 16.
    if (hex.size() == 8)
        return makeColor(byte(24), byte(16), byte(8), byte(0));
    return makeColor(byte(16), byte(8), byte(0), 1.0);
}

std::optional<QColor> colorFromCSS(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u'#'))
        return colorFromText(trimmed);
    const QString lower = trimmed.toLower();
    const bool rgb = lower.startsWith(QLatin1StringView("rgb"));
    const bool hsl = lower.startsWith(QLatin1StringView("hsl"));
    if (!rgb && !hsl)
        return std::nullopt;
    const QList<double> n = numbersIn(lower);
    if (n.size() < 3)
        return std::nullopt;
    // Numbers after the fourth are ignored.
    const double alpha = n.size() == 3 ? 1.0 : n[3];
    if (rgb) {
        const QColor color = makeColor(n[0] / 255.0, n[1] / 255.0, n[2] / 255.0, alpha);
        // A run of digits too long for a double becomes infinite, makeColor then returns an
        // invalid colour, and the caller gets none.
        return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
    }
    const std::optional<RgbComponents> c = hslToRGB(n[0], n[1] / 100.0, n[2] / 100.0);
    if (!c)
        return std::nullopt;
    const QColor color = makeColor(c->red, c->green, c->blue, alpha);
    return color.isValid() ? std::optional<QColor>(color) : std::nullopt;
}
