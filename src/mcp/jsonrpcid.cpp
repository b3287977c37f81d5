#include "mcp/jsonrpcid.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace {

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

qsizetype skipSpace(const QByteArray &text, qsizetype i)
{
    while (i < text.size() && isSpace(text.at(i)))
        ++i;
    return i;
}

// From the opening quote to just past the closing one; -1 when the string does not end.
qsizetype skipString(const QByteArray &text, qsizetype i)
{
    for (++i; i < text.size(); ++i) {
        const char c = text.at(i);
        if (c == '\\')
            ++i;
        else if (c == '"')
            return i + 1;
    }
    return -1;
}

// From the first character of a value to just past it; -1 when it does not end.
qsizetype skipValue(const QByteArray &text, qsizetype i)
{
    if (i >= text.size())
        return -1;
    const char first = text.at(i);
    if (first == '"')
        return skipString(text, i);
    if (first == '{' || first == '[') {
        int depth = 0;
        while (i < text.size()) {
            const char c = text.at(i);
            if (c == '"') {
                i = skipString(text, i);
                if (i < 0)
                    return -1;
                continue;
            }
            if (c == '{' || c == '[')
                ++depth;
            else if ((c == '}' || c == ']') && --depth == 0)
                return i + 1;
            ++i;
        }
        return -1;
    }
    while (i < text.size() && !isSpace(text.at(i)) && text.at(i) != ',' && text.at(i) != '}' &&
           text.at(i) != ']')
        ++i;
    return i;
}

// A member name as written, quotes included; escapes are rare enough to leave to the JSON reader.
bool isIdName(const QByteArray &quoted)
{
    if (!quoted.contains('\\'))
        return quoted == "\"id\"";
    const QJsonDocument document = QJsonDocument::fromJson('[' + quoted + ']');
    return document.array().at(0).toString() == QLatin1String("id");
}

QByteArray valueText(const QJsonValue &value)
{
    const QByteArray wrapped = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return wrapped.mid(1, wrapped.size() - 2);
}

} // namespace

namespace JsonRpcId {

QByteArray numberText(const QByteArray &request, const QJsonValue &parsed)
{
    if (!parsed.isDouble())
        return {};
    qsizetype i = skipSpace(request, 0);
    if (i >= request.size() || request.at(i) != '{')
        return {};
    i = skipSpace(request, i + 1);
    QByteArray found;
    while (i < request.size() && request.at(i) == '"') {
        const qsizetype nameEnd = skipString(request, i);
        if (nameEnd < 0)
            return {};
        const QByteArray name = request.mid(i, nameEnd - i);
        i = skipSpace(request, nameEnd);
        if (i >= request.size() || request.at(i) != ':')
            return {};
        i = skipSpace(request, i + 1);
        const qsizetype valueEnd = skipValue(request, i);
        if (valueEnd < 0)
            return {};
        if (isIdName(name))
            found = request.mid(i, valueEnd - i);
        i = skipSpace(request, valueEnd);
        if (i >= request.size() || request.at(i) != ',')
            break;
        i = skipSpace(request, i + 1);
    }
    if (found.isEmpty() || (found.at(0) != '-' && (found.at(0) < '0' || found.at(0) > '9')))
        return {};
    // The text must be the member the reader kept, should a request name its id twice.
    bool ok = false;
    const double value = found.toDouble(&ok);
    if (!ok || value != parsed.toDouble())
        return {};
    return found;
}

QByteArray serialize(const QJsonObject &response, const QByteArray &idText)
{
    if (idText.isEmpty())
        return QJsonDocument(response).toJson(QJsonDocument::Compact);
    // The members in the order the JSON writer gives them: keys sorted.
    QByteArray out = "{";
    for (auto it = response.begin(); it != response.end(); ++it) {
        if (out.size() > 1)
            out += ',';
        out += valueText(it.key()) + ':';
        out += it.key() == QLatin1String("id") ? idText : valueText(it.value());
    }
    return out + '}';
}

} // namespace JsonRpcId
