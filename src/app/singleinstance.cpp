#include "app/singleinstance.h"

#include "platform/privatetemp.h"

#include <QCoreApplication>
#include <QDBusAbstractAdaptor>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QThread>
#include <QVariantMap>

namespace {

const char *const kRelaunchMark = "SNIPVALE_RELAUNCHED";

// The part of org.freedesktop.Application that Snipvale answers: Activate reopens the application.
class ApplicationAdaptor : public QDBusAbstractAdaptor
{
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    ApplicationAdaptor(QObject *parent, std::function<void()> activated)
        : QDBusAbstractAdaptor(parent)
        , m_activated(std::move(activated))
    { }

public Q_SLOTS:
    void Activate(const QVariantMap &platformData)
    {
        Q_UNUSED(platformData)
        if (m_activated)
            m_activated();
    }

private:
    std::function<void()> m_activated;
};

} // namespace

SingleInstance::SingleInstance(const QString &folder, QObject *parent)
    : QObject(parent)
    , m_folder(folder)
{ }

SingleInstance::~SingleInstance() = default;

QString SingleInstance::lockPath() const
{
    return m_folder + QStringLiteral("/snipvale.lock");
}

bool SingleInstance::claim(int waitMs)
{
    // The store's folder and its missing parents are private from the start.
    if (!makePrivateFolder(m_folder))
        return true; // nowhere to keep the lock; the store will report the folder itself
    QFile::setPermissions(m_folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_lock = std::make_unique<QLockFile>(lockPath());
    // Only a lock whose process has gone counts as stale, never an old one.
    m_lock->setStaleLockTime(0);
    if (m_lock->tryLock(waitMs))
        return true;
    m_lock.reset();
    return false;
}

bool SingleInstance::activateRunningInstance(int timeoutMs)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    QDeadlineTimer deadline(timeoutMs);
    while (true) {
        QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface,
                                                           QStringLiteral("Activate"));
        call << QVariantMap();
        const QDBusMessage reply = bus.call(call, QDBus::Block, 2000);
        if (reply.type() == QDBusMessage::ReplyMessage)
            return true;
        if (deadline.hasExpired())
            return false;
        QThread::msleep(100); // the first instance may not be on the bus yet
    }
}

bool SingleInstance::serve(std::function<void()> activated)
{
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected())
        return false;
    auto *host = new QObject(this);
    new ApplicationAdaptor(host, std::move(activated));
    if (!bus.registerObject(kPath, host))
        return false;
    // The lock is ours, so whoever still has the name is an instance on its way out (it lets go of the
    // lock before it leaves the bus): wait in line and take the name over as it ends.
    const QDBusReply<QDBusConnectionInterface::RegisterServiceReply> reply = bus.interface()->registerService(
        kService, QDBusConnectionInterface::QueueService, QDBusConnectionInterface::DontAllowReplacement);
    return reply.isValid() && reply.value() != QDBusConnectionInterface::ServiceNotRegistered;
}

bool SingleInstance::relaunch()
{
    QProcess process;
    process.setProgram(QCoreApplication::applicationFilePath());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kRelaunchMark), QStringLiteral("1"));
    process.setProcessEnvironment(environment);
    return process.startDetached();
}

bool SingleInstance::takeRelaunchMark()
{
    const bool marked = qEnvironmentVariableIsSet(kRelaunchMark);
    qunsetenv(kRelaunchMark);
    return marked;
}

#include "singleinstance.moc"
