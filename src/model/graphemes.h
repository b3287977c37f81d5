#pragma once

#include <QString>

// Counts and cuts by user-perceived characters (extended grapheme clusters), the unit that every
// character limit of the analysis is measured in.
class Graphemes
{
public:
    static qsizetype count(const QString &text);
    // The first n characters of text (all of it when it has no more than n).
    static QString prefix(const QString &text, qsizetype n);
    // count(text) >= n, reading no further than needed.
    static bool atLeast(const QString &text, qsizetype n) { return prefix(text, n - 1).size() < text.size(); }

private:
    // Texts of plain Latin letters without CR LF pairs have one character per UTF-16 unit.
    static bool isSimple(const QString &text);
};
