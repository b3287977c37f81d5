/*
 * Delivers one clip to a web address and looks after the header values such calls use. send()
 * makes the checks that need no waiting, builds the request in a shared Call and passes it to
 * readHeaders(), which reads the secret store one header at a time and ends in transmit(). A
 * refusal comes back as a failed outcome in the returned future. Values are written, read and
 * forgotten under the key from account(), so that key must stay the same across all of them. The
 * forget functions drop values whose header or action is gone from the rules.
 */
#include "rules/webhooksender.h"

#include "model/clipitem.h"
#include "model/graphemes.h"
#include "model/uuidtext.h"
#include "platform/clock.h"
#include "platform/platformlayers.h"
#include "platform/secretstore.h"
#include "rules/ruleengine.h"
#include "rules/webhooktext.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QPromise>
#include <QSet>
#include <QStringDecoder>
#include <QUrl>

namespace {

// Borrowed, not owned: whoever sets it keeps the object alive until it is set back to null.
WebhookSender *g_override = nullptr;

// Skips leading white space and stops at the next one, so "  one two" gives "one". Blank text
// gives an empty string, because both positions end at the text's size.
QString firstWord(const QString &text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start).isSpace())
        ++start;
    qsizetype end = start;
    while (end < text.size() && !text.at(end).isSpace())
        ++end;
    return text.mid(start, end - start);
}

// The size counts UTF-16 units. A character takes at least one unit, so a text of at most limit
// units cannot hold more than limit characters and needs no slower walk.
QString prefix(const QString &text, qsizetype limit)
{
    return text.size() <= limit ? text : Graphemes::prefix(text, limit);
}

// A value that would end the header line or smuggle another one in is never sent.
bool isSafeHeaderValue(const QByteArray &value)
{
    for (char c : value) {
        if (c == '\r' || c == '\n' || c == '\0')
            return false;
    }
    return true;
}

// The text is encoded as UTF-8 first, so "é" becomes %C3%A9. The result is plain ASCII, which
// send() relies on when it turns the query back into a QString as Latin-1.
QByteArray queryPart(const QString &text)
{
    // Everything but the unreserved characters is escaped, so "+" travels as %2B and never reads as a space.
    return QUrl::toPercentEncoding(text);
}

} // namespace

// The state of one send. The callbacks hold it by shared pointer, so it outlives send() for as
// long as a header read or the reply is pending. The action is a copy, so a later edit of the rule
// does not change a call under way.
struct WebhookSender::Call
{
    QPromise<RuleOutcome> promise;
    RuleAction action;
    QNetworkRequest request;
    QByteArray method;
    QByteArray body;
    bool hasBody = false;
    // Names of headers left out of the request. They do not stop the call; transmit() names them
    // in the result.
    QStringList missing;
};

WebhookSender::WebhookSender(SecretStore *secrets, Clock *clock, QObject *parent)
    : QObject(parent)
    , m_secrets(secrets)
    , m_clock(clock)
{ }

WebhookSender::~WebhookSender() = default;

WebhookSender *WebhookSender::shared()
{
    if (g_override)
        return g_override;
    // Made at the first call without an override and never deleted, so it stays usable until the
    // process ends.
    static WebhookSender *instance = new WebhookSender(PlatformLayers::secretStore(),
                                                       PlatformLayers::clock());
    return instance;
}

void WebhookSender::setShared(WebhookSender *sender)
{
    g_override = sender;
}

QString WebhookSender::account(const QUuid &actionId, const QString &headerName)
{
    // HTTP header names ignore case, so "X-Token" and "x-token" share one stored value. Another
    // format here would leave the values already stored out of reach.
    return uuidText(actionId) + QLatin1Char('.') + headerName.toLower();
}

bool WebhookSender::isValidHeaderName(const QString &name)
{
    if (name.isEmpty())
        return false;
    static const QString separators = QStringLiteral("()<>@,;:\\\"/[]?={} \t");
    for (QChar c : name) {
        // The range test drops controls, the space and everything from DEL upwards; the list adds
        // the printable separators. What passes is ASCII, so readHeaders() loses nothing when it
        // converts the name with toLatin1().
        const char16_t u = c.unicode();
        if (u <= 0x20 || u >= 0x7f || separators.contains(c))
            return false;
    }
    return true;
}

