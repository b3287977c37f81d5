#include "model/graphemes.h"

#include <QTextBoundaryFinder>

bool Graphemes::isSimple(const QString &text)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(text.utf16());
    const char16_t *end = p + text.size();
    for (; p < end; ++p) {
        // Below U+0300 nothing combines with its neighbour; CR LF is the one pair that forms a cluster.
        if (*p >= 0x300 || (*p == u'\r' && p + 1 < end && p[1] == u'\n'))
            return false;
    }
    return true;
}

qsizetype Graphemes::count(const QString &text)
{
    if (isSimple(text))
        return text.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype n = 0;
    while (finder.toNextBoundary() > 0)
        ++n;
    return n;
}

QString Graphemes::prefix(const QString &text, qsizetype n)
{
    if (n <= 0)
        return QString();
    if (text.size() <= n)
        return text; // never more characters than UTF-16 units
    if (isSimple(text.first(std::min(text.size(), n + 1))))
        return text.first(n);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype seen = 0;
    qsizetype pos = 0;
    while (seen < n) {
        const qsizetype next = finder.toNextBoundary();
        if (next < 0)
            return text;
        pos = next;
        ++seen;
    }
    return text.first(pos);
}
