/*
 * Lets the app set up one folder in the user's Syncthing, share it with other devices and ask
 * about its state. Requests go through send(), which takes the configuration from currentConfig()
 * and picks TCP or a local socket; both transports end in the same Reply, where describeStatus()
 * turns an unsuccessful status into text. The larger operations are chains in which a request
 * starts from the callback of the one before, so no step waits for an answer. Between requests the
 * object keeps the cached configuration with its stamp and the address recorded by checkStatus().
 * An empty error text means success, and a 404 for the folder means it isn't set up yet.
 */
#include "platform/linux/restsyncthing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QLocalSocket>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QPointer>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QStandardPaths>
#include <QTimer>

namespace {

// Read with GET and replaced with PUT. Callers test for status 404 before they look at the error,
// because describeStatus() gives a 404 an error text as well.
const QString kFolderPath = QStringLiteral("/rest/config/folders/") + Syncthing::kFolderId;

bool isSuccess(int status)
{
    return status >= 200 && status < 300;
}

// Folder paths as Syncthing may write them ("~/Snipvale") made comparable with ours.
QString withHome(const QString &path)
{
    // Only the user's own "~" is expanded: "~/Snipvale" keeps "/Snipvale" after mid(1) and gets
    // the home path in front, while "~other/x" is returned unchanged.
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        return QDir::homePath() + path.mid(1);
    return path;
}

// Makes two spellings of one directory compare equal. An existing path is resolved through its
// symbolic links; a missing one has no canonical path, so it is only tidied as text:
// "/data/../srv/x/" becomes "/srv/x".
QString comparablePath(QString path)
{
    path = withHome(path);
    const QString canonical = QFileInfo(path).canonicalFilePath();
    return canonical.isEmpty() ? QDir::cleanPath(path) : canonical;
}

QString notRunningText()
{
    // A free function has no translation context of its own, so the text is looked up in that of
    // RestSyncthing.
    return RestSyncthing::tr("Syncthing isn't running.");
}

// The status, headers and body of an HTTP/1.0 answer read to its end.
RestSyncthing::Reply parseHttp(const QByteArray &raw)
{
    // For sendLocal(), which collects the raw bytes itself. The request is HTTP/1.0, so the body
    // isn't expected in chunks and is simply what follows the blank line.
    RestSyncthing::Reply reply;
    const qsizetype end = raw.indexOf("\r\n\r\n");
    const QList<QByteArray> statusLine = raw.left(raw.indexOf("\r\n")).split(' ');
    // "HTTP/1.0 200 OK" splits into three parts, of which the second is the status. Without a
    // blank line the headers never ended, so nothing of the answer is used and the status stays 0.
    if (end < 0 || statusLine.size() < 2 || !statusLine.first().startsWith("HTTP/")) {
        reply.error = RestSyncthing::tr("Syncthing's answer couldn't be read.");
        return reply;
    }
    reply.status = statusLine.at(1).toInt();
    reply.body = raw.mid(end + 4);
    for (const QByteArray &line : raw.left(end).split('\n')) {
        const QByteArray trimmed = line.trimmed();
        if (trimmed.toLower().startsWith("content-length:")) {
            // "content-length:" is 15 characters long, so "Content-Length: 42" leaves " 42", read
            // as 42. The length only ever shortens the body: 45 bytes received are cut to 42.
            const qsizetype length = trimmed.mid(15).trimmed().toLongLong();
            if (length >= 0 && length < reply.body.size())
                reply.body.truncate(length);
        }
    }
    return reply;
}

// Fills in the error for an answer that came but wasn't a success, so that callers need to look at
// one field only. An error already set by the transport is kept, as it says more than status 0
// would. Status and body stay as they are, which lets callers still tell a 404 from other
// failures.
void describeStatus(RestSyncthing::Reply &reply)
{
    if (!reply.error.isEmpty() || isSuccess(reply.status))
        return;
    // These two mean that the key was refused, which the user can act on; other statuses show the
    // number and at most the first 200 bytes of the body.
    if (reply.status == 401 || reply.status == 403)
        reply.error = RestSyncthing::tr("Syncthing didn't accept the API key in its configuration.");
    else
        reply.error = RestSyncthing::tr("Syncthing answered with an error (%1): %2")
                          .arg(reply.status)
                          .arg(QString::fromUtf8(reply.body.left(200)).trimmed());
}

} // namespace

