/*
 * Answers MCP requests, one JSON-RPC line at a time, and leaves consent, clip access and the
 * activity record to the host. handleLine parses and dispatches; "initialize" must be accepted by
 * the host before tools can be listed or called. A tool call then passes a second gate, runs in
 * the host, is recorded and only then answered. Host callbacks may arrive after the connection has
 * gone, so they hold the core through a QPointer and check it before use. Replies take one path
 * back, where a numeric id regains its original spelling.
 */
#include "mcp/mcpcore.h"

#include "mcp/jsonrpcid.h"
#include "mcp/mcphost.h"

#include <QJsonDocument>
#include <QJsonParseError>
#include <QPointer>

namespace {

// Sent in the "initialize" result with kNotice appended directly, hence the space at the end.
const QString kInstructions = QStringLiteral(
    "Read-only access to the user's Snipvale clipboard history on this computer: what they copied, its type "
    "(text, "
    "link, code, image, file, color, email, phone), category, source app, board and time. Sensitive clips "
    "(passwords, keys, cards) are never shared. ");

// Wraps a successful result, and also a failed tool call: that is an ordinary result marked
// isError, not a JSON-RPC error.
QJsonObject resultResponse(const QJsonValue &id, const QJsonValue &result)
{
    return QJsonObject{{QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
                       {QStringLiteral("id"), id},
                       {QStringLiteral("result"), result}};
}

// extra supplies further schema keywords such as "minimum" or "enum". type and description are
// inserted last, so they win over the same keys in extra.
QJsonObject schemaProperty(const QString &type, const QString &description, const QJsonObject &extra = {})
{
    QJsonObject object = extra;
    object.insert(QStringLiteral("type"), type);
    object.insert(QStringLiteral("description"), description);
    return object;
}

// Filters shared by list_clips and search_clips; withQuery adds the search words for the latter.
// The schema tells the client what to send, while handleToolsCall hands the arguments to the host
// as received.
QJsonObject listProperties(bool withQuery)
{
    QJsonObject properties{
        {QStringLiteral("limit"),
         schemaProperty(QStringLiteral("integer"), QStringLiteral("How many clips to return (1 to 50)."),
                        {{QStringLiteral("minimum"), 1},
                         {QStringLiteral("maximum"), 50},
                         {QStringLiteral("default"), 20}})},
        {QStringLiteral("offset"),
         schemaProperty(QStringLiteral("integer"),
                        QStringLiteral("Skip this many matching clips (for the next page)."),
                        {{QStringLiteral("minimum"), 0}, {QStringLiteral("default"), 0}})},
        {QStringLiteral("type"),
         schemaProperty(
             QStringLiteral("string"),
             QStringLiteral(
                 "Only clips of this type. \"screenshot\" returns screenshots (images and screenshot "
                 "files)."),
             {{QStringLiteral("enum"),
               QJsonArray{QStringLiteral("text"), QStringLiteral("richText"), QStringLiteral("link"),
                          QStringLiteral("image"), QStringLiteral("file"), QStringLiteral("code"),
                          QStringLiteral("color"), QStringLiteral("email"), QStringLiteral("phone"),
                          QStringLiteral("screenshot")}}})},
        {QStringLiteral("app"),
         schemaProperty(QStringLiteral("string"),
                        QStringLiteral("Only clips copied from an app whose name contains this "
                                       "text, e.g. \"Firefox\" or \"Terminal\"."))},
        {QStringLiteral("board"),
         schemaProperty(QStringLiteral("string"),
                        QStringLiteral("Only clips pinned to the board with this name."))},
        {QStringLiteral("pinned"),
         schemaProperty(QStringLiteral("boolean"),
                        QStringLiteral("true = only pinned clips, false = only unpinned."))},
        {QStringLiteral("since"),
         schemaProperty(QStringLiteral("string"),
                        QStringLiteral("Only clips used on or after this ISO 8601 date or time, "
                                       "e.g. 2026-11-30 or 2026-11-30T09:00:00Z."))},
        {QStringLiteral("until"),
         schemaProperty(QStringLiteral("string"),
                        QStringLiteral("Only clips used on or before this ISO 8601 date or time."))},
    };
    if (withQuery) {
        properties.insert(
            QStringLiteral("query"),
            schemaProperty(QStringLiteral("string"),
                           QStringLiteral("Words to look for in the clip text, title, image text (OCR) and "
                                          "app name. Also understands kind:link app:firefox is:pinned "
                                          "is:screenshot.")));
    }
    return properties;
}

// Builds one catalog entry. The annotations are the same for every tool, so they hold only as long
// as each tool merely reads; a tool that changes clips would need its own.
QJsonObject tool(const QString &name, const QString &title, const QString &description,
                 const QJsonObject &properties, const QStringList &required = {})
{
    QJsonObject schema{{QStringLiteral("type"), QStringLiteral("object")},
                       {QStringLiteral("properties"), properties},
                       {QStringLiteral("additionalProperties"), false}};
    // Tools without mandatory arguments leave the keyword out rather than listing an empty array.
    if (!required.isEmpty())
        schema.insert(QStringLiteral("required"), QJsonArray::fromStringList(required));
    const QJsonObject annotations{{QStringLiteral("title"), title},
                                  {QStringLiteral("readOnlyHint"), true},
                                  {QStringLiteral("destructiveHint"), false},
                                  {QStringLiteral("idempotentHint"), true},
                                  {QStringLiteral("openWorldHint"), false}};
    return QJsonObject{{QStringLiteral("name"), name},
                       {QStringLiteral("title"), title},
                       {QStringLiteral("description"), description},
                       {QStringLiteral("inputSchema"), schema},
                       {QStringLiteral("annotations"), annotations}};
}

} // namespace

MCPCore::MCPCore(MCPHost *host, const QString &serverVersion, QObject *parent)
    : QObject(parent)
    , m_host(host)
    , m_serverVersion(serverVersion)
{ }

MCPCore::~MCPCore() = default;

// Checks run from the outside in: valid JSON, an object, a string method, an id, then the method
// name. Each path either calls done itself or hands respond to a handler that does.
void MCPCore::handleLine(const QByteArray &line, Reply done)
{
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(line, &error);
    if (error.error != QJsonParseError::NoError || document.isNull()) {
        // The id cannot be known when the text does not parse, so the error carries a null one.
        done(serialize(jsonRpcError(QJsonValue::Null, -32700, QStringLiteral("Parse error"))));
        return;
    }
    // An array is valid JSON but would be a batch; it is refused as a whole, with one error and no
    // id.
    if (!document.isObject()) {
        done(serialize(jsonRpcError(QJsonValue::Null, -32600, QStringLiteral("Batches are not supported"))));
        return;
    }
    const QJsonObject request = document.object();
    const QJsonValue id = request.value(QStringLiteral("id"));
    // The id text is taken now, while the line is at hand, because the answer may come much later.
    // An id written as 1.0 then goes back as 1.0 and not as 1. For a string id the text is empty
    // and the parsed value is used.
    const Respond respond = [done, idText = JsonRpcId::numberText(line, id)](const QJsonObject &response) {
        done(JsonRpcId::serialize(response, idText));
    };
    // A null id is treated like a missing one: the message counts as a notification and gets no
    // answer.
    const bool hasId = !id.isUndefined() && !id.isNull();
    const QJsonValue method = request.value(QStringLiteral("method"));
    if (!method.isString()) {
        // A request the client waits for must not go unanswered; without an id nobody waits.
        if (hasId)
            respond(jsonRpcError(id, -32600, QStringLiteral("Invalid Request")));
        else
            done(std::nullopt);
        return;
    }
    // Notifications stop here whatever their method, so an "initialize" without an id changes
    // nothing. done still runs, with nothing to write.
    if (!hasId) {
        done(std::nullopt);
        return;
    }
    // Missing params, or params that are not an object, become an empty object, so the handlers
    // need no check of their own.
    const QJsonObject params = request.value(QStringLiteral("params")).toObject();
    const QString name = method.toString();
    if (name == QLatin1String("initialize")) {
        handleInitialize(id, params, respond);
    } else if (name == QLatin1String("ping")) {
        // Answered even before "initialize", since it reveals nothing about the clips.
        respond(resultResponse(id, QJsonObject()));
    } else if (name == QLatin1String("tools/list")) {
        if (m_authorized)
            respond(resultResponse(id, QJsonObject{{QStringLiteral("tools"), toolCatalog()}}));
        else
            respond(jsonRpcError(id, -32002, QStringLiteral("Send initialize first")));
    } else if (name == QLatin1String("tools/call")) {
        handleToolsCall(id, params, respond);
    } else {
        respond(jsonRpcError(id, -32601, QStringLiteral("Method not found")));
    }
}

// Stores who the client says it is, picks the protocol version and asks the host for consent. The
// answer is sent from the callback, which may run during this call or long after it.
void MCPCore::handleInitialize(const QJsonValue &id, const QJsonObject &params, const Respond &respond)
{
    const QJsonObject clientInfo = params.value(QStringLiteral("clientInfo")).toObject();
    // The name is shown to the user and becomes part of the allow key, so it is cleaned before
    // anything else sees it. A name made only of blanks or removed characters ends up empty and
    // gets the fallback.
    QString name = MCPClientInfo::sanitizedText(clientInfo.value(QStringLiteral("name")).toString());
    if (name.isEmpty())
        name = QStringLiteral("unknown app");
    // The peer identity is copied here, so setPeerIdentity has to be called before the
    // "initialize" line is handled.
    m_client = MCPClientInfo{
        name, MCPClientInfo::sanitizedText(clientInfo.value(QStringLiteral("version")).toString()),
        m_peerIdentity};

    const QString asked = params.value(QStringLiteral("protocolVersion")).toString();
    // A supported version is echoed: "2024-11-05" stays "2024-11-05". An unknown or missing one
    // gets the default, and the client decides whether it can go on with that.
    const QString version = protocolVersions().contains(asked) ? asked : kDefaultProtocolVersion;

    m_host->authorize(
        m_client,
        [self = QPointer<MCPCore>(this), id, version, respond](const std::optional<QString> &refusal) {
            if (!self)
                return;
            if (refusal) {
                // A refusal also withdraws an authorisation from an earlier "initialize" on the
                // same connection.
                self->m_authorized = false;
                respond(jsonRpcError(id, -32000, *refusal));
                return;
            }
            self->m_authorized = true;
            const QJsonObject result{
                {QStringLiteral("protocolVersion"), version},
                {QStringLiteral("capabilities"),
                 QJsonObject{{QStringLiteral("tools"), QJsonObject{{QStringLiteral("listChanged"), false}}}}},
                {QStringLiteral("serverInfo"),
                 QJsonObject{{QStringLiteral("name"), QStringLiteral("snipvale")},
                             {QStringLiteral("title"), QStringLiteral("Snipvale")},
                             {QStringLiteral("version"), self->m_serverVersion}}},
                {QStringLiteral("instructions"), QString(kInstructions + kNotice)},
            };
            respond(resultResponse(id, result));
        });
}

// Runs one tool call through its steps: authorised, known tool, access check, run, record, answer.
// The first two failures are protocol errors and are not recorded; from the access check on,
// failures are recorded and returned as tool errors.
void MCPCore::handleToolsCall(const QJsonValue &id, const QJsonObject &params, const Respond &respond)
{
    if (!m_authorized) {
        respond(jsonRpcError(id, -32002, QStringLiteral("Send initialize first")));
        return;
    }
    const QString toolName = params.value(QStringLiteral("name")).toString();
    // A missing or non-string name reads as an empty string and is refused here, so the host is
    // handed known tool names only.
    if (!toolNames().contains(toolName)) {
        respond(jsonRpcError(id, -32602, QStringLiteral("Unknown tool")));
        return;
    }
    const QJsonObject arguments = params.value(QStringLiteral("arguments")).toObject();
    // Asked again for each call, so access the host no longer grants takes effect without a new
    // "initialize".
    m_host->checkAccess(
        m_client,
        [self = QPointer<MCPCore>(this), id, toolName, arguments,
         respond](const std::optional<QString> &refusal) {
            if (!self)
                return;
            // Host and client name are copied out of the core because the inner callback needs
            // them even after the core has been destroyed. The host must therefore also outlive
            // any tool still running.
            MCPHost *host = self->m_host;
            const QString clientName = self->m_client.name;
            if (refusal) {
                // Recorded before the reply, with the refusal as its summary and ok false.
                host->recordActivity(clientName, toolName, *refusal, false);
                respond(resultResponse(id, toolError(*refusal)));
                return;
            }
            host->runTool(toolName, arguments,
                          [self, host, id, toolName, clientName, respond](const MCPToolOutcome &outcome) {
                              // The call happened even when its client has gone meanwhile.
                              host->recordActivity(clientName, toolName,
                                                   outcome.ok ? outcome.summary : outcome.message,
                                                   outcome.ok);
                              if (self)
                                  respond(toolResult(id, outcome));
                          });
        });
}

// outcome is taken by value, so the notice can be added to its payload without touching the host's
// copy.
QJsonObject MCPCore::toolResult(const QJsonValue &id, MCPToolOutcome outcome)
{
    if (!outcome.ok)
        return resultResponse(id, toolError(outcome.message));
    // Added before the payload is serialized, so both the text and the structured form carry the
    // warning.
    outcome.payload.insert(QStringLiteral("notice"), kNotice);
    const QByteArray text = serialize(outcome.payload);
    const QJsonObject result{
        {QStringLiteral("content"),
         QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("text")},
                                {QStringLiteral("text"), QString::fromUtf8(text)}}}},
        {QStringLiteral("structuredContent"), outcome.payload},
        {QStringLiteral("isError"), false},
    };
    return resultResponse(id, result);
}