void WebhookSender::setHeaderValue(const QString &value, const QUuid &actionId, const QString &headerName,
                                   QObject *context, std::function<void(bool ok)> done)
{
    const QString key = account(actionId, headerName);
    if (value.isEmpty()) {
        m_secrets->deletePassword(kService, key, context, done);
        return;
    }
    // The delete has to be asked for before the write, or it would take away the new value. It
    // gets an empty callback, so done reports the outcome of the write alone.
    m_secrets->deletePassword(kService, key, context, {});
    m_secrets->writePassword(kService, key, value.toUtf8(), context, done);
}

void WebhookSender::headerValue(const QUuid &actionId, const QString &headerName, QObject *context,
                                std::function<void(std::optional<QString>)> done)
{
    m_secrets->readPassword(kService, account(actionId, headerName), context,
                            [done](SecretStore::ReadResult result) {
                                // Each status other than Ok ends as no value, so the caller cannot
                                // tell an entry that is absent from a store that failed.
                                if (result.status != SecretStore::Status::Ok) {
                                    done(std::nullopt);
                                    return;
                                }
                                QStringDecoder decoder(QStringDecoder::Utf8);
                                // decode() returns a lazy object, and the conversion to QString
                                // does the actual decoding. It must therefore come before
                                // hasError() is asked. Bytes that are not valid UTF-8 count as no
                                // value.
                                const QString text = QString(decoder.decode(result.secret));
                                if (decoder.hasError())
                                    done(std::nullopt);
                                else
                                    done(text);
                            });
}

void WebhookSender::forgetHeader(const QUuid &actionId, const QString &headerName)
{
    m_secrets->deletePassword(kService, account(actionId, headerName));
}

void WebhookSender::forgetAction(const RuleAction &action)
{
    for (const QString &name : action.headerNames)
        forgetHeader(action.id, name);
}

namespace {

// The stored id of an action, read as decoding reads it: an id that does not read gets a fresh one on
// every read, so no value can be stored under it.
std::optional<QUuid> storedActionId(const QJsonObject &action)
{
    const QJsonValue v = action.value(QLatin1String("id"));
    if (!v.isString())
        return std::nullopt;
    // Text that is not a UUID gives the null id, which the next check turns down.
    const QUuid id = QUuid::fromString(v.toString());
    if (id.isNull())
        return std::nullopt;
    return id;
}

// Account names of the header values one stored rule refers to, for actions of any kind (a kind change
// keeps the names), read straight from the stored form with the same tolerance as decoding: a list with
// one element of another type reads as empty.
void addHeaderAccounts(const QJsonValue &rule, QSet<QString> &accounts)
{
    const QJsonValue actions = rule.toObject().value(QLatin1String("actions"));
    if (!actions.isArray())
        return;
    const QJsonArray list = actions.toArray();
    // A pass of its own before anything is collected: with [{...}, 5] the 5 makes the whole list
    // count as empty, so the first action must not have added its accounts already.
    for (const QJsonValue &item : list) {
        if (!item.isObject())
            return;
    }
    for (const QJsonValue &item : list) {
        const QJsonObject action = item.toObject();
        const QJsonValue names = action.value(QLatin1String("headerNames"));
        if (!names.isArray() || names.toArray().isEmpty())
            continue;
        const std::optional<QUuid> id = storedActionId(action);
        if (!id)
            continue;
        // Names are gathered here first and moved to accounts only when the whole list has been
        // read. ["X-A", 3] thus adds nothing, not even X-A, while the rule's other actions still
        // count.
        QStringList found;
        bool readable = true;
        for (const QJsonValue &name : names.toArray()) {
            if (!name.isString()) {
                readable = false;
                break;
            }
            found.append(name.toString());
        }
        if (!readable)
            continue;
        for (const QString &name : std::as_const(found))
            accounts.insert(WebhookSender::account(*id, name));
    }
}

QSet<QString> headerAccounts(const QJsonArray &rules)
{
    QSet<QString> accounts;
    for (const QJsonValue &rule : rules)
        addHeaderAccounts(rule, accounts);
    return accounts;
}

// Looks at the top level only: each element must be an object, whatever is inside it. An empty
// array passes, so deleting the last rule still forgets its values.
bool readsWhole(const QJsonArray &array)
{
    for (const QJsonValue &v : array) {
        if (!v.isObject())
            return false;
    }
    return true;
}

} // namespace

