/*
 * Answers HTTP requests from in-memory JSON, so that sync set-up code can run without a real
 * daemon. TCP and local connections both end in serve(), which gathers bytes until takeRequest()
 * yields a request, records it and sends back what answer() returns. The POST and PUT branches
 * change folders and devices, and later GETs read the same fields, as can a test. Everything runs
 * from Qt signals, so the thread's event loop must turn for an answer to come.
 */
#pragma once

#include "httprequest.h"

#include <QHash>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

// Syncthing's REST interface as far as the sync set-up uses it, on loopback TCP or a local socket: the
// configuration of folders and devices kept in memory, the API key checked, every request recorded.
class RestSyncthingServer : public QObject
{
public:
    QByteArray apiKey = "k3y-Secret-42";
    QString myId = QStringLiteral("FVYRMQV-XE2YEID-ALCPSU7-XLBS6XO-EFGD5RS-A6MJWYQ-CEWDRPE-Q2JCAQI");
    QHash<QString, QJsonObject> folders; // by id
    QList<QJsonObject> devices;
    QJsonObject connections;
    // In order of arrival, refused ones included, since serve() records a request before its key
    // is checked.
    QList<Request> requests;

    RestSyncthingServer()
    {
        devices.append(QJsonObject{{QStringLiteral("deviceID"), myId}, {QStringLiteral("name"), QStringLiteral("me")}});
        connect(&m_tcp, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *socket = m_tcp.nextPendingConnection())
                serve(socket);
        });
        // No port is given, so the system picks a free one, and port() tells which.
        m_tcp.listen(QHostAddress::LocalHost);
        connect(&m_local, &QLocalServer::newConnection, this, [this] {
            while (QLocalSocket *socket = m_local.nextPendingConnection())
                serve(socket);
        });
    }
    quint16 port() const { return m_tcp.serverPort(); }
    bool listenLocal(const QString &path) { return m_local.listen(path); }

    // Everything but GET, so a test can check which changes were asked for without sifting the
    // reads; a scan request counts too, being a POST.
    QList<Request> writes() const
    {
        QList<Request> found;
        for (const Request &r : requests) {
            if (r.method != "GET")
                found.append(r);
        }
        return found;
    }

private:
    void serve(QIODevice *socket)
    {
        // One buffer per connection, kept alive between signals by the handler's captured copy,
        // because a request may arrive in several parts.
        auto buffer = std::make_shared<QByteArray>();
        connect(socket, &QIODevice::readyRead, socket, [this, socket, buffer] {
            buffer->append(socket->readAll());
            const std::optional<Request> r = takeRequest(*buffer);
            if (!r)
                return;
            requests.append(*r);
            const auto [status, body] = answer(*r);
            // The length is that of the body in bytes, and a connection carries one answer: the
            // close header announces the disconnect that follows.
            socket->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: application/json\r\n" +
                          "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
                          body);
            if (auto *tcp = qobject_cast<QTcpSocket *>(socket))
                tcp->disconnectFromHost();
            else if (auto *local = qobject_cast<QLocalSocket *>(socket))
                local->disconnectFromServer();
        });
    }

    static QByteArray json(const QJsonObject &o) { return QJsonDocument(o).toJson(QJsonDocument::Compact); }

    std::pair<int, QByteArray> answer(const Request &r)
    {
        if (r.headers.value("x-api-key") != apiKey)
            return {403, "CSRF Error\n"};
        // Routing ignores the query: "/rest/db/scan?folder=x" becomes "/rest/db/scan". The full
        // target stays in r for the scan branch.
        const QByteArray path = r.target.left(r.target.indexOf('?') < 0 ? r.target.size() : r.target.indexOf('?'));
        const QByteArray folderPrefix = "/rest/config/folders/";
        const QByteArray devicePrefix = "/rest/config/devices/";
        if (r.method == "GET" && path == "/rest/system/status")
            return {200, json({{QStringLiteral("myID"), myId}, {QStringLiteral("uptime"), 12}})};
        if (r.method == "GET" && path == "/rest/system/connections")
            return {200, json({{QStringLiteral("connections"), connections}})};
        if (r.method == "GET" && path == "/rest/config/devices") {
            QJsonArray all;
            for (const QJsonObject &d : std::as_const(devices))
                all.append(d);
            return {200, QJsonDocument(all).toJson(QJsonDocument::Compact)};
        }
        if (path.startsWith(devicePrefix) && r.method == "GET") {
            const QString id = QString::fromUtf8(path.mid(devicePrefix.size()));
            for (const QJsonObject &d : std::as_const(devices)) {
                if (d.value(QLatin1String("deviceID")).toString() == id)
                    return {200, json(d)};
            }
            return {404, "404 page not found\n"};
        }
        if (path == "/rest/config/devices" && r.method == "POST") {
            devices.append(QJsonDocument::fromJson(r.body).object());
            return {200, {}};
        }
        if (path == "/rest/config/folders" && r.method == "POST") {
            QJsonObject folder = QJsonDocument::fromJson(r.body).object();
            // insert() replaces a devices list sent with the request, so a newly posted folder
            // belongs to this server alone until a PUT brings another list.
            folder.insert(QStringLiteral("devices"), QJsonArray{QJsonObject{{QStringLiteral("deviceID"), myId}}});
            folders.insert(folder.value(QLatin1String("id")).toString(), folder);
            return {200, {}};
        }
        if (path.startsWith(folderPrefix)) {
            const QString id = QString::fromUtf8(path.mid(folderPrefix.size()));
            if (r.method == "GET")
                return folders.contains(id) ? std::pair{200, json(folders.value(id))}
                                            : std::pair{404, QByteArray("404 page not found\n")};
            if (r.method == "PUT") {
                // Stored under the id from the path, whatever the body says, and as a whole:
                // fields absent from the body are gone afterwards.
                folders.insert(id, QJsonDocument::fromJson(r.body).object());
                return {200, {}};
            }
        }
        // The scan succeeds only when the query names the folder and the folder is in the
        // configuration; otherwise the answer is 500.
        if (path == "/rest/db/scan" && r.method == "POST")
            return r.target.contains("folder=snipvale") && folders.contains(QStringLiteral("snipvale"))
                       ? std::pair{200, QByteArray()}
                       : std::pair{500, QByteArray("no such folder\n")};
        return {404, "404 page not found\n"};
    }

    QTcpServer m_tcp;
    QLocalServer m_local;
};