QJsonObject MCPCore::jsonRpcError(const QJsonValue &id, int code, const QString &message)
{
    return QJsonObject{
        {QStringLiteral("jsonrpc"), QStringLiteral("2.0")},
        {QStringLiteral("id"), id.isUndefined() ? QJsonValue(QJsonValue::Null) : id},
        {QStringLiteral("error"),
         QJsonObject{{QStringLiteral("code"), code}, {QStringLiteral("message"), message}}},
    };
}

// Gives only the result part; the caller adds the id through resultResponse. The message is put in
// the content, where a client reads ordinary tool output.
QJsonObject MCPCore::toolError(const QString &message)
{
    return QJsonObject{
        {QStringLiteral("content"),
         QJsonArray{QJsonObject{{QStringLiteral("type"), QStringLiteral("text")},
                                {QStringLiteral("text"), message}}}},
        {QStringLiteral("isError"), true},
    };
}

// The names here must match toolNames: a tool listed only in the catalog would be offered to
// clients and then refused as unknown.
const QJsonArray &MCPCore::toolCatalog()
{
    static const QJsonArray catalog{
        tool(QStringLiteral("overview"), QStringLiteral("Clipboard overview"),
             QStringLiteral(
                 "Summary of the user's clipboard history: total clips, how many of each type, the busiest "
                 "source apps, boards, newest clip time, and the history window the user allows. Call "
                 "this first to see what exists."),
             QJsonObject()),
        tool(QStringLiteral("list_clips"), QStringLiteral("List recent clips"),
             QStringLiteral(
                 "Recent clips, newest first, with type, category, source app, board and time. Text is cut "
                 "to 400 characters; use get_clip for the full clip. Never includes sensitive clips."),
             listProperties(false)),
        tool(QStringLiteral("search_clips"), QStringLiteral("Search clips"),
             QStringLiteral(
                 "Find clips by words in their text, title, image text (OCR) or app name, optionally "
                 "filtered by type, app, board or date. Newest first. Never includes sensitive clips."),
             listProperties(true), {QStringLiteral("query")}),
        tool(QStringLiteral("get_clip"), QStringLiteral("Get one clip"),
             QStringLiteral(
                 "The full clip with this id (text up to 20,000 characters, image text, file names and "
                 "metadata). Images and file contents are never sent, only their text and names."),
             QJsonObject{{QStringLiteral("id"),
                          schemaProperty(QStringLiteral("string"),
                                         QStringLiteral("The clip id from list_clips or search_clips."))}},
             {QStringLiteral("id")}),
        tool(QStringLiteral("get_latest_clip"), QStringLiteral("Get the latest clip"),
             QStringLiteral(
                 "The most recent clip the user copied that can be shared (sensitive clips are skipped), in "
                 "full."),
             QJsonObject()),
    };
    return catalog;
}

// What handleToolsCall accepts. Adding a tool means extending this list, toolCatalog and the
// host's runTool together.
const QStringList &MCPCore::toolNames()
{
    static const QStringList names{QStringLiteral("overview"), QStringLiteral("list_clips"),
                                   QStringLiteral("search_clips"), QStringLiteral("get_clip"),
                                   QStringLiteral("get_latest_clip")};
    return names;
}

// handleInitialize only tests membership, so the order has no effect. kDefaultProtocolVersion has
// to stay in this list, or the server would fall back to a version it does not name as supported.
const QStringList &MCPCore::protocolVersions()
{
    static const QStringList versions{QStringLiteral("2025-06-18"), QStringLiteral("2025-03-26"),
                                      QStringLiteral("2024-11-05")};
    return versions;
}

// The compact form has no line breaks, and those inside strings are escaped, so each response
// stays on a single line as the newline-delimited protocol requires.
QByteArray MCPCore::serialize(const QJsonObject &object)
{
    return QJsonDocument(object).toJson(QJsonDocument::Compact);
}
