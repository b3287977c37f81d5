#include "views/displaytext.h"

#include "model/graphemes.h"

namespace DisplayText {

qsizetype utf8Length(const QString &text)
{
    qsizetype bytes = 0;
    for (const QChar ch : text) {
        const char16_t unit = ch.unicode();
        // A surrogate pair is four bytes, two for each half.
        bytes += unit < 0x80 ? 1 : unit < 0x800 ? 2 : ch.isSurrogate() ? 2 : 3;
    }
    return bytes;
}

QString limited(const QString &text, qsizetype limit)
{
    // UTF-8 never takes fewer bytes than UTF-16 units.
    if (text.size() <= limit / 3 || utf8Length(text) <= limit)
        return text;
    const QString head = Graphemes::prefix(text, limit);
    if (head.size() == text.size())
        return text;
    return head + QChar(0x2026);
}

} // namespace DisplayText
