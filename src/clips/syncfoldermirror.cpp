#include "clips/syncfoldermirror.h"

#include "clips/clipservice.h"
#include "clips/devicename.h"
#include "model/syncfolder.h"
#include "model/uuidtext.h"
#include "platform/background.h"
#include "platform/platformlayers.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QThreadPool>

namespace {

// One pass at a time, apart from the pools the captures and the views use.
QThreadPool *passPool()
{
    static QThreadPool *pool = [] {
        auto *p = new QThreadPool;
        p->setMaxThreadCount(1);
        p->setExpiryTimeout(-1);
        return p;
    }();
    return pool;
}

} // namespace

SyncFolderMirror::SyncFolderMirror(const QString &root, QObject *parent)
    : CloudMirror(parent)
    , m_root(QDir::cleanPath(root))
    , m_deviceName(localDeviceName())
    , m_wallClock([] { return QDateTime::currentMSecsSinceEpoch(); })
{
    m_exportTimer.setSingleShot(true);
    m_exportTimer.setInterval(kExportDelayMs);
    connect(&m_exportTimer, &QTimer::timeout, this, &SyncFolderMirror::exportNow);
    m_importTimer.setSingleShot(true);
    m_importTimer.setInterval(kImportDelayMs);
    connect(&m_importTimer, &QTimer::timeout, this, &SyncFolderMirror::importNow);
    m_rescanTimer.setInterval(kRescanMs);
    connect(&m_rescanTimer, &QTimer::timeout, this, &SyncFolderMirror::importNow);
    auto soon = [this] {
        if (m_started)
            m_importTimer.start();
    };
    connect(&m_watcher, &QFileSystemWatcher::directoryChanged, this, soon);
    connect(&m_watcher, &QFileSystemWatcher::fileChanged, this, soon);
}

SyncFolderMirror::~SyncFolderMirror()
{
    stop();
    // A pass still running holds the store, not this object: its answer finds the object gone and is
    // dropped, and what it did not note in the store is caught up with at the next start.
}