RestSyncthing::RestSyncthing(Options options, QObject *parent)
    : Syncthing(parent)
    , m_options(std::move(options))
    , m_network(new QNetworkAccessManager(this))
{
    // The key goes to Syncthing and nowhere else: never through a proxy.
    m_network->setProxy(QNetworkProxy::NoProxy);
    // checkStatus() calls this without testing it, and calling an empty std::function throws, so a
    // caller who left it unset gets the search on the PATH.
    if (!m_options.installed)
        m_options.installed = [] { return !QStandardPaths::findExecutable(QStringLiteral("syncthing")).isEmpty(); };
}

RestSyncthing::RestSyncthing(QObject *parent)
    : RestSyncthing(Options{}, parent)
{
}

RestSyncthing::~RestSyncthing() = default;

// The first directory that holds a config.xml decides; later ones aren't looked at, even if that
// file yields no configuration. The caller gets a copy, so a request already being prepared isn't
// affected when the cache is replaced.
std::optional<SyncthingConfig> RestSyncthing::currentConfig()
{
    // The section asks every few seconds with several requests each time: the file is parsed again only
    // when it is another file or has changed.
    for (const QString &directory : std::as_const(m_options.configDirectories)) {
        const QFileInfo file(directory + QStringLiteral("/config.xml"));
        if (!file.exists())
            continue;
        // Path, size and modification time in milliseconds, such as
        // "/a/config.xml|5120|1700000000000". The path is part of it so that a file appearing in
        // an earlier directory replaces the cached one.
        const QString stamp = file.filePath() + u'|' + QString::number(file.size()) + u'|' +
                              QString::number(file.lastModified().toMSecsSinceEpoch());
        // Without a cached result the file is read again even under the same stamp, so an attempt
        // that yielded nothing isn't remembered.
        if (stamp != m_configStamp || !m_config) {
            m_config = SyncthingConfig::find({directory});
            m_configStamp = stamp;
        }
        return m_config;
    }
    // With no file left the cache is dropped too, so a configuration that has gone away can't be
    // used for another request.
    m_config.reset();
    m_configStamp.clear();
    return std::nullopt;
}

// The single way out for requests. A missing configuration counts as "not listening", one with a
// problem only as an error, and checkStatus() shows these as different states.
void RestSyncthing::send(const QByteArray &verb, const QString &pathAndQuery, const QByteArray &body,
                         ReplyHandler done)
{
    const auto config = currentConfig();
    if (!config) {
        Reply reply;
        reply.notListening = true;
        reply.error = notRunningText();
        // Queued, so that the callback runs from the event loop after send() has returned and not
        // in the middle of the caller's own code.
        QMetaObject::invokeMethod(this, [done = std::move(done), reply] { done(reply); }, Qt::QueuedConnection);
        return;
    }
    if (!config->problem.isEmpty()) {
        Reply reply;
        reply.error = config->problem;
        QMetaObject::invokeMethod(this, [done = std::move(done), reply] { done(reply); }, Qt::QueuedConnection);
        return;
    }
    // A configured socket path takes precedence over the base URL.
    if (!config->socketPath.isEmpty())
        sendLocal(*config, verb, pathAndQuery, body, std::move(done));
    else
        sendTcp(*config, verb, pathAndQuery, body, std::move(done));
}

