#pragma once

#include <QByteArray>
#include <QString>

class QIODevice;

// A pull reader of JSON text from a device, one value at a time, so that a document far larger than memory
// can be walked. It holds only a read buffer and the value being read; a single string longer than
// maxValueBytes stops the walk. Any error is final: every later call fails.
class JsonStreamReader
{
public:
    enum class Type { Object, Array, String, Number, Bool, Null, Invalid };
    enum class Error { None, Syntax, TooLarge, Read };

    JsonStreamReader(QIODevice *device, qint64 maxValueBytes);

    // The type of the next value, read from its first character.
    Type peek();

    bool enterObject();
    // The next member's name, with the reader before its value; false at the end of the object (which is
    // then consumed) or on an error.
    bool nextMember(QByteArray *name);
    bool enterArray();
    // Whether another element follows; false at the end of the array (consumed) or on an error.
    bool nextElement();

    bool readString(QByteArray *utf8);
    // The number's text as written, checked against the JSON grammar.
    bool readNumber(QByteArray *token);
    bool readBool(bool *value);
    bool readNull();
    // Skips one value of any kind and depth without keeping it.
    bool skipValue();
    // True when only white space is left.
    bool atEnd();

    bool failed() const { return m_error != Error::None; }
    Error error() const { return m_error; }
    qint64 position() const { return m_consumed + m_pos; }

private:
    bool fill();
    int peekChar();
    int getChar();
    void skipSpace();
    bool fail(Error error = Error::Syntax);
    bool expectLiteral(const char *literal);
    bool readStringInto(QByteArray *out, bool keep);

    QIODevice *m_device;
    qint64 m_maxValueBytes;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qint64 m_consumed = 0;
    bool m_eof = false;
    Error m_error = Error::None;
    // One entry an open container: 'o' or 'a' before its first element, 'O' or 'A' after it.
    QByteArray m_stack;
};
