#pragma once

#include "model/modelstore.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class CloudMirror;
class Defaults;

// Opening the one live store: the cloud-mirrored configuration, then the local file, then a store that is
// not kept; only when all three fail does the process stop.
struct StoreOpenOptions
{
    bool iCloudSyncEnabled = true;
    CloudMirror *mirror = nullptr;
    QString localPath;
    QString temporaryFolder;
    // The file's consistency check runs after the open (ModelStore::Check::InBackground); a damaged file
    // found then moves the run to a store that is not kept in temporaryFolder, and onDamaged is told.
    bool checkInBackground = false;
    std::function<void(const QString &reason)> onDamaged;
};

struct StoreOpenResult
{
    std::shared_ptr<ModelStore> store;
    bool cloudSyncActive = false;
    std::optional<QString> cloudSyncStatusText;
    // False when the store is not kept: nothing captured in this run survives quitting.
    bool kept = true;
    // Why the local store could not be used, when it could not.
    QString localStoreError;
    // Why nothing opened at all.
    QString fatalError;
};

inline const QString kCloudContainerIdentifier = QStringLiteral("iCloud.com.quillmark.snipvale");

StoreOpenResult openModelStore(const StoreOpenOptions &options);

// "iCloudSync" in the defaults; true when absent or not a Boolean.
bool isICloudSyncEnabled(Defaults *defaults);

// The live container of the process, built once from the standard defaults and platform layers; records
// the process-wide values below. Stops the process when no store can be opened.
std::shared_ptr<ModelStore> makeModelContainer();
// Runs on the main thread when the live store's file turned out damaged after the launch went on without
// waiting for its check: the run has moved to a store that is not kept, as though the open had refused it.
void setStoreDamagedHandler(std::function<void(const QString &reason)> handler);
// Tests reset the recorded values and install a result of their own.
void setModelContainerResult(const StoreOpenResult &result);

bool cloudSyncActive();
std::optional<QString> cloudSyncStatusText();
bool storeIsKept();
QString localStoreError();
