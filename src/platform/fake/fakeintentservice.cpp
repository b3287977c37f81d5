/*
 * Stores intents by id and runs them directly inside invoke(). The description checks the
 * arguments first; then either the error goes to the reply or the resolved arguments go to the
 * handler.
 */
#include "platform/fake/fakeintentservice.h"

FakeIntentService::FakeIntentService(QObject *parent)
    : IntentService(parent)
{ }

FakeIntentService::~FakeIntentService() = default;

bool FakeIntentService::registerIntent(const IntentDescription &description, Handler handler)
{
    if (description.id.isEmpty() || !handler)
        return false;
    // Registering an id again replaces both its description and its handler.
    m_intents.insert(description.id, {description, std::move(handler)});
    return true;
}

void FakeIntentService::unregisterIntent(const QString &id)
{
    m_intents.remove(id);
}

std::optional<IntentDescription> FakeIntentService::description(const QString &id) const
{
    const auto it = m_intents.constFind(id);
    if (it == m_intents.constEnd())
        return std::nullopt;
    return it->description;
}

bool FakeIntentService::invoke(const QString &id, const QVariantMap &arguments, Reply reply)
{
    const auto it = m_intents.constFind(id);
    if (it == m_intents.constEnd())
        return false;
    QString error;
    const std::optional<QVariantMap> resolved = it->description.resolveArguments(arguments, &error);
    if (!resolved) {
        if (reply)
            reply(IntentResult{{}, error});
        // True says that the intent exists, not that it succeeded; the refusal went to the reply,
        // if one was given.
        return true;
    }
    // A copy: the handler may unregister its own intent while it runs.
    const Handler handler = it->handler;
    // An empty reply is replaced by one that does nothing, so the handler can call it unchecked.
    handler(*resolved, reply ? std::move(reply) : Reply([](const IntentResult &) {}));
    return true;
}