bool SyncFolderMirror::openMirrored(const QString &, const QString &storePath, QString *errorText)
{
    emitEvent(CloudMirrorEvent::Type::Setup, true);
    auto failed = [&](const QString &text) {
        if (errorText)
            *errorText = text;
        emitEvent(CloudMirrorEvent::Type::Setup, false, false, text);
        return false;
    };
    // At the first start the store's folder is not there yet; the id is kept in it.
    const QString storeDir = QFileInfo(storePath).absolutePath();
    if (!QFileInfo(storeDir).isDir() && QDir().mkpath(storeDir))
        QFile::setPermissions(storeDir,
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    m_device = SyncFolder::deviceIdFor(storePath);
    if (m_device.isNull())
        return failed(tr("This computer's sync id could not be kept beside the store %1.").arg(storePath));
    // The default folder is ours to make; one the user named must be there already.
    if (m_root == QDir::cleanPath(SyncFolder::defaultRoot()) && !QDir().mkpath(m_root))
        return failed(tr("The sync folder %1 cannot be written.").arg(m_root));
    QFile::setPermissions(m_root, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    QString error;
    switch (SyncFolder(m_root, m_device).prepare(&error)) {
    case SyncFileProblem::None:
        break;
    case SyncFileProblem::Newer:
        return failed(tr("The sync folder was written by a newer version of Snipvale."));
    case SyncFileProblem::Foreign:
    case SyncFileProblem::Damaged:
        return failed(tr("The sync folder is not a Snipvale folder."));
    case SyncFileProblem::Missing:
        return failed(error);
    }
    emitEvent(CloudMirrorEvent::Type::Setup, false, true);
    return true;
}

void SyncFolderMirror::checkAccountStatus(
    const QString &, std::function<void(CloudAccountStatus, std::optional<CloudError>)> done)
{
    // The folder being set up says nothing about whether anything carries it to the other computers: the
    // user's Syncthing does, so its state is the account's.
    Syncthing *syncthing = m_syncthing ? m_syncthing.data() : PlatformLayers::syncthing();
    syncthing->checkStatus([done = std::move(done)](const SyncthingStatus &status) {
        switch (status.state) {
        case SyncthingStatus::State::Running:
            done(CloudAccountStatus::Available, std::nullopt);
            return;
        case SyncthingStatus::State::NotInstalled:
            done(CloudAccountStatus::NoAccount, std::nullopt);
            return;
        case SyncthingStatus::State::NotRunning:
            done(CloudAccountStatus::TemporarilyUnavailable, std::nullopt);
            return;
        case SyncthingStatus::State::Unusable:
            done(CloudAccountStatus::Restricted, CloudError{status.problem, 0});
            return;
        }
        done(CloudAccountStatus::CouldNotDetermine, std::nullopt);
    });
}

void SyncFolderMirror::start(ClipService *service)
{
    if (m_started || !service || m_device.isNull())
        return;
    m_service = service;
    m_started = true;
    connect(service, &ClipService::revisionChanged, this, [this] {
        if (m_started)
            m_exportTimer.start();
    });
    watchFolder();
    importNow();
    exportNow();
}

void SyncFolderMirror::stop()
{
    m_started = false;
    m_exportTimer.stop();
    m_importTimer.stop();
    m_rescanTimer.stop();
    if (m_service)
        disconnect(m_service, nullptr, this, nullptr);
}

bool SyncFolderMirror::waitForPasses(int timeoutMs)
{
    return passPool()->waitForDone(timeoutMs);
}

void SyncFolderMirror::setExportDelay(int ms)
{
    m_exportTimer.setInterval(ms);
}

void SyncFolderMirror::setRescanInterval(int ms)
{
    m_rescanTimer.setInterval(ms);
}

void SyncFolderMirror::exportNow()
{
    m_exportWanted = true;
    runNext();
}

void SyncFolderMirror::importNow()
{
    m_importWanted = true;
    runNext();
}

void SyncFolderMirror::runNext()
{
    if (!m_started || !m_service || m_running != Pass::None)
        return;
    // Imports first: an export then stamps after everything seen, and writes out what the import left to
    // this device's own change.
    if (m_importWanted) {
        m_importWanted = false;
        runImport();
    } else if (m_exportWanted) {
        m_exportWanted = false;
        runExport();
    }
}

void SyncFolderMirror::finishPass()
{
    m_running = Pass::None;
    QMetaObject::invokeMethod(this, &SyncFolderMirror::runNext, Qt::QueuedConnection);
}

void SyncFolderMirror::runExport()
{
    m_running = Pass::Export;
    // A pass with nothing to write is no event: the status keeps what the last real one said.
    const auto waiting = SyncState::outbox(*m_service->mainContext(), 1);
    if (waiting && waiting->isEmpty()) {
        finishPass();
        Q_EMIT exportFinished(true);
        return;
    }
    emitEvent(CloudMirrorEvent::Type::Export, true);
    const auto store = m_service->container();
    const QString root = m_root;
    const QUuid device = m_device;
    const QString name = m_deviceName;
    const qint64 now = m_wallClock();
    runInBackground(
        passPool(), this,
        [store, root, device, name, now] {
            return SyncExchange::exportChanges(store, root, device, name, now);
        },
        [this](SyncExchange::ExportResult result) {
            emitEvent(CloudMirrorEvent::Type::Export, false, result.ok,
                      result.ok ? std::nullopt : std::optional<QString>(result.error));
            finishPass();
            if (result.written > 0)
                Q_EMIT exported(result.written);
            Q_EMIT exportFinished(result.ok);
        });
}

void SyncFolderMirror::runImport()
{
    m_running = Pass::Import;
    // Watched before the pass reads, so that a file arriving while it reads brings another pass.
    watchFolder();
    const auto store = m_service->container();
    const QString root = m_root;
    const QUuid device = m_device;
    runInBackground(
        passPool(), this, [store, root, device] { return SyncExchange::planImport(store, root, device); },
        [this](SyncExchange::ImportPlan plan) {
            // The watch tells of every file but a blob, and of nothing on a folder another machine writes
            // in: only then, or after a failed pass, is the folder looked at again by the clock.
            if (m_started && (!plan.ok || plan.waitingForBlobs || !SyncFolder::watchSeesEveryWrite(m_root)))
                m_rescanTimer.start();
            else
                m_rescanTimer.stop();
            if (!plan.ok || !m_service) {
                emitEvent(CloudMirrorEvent::Type::Import, false, false,
                          plan.ok ? tr("The store is closed.") : plan.error);
                finishPass();
                m_lastImportFailed = true;
                Q_EMIT importFinished(-1);
                return;
            }
            // A rescan that finds nothing new, and nothing wrong now or before, is no event.
            const bool shown = !plan.changes.isEmpty() || !plan.skipped.isEmpty() || !m_skipped.isEmpty() ||
                m_lastImportFailed;
            m_skipped = plan.skipped;
            watchFolder();
            if (shown)
                emitEvent(CloudMirrorEvent::Type::Import, true);
            auto changes = std::make_shared<const QList<SyncIncoming>>(std::move(plan.changes));
            QPointer<SyncFolderMirror> self(this);
            m_service->applySyncChanges(
                changes, plan.positions, plan.greatest, [self, shown](std::optional<int> applied) {
                    if (!self)
                        return;
                    self->m_lastImportFailed = !applied;
                    if (!applied) {
                        self->emitEvent(CloudMirrorEvent::Type::Import, false, false,
                                        tr("The changes from the sync folder could not be saved."));
                    } else if (!self->m_skipped.isEmpty()) {
                        // What could be read was applied; the status says what was left out and why.
                        self->emitEvent(CloudMirrorEvent::Type::Import, false, false,
                                        self->m_skipped.first().text);
                    } else if (shown) {
                        self->emitEvent(CloudMirrorEvent::Type::Import, false, true);
                    }
                    self->finishPass();
                    Q_EMIT self->importFinished(applied.value_or(-1));
                });
        });
}

void SyncFolderMirror::emitEvent(CloudMirrorEvent::Type type, bool running, bool succeeded,
                                 const std::optional<QString> &error)
{
    CloudMirrorEvent event;
    event.type = type;
    if (!running)
        event.endDate = QDateTime::currentDateTimeUtc();
    event.succeeded = succeeded;
    if (error)
        event.error = CloudError{*error, 0};
    Q_EMIT mirroringEvent(event);
}

void SyncFolderMirror::watchFolder()
{
    // The peers' directories and journals; new ones join at each pass.
    QStringList paths{m_root, m_root + QStringLiteral("/devices")};
    const QString devices = m_root + QStringLiteral("/devices/");
    for (const QString &peer : QDir(devices).entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        if (peer == uuidText(m_device))
            continue;
        paths << devices + peer << devices + peer + QStringLiteral("/journal")
              << devices + peer + QStringLiteral("/snapshot");
    }
    QStringList missing;
    const QStringList watched = m_watcher.directories();
    for (const QString &path : paths) {
        if (!watched.contains(path) && QFileInfo(path).isDir())
            missing << path;
    }
    if (!missing.isEmpty())
        m_watcher.addPaths(missing);
}