void RestSyncthing::sendTcp(const SyncthingConfig &config, const QByteArray &verb, const QString &pathAndQuery,
                            const QByteArray &body, ReplyHandler done)
{
    QUrl url = config.baseUrl;
    // setPath() would encode a question mark as part of the path, so the query is set apart. For
    // "/rest/db/scan?folder=x" the mark is at 13: the path is the first 13 characters and the
    // query "folder=x". Without a query indexOf() gives -1, and left(-1) returns the whole string.
    const qsizetype question = pathAndQuery.indexOf(u'?');
    url.setPath(pathAndQuery.left(question));
    if (question >= 0)
        url.setQuery(pathAndQuery.mid(question + 1));
    QNetworkRequest request(url);
    request.setRawHeader("X-API-Key", config.apiKey.toUtf8());
    if (!body.isEmpty())
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));
    // A redirect isn't followed, so the request with its key isn't repeated to another address. A
    // 302 arrives here as an ordinary status and becomes an error in describeStatus().
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    // Aborts the transfer when no data moves for this long; the reply then finishes with one of
    // the two errors reported below as "didn't answer in time".
    request.setTransferTimeout(int(m_options.timeoutMs));

    QNetworkReply *reply = m_network->sendCustomRequest(request, verb, body);
    // Shared between the two handlers below, which run after this function has returned: the TLS
    // handler sets it, the finished handler picks the message by it.
    auto certificateRefused = std::make_shared<bool>(false);
    if (url.scheme() == QLatin1String("https")) {
        // Syncthing signs its interface's certificate itself and keeps it beside its configuration; that one
        // certificate is trusted, nothing else.
        QList<QSslCertificate> pinned;
        QFile pem(config.directory + QStringLiteral("/https-cert.pem"));
        if (pem.open(QIODevice::ReadOnly))
            pinned = QSslCertificate::fromData(pem.readAll(), QSsl::Pem);
        // ignoreSslErrors() has to be called while the signal is being delivered, so the
        // certificate is read beforehand and compared here directly. If the file is missing or
        // unreadable the list is empty and the errors stand, which ends the connection before the
        // request is sent.
        connect(reply, &QNetworkReply::sslErrors, reply, [reply, pinned, certificateRefused](const auto &) {
            if (!pinned.isEmpty() && reply->sslConfiguration().peerCertificate() == pinned.first())
                reply->ignoreSslErrors();
            else
                *certificateRefused = true;
        });
    }
    connect(reply, &QNetworkReply::finished, this, [reply, certificateRefused, done = std::move(done)] {
        // The reply is still emitting its signal here, so it can't be deleted at once.
        reply->deleteLater();
        Reply result;
        result.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        result.body = reply->readAll();
        // QNetworkReply also reports an error for answers such as 404, so the status decides:
        // above 0 Syncthing did answer and describeStatus() does the rest; only at 0 does the
        // error code explain what failed.
        if (result.status == 0) {
            switch (reply->error()) {
            case QNetworkReply::ConnectionRefusedError:
            case QNetworkReply::HostNotFoundError:
                result.notListening = true;
                result.error = notRunningText();
                break;
            case QNetworkReply::OperationCanceledError:
            case QNetworkReply::TimeoutError:
                result.error = tr("Syncthing didn't answer in time.");
                break;
            default:
                result.error = *certificateRefused
                                   ? tr("Syncthing's certificate isn't the one in its configuration folder, so "
                                        "Snipvale didn't send it its key.")
                                   : tr("Snipvale couldn't talk to Syncthing: %1").arg(reply->errorString());
            }
        }
        describeStatus(result);
        done(result);
    });
}

// The connection's end marks the end of the answer. Until then the bytes gather in a shared
// buffer, and whichever comes first of disconnection, error or timeout completes the request
// through finish.
void RestSyncthing::sendLocal(const SyncthingConfig &config, const QByteArray &verb, const QString &pathAndQuery,
                              const QByteArray &body, ReplyHandler done)
{
    // QNetworkAccessManager cannot reach a local socket: one HTTP/1.0 request, read until Syncthing closes.
    auto *socket = new QLocalSocket(this);
    // A child of the socket, so it goes away with it and can't fire for a finished request.
    auto *timer = new QTimer(socket);
    auto buffer = std::make_shared<QByteArray>();
    auto finished = std::make_shared<bool>(false);
    // Each handler holds its own copy of this function, but the copies share the buffer and the
    // finished flag. The flag lets only the first call through: a timeout followed by a
    // disconnection still calls done once. Without a failure the outcome is read from the buffer.
    auto finish = [socket, buffer, finished, done = std::move(done)](std::optional<Reply> failure) {
        if (std::exchange(*finished, true))
            return;
        Reply reply = failure ? *failure : parseHttp(*buffer);
        describeStatus(reply);
        // Deferred, because finish is called from handlers of the socket's own signals.
        socket->deleteLater();
        done(reply);
    };
    QByteArray request = verb + ' ' + pathAndQuery.toUtf8() + " HTTP/1.0\r\nHost: localhost\r\nX-API-Key: " +
                         config.apiKey.toUtf8() + "\r\n";
    if (!body.isEmpty())
        request += "Content-Type: application/json\r\n";
    // The length is sent for an empty body too, as 0, so the server knows that nothing follows the
    // headers.
    request += "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
    connect(socket, &QLocalSocket::connected, socket, [socket, request] { socket->write(request); });
    connect(socket, &QLocalSocket::readyRead, socket, [socket, buffer] { buffer->append(socket->readAll()); });
    connect(socket, &QLocalSocket::disconnected, socket, [socket, buffer, finish] {
        // Takes what is still unread before the answer is parsed, or its last bytes could be lost.
        buffer->append(socket->readAll());
        finish(std::nullopt);
    });
    connect(socket, &QLocalSocket::errorOccurred, socket, [socket, finish](QLocalSocket::LocalSocketError error) {
        // Syncthing closing the connection is the normal end of an answer here. The disconnected
        // handler deals with it and parses the buffer; treating it as a failure would throw away a
        // complete answer.
        if (error == QLocalSocket::PeerClosedError)
            return;
        Reply reply;
        if (error == QLocalSocket::ServerNotFoundError || error == QLocalSocket::ConnectionRefusedError) {
            reply.notListening = true;
            reply.error = notRunningText();
        } else {
            reply.error = tr("Snipvale couldn't talk to Syncthing: %1").arg(socket->errorString());
        }
        finish(reply);
    });
    connect(timer, &QTimer::timeout, socket, [finish] {
        Reply reply;
        reply.error = tr("Syncthing didn't answer in time.");
        finish(reply);
    });
    // Unlike the transfer timeout in sendTcp(), this one covers the whole exchange and isn't
    // extended when data arrives.
    timer->setSingleShot(true);
    timer->start(int(m_options.timeoutMs));
    // Comes last because the socket may report a failure from inside this call, when the handlers
    // must already be connected.
    socket->connectToServer(config.socketPath);
}

