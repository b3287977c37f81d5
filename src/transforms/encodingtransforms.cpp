// Encoding and developer transforms: Base64, percent-encoding, HTML, hex, ROT13, JSON and UUIDs.

#include "transforms/builtintransforms.h"
#include "transforms/jsontext.h"
#include "transforms/textoperations.h"
#include "transforms/transformerror.h"
#include "transforms/unicodetext.h"

#include <QCoreApplication>
#include <QUuid>

namespace BuiltinTransforms {

namespace {

// Maps one character of the standard alphabet to its six-bit value, or to -1 for everything else,
// "=" included, so the caller has to deal with padding before it asks. "k" gives 10 + 26 = 36. The
// URL-safe "-" and "_" give -1 as well, which is why base64Decode rewrites them first.
int base64Value(QChar c)
{
    if (c >= u'A' && c <= u'Z')
        return c.unicode() - u'A';
    if (c >= u'a' && c <= u'z')
        return c.unicode() - u'a' + 26;
    if (c >= u'0' && c <= u'9')
        return c.unicode() - u'0' + 52;
    if (c == u'+')
        return 62;
    if (c == u'/')
        return 63;
    return -1;
}

// Standard Base64 with no tolerance: only the alphabet, groups of four, "=" only as the padding of the last
// group (one or two of them).
std::optional<QByteArray> decodeStrictBase64(QStringView text)
{
    // An empty text passes this test, skips the loop and yields an empty array, which is a success
    // and not nullopt.
    if (text.size() % 4 != 0)
        return std::nullopt;
    QByteArray bytes;
    bytes.reserve(text.size() / 4 * 3);
    for (qsizetype i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int padding = 0;
        quint32 group = 0;
        // Four characters of six bits fill the 24 bits of group. "SGk=" has the values 18, 6, 36
        // and a padding zero, which make 0x486900; with padding at 1 only the bytes 0x48 and 0x69
        // are kept, the text "Hi".
        for (int k = 0; k < 4; ++k) {
            const QChar c = text[i + k];
            if (c == u'=') {
                // The first two characters of a group must carry data, because a single one has
                // six bits and cannot fill a byte.
                if (!last || k < 2)
                    return std::nullopt;
                ++padding;
                group <<= 6;
                continue;
            }
            // Once padding has begun, a data character in the same group is an error, as in
            // "QQ=A".
            if (padding > 0)
                return std::nullopt;
            const int value = base64Value(c);
            if (value < 0)
                return std::nullopt;
            group = (group << 6) | quint32(value);
        }
        bytes += char((group >> 16) & 0xFF);
        // Each "=" takes one byte off the end of the group: one leaves two bytes, two leave one.
        if (padding < 2)
            bytes += char((group >> 8) & 0xFF);
        if (padding < 1)
            bytes += char(group & 0xFF);
    }
    return bytes;
}

} // namespace

// Throws the message translated in the "TextTransform" context, so the literals passed in are
// marked with QT_TRANSLATE_NOOP for the same context. Callers rely on it not returning: several
// dereference an optional straight after the check that calls it.
void fail(const char *message)
{
    throw TransformError(QCoreApplication::translate("TextTransform", message));
}

// Encodes the UTF-8 bytes, not the UTF-16 units: "é" is C3 A9 and becomes "w6k=". The output is
// pure ASCII, so reading it as Latin-1 loses nothing.
QString base64Encode(const QString &text, const Clock &)
{
    return QString::fromLatin1(text.toUtf8().toBase64());
}

// More lenient than the strict decoder it calls: surrounding white space, the URL-safe alphabet
// and missing padding are put right first. Bytes that decode but are not UTF-8 fail with the same
// message as bad Base64.
QString base64Decode(const QString &text, const Clock &)
{
    QString body = UnicodeText::trimmed(text).toString();
    body.replace(u'-', u'+');
    body.replace(u'_', u'/');
    // "SGk" becomes "SGk=". A length that leaves a remainder of one gets three "=", and the
    // decoder then rejects the text because the first of them stands in second place.
    while (body.size() % 4 != 0)
        body += u'=';
    const std::optional<QByteArray> bytes = decodeStrictBase64(body);
    const std::optional<QString> decoded = bytes ? UnicodeText::decodeUtf8(*bytes) : std::nullopt;
    if (!decoded)
        fail(QT_TRANSLATE_NOOP("TextTransform", "Not valid Base64 text"));
    return *decoded;
}

// Escapes the UTF-8 bytes except for ASCII letters, digits and "-", ".", "_", "~". A space becomes
// "%20" and a literal plus "%2B", so urlDecode, which turns "+" into a space, still restores both.
QString urlEncode(const QString &text, const Clock &)
{
    return QString::fromLatin1(text.toUtf8().toPercentEncoding());
}

QString urlDecode(const QString &text, const Clock &)
{
    // Escapes are read from the UTF-8 form so that escaped and literal bytes of one character combine.
    const QByteArray source = text.toUtf8();
    QByteArray bytes;
    bytes.reserve(source.size());
    for (qsizetype i = 0; i < source.size(); ++i) {
        const char c = source[i];
        // A plus means a space, as in form data; a real plus has to arrive as "%2B".
        if (c == '+') {
            bytes += ' ';
        } else if (c == '%') {
            // An escape cut off by the end of the text counts as a bad digit, so "%" and "%4" at
            // the end fail instead of reading past the array.
            const int high = i + 1 < source.size() ? TextOperations::hexDigitValue(QLatin1Char(source[i + 1]))
                                                   : -1;
            const int low = i + 2 < source.size() ? TextOperations::hexDigitValue(QLatin1Char(source[i + 2]))
                                                  : -1;
            if (high < 0 || low < 0)
                fail(QT_TRANSLATE_NOOP("TextTransform", "Invalid percent-encoding"));
            // "%4A" gives 4 * 16 + 10 = 74, the letter "J". The step of two, with the loop's own
            // increment, passes the whole escape.
            bytes += char(high * 16 + low);
            i += 2;
        } else {
            bytes += c;
        }
    }
    const std::optional<QString> decoded = UnicodeText::decodeUtf8(bytes);
    // The surrogate test has to look at the original text: toUtf8 has already put a replacement in
    // place of an unpaired surrogate, so the decoded bytes would no longer show it.
    if (!decoded || UnicodeText::hasUnpairedSurrogate(text))
        fail(QT_TRANSLATE_NOOP("TextTransform", "Invalid percent-encoding"));
    return *decoded;
}

// Works in a single pass, so the "&" of an entity just written is not escaped again. The quotes
// are covered too, which lets the result stand inside an attribute value of either quoting style.
QString htmlEscape(const QString &text, const Clock &)
{
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += QLatin1String("&amp;");
            break;
        case u'<':
            out += QLatin1String("&lt;");
            break;
        case u'>':
            out += QLatin1String("&gt;");
            break;
        case u'"':
            out += QLatin1String("&quot;");
            break;
        case u'\'':
            out += QLatin1String("&#39;");
            break;
        default:
            out += c;
            break;
        }
    }
    return out;
}

