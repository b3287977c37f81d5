/*
 * Builds JSON text straight in the caller's byte buffer, with no tree in between. Each value, key
 * and opening bracket first goes through separate(), which decides from the innermost nesting
 * entry whether a comma is due. Text of every kind then ends in quoted(), the one place that
 * escapes. Nothing checks the nesting, so the caller must match each begin with its end and write
 * a key before each member's value.
 */
#include "backup/jsonstreamwriter.h"

#include "model/uuidtext.h"

JsonStreamWriter::JsonStreamWriter(QByteArray *out)
    : m_out(out)
{ }

// In [1,2] the array pushes 0; the 1 finds 0, writes no comma and sets the entry to 1; the 2 finds
// 1 and writes the comma. A value after a key returns early, because its key has already done this
// for the pair.
void JsonStreamWriter::separate()
{
    if (m_afterKey) {
        m_afterKey = false;
        return;
    }
    if (!m_needsComma.isEmpty()) {
        if (m_needsComma.back())
            m_out->append(',');
        m_needsComma.back() = 1;
    }
}

void JsonStreamWriter::beginObject()
{
    // Before the push, so that the comma is decided by the enclosing level and not by the new one.
    separate();
    m_out->append('{');
    m_needsComma.append(char(0));
}

void JsonStreamWriter::endObject()
{
    m_out->append('}');
    m_needsComma.chop(1);
}

void JsonStreamWriter::beginArray()
{
    separate();
    m_out->append('[');
    m_needsComma.append(char(0));
}

void JsonStreamWriter::endArray()
{
    m_out->append(']');
    m_needsComma.chop(1);
}

void JsonStreamWriter::key(const char *name)
{
    separate();
    quoted(QByteArray(name));
    m_out->append(':');
    m_afterKey = true;
}

void JsonStreamWriter::quoted(const QByteArray &utf8)
{
    static const char hex[] = "0123456789abcdef";
    // Room for the two quotation marks and about one escape in sixteen bytes: 160 bytes reserve
    // 172. More escapes only make the buffer grow again.
    m_out->reserve(m_out->size() + utf8.size() + utf8.size() / 16 + 2);
    m_out->append('"');
    const char *data = utf8.constData();
    const qsizetype n = utf8.size();
    qsizetype runStart = 0;
    for (qsizetype i = 0; i < n; ++i) {
        // Unsigned, or UTF-8 bytes from 0x80 up could compare as negative and be taken for control
        // characters.
        const auto c = static_cast<unsigned char>(data[i]);
        if (c >= 0x20 && c != '"' && c != '\\' && c != '/')
            continue;
        // Plain characters go in as one run; only the ones that need an escape stop it.
        m_out->append(data + runStart, i - runStart);
        runStart = i + 1;
        switch (c) {
        case '"':
            m_out->append("\\\"", 2);
            break;
        case '\\':
            m_out->append("\\\\", 2);
            break;
        case '/':
            m_out->append("\\/", 2);
            break;
        case '\n':
            m_out->append("\\n", 2);
            break;
        case '\r':
            m_out->append("\\r", 2);
            break;
        case '\t':
            m_out->append("\\t", 2);
            break;
        case '\b':
            m_out->append("\\b", 2);
            break;
        case '\f':
            m_out->append("\\f", 2);
            break;
        default: {
            const char escaped[] = {'\\', 'u', '0', '0', hex[c >> 4], hex[c & 15]};
            m_out->append(escaped, 6);
        }
        }
    }
    m_out->append(data + runStart, n - runStart);
    m_out->append('"');
}

void JsonStreamWriter::string(const QString &text)
{
    separate();
    quoted(text.toUtf8());
}

void JsonStreamWriter::integer(qint64 value)
{
    separate();
    m_out->append(QByteArray::number(value));
}

void JsonStreamWriter::boolean(bool value)
{
    separate();
    m_out->append(value ? "true" : "false");
}

QString JsonStreamWriter::dateText(const QDateTime &date)
{
    // Whole seconds: the sub-second part is dropped, not rounded, so a date never moves forward.
    return date.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'"));
}

void JsonStreamWriter::date(const QDateTime &date)
{
    string(dateText(date));
}

void JsonStreamWriter::uuid(const QUuid &id)
{
    string(uuidText(id));
}

void JsonStreamWriter::bytes(const QByteArray &data)
{
    separate();
    quoted(data.toBase64());
}
