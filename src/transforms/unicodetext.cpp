/*
 * Maps case, strips accents, finds character boundaries and classifies code points in UTF-16 text.
 * Several functions answer ASCII input with plain arithmetic and ask ICU only for the rest. ICU
 * reads the caller's units in place through icuData(), icuLength() and aliasOf(), so a view must
 * stay valid during the call. If ICU fails, the case mappings and nfc() return their input instead
 * of reporting an error. No function keeps state between calls.
 */
#include "transforms/unicodetext.h"

#include <QStringDecoder>

#include <unicode/brkiter.h>
#include <unicode/normalizer2.h>
#include <unicode/ubrk.h>
#include <unicode/uchar.h>
#include <unicode/unistr.h>
#include <unicode/ustring.h>

#include <climits>
#include <memory>

namespace UnicodeText {

namespace {

// An empty view may hold a null pointer, so ICU gets a static buffer instead. The units are not
// zero-terminated, so the length always has to go along.
const UChar *icuData(QStringView text)
{
    static const UChar empty[1] = {0};
    return text.isEmpty() ? empty : reinterpret_cast<const UChar *>(text.utf16());
}

// ICU counts in 32-bit lengths; anything longer than that never reaches a clipboard transform.
int32_t icuLength(QStringView text)
{
    return int32_t(qMin<qsizetype>(text.size(), INT32_MAX));
}

// Copies the units, so the result outlives s.
QString fromIcu(const icu::UnicodeString &s)
{
    return QString(reinterpret_cast<const QChar *>(s.getBuffer()), s.length());
}

// The result borrows the text and must not outlive it. The false says that no terminator follows.
// ICU copies the units before it changes an aliased string, so the caller's text stays untouched.
icu::UnicodeString aliasOf(QStringView text)
{
    return icu::UnicodeString(false, icuData(text), icuLength(text));
}

using CaseFunction = int32_t (*)(UChar *, int32_t, const UChar *, int32_t, const char *, UErrorCode *);

// The empty locale selects the language-neutral rules, so the result does not depend on the user's
// system.
QString mapCase(QStringView text, CaseFunction function)
{
    if (text.isEmpty())
        return QString();
    UErrorCode status = U_ZERO_ERROR;
    // A guess with room for growth: 80 units get 80 + 10 + 16 = 106. Upper-casing 80 sharp s
    // letters needs 160, which overflows; ICU then reports that length and the second call fits.
    QString out(text.size() + text.size() / 8 + 16, Qt::Uninitialized);
    int32_t length = function(reinterpret_cast<UChar *>(out.data()), icuLength(out), icuData(text),
                              icuLength(text), "", &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        status = U_ZERO_ERROR;
        out.resize(length);
        length = function(reinterpret_cast<UChar *>(out.data()), icuLength(out), icuData(text),
                          icuLength(text), "", &status);
    }
    // A result that fills the buffer exactly leaves no room for a terminator. ICU reports that as
    // a warning, which does not count as a failure here.
    if (U_FAILURE(status))
        return text.toString();
    out.resize(length);
    return out;
}

} // namespace

bool isAscii(QStringView text)
{
    for (QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// Visits the characters in order, without gaps, as start and length in UTF-16 units. An e with a
// combining acute, followed by an a, gives (0, 2) and (2, 1).
void forEachGrapheme(QStringView text, const std::function<void(qsizetype, qsizetype)> &visit)
{
    if (text.isEmpty())
        return;
    UErrorCode status = U_ZERO_ERROR;
    UBreakIterator *it = ubrk_open(UBRK_CHARACTER, "", icuData(text), icuLength(text), &status);
    if (U_FAILURE(status) || !it) {
        // Without a break iterator every code point is a character of its own.
        for (qsizetype i = 0; i < text.size();) {
            qsizetype units = 1;
            codePointAt(text, i, &units);
            visit(i, units);
            i += units;
        }
        return;
    }
    int32_t start = ubrk_first(it);
    for (int32_t end = ubrk_next(it); end != UBRK_DONE; start = end, end = ubrk_next(it))
        visit(start, end - start);
    ubrk_close(it);
}

// Starts with 0 and ends with the text's size, so character k lies between entries k and k + 1.
// The four units a, CR, LF, b give 0, 1, 3, 4; an empty text gives only 0.
std::vector<qsizetype> graphemeBreaks(QStringView text)
{
    std::vector<qsizetype> breaks;
    breaks.reserve(size_t(text.size()) + 1);
    breaks.push_back(0);
    if (isAscii(text)) {
        // Only a carriage return and line feed pair joins two ASCII characters into one.
        for (qsizetype i = 1; i <= text.size(); ++i) {
            if (!(i < text.size() && text[i] == u'\n' && text[i - 1] == u'\r'))
                breaks.push_back(i);
        }
        return breaks;
    }
    forEachGrapheme(text, [&breaks](qsizetype start, qsizetype length) { breaks.push_back(start + length); });
    return breaks;
}

// One less than the size of graphemeBreaks(), without building the list. Both ASCII branches must
// keep the same rule for line ends.
qsizetype graphemeCount(QStringView text)
{
    if (isAscii(text)) {
        // Only a carriage return and line feed pair joins two ASCII characters into one.
        qsizetype count = text.size();
        for (qsizetype i = 1; i < text.size(); ++i) {
            if (text[i] == u'\n' && text[i - 1] == u'\r')
                --count;
        }
        return count;
    }
    qsizetype count = 0;
    forEachGrapheme(text, [&count](qsizetype, qsizetype) { ++count; });
    return count;
}

QString upper(QStringView text)
{
    if (isAscii(text)) {
        QString out = text.toString();
        for (QChar &c : out) {
            if (c >= u'a' && c <= u'z')
                c = QChar(char16_t(c.unicode() - 32));
        }
        return out;
    }
    return mapCase(text, u_strToUpper);
}

// Expects a single word. In ASCII only the unit at index 0 can become a capital, so 3D turns into
// 3d; other words follow ICU's title-casing.
QString capitalizedWord(QStringView word)
{
    if (!isAscii(word))
        return title(word);
    QString out = word.toString();
    for (qsizetype i = 0; i < out.size(); ++i) {
        const char16_t c = out[i].unicode();
        if (i == 0 && c >= u'a' && c <= u'z')
            out[i] = QChar(char16_t(c - 32));
        else if (i > 0 && c >= u'A' && c <= u'Z')
            out[i] = QChar(char16_t(c + 32));
    }
    return out;
}

QString lower(QStringView text)
{
    // The only context rule of the locale-free lower-case mapping is the final sigma; a capital sigma is to
    // become U+03C3 wherever it stands, so it is mapped before ICU sees it.
    if (isAscii(text)) {
        QString out = text.toString();
        for (QChar &c : out) {
            if (c >= u'A' && c <= u'Z')
                c = QChar(char16_t(c.unicode() + 32));
        }
        return out;
    }
    if (!text.contains(QChar(0x03A3)))
        return mapCase(text, u_strToLower);
    QString copy = text.toString();
    // Replaces unit for unit, so the length stays. ΟΔΟΣ becomes οδοσ, where ICU alone would end it
    // with ς.
    copy.replace(QChar(0x03A3), QChar(0x03C3));
    return mapCase(copy, u_strToLower);
}

// Repeats the two-step buffer of mapCase(), whose function type has no place for the break
// iterator argument. Null there makes ICU find the words itself.
QString title(QStringView text)
{
    if (text.isEmpty())
        return QString();
    UErrorCode status = U_ZERO_ERROR;
    QString out(text.size() + text.size() / 8 + 16, Qt::Uninitialized);
    int32_t length = u_strToTitle(reinterpret_cast<UChar *>(out.data()), icuLength(out), icuData(text),
                                  icuLength(text), nullptr, "", &status);
    if (status == U_BUFFER_OVERFLOW_ERROR) {
        status = U_ZERO_ERROR;
        out.resize(length);
        length = u_strToTitle(reinterpret_cast<UChar *>(out.data()), icuLength(out), icuData(text),
                              icuLength(text), nullptr, "", &status);
    }
    if (U_FAILURE(status))
        return text.toString();
    out.resize(length);
    return out;
}

QString nfc(QStringView text)
{
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *normalizer = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return text.toString();
    const icu::UnicodeString source = aliasOf(text);
    if (normalizer->isNormalized(source, status) && U_SUCCESS(status))
        return text.toString();
    // Reset because ICU functions do nothing when handed a failed status, and the check above may
    // have left one.
    status = U_ZERO_ERROR;
    const icu::UnicodeString result = normalizer->normalize(source, status);
    return U_FAILURE(status) ? text.toString() : fromIcu(result);
}

namespace {

// A nonspacing mark is an accent unless its script builds syllables with it: the vowel signs, viramas,
// nuktas, bindus and tone marks of Devanagari, Thai, Tibetan and their kin are parts of the letters, and a
// word loses its spelling without them.
bool isAccentMark(UChar32 c)
{
    // Both tests are needed: the acute U+0301 passes them, while the Devanagari virama U+094D is
    // also a nonspacing mark but has a syllabic category, so it stays.
    return u_charType(c) == U_NON_SPACING_MARK &&
        u_getIntPropertyValue(c, UCHAR_INDIC_SYLLABIC_CATEGORY) == U_INSC_OTHER;
}

} // namespace

// Splits letters from their marks, drops the accents and joins the rest again: é becomes e plus
// U+0301, then e. Without the last step, Hangul syllables in the same text would stay split into
// their parts.
QString removeMarks(QStringView text)
{
    if (isAscii(text))
        return text.toString();
    UErrorCode status = U_ZERO_ERROR;
    const icu::Normalizer2 *nfd = icu::Normalizer2::getNFDInstance(status);
    const icu::Normalizer2 *nfcNormalizer = icu::Normalizer2::getNFCInstance(status);
    if (U_FAILURE(status))
        return text.toString();
    const icu::UnicodeString decomposed = nfd->normalize(aliasOf(text), status);
    if (U_FAILURE(status))
        return text.toString();
    icu::UnicodeString kept;
    // Reserves room for the whole text and sets the length back to 0, so that appending need not
    // grow the buffer step by step.
    kept.getBuffer(decomposed.length());
    kept.releaseBuffer(0);
    bool dropped = false;
    for (int32_t i = 0; i < decomposed.length();) {
        const UChar32 c = decomposed.char32At(i);
        if (isAccentMark(c))
            dropped = true;
        else
            kept.append(c);
        i += U16_LENGTH(c);
    }
    // A text without accents comes back as it was, not in another normal form.
    if (!dropped)
        return text.toString();
    const icu::UnicodeString composed = nfcNormalizer->normalize(kept, status);
    return U_FAILURE(status) ? fromIcu(kept) : fromIcu(composed);
}

// Gives a key for comparing, not for showing: Straße becomes strasse. The length can change, so
// positions in the key do not fit the original text.
QString foldCaseAndMarks(QStringView text)
{
    const QString bare = removeMarks(text);
    // Borrows from bare, which therefore has to be a named variable that lives to the end of the
    // function.
    icu::UnicodeString folded = aliasOf(bare);
    folded.foldCase();
    return fromIcu(folded);
}

// Space within a line: the tab and the space separators, among them the no-break space U+00A0, but
// no line breaks.
bool isBlank(char32_t c)
{
    if (c < 0x80)
        return c == u' ' || c == u'\t';
    return u_charType(UChar32(c)) == U_SPACE_SEPARATOR;
}

bool isLineBreak(char32_t c)
{
    return (c >= 0x0A && c <= 0x0D) || c == 0x85 || c == 0x2028 || c == 0x2029;
}

bool isWhiteSpace(char32_t c)
{
    if (c < 0x80)
        return c == u' ' || (c >= 0x09 && c <= 0x0D);
    // U+0085 is a control character by category, so the category test below would miss it.
    if (c == 0x85)
        return true;
    const int8_t type = u_charType(UChar32(c));
    return type == U_SPACE_SEPARATOR || type == U_LINE_SEPARATOR || type == U_PARAGRAPH_SEPARATOR;
}

bool isWhiteSpaceProperty(char32_t c)
{
    if (c < 0x80)
        return c == u' ' || (c >= 0x09 && c <= 0x0D);
    return u_hasBinaryProperty(UChar32(c), UCHAR_WHITE_SPACE);
}

// Marks count too, so a combining accent does not split a word. isAlphabetic() differs here: it
// rejects U+0301 and the digits.
bool isAlphanumeric(char32_t c)
{
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9');
    return (U_GET_GC_MASK(UChar32(c)) & (U_GC_L_MASK | U_GC_M_MASK | U_GC_N_MASK)) != 0;
}

bool isAlphabetic(char32_t c)
{
    if (c < 0x80)
        return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
    return u_hasBinaryProperty(UChar32(c), UCHAR_ALPHABETIC);
}

// Goes by the property, not the letter category, so the circled capital U+24B6 counts as well.
bool isUppercaseProperty(char32_t c)
{
    if (c < 0x80)
        return c >= u'A' && c <= u'Z';
    return u_hasBinaryProperty(UChar32(c), UCHAR_UPPERCASE);
}

// Returns a view into the caller's text, not a copy. For nothing but white space, begin reaches
// end and the view is empty.
QStringView trimmed(QStringView text)
{
    // Every character of the class is in the Basic Multilingual Plane, so units can be tested one by one.
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isWhiteSpace(text[begin].unicode()))
        ++begin;
    while (end > begin && isWhiteSpace(text[end - 1].unicode()))
        --end;
    return text.sliced(begin, end - begin);
}

// Stops at line breaks, unlike trimmed(): space, LF, space, a, tab becomes LF, space, a.
QStringView trimmedBlanks(QStringView text)
{
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && isBlank(text[begin].unicode()))
        ++begin;
    while (end > begin && isBlank(text[end - 1].unicode()))
        --end;
    return text.sliced(begin, end - begin);
}

bool hasUnpairedSurrogate(QStringView text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (QChar::isHighSurrogate(c)) {
            if (i + 1 >= text.size() || !QChar::isLowSurrogate(text[i + 1].unicode()))
                return true;
            // Steps over the low half of a valid pair, which would otherwise be taken for an
            // unpaired one.
            ++i;
        } else if (QChar::isLowSurrogate(c)) {
            return true;
        }
    }
    return false;
}

std::optional<QString> decodeUtf8(const QByteArray &bytes)
{
    // Stateless makes a sequence cut off at the end an error instead of waiting for more bytes.
    // The other flag keeps a leading byte order mark as U+FEFF.
    QStringDecoder decoder(QStringDecoder::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    // The decoding happens in the conversion to QString, so the type must be spelled out: with
    // auto, hasError() would be asked too early.
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    return text;
}

} // namespace UnicodeText