// Sorts the outcome into states. Without a configuration the installed test decides between "has
// never run" and the default status; a configuration with a problem is Unusable without any
// request being sent.
void RestSyncthing::checkStatus(std::function<void(const SyncthingStatus &)> done)
{
    const auto config = currentConfig();
    if (!config || !config->problem.isEmpty()) {
        m_gui.clear();
        SyncthingStatus status;
        if (config)
            status = {SyncthingStatus::State::Unusable, config->problem, {}};
        else if (m_options.installed())
            status = {SyncthingStatus::State::NotRunning, tr("Syncthing is installed but has never run."), {}};
        QMetaObject::invokeMethod(this, [done = std::move(done), status] { done(status); }, Qt::QueuedConnection);
        return;
    }
    // Kept from the moment of asking, so the address recorded later belongs to the configuration
    // this check started with, even if the file changes meanwhile.
    const QUrl base = config->baseUrl;
    QPointer<RestSyncthing> self(this);
    send("GET", QStringLiteral("/rest/system/status"), {}, [self, base, done = std::move(done)](const Reply &reply) {
        SyncthingStatus status;
        // Tested before the error, since a reply with notListening set carries an error text too
        // and would otherwise be shown as Unusable.
        if (reply.notListening) {
            status = {SyncthingStatus::State::NotRunning, reply.error, {}};
        } else if (!reply.error.isEmpty()) {
            status = {SyncthingStatus::State::Unusable, reply.error, {}};
        } else {
            const auto id = normalizedDeviceId(reply.json().object().value(QLatin1String("myID")).toString());
            if (id)
                status = {SyncthingStatus::State::Running, {}, *id};
            else
                status = {SyncthingStatus::State::Unusable, tr("Syncthing's answer couldn't be read."), {}};
        }
        // Set before done runs, so that a callback asking guiAddress() gets the address matching
        // the status it was given. In any state but Running the address is empty.
        if (self)
            self->m_gui = status.state == SyncthingStatus::State::Running ? base : QUrl();
        done(status);
    });
}

// Gives either an ID or an error, never both. folder() and addDevice() begin with it because they
// must tell this computer from the others.
void RestSyncthing::myId(std::function<void(const QString &id, const QString &error)> done)
{
    send("GET", QStringLiteral("/rest/system/status"), {}, [done = std::move(done)](const Reply &reply) {
        if (!reply.error.isEmpty())
            return done({}, reply.error);
        const auto id = normalizedDeviceId(reply.json().object().value(QLatin1String("myID")).toString());
        if (!id)
            return done({}, tr("Syncthing's answer couldn't be read."));
        done(*id, {});
    });
}

