/*
 * Builds the key a client is recognised by and cleans the text a client declares about itself
 * before it is stored or shown.
 */
#include "mcp/mcpclientinfo.h"

#include <QChar>
#include <QList>

QString MCPClientInfo::allowKey() const
{
    if (identity.isEmpty())
        return name;
    // Name "Foo" with identity "/usr/bin/foo" gives "Foo [/usr/bin/foo]", so the same name from
    // another executable is a different key.
    return name + QStringLiteral(" [") + identity + QLatin1Char(']');
}

QString MCPClientInfo::sanitizedText(const QString &text, int maxScalars)
{
    QList<char32_t> kept;
    for (const char32_t scalar : text.toUcs4()) {
        switch (QChar::category(scalar)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph:
            continue;
        default:
            break;
        }
        // A lone surrogate cannot be shown and would only hide what follows it.
        if (QChar::isSurrogate(scalar))
            continue;
        kept.append(scalar);
        // The cut comes before the trimming, so leading blanks use up the limit: with 3, "  ab"
        // keeps "  a" and returns "a".
        if (maxScalars > 0 && kept.size() == maxScalars)
            break;
    }
    const auto isBlank = [](char32_t c) {
        return c == U'\t' || QChar::category(c) == QChar::Separator_Space;
    };
    qsizetype begin = 0;
    qsizetype end = kept.size();
    while (begin < end && isBlank(kept.at(begin)))
        ++begin;
    while (end > begin && isBlank(kept.at(end - 1)))
        --end;
    return QString::fromUcs4(kept.constData() + begin, end - begin);
}
