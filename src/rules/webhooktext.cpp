/*
 * Judges whether a webhook may use an address and fills body templates with JSON-escaped values.
 * validateURL() asks isLoopbackHost() when the scheme is plain http, and fillTemplate() passes
 * each value through jsonEscape(). Hosts are judged by their text alone, with no name lookup, and
 * nothing is kept between calls.
 */
#include "rules/webhooktext.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QUrl>

namespace WebhookText {

bool isLoopbackHost(const QString &rawHost)
{
    // An IPv6 host may come in brackets, as "[::1]". They are taken off because QHostAddress reads
    // the bare form.
    QString host = rawHost.toLower();
    if (host.startsWith(QLatin1Char('[')) && host.endsWith(QLatin1Char(']')))
        host = host.mid(1, host.size() - 2);
    if (host == QLatin1String("localhost"))
        return true;
    QHostAddress address;
    // Only a complete dotted quad or an IPv6 text counts; "127.1" and other short forms are host names.
    if (host.count(QLatin1Char('.')) != 3 && !host.contains(QLatin1Char(':')))
        return false;
    // Three dots alone prove nothing: "a.b.c.d" gets this far and fails here.
    if (!address.setAddress(host))
        return false;
    return address.isLoopback();
}

std::optional<QString> validateURL(const QString &address)
{
    const QString trimmed = address.trimmed();
    if (trimmed.isEmpty())
        return QCoreApplication::translate("WebhookText", "Enter the address (URL).");
    const QUrl url(trimmed, QUrl::StrictMode);
    const QString invalid = QCoreApplication::translate("WebhookText", "This is not a valid address.");
    if (!url.isValid())
        return invalid;
    const QString scheme = url.scheme().toLower();
    if (scheme.isEmpty())
        return invalid;
    const QString host = url.host().toLower();
    if (host.isEmpty())
        return invalid;
    // QUrl drops an empty user part ("https://@host"), so the authority is read as written as well.
    const QString authority = url.authority(QUrl::FullyEncoded);
    QString written = trimmed.section(QLatin1String("://"), 1);
    // Keeps only what stands before the path, query or fragment, where an "@" is allowed:
    // "@host/a" is cut to "@host" and refused below, while "host/@me" is cut to "host" and passes.
    for (qsizetype i = 0; i < written.size(); ++i) {
        const QChar c = written.at(i);
        if (c == QLatin1Char('/') || c == QLatin1Char('?') || c == QLatin1Char('#')) {
            written.truncate(i);
            break;
        }
    }
    if (!url.userInfo().isEmpty() || authority.contains(QLatin1Char('@')) ||
        written.contains(QLatin1Char('@'))) {
        return QCoreApplication::translate(
            "WebhookText", "Don't put a username or password in the address. Use a header instead.");
    }
    if (scheme == QLatin1String("https"))
        return std::nullopt;
    if (scheme == QLatin1String("http")) {
        if (isLoopbackHost(host))
            return std::nullopt;
        return QCoreApplication::translate("WebhookText",
                                           "Use https:// so the clip is encrypted on its way. Plain http is "
                                           "only allowed for this computer.");
    }
    return QCoreApplication::translate("WebhookText", "The address must start with https://.");
}

QString jsonEscape(const QString &text)
{
    QString out;
    out.reserve(text.size());
    for (QChar c : text) {
        // Works on UTF-16 units. The halves of a surrogate pair are far above 0x20 and pass
        // unchanged, so emoji stay whole.
        const char16_t u = c.unicode();
        switch (u) {
        case u'\t':
            out += QLatin1String("\\t");
            break;
        case u'\n':
            out += QLatin1String("\\n");
            break;
        case u'\r':
            out += QLatin1String("\\r");
            break;
        case u'"':
            out += QLatin1String("\\\"");
            break;
        case u'\\':
            out += QLatin1String("\\\\");
            break;
        default:
            if (u < 0x20)
                out += QStringLiteral("\\u%1").arg(int(u), 4, 16, QLatin1Char('0'));
            else
                out += c;
        }
    }
    return out;
}

QString fillTemplate(const QString &templateText, const QHash<QString, QString> &values)
{
    QString out;
    qsizetype pos = 0;
    const qsizetype size = templateText.size();
    while (pos < size) {
        const qsizetype open = templateText.indexOf(QLatin1String("{{"), pos);
        if (open < 0) {
            out += QStringView(templateText).mid(pos);
            break;
        }
        out += QStringView(templateText).mid(pos, open - pos);
        // With no closing braces left, the rest of the template is copied as it stands.
        const qsizetype close = templateText.indexOf(QLatin1String("}}"), open + 2);
        if (close < 0) {
            out += QStringView(templateText).mid(open);
            break;
        }
        const QString name = templateText.mid(open + 2, close - open - 2);
        // The name must match exactly, so "{{ text }}" with spaces is unknown. After a match the
        // search goes on behind the closing braces, so a clip that itself contains "{{title}}" is
        // not filled in again.
        if (auto it = values.constFind(name); it != values.cend()) {
            out += jsonEscape(it.value());
            pos = close + 2;
        } else {
            // Moves on by one brace only, so a placeholder starting one place later is still
            // found. In "{{{text}}" the first name read is "{text"; one "{" is written, and the
            // next round finds "text".
            out += QLatin1Char('{');
            pos = open + 1;
        }
    }
    return out;
}

} // namespace WebhookText
