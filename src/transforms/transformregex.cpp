/*
 * Compiles a pattern once with ICU and runs it over UTF-16 text, turning status codes into plain
 * fallbacks: no match, or the text unchanged. Each search method first binds its text through
 * setText, which also refuses when the pattern did not compile, so a bad pattern simply finds
 * nothing. ICU keeps a pointer to that text, not a copy, and counts positions in UTF-16 units of
 * the view.
 */
#include "transforms/transformregex.h"

#include <unicode/uregex.h>

#include <climits>

namespace {

const UChar *icuData(QStringView text)
{
    // ICU takes a null pointer as an illegal argument, and an empty view may hold one.
    static const UChar empty[1] = {0};
    return text.isEmpty() ? empty : reinterpret_cast<const UChar *>(text.utf16());
}

} // namespace

TransformRegex::TransformRegex(const QString &pattern)
{
    UErrorCode status = U_ZERO_ERROR;
    UParseError parseError;
    m_regex = uregex_open(icuData(pattern), int32_t(pattern.size()), 0, &parseError, &status);
    if (U_FAILURE(status)) {
        if (m_regex)
            uregex_close(m_regex);
        m_regex = nullptr;
    }
}

TransformRegex::~TransformRegex()
{
    if (m_regex)
        uregex_close(m_regex);
}

bool TransformRegex::setText(QStringView text)
{
    // ICU lengths are 32-bit; a longer text would be cut by the cast below.
    if (!m_regex || text.size() > INT32_MAX)
        return false;
    UErrorCode status = U_ZERO_ERROR;
    uregex_setText(m_regex, icuData(text), int32_t(text.size()), &status);
    return U_SUCCESS(status);
}

void TransformRegex::forEachMatch(QStringView text, const std::function<void(qsizetype, qsizetype)> &visit)
{
    if (!setText(text))
        return;
    UErrorCode status = U_ZERO_ERROR;
    // A failure inside the matcher (its backtracking stack running out) ends the scan with what was found.
    while (uregex_findNext(m_regex, &status) && U_SUCCESS(status)) {
        // An empty match arrives with start equal to end; ICU steps past it itself, so the loop
        // still ends.
        const int32_t start = uregex_start(m_regex, 0, &status);
        const int32_t end = uregex_end(m_regex, 0, &status);
        if (U_FAILURE(status))
            break;
        visit(start, end);
    }
}

QString TransformRegex::replaceAll(QStringView text, const QString &replacement)
{
    if (!setText(text))
        return text.toString();
    UErrorCode status = U_ZERO_ERROR;
    // A 10-unit text gets room for 26. If the result needs 40, ICU reports the overflow and
    // returns 40, and the second pass runs with that size.
    QString out(text.size() + 16, Qt::Uninitialized);
    int32_t length = uregex_replaceAll(m_regex, icuData(replacement), int32_t(replacement.size()),
                                       reinterpret_cast<UChar *>(out.data()), int32_t(out.size()), &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        status = U_ZERO_ERROR;
        out.resize(length);
        uregex_reset(m_regex, 0, &status);
        length = uregex_replaceAll(m_regex, icuData(replacement), int32_t(replacement.size()),
                                   reinterpret_cast<UChar *>(out.data()), int32_t(out.size()), &status);
    }
    // Covers, for example, a replacement that names a group the pattern lacks.
    if (U_FAILURE(status))
        return text.toString();
    out.resize(length);
    return out;
}

QStringList TransformRegex::firstMatch(QStringView text, qsizetype *start)
{
    if (!setText(text))
        return {};
    UErrorCode status = U_ZERO_ERROR;
    if (!uregex_findNext(m_regex, &status) || U_FAILURE(status))
        return {};
    const int32_t groups = uregex_groupCount(m_regex, &status);
    QStringList texts;
    // Group 0 is the whole match, so "(a)(b)?" on "a" gives "a", "a" and an empty text.
    for (int32_t group = 0; group <= groups && U_SUCCESS(status); ++group) {
        const int32_t from = uregex_start(m_regex, group, &status);
        const int32_t to = uregex_end(m_regex, group, &status);
        texts.append(from < 0 ? QString() : text.sliced(from, to - from).toString());
    }
    if (U_FAILURE(status))
        return {};
    if (start)
        *start = uregex_start(m_regex, 0, &status);
    return texts;
}

qsizetype TransformRegex::matchAtStart(QStringView text)
{
    if (!setText(text))
        return -1;
    UErrorCode status = U_ZERO_ERROR;
    // Anchored at the start only: "\d+" gives 2 on "12ab" and -1 on "ab12". An empty match gives
    // 0.
    if (!uregex_lookingAt(m_regex, 0, &status) || U_FAILURE(status))
        return -1;
    const int32_t end = uregex_end(m_regex, 0, &status);
    return U_FAILURE(status) ? -1 : end;
}
