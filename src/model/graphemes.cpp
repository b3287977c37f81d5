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
    // The boundaries are looked for in a window at the start, grown while it holds fewer than n whole
    // clusters: a finder over the whole text would first classify all of it, however long it is.
    qsizetype window = std::min(text.size(), n * 8 + 64);
    while (true) {
        const bool whole = window == text.size();
        QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text.constData(), window);
        qsizetype seen = 0;
        qsizetype pos = 0;
        while (seen < n) {
            const qsizetype next = finder.toNextBoundary();
            // The window's end is a boundary of the window only; the cluster may go on after it.
            if (next < 0 || (!whole && next >= window))
                break;
            pos = next;
            ++seen;
        }
        if (seen == n)
            return text.first(pos);
        if (whole)
            return text;
        window = std::min(text.size(), window * 2);
    }
}
