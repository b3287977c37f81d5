#include "clips/colorsyntax.h"

#include "model/graphemes.h"

namespace {

bool isHexDigit(QChar c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Every "-?digits(.digits)?" in text; digits of every script count, by their numeric value.
QList<double> numbersIn(const QString &text)
{
    const QList<uint> cps = text.toUcs4();
    QList<double> out;
    const qsizetype n = cps.size();
    auto isDigit = [&](qsizetype i) {
        return i < n && QChar::category(cps[i]) == QChar::Number_DecimalDigit;
    };
    for (qsizetype i = 0; i < n;) {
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
        if (j + 1 < n && cps[j] == U'.' && isDigit(j + 1)) {
            double scale = 0.1;
            for (++j; isDigit(j); ++j, scale /= 10)
                value += scale * QChar::digitValue(cps[j]);
        }
        out.append(negative ? -value : value);
        i = j;
    }
    return out;
}

} // namespace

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
        return result;
    }
    const QString lower = trimmed.toLower();
    if (!lower.endsWith(u')'))
        return result;
    for (const char *name : {"rgba", "rgb", "hsla", "hsl"}) {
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
    if (trimmed.contains(u'\n') || Graphemes::count(trimmed) > 40)
        return false;
    const ColorSyntax syntax = ColorSyntax::scan(trimmed);
    switch (syntax.form) {
    case ColorSyntax::Form::Hex:
        return true;
    case ColorSyntax::Form::Function:
        return syntax.numbers.size() >= 3;
    case ColorSyntax::Form::None:
        break;
    }
    return false;
}
