#pragma once

#include "benchsettings.h"
#include "clips/clipservice.h"
#include "clips/syncfoldermirror.h"
#include "model/modelcontainer.h"
#include "model/modelstore.h"

#include <QDir>
#include <QString>

#include <memory>

// One computer of the sync benchmarks: its store in folder/data, with every clip kept, its clip service and
// its mirror into the sync folder at root, set up as the store's open does. The mirror runs once started.
struct MirroredDevice
{
    explicit MirroredDevice(const QString &folder, const QString &root)
        : bench(folder)
    {
        QDir().mkpath(folder + QStringLiteral("/data"));
        bench.setHistoryLimit(-1);
        storePath = folder + QStringLiteral("/data/SnipvaleData.sqlite");
        mirror = std::make_unique<SyncFolderMirror>(root);
        QString error;
        if (!mirror->openMirrored(kCloudContainerIdentifier, storePath, &error))
            qFatal("the folder could not be set up: %s", qUtf8Printable(error));
        ClipService::Options options;
        options.store = ModelStore::openFile(storePath, nullptr);
        options.settings = &bench.settings;
        service = std::make_unique<ClipService>(options);
    }
    ~MirroredDevice()
    {
        mirror.reset();
        service->shutDown();
    }

    BenchSettings bench;
    QString storePath;
    std::unique_ptr<SyncFolderMirror> mirror;
    std::unique_ptr<ClipService> service;
};