// Four requests in a row: own ID, the folder, the known devices, the connections. The folder lists
// only device IDs; names come from the third answer and connection states from the fourth. The
// first failure ends the chain with its error and an empty folder.
void RestSyncthing::folder(std::function<void(const SyncthingFolder &, const QString &error)> done)
{
    QPointer<RestSyncthing> self(this);
    myId([self, done = std::move(done)](const QString &me, const QString &error) mutable {
        if (!self || !error.isEmpty())
            return done({}, error.isEmpty() ? notRunningText() : error);
        self->send("GET", kFolderPath, {}, [self, me, done = std::move(done)](const Reply &reply) mutable {
            // No such folder is a valid answer and not a failure: the caller gets an empty result
            // without an error.
            if (reply.status == 404)
                return done({}, {});
            if (!self || !reply.error.isEmpty())
                return done({}, reply.error);
            SyncthingFolder result;
            const QJsonObject folder = reply.json().object();
            result.exists = true;
            result.path = withHome(folder.value(QLatin1String("path")).toString());
            QStringList shared;
            for (const QJsonValue &device : folder.value(QLatin1String("devices")).toArray()) {
                const QString id = device.toObject().value(QLatin1String("deviceID")).toString();
                // The folder's device list can name this computer as well, which isn't one of the
                // others it is shared with.
                if (!id.isEmpty() && id != me)
                    shared.append(id);
            }
            self->send("GET", QStringLiteral("/rest/config/devices"), {},
                       [self, result, shared, done = std::move(done)](const Reply &devices) mutable {
                if (!self || !devices.error.isEmpty())
                    return done({}, devices.error);
                // Indexed by ID, so that each shared device can be looked up directly when the
                // last answer is in.
                QHash<QString, QJsonObject> known;
                for (const QJsonValue &device : devices.json().array()) {
                    const QJsonObject object = device.toObject();
                    known.insert(object.value(QLatin1String("deviceID")).toString(), object);
                }
                self->send("GET", QStringLiteral("/rest/system/connections"), {},
                           [result, shared, known, done = std::move(done)](const Reply &connections) mutable {
                    if (!connections.error.isEmpty())
                        return done({}, connections.error);
                    const QJsonObject states =
                        connections.json().object().value(QLatin1String("connections")).toObject();
                    for (const QString &id : shared) {
                        // A device missing from either answer gives an empty object: its name is
                        // then empty and its flags read as false, but it is still listed.
                        const QJsonObject config = known.value(id);
                        const QJsonObject state = states.value(id).toObject();
                        SyncthingDevice device;
                        device.id = id;
                        device.name = config.value(QLatin1String("name")).toString();
                        // A pause in the configuration or in the connection state wins over
                        // "connected". With neither flag set the device keeps its default state.
                        if (config.value(QLatin1String("paused")).toBool() ||
                            state.value(QLatin1String("paused")).toBool())
                            device.state = SyncthingDevice::State::Paused;
                        else if (state.value(QLatin1String("connected")).toBool())
                            device.state = SyncthingDevice::State::Connected;
                        result.devices.append(device);
                    }
                    done(result, {});
                });
            });
        });
    });
}

