#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>

// JSON-RPC ids travel back exactly as the client wrote them. A JSON reader keeps numbers as doubles, which
// changes integers beyond 2^53 and spellings such as 1.0 or 1e3, so a numeric id is echoed from its text.
namespace JsonRpcId {

// The text of the top-level "id" member of a request object, when it is a number that reads as parsed;
// empty otherwise. request must already have been read as a JSON object.
QByteArray numberText(const QByteArray &request, const QJsonValue &parsed);

// A response object (keys "jsonrpc", "id" and "result" or "error") written compactly with its keys sorted,
// its "id" given as idText when that is not empty.
QByteArray serialize(const QJsonObject &response, const QByteArray &idText);

} // namespace JsonRpcId
