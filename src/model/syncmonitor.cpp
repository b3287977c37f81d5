/*
 * Turns account checks, mirroring events and settings problems into texts and flags, and emits
 * changed() when they are updated. Mirroring events come through a queued connection to
 * handleEvent() and on to applyEvent(); an account check answers through a callback that posts its
 * result to applyAccountStatus(). Account, activity and settings problem are kept apart, so news
 * of one does not overwrite another. The relaunch at the end uses the same signal to report a
 * failed start.
 */
#include "model/syncmonitor.h"

#include "model/modelcontainer.h"
#include "model/syncfolderkeyvaluestore.h"
#include "platform/platformlayers.h"

#include <QCoreApplication>
#include <QProcess>

// A null mirror is allowed: nothing is connected, no account check starts and the environment
// counts as development. The environment is read once, here.
SyncMonitor::SyncMonitor(CloudMirror *mirror, const StoreState &store, QObject *parent)
    : QObject(parent)
    , m_mirror(mirror)
    , m_store(store)
    , m_production(mirror && mirror->isProductionEnvironment())
    , m_account(tr("Checking…"))
    , m_activity(tr("Waiting for the first sync…"))
{
    // Queued, so the handler runs in this object's thread whichever thread emits the event.
    if (m_mirror)
        connect(m_mirror, &CloudMirror::mirroringEvent, this, &SyncMonitor::handleEvent,
                Qt::QueuedConnection);
    checkAccount();
}

SyncMonitor *SyncMonitor::shared()
{
    // Built on the first call and never deleted. The store's state is copied at that moment, so
    // later changes to it do not show in store().
    static SyncMonitor *instance = [] {
        auto *monitor = new SyncMonitor(
            PlatformLayers::cloudMirror(),
            StoreState{cloudSyncActive(), cloudSyncStatusText(), storeIsKept(), localStoreError()});
        // The cast gives null when the settings live in another kind of store, and
        // followSettings() then does nothing.
        monitor->followSettings(qobject_cast<SyncFolderKeyValueStore *>(PlatformLayers::keyValueStore()));
        return monitor;
    }();
    return instance;
}

void SyncMonitor::followSettings(SyncFolderKeyValueStore *settings)
{
    if (!settings)
        return;
    auto follow = [this, settings] { setSettingsProblem(settings->statusText()); };
    connect(settings, &SyncFolderKeyValueStore::statusChanged, this, follow);
    // Picks up a problem that already stood before the connection was made.
    follow();
}

void SyncMonitor::setSettingsProblem(const QString &text)
{
    // An unchanged text emits nothing, so repeated status signals cause no needless updates.
    if (text == m_settingsProblem)
        return;
    m_settingsProblem = text;
    Q_EMIT changed();
}

QString SyncMonitor::cloudEnvironmentLabel() const
{
    return m_production ? tr("Production") : tr("Development (test build)");
}

void SyncMonitor::checkAccount()
{
    if (!m_mirror)
        return;
    // The answer may come after this monitor is gone; the guarded pointer then reads null and the
    // answer is dropped.
    QPointer<SyncMonitor> self(this);
    m_mirror->checkAccountStatus(kCloudContainerIdentifier,
                                 [self](CloudAccountStatus status, std::optional<CloudError> error) {
                                     if (!self)
                                         return;
                                     // Posting the result brings it to this object's thread,
                                     // whichever thread the callback runs on.
                                     QMetaObject::invokeMethod(
                                         self.data(),
                                         [self, status, error] {
                                             if (self)
                                                 self->applyAccountStatus(status, error);
                                         },
                                         Qt::QueuedConnection);
                                 });
}

void SyncMonitor::handleEvent(const CloudMirrorEvent &event)
{
    applyEvent(event.type, event.endDate, event.succeeded, event.error);
}