QString htmlUnescape(const QString &text, const Clock &)
{
    return TextOperations::decodeHtmlEntities(text);
}

QString hexEncode(const QString &text, const Clock &)
{
    return TextOperations::hexPairs(text.toUtf8());
}

QString hexDecode(const QString &text, const Clock &)
{
    QByteArray digits;
    // Characters that are not hex digits are skipped, so separators may stand anywhere: "48 69"
    // and "48:69" both read as "Hi".
    for (QChar c : text) {
        if (TextOperations::hexDigitValue(c) >= 0)
            digits += char(c.unicode());
    }
    // Text without a single hex digit fails here, and so does an odd count, which would leave half
    // a byte.
    if (digits.isEmpty() || digits.size() % 2 != 0)
        fail(QT_TRANSLATE_NOOP("TextTransform", "Not valid hex"));
    const std::optional<QString> decoded = UnicodeText::decodeUtf8(QByteArray::fromHex(digits));
    if (!decoded)
        fail(QT_TRANSLATE_NOOP("TextTransform", "Hex is not UTF-8 text"));
    return *decoded;
}

// Rotates ASCII letters by 13 places within their own case and leaves the rest alone: "n" is 13,
// and (13 + 13) % 26 = 0 gives "a". As 13 is half of 26, running it twice restores the text.
QString rot13(const QString &text, const Clock &)
{
    QString out = text;
    for (QChar &c : out) {
        const char16_t u = c.unicode();
        if (u >= u'a' && u <= u'z')
            c = QChar(u'a' + (u - u'a' + 13) % 26);
        else if (u >= u'A' && u <= u'Z')
            c = QChar(u'A' + (u - u'A' + 13) % 26);
    }
    return out;
}

