#include "app/keyvaluestorewiring.h"

#include "model/modelcontainer.h"
#include "model/modelstore.h"
#include "model/syncfolder.h"
#include "model/syncfolderkeyvaluestore.h"
#include "platform/platformlayers.h"
#include "platform/privatetemp.h"
#include "platform/syncthing.h"

#include <QStandardPaths>

void installKeyValueStore(Defaults *defaults)
{
    if (!isICloudSyncEnabled(defaults))
        return;
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    makePrivateFolder(data);
    // The same id as the store's own files in the folder, so that one device is one directory there.
    const QUuid device = SyncFolder::deviceIdFor(data + QLatin1Char('/') + ModelStore::kFileName);
    if (device.isNull())
        return;
    auto *store = new SyncFolderKeyValueStore(SyncFolder::defaultRoot(), device, PlatformLayers::clock(),
                                              PlatformLayers::localKeyValueFile());
    // As with the clips' export: without Syncthing running the file waits in the folder for its next scan.
    QObject::connect(store, &SyncFolderKeyValueStore::written, store,
                     [] { PlatformLayers::syncthing()->rescanFolder([](const QString &) {}); });
    PlatformLayers::setKeyValueStore(store);
}