void WebhookSender::forgetRemovedHeaders(const QJsonArray &before, const QJsonArray &after)
{
    if (!readsWhole(after) || !readsWhole(before))
        return;
    // An edit replaces one rule and leaves the others shared with the list before, so only the rules
    // that differ are read; what they lose is checked against the whole new list before it is forgotten.
    QSet<QString> lost;
    // With equal sizes the rules are compared by position. Swapping two rules makes both positions
    // differ, but their accounts then land in lost and in kept, and the subtraction cancels them
    // out.
    if (before.size() == after.size()) {
        QSet<QString> kept;
        for (qsizetype i = 0; i < before.size(); ++i) {
            if (before.at(i) == after.at(i))
                continue;
            addHeaderAccounts(before.at(i), lost);
            addHeaderAccounts(after.at(i), kept);
        }
        lost.subtract(kept);
    } else {
        // After an insertion or a removal the positions no longer match up, so every account of
        // the old list is a candidate.
        lost = headerAccounts(before);
    }
    if (lost.isEmpty())
        return;
    // The same account can also stand in a rule that did not change and was therefore not read
    // above. Checking against the whole new list keeps a value that is still referred to there.
    lost.subtract(headerAccounts(after));
    for (const QString &account : std::as_const(lost))
        m_secrets->deletePassword(kService, account);
}

// Builds the values for the query, the standard message and the template. All nine keys are
// inserted even when their value is empty, because fillTemplate() leaves a placeholder with an
// unknown key as written: {{url}} for a plain note must become nothing, not stay "{{url}}".
QHash<QString, QString> WebhookSender::payloadFields(const RuleClip &clip, const QString &ruleName)
{
    const QString word = firstWord(clip.text);
    // A clip of another kind still counts as a link when its first word holds "://". The url field
    // then carries that word alone, without the text after it.
    const bool linkLike = clip.kind == QLatin1String("link") || word.contains(QLatin1String("://"));
    QHash<QString, QString> f;
    f.insert(QStringLiteral("text"), prefix(clip.text, kPayloadTextLimit));
    f.insert(QStringLiteral("type"), clip.kind);
    f.insert(QStringLiteral("app"), clip.appName);
    f.insert(QStringLiteral("title"), clip.title);
    f.insert(QStringLiteral("url"), linkLike ? word : QString());
    f.insert(QStringLiteral("domain"),
             linkLike ? RuleEngine::linkHost(clip.text).value_or(QString()) : QString());
    f.insert(QStringLiteral("id"), uuidText(clip.id));
    // The Z is quoted, literal text, so the conversion to UTC has to happen first: 12:00 at two
    // hours ahead of UTC is written as 10:00:00Z.
    f.insert(QStringLiteral("date"), clip.date.toUTC().toString(QStringLiteral("yyyy-MM-dd'T'HH:mm:ss'Z'")));
    f.insert(QStringLiteral("rule"), ruleName);
    return f;
}

// Some keys differ from the field names: app becomes source_app and date becomes copied_at. A
// field absent from f is written as an empty string.
QByteArray WebhookSender::standardMessage(const QHash<QString, QString> &f, bool test)
{
    QJsonObject clip;
    clip.insert(QLatin1String("id"), f.value(QStringLiteral("id")));
    clip.insert(QLatin1String("type"), f.value(QStringLiteral("type")));
    clip.insert(QLatin1String("text"), f.value(QStringLiteral("text")));
    clip.insert(QLatin1String("source_app"), f.value(QStringLiteral("app")));
    clip.insert(QLatin1String("title"), f.value(QStringLiteral("title")));
    clip.insert(QLatin1String("url"), f.value(QStringLiteral("url")));
    clip.insert(QLatin1String("domain"), f.value(QStringLiteral("domain")));
    clip.insert(QLatin1String("copied_at"), f.value(QStringLiteral("date")));
    QJsonObject message;
    message.insert(QLatin1String("event"), test ? QStringLiteral("test") : QStringLiteral("clip"));
    message.insert(QLatin1String("rule"), f.value(QStringLiteral("rule")));
    message.insert(QLatin1String("clip"), clip);
    // QJsonObject keeps its keys sorted and the compact form leaves "/" alone.
    return QJsonDocument(message).toJson(QJsonDocument::Compact);
}

