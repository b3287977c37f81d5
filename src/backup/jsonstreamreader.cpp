/*
 * Pulls JSON out of a device token by token, so a document of any size needs only a buffer of
 * unread bytes and a stack of open containers in memory. The caller drives it: peek tells which
 * kind of value is next, the enter and read calls consume it, and nextMember or nextElement must
 * be called before each item until it returns false at the closing bracket. The first error sticks
 * and makes later calls fail, so a false from those two means either the end or a failure, and the
 * error state tells which.
 */
#include "backup/jsonstreamreader.h"

#include <QIODevice>
#include <QUtf8StringView>

namespace {

constexpr qint64 kChunk = 256 * 1024;
// Far deeper than any backup nests; a file of nothing but brackets stops here instead of growing the stack
// of open containers with the file.
constexpr qsizetype kMaxDepth = 1000;

bool isDigit(int c)
{
    return c >= '0' && c <= '9';
}

int hexValue(int c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Appends one code point as one to four UTF-8 bytes: the lead byte carries the top bits, each
// following byte six more. For U+20AC this gives E2 82 AC.
void appendUtf8(QByteArray *out, char32_t cp)
{
    if (cp < 0x80) {
        out->append(char(cp));
    } else if (cp < 0x800) {
        out->append(char(0xC0 | (cp >> 6)));
        out->append(char(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out->append(char(0xE0 | (cp >> 12)));
        out->append(char(0x80 | ((cp >> 6) & 0x3F)));
        out->append(char(0x80 | (cp & 0x3F)));
    } else {
        out->append(char(0xF0 | (cp >> 18)));
        out->append(char(0x80 | ((cp >> 12) & 0x3F)));
        out->append(char(0x80 | ((cp >> 6) & 0x3F)));
        out->append(char(0x80 | (cp & 0x3F)));
    }
}

} // namespace

// The device is neither opened nor owned by this constructor; it must be readable and outlive the
// reader. The limit applies to each string by itself, not to the document.
JsonStreamReader::JsonStreamReader(QIODevice *device, qint64 maxValueBytes)
    : m_device(device)
    , m_maxValueBytes(maxValueBytes)
{ }

// Keeps the first error, so a read failure is not overwritten by the syntax error that the missing
// bytes then cause. Returning false lets callers write return fail().
bool JsonStreamReader::fail(Error error)
{
    if (m_error == Error::None)
        m_error = error;
    return false;
}

// Drops the consumed bytes and appends the next chunk behind whatever is unread. False means end
// of input or an error, and only the error sets m_error. The buffer may move, so pointers into it
// are stale afterwards.
bool JsonStreamReader::fill()
{
    if (m_eof || failed())
        return false;
    // Must come before m_pos is reset: m_consumed counts the bytes already removed, so m_consumed
    // plus m_pos stays the offset in the input.
    m_consumed += m_pos;
    m_buffer.remove(0, m_pos);
    m_pos = 0;
    const qsizetype old = m_buffer.size();
    m_buffer.resize(old + kChunk);
    const qint64 n = m_device->read(m_buffer.data() + old, kChunk);
    if (n < 0) {
        m_buffer.resize(old);
        fail(Error::Read);
        return false;
    }
    m_buffer.resize(old + n);
    if (n == 0) {
        m_eof = true;
        return false;
    }
    return true;
}

int JsonStreamReader::peekChar()
{
    if (m_pos >= m_buffer.size() && !fill())
        return -1;
    // The cast keeps bytes of 0x80 and above positive, so that 0xFF reads as 255 and not as the -1
    // that marks the end.
    return static_cast<unsigned char>(m_buffer.at(m_pos));
}

int JsonStreamReader::getChar()
{
    const int c = peekChar();
    if (c >= 0)
        ++m_pos;
    return c;
}

void JsonStreamReader::skipSpace()
{
    for (;;) {
        const int c = peekChar();
        if (c == ' ' || c == '\t' || c == '\n' || c == '\r')
            ++m_pos;
        else
            return;
    }
}

// Skips white space but leaves the value unread. The answer rests on the first byte alone: a value
// starting with t is reported as Bool even if it is not true, and the matching read call finds
// that out. Invalid by itself records no error.
JsonStreamReader::Type JsonStreamReader::peek()
{
    if (failed())
        return Type::Invalid;
    skipSpace();
    switch (peekChar()) {
    case '{':
        return Type::Object;
    case '[':
        return Type::Array;
    case '"':
        return Type::String;
    case 't':
    case 'f':
        return Type::Bool;
    case 'n':
        return Type::Null;
    case '-':
    case '0':
    case '1':
    case '2':
    case '3':
    case '4':
    case '5':
    case '6':
    case '7':
    case '8':
    case '9':
        return Type::Number;
    default:
        return Type::Invalid;
    }
}

bool JsonStreamReader::enterObject()
{
    if (peek() != Type::Object || m_stack.size() >= kMaxDepth)
        return fail();
    ++m_pos;
    // A lower-case letter marks a container with no item read yet; the next calls turn it into
    // upper case, after which a comma is required before another item.
    m_stack.append('o');
    return true;
}

bool JsonStreamReader::enterArray()
{
    if (peek() != Type::Array || m_stack.size() >= kMaxDepth)
        return fail();
    ++m_pos;
    m_stack.append('a');
    return true;
}

// Returns true with the reader just past the colon; the caller must then read or skip the value
// before calling again. At the closing brace it pops the object and returns false.
bool JsonStreamReader::nextMember(QByteArray *name)
{
    if (failed() || m_stack.isEmpty() || (m_stack.back() != 'o' && m_stack.back() != 'O'))
        return fail();
    skipSpace();
    int c = peekChar();
    if (c == '}') {
        ++m_pos;
        m_stack.chop(1);
        return false;
    }
    if (m_stack.back() == 'O') {
        if (c != ',')
            return fail();
        ++m_pos;
        skipSpace();
    }
    m_stack.back() = 'O';
    // After a comma only a name is accepted, so a trailing comma as in {"a":1,} fails here.
    if (peekChar() != '"' || !readStringInto(name, true))
        return fail();
    skipSpace();
    if (getChar() != ':')
        return fail();
    return true;
}

// Works like nextMember, but stops before the element without looking at it. In [1,] the call
// after the comma therefore still returns true, and the error comes when the caller tries to read
// a value and meets the bracket.
bool JsonStreamReader::nextElement()
{
    if (failed() || m_stack.isEmpty() || (m_stack.back() != 'a' && m_stack.back() != 'A'))
        return fail();
    skipSpace();
    const int c = peekChar();
    if (c == ']') {
        ++m_pos;
        m_stack.chop(1);
        return false;
    }
    if (m_stack.back() == 'A') {
        if (c != ',')
            return fail();
        ++m_pos;
    }
    m_stack.back() = 'A';
    return true;
}

// Decodes a string from its opening quote on. With keep set, out must not be null; without it the
// string is still checked for length and escapes, but nothing is stored.
bool JsonStreamReader::readStringInto(QByteArray *out, bool keep)
{
    if (getChar() != '"')
        return fail();
    if (out)
        out->clear();
    qint64 length = 0;
    for (;;) {
        // Input that ends inside a string is a syntax error, while a failed read keeps its own
        // error.
        if (m_pos >= m_buffer.size() && !fill())
            return fail(failed() ? m_error : Error::Syntax);
        // Copy the run of plain characters in one go; only quotes, escapes and control characters stop it.
        const char *data = m_buffer.constData();
        qsizetype end = m_pos;
        while (end < m_buffer.size()) {
            const auto c = static_cast<unsigned char>(data[end]);
            if (c == '"' || c == '\\' || c < 0x20)
                break;
            ++end;
        }
        length += end - m_pos;
        // Checked on every pass, before the closing quote is accepted, so escapes counted in the
        // previous pass are covered too. Stopping here also keeps an endless string from filling
        // memory.
        if (length > m_maxValueBytes)
            return fail(Error::TooLarge);
        if (keep)
            out->append(data + m_pos, end - m_pos);
        m_pos = end;
        // The run reached the end of the buffer, not of the string; the next pass refills and goes
        // on.
        if (m_pos >= m_buffer.size())
            continue;
        const int c = getChar();
        if (c == '"')
            break;
        // The run stops at a quote, a backslash or a control character, so past this check the
        // byte is a backslash.
        if (c < 0x20)
            return fail();
        // An escape.
        const int e = getChar();
        char plain = 0;
        switch (e) {
        case '"':
            plain = '"';
            break;
        case '\\':
            plain = '\\';
            break;
        case '/':
            plain = '/';
            break;
        case 'b':
            plain = '\b';
            break;
        case 'f':
            plain = '\f';
            break;
        case 'n':
            plain = '\n';
            break;
        case 'r':
            plain = '\r';
            break;
        case 't':
            plain = '\t';
            break;
        case 'u':
            break;
        default:
            return fail();
        }
        if (e != 'u') {
            ++length;
            if (keep)
                out->append(plain);
            continue;
        }
        // Reads exactly four hex digits, or gives -1; the end of input counts as a bad digit.
        auto readHex4 = [this]() -> int {
            int value = 0;
            for (int i = 0; i < 4; ++i) {
                const int h = hexValue(getChar());
                if (h < 0)
                    return -1;
                value = value * 16 + h;
            }
            return value;
        };
        int unit = readHex4();
        if (unit < 0)
            return fail();
        char32_t cp = char32_t(unit);
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (getChar() != '\\' || getChar() != 'u')
                return fail();
            const int low = readHex4();
            if (low < 0xDC00 || low > 0xDFFF)
                return fail();
            cp = 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (char32_t(low) - 0xDC00);
        } else if (unit >= 0xDC00 && unit <= 0xDFFF) {
            return fail();
        }
        // Counts the longest UTF-8 form, whatever the code point really needs, so the limit can be
        // reached a little early but not overrun.
        length += 4;
        if (keep)
            appendUtf8(out, cp);
    }
    // Raw bytes were copied unchecked, and a character may be split between two chunks, so
    // validity can only be judged on the whole string.
    if (keep && !QUtf8StringView(*out).isValidUtf8())
        return fail();
    return true;
}

bool JsonStreamReader::readString(QByteArray *utf8)
{
    if (peek() != Type::String)
        return fail();
    return readStringInto(utf8, true);
}

// Collects the number as text, leaving conversion and range checks to the caller. The grammar is
// JSON's own: a digit is required after the point and after the exponent.
bool JsonStreamReader::readNumber(QByteArray *token)
{
    if (peek() != Type::Number)
        return fail();
    token->clear();
    auto take = [&]() {
        token->append(char(getChar()));
    };
    if (peekChar() == '-')
        take();
    // A leading zero stands alone: for 01 only the 0 is taken, and the digit left over makes the
    // final check fail.
    if (peekChar() == '0') {
        take();
    } else if (isDigit(peekChar())) {
        while (isDigit(peekChar()) && token->size() < 400)
            take();
    } else {
        return fail();
    }
    if (peekChar() == '.') {
        take();
        if (!isDigit(peekChar()))
            return fail();
        while (isDigit(peekChar()) && token->size() < 400)
            take();
    }
    if (peekChar() == 'e' || peekChar() == 'E') {
        take();
        if (peekChar() == '+' || peekChar() == '-')
            take();
        if (!isDigit(peekChar()))
            return fail();
        while (isDigit(peekChar()) && token->size() < 400)
            take();
    }
    // A number that goes on past any meaningful length is not something a backup holds.
    if (token->size() >= 400 || isDigit(peekChar()))
        return fail();
    return true;
}

bool JsonStreamReader::expectLiteral(const char *literal)
{
    for (const char *p = literal; *p; ++p) {
        if (getChar() != static_cast<unsigned char>(*p))
            return fail();
    }
    // The word must end here, so nullx is refused. The end of input gives -1 and passes.
    const int c = peekChar();
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || isDigit(c))
        return fail();
    return true;
}

bool JsonStreamReader::readBool(bool *value)
{
    if (peek() != Type::Bool)
        return fail();
    if (peekChar() == 't') {
        *value = true;
        return expectLiteral("true");
    }
    *value = false;
    return expectLiteral("false");
}

bool JsonStreamReader::readNull()
{
    if (peek() != Type::Null)
        return fail();
    return expectLiteral("null");
}

// Consumes one value of any kind, with all it contains, using the same calls as a normal read so
// that the syntax is still checked. base is the depth at the start; the value is complete once the
// stack is back at it, at once for a plain value and after the last closing bracket for a
// container.
bool JsonStreamReader::skipValue()
{
    // Iterative, so that deeply nested values in an unknown member cannot exhaust the stack.
    const qsizetype base = m_stack.size();
    QByteArray scratch;
    bool needValue = true;
    for (;;) {
        if (failed())
            return false;
        if (needValue) {
            switch (peek()) {
            case Type::Object:
                enterObject();
                break;
            case Type::Array:
                enterArray();
                break;
            case Type::String:
                readStringInto(nullptr, false);
                break;
            case Type::Number:
                readNumber(&scratch);
                break;
            case Type::Bool: {
                bool ignored;
                readBool(&ignored);
                break;
            }
            case Type::Null:
                readNull();
                break;
            case Type::Invalid:
                return fail();
            }
            needValue = false;
        }
        if (failed())
            return false;
        if (m_stack.size() == base)
            return true;
        const char top = m_stack.back();
        // False after a closing bracket means the container itself was the finished value, so the
        // next pass asks its parent for more instead of reading a value.
        if (top == 'o' || top == 'O')
            needValue = nextMember(&scratch);
        else
            needValue = nextElement();
    }
}

bool JsonStreamReader::atEnd()
{
    if (failed())
        return false;
    skipSpace();
    // peekChar gives -1 for a read error as well, so the error state is checked again before this
    // counts as the end.
    return peekChar() < 0 && !failed();
}
