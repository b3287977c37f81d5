#pragma once

#include <QHash>
#include <QString>

#include <optional>

// The pure text rules of the webhook action: which addresses may be used, and how a body template is
// filled. Safe on any thread.
namespace WebhookText {

// Nothing when the address may be used; otherwise one sentence saying why not. Plain http is accepted
// only for loopback hosts (localhost, 127.0.0.0/8, ::1).
std::optional<QString> validateURL(const QString &address);
bool isLoopbackHost(const QString &host);
// Escaped for use between the quotation marks of a JSON string.
QString jsonEscape(const QString &text);
// {{name}} replaced by the escaped value of name, left to right in one pass; unknown names stay as written.
QString fillTemplate(const QString &templateText, const QHash<QString, QString> &values);

} // namespace WebhookText
