/*
 * Requests are queued and look at status, failure and syncFolder when they run, so a test may
 * still change these after the call. No context is passed to runLater, so only destroying this
 * object cancels an answer. The callbacks are invoked unchecked and must be callable.
 */
#include "platform/fake/fakesyncthing.h"

#include "platform/fake/runlater.h"

void FakeSyncthing::checkStatus(std::function<void(const SyncthingStatus &)> done)
{
    ++statusChecks;
    runLater(this, nullptr, [this, done = std::move(done)] { done(status); });
}

void FakeSyncthing::folder(std::function<void(const SyncthingFolder &, const QString &error)> done)
{
    runLater(this, nullptr, [this, done = std::move(done)] {
        // A failure text takes precedence over the message for a stopped Syncthing.
        if (!running() || !failure.isEmpty())
            done({}, failure.isEmpty() ? tr("Syncthing isn't running.") : failure);
        else
            done(syncFolder, {});
    });
}

void FakeSyncthing::ensureFolder(const QString &path, Done done)
{
    runLater(this, nullptr, [this, path, done = std::move(done)] {
        if (!running() || !failure.isEmpty())
            return done(failure.isEmpty() ? tr("Syncthing isn't running.") : failure);
        // With the folder at /a, asking for /a again succeeds and asking for /b is an error.
        if (syncFolder.exists && syncFolder.path != path)
            return done(tr("Syncthing already keeps a folder \"%1\" at %2.").arg(kFolderId, syncFolder.path));
        syncFolder.exists = true;
        syncFolder.path = path;
        done({});
    });
}

void FakeSyncthing::addDevice(const QString &deviceId, Done done)
{
    runLater(this, nullptr, [this, deviceId, done = std::move(done)] {
        // Checked before the running state, so a malformed id gets its own message even while
        // Syncthing is stopped.
        const auto id = normalizedDeviceId(deviceId);
        if (!id)
            return done(tr("That isn't a Syncthing device ID."));
        if (!running() || !failure.isEmpty())
            return done(failure.isEmpty() ? tr("Syncthing isn't running.") : failure);
        if (!syncFolder.exists)
            return done(tr("Set up the sync folder first."));
        // Only the given id is normalized, so status.deviceId must already be in that form to
        // match.
        if (*id == status.deviceId)
            return done(tr("That is this computer's own ID."));
        // Recorded before the duplicate check: adding one device twice gives two entries here but
        // one in syncFolder.devices.
        addedDevices.append(*id);
        const bool known = std::any_of(syncFolder.devices.cbegin(), syncFolder.devices.cend(),
                                       [&](const SyncthingDevice &device) { return device.id == *id; });
        if (!known)
            syncFolder.devices.append({*id, {}, SyncthingDevice::State::Disconnected});
        done({});
    });
}

void FakeSyncthing::rescanFolder(Done done)
{
    // Counted at the call, so rescans that later fail are included.
    ++rescans;
    runLater(this, nullptr, [this, done = std::move(done)] {
        if (!running() || !failure.isEmpty())
            return done(failure.isEmpty() ? tr("Syncthing isn't running.") : failure);
        done(syncFolder.exists ? QString() : tr("Set up the sync folder first."));
    });
}

QUrl FakeSyncthing::guiAddress() const
{
    return running() ? gui : QUrl();
}