QString jsonPretty(const QString &text, const Clock &)
{
    return JsonText::prettyPrintJson(text, QStringLiteral("  "));
}

QString jsonMinify(const QString &text, const Clock &)
{
    return JsonText::minifyJson(text);
}

QString jsonString(const QString &text, const Clock &)
{
    // A JSON string value: quote and backslash escaped, the control characters below U+0020 escaped as
    // RFC 8259 requires, everything else (the slash and all non-ASCII text included) as it stands.
    QString out;
    out.reserve(text.size() + 2);
    out += u'"';
    for (QChar c : text) {
        switch (c.unicode()) {
        case u'"':
            out += QLatin1String("\\\"");
            break;
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        case u'\b':
            out += QLatin1String("\\b");
            break;
        case u'\f':
            out += QLatin1String("\\f");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'\t':
            out += QLatin1String("\\t");
            break;
        default:
            if (c.unicode() < 0x20)
                out += QStringLiteral("\\u%1").arg(c.unicode(), 4, 16, QLatin1Char('0'));
            else
                out += c;
            break;
        }
    }
    out += u'"';
    return out;
}

// Reads a string literal with or without its outer quotes. The literal is wrapped in an array and
// validated as a whole before the hand-written loop decodes it; the loop leans on that check and
// does not test for a text that ends too early.
QString jsonUnstring(const QString &text, const Clock &)
{
    QString literal = UnicodeText::trimmed(text).toString();
    // Bare text such as a\nb is quoted here. An unescaped quote inside it then ends the literal
    // early and makes the validation fail.
    if (!literal.startsWith(u'"'))
        literal = u'"' + literal + u'"';
    const QString document = u'[' + literal + u']';
    const auto invalid = [] {
        fail(QT_TRANSLATE_NOOP("TextTransform", "Not a valid JSON string"));
    };
    // Errors of the JSON reader are replaced, so the user reads about a JSON string and not about
    // the array built here.
    try {
        JsonText::parseJsonText(document);
    } catch (const TransformError &) {
        invalid();
    }
    // The document is a valid array; its members must all be strings, and the first one is the result.
    QString first;
    // A flag, because an empty first string is a valid result and must not be mistaken for none
    // found.
    bool haveFirst = false;
    qsizetype i = 1;
    while (i < document.size()) {
        while (i < document.size() &&
               (document[i] == u' ' || document[i] == u'\t' || document[i] == u'\n' || document[i] == u'\r' ||
                document[i] == u','))
            ++i;
        if (i >= document.size() || document[i] == u']')
            break;
        // Numbers, literals and nested containers pass the JSON check but are refused here, even
        // after a good first string.
        if (document[i] != u'"')
            invalid();
        QString value;
        ++i;
        while (document[i] != u'"') {
            if (document[i] != u'\\') {
                value += document[i++];
                continue;
            }
            const QChar escape = document[i + 1];
            i += 2;
            switch (escape.unicode()) {
            case u'b':
                value += u'\b';
                break;
            case u'f':
                value += u'\f';
                break;
            case u'n':
                value += u'\n';
                break;
            case u'r':
                value += u'\r';
                break;
            case u't':
                value += u'\t';
                break;
            case u'u':
                value += QChar(char16_t(QStringView(document).sliced(i, 4).toUShort(nullptr, 16)));
                i += 4;
                break;
            // After validation only the quote, the backslash and the slash get here, and each
            // stands for itself.
            default:
                value += escape;
                break;
            }
        }
        ++i;
        if (!haveFirst) {
            first = value;
            haveFirst = true;
        }
    }
    if (!haveFirst)
        invalid();
    // Escapes may spell out unpaired surrogates; such a value has no text form.
    if (UnicodeText::hasUnpairedSurrogate(first))
        invalid();
    return first;
}

// Ignores the input text and makes a new random UUID on each call.
QString uuid(const QString &, const Clock &)
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
}

QString uuidLower(const QString &, const Clock &)
{
    return QUuid::createUuid().toString(QUuid::WithoutBraces).toLower();
}

} // namespace BuiltinTransforms
