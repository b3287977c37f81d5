/*
 * Opens the store by trying one configuration after another and records for the whole process how
 * that went. makeModelContainer() gathers the options, openModelStore() makes the attempts, and
 * setModelContainerResult() copies the outcome into state(), which the small getters read. The
 * damage callback changes the same state later, when a background check fails.
 */
#include "model/modelcontainer.h"

#include "model/defaults.h"
#include "platform/cloudmirror.h"
#include "platform/platformlayers.h"
#include "platform/privatetemp.h"

#include <QCoreApplication>
#include <QStandardPaths>

namespace {

struct ProcessState
{
    bool cloudSyncActive = false;
    std::optional<QString> cloudSyncStatusText;
    bool kept = true;
    QString localStoreError;
    std::function<void(const QString &reason)> damagedHandler;
};

// Built on first use, so callers do not depend on the order in which static objects are set up.
ProcessState &state()
{
    static ProcessState s;
    return s;
}

} // namespace

bool isICloudSyncEnabled(Defaults *defaults)
{
    return defaults->boolean(QStringLiteral("iCloudSync"), true);
}

StoreOpenResult openModelStore(const StoreOpenOptions &options)
{
    StoreOpenResult result;
    const ModelStore::Check check =
        options.checkInBackground ? ModelStore::Check::InBackground : ModelStore::Check::BeforeOpen;
    // Shared by the mirrored and the plain attempt, so both open the same path with the same
    // check.
    auto openLocal = [&](QString *error) {
        return ModelStore::openFile(options.localPath, error, check, options.temporaryFolder,
                                    options.onDamaged);
    };
    // Sync counts as active only when the mirror and the local file both open. Otherwise the
    // reason is kept as the status text and the plain open below has its turn.
    if (options.iCloudSyncEnabled) {
        QString mirrorError;
        if (options.mirror &&
            options.mirror->openMirrored(kCloudContainerIdentifier, options.localPath, &mirrorError)) {
            QString error;
            if (auto store = openLocal(&error)) {
                result.store = store;
                result.cloudSyncActive = true;
                return result;
            }
            mirrorError = error;
        }
        result.cloudSyncStatusText = mirrorError;
    } else {
        result.cloudSyncStatusText = QCoreApplication::translate(
            "ModelStore", "Sync is switched off on this device.");
    }

    QString localError;
    if (auto store = openLocal(&localError)) {
        result.store = store;
        return result;
    }
    // Stays in the result even when the temporary store opens, so the user can be told why nothing
    // is kept.
    result.localStoreError = localError;

    QString temporaryError;
    if (auto store = ModelStore::openTemporary(options.temporaryFolder, &temporaryError)) {
        result.store = store;
        result.kept = false;
        return result;
    }
    result.fatalError = temporaryError;
    return result;
}

std::shared_ptr<ModelStore> makeModelContainer()
{
    StoreOpenOptions options;
    options.iCloudSyncEnabled = isICloudSyncEnabled(Defaults::standard());
    options.mirror = PlatformLayers::cloudMirror();
    options.localPath = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
        ModelStore::kFileName;
    options.temporaryFolder = privateTemporaryFolder();
    options.checkInBackground = true;
    // The state changes before the handler is called, so a handler that asks storeIsKept() or
    // localStoreError() already gets the new answer.
    options.onDamaged = [](const QString &reason) {
        state().kept = false;
        state().localStoreError = reason;
        if (state().damagedHandler)
            state().damagedHandler(reason);
    };
    // Runs that ended without closing leave their unkept stores behind, secrets included.
    ModelStore::removeStaleTemporaryStores(options.temporaryFolder);
    StoreOpenResult result = openModelStore(options);
    if (!result.store)
        qFatal("Snipvale: no store could be opened: %s", qUtf8Printable(result.fatalError));
    setModelContainerResult(result);
    return result.store;
}

// Replaces the four recorded values but leaves the damage handler installed.
void setModelContainerResult(const StoreOpenResult &result)
{
    ProcessState &s = state();
    s.cloudSyncActive = result.cloudSyncActive;
    s.cloudSyncStatusText = result.cloudSyncStatusText;
    s.kept = result.kept;
    s.localStoreError = result.localStoreError;
}

void setStoreDamagedHandler(std::function<void(const QString &reason)> handler)
{
    state().damagedHandler = std::move(handler);
}

bool cloudSyncActive()
{
    return state().cloudSyncActive;
}

std::optional<QString> cloudSyncStatusText()
{
    return state().cloudSyncStatusText;
}

bool storeIsKept()
{
    return state().kept;
}

QString localStoreError()
{
    return state().localStoreError;
}
