/*
 * Plays the receiving end of a webhook inside the test process. Bytes from a connection gather in
 * that connection's buffer until takeRequest yields a whole request, which is stored in requests
 * before any reply is written. Tests point a rule at url() and keep the event loop running, since
 * accepting and reading both happen in slots.
 */
#pragma once

#include "httprequest.h"

#include <QByteArray>
#include <QHash>
#include <QHostAddress>
#include <QList>
#include <QObject>
#include <QTcpServer>
#include <QTcpSocket>

#include <memory>

// A loopback HTTP server that records what arrives and answers with a fixed status, or never answers.
class LoopbackServer : public QObject
{
public:
    int status = 200;
    QByteArray extraHeaders;
    bool answer = true;
    QList<Request> requests;

    LoopbackServer()
    {
        connect(&m_server, &QTcpServer::newConnection, this, [this]() {
            while (QTcpSocket *socket = m_server.nextPendingConnection()) {
                auto buffer = std::make_shared<QByteArray>();
                connect(socket, &QTcpSocket::readyRead, socket, [this, socket, buffer]() {
                    buffer->append(socket->readAll());
                    const std::optional<Request> r = takeRequest(*buffer);
                    if (!r)
                        return;
                    buffer->clear();
                    requests.append(*r);
                    if (!answer)
                        return;
                    // Content-Length is 2 for the body "ok". extraHeaders is pasted in as it is,
                    // so a header put there must end with its own \r\n.
                    socket->write("HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Length: 2\r\n" +
                                  extraHeaders + "Connection: close\r\n\r\nok");
                    socket->disconnectFromHost();
                });
            }
        });
        m_server.listen(QHostAddress::LocalHost);
    }
    QString url(const QString &path = QStringLiteral("/hook")) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(m_server.serverPort()).arg(path);
    }

private:
    QTcpServer m_server;
};
