/*
 * Plays named alert sounds by mapping a name to a sound-theme event and handing it to libcanberra
 * on a pool thread. The library and its context are opened by the first job that runs, not by the
 * constructor. All jobs of one object share that context through a shared pointer, so a job still
 * queued when the object dies keeps it alive.
 */
#include "platform/linux/canberrasounds.h"

#include "platform/linux/lazylibrary.h"

#include <QCoreApplication>
#include <QHash>
#include <QMutex>
#include <QThreadPool>

// Only the declarations: libcanberra and its codecs are opened at the first sound.
#include <canberra.h>

namespace {

struct CanberraLibrary
{
    decltype(&ca_context_create) create = nullptr;
    decltype(&ca_context_destroy) destroy = nullptr;
    decltype(&ca_context_change_props) changeProps = nullptr;
    decltype(&ca_context_play) play = nullptr;

    void bind(LazyLibrary &library)
    {
        library.bind(create, "ca_context_create");
        library.bind(destroy, "ca_context_destroy");
        library.bind(changeProps, "ca_context_change_props");
        library.bind(play, "ca_context_play");
    }
};

} // namespace

struct CanberraSounds::Context
{
    // Guards the fields below: pool threads can run two sounds at once, and both could otherwise
    // create a context.
    QMutex mutex;
    const CanberraLibrary *canberra = nullptr;
    ca_context *context = nullptr;
    // Set once and never cleared: after a failed opening, later sounds return at once instead of
    // trying again.
    bool failed = false;

    ~Context()
    {
        // A non-null context implies that canberra was loaded, so the pointer needs no check of
        // its own.
        if (context)
            canberra->destroy(context);
    }

    void play(const QByteArray &eventId, const QByteArray &appName)
    {
        QMutexLocker lock(&mutex);
        if (failed)
            return;
        if (!context) {
            // Null when the library is missing: every sound then stays silent.
            canberra = lazyFunctions<CanberraLibrary>(QStringLiteral("canberra"), 0);
            if (!canberra || canberra->create(&context) != CA_SUCCESS) {
                // Reset so that the destructor does not destroy a context whose creation failed.
                context = nullptr;
                failed = true;
                return;
            }
            canberra->changeProps(context, CA_PROP_APPLICATION_NAME, appName.constData(), nullptr);
        }
        // The call only starts the sound, so the mutex is not held while it is heard. The final
        // null ends the variadic property list.
        canberra->play(context, 0, CA_PROP_EVENT_ID, eventId.constData(), CA_PROP_CANBERRA_CACHE_CONTROL,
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
    // The job captures copies and the shared context, never this. The application's name is read
    // here, on the calling thread.
    QThreadPool::globalInstance()->start(
        [context = m_context, event = event.toUtf8(), app = QCoreApplication::applicationName().toUtf8()] {
            context->play(event, app);
        });
    // True means that the name is known and a job was queued, not that anything was heard.
    return true;
}
