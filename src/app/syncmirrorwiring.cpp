#include "app/syncmirrorwiring.h"

#include "clips/clipservice.h"
#include "clips/syncfoldermirror.h"
#include "model/modelcontainer.h"
#include "model/storesaver.h"
#include "model/syncfolder.h"
#include "model/syncmonitor.h"
#include "platform/clock.h"
#include "platform/platformlayers.h"
#include "platform/syncthing.h"

#include <QCoreApplication>

void installSyncMirror()
{
    auto *mirror = new SyncFolderMirror(SyncFolder::defaultRoot(), qApp);
    mirror->setWallClock([] { return PlatformLayers::clock()->now().toMSecsSinceEpoch(); });
    PlatformLayers::setCloudMirror(mirror);
}

void startSyncMirror()
{
    SyncMonitor::shared()->setImportHandler([] {
        ClipService::shared()->saver()->bumpRevision();
        ClipService::shared()->dedupeIfDue();
    });
    auto *mirror = qobject_cast<SyncFolderMirror *>(PlatformLayers::cloudMirror());
    if (!mirror || !cloudSyncActive())
        return;
    // Without Syncthing running the files wait in the folder for its next scan; the sync page says why.
    auto rescan = [] { PlatformLayers::syncthing()->rescanFolder([](const QString &) {}); };
    QObject::connect(mirror, &SyncFolderMirror::exported, mirror, rescan);
    // The mirror starts once the monitor is there to show its passes.
    mirror->start(ClipService::shared());
    // What the last run wrote as it quit may not have been scanned yet: its clips or its settings.
    rescan();
}