// May be called again: a folder already at the same path is a success and nothing is sent. One at
// another path is reported and left as it is, so no existing folder is moved or taken over.
void RestSyncthing::ensureFolder(const QString &path, Done done)
{
    QPointer<RestSyncthing> self(this);
    send("GET", kFolderPath, {}, [self, path, done = std::move(done)](const Reply &reply) mutable {
        // Only a 404 leads on to creating the folder. Other failures, such as a refused key or no
        // answer, stop here, since they don't tell whether the folder exists.
        if (reply.status != 404) {
            if (!reply.error.isEmpty())
                return done(reply.error);
            const QString existing = reply.json().object().value(QLatin1String("path")).toString();
            if (comparablePath(existing) == comparablePath(path))
                return done({});
            return done(tr("Syncthing already has a folder \"%1\", at %2. Snipvale syncs through %3: remove "
                           "or move that folder in Syncthing, then set up again.")
                            .arg(kFolderId, QDir::toNativeSeparators(existing), QDir::toNativeSeparators(path)));
        }
        if (!self)
            return done(notRunningText());
        // The folder holds the user's clips: only the user may read it, before Syncthing writes a first file.
        if (!QDir().mkpath(path) ||
            !QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
            return done(tr("The sync folder %1 couldn't be created.").arg(QDir::toNativeSeparators(path)));
        // No devices are named, so the new folder isn't shared with another computer until
        // addDevice() adds one.
        const QJsonObject folder{{QStringLiteral("id"), kFolderId},
                                 {QStringLiteral("label"), kFolderLabel},
                                 {QStringLiteral("path"), path},
                                 {QStringLiteral("type"), QStringLiteral("sendreceive")},
                                 {QStringLiteral("ignorePerms"), false}};
        self->send("POST", QStringLiteral("/rest/config/folders"), QJsonDocument(folder).toJson(QJsonDocument::Compact),
                   [done = std::move(done)](const Reply &created) { done(created.error); });
    });
}

// Runs in a fixed order: check the ID, rule out this computer, fetch the folder, make the device
// known to Syncthing, then share the folder with it. If the last step fails the device stays
// known, and a second call goes straight on to sharing.
void RestSyncthing::addDevice(const QString &deviceId, Done done)
{
    const auto id = normalizedDeviceId(deviceId);
    if (!id) {
        QMetaObject::invokeMethod(
            this, [done = std::move(done)] { done(tr("That isn't a Syncthing device ID.")); }, Qt::QueuedConnection);
        return;
    }
    QPointer<RestSyncthing> self(this);
    myId([self, id = *id, done = std::move(done)](const QString &me, const QString &error) mutable {
        if (!self || !error.isEmpty())
            return done(error.isEmpty() ? notRunningText() : error);
        // Both IDs have been through normalizedDeviceId(), so a difference in how the user typed
        // it doesn't hide a match.
        if (id == me)
            return done(tr("That is this computer's own ID. Enter the ID of the other computer."));
        self->send("GET", kFolderPath, {}, [self, id, done = std::move(done)](const Reply &folderReply) mutable {
            if (folderReply.status == 404)
                return done(tr("Set up the sync folder first."));
            if (!self || !folderReply.error.isEmpty())
                return done(folderReply.error.isEmpty() ? notRunningText() : folderReply.error);
            QJsonObject folder = folderReply.json().object();
            // The last step, reached from two places: at once for a known device, or after a new
            // one was added. It changes only the device list in the folder object fetched above
            // and sends the whole object back, so the folder's other settings go back as they were
            // read.
            auto share = [self, id, folder, done]() mutable {
                QJsonArray devices = folder.value(QLatin1String("devices")).toArray();
                for (const QJsonValue &device : std::as_const(devices)) {
                    // Already shared, so there is nothing to write; adding the entry again would
                    // list the device twice.
                    if (device.toObject().value(QLatin1String("deviceID")).toString() == id)
                        return done({});
                }
                devices.append(QJsonObject{{QStringLiteral("deviceID"), id}});
                folder.insert(QStringLiteral("devices"), devices);
                self->send("PUT", kFolderPath, QJsonDocument(folder).toJson(QJsonDocument::Compact),
                           [done = std::move(done)](const Reply &shared) { done(shared.error); });
            };
            self->send("GET", QStringLiteral("/rest/config/devices/") + id, {},
                       [self, id, share = std::move(share), done](const Reply &known) mutable {
                // A known device isn't posted again, so the name and settings the user gave it
                // stay untouched.
                if (isSuccess(known.status))
                    return share();
                if (known.status != 404 || !self)
                    return done(known.error.isEmpty() ? notRunningText() : known.error);
                // No name: Syncthing takes the one the device gives itself when it first connects.
                const QJsonObject device{{QStringLiteral("deviceID"), id}};
                self->send("POST", QStringLiteral("/rest/config/devices"),
                           QJsonDocument(device).toJson(QJsonDocument::Compact),
                           [share = std::move(share), done](const Reply &added) mutable {
                    // The folder is shared only after the device was accepted, so a failure here
                    // leaves the folder's list unchanged.
                    if (!added.error.isEmpty())
                        return done(added.error);
                    share();
                });
            });
        });
    });
}

// Asks Syncthing to look through the folder now; done gets an empty text when the request was
// accepted.
void RestSyncthing::rescanFolder(Done done)
{
    send("POST", QStringLiteral("/rest/db/scan?folder=") + kFolderId, {},
         [done = std::move(done)](const Reply &reply) { done(reply.error); });
}