QFuture<RuleOutcome> WebhookSender::send(const RuleAction &action, const QString &ruleName,
                                         const RuleClip &clip, bool test)
{
    auto call = std::make_shared<Call>();
    call->promise.start();
    QFuture<RuleOutcome> future = call->promise.future();
    // Used for refusals before any waiting starts, so the future that send() returns for them is
    // already finished.
    auto finish = [call](RuleOutcome outcome) {
        call->promise.addResult(std::move(outcome));
        call->promise.finish();
    };

    if (clip.isSensitive && !test) {
        finish(RuleOutcome::failed(tr("Skipped: sensitive clips are never sent.")));
        return future;
    }
    if (const auto problem = WebhookText::validateURL(action.url)) {
        finish(RuleOutcome::failed(tr("Not sent: %1").arg(*problem)));
        return future;
    }
    // Lower case is accepted, and a method outside the four becomes POST instead of an error.
    QString method = action.method.toUpper();
    if (method != QLatin1String("POST") && method != QLatin1String("PUT") &&
        method != QLatin1String("PATCH") && method != QLatin1String("GET")) {
        method = QStringLiteral("POST");
    }

    const QDateTime now = m_clock->now();
    // A sliding window: only calls less than 60 s old are carried over, which also keeps the
    // stored list short. After 20 calls at 0:00, one at 0:59 is refused and one at 1:00 goes
    // through.
    QList<QDateTime> recent;
    for (const QDateTime &when : m_recentCalls.value(action.id)) {
        if (when.msecsTo(now) < 60'000)
            recent.append(when);
    }
    if (recent.size() >= kCallsPerMinute && !test) {
        finish(RuleOutcome::failed(tr("Skipped: more than 20 calls in a minute.")));
        return future;
    }
    // Reached only by calls that were let through, so refused ones do not prolong the wait. Test
    // calls skip the limit but are recorded, and so use up room for later real calls. A call
    // stopped further down has used its place too.
    recent.append(now);
    m_recentCalls.insert(action.id, recent);

    const QHash<QString, QString> fields = payloadFields(clip, ruleName);
    const QString invalid = tr("Not sent: this is not a valid address.");
    QUrl url(action.url.trimmed(), QUrl::StrictMode);
    if (!url.isValid()) {
        finish(RuleOutcome::failed(invalid));
        return future;
    }

    if (method == QLatin1String("GET")) {
        // A query already in the address is kept in its escaped form and the fields follow it:
        // "k=1" becomes "k=1&type=...".
        QByteArray query = url.query(QUrl::FullyEncoded).toUtf8();
        auto append = [&query](const QString &name, const QString &value) {
            if (!query.isEmpty())
                query += '&';
            query += queryPart(name) + '=' + queryPart(value);
        };
        for (const char *name : {"type", "app", "title", "url", "domain", "id", "date", "rule"})
            append(QLatin1String(name), fields.value(QLatin1String(name)));
        // Cut a second time, since the field may hold up to 100,000 characters. The limit of 1,500
        // applies before escaping, so the escaped text can be longer.
        append(QStringLiteral("text"), prefix(fields.value(QStringLiteral("text")), kQueryTextLimit));
        if (test)
            append(QStringLiteral("test"), QStringLiteral("true"));
        url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
        if (!url.isValid()) {
            finish(RuleOutcome::failed(invalid));
            return future;
        }
    } else {
        const QString templateText = action.bodyTemplate;
        // A template of nothing but white space counts as no template and gets the standard
        // message.
        if (templateText.trimmed().isEmpty()) {
            call->body = standardMessage(fields, test);
            if (call->body.isEmpty())
                call->body = "{}";
        } else {
            call->body = WebhookText::fillTemplate(templateText, fields).toUtf8();
        }
        // Counts the UTF-8 bytes that will travel, not characters: 500,001 times "é" is 1,000,002
        // bytes and is refused, while exactly 1,000,000 bytes pass.
        if (call->body.size() > kBodyLimit) {
            finish(RuleOutcome::failed(tr("Not sent: the message is bigger than 1 MB.")));
            return future;
        }
        call->hasBody = true;
    }

    call->action = action;
    call->method = method.toLatin1();
    call->request = QNetworkRequest(url);
    // Qt 6 follows redirects by default. With the manual policy a 3xx answer is final and reaches
    // transmit() as a status of its own.
    call->request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                               QNetworkRequest::ManualRedirectPolicy);
    call->request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    call->request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    call->request.setAttribute(QNetworkRequest::CookieSaveControlAttribute, QNetworkRequest::Manual);
    if (call->hasBody)
        call->request.setRawHeader("Content-Type", "application/json");
    // Set before the user's headers are read. setRawHeader() replaces an earlier header of the
    // same name, so a User-Agent or Content-Type among the action's headers wins over the one set
    // here.
    call->request.setRawHeader("User-Agent", QByteArrayLiteral("Snipvale/" SNIPVALE_VERSION));
    readHeaders(call, 0);
    return future;
}