void SyncMonitor::applyEvent(CloudMirrorEvent::Type type, const std::optional<QDateTime> &endDate,
                             bool succeeded, const std::optional<CloudError> &error)
{
    // The label serves twice: "Uploading changes…" while running, and "Uploading changes failed:
    // …" after an error.
    QString label;
    switch (type) {
    case CloudMirrorEvent::Type::Setup:
        label = tr("Setting up");
        break;
    case CloudMirrorEvent::Type::Import:
        label = tr("Downloading changes");
        break;
    case CloudMirrorEvent::Type::Export:
        label = tr("Uploading changes");
        break;
    case CloudMirrorEvent::Type::Other:
        label = tr("Syncing");
        break;
    }
    // No end date means the event is still running. The last success and the last error stay as
    // they are until it ends.
    if (!endDate) {
        m_syncing = true;
        m_activity = label + QStringLiteral("…");
        Q_EMIT changed();
        return;
    }
    m_syncing = false;
    if (succeeded) {
        // A success of any type clears the last error, even one left by another type.
        m_lastSuccess = endDate;
        m_lastError.reset();
        m_activity = type == CloudMirrorEvent::Type::Setup ? tr("Connected to Syncthing") : tr("Up to date");
        Q_EMIT changed();
        // Runs after the state is set and announced, so the handler already sees the finished
        // import. Setup and export do not call it.
        if (type == CloudMirrorEvent::Type::Import && m_importHandler)
            m_importHandler();
        return;
    }
    // The last success is kept beside the error. An export failing with "Disk full" and code 5
    // gives "Uploading changes failed: Disk full (code 5)".
    const QString text = error ? errorText(*error) : tr("Unknown error");
    m_lastError = tr("%1 failed: %2").arg(label, text);
    m_activity = tr("Sync problem");
    Q_EMIT changed();
}

// Only Available sets the flag to true. The activity text is left alone, since it follows the
// mirroring events.
void SyncMonitor::applyAccountStatus(CloudAccountStatus status, const std::optional<CloudError> &error)
{
    switch (status) {
    case CloudAccountStatus::Available:
        m_account = tr("Syncthing is running");
        m_accountOK = true;
        break;
    case CloudAccountStatus::Restricted:
        // Syncthing's own reason tells the user what to mend.
        m_account = error && !error->description.isEmpty() ? error->description
                                                           : tr("Syncthing refuses Snipvale's requests");
        m_accountOK = false;
        break;
    case CloudAccountStatus::NoAccount:
        m_account = tr("Syncthing isn't set up on this computer. See below how to start it.");
        m_accountOK = false;
        break;
    case CloudAccountStatus::TemporarilyUnavailable:
        m_account = tr("Syncthing isn't running");
        m_accountOK = false;
        break;
    case CloudAccountStatus::CouldNotDetermine:
        m_account = error ? error->description : tr("Couldn't check Syncthing");
        m_accountOK = false;
        break;
    }
    Q_EMIT changed();
}

QString SyncMonitor::errorText(const CloudError &error)
{
    // One arg() call: a description holding "%1" of its own must reach the user as it stands.
    return tr("%1 (code %2)").arg(error.description, QString::number(error.code));
}

void SyncMonitor::relaunchApp()
{
    // The shell takes the first argument after the script as $0. The quotes keep a path with
    // spaces in one piece, and exec replaces the shell with the application, so no shell stays
    // behind.
    const QString program = QStringLiteral("/bin/sh");
    // The executable reaches the script as its $0, never as part of the script text.
    const QStringList arguments{QStringLiteral("-c"), QStringLiteral("sleep 1; exec \"$0\""),
                                QCoreApplication::applicationFilePath()};
    // A detached process outlives this one. The result tells only that the shell started, not that
    // the application came up again.
    const bool started = m_launcher ? m_launcher(program, arguments)
                                    : QProcess::startDetached(program, arguments);
    if (!started) {
        // Quitting now would leave no Snipvale running at all.
        m_relaunchProblem = tr("Snipvale couldn't restart itself and is still running. Quit it and open it "
                               "again.");
        Q_EMIT changed();
        return;
    }
    if (m_quitter)
        m_quitter();
    else
        QCoreApplication::quit();
}
