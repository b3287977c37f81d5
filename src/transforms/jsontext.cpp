/*
 * Validates JSON text and reprints it indented or compact without building a value tree, so number
 * spelling, escapes, member order and repeated keys stay as written. Both printers call
 * parseJsonText first, which throws a TransformError on bad input, and then copy the text
 * character by character. They share StringState to tell string content from structure. The walks
 * do no checking of their own and depend on that first call.
 */
#include "transforms/jsontext.h"

#include "transforms/transformerror.h"
#include "transforms/unicodetext.h"

#include <QCoreApplication>

#include <vector>

namespace JsonText {

namespace {

[[noreturn]] void fail(const char *message)
{
    throw TransformError(QCoreApplication::translate("TextTransform", message));
}

bool isJsonSpace(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\n' || c == u'\r';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isHexDigit(QChar c)
{
    return isDigit(c) || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// A validating reader with an explicit stack of open containers, so that deep nesting costs no recursion.
class Validator
{
public:
    // Keeps only a view, so the text has to outlive the validator.
    explicit Validator(QStringView text)
        : m_text(text)
    { }

    // Accepts exactly one JSON value with optional white space around it. The loop skips white
    // space, then acts on what the grammar expects next. For {"a":1} the steps are Value, Key,
    // Value, AfterValue and, with the object closed, AfterValue again, which finds the end of the
    // text.
    bool run()
    {
        enum class Step { Value, Key, AfterValue };
        // Holds the opening character of each container not yet closed, innermost last; it decides
        // which closer fits and whether a comma leads to a key or a value.
        std::vector<char> open;
        Step step = Step::Value;
        for (;;) {
            skipSpace();
            switch (step) {
            case Step::Value: {
                if (atEnd())
                    return false;
                const QChar c = m_text[m_pos];
                if (c == u'{' || c == u'[') {
                    // Tested before the look for an empty container, so "[]" at the limit is
                    // refused as well.
                    if (open.size() >= size_t(maxDepth))
                        return false;
                    ++m_pos;
                    skipSpace();
                    // Empty containers are finished here and never pushed. A closer is therefore
                    // not accepted where a key or value is due, which is what rejects the trailing
                    // comma in "[1,]".
                    if (!atEnd() && m_text[m_pos] == (c == u'{' ? u'}' : u']')) {
                        ++m_pos;
                        step = Step::AfterValue;
                        break;
                    }
                    open.push_back(char(c.unicode()));
                    step = c == u'{' ? Step::Key : Step::Value;
                    break;
                }
                if (!scalar())
                    return false;
                step = Step::AfterValue;
                break;
            }
            case Step::Key:
                if (atEnd() || m_text[m_pos] != u'"' || !string())
                    return false;
                skipSpace();
                if (atEnd() || m_text[m_pos] != u':')
                    return false;
                ++m_pos;
                step = Step::Value;
                break;
            case Step::AfterValue: {
                // With no container open the top-level value is complete, and anything after it,
                // as in "1 2", makes the text invalid.
                if (open.empty())
                    return atEnd();
                if (atEnd())
                    return false;
                const QChar c = m_text[m_pos++];
                const char container = open.back();
                if (c == u',') {
                    step = container == '{' ? Step::Key : Step::Value;
                } else if ((container == '{' && c == u'}') || (container == '[' && c == u']')) {
                    open.pop_back();
                } else {
                    return false;
                }
                break;
            }
            }
        }
    }

private:
    bool atEnd() const { return m_pos >= m_text.size(); }

    void skipSpace()
    {
        while (!atEnd() && isJsonSpace(m_text[m_pos]))
            ++m_pos;
    }

    // Compares only the word itself. For "truex" it succeeds, and the leftover "x" is rejected by
    // the AfterValue step.
    bool literal(QStringView word)
    {
        if (!m_text.sliced(m_pos).startsWith(word))
            return false;
        m_pos += word.size();
        return true;
    }

    // Must not be called at the end of the text. A character that starts no string or literal
    // falls through to number(), which rejects it if it is not part of a number.
    bool scalar()
    {
        const QChar c = m_text[m_pos];
        if (c == u'"')
            return string();
        if (c == u't')
            return literal(u"true");
        if (c == u'f')
            return literal(u"false");
        if (c == u'n')
            return literal(u"null");
        return number();
    }

    // Returns false when not one digit was read, which is how "1." and "1e" fail.
    bool digits()
    {
        const qsizetype start = m_pos;
        while (!atEnd() && isDigit(m_text[m_pos]))
            ++m_pos;
        return m_pos > start;
    }

    bool number()
    {
        if (!atEnd() && m_text[m_pos] == u'-')
            ++m_pos;
        if (atEnd())
            return false;
        // A leading zero stands alone: for "01" the number ends after "0", and the "1" is then
        // refused as something that cannot follow a value.
        if (m_text[m_pos] == u'0') {
            ++m_pos;
        } else if (!digits()) {
            return false;
        }
        if (!atEnd() && m_text[m_pos] == u'.') {
            ++m_pos;
            if (!digits())
                return false;
        }
        if (!atEnd() && (m_text[m_pos] == u'e' || m_text[m_pos] == u'E')) {
            ++m_pos;
            if (!atEnd() && (m_text[m_pos] == u'+' || m_text[m_pos] == u'-'))
                ++m_pos;
            if (!digits())
                return false;
        }
        return true;
    }

    bool string()
    {
        ++m_pos; // the opening quote
        while (!atEnd()) {
            const QChar c = m_text[m_pos++];
            if (c == u'"')
                return true;
            // Raw control characters, line breaks and tabs among them, must be written as escapes
            // inside a string.
            if (c.unicode() < 0x20)
                return false;
            if (c != u'\\')
                continue;
            if (atEnd())
                return false;
            const QChar escape = m_text[m_pos++];
            switch (escape.unicode()) {
            case u'"':
            case u'\\':
            case u'/':
            case u'b':
            case u'f':
            case u'n':
            case u'r':
            case u't':
                break;
            case u'u':
                for (int i = 0; i < 4; ++i) {
                    if (atEnd() || !isHexDigit(m_text[m_pos]))
                        return false;
                    ++m_pos;
                }
                break;
            default:
                return false;
            }
        }
        // The text ended before the closing quote.
        return false;
    }

    QStringView m_text;
    qsizetype m_pos = 0;
};

// The string state of a walk over valid JSON text.
class StringState
{
public:
    // True when c belongs to a string, its quotes included; it then goes to the output unchanged.
    bool take(QChar c)
    {
        if (m_inString) {
            // The character after a backslash never ends the string. In "a\"b" the middle quote
            // only clears the flag, and in "a\\" the second backslash does, so the quote after it
            // closes the string.
            if (m_escaped)
                m_escaped = false;
            else if (c == u'\\')
                m_escaped = true;
            else if (c == u'"')
                m_inString = false;
            return true;
        }
        if (c == u'"') {
            m_inString = true;
            return true;
        }
        return false;
    }

private:
    bool m_inString = false;
    // Set only inside a string, and for just the one character after a backslash.
    bool m_escaped = false;
};

void appendNewline(QString &out, const QString &indentUnit, int depth)
{
    out += u'\n';
    for (int i = 0; i < depth; ++i)
        out += indentUnit;
}

} // namespace

void parseJsonText(const QString &text)
{
    // A text that holds unpaired surrogates has no UTF-8 form to read.
    if (UnicodeText::hasUnpairedSurrogate(text))
        fail(QT_TRANSLATE_NOOP("TextTransform", "Not valid text"));
    // The reader keeps nothing but its verdict; callers that need the content walk the text
    // themselves.
    if (!Validator(text).run())
        fail(QT_TRANSLATE_NOOP("TextTransform", "Not valid JSON"));
}

// Both printers walk UTF-16 units: every character with a meaning outside strings is ASCII, and a surrogate
// pair is copied unit by unit, so nothing can hide a quote or a bracket the way a walk over grapheme clusters
// did (a combining mark after a quote fused with it into one cluster).

QString prettyPrintJson(const QString &text, const QString &indentUnit)
{
    // Has to come first: the walk below counts on balanced brackets and closed strings, without
    // which depth and the string state would be wrong.
    parseJsonText(text);
    const QStringView body = UnicodeText::trimmed(text);
    QString out;
    out.reserve(body.size() + body.size() / 2);
    int depth = 0;
    StringState strings;
    for (qsizetype i = 0; i < body.size(); ++i) {
        const QChar c = body[i];
        if (strings.take(c)) {
            out += c;
            continue;
        }
        switch (c.unicode()) {
        case u'{':
        case u'[': {
            const QChar closer = c == u'{' ? u'}' : u']';
            qsizetype next = i + 1;
            // Looks ahead past white space so that an empty container prints as "{}" or "[]" on
            // one line. Moving i to the closer keeps the loop from meeting it and lowering a depth
            // that was never raised.
            while (next < body.size() && isJsonSpace(body[next]))
                ++next;
            if (next < body.size() && body[next] == closer) {
                out += c;
                out += closer;
                i = next;
            } else {
                out += c;
                ++depth;
                appendNewline(out, indentUnit, depth);
            }
            break;
        }
        case u'}':
        case u']':
            // Lowered before the line break, so the closer lines up with the line that opened the
            // container. With two spaces as the unit, [1] prints as "[", then "  1", then "]".
            --depth;
            appendNewline(out, indentUnit, depth);
            out += c;
            break;
        case u',':
            out += c;
            appendNewline(out, indentUnit, depth);
            break;
        case u':':
            out += QLatin1String(": ");
            break;
        // The original layout is dropped, since all line breaks and indents are written anew.
        case u' ':
        case u'\t':
        case u'\n':
        case u'\r':
            break;
        // Outside strings only numbers, true, false and null are left, and they are copied as they
        // stand.
        default:
            out += c;
            break;
        }
    }
    return out;
}

QString minifyJson(const QString &text)
{
    parseJsonText(text);
    QString out;
    out.reserve(text.size());
    StringState strings;
    for (QChar c : text) {
        // take() must see every character to keep its state right, so it stands first in the
        // condition. In { "a b" : 1 } the space within the string stays and the others go, giving
        // {"a b":1}.
        if (strings.take(c) || !UnicodeText::isWhiteSpaceProperty(c.unicode()))
            out += c;
    }
    return out;
}

} // namespace JsonText