// Handles the header at index and calls itself for the next one once the value has arrived. With
// two names it runs with 0, 1 and 2, and the last call finds no name left and transmits.
void WebhookSender::readHeaders(std::shared_ptr<Call> call, qsizetype index)
{
    if (index >= call->action.headerNames.size()) {
        transmit(call);
        return;
    }
    const QString name = call->action.headerNames.at(index);
    if (!isValidHeaderName(name)) {
        call->missing.append(name);
        readHeaders(call, index + 1);
        return;
    }
    headerValue(call->action.id, name, this, [this, call, name, index](std::optional<QString> value) {
        // A value that is absent, empty or unfit for a header line gets the same treatment: the
        // header is left out and noted, and the chain goes on.
        const QByteArray bytes = value ? value->toUtf8() : QByteArray();
        if (bytes.isEmpty() || !isSafeHeaderValue(bytes))
            call->missing.append(name);
        else
            call->request.setRawHeader(name.toLatin1(), bytes);
        readHeaders(call, index + 1);
    });
}

void WebhookSender::transmit(std::shared_ptr<Call> call)
{
    // A client of its own for every call: nothing is cached, no cookie is kept between calls.
    auto *manager = new QNetworkAccessManager(this);
    // sendCustomRequest() serves all four methods, as it takes the method as text. GET uses the
    // form without a body.
    QNetworkReply *reply = call->hasBody ? manager->sendCustomRequest(call->request, call->method, call->body)
                                         : manager->sendCustomRequest(call->request, call->method);
    // The response body is not kept.
    connect(reply, &QNetworkReply::readyRead, reply, [reply]() { reply->skip(reply->bytesAvailable()); });
    auto timedOut = std::make_shared<bool>(false);
    QPointer<QNetworkReply> guarded(reply);
    // A deadline for the whole request, not only for silence on the line.
    m_clock->singleShot(kDeadlineMs, reply, [guarded, timedOut]() {
        // The flag must go up before abort(), because aborting makes the reply emit finished(),
        // and the handler below reads the flag to tell the deadline from another network error.
        if (guarded && guarded->isRunning()) {
            *timedOut = true;
            guarded->abort();
        }
    });
    connect(reply, &QNetworkReply::finished, this, [call, reply, manager, timedOut]() {
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        RuleOutcome outcome;
        if (*timedOut) {
            outcome = RuleOutcome::failed(tr("The server did not answer within 10 seconds."));
        } else if (!status.isValid() && reply->error() != QNetworkReply::NoError) {
            // No HTTP status came at all, for instance when the host was not found or the
            // connection was refused. Qt also reports an error for answers such as 404, but those
            // have a status and are judged by it below.
            outcome = RuleOutcome::failed(reply->errorString());
        } else {
            const int code = status.isValid() ? status.toInt() : 0;
            // Added to results that carry a status, where a header left out may explain the
            // answer: "HTTP 401 (header X-Token is not set on this device)".
            const auto withNote = [call](const QString &result) {
                if (call->missing.isEmpty())
                    return result;
                return tr("%1 (header %2 is not set on this device)", "result, missing header names")
                    .arg(result, call->missing.join(QStringLiteral(", ")));
            };
            const QString httpStatus = QStringLiteral("HTTP ") + QString::number(code);
            if (code >= 200 && code <= 299)
                outcome = RuleOutcome::succeeded(withNote(httpStatus));
            else if (code >= 300 && code <= 399)
                outcome = RuleOutcome::failed(withNote(tr("HTTP %1: redirects are not followed.").arg(code)));
            else
                outcome = RuleOutcome::failed(withNote(httpStatus));
        }
        // This runs inside a signal of the reply, so neither object may be deleted on the spot;
        // both go when control is back in the event loop.
        reply->deleteLater();
        manager->deleteLater();
        call->promise.addResult(outcome);
        call->promise.finish();
    });
}
