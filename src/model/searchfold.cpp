#include "model/searchfold.h"

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <algorithm>

namespace SearchFold {

QString fold(QStringView text)
{
    // Folding and composing change nothing in ASCII but the capitals.
    if (QtPrivate::isAscii(text))
        return text.toString().toLower();

    // Folding rarely makes a text longer; when it does, the engine says by how much and it runs again.
    const auto *source = reinterpret_cast<const UChar *>(text.utf16());
    const int32_t sourceLength = int32_t(std::min<qsizetype>(text.size(), INT32_MAX / 2));
    icu::UnicodeString folded;
    int32_t capacity = sourceLength + 16;
    bool done = false;
    for (int attempt = 0; attempt < 2 && !done; ++attempt) {
        UErrorCode status = U_ZERO_ERROR;
        UChar *buffer = folded.getBuffer(capacity);
        if (!buffer)
            return text.toString().toCaseFolded();
        const int32_t length = u_strFoldCase(buffer, capacity, source, sourceLength, U_FOLD_CASE_DEFAULT,
                                             &status);
        if (status == U_BUFFER_OVERFLOW_ERROR) {
            folded.releaseBuffer(0);
            capacity = length;
            continue;
        }
        folded.releaseBuffer(U_SUCCESS(status) ? length : 0);
        if (U_FAILURE(status))
            return text.toString().toCaseFolded();
        done = true;
    }
    if (!done)
        return text.toString().toCaseFolded();

    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfc = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status) || !nfc)
        return QString(reinterpret_cast<const QChar *>(folded.getBuffer()), folded.length());
    // Most text is composed already; only the part from the first character that needs work is redone.
    const int32_t stable = nfc->spanQuickCheckYes(folded, status);
    if (U_FAILURE(status) || stable == folded.length())
        return QString(reinterpret_cast<const QChar *>(folded.getBuffer()), folded.length());
    icu::UnicodeString composed(folded, 0, stable);
    const icu::UnicodeString rest(folded, stable);
    nfc->normalizeSecondAndAppend(composed, rest, status);
    if (U_FAILURE(status))
        return QString(reinterpret_cast<const QChar *>(folded.getBuffer()), folded.length());
    return QString(reinterpret_cast<const QChar *>(composed.getBuffer()), composed.length());
}

} // namespace SearchFold
