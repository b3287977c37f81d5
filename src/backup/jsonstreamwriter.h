#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <QUuid>

// Compact JSON appended to a byte buffer, members in the order they are written. Strings are UTF-8 with the
// quotation mark, the backslash, control characters and every forward slash escaped; dates are UTC to the
// second with a "Z"; byte data is standard base64 with padding.
class JsonStreamWriter
{
public:
    explicit JsonStreamWriter(QByteArray *out);

    void beginObject();
    void endObject();
    void beginArray();
    void endArray();
    // The name of the next member of the object being written.
    void key(const char *name);

    void string(const QString &text);
    void integer(qint64 value);
    void boolean(bool value);
    void date(const QDateTime &date);
    void uuid(const QUuid &id);
    void bytes(const QByteArray &data);

    static QString dateText(const QDateTime &date);

private:
    void separate();
    void quoted(const QByteArray &utf8);

    QByteArray *m_out;
    // One entry a level: whether the next value there needs a comma before it.
    QByteArray m_needsComma;
    bool m_afterKey = false;
};
