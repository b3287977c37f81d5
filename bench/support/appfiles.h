#pragma once

#include "model/clipitem.h"
#include "model/modelcontext.h"
#include "model/modelstore.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QString>

#include <memory>

// The files a started app finds in a private home: its store and its settings file, written as the app would
// leave them.

// The app's store in home, its folder made private as the app makes it.
inline std::shared_ptr<ModelStore> openAppStore(const QString &home, QString *error)
{
    const QString folder = home + QStringLiteral("/.local/share/snipvale");
    QDir().mkpath(folder);
    QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return ModelStore::openFile(folder + QStringLiteral("/SnipvaleData.sqlite"), error);
}

// The app's store in home with clips short text clips a minute apart, the newest now, every hundredth
// pinned (more than the menu shows).
inline bool fillAppStore(const QString &home, int clips)
{
    QString error;
    auto store = openAppStore(home, &error);
    if (!store)
        return false;
    auto context = store->newContext();
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < clips; ++i) {
        ClipItem clip;
        clip.text = QStringLiteral("stored clip %1 with a few words of text in it").arg(i);
        clip.lastUsedAt = clip.createdAt = now.addSecs(-qint64(clips - i) * 60);
        if (i % 100 == 0)
            clip.pinboardID = QStringLiteral("board");
        context->insert(clip);
    }
    if (!context->save(&error))
        return false;
    context.reset();
    store->close(60'000);
    return true;
}

// A user past the first run; keepAll: with a history limit above any store's clips, so that no prune runs.
// SNIPVALE_BENCH_SYNC=0: with sync switched off, to tell the sync folder's share apart.
inline bool writeAppSettings(const QString &home, bool keepAll)
{
    QDir().mkpath(home + QStringLiteral("/.config/snipvale"));
    QFile settings(home + QStringLiteral("/.config/snipvale/com.quillmark.snipvale.json"));
    if (!settings.open(QIODevice::WriteOnly))
        return false;
    const QByteArray prefs = QByteArray("{\"historyLimit\": 1000000}").toBase64();
    const QByteArray sync = qEnvironmentVariable("SNIPVALE_BENCH_SYNC") == QLatin1String("0")
        ? QByteArray("\"iCloudSync\": false, ")
        : QByteArray();
    const QByteArray json = keepAll
        ? QByteArray("{" + sync + "\"onboarded\": true, \"snipvale.syncedPrefs\": {\"data\": \"" + prefs + "\"}}")
        : QByteArray("{" + sync + "\"onboarded\": true}");
    return settings.write(json) > 0;
}
