#include "platform/linux/canberrasounds.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QThreadPool>

#include <canberra.h>

struct CanberraSounds::Context
{
    QMutex mutex;
    ca_context *context = nullptr;
    bool failed = false;

    ~Context()
    {
        if (context)
            ca_context_destroy(context);
    }

    void play(const QByteArray &eventId, const QByteArray &appName)
    {
        QMutexLocker lock(&mutex);
        if (failed)
            return;
        if (!context) {
            if (ca_context_create(&context) != CA_SUCCESS) {
                context = nullptr;
                failed = true;
                return;
            }
            ca_context_change_props(context, CA_PROP_APPLICATION_NAME, appName.constData(), nullptr);
        }
        ca_context_play(context, 0, CA_PROP_EVENT_ID, eventId.constData(), CA_PROP_CANBERRA_CACHE_CONTROL,
                        "volatile", nullptr);
    }
};

CanberraSounds::CanberraSounds(QObject *parent)
    : Sounds(parent)
    , m_context(std::make_shared<Context>())
{ }

CanberraSounds::~CanberraSounds() = default;

QString CanberraSounds::eventId(const QString &name)
{
    static const QHash<QString, QString> events{
        {QStringLiteral("Pop"), QStringLiteral("message-new-instant")},
        {QStringLiteral("Tink"), QStringLiteral("audio-volume-change")},
        {QStringLiteral("Glass"), QStringLiteral("complete")},
        {QStringLiteral("Ping"), QStringLiteral("bell")},
        {QStringLiteral("Purr"), QStringLiteral("device-added")},
        {QStringLiteral("Bottle"), QStringLiteral("dialog-information")},
        {QStringLiteral("Frog"), QStringLiteral("window-question")},
        {QStringLiteral("Funk"), QStringLiteral("dialog-warning")},
        {QStringLiteral("Hero"), QStringLiteral("service-login")},
        {QStringLiteral("Morse"), QStringLiteral("phone-outgoing-busy")},
        {QStringLiteral("Submarine"), QStringLiteral("device-removed")},
        {QStringLiteral("Blow"), QStringLiteral("trash-empty")},
        {QStringLiteral("Basso"), QStringLiteral("dialog-error")},
        {QStringLiteral("Sosumi"), QStringLiteral("window-attention")},
    };
    return events.value(name);
}

bool CanberraSounds::play(const QString &name)
{
    const QString event = eventId(name);
    if (event.isEmpty())
        return false;
    QThreadPool::globalInstance()->start(
        [context = m_context, event = event.toUtf8(), app = QCoreApplication::applicationName().toUtf8()] {
            context->play(event, app);
        });
    return true;
}
