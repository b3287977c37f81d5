/*
 * Exposes registered intents as methods of a single virtual D-Bus object, so methods can come and
 * go without generated adaptors. The first successful registration puts the object and the service
 * name on the bus, where they stay until destruction. An incoming call is matched by its member
 * name, its positional values are checked and turned into a named map, and resolveArguments
 * completes that map before the handler runs. The answer travels back through a reply callback
 * that may fire after handleCall has returned.
 */
#include "platform/linux/dbusintentservice.h"

#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QPointer>

namespace {

// D-Bus member names: letters, digits and underscores, not starting with a digit.
bool isMemberName(const QString &name)
{
    // The limit of 255 characters is D-Bus's own. Since isLetterOrNumber also accepts letters such
    // as “é”, the loop below adds the ASCII test.
    if (name.isEmpty() || name.size() > 255 || name.at(0).isDigit())
        return false;
    for (QChar c : name) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != QLatin1Char('_'))
            return false;
    }
    return true;
}

QString escapeXml(const QString &text)
{
    return text.toHtmlEscaped();
}

} // namespace

// Forwards the bus's requests to the service. The service owns this object, so the plain back
// pointer stays valid for as long as the object exists.
class DBusIntentService::BusObject final : public QDBusVirtualObject
{
public:
    explicit BusObject(DBusIntentService *owner)
        : m_owner(owner)
    { }
    QString introspect(const QString &) const override { return m_owner->introspect(); }
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override
    {
        return m_owner->handleCall(message, connection);
    }

private:
    DBusIntentService *m_owner;
};

DBusIntentService::DBusIntentService(QDBusConnection bus, QObject *parent)
    : IntentService(parent)
    , m_bus(std::move(bus))
    , m_object(std::make_unique<BusObject>(this))
{ }

DBusIntentService::~DBusIntentService()
{
    // Taken off the bus here, while the object still exists; the members are destroyed only after
    // this body.
    if (m_published) {
        m_bus.unregisterObject(kPath);
        m_bus.unregisterService(kService);
    }
}

bool DBusIntentService::publish()
{
    // Runs on every registration, so an earlier success must end it early; an earlier failure is
    // simply tried again.
    if (m_published)
        return true;
    if (!m_bus.isConnected())
        return false;
    // The object goes first: a client that sees the service name appear can then call it straight
    // away.
    if (!m_bus.registerVirtualObject(kPath, m_object.get(), QDBusConnection::SingleNode))
        return false;
    if (!m_bus.registerService(kService)) {
        // Rolled back so that a later attempt starts from a clean state and can register the path
        // again.
        m_bus.unregisterObject(kPath);
        return false;
    }
    m_published = true;
    return true;
}

bool DBusIntentService::registerIntent(const IntentDescription &description, Handler handler)
{
    // The id becomes a method name and is written into the introspection XML unescaped, so it must
    // pass this test first.
    if (!isMemberName(description.id) || !handler)
        return false;
    // Stored before publishing, so an intent kept while the bus was unreachable becomes callable
    // once a later registration succeeds in publishing.
    m_intents.insert(description.id, {description, std::move(handler)});
    return publish();
}

void DBusIntentService::unregisterIntent(const QString &id)
{
    // Only the entry goes; the object and the service name stay published, even with no intent
    // left.
    m_intents.remove(id);
}

QString DBusIntentService::introspect() const
{
    QString xml = QStringLiteral("<interface name=\"%1\">\n").arg(kInterface);
    for (const Entry &e : m_intents) {
        xml += QStringLiteral("  <method name=\"%1\">\n").arg(e.description.id);
        for (const IntentParameter &p : e.description.parameters) {
            xml += QStringLiteral("    <arg name=\"%1\" type=\"%2\" direction=\"in\"/>\n")
                       .arg(escapeXml(p.name),
                            p.type == IntentParameter::Type::String ? QStringLiteral("s")
                                                                    : QStringLiteral("i"));
        }
        if (e.description.resultType == IntentDescription::ResultType::String)
            xml += QStringLiteral("    <arg name=\"result\" type=\"s\" direction=\"out\"/>\n");
        else if (e.description.resultType == IntentDescription::ResultType::StringList)
            xml += QStringLiteral("    <arg name=\"result\" type=\"as\" direction=\"out\"/>\n");
        xml += QStringLiteral("  </method>\n");
    }
    xml += QStringLiteral("</interface>\n");
    return xml;
}

bool DBusIntentService::handleCall(const QDBusMessage &message, const QDBusConnection &connection)
{
    if (message.type() != QDBusMessage::MethodCallMessage)
        return false;
    // D-Bus lets a caller leave the interface out of a method call, so an empty one is accepted.
    if (!message.interface().isEmpty() && message.interface() != kInterface)
        return false;
    const auto it = m_intents.constFind(message.member());
    if (it == m_intents.constEnd())
        return false;

    const IntentDescription description = it->description;
    const QVariantList values = message.arguments();
    QDBusConnection bus = connection;
    // Too few values are no error here: resolveArguments fills the gaps from defaults or names the
    // missing parameter.
    if (values.size() > description.parameters.size()) {
        bus.send(message.createErrorReply(QDBusError::InvalidArgs, tr("Too many arguments.")));
        return true;
    }
    QVariantMap given;
    for (qsizetype i = 0; i < values.size(); ++i) {
        const IntentParameter &p = description.parameters.at(i);
        const QVariant &v = values.at(i);
        // A string must arrive as a string: D-Bus has a type for every value, and a number standing in
        // for a text is a caller's mistake rather than something to convert.
        if (p.type == IntentParameter::Type::String && v.metaType().id() != QMetaType::QString) {
            bus.send(
                message.createErrorReply(QDBusError::InvalidArgs, tr("“%1” must be text.").arg(p.title)));
            return true;
        }
        if (p.type == IntentParameter::Type::Integer && v.metaType().id() == QMetaType::QString) {
            bus.send(message.createErrorReply(QDBusError::InvalidArgs,
                                              tr("“%1” must be a whole number.").arg(p.title)));
            return true;
        }
        // Position turns into name: for parameters (a, b), the single value 5 gives {a: 5} and
        // leaves b to its default.
        given.insert(p.name, v);
    }
    QString error;
    const std::optional<QVariantMap> resolved = description.resolveArguments(given, &error);
    if (!resolved) {
        bus.send(message.createErrorReply(QDBusError::InvalidArgs, error));
        return true;
    }

    // Keeps Qt from answering by itself when this function returns; the callback below sends the
    // reply instead.
    message.setDelayedReply(true);
    // Shared because the handler may copy the callback: the first answer through any copy is sent,
    // later ones are dropped.
    auto answered = std::make_shared<bool>(false);
    const IntentDescription::ResultType resultType = description.resultType;
    // A copy: the handler may unregister its own intent while it runs.
    const Handler handler = it->handler;
    // Captures the connection and the message by value and not this, so a late answer does not
    // touch the service.
    handler(*resolved, [bus, message, answered, resultType](const IntentResult &result) mutable {
        if (*answered)
            return;
        *answered = true;
        if (result.isError()) {
            bus.send(message.createErrorReply(kRefusedError, result.errorMessage));
            return;
        }
        // Stays empty for an intent without a result, which still sends a reply so that the caller
        // stops waiting.
        QVariantList out;
        if (resultType == IntentDescription::ResultType::String)
            out << result.value.toString();
        else if (resultType == IntentDescription::ResultType::StringList)
            out << result.value.toStringList();
        bus.send(message.createReply(out));
    });
    return true;
}
