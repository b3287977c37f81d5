// Which key-value store the application gives the settings store: the sync folder's with sync on, under the
// same device id as the store's own files there, and the local file with it off.
#include "snipvaletest.h"

#include "app/keyvaluestorewiring.h"
#include "model/defaults.h"
#include "model/modelstore.h"
#include "model/syncfolder.h"
#include "model/syncfolderkeyvaluestore.h"
#include "model/uuidtext.h"
#include "platform/linux/filekeyvaluestore.h"
#include "platform/platformlayers.h"

#include <QTemporaryDir>

#include <memory>

// Runs the wiring twice over one Defaults object, first with iCloudSync stored as false and then
// with the key removed, and checks the type and file path of the store left in PlatformLayers each
// time. Both halves share that one global slot, so the first store must be taken over by the test
// once the second call has replaced it.
class TestKeyValueWiring : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void followsTheSyncSwitch()
    {
        QTemporaryDir dir;
        Defaults defaults(dir.path());
        defaults.setValue(QStringLiteral("iCloudSync"), false);
        installKeyValueStore(&defaults);
        auto *local = qobject_cast<FileKeyValueStore *>(PlatformLayers::keyValueStore());
        QVERIFY(local);
        QCOMPARE(local->filePath(), PlatformLayers::localKeyValueFile());

        // Removing the key instead of storing true shows that sync counts as on when nothing is
        // stored.
        defaults.remove(QStringLiteral("iCloudSync"));
        installKeyValueStore(&defaults);
        std::unique_ptr<CloudKeyValueStore> replaced(local);
        std::unique_ptr<CloudKeyValueStore> installed(PlatformLayers::keyValueStore());
        // Both stores are freed when the test returns, so the global slot is emptied first and
        // keeps no dangling pointer.
        PlatformLayers::setKeyValueStore(nullptr);
        auto *synced = qobject_cast<SyncFolderKeyValueStore *>(installed.get());
        QVERIFY(synced);
        const QUuid device = SyncFolder::deviceIdFor(
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + QLatin1Char('/') +
            ModelStore::kFileName);
        QVERIFY(!device.isNull());
        QCOMPARE(synced->filePath(), SyncFolder::defaultRoot() + QStringLiteral("/devices/") + uuidText(device) +
                     QStringLiteral("/settings.json"));
    }
};

SNIPVALE_TEST_MAIN(TestKeyValueWiring)
#include "tst_keyvaluewiring.moc"
